// Composing a 50-page text document: to preview page files, and to a PDF printer.

#include "printing/engine/PrintDocument.h"
#include "support/Timing.h"

#include <QApplication>
#include <QPrinter>
#include <QTemporaryDir>

namespace {

const QString paragraph =
    "Install the receiver in the dash opening with the kit's brackets, connect the harness "
    "adapter to the vehicle's radio plug, route the antenna lead and the microphone cable "
    "behind the panel, and test every speaker before the trim goes back on.";

// Fills pages with wrapped text, breaking pages as the text runs, to the end of the last page.
void compose(printing::PrintDocument& document, int pages) {
    document.startDoc();
    document.setFontName("Times New Roman");
    document.setFontSize(11);
    while (document.page() < pages) {
        document.printWrapped(paragraph, 0.5, 7.5);
    }
    while (!document.atEndOfPage()) {
        document.printText("Notes:", 0.5);
    }
    document.printFooter();
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QTemporaryDir folder;
    qputenv("TEMP", folder.path().toLocal8Bit());

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.filePath("manual.pdf"));
    printer.setPageMargins(QMarginsF(0.25, 0.25, 0.25, 0.25), QPageLayout::Inch);

    bench::report("Compose 50 pages to preview page files", bench::measure(3, [&] {
                      printing::PrintDocument document(printer);
                      document.setSendToPrinter(false);
                      compose(document, 50);
                      document.newPage(); // writes the last page file, as ending would
                  }));
    bench::report("Compose 50 pages to a PDF printer", bench::measure(3, [&] {
                      printing::PrintDocument document(printer);
                      compose(document, 50);
                      document.endDoc();
                  }));
    return 0;
}
