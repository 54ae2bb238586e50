/*
 * Drives the command line from one table: a row gives an option, its help line and, for a step
 * that runs instead of the window, the function to call. The same rows feed the parser, the help
 * text and the search for the chosen step, so the three cannot drift apart. The search works on
 * the raw arguments and needs no parser, while badArguments and the run functions use the parsed
 * ones. Most run functions just pick values out of the Invocation and return the exit code of the
 * command they call; setting up a database is done here.
 */
#include "Commands.h"

#include "BackupCommands.h"
#include "ClerkCommands.h"
#include "ConsoleMessages.h"
#include "ExchangeCommands.h"
#include "PdfCommands.h"
#include "Shop.h"
#include "clerks/core/AuditLog.h"
#include "data/Backup.h"
#include "data/Database.h"
#include "data/Schema.h"
#include "shop/core/ShopSettings.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <cstring>

namespace {

// The context the translations of this file's texts are kept under.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(Commands)
};

} // namespace

namespace app {

namespace {

// Used by both tests of badArguments; the spelling must match the option's row in the table.
const QString databaseOption = QStringLiteral("database");

// Sets up a shop in a fixed order: the file, the in-use mark, the actor, the tables, the sample
// clerks, the paper setting, the owner. A part runs only when those before it succeeded, and a
// failure ends with exit code 1.
int initialiseDatabase(const Invocation& call) {
    ConsoleMessages console;
    const data::ConnectionSettings where = call.settings.read();
    // Only SQLite keeps the shop in a file that has to be prepared before it is opened.
    if (where.backend == data::Backend::Sqlite) {
        if (const data::Outcome error =
                data::prepareSqliteFile(where.file, data::FileUse::Initialise);
            error.failed()) {
            // For these two kinds the description stands as the whole message; other failures get
            // the file's name put in front.
            console.inform(
                error.kind == data::ErrorKind::NewerSchema ||
                        error.kind == data::ErrorKind::NotAShop
                    ? error.description
                    : Text::tr("Could not create %1: %2").arg(where.file, error.description));
            return 1;
        }
    }
    // Declared before the database, so it is released after it and covers the tables, the clerks
    // and the owner. It is not held while a restore is under way, and then nothing is set up.
    const data::InUseMark inUse(where);
    if (!inUse.held()) {
        console.inform(restoreUnderWay());
        return 1;
    }
    data::Database database(call.settings);
    // Set before the tables are made, so that rows the set-up writes name the computer's user.
    namedForTheTrail(database, clerks::computerUser());
    const bool sample = call.isSet("sample-data");
    data::Outcome error = data::initialiseDatabase(database, sample);
    // Later parts are skipped once there is an error, so the message below tells of the first
    // failure and not of one that follows from it.
    if (!error.failed() && sample) {
        error = addSampleClerks(database);
    }
    if (!error.failed()) {
        error = shop::ShopSettingsStore(database).settlePaper();
    }
    if (error.failed()) {
        console.inform(Text::tr("Could not set up the database: %1").arg(error.description));
        return 1;
    }
    // The owner comes last, as a clerk can be added only to a finished shop. With --sample-data
    // the shop has clerks by now, so --owner is refused with exit code 1. Without --owner the
    // result is 0.
    return call.isSet("owner") ? addOwnerCommand(database, call.value("owner")) : 0;
}

int backUp(const Invocation& call) {
    return backUpCommand(call.settings, call.value("backup"), call.isSet("force"));
}

int restore(const Invocation& call) {
    return restoreCommand(call.settings, call.value("restore"), call.value("clerk"));
}

// The three imports differ in the kind named here, which importCommand compares as text to pick
// the importer, so the spelling must agree with it.
int importProducts(const Invocation& call) {
    return importCommand(call.settings, QStringLiteral("products"), call.value("import-products"),
                         call.isSet("dry-run"), call.value("clerk"));
}

int importCustomers(const Invocation& call) {
    return importCommand(call.settings, QStringLiteral("customers"), call.value("import-customers"),
                         call.isSet("dry-run"), call.value("clerk"));
}

int importInstall(const Invocation& call) {
    return importCommand(call.settings, QStringLiteral("install"), call.value("import-install"),
                         call.isSet("dry-run"), call.value("clerk"));
}

// exportCommand takes a list because some kinds need days as well; here the list holds just the
// file, which it looks for at the end.
int exportInstall(const Invocation& call) {
    return exportCommand(call.settings, QStringLiteral("install"), {call.value("export-install")},
                         call.isSet("force"));
}

int exportProducts(const Invocation& call) {
    return exportCommand(call.settings, QStringLiteral("products"), {call.value("export-products")},
                         call.isSet("force"));
}

int exportCustomers(const Invocation& call) {
    return exportCommand(call.settings, QStringLiteral("customers"),
                         {call.value("export-customers")}, call.isSet("force"));
}

// Builds the list FROM, TO, FILE: the first is the option's own value, the rest are positional.
// For --export-tickets 2026-06-01 2026-06-30 out.csv the value is 2026-06-01 and the positionals
// are 2026-06-30 and out.csv, which makes the three entries exportCommand insists on.
int exportTickets(const Invocation& call) {
    return exportCommand(call.settings, QStringLiteral("tickets"),
                         QStringList{call.value("export-tickets")} +
                             call.parser.positionalArguments(),
                         call.isSet("force"));
}

// The same list of three as for tickets, plus the clerk, since reading the trail takes a sign-in
// in a shop with clerks.
int exportAudit(const Invocation& call) {
    return exportCommand(call.settings, QStringLiteral("audit"),
                         QStringList{call.value("export-audit")} +
                             call.parser.positionalArguments(),
                         call.isSet("force"), call.value("clerk"));
}

int checkStock(const Invocation& call) {
    return checkStockCommand(call.settings);
}

int printInvoice(const Invocation& call) {
    return printInvoiceToPdf(call.settings, call.value("print-invoice"), call.value("pdf"),
                             call.isSet("force"));
}

// TO may be left out: extra(0) then gives an empty string instead of failing, and that is what the
// report receives.
int dayReport(const Invocation& call) {
    return printDayReportToPdf(call.settings, call.value("day-report"), call.extra(0),
                               call.value("pdf"), call.isSet("force"));
}

int printPurchaseOrder(const Invocation& call) {
    return printPurchaseOrderToPdf(call.settings, call.value("print-po"), call.value("pdf"),
                                   call.isSet("force"));
}

int stockValuation(const Invocation& call) {
    return printStockValuationToPdf(call.settings, call.value("pdf"), call.isSet("force"));
}

int stockMoves(const Invocation& call) {
    return printStockMovesToPdf(call.settings, call.value("stock-moves"), call.extra(0),
                                call.value("pdf"), call.isSet("force"));
}

// The category is not the option's value but the first positional argument, because the row's
// value name is in brackets. It is empty when none was given.
int countSheet(const Invocation& call) {
    return printCountSheetToPdf(call.settings, call.extra(0), call.value("pdf"),
                                call.isSet("force"));
}

int schedule(const Invocation& call) {
    return printScheduleToPdf(call.settings, call.value("schedule"), call.value("pdf"),
                              call.isSet("force"));
}

int exportCalendar(const Invocation& call) {
    return exportCalendarCommand(call.settings, call.value("export-calendar"), call.isSet("force"));
}

// Order matters: chosenStep tries the rows from the top, so of two steps given together the upper
// one runs. A row without a run function is a setting and is not chosen as a step. The number
// before the function is how many positional arguments the step accepts beside the option's own
// value: 2 for --export-tickets, for TO and FILE. A row whose value name starts with a bracket
// needs at least 1 there, or badArguments would refuse the value.
const std::array table{
    Command{"database", "FILE", "Use this SQLite shop file instead of the configured database."},
    Command{"init-db", nullptr, "Create the tables in an empty database, then quit.", Needs::Core,
            0, initialiseDatabase},
    Command{"sample-data", nullptr, "With --init-db: add a small sample shop."},
    Command{"owner", "NAME",
            "With --init-db: make NAME the owner; the password is read from standard input."},
    Command{"backup", "FILE", "Copy the shop's data into FILE while it stays in use.", Needs::Core,
            0, backUp},
    Command{"restore", "FILE",
            "Put a backup in the shop database's place, when nobody has it open.", Needs::Core, 0,
            restore},
    Command{"import-products", "FILE", "Import a CSV price list into the stock list.", Needs::Core,
            0, importProducts},
    Command{"import-customers", "FILE", "Import customers from a CSV file.", Needs::Core, 0,
            importCustomers},
    Command{"import-install", "FILE",
            "Import install tasks (charges and minutes) into the install price list.", Needs::Core,
            0, importInstall},
    Command{"dry-run", nullptr, "With an import: check every row and write nothing."},
    Command{"clerk", "NAME",
            "With --restore, an import or --export-audit, in a shop with clerks: who runs it (PIN "
            "from stdin)."},
    Command{"export-products", "FILE", "Write the stock list to a CSV file.", Needs::Core, 0,
            exportProducts},
    Command{"export-customers", "FILE", "Write the customers to a CSV file.", Needs::Core, 0,
            exportCustomers},
    Command{"export-install", "FILE", "Write the install price list to a CSV file.", Needs::Core, 0,
            exportInstall},
    Command{"export-tickets", "FROM TO FILE", "Write the tickets sold in those days to a CSV file.",
            Needs::Core, 2, exportTickets},
    Command{"export-audit", "FROM TO FILE", "Write the audit trail of those days to a CSV file.",
            Needs::Core, 2, exportAudit},
    Command{"check-stock", nullptr,
            "Check that each product's quantity on hand is what the stock ledger adds up to.",
            Needs::Core, 0, checkStock},
    Command{"print-invoice", "N", "Write the invoice of ticket N as a PDF (with --pdf).",
            Needs::Paper, 0, printInvoice},
    Command{"day-report", "FROM [TO]", "Write the day report of those days as a PDF (with --pdf).",
            Needs::Paper, 1, dayReport},
    Command{"print-po", "N", "Write purchase order N as a PDF (with --pdf).", Needs::Paper, 0,
            printPurchaseOrder},
    Command{"stock-valuation", nullptr, "Write the stock valuation at cost as a PDF (with --pdf).",
            Needs::Paper, 0, stockValuation},
    Command{"stock-moves", "FROM [TO]",
            "Write the stock movements of those days as a PDF (with --pdf).", Needs::Paper, 1,
            stockMoves},
    Command{"count-sheet", "[CATEGORY]",
            "Write the count sheet of every product, or of one category, as a PDF (with --pdf).",
            Needs::Paper, 1, countSheet},
    Command{"schedule", "DAY",
            "Write the install schedule of DAY, a sheet a bay, as a PDF (with --pdf).",
            Needs::Paper, 0, schedule},
    Command{"export-calendar", "FILE",
            "Write the appointments of the next 60 days to an iCalendar (.ics) file.", Needs::Core,
            0, exportCalendar},
    Command{"pdf", "FILE", "With a command that writes a document: the PDF file to write."},
    Command{"force", nullptr,
            "With --pdf, --backup or an export: replace an existing file of another kind."},
};

// Matches whole names only: for the option backup, --backup and --backup=shop.bak match but
// --backups does not, since the name must be followed by the end of the argument or an equals
// sign. A single dash does not match either.
bool names(const char* argument, const char* option) {
    if (std::strncmp(argument, "--", 2) != 0) {
        return false;
    }
    const size_t length = std::strlen(option);
    // Reading the character after the name stays inside the string: the comparison before it has
    // found the whole name, so the index is at most that of the closing null. For owner, five
    // letters long, it is index 7.
    return std::strncmp(argument + 2, option, length) == 0 &&
           (argument[2 + length] == '\0' || argument[2 + length] == '=');
}

} // namespace

std::span<const Command> commands() {
    return table;
}

// The table is the outer loop, so its order and not the order typed decides between two steps:
// --check-stock --backup FILE gives backup. The pointer refers to a row of the table, which lasts
// as long as the program.
const Command* chosenStep(int argc, char** argv) {
    for (const Command& command : table) {
        if (!command.run) {
            continue;
        }
        // Starts at 1 because argument 0 is the program's own name.
        for (int i = 1; i < argc; ++i) {
            if (names(argv[i], command.option)) {
                return &command;
            }
        }
    }
    return nullptr;
}

void addOptions(QCommandLineParser& parser) {
    parser.addOption(
        {{QStringLiteral("h"), QStringLiteral("help")}, Text::tr("Show this list of commands.")});
    for (const Command& command : table) {
        const QString name = QString::fromLatin1(command.option);
        const QString help = QString::fromLatin1(command.help);
        // A value in brackets is optional: it follows the switch as an argument of its own.
        const bool takesValue = command.valueName && command.valueName[0] != '[';
        // FROM [TO] starts with a letter, so --day-report takes FROM as its value and TO is left
        // over as positional; [CATEGORY] makes --count-sheet a bare switch. A null value name, as
        // for --force, has to be tested before its first character is read.
        parser.addOption(
            takesValue ? QCommandLineOption(name, help, QString::fromLatin1(command.valueName))
                       : QCommandLineOption(name, help));
    }
}

QString helpText() {
    QString text = Text::tr("Usage: quillbay [--database FILE] [COMMAND]\n"
                            "Without a command, the sales window starts.\n\n");
    // Collected first and laid out afterwards, as the width of the left column is known only when
    // the longest name has been seen.
    QList<std::pair<QString, QString>> lines;
    for (const Command& command : table) {
        QString name = QStringLiteral("--") + QString::fromLatin1(command.option);
        if (command.valueName) {
            name += u' ' + QString::fromLatin1(command.valueName);
        }
        lines.append({name, QString::fromLatin1(command.help)});
    }
    // Not in the table, so it is added by hand, and before the measuring so that it lines up with
    // the rest.
    lines.append({QStringLiteral("-h, --help"), Text::tr("Show this list of commands.")});
    qsizetype width = 0;
    for (const auto& line : lines) {
        width = std::max(width, line.first.size());
    }
    // With a longest name of 30 characters, shorter names are padded to 30 and each help text
    // starts after 2 + 30 + 2 = 34 characters.
    for (const auto& [name, help] : lines) {
        text +=
            QStringLiteral("  ") + name.leftJustified(width) + QStringLiteral("  ") + help + u'\n';
    }
    return text;
}

// Looks only for too many positional arguments; too few are left to the step, as exportCommand
// does when it counts its three.
std::optional<QString> badArguments(const QCommandLineParser& parser, const Command* step) {
    // Without a step none is allowed, so a bare file name, as in quillbay shop.db, is refused with
    // a hint at --database.
    const qsizetype allowed = step ? step->extraArguments : 0;
    if (parser.positionalArguments().size() > allowed) {
        // Names the last argument, which is surely a surplus one: --export-tickets A B C D has
        // three positionals where two are allowed, and D is reported.
        return Text::tr("Unexpected argument \"%1\". A database file is given with "
                        "--database FILE; see --help.")
            .arg(parser.positionalArguments().constLast());
    }
    // A blank name would otherwise go on as the shop's file. Leaving the option out is no error,
    // hence the isSet test.
    if (parser.isSet(databaseOption) && parser.value(databaseOption).trimmed().isEmpty()) {
        return Text::tr("--database needs the name of a database file.");
    }
    return std::nullopt;
}

} // namespace app
