// Finalizing a ticket of 20,000 equipment lines, each of its own part number, with 20,000
// products in stock: the ticket closed and every part's stock lowered, in one transaction.

#include "sales/core/TicketStore.h"
#include "support/Backends.h"
#include "support/ShopData.h"
#include "support/Timing.h"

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
    sales::TicketStore store(database, test.messages);
    QList<qint64> tickets;
    // Finalizing changes a ticket for good, so each of the five measured runs below needs its own
    // open ticket; this count has to keep up with the one given to measure().
    for (int run = 0; run < 5; ++run) {
        const auto ticket = database.insert(
            "INSERT INTO sales (customerid, status) VALUES (?, 'Open') RETURNING id", {*customer});
        // Copies every product onto the ticket as a line of one unit, so 20,000 products give
        // 20,000 lines with no part number repeated.
        database.run("INSERT INTO salesitem (salesid, partnumber, price, quantity) SELECT ?, "
                     "partnumber, price, 1 FROM product",
                     {*ticket});
        tickets.append(*ticket);
    }
    // Refreshes the planner's statistics after the bulk fill, so the timed statements are planned
    // for the tables' real sizes.
    database.run("ANALYZE");
    qsizetype next = 0;
    bench::report(name + ": finalize a ticket of 20,000 lines",
                  bench::measure(5, [&] { store.finalizeTicket(tickets[next++]); }));
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    bench::forEachBackend(run);
    return 0;
}
