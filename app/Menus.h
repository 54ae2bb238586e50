#pragma once

#include "controls/Messages.h"
#include "data/Database.h"

class QAction;
class QMainWindow;

namespace counter {
struct CounterCommands;
}

namespace app {

// The commands of the program itself: those of no one feature, and those that open a feature's
// window. Each is named for the tests and the screen reader and carries its shortcut; the window
// program connects what each does.
struct ProgramCommands {
    QAction* backup = nullptr;
    QAction* restore = nullptr;
    QAction* importProducts = nullptr;
    QAction* exportProducts = nullptr;
    QAction* quit = nullptr;
    QAction* inventory = nullptr; // Ctrl+I
    QAction* history = nullptr;   // Ctrl+F
    QAction* schedule = nullptr;
    QAction* dayReport = nullptr;
    QAction* audit = nullptr;
    QAction* shopSettings = nullptr;
    QAction* clerks = nullptr;
    QAction* switchClerk = nullptr;
};

// The program's commands, made in the window whose menus show them.
ProgramCommands programCommands(QMainWindow& window);

// The window's menu bar: every command of the program and of the counter in the usual order,
// each with the shortcut the clerk reads beside it; Settings → Language, and Help with the list
// of shortcuts and About.
void addMenus(QMainWindow& window, const ProgramCommands& program,
              const counter::CounterCommands& counter, data::Database& database,
              controls::Messages& messages);

} // namespace app
