#!/usr/bin/env bash
# Builds the benchmarks and runs them on SQLite and on a PostgreSQL server started for the run.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
source scripts/pg-test-server.sh
install_missing build run test

build_bench

trap pg_test_stop EXIT
pg_test_start
export QT_QPA_PLATFORM=offscreen
for bench in build/bench/bench/bench_*; do
    if [ -f "$bench" ] && [ -x "$bench" ]; then "$bench"; fi
done
