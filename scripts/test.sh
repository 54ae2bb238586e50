#!/usr/bin/env bash
# Builds Quillbay with its tests and runs every test, against SQLite and against a PostgreSQL
# server that this script starts and stops itself.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
source scripts/pg-test-server.sh
source scripts/cups-test-server.sh
source scripts/package-check.sh
install_missing build run test

build_testing

trap 'pg_test_stop; cups_test_stop' EXIT
pg_test_start
cups_test_start
QT_QPA_PLATFORM=offscreen ctest --preset testing -j "$(nproc)"
package_check
