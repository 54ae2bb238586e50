// The sales window's menu bar: every command of the counter in the usual order, each with the
// shortcut the clerk reads beside it, and Help with the list of shortcuts and About.

#include "controls/Grid.h"
#include "counter/SalesWindow.h"
#include "data/Language.h"
#include "tickets/gui/LookupPanel.h"
#include "tickets/gui/TicketView.h"

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

namespace {

// The context the translations of this file's texts are kept under.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(SalesMenus)
};

} // namespace

namespace counter {

namespace {

// Builds one line for each command with a shortcut, in the order of the bar, for showShortcuts.
// With the texts untranslated, Quit gives its keys, a tab and then "Quit (File)"; every ampersand
// is dropped, since it marks the Alt key and is not part of the name. The walk goes one level
// deep: a command inside a submenu, such as a language, would not be listed even if it had a
// shortcut.
QString shortcutLines(const QMenuBar& bar) {
    QStringList lines;
    for (const QAction* top : bar.actions()) {
        const QMenu* menu = top->menu();
        // A top entry without a menu has nothing beneath it to list, and menu is dereferenced
        // next.
        if (!menu) {
            continue;
        }
        for (const QAction* action : menu->actions()) {
            if (!action->shortcut().isEmpty()) {
                lines.append(action->shortcut().toString(QKeySequence::NativeText) +
                             QStringLiteral("\t") + QString(action->text()).remove(u'&') +
                             QStringLiteral(" (") + QString(top->text()).remove(u'&') + u')');
            }
        }
    }
    return lines.join(u'\n');
}

} // namespace

// A command of the menu bar; named for the tests and the screen reader, with its shortcut.
QAction* SalesWindow::command(QMenu* menu, const char* name, const QString& text,
                              const QKeySequence& keys) {
    // addAction makes the menu the owner of the action. The name is read as Latin-1, so it has to
    // stay plain text in the source. An empty key sequence leaves the action without a shortcut,
    // and shortcutLines then passes over it. What the action does is connected by the caller.
    QAction* action = menu->addAction(text);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(keys);
    return action;
}

// Settings → Language: the language this workstation shows, kept per workstation and taken
// when the program starts next.
void SalesWindow::addLanguageMenu(QMenu* settings) {
    QMenu* menu = settings->addMenu(Text::tr("&Language"));
    menu->setObjectName(QStringLiteral("languageMenu"));
    // An action group is exclusive unless told otherwise, so ticking one language unticks the one
    // before. It belongs to the menu and goes with it.
    auto* choices = new QActionGroup(menu);
    const QString kept = data::languageSetting();
    // Adds one choice; an empty code stands for the system's language and is named
    // language_system, the others language_ and their code.
    const auto add = [&](const QString& code, const QString& text) {
        QAction* action = menu->addAction(text);
        action->setObjectName(QStringLiteral("language_") +
                              (code.isEmpty() ? QStringLiteral("system") : code));
        action->setCheckable(true);
        // Exactly the kept language is ticked. A kept code that is no longer among the spoken
        // languages would match no entry, so the system's entry is ticked for it, as it is when
        // the kept code is empty.
        action->setChecked(code == kept ||
                           (code.isEmpty() && !data::spokenLanguages().contains(kept)));
        choices->addAction(action);
        // Connected to triggered and not to toggled, so that the tick set above while building
        // stores nothing. The code is captured by value because the reference ends with this call
        // of add.
        connect(action, &QAction::triggered, this, [this, code] {
            data::keepLanguageSetting(code);
            m_messages.inform(
                Text::tr("Quillbay shows %1 from the next time it starts on this workstation.")
                    .arg(code.isEmpty() ? Text::tr("the system's language")
                                        : data::languageName(code)));
        });
    };
    add(QString(), Text::tr("The System's Language"));
    for (const QString& code : data::spokenLanguages()) {
        add(code, data::languageName(code));
    }
}

// A command that does what a button of the window does, when the button can now; never while
// the clerk is typing in a cell or a lookup.
QAction* SalesWindow::pressing(QMenu* menu, const char* name, const QString& text,
                               QAbstractButton* button, const QKeySequence& keys) {
    // The button is dereferenced each time the menu opens or the command is triggered, so it must
    // exist when the menus are built and live as long as the action. Clicking it runs whatever the
    // button is connected to, which keeps the menu and the button doing the same.
    QAction* action = command(menu, name, text, keys);
    connect(action, &QAction::triggered, this, [this, button] {
        // A shortcut arrives without the menu being opened, so the button is asked at the moment
        // of the trigger. isVisibleTo(this) asks whether the button would show with the window, so
        // a button put away by hide() does not answer its menu entry.
        if (!keyboardIsBusy() && button->isEnabled() && button->isVisibleTo(this)) {
            button->click();
        }
    });
    // The entry takes over the button's state just before the menu is drawn. The action is the
    // context of the connection, so the connection ends with it.
    connect(menu, &QMenu::aboutToShow, action, [this, action, button] {
        action->setEnabled(button->isEnabled() && button->isVisibleTo(this));
    });
    return action;
}

// Whether a cell editor or a lookup has the keyboard: the window's shortcuts wait for it.
bool SalesWindow::keyboardIsBusy() const {
    // The focus is usually on a child, such as the edit box within a grid, so the search climbs
    // through the parents. A grid that merely has the focus does not count until it is editing,
    // while a lookup counts wherever the focus is inside it. With no focused widget the answer is
    // false.
    for (QWidget* at = QApplication::focusWidget(); at; at = at->parentWidget()) {
        if (const auto* grid = qobject_cast<const controls::Grid*>(at); grid && grid->isEditing()) {
            return true;
        }
        if (qobject_cast<const tickets::LookupPanel*>(at)) {
            return true;
        }
    }
    return false;
}

// Entries are of two kinds: those made by pressing follow a button and wait for the keyboard,
// while those connected straight to a member of the window run even during an edit. The buttons
// handed to pressing must have been made before this runs.
void SalesWindow::buildMenus() {
    QMenuBar* bar = menuBar();
    QMenu* file = bar->addMenu(Text::tr("&File"));
    file->setObjectName(QStringLiteral("fileMenu"));
    connect(command(file, "backupAction", Text::tr("Back Up Now...")), &QAction::triggered, this,
            &SalesWindow::backupRequested);
    connect(command(file, "restoreAction", Text::tr("Restore...")), &QAction::triggered, this,
            &SalesWindow::restoreRequested);
    file->addSeparator();
    connect(command(file, "importCustomersAction", Text::tr("Import Customers...")),
            &QAction::triggered, this, &SalesWindow::importCustomers);
    connect(command(file, "exportCustomersAction", Text::tr("Export Customers...")),
            &QAction::triggered, this, &SalesWindow::exportCustomers);
    connect(command(file, "importProductsAction", Text::tr("Import Products...")),
            &QAction::triggered, this, &SalesWindow::importProductsRequested);
    connect(command(file, "exportProductsAction", Text::tr("Export Products...")),
            &QAction::triggered, this, &SalesWindow::exportProductsRequested);
    file->addSeparator();
    // Quit asks the window to close, so it takes the same path as closing the window by its frame.
    connect(command(file, "quitAction", Text::tr("&Quit"), QKeySequence(Qt::CTRL | Qt::Key_Q)),
            &QAction::triggered, this, &QWidget::close);

    QMenu* ticket = bar->addMenu(Text::tr("&Ticket"));
    ticket->setObjectName(QStringLiteral("ticketMenu"));
    pressing(ticket, "newTicketAction", Text::tr("New Ticket"), m_newTicket,
             QKeySequence(Qt::Key_F5));
    pressing(ticket, "newEstimateAction", Text::tr("New Estimate"), m_newEstimate);
    pressing(ticket, "makeTicketAction", Text::tr("Make Ticket"), m_makeTicket);
    pressing(ticket, "returnAction", Text::tr("Return / Exchange..."), m_returnTicket);
    pressing(ticket, "bookAction", Text::tr("Book Install..."), m_book);
    ticket->addSeparator();
    pressing(ticket, "printAction", Text::tr("Print Ticket..."), m_print, QKeySequence::Print);
    // This button belongs to the ticket view, not to the window; isVisibleTo still works, since
    // the view is a descendant of the window.
    pressing(ticket, "finalizeAction", Text::tr("Finalize Ticket"), m_ticket->finalizeButton());

    QMenu* customers = bar->addMenu(Text::tr("&Customers"));
    customers->setObjectName(QStringLiteral("customersMenu"));
    // The button is found by its object name anywhere below the window, so renaming it in its
    // panel means renaming it here too.
    pressing(customers, "lookupAction", Text::tr("Lookup..."),
             findChild<QPushButton*>(QStringLiteral("lookupButton")), QKeySequence(Qt::Key_F2));
    pressing(customers, "newCustomerAction", Text::tr("Clear / New"),
             findChild<QPushButton*>(QStringLiteral("newCustomerButton")));

    QMenu* inventory = bar->addMenu(Text::tr("&Inventory"));
    inventory->setObjectName(QStringLiteral("inventoryMenu"));
    connect(command(inventory, "inventoryAction", Text::tr("Inventory Window"),
                    QKeySequence(Qt::CTRL | Qt::Key_I)),
            &QAction::triggered, this, &SalesWindow::inventoryRequested);
    pressing(inventory, "equipmentAction", Text::tr("Equipment..."),
             m_ticket->findChild<QPushButton*>(QStringLiteral("equipmentButton")),
             QKeySequence(Qt::Key_F4));
    // The scan box has no button to press, so the tests that pressing makes are repeated here for
    // the box itself. It is looked up at each trigger, and nothing happens when it is not found.
    auto* scan = command(inventory, "scanAction", Text::tr("Scan Box"), QKeySequence(Qt::Key_F3));
    connect(scan, &QAction::triggered, this, [this] {
        auto* box = m_ticket->findChild<QLineEdit*>(QStringLiteral("scanBox"));
        if (!keyboardIsBusy() && box && box->isEnabled() && box->isVisibleTo(this)) {
            box->setFocus(Qt::ShortcutFocusReason);
            // With the old text selected, the next scan replaces it instead of being added to its
            // end.
            box->selectAll();
        }
    });

    QMenu* reports = bar->addMenu(Text::tr("&Reports"));
    reports->setObjectName(QStringLiteral("reportsMenu"));
    connect(
        command(reports, "historyAction", Text::tr("History"), QKeySequence(Qt::CTRL | Qt::Key_F)),
        &QAction::triggered, this, &SalesWindow::historyRequested);
    connect(command(reports, "scheduleAction", Text::tr("Schedule")), &QAction::triggered, this,
            &SalesWindow::scheduleRequested);
    connect(command(reports, "dayReportAction", Text::tr("Day Report")), &QAction::triggered, this,
            &SalesWindow::dayReportRequested);
    connect(command(reports, "auditAction", Text::tr("Audit")), &QAction::triggered, this,
            &SalesWindow::auditRequested);

    QMenu* settings = bar->addMenu(Text::tr("&Settings"));
    settings->setObjectName(QStringLiteral("settingsMenu"));
    connect(command(settings, "shopSettingsAction", Text::tr("Shop Settings")), &QAction::triggered,
            this, &SalesWindow::shopSettingsRequested);
    connect(command(settings, "clerksAction", Text::tr("Clerks")), &QAction::triggered, this,
            &SalesWindow::clerksRequested);
    connect(command(settings, "switchClerkAction", Text::tr("Switch Clerk")), &QAction::triggered,
            this, &SalesWindow::switchClerkRequested);
    // The languages are a submenu, which is why shortcutLines does not reach them.
    addLanguageMenu(settings);

    QMenu* help = bar->addMenu(Text::tr("&Help"));
    help->setObjectName(QStringLiteral("helpMenu"));
    connect(command(help, "shortcutsAction", Text::tr("Keyboard Shortcuts"),
                    QKeySequence::HelpContents),
            &QAction::triggered, this, &SalesWindow::showShortcuts);
    connect(command(help, "aboutAction", Text::tr("About Quillbay")), &QAction::triggered, this,
            &SalesWindow::showAbout);
}

void SalesWindow::showShortcuts() {
    // The list is read from the menus at the moment it is shown, so a shortcut added to a menu
    // above appears here without a second table to keep.
    m_messages.inform(Text::tr("Keyboard shortcuts:\n\n") + shortcutLines(*menuBar()));
}

void SalesWindow::showAbout() {
    // Any backend other than Postgres is described as an SQLite file. The two-string arg fills %1
    // and %2 in one pass, so a database name that itself holds "%2" is not filled in by the
    // server's name; the port then takes %3.
    const data::ConnectionSettings where = m_database.where();
    const QString database = where.backend == data::Backend::Postgres
                                 ? Text::tr("PostgreSQL database %1 on %2, port %3")
                                       .arg(where.databaseName, where.serverName)
                                       .arg(where.port)
                                 : Text::tr("SQLite file %1").arg(where.file);
    // The version and the database text also go in together, for the same reason: a file name with
    // "%2" in it stays as it is.
    m_messages.inform(Text::tr("Quillbay %1\nSales tickets, inventory and the install "
                               "schedule for a vehicle equipment shop.\n\nLicence: "
                               "proprietary; all rights reserved.\n\nDatabase in use: %2")
                          .arg(QCoreApplication::applicationVersion(), database));
}

} // namespace counter
