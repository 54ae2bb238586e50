/*
 * Runs the imports, the exports and the stock check from the command line. A step opens the shop,
 * hands the work to the module that knows that kind of data, and turns the result into a line on
 * the terminal and an exit code. Refusals come early: an export checks its file name and the file
 * it would replace before it opens the shop, and an import settles the in-use mark and the clerk
 * before the importer starts.
 */
#include "ExchangeCommands.h"

#include "ClerkCommands.h"
#include "ConsoleMessages.h"
#include "Shop.h"
#include "clerks/core/AuditLog.h"
#include "customers/core/CustomerExchange.h"
#include "data/Backup.h"
#include "data/OutputFile.h"
#include "inventory/core/ProductExchange.h"
#include "inventory/core/StockLedger.h"
#include "reports/core/TicketExport.h"
#include "schedule/core/Calendar.h"
#include "tickets/core/InstallExchange.h"

#include <QCoreApplication>

namespace {

// The context the translations of this file's texts are kept under.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(ExchangeCommands)
};

} // namespace

namespace app {

namespace {

// A report that holds a value means done: its text goes to standard output with exit code 0.
// Otherwise the text goes to standard error with 1.
int report(const data::Report& outcome) {
    return reportOutcome(outcome.has_value(), data::reportText(outcome));
}

std::unique_ptr<data::Database> openShop(const data::SettingsSource& settings,
                                         ConsoleMessages& console) {
    // The qualified name reaches the four-argument function of namespace app rather than this
    // wrapper.
    return app::openShop(settings, console, data::FileUse::MustBeAShop, OnFault::Stop);
}

} // namespace

int importCommand(const data::SettingsSource& settings, const QString& what, const QString& file,
                  bool dryRun, const QString& clerkName) {
    ConsoleMessages console;
    const auto database = openShop(settings, console);
    if (!database) {
        return 1;
    }
    // Held from the first write to the last, so that a restore waits for the import.
    const data::InUseMark inUse(settings.read());
    if (!inUse.held()) {
        console.inform(restoreUnderWay());
        return 1;
    }
    // A dry run writes nothing, so it takes the computer's user name and asks for no PIN; the
    // optional then holds a value and passes the test below.
    const auto clerk = dryRun ? std::optional(clerks::computerUser())
                              : commandClerk(*database, clerkName, clerks::Permission::Import);
    if (!clerk) {
        return 1;
    }
    // A kind other than products and install is taken as customers, so a new kind needs a branch
    // of its own here.
    const data::Report outcome =
        what == u"products"  ? inventory::importProducts(*database, file, dryRun)
        : what == u"install" ? tickets::importInstallWork(*database, file, dryRun)
                             : customers::importCustomers(*database, file, dryRun);
    return report(outcome); // the import's own transaction added its row to the trail
}

int checkStockCommand(const data::SettingsSource& settings) {
    ConsoleMessages console;
    const auto database = openShop(settings, console);
    return database ? report(inventory::checkStock(*database)) : 1;
}

int exportCommand(const data::SettingsSource& settings, const QString& what,
                  const QStringList& arguments, bool force, const QString& clerkName) {
    ConsoleMessages console;
    // The file is the last entry whatever the kind. For an empty list this asks for index -1,
    // which gives an empty string and is refused just below.
    const QString file = arguments.value(arguments.size() - 1);
    if (file.trimmed().isEmpty()) {
        console.inform(Text::tr("Name the CSV file to write."));
        return 1;
    }
    if (const data::Outcome refused =
            data::checkOutput(settings.read(), file, data::OutputKind::Csv, force);
        refused.failed()) {
        return report(refused);
    }
    const auto database = openShop(settings, console);
    if (!database) {
        return 1;
    }
    if (what == u"products") {
        return report(inventory::exportProducts(*database, file));
    }
    if (what == u"customers") {
        return report(customers::exportCustomers(*database, file));
    }
    if (what == u"install") {
        return report(tickets::exportInstallWork(*database, file));
    }
    // The kinds handled above have returned, so what is left needs FROM, TO and FILE. A missing or
    // misspelt day gives an invalid date rather than an error, and so does 2026-06-31, a day June
    // lacks; the test below catches these along with a wrong number of entries.
    const QDate from = QDate::fromString(arguments.value(0).trimmed(), Qt::ISODate);
    const QDate to = QDate::fromString(arguments.value(1).trimmed(), Qt::ISODate);
    if (arguments.size() != 3 || !from.isValid() || !to.isValid()) {
        console.inform(Text::tr("Give the first and last day as year-month-day, then the "
                                "file: --export-%1 2026-06-01 2026-06-30 FILE.")
                           .arg(what));
        return 1;
    }
    // Only whether someone was accepted matters here; the name given back is not needed, as
    // commandClerk has set it on the database already.
    if (what == u"audit" && !commandClerk(*database, clerkName, std::nullopt)) {
        return 1;
    }
    return report(what == u"audit" ? clerks::exportAudit(*database, from, to, file)
                                   : reports::exportTickets(*database, from, to, file));
}

int exportCalendarCommand(const data::SettingsSource& settings, const QString& file, bool force) {
    ConsoleMessages console;
    if (file.trimmed().isEmpty()) {
        console.inform(Text::tr("Name the calendar file to write, like schedule.ics."));
        return 1;
    }
    if (const data::Outcome refused =
            data::checkOutput(settings.read(), file, data::OutputKind::Calendar, force);
        refused.failed()) {
        console.tell(refused);
        return 1;
    }
    const auto database = openShop(settings, console);
    if (!database) {
        return 1;
    }
    if (const data::Outcome error = schedule::exportCalendar(*database, file, QDate::currentDate());
        error.failed()) {
        console.tell(error);
        return 1;
    }
    // The number is filled in first and the file last, so a percent sign in the file's name is not
    // taken for a marker.
    return reportOutcome(true, Text::tr("The appointments of the next %1 days were written to %2.")
                                   .arg(schedule::calendarDays)
                                   .arg(file));
}

} // namespace app
