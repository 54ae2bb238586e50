// Start-up: from nothing to the painted sales window, on the embedded database.

#include "counter/SalesWindow.h"
#include "support/TestDatabase.h"
#include "support/Timing.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    testsupport::TestDatabase test(data::Backend::Sqlite);
    bench::report("Sales window built, shown and painted", bench::measure(9, [&] {
                      counter::SalesWindow window(test.database(), test.messages);
                      window.show();
                      window.repaint();
                      QCoreApplication::processEvents();
                  }));
    return 0;
}
