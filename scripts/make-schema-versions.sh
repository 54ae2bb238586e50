#!/usr/bin/env bash
# Writes the shop of each schema version that tests/data/schema-versions lacks (after a new
# upgrade step, its version), on SQLite and on a PostgreSQL server started for the run.
# Versions already there are kept; pass --again to write them all anew.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
source scripts/pg-test-server.sh
install_missing build run test
build_testing
trap pg_test_stop EXIT
pg_test_start
QT_QPA_PLATFORM=offscreen build/testing/tests/data/make_schema_versions "$@"
