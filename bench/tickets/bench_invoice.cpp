// Composing a customer invoice of 120 lines (three pages) into a PDF file, from the ticket read
// out of the database to the finished file.

#include "printing/engine/PrintDocument.h"
#include "support/ShopFixture.h"
#include "support/TestDatabase.h"
#include "support/Timing.h"
#include "tickets/documents/Invoice.h"

#include <QApplication>
#include <QPrinter>
#include <QTemporaryDir>

// The shop and its ticket are built once, outside the timing. The timed step reads the ticket
// again on each call and writes the PDF to the same path, in a temporary folder that is removed
// when main ends.
int main(int argc, char** argv) {
    QApplication application(argc, argv);
    testsupport::TestDatabase test(data::Backend::Sqlite);
    testsupport::ShopFixture shop(test.database());
    const qint64 ticket = shop.ticket(shop.customer());
    for (int i = 0; i < 120; ++i) {
        // The last argument cycles through 1, 2 and 3, so the lines are not all alike.
        shop.equipment(ticket, "19.99", 1 + i % 3);
    }
    QTemporaryDir folder;
    int pages = 0;
    const bench::Timing timing = bench::measure(20, [&] {
        const auto invoice = tickets::readInvoice(test.database(), ticket);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(folder.filePath("invoice.pdf"));
        printing::PrintDocument document(printer);
        document.setSendToPrinter(true);
        document.startDoc();
        tickets::composeInvoice(document, *invoice);
        // The page number is taken before endDoc, while the document is open, and the report shows
        // the last run's.
        pages = document.page();
        document.endDoc();
    });
    bench::report("Invoice of 120 lines read and composed to a PDF", timing,
                  QStringLiteral("%1 pages").arg(pages));
    return 0;
}
