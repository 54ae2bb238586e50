#!/usr/bin/env bash
# Builds Quillbay and starts it on a demonstration database (a sample shop), made on first use.
# Extra arguments go to the program.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
install_missing build run

cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"

demo=build/release/demo/quillbay-demo.db
if [ ! -f "$demo" ]; then
    mkdir -p "$(dirname "$demo")"
    build/release/app/quillbay --init-db --sample-data --database "$demo"
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "No display found: start Quillbay from a desktop session (or set QT_QPA_PLATFORM)." >&2
    exit 1
fi
exec build/release/app/quillbay --database "$demo" "$@"
