#include "BoxMessages.h"
#include "data/ConnectionSettings.h"
#include "data/Database.h"
#include "data/Schema.h"
#include "inventory/gui/InventoryWindow.h"
#include "sales/gui/SalesWindow.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTextStream>
#include <cstring>
#include <memory>

namespace {

// Messages of the command-line steps go to the terminal; no box is ever shown there.
class ConsoleMessages final : public data::Messages {
public:
    void inform(const QString& text) override { QTextStream(stderr) << text << '\n'; }
    bool askYesNo(const QString&) override { return false; }
    std::optional<QString> askText(const QString&, const QString&, const QString&) override {
        return std::nullopt;
    }
};

bool wantsInitDb(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--init-db") == 0) {
            return true;
        }
    }
    return false;
}

int initialiseDatabase(const data::StoredSettings& settings, bool sampleData) {
    ConsoleMessages console;
    const data::ConnectionSettings where = settings.read();
    if (where.backend == data::Backend::Sqlite) {
        if (const auto error = data::prepareSqliteFile(where.file, console);
            error.kind == data::ErrorKind::NewerSchema) {
            console.inform(error.description);
            return 1;
        } else if (error.failed()) {
            console.inform(
                QStringLiteral("Could not create %1: %2").arg(where.file, error.description));
            return 1;
        }
    }
    data::Database database(settings, console);
    if (const auto error = data::initialiseDatabase(database, sampleData); error.failed()) {
        console.inform(QStringLiteral("Could not set up the database: ") + error.description);
        return 1;
    }
    return 0;
}

// Runs the schema's upgrade steps the shop database still lacks. A server that cannot be
// reached now is reported at the clerk's first action, as always.
bool bringUpToDate(data::Database& database, data::Messages& messages) {
    const data::DbError error = data::upgradeDatabase(database);
    if (!error.failed() || error.kind == data::ErrorKind::NoConnection) {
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

} // namespace

int main(int argc, char** argv) {
    std::unique_ptr<QCoreApplication> application;
    if (wantsInitDb(argc, argv)) {
        application = std::make_unique<QCoreApplication>(argc, argv);
    } else {
        application = std::make_unique<QApplication>(argc, argv);
    }
    QCoreApplication::setOrganizationName(QStringLiteral("Quillbay"));
    QCoreApplication::setApplicationName(QStringLiteral("Quillbay"));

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
    parser.addOptions({databaseFile, initDb, sampleData});
    parser.process(*application);

    const data::StoredSettings settings(parser.value(databaseFile));
    if (parser.isSet(initDb)) {
        return initialiseDatabase(settings, parser.isSet(sampleData));
    }

    app::BoxMessages messages;
    const data::ConnectionSettings where = settings.read();
    if (where.backend == data::Backend::Sqlite) {
        if (const auto error = data::prepareSqliteFile(where.file, messages);
            error.kind == data::ErrorKind::NewerSchema) {
            messages.inform(error.description);
            return 1;
        } else if (error.failed()) {
            messages.inform(QStringLiteral("GetConnection:") + error.description);
        }
    }
    data::Database database(settings, messages);
    if (!bringUpToDate(database, messages)) {
        return 1;
    }
    sales::SalesWindow window(database, messages);
    messages.setParent(&window);
    // One inventory window, made when first asked for; each later request brings it forward.
    inventory::InventoryWindow* inventoryWindow = nullptr;
    QObject::connect(&window, &sales::SalesWindow::inventoryRequested, &window, [&] {
        if (!inventoryWindow) {
            inventoryWindow = new inventory::InventoryWindow(database, messages, &window);
        }
        inventoryWindow->show();
        inventoryWindow->raise();
        inventoryWindow->activateWindow();
    });
    window.show();
    return QCoreApplication::exec();
}
