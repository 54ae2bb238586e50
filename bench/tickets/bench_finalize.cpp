// Finalizing a ticket of 20,000 equipment lines with 20,000 products in stock: the ticket closed
// and every part's stock lowered, in one transaction. Each line of its own part number (the
// most rows to change), and the lines of 200 part numbers, 100 units each (a fleet's order).

#include "support/Backends.h"
#include "support/ShopData.h"
#include "support/Timing.h"
#include "tickets/core/TicketStore.h"

#include <QCoreApplication>

namespace {

constexpr int lines = 20'000;

void run(testsupport::TestDatabase& test, const QString& name) {
    data::Database& database = test.database();
    if (!bench::addProducts(database, lines, 0)) {
        QTextStream(stdout) << name << ": could not fill the database\n";
        return;
    }
    const auto customer =
        database.insert("INSERT INTO customer (lastname) VALUES ('Fleet') RETURNING id");
    tickets::TicketStore store(database);
    const auto ticketsOf = [&](const char* lines) {
        QList<qint64> tickets;
        for (int run = 0; run < 5; ++run) {
            const auto ticket = database.insert(
                "INSERT INTO sales (customerid, status) VALUES (?, 'Open') RETURNING id",
                {*customer});
            database.run(QStringLiteral("INSERT INTO salesitem (salesid, partnumber, price, "
                                        "quantity) SELECT ?, partnumber, price, 1 FROM ") +
                             QLatin1String(lines),
                         {*ticket});
            tickets.append(*ticket);
        }
        return tickets;
    };
    const QList<qint64> distinct = ticketsOf("product");
    const QList<qint64> fleet =
        ticketsOf("product p CROSS JOIN (SELECT id FROM product WHERE id <= 100) units "
                  "WHERE p.id <= 200");
    database.run("ANALYZE");
    qsizetype next = 0;
    bench::report(name + ": finalize 20,000 lines, each its own part",
                  bench::measure(5, [&] { store.finalizeTicket(distinct[next++]); }));
    next = 0;
    bench::report(name + ": finalize 20,000 lines of 200 parts",
                  bench::measure(5, [&] { store.finalizeTicket(fleet[next++]); }));
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    bench::forEachBackend(run);
    return 0;
}
