#include "PdfCommands.h"

#include "ConsoleMessages.h"
#include "Shop.h"
#include "data/OutputFile.h"
#include "inventory/documents/StockDocuments.h"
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

std::optional<qint64> numberArgument(const QString& what, const QString& text,
                                     ConsoleMessages& console) {
    bool isNumber = false;
    const qint64 number = text.trimmed().toLongLong(&isNumber);
    if (!isNumber || number <= 0) {
        console.inform(QStringLiteral("The %1 number must be a whole number above 0, not \"%2\".")
                           .arg(what, text));
        return std::nullopt;
    }
    return number;
}

} // namespace

int printInvoiceToPdf(const data::SettingsSource& settings, const QString& ticketText,
                      const QString& file, bool force) {
    ConsoleMessages console;
    const auto number = numberArgument(QStringLiteral("ticket"), ticketText, console);
    if (!number || !checkTarget(settings, file, force, console)) {
        return 1;
    }
    const qint64 ticketId = *number;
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

int printPurchaseOrderToPdf(const data::SettingsSource& settings, const QString& orderText,
                            const QString& file, bool force) {
    ConsoleMessages console;
    const auto number = numberArgument(QStringLiteral("purchase order"), orderText, console);
    if (!number || !checkTarget(settings, file, force, console)) {
        return 1;
    }
    const auto database = openShop(settings, console, data::FileUse::MustBeAShop, OnFault::Stop);
    if (!database) {
        return 1;
    }
    const auto order = inventory::readPurchaseOrder(*database, *number);
    if (!order) {
        console.tell(order.failure());
        return 1;
    }
    const sales::ShopSettings shop = sales::ShopSettingsStore(*database).read();
    return writePdf(file, inventory::purchaseOrderJob(*order, shop), console);
}

int printStockValuationToPdf(const data::SettingsSource& settings, const QString& file,
                             bool force) {
    ConsoleMessages console;
    if (!checkTarget(settings, file, force, console)) {
        return 1;
    }
    const auto database = openShop(settings, console, data::FileUse::MustBeAShop, OnFault::Stop);
    if (!database) {
        return 1;
    }
    const auto valuation = inventory::readStockValuation(*database);
    if (!valuation) {
        console.tell(valuation.failure());
        return 1;
    }
    const sales::ShopSettings shop = sales::ShopSettingsStore(*database).read();
    return writePdf(file, inventory::valuationJob(*valuation, shop, QDateTime::currentDateTime()),
                    console);
}

int printStockMovesToPdf(const data::SettingsSource& settings, const QString& fromText,
                         const QString& toText, const QString& file, bool force) {
    ConsoleMessages console;
    const auto from = dateArgument(fromText, console);
    const auto to = toText.isEmpty() ? from : dateArgument(toText, console);
    if (!from || !to || !checkTarget(settings, file, force, console)) {
        return 1;
    }
    if (*to < *from) {
        console.inform(QStringLiteral("The report needs a first day on or before its last day."));
        return 1;
    }
    const auto database = openShop(settings, console, data::FileUse::MustBeAShop, OnFault::Stop);
    if (!database) {
        return 1;
    }
    const auto rows = inventory::readMovements(*database, *from, *to);
    if (!rows) {
        console.tell(rows.failure());
        return 1;
    }
    const sales::ShopSettings shop = sales::ShopSettingsStore(*database).read();
    return writePdf(file,
                    inventory::movementsJob(*rows, *from, *to, shop, QDateTime::currentDateTime()),
                    console);
}

} // namespace app
