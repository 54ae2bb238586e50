#include "PdfCommands.h"

#include "ConsoleMessages.h"
#include "Shop.h"
#include "data/OutputFile.h"
#include "printing/engine/PrintDocument.h"
#include "sales/documents/DayReportDocument.h"
#include "sales/documents/Invoice.h"

#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryFile>

namespace app {

namespace {

// Composes the document into the file; false when the printer engine could not write it.
bool composeInto(const QString& file, const printing::PrintJob& job) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    printer.setDocName(job.name);
    if (job.paper) {
        printer.setPageSize(*job.paper);
    }
    printing::PrintDocument document(printer);
    document.setSendToPrinter(true);
    document.startDoc();
    job.compose(document);
    return document.endDoc().printed;
}

// Whether the PDF may be written there: a name given, its folder there, and no file of the
// shop's or of another kind in its place.
bool checkTarget(const data::SettingsSource& settings, const QString& file, bool force,
                 ConsoleMessages& console) {
    if (file.trimmed().isEmpty()) {
        console.inform(QStringLiteral("Name the PDF file to write with --pdf FILE."));
        return false;
    }
    const QDir folder = QFileInfo(file).absoluteDir();
    if (!folder.exists()) {
        console.inform(QStringLiteral("The folder %1 does not exist.").arg(folder.path()));
        return false;
    }
    const data::Outcome refused =
        data::checkOutput(settings.read(), file, data::OutputKind::Pdf, force);
    if (refused.failed()) {
        console.tell(refused);
        return false;
    }
    return true;
}

// Written beside the target under another name, then renamed: never half a file.
int writePdf(const QString& file, const printing::PrintJob& job, ConsoleMessages& console) {
    const QString& docName = job.name;
    const QDir folder = QFileInfo(file).absoluteDir();
    QTemporaryFile partial(folder.filePath(QStringLiteral(".quillbay-XXXXXX.pdf")));
    if (!partial.open()) {
        console.inform(
            QStringLiteral("Cannot write in %1: %2").arg(folder.path(), partial.errorString()));
        return 1;
    }
    partial.close();
    if (!composeInto(partial.fileName(), job)) {
        console.inform(QStringLiteral("The %1 could not be written to %2.").arg(docName, file));
        return 1;
    }
    QFile::remove(file);
    if (!QFile::rename(partial.fileName(), file)) {
        console.inform(QStringLiteral("The %1 could not be saved as %2.").arg(docName, file));
        return 1;
    }
    partial.setAutoRemove(false);
    return 0;
}

std::optional<QDate> dateArgument(const QString& text, ConsoleMessages& console) {
    const QDate date = QDate::fromString(text.trimmed(), Qt::ISODate);
    if (!date.isValid()) {
        console.inform(
            QStringLiteral("\"%1\" is not a date; write it as year-month-day, like 2026-06-01.")
                .arg(text));
        return std::nullopt;
    }
    return date;
}

} // namespace

int printInvoiceToPdf(const data::SettingsSource& settings, const QString& ticketText,
                      const QString& file, bool force) {
    ConsoleMessages console;
    bool isNumber = false;
    const qint64 ticketId = ticketText.toLongLong(&isNumber);
    if (!isNumber || ticketId <= 0) {
        console.inform(QStringLiteral("The ticket number must be a whole number above 0, not "
                                      "\"%1\".")
                           .arg(ticketText));
        return 1;
    }
    if (!checkTarget(settings, file, force, console)) {
        return 1;
    }
    const auto database = openShop(settings, console, data::FileUse::MustBeAShop, OnFault::Stop);
    if (!database) {
        return 1;
    }
    const auto invoice = sales::readInvoice(*database, ticketId);
    if (!invoice) {
        const data::Outcome& failure = invoice.failure();
        console.inform(failure.kind == data::ErrorKind::NotFound
                           ? QStringLiteral("There is no ticket %1.").arg(ticketId)
                           : failure.description);
        return 1;
    }
    return writePdf(file, sales::invoiceJob(*invoice), console);
}

int printDayReportToPdf(const data::SettingsSource& settings, const QString& fromText,
                        const QString& toText, const QString& file, bool force) {
    ConsoleMessages console;
    const auto from = dateArgument(fromText, console);
    const auto to = toText.isEmpty() ? from : dateArgument(toText, console);
    if (!from || !to || !checkTarget(settings, file, force, console)) {
        return 1;
    }
    const auto database = openShop(settings, console, data::FileUse::MustBeAShop, OnFault::Stop);
    if (!database) {
        return 1;
    }
    const auto report = sales::readDayReport(*database, *from, *to);
    if (!report) {
        console.tell(report.failure());
        return 1;
    }
    const sales::ShopSettings shop = sales::ShopSettingsStore(*database).read();
    return writePdf(file, sales::dayReportJob(*report, shop, QDateTime::currentDateTime()),
                    console);
}

} // namespace app
