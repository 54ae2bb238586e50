// The inventory window with 50,000 products: opening it (the whole stock list), and a keystroke
// in the product's fields, from the key to the written column and the list showing it, against
// refilling the whole list after each keystroke.

#include "controls/Grid.h"
#include "inventory/gui/InventoryWindow.h"
#include "support/Backends.h"
#include "support/ShopData.h"
#include "support/Timing.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

namespace {

// Times the inventory window on each back end: opening it, typing in a product's price and
// description, and reading the whole list again. All the steps after the opening use the window
// left by its last pass and the product chosen in the middle of the list. Every timed step ends in
// a repaint, so the figures include the drawing.
constexpr int products = 50'000;

void run(testsupport::TestDatabase& test, const QString& name) {
    if (!bench::addProducts(test.database(), products, 2000)) {
        QTextStream(stdout) << name << ": could not fill the database\n";
        return;
    }
    // Gives the query planner statistics on the rows just added, so that it does not plan for a
    // table it knows nothing about.
    test.database().run("ANALYZE");
    std::unique_ptr<inventory::InventoryWindow> window;
    bench::report(name + ": open the inventory window, 50,000 products", bench::measure(3, [&] {
                      // From the second pass on, the new window is built before the assignment
                      // destroys the old one, so that pass also counts the old window's
                      // destruction.
                      window = std::make_unique<inventory::InventoryWindow>(test.database(),
                                                                            test.messages);
                      window->show();
                      window->repaint();
                  }));
    auto* grid = window->findChild<controls::Grid*>("stockGrid");
    // Row 25,000 is selected, so the edits are made far from the top of the list.
    grid->setSelectedCell(products / 2, 1);
    QTest::keyClick(grid, Qt::Key_Return);
    auto* price = window->findChild<QLineEdit*>("priceBox");
    price->setFocus();
    int next = 0;
    bench::report(name + ": keystroke in the price, written and shown", bench::measure(50, [&] {
                      // The box is set to 10, 11 and so on up to 19, then round again, and the key
                      // adds a 5. The price goes 105, 115, up to 195, so each pass differs from
                      // the one before.
                      price->setText(QStringLiteral("1%1").arg(next++ % 10));
                      QTest::keyClick(price, '5');
                      window->repaint();
                  }));
    auto* description = window->findChild<QPlainTextEdit*>("descriptionBox");
    description->setFocus();
    bench::report(name + ": keystroke in the description, written and shown",
                  bench::measure(50, [&] {
                      // Nothing resets the text here, so it grows by one letter a pass, 50 in all.
                      QTest::keyClick(description, 'x');
                      window->repaint();
                  }));
    bench::report(name + ": whole list read again, for comparison", bench::measure(5, [&] {
                      window->loadProductList();
                      window->repaint();
                  }));
    // Printed with the timings, so that a run in which the window raised messages is not mistaken
    // for an ordinary one.
    if (!test.messages.shown.isEmpty()) {
        QTextStream(stdout) << name << ": messages shown: " << test.messages.shown.join(u'|')
                            << '\n';
    }
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    bench::forEachBackend(run);
    return 0;
}
