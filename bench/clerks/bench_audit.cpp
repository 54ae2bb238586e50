// What the audit trail costs a scan: the database writes an audit row for every line added, in
// the same statement. The same scans are timed with the trail's triggers set aside; the target
// is under 0.2 ms added per scan.

#include "sales/core/TicketStore.h"
#include "support/Backends.h"
#include "support/ShopData.h"
#include "support/ShopFixture.h"
#include "support/Timing.h"

#include <QCoreApplication>

namespace {

// Scans of 50 products on a new ticket; the first five, after the schema changed, are not
// timed.
void scans(sales::TicketStore& store, qint64 ticket, std::vector<double>& times) {
    for (int i = 0; i < 55; ++i) {
        const QString code = QStringLiteral("0%1").arg(100000000000 + (i * 97) % 5000);
        QElapsedTimer timer;
        timer.start();
        store.addEquipmentByBarcode(ticket, code);
        if (i >= 5) {
            times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        }
    }
}

void run(testsupport::TestDatabase& test, const QString& name) {
    testsupport::ShopFixture shop(test.database());
    {
        const bench::TrailSetAside quiet(test.database());
        for (int i = 0; i < 5000; ++i) {
            shop.product(QStringLiteral("P-%1").arg(i), QStringLiteral("0%1").arg(100000000000 + i),
                         "19.99");
        }
    }
    test.database().run("ANALYZE");
    sales::TicketStore store(test.database());
    const qint64 customer = shop.customer();
    // Rounds with and without the trail take turns, so that both see the same tables and load.
    std::vector<double> audited;
    std::vector<double> plain;
    for (int round = 0; round < 10; ++round) {
        if (round % 2 == 0) {
            scans(store, shop.ticket(customer), audited);
        }
        {
            const bench::TrailSetAside quiet(test.database());
            scans(store, shop.ticket(customer), plain);
        }
        if (round % 2 == 1) {
            scans(store, shop.ticket(customer), audited);
        }
    }
    const bench::Timing with = bench::summarise(audited);
    const bench::Timing without = bench::summarise(plain);
    bench::report(name + ": scan, audited", with);
    bench::report(name + ": scan, trail set aside", without);
    QTextStream(stdout) << name << ": the trail adds "
                        << QString::number(with.medianMs - without.medianMs, 'f', 3)
                        << " ms to a scan (median of 500 each)\n";
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    bench::forEachBackend(run);
    return 0;
}
