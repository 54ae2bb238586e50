/*
 * Builds the window's menu bar out of actions that the window owns. programCommands makes the
 * program's own actions, the caller connects them, and addMenus then arranges them with the
 * counter's actions, so both sets must exist before addMenus runs. Settings gains a language
 * submenu that stores its choice for the next start, and Help opens dialogs, one of which reads
 * its list of keys back from the finished bar. The database and the messages are held by reference
 * in click handlers, so both must outlive the menus.
 */
#include "Menus.h"

#include "HelpDialogs.h"
#include "controls/Command.h"
#include "counter/SalesWindow.h"
#include "data/Language.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace {

// The context the translations of this file's texts are kept under.
struct Text {
    // This name is the key by which translations are looked up. Changed here alone, it would leave
    // the texts below in their source language.
    Q_DECLARE_TR_FUNCTIONS(Menus)
};

} // namespace

namespace app {

namespace {

// The window is the action's parent and deletes it, so callers keep plain pointers. Left out, the
// keys are an empty sequence, which means no shortcut.
QAction* command(QWidget& window, const char* name, const QString& text,
                 const QKeySequence& keys = {}) {
    auto* action = new QAction(text, &window);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(keys);
    // Added to the window itself as well as to a menu later, so that the shortcut works in the
    // window without depending on a menu.
    window.addAction(action);
    return action;
}

// A menu of the actions in their order, a null one standing for a separator.
QMenu* addMenu(QMenuBar& bar, const char* name, const QString& text,
               const QList<QAction*>& actions) {
    QMenu* menu = bar.addMenu(text);
    menu->setObjectName(QString::fromLatin1(name));
    // A command that was never made is also null and would show up as a separator without any
    // error, so pass only actions that exist.
    for (QAction* action : actions) {
        if (action) {
            menu->addAction(action);
        } else {
            menu->addSeparator();
        }
    }
    controls::followMenu(*menu);
    return menu;
}

// Every command of the menus that has keys, with its menu.
QList<ShortcutEntry> shortcutEntries(const QMenuBar& bar) {
    QList<ShortcutEntry> entries;
    // Reads the live menus, so a new command or a changed shortcut is listed without a second
    // table to maintain. Only the actions directly in each menu are looked at; those inside a
    // submenu, such as the languages, are not.
    for (const QAction* top : bar.actions()) {
        const QMenu* menu = top->menu();
        if (!menu) {
            continue;
        }
        for (const QAction* action : menu->actions()) {
            if (!action->shortcut().isEmpty()) {
                // Keys are written in the platform's own form. The mnemonic marks are taken out of
                // copies of the texts: "&File" is listed as "File", while the menu keeps its
                // underlined letter.
                entries.append({action->shortcut().toString(QKeySequence::NativeText),
                                QString(action->text()).remove(u'&'),
                                QString(top->text()).remove(u'&')});
            }
        }
    }
    return entries;
}

// Shows the dialog beside the window, without waiting on it; it goes when closed.
void showBeside(QDialog* dialog) {
    // The dialog must come from new, and the caller must not keep the pointer, since closing
    // deletes it. Each call shows another dialog.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

// Settings → Language: the language this workstation shows, kept per workstation and taken
// when the program starts next.
void addLanguageMenu(QMenu& settings, controls::Messages& messages) {
    QMenu* menu = settings.addMenu(Text::tr("&Language"));
    menu->setObjectName(QStringLiteral("languageMenu"));
    // The group is exclusive by default, so ticking one language clears the one ticked before.
    auto* choices = new QActionGroup(menu);
    const QString kept = data::languageSetting();
    const auto add = [&](const QString& code, const QString& text) {
        QAction* action = menu->addAction(text);
        action->setObjectName(QStringLiteral("language_") +
                              (code.isEmpty() ? QStringLiteral("system") : code));
        action->setCheckable(true);
        // A kept code that is not among the spoken languages ticks the system entry, so the menu
        // is never without a tick. With "zz" kept and not spoken, no language matches and the
        // empty code's second test holds.
        action->setChecked(code == kept ||
                           (code.isEmpty() && !data::spokenLanguages().contains(kept)));
        choices->addAction(action);
        // The code is captured by value because this handler outlives the function. It runs on
        // triggered, which setChecked does not emit, so building the menu stores nothing.
        QObject::connect(action, &QAction::triggered, menu, [&messages, code] {
            data::keepLanguageSetting(code);
            messages.inform(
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

void addHelpMenu(QMenuBar& bar, data::Database& database) {
    // The bar must already sit in its main window here, as window() gives the topmost widget,
    // which becomes the parent of the actions and dialogs.
    QWidget& window = *bar.window();
    QAction* shortcuts = command(window, "shortcutsAction", Text::tr("Keyboard Shortcuts..."),
                                 QKeySequence::HelpContents);
    // The entries are gathered at each click and not now, when the Help menu itself has not been
    // added yet.
    QObject::connect(shortcuts, &QAction::triggered, &bar, [&bar, &window] {
        showBeside(new ShortcutsDialog(shortcutEntries(bar), &window));
    });
    QAction* about = command(window, "aboutAction", Text::tr("About Quillbay..."));
    QObject::connect(about, &QAction::triggered, &bar,
                     [&database, &window] { showBeside(new AboutDialog(database, &window)); });
    addMenu(bar, "helpMenu", Text::tr("&Help"), {shortcuts, about});
}

} // namespace

ProgramCommands programCommands(QMainWindow& window) {
    ProgramCommands made;
    made.backup = command(window, "backupAction", Text::tr("Back Up Now..."));
    made.restore = command(window, "restoreAction", Text::tr("Restore..."));
    made.importProducts = command(window, "importProductsAction", Text::tr("Import Products..."));
    made.exportProducts = command(window, "exportProductsAction", Text::tr("Export Products..."));
    made.quit =
        command(window, "quitAction", Text::tr("&Quit"), QKeySequence(Qt::CTRL | Qt::Key_Q));
    // Quit goes through close(), so the window's close event can still ask or refuse, just as with
    // the title bar's button.
    QObject::connect(made.quit, &QAction::triggered, &window, &QWidget::close);
    made.inventory = command(window, "inventoryAction", Text::tr("Inventory Window"),
                             QKeySequence(Qt::CTRL | Qt::Key_I));
    made.history =
        command(window, "historyAction", Text::tr("History"), QKeySequence(Qt::CTRL | Qt::Key_F));
    made.schedule = command(window, "scheduleAction", Text::tr("Schedule"));
    made.dayReport = command(window, "dayReportAction", Text::tr("Day Report..."));
    made.audit = command(window, "auditAction", Text::tr("Audit..."));
    made.shopSettings = command(window, "shopSettingsAction", Text::tr("Shop Settings..."));
    made.clerks = command(window, "clerksAction", Text::tr("Clerks..."));
    made.switchClerk = command(window, "switchClerkAction", Text::tr("Switch Clerk..."));
    return made;
}

void addMenus(QMainWindow& window, const ProgramCommands& program,
              const counter::CounterCommands& counter, data::Database& database,
              controls::Messages& messages) {
    // menuBar() creates the bar on first use. A second call of this function would add every menu
    // again.
    QMenuBar& bar = *window.menuBar();
    addMenu(bar, "fileMenu", Text::tr("&File"),
            {program.backup, program.restore, nullptr, counter.importCustomers,
             counter.exportCustomers, program.importProducts, program.exportProducts, nullptr,
             program.quit});
    addMenu(bar, "ticketMenu", Text::tr("&Ticket"),
            {counter.newTicket, counter.newEstimate, counter.makeTicket, counter.returnTicket,
             counter.book, nullptr, counter.print, counter.ticket.finalize});
    addMenu(bar, "customersMenu", Text::tr("&Customers"),
            {counter.customer.lookup, counter.customer.newCustomer});
    addMenu(bar, "inventoryMenu", Text::tr("&Inventory"),
            {program.inventory, counter.ticket.equipment, counter.ticket.scanBox});
    addMenu(bar, "reportsMenu", Text::tr("&Reports"),
            {program.history, program.schedule, program.dayReport, program.audit});
    QMenu* settings = addMenu(bar, "settingsMenu", Text::tr("&Settings"),
                              {program.shopSettings, program.clerks, program.switchClerk});
    // Added after the settings commands, so the submenu comes last in that menu.
    addLanguageMenu(*settings, messages);
    addHelpMenu(bar, database);
}

} // namespace app
