#include "WindowProgram.h"

#include "BackupCommands.h"
#include "BoxMessages.h"
#include "ClerkCommands.h"
#include "Menus.h"
#include "Shop.h"
#include "clerks/gui/AuditWindow.h"
#include "clerks/gui/ClerksWindow.h"
#include "clerks/gui/IdleLock.h"
#include "clerks/gui/Session.h"
#include "clerks/gui/SignInDialog.h"
#include "controls/Look.h"
#include "controls/WindowPlaces.h"
#include "counter/SalesWindow.h"
#include "data/BackgroundCount.h"
#include "data/Backup.h"
#include "data/Schema.h"
#include "inventory/gui/InventoryWindow.h"
#include "printing/gui/PrintRun.h"
#include "reports/gui/DayReportDialog.h"
#include "reports/gui/DayReportPrinting.h"
#include "reports/gui/HistoryWindow.h"
#include "schedule/gui/ScheduleWindow.h"
#include "shop/gui/ShopSettingsWindow.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QProcess>
#include <QScopedValueRollback>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <memory>

namespace {

// The context the translations of this file's texts are kept under.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(WindowProgram)
};

} // namespace

namespace app {

namespace {

// The history window, made when first asked for and brought forward (and searched again) after
// that, and the day report.
void connectReports(counter::SalesWindow& window, const ProgramCommands& program,
                    data::Database& database, controls::Messages& messages,
                    printing::PrintRun& printRun, const clerks::Permit& permit) {
    QObject::connect(program.dayReport, &QAction::triggered, &window, [&] {
        if (!permit(clerks::Permission::DayReport)) {
            return;
        }
        reports::DayReportDialog dates(&window);
        if (dates.exec() == QDialog::Accepted) {
            reports::printDayReport(printRun, database, messages, dates.from(), dates.to());
        }
    });
    QObject::connect(program.history, &QAction::triggered, &window, [&] {
        auto* history = window.findChild<reports::HistoryWindow*>();
        if (!history) {
            history = new reports::HistoryWindow(database, messages, &window);
            controls::keepPlace(*history, QStringLiteral("history"), &window);
            QObject::connect(history, &reports::HistoryWindow::ticketChosen, &window,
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
    QObject::connect(program.schedule, &QAction::triggered, &window, [&] {
        auto* schedule = window.findChild<schedule::ScheduleWindow*>();
        if (!schedule) {
            schedule = new schedule::ScheduleWindow(database, messages, &window);
            schedule->setPrintRun(&printRun);
            QObject::connect(schedule, &schedule::ScheduleWindow::ticketChosen, &window,
                             [&window](qint64 ticketId, qint64 customerId) {
                                 window.showTicket(customerId, ticketId);
                             });
            QObject::connect(schedule, &schedule::ScheduleWindow::scheduleChanged, &window,
                             &counter::SalesWindow::refreshToday);
            QObject::connect(&window, &counter::SalesWindow::scheduleChanged, schedule,
                             &schedule::ScheduleWindow::refresh);
            schedule->showDay(QDate::currentDate());
            // The first time, showFitted() sizes it for the screen and centres it.
            if (controls::keepPlace(*schedule, QStringLiteral("schedule"))) {
                schedule->show();
            } else {
                schedule->showFitted();
            }
            return;
        }
        schedule->refresh();
        schedule->show();
        schedule->raise();
        schedule->activateWindow();
    });
}

// The embedded database's copy of the day, made at the first start of each day in the
// "backups" folder beside it; the last seven days are kept. A big shop's copy takes a while, so
// it is made beside the window while the clerk starts working; a failure is told once known.
// The program waits for the copy before it ends.
std::unique_ptr<QThread> keepDailyCopy(const data::ConnectionSettings& where,
                                       controls::Messages& messages, QObject* window) {
    const QString folder = QFileInfo(where.file).dir().filePath(QStringLiteral("backups"));
    auto made = std::make_shared<data::Report>(QString());
    std::unique_ptr<QThread> copying(QThread::create([where, folder, made] {
        *made = data::keepDailyCopy(where, folder, QDate::currentDate());
    }));
    QObject::connect(copying.get(), &QThread::finished, window, [made, &messages] {
        if (!made->has_value()) {
            messages.inform(Text::tr("Today's copy of the shop's data could not be made: %1")
                                .arg(data::reportText(*made)));
        }
    });
    copying->start(QThread::LowPriority);
    return copying;
}

// "Back Up Now...": a copy of the shop's data into a file the owner chooses.
void connectBackup(counter::SalesWindow& window, const ProgramCommands& program,
                   const data::SettingsSource& settings, controls::Messages& messages,
                   const clerks::Permit& permit) {
    QObject::connect(program.backup, &QAction::triggered, &window, [&] {
        if (!permit(clerks::Permission::BackUp)) {
            return;
        }
        const data::ConnectionSettings where = settings.read();
        const bool server = where.backend == data::Backend::Postgres;
        const QString suggested =
            QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                .filePath(QStringLiteral("quillbay-backup-%1.%2")
                              .arg(QDate::currentDate().toString(Qt::ISODate),
                                   server ? QStringLiteral("dump") : QStringLiteral("db")));
        const QString file =
            QFileDialog::getSaveFileName(&window, Text::tr("Back Up Now"), suggested);
        if (file.isEmpty()) {
            return;
        }
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const data::Report outcome = data::backUp(where, file);
        QApplication::restoreOverrideCursor();
        messages.inform(data::reportText(outcome));
    });
}

// "Restore...": the owner picks a backup and confirms; the program then closes the shop, and
// the restore runs once nothing of this program holds the data (see runWindowProgram).
void connectRestore(counter::SalesWindow& window, const ProgramCommands& program,
                    controls::Messages& messages, const clerks::Permit& permit,
                    std::optional<QString>& restoreFrom) {
    QObject::connect(program.restore, &QAction::triggered, &window, [&] {
        if (!permit(clerks::Permission::Restore)) {
            return;
        }
        const QString file = QFileDialog::getOpenFileName(
            &window, Text::tr("Restore"),
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
            Text::tr("Quillbay backups (*.db *.dump);;All files (*)"));
        if (file.isEmpty() ||
            !messages.askYesNo(
                Text::tr("Replace the shop's data with the backup %1?\n\nQuillbay closes, restores "
                         "the backup (the data it replaces is kept beside it) and starts again. "
                         "Close Quillbay on every other workstation first.")
                    .arg(QDir::toNativeSeparators(file)))) {
            return;
        }
        restoreFrom = file;
        window.close();
        QCoreApplication::quit();
    });
}

// The shop's settings, and the one inventory window, made when first asked for and brought
// forward after that.
void connectWindows(counter::SalesWindow& window, const ProgramCommands& program,
                    data::Database& database, controls::Messages& messages,
                    printing::PrintRun& printRun, const clerks::Permit& permit) {
    QObject::connect(program.shopSettings, &QAction::triggered, &window, [&] {
        if (!permit(clerks::Permission::ShopSettings)) {
            return;
        }
        shop::ShopSettingsWindow settingsWindow(database, messages, &window);
        if (settingsWindow.exec() == QDialog::Accepted) {
            window.loadTicket(window.currentSalesId()); // the tax rate may have changed
        }
    });
    const auto inventoryWindow = [&]() {
        auto* shown = window.findChild<inventory::InventoryWindow*>();
        if (!shown) {
            shown = new inventory::InventoryWindow(database, messages, &window);
            controls::keepPlace(*shown, QStringLiteral("inventory"), &window);
            shown->setPrintRun(&printRun);
            shown->setPermit(permit);
        }
        shown->show();
        shown->raise();
        shown->activateWindow();
        return shown;
    };
    QObject::connect(program.inventory, &QAction::triggered, &window, inventoryWindow);
    QObject::connect(program.importProducts, &QAction::triggered, &window,
                     [inventoryWindow] { inventoryWindow()->importProducts(); });
    QObject::connect(program.exportProducts, &QAction::triggered, &window,
                     [inventoryWindow] { inventoryWindow()->exportProducts(); });
}

// The clerk who works at this workstation: signed in at the sign-in screen, or, in a shop
// without clerks, its owner made at the first start. Nothing when the clerk quits there.
std::optional<clerks::Clerk> signInAtStart(data::Database& database) {
    clerks::ClerkStore store(database);
    const auto all = store.clerks();
    if (all && all->isEmpty()) {
        clerks::FirstOwnerDialog first(store);
        return first.exec() == QDialog::Accepted ? std::optional(first.owner()) : std::nullopt;
    }
    clerks::SignInDialog signIn(store, clerks::SignInDialog::Mode::Start);
    if (shop::ShopSettingsStore(database).isDemoShop()) {
        signIn.showDemoOwner(QStringLiteral("Olivia Owner"), QStringLiteral("1000"));
    }
    return signIn.exec() == QDialog::Accepted ? std::optional(signIn.clerk()) : std::nullopt;
}

// The idle time before the sign-in screen comes back: the shop's setting, read again whenever
// the settings window closes.
void keepIdleTime(counter::SalesWindow& window, const ProgramCommands& program,
                  data::Database& database, clerks::IdleLock& idleLock) {
    const auto readMinutes = [&] {
        idleLock.setMinutes(shop::ShopSettingsStore(database).idleLockMinutes());
    };
    readMinutes();
    // Connected after the settings window's own slot, this runs once that window has closed.
    QObject::connect(program.shopSettings, &QAction::triggered, &window, readMinutes);
}

// "Switch Clerk": the sign-in screen over the open windows, which wait for the next clerk.
// A clerk removed meanwhile is brought to it too.
void connectClerks(counter::SalesWindow& window, const ProgramCommands& program,
                   data::Database& database, controls::Messages& messages, clerks::Session& session,
                   clerks::IdleLock& idleLock) {
    const auto signingIn = std::make_shared<bool>(false);
    const auto switchClerk = [&, signingIn] {
        if (*signingIn) {
            return;
        }
        const QScopedValueRollback<bool> once(*signingIn, true);
        clerks::ClerkStore store(database);
        clerks::SignInDialog signIn(store, clerks::SignInDialog::Mode::Switch, &window);
        if (signIn.exec() == QDialog::Accepted) {
            session.setClerk(signIn.clerk());
            window.setClerk(signIn.clerk().name);
            if (auto* stock = window.findChild<inventory::InventoryWindow*>()) {
                stock->forgetApprovals(); // given to the clerk before, not to this one
            }
        }
        idleLock.resume(); // the idle time runs again for whoever signed in
    };
    QObject::connect(program.switchClerk, &QAction::triggered, &window, switchClerk);
    QObject::connect(program.clerks, &QAction::triggered, &window, [&] {
        if (session.permit(clerks::Permission::ManageClerks)) {
            clerks::ClerksWindow(database, messages, session.clerk().name, &window).exec();
        }
    });
    QObject::connect(program.audit, &QAction::triggered, &window, [&] {
        if (session.isOwnerOrManager()) {
            clerks::AuditWindow(database, messages, &window).exec();
        }
    });
    QObject::connect(&idleLock, &clerks::IdleLock::idle, &window, switchClerk);
    QAction* switching = program.switchClerk;
    session.setSignOut([switching] { QTimer::singleShot(0, switching, &QAction::trigger); });
}

} // namespace

namespace {

// How a day at the counter ended: the program's exit code, and the backup the owner asked to
// restore, with who asked.
struct SessionEnd {
    int code = 0;
    std::optional<QString> restoreFrom;
    QString clerk;
};

// Restores the backup now that nothing of the program holds the shop's data, tells the owner
// how it went, and starts the program again on the shop (restored or as it was).
int restoreAndRestart(const data::StoredSettings& settings, const SessionEnd& end) {
    data::stopBackgroundCounts();
    const data::Report outcome = data::restore(settings.read(), *end.restoreFrom,
                                               [&] { return otherServerSessions(settings); });
    if (outcome) {
        data::Database restored(settings);
        recordCommandStep(restored, QStringLiteral("restore"), end.clerk, *end.restoreFrom);
    }
    BoxMessages().inform(data::reportText(outcome));
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    return QProcess::startDetached(QCoreApplication::applicationFilePath(), arguments) ? 0 : 1;
}

// Whether the fault met at the start holds still once the clerk has signed in: the embedded
// file is made ready again (quick, and quiet when another program still holds it).
data::Outcome stillHeld(const data::ConnectionSettings& where, data::FileUse use,
                        const data::Outcome& fault) {
    if (!fault.failed() || where.backend != data::Backend::Sqlite) {
        return fault;
    }
    return data::prepareSqliteFile(where.file, use);
}

SessionEnd runCounter(const data::StoredSettings& settings, bool fileNamed) {
    BoxMessages messages;
    const data::FileUse use =
        fileNamed ? data::FileUse::MustBeAShop : data::FileUse::CreateIfMissing;
    data::Outcome fault;
    const auto database = openShop(settings, messages, use, OnFault::GoOn, &fault);
    if (!database) {
        return {1, std::nullopt, QString()};
    }
    const data::InUseMark inUse(settings.read());
    // A shop another program holds at start: the sign-in window comes at once and says so, and
    // signs the clerk in once the file is free.
    if (fault.failed()) {
        database->setBusyWait(0);
    }
    const auto clerk = signInAtStart(*database);
    if (!clerk) {
        return {0, std::nullopt, QString()};
    }
    fault = stillHeld(settings.read(), use, fault);
    // Held still: the window is built without waiting on the file, and the clerk is told once,
    // over the window.
    if (fault.failed()) {
        messages.holdOutage(fault);
    } else {
        database->setBusyWait(std::nullopt);
    }
    counter::SalesWindow window(*database, messages);
    messages.setParent(&window);
    printing::PrintRun printRun(messages, &window);
    printRun.setDocumentLanguage(
        [&database] { return shop::ShopSettingsStore(*database).documentLanguage(); });
    clerks::Session session(*database, messages, &window);
    session.setClerk(*clerk);
    const clerks::Permit permit = session.permitter();
    window.setPermit(permit);
    window.setPrintRun(&printRun);
    const ProgramCommands program = programCommands(window);
    addMenus(window, program, window.commands(), *database, messages);
    connectWindows(window, program, *database, messages, printRun, permit);
    connectReports(window, program, *database, messages, printRun, permit);
    connectBackup(window, program, settings, messages, permit);
    SessionEnd end;
    connectRestore(window, program, messages, permit, end.restoreFrom);
    clerks::IdleLock idleLock;
    connectClerks(window, program, *database, messages, session, idleLock);
    keepIdleTime(window, program, *database, idleLock);
    window.setClerk(clerk->name);
    window.showFitted();
    if (fault.failed()) {
        database->setBusyWait(std::nullopt);
        QTimer::singleShot(0, &window, [&messages, fault] { messages.inform(fault.description); });
    }
    std::unique_ptr<QThread> copying;
    if (!fileNamed) {
        copying = keepDailyCopy(settings.read(), messages, &window);
    }
    end.code = QCoreApplication::exec();
    end.clerk = session.clerk().name;
    if (copying) {
        copying->wait();
    }
    return end;
}

} // namespace

int runWindowProgram(const data::StoredSettings& settings, bool fileNamed) {
    // One style and one palette on every desktop, so that the counter looks the same everywhere.
    QApplication::setStyle(controls::programStyle());
    controls::applyLook();
    const SessionEnd end = runCounter(settings, fileNamed);
    return end.restoreFrom ? restoreAndRestart(settings, end) : end.code;
}

} // namespace app
