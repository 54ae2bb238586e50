// Start-up: from nothing to the painted sales window with its menus, on the embedded database.

#include "app/Menus.h"
#include "counter/SalesWindow.h"
#include "support/TestDatabase.h"
#include "support/Timing.h"

#include <QApplication>

// Makes the application and the SQLite test database once, outside the timing, then times nine
// rounds that each build, fill, show, paint and destroy a window.
int main(int argc, char** argv) {
    QApplication application(argc, argv);
    testsupport::TestDatabase test(data::Backend::Sqlite);
    bench::report("Sales window built, shown and painted", bench::measure(9, [&] {
                      counter::SalesWindow window(test.database(), test.messages);
                      app::addMenus(window, app::programCommands(window), window.commands(),
                                    test.database(), test.messages);
                      window.show();
                      window.repaint();
                      // Events queued by showing the window are handled inside the timed call, not
                      // left over for the next round.
                      QCoreApplication::processEvents();
                  }));
    return 0;
}
