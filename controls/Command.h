#pragma once

#include <QAction>
#include <functional>

class QAbstractButton;
class QMenu;

namespace controls {

// A command a window offers: one action that its menu item, its shortcut and its button share,
// named for the tests and the screen reader. Triggered, it does its work only when it can now
// (by default always; a button's command when the button is shown and enabled). A menu asks
// each of its commands again whenever it opens (see followMenu), so an item that cannot act
// now is greyed there.
class Command final : public QAction {
    Q_OBJECT

public:
    using Work = std::function<void()>;
    using Ready = std::function<bool()>;

    // The command takes its place among the owner's actions, so that its shortcut works in
    // the owner's window whether or not a menu shows it.
    Command(QWidget& owner, const char* name, const QString& text, Work work,
            const QKeySequence& keys = {});

    void setReady(Ready ready) { m_ready = std::move(ready); }
    bool ready() const { return !m_ready || m_ready(); }

private:
    Work m_work;
    Ready m_ready;
};

// The button is the command's: a click triggers it, and the command can act while the button
// is shown and enabled.
void pressCommand(QAbstractButton& button, Command& command);

// The menu's commands are greyed while it shows when they cannot act now, and enabled again
// once it closes, so that a shortcut then asks afresh.
void followMenu(QMenu& menu);

// While `typing` holds (a cell editor or a lookup has the keyboard, say), the shortcuts of the
// window's commands give their keys to the control that has the keyboard instead.
void holdShortcutsWhile(QWidget& window, std::function<bool()> typing);

// The control that has the keyboard inside the window gives it up, so that what the clerk was
// typing there (a cell being edited, a box not yet left) is written while the window is still
// whole. A window whose controls write when they are left calls it first in its destructor.
void settleFocus(QWidget& window);

} // namespace controls
