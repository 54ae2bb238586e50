/*
 * Writes one ticket's invoice as a PDF and gives the exit code. The ticket number, file name and
 * folder are checked first, then the invoice is read from the database, and only then is a
 * temporary file made for writeInvoice to draw into. The finished file takes the target's place at
 * the very end.
 */
#include "InvoiceCommand.h"

#include "ConsoleMessages.h"
#include "data/Database.h"
#include "data/Schema.h"
#include "printing/Invoice.h"
#include "printing/PrintDocument.h"

#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryFile>

namespace app {

namespace {

// Composes the invoice into the file; false when the printer engine could not write it.
bool writeInvoice(const printing::InvoiceData& invoice, const QString& file,
                  data::Messages& messages) {
    QPrinter printer(QPrinter::HighResolution);
    // The format and file name are set before the document starts, because painting opens the
    // output.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    printer.setDocName(QStringLiteral("Invoice %1").arg(invoice.ticket.header.id));
    printing::PrintDocument document(printer, messages);
    document.setSendToPrinter(true);
    document.startDoc();
    printing::composeInvoice(document, invoice);
    return document.endDoc(0);
}

} // namespace

int printInvoiceToPdf(const data::SettingsSource& settings, const QString& ticketText,
                      const QString& file) {
    ConsoleMessages console;
    bool isNumber = false;
    // "12a" and an empty text clear isNumber, while "0" and "-3" fail the range test.
    const qint64 ticketId = ticketText.toLongLong(&isNumber);
    if (!isNumber || ticketId <= 0) {
        console.inform(QStringLiteral("The ticket number must be a whole number above 0, not "
                                      "\"%1\".")
                           .arg(ticketText));
        return 1;
    }
    if (file.trimmed().isEmpty()) {
        console.inform(QStringLiteral("Name the PDF file to write with --pdf FILE."));
        return 1;
    }
    // For a bare name such as out.pdf this is the current folder.
    const QDir folder = QFileInfo(file).absoluteDir();
    if (!folder.exists()) {
        console.inform(QStringLiteral("The folder %1 does not exist.").arg(folder.path()));
        return 1;
    }
    data::Database database(settings, console);
    if (const data::DbError error = data::upgradeDatabase(database);
        error.kind == data::ErrorKind::NewerSchema) {
        console.inform(error.description);
        return 1;
    }
    const auto invoice = printing::readInvoice(database, console, ticketId);
    if (!invoice) {
        console.inform(QStringLiteral("There is no ticket %1.").arg(ticketId));
        return 1;
    }
    // Written beside the target under another name, then renamed: never half a file.
    QTemporaryFile partial(folder.filePath(QStringLiteral(".invoice-XXXXXX.pdf")));
    if (!partial.open()) {
        console.inform(
            QStringLiteral("Cannot write in %1: %2").arg(folder.path(), partial.errorString()));
        return 1;
    }
    // Opening created the file and fixed its unique name; it is closed so that the printer can
    // write to it by that name. Until auto-remove is turned off, leaving early deletes it.
    partial.close();
    if (!writeInvoice(*invoice, partial.fileName(), console)) {
        console.inform(QStringLiteral("The invoice could not be written to %1.").arg(file));
        return 1;
    }
    // QFile::rename does not overwrite, so an existing target is removed first, once the new PDF
    // is complete.
    QFile::remove(file);
    if (!QFile::rename(partial.fileName(), file)) {
        console.inform(QStringLiteral("The invoice could not be saved as %1.").arg(file));
        return 1;
    }
    // partial still knows only the old name, where nothing is left to delete.
    partial.setAutoRemove(false);
    return 0;
}

} // namespace app
