// What the audit trail costs a scan: the database writes an audit row for every line added, in
// the same statement. The same scans are timed with the trail's triggers set aside; the target
// is under 0.2 ms added per scan. The database's own part is timed apart, as 2,000 lines added
// by one statement, which leaves out the round trips and the program.

#include "support/Backends.h"
#include "support/ShopData.h"
#include "support/ShopFixture.h"
#include "support/Timing.h"
#include "tickets/core/TicketStore.h"

#include <QCoreApplication>

namespace {

// Scans of 50 products on a new ticket; the first five, after the schema changed, are not
// timed.
void scans(tickets::TicketStore& store, qint64 ticket, std::vector<double>& times) {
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

// Milliseconds per line for 2,000 lines added to the ticket in one statement.
double linesInOneStatement(data::Database& database, qint64 ticket) {
    QElapsedTimer timer;
    timer.start();
    database.run(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                                "WHERE i < 2000) INSERT INTO salesitem (salesid, partnumber, "
                                "modelnumber, description, price) SELECT ?, 'P-1', 'M-1', "
                                "'Product P-1', 19.99 FROM n"),
                 {ticket});
    return static_cast<double>(timer.nsecsElapsed()) / 1e6 / 2000;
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
    tickets::TicketStore store(test.database());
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
    std::vector<double> databaseAudited;
    std::vector<double> databasePlain;
    for (int round = 0; round < 5; ++round) {
        databaseAudited.push_back(linesInOneStatement(test.database(), shop.ticket(customer)));
        const bench::TrailSetAside quiet(test.database());
        databasePlain.push_back(linesInOneStatement(test.database(), shop.ticket(customer)));
    }
    const bench::Timing with = bench::summarise(audited);
    const bench::Timing without = bench::summarise(plain);
    bench::report(name + ": scan, audited", with);
    bench::report(name + ": scan, trail set aside", without);
    QTextStream(stdout) << name << ": the trail adds "
                        << QString::number(with.medianMs - without.medianMs, 'f', 3)
                        << " ms to a scan (median of 500 each); the database's own part: "
                        << QString::number(bench::summarise(databaseAudited).medianMs -
                                               bench::summarise(databasePlain).medianMs,
                                           'f', 3)
                        << " ms a line\n";
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    bench::forEachBackend(run);
    return 0;
}
