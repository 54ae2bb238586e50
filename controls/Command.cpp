/*
 * Joins an action's menu item, shortcut and button, and tests whether it can act at the moment of
 * use. Each way in ends in QAction::triggered, where ready() is asked before the work is done.
 * followMenu() greys commands only while the menu shows. The last two functions deal with the
 * keyboard: one lets a control keep its keys from the shortcuts, the other makes it give up the
 * focus.
 */
#include "Command.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QMenu>

namespace controls {

Command::Command(QWidget& owner, const char* name, const QString& text, Work work,
                 const QKeySequence& keys)
    : QAction(text, &owner)
    , m_work(std::move(work)) {
    setObjectName(QString::fromLatin1(name));
    setShortcut(keys);
    owner.addAction(this);
    connect(this, &QAction::triggered, this, [this] {
        if (ready()) {
            m_work();
        }
    });
}

void pressCommand(QAbstractButton& button, Command& command) {
    QObject::connect(&button, &QAbstractButton::clicked, &command, &QAction::trigger);
    // isVisibleTo() leaves the window's own visibility out: a button on a hidden page is not
    // ready, one in a window not yet shown can be. The button is held by reference, so it must
    // exist whenever ready() is asked.
    command.setReady(
        [&button] { return button.isEnabled() && button.isVisibleTo(button.window()); });
}

void followMenu(QMenu& menu) {
    QObject::connect(&menu, &QMenu::aboutToShow, &menu, [&menu] {
        for (QAction* action : menu.actions()) {
            if (auto* command = qobject_cast<Command*>(action)) {
                command->setEnabled(command->ready());
            }
        }
    });
    QObject::connect(&menu, &QMenu::aboutToHide, &menu, [&menu] {
        for (QAction* action : menu.actions()) {
            if (auto* command = qobject_cast<Command*>(action)) {
                // A disabled action ignores its shortcut too, so a command left grey would stay
                // deaf after the menu closes.
                command->setEnabled(true);
            }
        }
    });
}

namespace {

// Takes a shortcut's key for the control that has the keyboard while the window is typing.
class ShortcutHold final : public QObject {
public:
    ShortcutHold(QWidget& window, std::function<bool()> typing)
        : QObject(&window)
        , m_window(window)
        , m_typing(std::move(typing)) {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ShortcutOverride) {
            const auto* widget = qobject_cast<const QWidget*>(watched);
            if (widget && widget->window() == &m_window && m_typing()) {
                // Accepting the override makes Qt send the key on as an ordinary key press instead
                // of running the shortcut.
                event->accept();
                return true;
            }
        }
        return false;
    }

private:
    QWidget& m_window;
    std::function<bool()> m_typing;
};

} // namespace

void holdShortcutsWhile(QWidget& window, std::function<bool()> typing) {
    // The window is the parent and deletes the hold with itself.
    new ShortcutHold(window, std::move(typing));
}

void settleFocus(QWidget& window) {
    QWidget* focused = QApplication::focusWidget();
    if (focused && window.isAncestorOf(focused)) {
        focused->clearFocus();
    }
}

} // namespace controls
