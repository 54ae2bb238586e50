# Builds the Debian package from the test build and checks it as a new machine would take it:
# its menu entry and software-centre entry validate, its dependencies can be installed (asked
# of apt when run as root), and the program installed from it starts and makes a shop.
# Sourced by scripts/test.sh.

package_check() {
    (cd build/testing && rm -f quillbay_*.deb && cpack -G DEB >/dev/null)
    local deb root
    deb=$(ls "$PWD"/build/testing/quillbay_*.deb)
    root=$(mktemp -d)
    dpkg-deb -x "$deb" "$root"
    desktop-file-validate "$root/usr/share/applications/org.quillbay.Quillbay.desktop"
    appstreamcli validate --no-net "$root/usr/share/metainfo/org.quillbay.Quillbay.metainfo.xml" \
        >/dev/null
    QT_QPA_PLATFORM=offscreen "$root/usr/bin/quillbay" --init-db --database "$root/shop.db"
    test -s "$root/shop.db"
    if [ "$(id -u)" -eq 0 ]; then
        apt-get install --simulate -qq "$deb" >/dev/null
    fi
    rm -rf "$root"
    echo "Package $(basename "$deb"): installs and starts."
}
