/*
 * Drives the program's real sales window, with its menus attached, on a test database built anew
 * for each test. Menus, commands and buttons are found by object name and triggered as a clerk
 * would, and the outcome is read from dialogs, recorded messages or the number of rows in a table.
 * The window, the fixture and the menus all work on the one database, so they are built after it
 * and taken down before it. A helper closes whatever dialogs a command opens, so that a modal one
 * cannot stall the run.
 */
#include "app/HelpDialogs.h"
#include "app/Menus.h"
#include "counter/SalesWindow.h"
#include "customers/gui/CustomerRecordPanel.h"
#include "data/Schema.h"
#include "support/ShopFixture.h"
#include "support/TestDatabase.h"
#include "tickets/gui/TicketView.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

using testsupport::ShopFixture;
using testsupport::TestDatabase;

// The program's menus gather the commands each feature offers: in the usual order, with their
// shortcuts listed in Help, greyed while they cannot act, and the same command as the button.
class MenusTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void listsEveryShortcutAndTheDatabaseInUse();
    void greysACommandOnlyWhileItsMenuShows();
    void runsTheSameCommandAsTheButton();
    void endsEveryCommandThatOpensAWindowInAnEllipsis();

private:
    QStringList namesIn(const char* menu) const;

    // Declared in the order they are built, so that the default destruction also takes the window
    // down before the database it was given.
    std::unique_ptr<TestDatabase> m_test;
    std::unique_ptr<ShopFixture> m_shop;
    std::unique_ptr<counter::SalesWindow> m_window;
};

void MenusTest::init() {
    m_test = std::make_unique<TestDatabase>();
    // No database to test on is a skip; one that is there but could not be made ready is a
    // failure.
    if (m_test->unavailable()) {
        QSKIP(qPrintable(m_test->problem()));
    }
    QVERIFY2(m_test->ready(), qPrintable(m_test->problem()));
    m_shop = std::make_unique<ShopFixture>(m_test->database());
    m_window = std::make_unique<counter::SalesWindow>(m_test->database(), m_test->messages);
    // Needs the finished window twice: for the program-wide commands made for it, and for the
    // commands its own features offer.
    app::addMenus(*m_window, app::programCommands(*m_window), m_window->commands(),
                  m_test->database(), m_test->messages);
    m_window->show();
    // Key presses and dialogs need a window that is really on screen, so each test starts only
    // once it is.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

namespace {

// Notes every dialog that shows, and closes it at once, modal ones included.
class DialogWatch final : public QObject {
public:
    // Two means work together. The filter on the application sees each dialog being shown, modal
    // or not, while the timer looks every 20 ms for a modal widget to end. A modal dialog runs its
    // own event loop inside the command that opened it, and timers still fire there, so the
    // command can return.
    DialogWatch() {
        qApp->installEventFilter(this);
        m_closer.setInterval(20);
        connect(&m_closer, &QTimer::timeout, this, [] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                if (auto* dialog = qobject_cast<QDialog*>(modal)) {
                    // Ends the dialog as cancelled, so the command that opened it gets a refusal
                    // and goes no further.
                    dialog->reject();
                } else {
                    modal->close();
                }
            }
        });
        m_closer.start();
    }
    ~DialogWatch() override { qApp->removeEventFilter(this); }
    // Set by the filter and never cleared by it; the test clears it before each command.
    bool seen = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            // A dialog embedded in another widget is not a window and does not count.
            if (auto* dialog = qobject_cast<QDialog*>(watched); dialog && dialog->isWindow()) {
                seen = true;
                // Closing waits for the next turn of the event loop, as the dialog is still in the
                // middle of being shown. Naming the dialog as context drops the call if it is
                // deleted first.
                QTimer::singleShot(0, dialog, [dialog] { dialog->close(); });
            }
        }
        // The event is only watched; returning true would keep it from the widget.
        return false;
    }

private:
    QTimer m_closer;
};

} // namespace

// A menu command that opens a window to ask for more says so with "...", as desktop programs
// do; checked on a ticket of each kind, so that the ticket's commands act.
void MenusTest::endsEveryCommandThatOpensAWindowInAnEllipsis() {
    // One open ticket with a line for 10.00, shown with its customer, gives the customer and
    // ticket commands something to act on.
    const qint64 customer = m_shop->customer();
    const qint64 sold = m_shop->ticket(customer, "Open");
    m_shop->equipment(sold, "10.00", 1);
    m_window->customerInfo()->setCustomerId(customer);
    m_window->ticketView()->loadTicket(sold);
    QStringList faults;
    // Made only now, so that loading the ticket is not watched.
    DialogWatch watch;
    for (QAction* top : m_window->menuBar()->actions()) {
        if (!top->menu()) {
            continue;
        }
        for (QAction* action : top->menu()->actions()) {
            // Separators and submenus run nothing themselves, and Quit would end the program in
            // the middle of the loop.
            if (action->isSeparator() || action->menu() || action->objectName() == u"quitAction") {
                continue;
            }
            watch.seen = false;
            action->trigger();
            // Three turns of the 20 ms timer: time for a dialog that opens late to be seen, and
            // for it to be closed before the next command runs.
            QTest::qWait(60);
            // Checked one way only: a command that opened a dialog must end in "...", but one that
            // has the dots and opened nothing here is not a fault.
            if (watch.seen && !action->text().endsWith(QStringLiteral("..."))) {
                faults << action->text();
            }
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral(" | "))));
}

// Runs after each test, passed or failed. The window goes first because it holds on to the
// database and messages that m_test owns.
void MenusTest::cleanup() {
    m_window.reset();
    m_shop.reset();
    m_test.reset();
}

// Gives the names in menu order without separators, so comparing the list also pins the order. The
// menu must exist, as the pointer is used unchecked.
QStringList MenusTest::namesIn(const char* menu) const {
    QStringList names;
    for (const QAction* action : m_window->findChild<QMenu*>(QLatin1String(menu))->actions()) {
        if (!action->isSeparator()) {
            names << action->objectName();
        }
    }
    return names;
}

void MenusTest::listsEveryShortcutAndTheDatabaseInUse() {
    QStringList menus;
    for (const QAction* menu : m_window->menuBar()->actions()) {
        // The ampersand marks the letter for keyboard access and is not part of the name a clerk
        // reads.
        menus.append(QString(menu->text()).remove(u'&'));
    }
    QCOMPARE(menus, QStringList({"File", "Ticket", "Customers", "Inventory", "Reports", "Settings",
                                 "Help"}));
    m_window->findChild<QAction*>("shortcutsAction")->trigger();
    auto* shortcuts = m_window->findChild<app::ShortcutsDialog*>("shortcutsDialog");
    QVERIFY(shortcuts);
    // Reads the table afresh at each call and leaves out hidden rows, so the same helper shows the
    // full list and then what the search leaves. A row becomes "F5", a tab and "New Ticket".
    const auto listed = [&] {
        QStringList rows;
        const QTableWidget* table = shortcuts->table();
        for (int row = 0; row < table->rowCount(); ++row) {
            if (!table->isRowHidden(row)) {
                rows.append(table->item(row, 0)->text() + u'\t' + table->item(row, 1)->text());
            }
        }
        return rows;
    };
    for (const char* key : {"F2\tLookup...", "F3\tScan Box", "F4\tEquipment...", "F5\tNew Ticket",
                            "Ctrl+P\tPrint Ticket...", "Ctrl+F\tHistory",
                            "Ctrl+I\tInventory Window", "Ctrl+Q\tQuit"}) {
        QVERIFY2(listed().contains(QString::fromLatin1(key)), key);
    }
    shortcuts->searchBox()->setText(QStringLiteral("inventory")); // a menu's name narrows too
    QVERIFY(listed().contains(QStringLiteral("Ctrl+I\tInventory Window")));
    QVERIFY(!listed().contains(QStringLiteral("Ctrl+Q\tQuit")));
    shortcuts->close();
    QCOMPARE(namesIn("fileMenu"),
             QStringList({"backupAction", "restoreAction", "importCustomersAction",
                          "exportCustomersAction", "importProductsAction", "exportProductsAction",
                          "quitAction"}));
    QCOMPARE(namesIn("ticketMenu"),
             QStringList({"newTicketAction", "newEstimateAction", "makeTicketAction",
                          "returnAction", "bookAction", "printAction", "finalizeAction"}));

    m_window->findChild<QAction*>("aboutAction")->trigger();
    auto* about = m_window->findChild<app::AboutDialog*>("aboutDialog");
    QVERIFY(about);
    const data::ConnectionSettings where = m_test->settings().value;
    // An SQLite shop is told by its file, one on a server by the name of its database.
    QVERIFY(about->details().contains(where.backend == data::Backend::Sqlite ? where.file
                                                                             : where.databaseName));
    QVERIFY(
        about->details().contains(QStringLiteral("Schema version: ") +
                                  QString::number(*data::storedSchemaVersion(m_test->database()))));
    QVERIFY(about->details().contains(QString::fromLatin1(qVersion())));
    about->findChild<QPushButton*>("copyAboutButton")->click();
    QCOMPARE(QApplication::clipboard()->text(), about->details());
    about->close();
}

// With no ticket shown, "Finalize Ticket" is greyed in its menu; once the menu closes the
// command is enabled again, so that it asks afresh when next triggered.
void MenusTest::greysACommandOnlyWhileItsMenuShows() {
    auto* ticketMenu = m_window->findChild<QMenu*>("ticketMenu");
    auto* finalize = m_window->findChild<QAction*>("finalizeAction");
    auto* newTicket = m_window->findChild<QAction*>("newTicketAction");
    m_window->customerInfo()->setCustomerId(m_shop->customer());
    // Emitting the menu's signals by hand stands in for opening and closing it, with no popup on
    // screen. A customer is chosen but no ticket, so only "New Ticket" has something to act on.
    Q_EMIT ticketMenu->aboutToShow();
    QVERIFY(!finalize->isEnabled());
    QVERIFY(newTicket->isEnabled());
    Q_EMIT ticketMenu->aboutToHide();
    QVERIFY(finalize->isEnabled());
    finalize->trigger(); // no ticket shown: nothing to finalize, nothing said
    // The window was given this recorder in init, so a warning it raised would be listed here.
    QVERIFY(m_test->messages.shown.isEmpty());
}

// "New Ticket" in the menu, its shortcut and its button are one command.
void MenusTest::runsTheSameCommandAsTheButton() {
    m_window->customerInfo()->setCustomerId(m_shop->customer());
    // Each route must add exactly one ticket, so the count goes 1, 2, 3; a shortcut bound twice or
    // a button wired to other code would break the sequence.
    m_window->findChild<QAction*>("newTicketAction")->trigger();
    QCOMPARE(m_shop->count("sales"), 1);
    m_window->findChild<QPushButton*>("newTicketButton")->click();
    QCOMPARE(m_shop->count("sales"), 2);
    // Qt gives a shortcut only to the active window, so F5 would go unheard without this.
    m_window->activateWindow();
    QTest::keyClick(m_window.get(), Qt::Key_F5);
    QCOMPARE(m_shop->count("sales"), 3);
}

QTEST_MAIN(MenusTest)
#include "tst_menus.moc"
