# A CUPS printer for the tests: a PDF queue ("QuillbayTestPDF", Debian's cups-pdf) whose jobs
# land as PDF files in the user's ~/PDF. Sourced by the test script: cups_test_start,
# cups_test_stop. Without the rights to set it up, the printing-queue test is skipped.

cups_test_start() {
    if ! command -v cupsd >/dev/null || [ "$(id -u)" -ne 0 ]; then
        echo "No CUPS test printer (cupsd missing or not root): the queue test is skipped"
        return 0
    fi
    CUPS_TEST_STARTED=""
    if ! lpstat -r 2>/dev/null | grep -q "is running"; then
        mkdir -p /run/cups
        cupsd -f >/dev/null 2>&1 &
        CUPS_TEST_STARTED=$!
        for _ in $(seq 1 50); do
            lpstat -r 2>/dev/null | grep -q "is running" && break
            sleep 0.1
        done
    fi
    if ! lpadmin -p QuillbayTestPDF -E -v cups-pdf:/ \
        -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd >/dev/null 2>&1; then
        echo "The CUPS test printer could not be added: the queue test is skipped"
        return 0
    fi
    export QUILLBAY_TEST_PRINTER=QuillbayTestPDF
    export QUILLBAY_TEST_PRINTER_OUT="$HOME/PDF"
    echo "CUPS test printer QuillbayTestPDF"
}

cups_test_stop() {
    if [ -n "${QUILLBAY_TEST_PRINTER:-}" ]; then
        lpadmin -x QuillbayTestPDF >/dev/null 2>&1 || true
    fi
    if [ -n "${CUPS_TEST_STARTED:-}" ]; then
        kill "$CUPS_TEST_STARTED" 2>/dev/null || true
    fi
}
