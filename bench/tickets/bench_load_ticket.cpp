// Reloading a ticket of 100 equipment lines, 30 install lines and 10 payments.

#include "support/Backends.h"
#include "support/ShopFixture.h"
#include "support/Timing.h"
#include "tickets/gui/TicketView.h"

#include <QApplication>

namespace {

void run(testsupport::TestDatabase& test, const QString& name) {
    testsupport::ShopFixture shop(test.database());
    const qint64 ticket = shop.ticket(shop.customer());
    for (int i = 0; i < 100; ++i) {
        // The prices run from 10.99 to 109.99, so no two equipment lines carry the same one.
        shop.equipment(ticket, QString::number(10 + i) + ".99", 1 + i % 3);
    }
    for (int i = 0; i < 30; ++i) {
        shop.install(ticket, "75.00");
    }
    for (int i = 0; i < 10; ++i) {
        shop.payment(ticket, "20.00");
    }
    QWidget host;
    tickets::TicketView view(test.database(), test.messages, nullptr, &host);
    host.resize(1000, 800);
    host.show();
    // One load before the timing, so that the figures are for reloading a ticket the view has
    // already loaded once.
    view.loadTicket(ticket);
    bench::report(name + ": ticket reload, 100 + 30 lines and 10 payments",
                  bench::measure(50, [&] { view.loadTicket(ticket); }));
    // repaint() paints at once, where update() would only queue the painting for an event loop
    // that does not run here; the cost therefore falls inside the timed step.
    bench::report(name + ": the same, painted", bench::measure(50, [&] {
                      view.loadTicket(ticket);
                      host.repaint();
                  }));
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    bench::forEachBackend(run);
    return 0;
}
