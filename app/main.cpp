#include "BackupCommands.h"
#include "BoxMessages.h"
#include "ConsoleMessages.h"
#include "ExchangeCommands.h"
#include "PdfCommands.h"
#include "data/Backup.h"
#include "data/ConnectionSettings.h"
#include "data/Database.h"
#include "data/Schema.h"
#include "inventory/gui/InventoryWindow.h"
#include "printing/gui/PrintRun.h"
#include "sales/gui/DayReportDialog.h"
#include "sales/gui/HistoryWindow.h"
#include "sales/gui/SalesWindow.h"
#include "sales/gui/ShopSettingsWindow.h"
#include "sales/gui/TicketPrinting.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTextStream>
#include <QThread>
#include <cstring>
#include <memory>

namespace {

bool wants(int argc, char** argv, const char* option);

// The steps that run without any window.
bool wantsNoWindow(int argc, char** argv) {
    for (const char* option :
         {"--init-db", "--backup", "--restore", "--import-products", "--import-customers",
          "--export-products", "--export-customers", "--export-tickets"}) {
        if (wants(argc, argv, option)) {
            return true;
        }
    }
    return false;
}

// Whether the command line gives the option, alone or as "--option=value".
bool wants(int argc, char** argv, const char* option) {
    const size_t length = std::strlen(option);
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], option, length) == 0 &&
            (argv[i][length] == '\0' || argv[i][length] == '=')) {
            return true;
        }
    }
    return false;
}

// Makes the embedded database file ready. A database of a later version, or one that is not a
// shop, stops the program; another failure is told with the prefix and stops it only when
// asked to. False when the program must stop.
bool prepareEmbeddedFile(const data::ConnectionSettings& where, data::Messages& messages,
                         data::FileUse use, const QString& failurePrefix, bool stopOnFailure) {
    if (where.backend != data::Backend::Sqlite) {
        return true;
    }
    const data::DbError error = data::prepareSqliteFile(where.file, messages, use);
    if (!error.failed()) {
        return true;
    }
    if (error.kind == data::ErrorKind::NewerSchema || error.kind == data::ErrorKind::NotAShop) {
        messages.inform(error.description);
        return false;
    }
    messages.inform(failurePrefix + error.description);
    return !stopOnFailure;
}

int initialiseDatabase(const data::StoredSettings& settings, bool sampleData) {
    app::ConsoleMessages console;
    const data::ConnectionSettings where = settings.read();
    if (!prepareEmbeddedFile(where, console, data::FileUse::CreateIfMissing,
                             QStringLiteral("Could not create %1: ").arg(where.file), true)) {
        return 1;
    }
    data::Database database(settings, console);
    if (const auto error = data::initialiseDatabase(database, sampleData); error.failed()) {
        console.inform(QStringLiteral("Could not set up the database: ") + error.description);
        return 1;
    }
    return 0;
}

// A command line the program cannot follow: a stray argument, or an empty database file name.
// Gives what is wrong, or nothing.
std::optional<QString> badArguments(const QCommandLineParser& parser,
                                    const QCommandLineOption& databaseFile,
                                    const QCommandLineOption& dayReport,
                                    const QCommandLineOption& exportTickets) {
    // The day report's last day follows its first (--day-report FROM [TO]); the ticket
    // export's last day and file follow its first (--export-tickets FROM TO FILE).
    const qsizetype allowed = parser.isSet(exportTickets) ? 2 : parser.isSet(dayReport) ? 1 : 0;
    if (parser.positionalArguments().size() > allowed) {
        return QStringLiteral("Unexpected argument \"%1\". A database file is given with "
                              "--database FILE; see --help.")
            .arg(parser.positionalArguments().constLast());
    }
    if (parser.isSet(databaseFile) && parser.value(databaseFile).trimmed().isEmpty()) {
        return QStringLiteral("--database needs the name of a database file.");
    }
    return std::nullopt;
}

// Runs the schema's upgrade steps the shop database still lacks. A server that cannot be
// reached now is reported at the clerk's first action, as always.
bool bringUpToDate(data::Database& database, data::Messages& messages) {
    const data::DbError error = data::upgradeDatabase(database);
    if (!error.failed() || error.kind == data::ErrorKind::NoConnection ||
        error.kind == data::ErrorKind::Busy) {
        return true;
    }
    if (error.kind == data::ErrorKind::NewerSchema) {
        messages.inform(error.description);
    } else {
        messages.inform(QStringLiteral("The shop database could not be brought up to date, and "
                                       "has been left as it was: ") +
                        error.description);
    }
    return false;
}

// The history window, made when first asked for and brought forward (and searched again) after
// that, and the day report.
void connectReports(sales::SalesWindow& window, data::Database& database, data::Messages& messages,
                    printing::PrintRun& printRun) {
    QObject::connect(&window, &sales::SalesWindow::dayReportRequested, &window, [&] {
        sales::DayReportDialog dates(&window);
        if (dates.exec() == QDialog::Accepted) {
            sales::printDayReport(printRun, database, messages, dates.from(), dates.to());
        }
    });
    QObject::connect(&window, &sales::SalesWindow::historyRequested, &window, [&] {
        auto* history = window.findChild<sales::HistoryWindow*>();
        if (!history) {
            history = new sales::HistoryWindow(database, messages, &window);
            QObject::connect(history, &sales::HistoryWindow::ticketChosen, &window,
                             [&window](qint64 ticketId, qint64 customerId) {
                                 window.showTicket(customerId, ticketId);
                             });
        } else {
            history->refresh(); // tickets may have changed meanwhile
        }
        history->show();
        history->raise();
        history->activateWindow();
    });
}

// The CSV imports and exports of the command line.
struct ExchangeOptions {
    QCommandLineOption importProducts{
        QStringLiteral("import-products"),
        QStringLiteral("Import the products of a CSV price list FILE (all rows or none)."),
        QStringLiteral("FILE")};
    QCommandLineOption importCustomers{QStringLiteral("import-customers"),
                                       QStringLiteral("Import the customers of a CSV FILE."),
                                       QStringLiteral("FILE")};
    QCommandLineOption dryRun{QStringLiteral("dry-run"),
                              QStringLiteral("With an import: check every row, write nothing.")};
    QCommandLineOption exportProducts{QStringLiteral("export-products"),
                                      QStringLiteral("Write the stock list to a CSV FILE."),
                                      QStringLiteral("FILE")};
    QCommandLineOption exportCustomers{QStringLiteral("export-customers"),
                                       QStringLiteral("Write the customers to a CSV FILE."),
                                       QStringLiteral("FILE")};
    QCommandLineOption exportTickets{
        QStringLiteral("export-tickets"),
        QStringLiteral("Write the tickets sold from FROM to TO (yyyy-MM-dd) to a CSV file: "
                       "--export-tickets FROM TO FILE."),
        QStringLiteral("FROM")};
};

std::optional<int> runExchange(const QCommandLineParser& parser, const ExchangeOptions& options,
                               const data::SettingsSource& settings) {
    if (parser.isSet(options.importProducts) || parser.isSet(options.importCustomers)) {
        const bool products = parser.isSet(options.importProducts);
        return app::importCommand(
            settings, products ? QStringLiteral("products") : QStringLiteral("customers"),
            parser.value(products ? options.importProducts : options.importCustomers),
            parser.isSet(options.dryRun));
    }
    if (parser.isSet(options.exportProducts)) {
        return app::exportCommand(settings, QStringLiteral("products"),
                                  {parser.value(options.exportProducts)});
    }
    if (parser.isSet(options.exportCustomers)) {
        return app::exportCommand(settings, QStringLiteral("customers"),
                                  {parser.value(options.exportCustomers)});
    }
    if (parser.isSet(options.exportTickets)) {
        return app::exportCommand(settings, QStringLiteral("tickets"),
                                  QStringList{parser.value(options.exportTickets)} +
                                      parser.positionalArguments());
    }
    return std::nullopt;
}

// The embedded database's copy of the day, made at the first start of each day in the
// "backups" folder beside it; the last seven days are kept. A big shop's copy takes a while, so
// it is made beside the window while the clerk starts working; a failure is told once known.
// The program waits for the copy before it ends.
std::unique_ptr<QThread> keepDailyCopy(const data::ConnectionSettings& where,
                                       data::Messages& messages, QObject* window) {
    const QString folder = QFileInfo(where.file).dir().filePath(QStringLiteral("backups"));
    auto made = std::make_shared<data::BackupOutcome>();
    std::unique_ptr<QThread> copying(QThread::create([where, folder, made] {
        *made = data::keepDailyCopy(where, folder, QDate::currentDate());
    }));
    QObject::connect(copying.get(), &QThread::finished, window, [made, &messages] {
        if (!made->done) {
            messages.inform(QStringLiteral("Today's copy of the shop's data could not be made: ") +
                            made->message);
        }
    });
    copying->start(QThread::LowPriority);
    return copying;
}

// "Back Up Now...": a copy of the shop's data into a file the owner chooses.
void connectBackup(sales::SalesWindow& window, const data::SettingsSource& settings,
                   data::Messages& messages) {
    QObject::connect(&window, &sales::SalesWindow::backupRequested, &window, [&] {
        const data::ConnectionSettings where = settings.read();
        const bool server = where.backend == data::Backend::Postgres;
        const QString suggested =
            QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                .filePath(QStringLiteral("quillbay-backup-%1.%2")
                              .arg(QDate::currentDate().toString(Qt::ISODate),
                                   server ? QStringLiteral("dump") : QStringLiteral("db")));
        const QString file =
            QFileDialog::getSaveFileName(&window, QStringLiteral("Back Up Now"), suggested);
        if (file.isEmpty()) {
            return;
        }
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const data::BackupOutcome outcome = data::backUp(where, file);
        QApplication::restoreOverrideCursor();
        messages.inform(outcome.message);
    });
}

// What the sales window asks for beyond itself: printing a ticket, the shop's settings, and the
// one inventory window, made when first asked for and brought forward after that.
void connectMenus(sales::SalesWindow& window, data::Database& database, data::Messages& messages,
                  printing::PrintRun& printRun) {
    QObject::connect(&window, &sales::SalesWindow::printRequested, &window, [&](qint64 ticketId) {
        sales::printTicket(printRun, database, messages, ticketId);
    });
    QObject::connect(&window, &sales::SalesWindow::shopSettingsRequested, &window, [&] {
        sales::ShopSettingsWindow settingsWindow(database, messages, &window);
        if (settingsWindow.exec() == QDialog::Accepted) {
            window.loadTicket(window.currentSalesId()); // the tax rate may have changed
        }
    });
    QObject::connect(&window, &sales::SalesWindow::inventoryRequested, &window, [&] {
        auto* inventoryWindow = window.findChild<inventory::InventoryWindow*>();
        if (!inventoryWindow) {
            inventoryWindow = new inventory::InventoryWindow(database, messages, &window);
            inventoryWindow->setPrintRun(&printRun);
        }
        inventoryWindow->show();
        inventoryWindow->raise();
        inventoryWindow->activateWindow();
    });
}

} // namespace

int main(int argc, char** argv) {
    std::unique_ptr<QCoreApplication> application;
    if (wantsNoWindow(argc, argv)) {
        application = std::make_unique<QCoreApplication>(argc, argv);
    } else {
        // A document composed without a window needs no screen.
        if ((wants(argc, argv, "--print-invoice") || wants(argc, argv, "--day-report")) &&
            qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        application = std::make_unique<QApplication>(argc, argv);
    }
    QCoreApplication::setOrganizationName(QStringLiteral("Quillbay"));
    QCoreApplication::setApplicationName(QStringLiteral("Quillbay"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.quillbay.Quillbay"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Sales tickets for the counter."));
    parser.addHelpOption();
    const QCommandLineOption databaseFile(QStringLiteral("database"),
                                          QStringLiteral("Use this SQLite database file."),
                                          QStringLiteral("FILE"));
    const QCommandLineOption initDb(QStringLiteral("init-db"),
                                    QStringLiteral("Create the tables in the database and quit."));
    const QCommandLineOption sampleData(QStringLiteral("sample-data"),
                                        QStringLiteral("With --init-db: add a small sample shop."));
    const QCommandLineOption printInvoice(
        QStringLiteral("print-invoice"),
        QStringLiteral("Write the invoice of ticket N as a PDF file (with --pdf) and quit."),
        QStringLiteral("N"));
    const QCommandLineOption dayReport(
        QStringLiteral("day-report"),
        QStringLiteral("Write the day report of FROM, or of FROM to TO (yyyy-MM-dd, the last "
                       "day after FROM), as a PDF file (with --pdf) and quit."),
        QStringLiteral("FROM"));
    const QCommandLineOption pdf(
        QStringLiteral("pdf"),
        QStringLiteral("With --print-invoice or --day-report: the PDF file to write."),
        QStringLiteral("FILE"));
    const QCommandLineOption backup(
        QStringLiteral("backup"),
        QStringLiteral("Copy the shop database into FILE while it stays in use, and quit."),
        QStringLiteral("FILE"));
    const QCommandLineOption restoreFrom(
        QStringLiteral("restore"),
        QStringLiteral("Replace the shop database with the backup FILE (every workstation must "
                       "have closed it), keeping the replaced one beside it, and quit."),
        QStringLiteral("FILE"));
    parser.addOptions(
        {databaseFile, initDb, sampleData, printInvoice, dayReport, pdf, backup, restoreFrom});
    const ExchangeOptions exchange;
    parser.addOptions({exchange.importProducts, exchange.importCustomers, exchange.dryRun,
                       exchange.exportProducts, exchange.exportCustomers, exchange.exportTickets});
    parser.process(*application);

    if (const auto wrong = badArguments(parser, databaseFile, dayReport, exchange.exportTickets)) {
        app::ConsoleMessages().inform(*wrong);
        return 1;
    }
    const data::StoredSettings settings(parser.value(databaseFile));
    if (parser.isSet(initDb)) {
        return initialiseDatabase(settings, parser.isSet(sampleData));
    }
    if (const auto done = runExchange(parser, exchange, settings)) {
        return *done;
    }
    if (parser.isSet(backup)) {
        return app::backUpCommand(settings, parser.value(backup));
    }
    if (parser.isSet(restoreFrom)) {
        return app::restoreCommand(settings, parser.value(restoreFrom));
    }
    if (parser.isSet(printInvoice) || parser.isSet(dayReport)) {
        app::ConsoleMessages console;
        if (parser.isSet(databaseFile) &&
            !prepareEmbeddedFile(settings.read(), console, data::FileUse::MustBeAShop,
                                 QStringLiteral("GetConnection:"), true)) {
            return 1;
        }
        if (parser.isSet(dayReport)) {
            return app::printDayReportToPdf(settings, parser.value(dayReport),
                                            parser.positionalArguments().value(0),
                                            parser.value(pdf));
        }
        return app::printInvoiceToPdf(settings, parser.value(printInvoice), parser.value(pdf));
    }

    app::BoxMessages messages;
    // The user's own default file is made on the first start; a file named on the command line
    // must be a shop already (a mistyped name must not look like a shop that lost everything).
    const data::FileUse use =
        parser.isSet(databaseFile) ? data::FileUse::MustBeAShop : data::FileUse::CreateIfMissing;
    if (!prepareEmbeddedFile(settings.read(), messages, use, QStringLiteral("GetConnection:"),
                             false)) {
        return 1;
    }
    const data::InUseMark inUse(settings.read());
    data::Database database(settings, messages);
    // The embedded file was brought up to date as it was prepared.
    if (settings.read().backend == data::Backend::Postgres && !bringUpToDate(database, messages)) {
        return 1;
    }
    sales::SalesWindow window(database, messages);
    messages.setParent(&window);
    printing::PrintRun printRun(messages, &window);
    connectMenus(window, database, messages, printRun);
    connectReports(window, database, messages, printRun);
    connectBackup(window, settings, messages);
    window.showFitted();
    std::unique_ptr<QThread> copying;
    if (!parser.isSet(databaseFile)) {
        copying = keepDailyCopy(settings.read(), messages, &window);
    }
    const int code = QCoreApplication::exec();
    if (copying) {
        copying->wait();
    }
    return code;
}
