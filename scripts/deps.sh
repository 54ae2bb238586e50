# Installs the Debian packages the build, the program and the tests need, when missing.
# Sourced by the other scripts: install_missing build|run|test ...

packages_build="cmake make g++ pkg-config qt6-base-dev qt6-base-dev-tools qt6-l10n-tools qt6-tools-dev
    libgl-dev libsodium-dev
    libqt6sql6-sqlite libqt6sql6-psql libcups2-dev libsqlite3-dev libcsv-dev"
packages_run="fonts-liberation2 fonts-urw-base35 qt6-translations-l10n libqt6svg6"
packages_test="postgresql clang-tidy xauth poppler-utils zbar-tools cups printer-driver-cups-pdf
    dpkg-dev desktop-file-utils appstream libreoffice-calc-nogui libical-dev"

missing_packages() {
    local package
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
            printf '%s\n' "$package"
        fi
    done
}

install_missing() {
    local wanted=() group missing
    for group in "$@"; do
        case "$group" in
            build) wanted+=($packages_build) ;;
            run) wanted+=($packages_run) ;;
            test) wanted+=($packages_test) ;;
        esac
    done
    missing=$(missing_packages "${wanted[@]}")
    [ -z "$missing" ] && return 0
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    echo "Installing: $(echo $missing)"
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    # shellcheck disable=SC2086
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
}

# Configures and builds the tree that the tests run from (under the sanitizers).
build_testing() {
    cmake --preset testing >/dev/null
    cmake --build --preset testing -j "$(nproc)"
}

# Configures and builds the tree that the benchmarks run from: optimised, without sanitizers.
build_bench() {
    cmake --preset bench >/dev/null
    cmake --build --preset bench -j "$(nproc)"
}
