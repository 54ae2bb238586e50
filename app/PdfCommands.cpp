/*
 * Writes the shop's documents as PDF files for the command line, without a window. Each print
 * function turns its text arguments into values, checks the target file, opens the shop, reads the
 * document's data and composes it through a PDF printer into a temporary file that then takes the
 * target's name. All but the invoice share writeShopPdf for the steps after the checks and hand it
 * a function that reads the data and makes the job. The result is the exit code: 0 when the file
 * is in place, 1 after any failure, whose reason has by then been told on the console.
 */
#include "PdfCommands.h"

#include "ConsoleMessages.h"
#include "Shop.h"
#include "data/Language.h"
#include "data/OutputFile.h"
#include "inventory/documents/StockDocuments.h"
#include "printing/engine/PrintDocument.h"
#include "reports/documents/DayReportDocument.h"
#include "schedule/documents/ScheduleSheet.h"
#include "tickets/documents/Invoice.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryFile>

namespace {

// The context the translations of this file's texts are kept under.
struct Text {
    // The key for looking up translations; renamed alone, it would leave these texts untranslated.
    Q_DECLARE_TR_FUNCTIONS(PdfCommands)
};

} // namespace

namespace app {

namespace {

// Composes the document into the file; false when the printer engine could not write it.
bool composeInto(const QString& file, const printing::PrintJob& job) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    printer.setDocName(job.name);
    // A job without a paper size of its own keeps the printer's default. The size is set before
    // the document is made on the printer, so that layout starts from the right page.
    if (job.paper) {
        printer.setPageSize(*job.paper);
    }
    printing::PrintDocument document(printer);
    document.setSendToPrinter(true);
    document.startDoc();
    job.compose(document);
    // Success is known only once the document has ended, so the result of endDoc decides and not
    // that of composing.
    return document.endDoc().printed;
}

// Whether the PDF may be written there: a name given, its folder there, and no file of the
// shop's or of another kind in its place.
bool checkTarget(const data::SettingsSource& settings, const QString& file, bool force,
                 ConsoleMessages& console) {
    // The checks go from cheap to costly and stop at the first refusal, so one message is told.
    // This runs before the shop is opened, and a bad target therefore costs no database work.
    if (file.trimmed().isEmpty()) {
        console.inform(Text::tr("Name the PDF file to write with --pdf FILE."));
        return false;
    }
    // A bare name such as "june.pdf" resolves to the current directory, so the folder tested and
    // named in the message is an absolute one.
    const QDir folder = QFileInfo(file).absoluteDir();
    if (!folder.exists()) {
        console.inform(Text::tr("The folder %1 does not exist.").arg(folder.path()));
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
    // Made in the target's own folder, so the later rename stays on one volume and a folder that
    // cannot be written is found before composing. The X's become random characters, which keeps
    // two runs from sharing a file. On the error returns below, the object removes the partial
    // file as it goes out of scope.
    QTemporaryFile partial(folder.filePath(QStringLiteral(".quillbay-XXXXXX.pdf")));
    if (!partial.open()) {
        console.inform(
            Text::tr("Cannot write in %1: %2").arg(folder.path(), partial.errorString()));
        return 1;
    }
    // Closing keeps the file and its name but lets go of the handle, as the printer opens the file
    // again by name.
    partial.close();
    if (!composeInto(partial.fileName(), job)) {
        // Both values go in with one arg call, so a "%2" inside a document or file name is not
        // taken for a placeholder.
        console.inform(Text::tr("The %1 could not be written to %2.").arg(docName, file));
        return 1;
    }
    // QFile::rename does not replace an existing file, so the old one has to go first. This
    // happens only after composing succeeded, so a failed composition leaves the old PDF as it
    // was. The result needs no test: if the old file stays, the rename fails and is told.
    QFile::remove(file);
    if (!QFile::rename(partial.fileName(), file)) {
        console.inform(Text::tr("The %1 could not be saved as %2.").arg(docName, file));
        return 1;
    }
    // The temporary name is no longer in use after the rename, so there is nothing left for the
    // object to remove.
    partial.setAutoRemove(false);
    return 0;
}

// Takes ISO dates, with spaces around them allowed. A day that is not in the calendar is refused
// too: "2026-02-30" gives no date. The message quotes the text as it was typed.
std::optional<QDate> dateArgument(const QString& text, ConsoleMessages& console) {
    const QDate date = QDate::fromString(text.trimmed(), Qt::ISODate);
    if (!date.isValid()) {
        console.inform(
            Text::tr("\"%1\" is not a date; write it as year-month-day, like 2026-06-01.")
                .arg(text));
        return std::nullopt;
    }
    return date;
}

// Gives a number above 0 or nothing, having told why. " 42 " gives 42, while "0", "-3", "12a" and
// a number too large for 64 bits are refused, the last because toLongLong reports overflow as a
// failed conversion.
std::optional<qint64> numberArgument(const QString& what, const QString& text,
                                     ConsoleMessages& console) {
    bool isNumber = false;
    const qint64 number = text.trimmed().toLongLong(&isNumber);
    if (!isNumber || number <= 0) {
        console.inform(
            Text::tr("The %1 number must be a whole number above 0, not \"%2\".").arg(what, text));
        return std::nullopt;
    }
    return number;
}

using MakeJob = std::function<data::Result<printing::PrintJob>(data::Database& database,
                                                               const shop::ShopSettings& shop)>;

// Opens the shop, has `make` compose the document from it, and writes the PDF; what kept the
// document from being read is told.
int writeShopPdf(const data::SettingsSource& settings, const QString& file,
                 ConsoleMessages& console, const MakeJob& make) {
    // A null database has already been explained by openShop, so nothing more is told here. A
    // server that is busy or out of reach may still give a database object; that trouble then
    // surfaces when `make` reads from it.
    const auto database = openShop(settings, console, data::FileUse::MustBeAShop, OnFault::Stop);
    if (!database) {
        return 1;
    }
    const shop::ShopSettings shop = shop::ShopSettingsStore(*database).read();
    // Set before `make` runs, so that the job is made with the shop's document language already
    // chosen.
    data::useDocumentLanguage(shop.language);
    const auto job = make(*database, shop);
    if (!job) {
        console.tell(job.failure());
        return 1;
    }
    return writePdf(file, *job, console);
}

// The job made of what `read` gave, or why it could not be read.
template <typename Value, typename Compose>
data::Result<printing::PrintJob> jobOf(const data::Result<Value>& read, Compose&& compose) {
    // On a failed read `compose` is not called and the failure passes through unchanged. `compose`
    // may give a plain job or a result, as both convert to the return type.
    if (!read) {
        return read.failure();
    }
    return compose(*read);
}

} // namespace

int printInvoiceToPdf(const data::SettingsSource& settings, const QString& ticketText,
                      const QString& file, bool force) {
    ConsoleMessages console;
    const auto number = numberArgument(QStringLiteral("ticket"), ticketText, console);
    // The number is tested first, so a bad number is told alone and the target is not looked at.
    if (!number || !checkTarget(settings, file, force, console)) {
        return 1;
    }
    const qint64 ticketId = *number;
    const auto database = openShop(settings, console, data::FileUse::MustBeAShop, OnFault::Stop);
    if (!database) {
        return 1;
    }
    // The invoice carries its own shop settings, language included, which is why this function
    // does not go through writeShopPdf and its separate read of them.
    const auto invoice = tickets::readInvoice(*database, ticketId);
    if (!invoice) {
        const data::Outcome& failure = invoice.failure();
        // Only a missing ticket gets a text of its own, naming the number asked for; other
        // failures keep their description.
        console.inform(failure.kind == data::ErrorKind::NotFound
                           ? Text::tr("There is no ticket %1.").arg(ticketId)
                           : failure.description);
        return 1;
    }
    data::useDocumentLanguage(invoice->shop.language);
    return writePdf(file, tickets::invoiceJob(*invoice), console);
}

int printDayReportToPdf(const data::SettingsSource& settings, const QString& fromText,
                        const QString& toText, const QString& file, bool force) {
    ConsoleMessages console;
    const auto from = dateArgument(fromText, console);
    // An empty last day repeats the first, giving a one-day report. If that first day was bad, its
    // message is not told twice. When both are given and both are bad, both are told before the
    // return.
    const auto to = toText.isEmpty() ? from : dateArgument(toText, console);
    if (!from || !to || !checkTarget(settings, file, force, console)) {
        return 1;
    }
    // Capturing by reference is sound here because writeShopPdf calls the function before it
    // returns and does not keep it.
    return writeShopPdf(settings, file, console, [&](data::Database& database, const auto& shop) {
        return jobOf(reports::readDayReport(database, *from, *to), [&](const auto& report) {
            // The time is taken as the job is made, after the report has been read.
            return reports::dayReportJob(report, shop, QDateTime::currentDateTime());
        });
    });
}

int printPurchaseOrderToPdf(const data::SettingsSource& settings, const QString& orderText,
                            const QString& file, bool force) {
    ConsoleMessages console;
    const auto number = numberArgument(Text::tr("purchase order"), orderText, console);
    if (!number || !checkTarget(settings, file, force, console)) {
        return 1;
    }
    // The number was checked above, so reading it inside the function cannot meet an empty
    // optional.
    return writeShopPdf(settings, file, console, [&](data::Database& database, const auto& shop) {
        return jobOf(inventory::readPurchaseOrder(database, *number),
                     [&](const auto& order) { return inventory::purchaseOrderJob(order, shop); });
    });
}

int printStockValuationToPdf(const data::SettingsSource& settings, const QString& file,
                             bool force) {
    ConsoleMessages console;
    // With no argument to parse, the target is the only thing checked before the shop is opened.
    if (!checkTarget(settings, file, force, console)) {
        return 1;
    }
    return writeShopPdf(settings, file, console, [&](data::Database& database, const auto& shop) {
        return jobOf(inventory::readStockValuation(database), [&](const auto& valuation) {
            return inventory::valuationJob(valuation, shop, QDateTime::currentDateTime());
        });
    });
}

int printStockMovesToPdf(const data::SettingsSource& settings, const QString& fromText,
                         const QString& toText, const QString& file, bool force) {
    ConsoleMessages console;
    const auto from = dateArgument(fromText, console);
    const auto to = toText.isEmpty() ? from : dateArgument(toText, console);
    if (!from || !to || !checkTarget(settings, file, force, console)) {
        return 1;
    }
    // Both days count, so equal dates pass as a one-day report: 2026-06-01 to 2026-06-01 is taken,
    // 2026-06-02 to 2026-06-01 is refused before the shop is opened.
    if (*to < *from) {
        console.inform(Text::tr("The report needs a first day on or before its last day."));
        return 1;
    }
    return writeShopPdf(settings, file, console, [&](data::Database& database, const auto& shop) {
        return jobOf(inventory::readMovements(database, *from, *to), [&](const auto& rows) {
            return inventory::movementsJob(rows, *from, *to, shop, QDateTime::currentDateTime());
        });
    });
}

int printCountSheetToPdf(const data::SettingsSource& settings, const QString& category,
                         const QString& file, bool force) {
    ConsoleMessages console;
    if (!checkTarget(settings, file, force, console)) {
        return 1;
    }
    return writeShopPdf(settings, file, console, [&](data::Database& database, const auto& shop) {
        // The return type is written out because this function returns either a failure or a job,
        // and a lambda cannot deduce one type from the two.
        return jobOf(
            inventory::readCountSheet(database, category),
            [&](const auto& lines) -> data::Result<printing::PrintJob> {
                // No lines are an error only when a category was named. Without one, or with only
                // spaces, a sheet is made even if it has no lines. The trimmed name is the one
                // shown in the message and on the sheet.
                if (lines.isEmpty() && !category.trimmed().isEmpty()) {
                    return data::Outcome(
                        data::ErrorKind::NotFound,
                        Text::tr("No product is in the category \"%1\".").arg(category.trimmed()));
                }
                return inventory::countSheetJob(lines, category.trimmed(), shop,
                                                QDateTime::currentDateTime());
            });
    });
}

int printScheduleToPdf(const data::SettingsSource& settings, const QString& dayText,
                       const QString& file, bool force) {
    ConsoleMessages console;
    const auto day = dateArgument(dayText, console);
    if (!day || !checkTarget(settings, file, force, console)) {
        return 1;
    }
    return writeShopPdf(settings, file, console, [&](data::Database& database, const auto& shop) {
        // The day read is also handed to the job, so the sheet is made for the same date whatever
        // entries were found, even none.
        return jobOf(schedule::ScheduleStore(database).readSheets(*day), [&](const auto& entries) {
            return schedule::scheduleJob(*day, entries, shop, QDateTime::currentDateTime());
        });
    });
}

} // namespace app
