// A bar-code scan on a ticket that already has 100 lines: from Enter to the reloaded view.

#include "support/Backends.h"
#include "support/ShopFixture.h"
#include "support/Timing.h"
#include "tickets/gui/TicketView.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace {

void run(testsupport::TestDatabase& test, const QString& name) {
    testsupport::ShopFixture shop(test.database());
    for (int i = 0; i < 5000; ++i) {
        // Adding i to a twelve-digit number and putting a zero in front gives thirteen digits,
        // from 0100000000000 to 0100000004999.
        shop.product(QStringLiteral("P-%1").arg(i), QStringLiteral("0%1").arg(100000000000 + i),
                     "19.99");
    }
    // Refreshes the planner's statistics after the bulk insert, so that lookups are planned for
    // 5000 products.
    test.database().run("ANALYZE");
    const qint64 ticket = shop.ticket(shop.customer());
    for (int i = 0; i < 100; ++i) {
        shop.equipment(ticket, "19.99");
    }
    QWidget host;
    tickets::TicketView view(test.database(), test.messages, nullptr, &host);
    host.resize(1000, 800);
    host.show();
    view.loadTicket(ticket);
    auto* box = view.findChild<QLineEdit*>("scanBox");
    int next = 0;
    bench::report(name + ": scan to reloaded view, ticket of 100+ lines", bench::measure(50, [&] {
                      // Steps of 97 spread the scans over the products: 0, 97, 194 and so on, with
                      // call 52 wrapping to 44. As 97 and 5000 share no factor, no code repeats
                      // within 5000 scans.
                      box->setText(QStringLiteral("0%1").arg(100000000000 + (next++ * 97) % 5000));
                      QTest::keyClick(box, Qt::Key_Return);
                      host.repaint();
                  }));
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    bench::forEachBackend(run);
    return 0;
}
