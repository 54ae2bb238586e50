# A throw-away PostgreSQL server for the tests and benchmarks: initdb in a temporary folder,
# owned by the postgres user when run as root, listening on a Unix socket in that folder and
# on a free loopback port. Sourced: pg_test_start sets QUILLBAY_TEST_PG; pg_test_stop ends it.

pg_test_start() {
    local bin port candidate run=()
    bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)
    if [ -z "$bin" ]; then
        echo "PostgreSQL server binaries not found" >&2
        return 1
    fi
    PG_TEST_DIR=$(mktemp -d "${TMPDIR:-/tmp}/quillbay-pg.XXXXXX")
    if [ "$(id -u)" -eq 0 ]; then
        id postgres >/dev/null 2>&1 || useradd --system --no-create-home postgres
        chown postgres "$PG_TEST_DIR"
        run=(runuser -u postgres --)
    fi
    for candidate in $(seq 54330 54430); do
        if ! (exec 3<>"/dev/tcp/127.0.0.1/$candidate") 2>/dev/null; then
            port=$candidate
            break
        fi
    done
    PG_TEST_RUN=("${run[@]}")
    PG_TEST_BIN=$bin
    "${run[@]}" "$bin/initdb" -D "$PG_TEST_DIR/data" -U postgres -A trust -E UTF8 \
        --locale=C.UTF-8 --no-sync >"$PG_TEST_DIR/initdb.log" 2>&1 || {
        cat "$PG_TEST_DIR/initdb.log" >&2
        return 1
    }
    # Throw-away data needs no flush to disk; the cache holds a big shop's lists and tickets,
    # as the README asks of a shop's server.
    "${run[@]}" "$bin/pg_ctl" -D "$PG_TEST_DIR/data" -l "$PG_TEST_DIR/server.log" -w \
        -o "-k $PG_TEST_DIR -p $port -c listen_addresses=127.0.0.1 -c fsync=off \
            -c synchronous_commit=off -c full_page_writes=off -c max_connections=200 \
            -c shared_buffers=1GB" \
        start >/dev/null || {
        cat "$PG_TEST_DIR/server.log" >&2
        return 1
    }
    export QUILLBAY_TEST_PG="host=$PG_TEST_DIR port=$port user=postgres"
    # How a test restarts the server, as a server restart at a shop would.
    export QUILLBAY_TEST_PG_RESTART="${run[*]} $bin/pg_ctl -D $PG_TEST_DIR/data -w -m fast -l $PG_TEST_DIR/server.log restart"
    echo "PostgreSQL test server on port $port"
}

pg_test_stop() {
    [ -n "${PG_TEST_DIR:-}" ] || return 0
    "${PG_TEST_RUN[@]}" "$PG_TEST_BIN/pg_ctl" -D "$PG_TEST_DIR/data" -m immediate stop \
        >/dev/null 2>&1 || true
    rm -rf "$PG_TEST_DIR"
    PG_TEST_DIR=""
}
