// Receiving, the stock check and a product's movement list at a big shop's size:
// - a 500-line purchase order received by scans, each scan timed until the order's lines are
//   drawn again (target: under one frame, 16 ms);
// - the stock check over 500,000 products and 2,000,000 movements (target: under 2 s);
// - a product's movement list opened at that size (target: under 16 ms).
// Each back end in turn, as the program would use it.

#include "inventory/core/Purchasing.h"
#include "inventory/core/StockLedger.h"
#include "inventory/gui/ReceivingDialog.h"
#include "inventory/gui/StockMovesView.h"
#include "support/Backends.h"
#include "support/ShopData.h"
#include "support/Timing.h"

#include <QApplication>
#include <QTableWidget>

namespace {

// Numbers 1..count as a row source in the database's own SQL.
QString numbers(data::Database& database, qint64 count) {
    if (database.backend() == data::Backend::Postgres) {
        return QStringLiteral("SELECT generate_series(1, %1) AS i").arg(count);
    }
    return QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE "
                          "i < %1) SELECT i FROM n")
        .arg(count);
}

// The ledger's own trigger set aside while the movements are written with their products'
// quantities already in place.
void setLedgerTrigger(data::Database& database, bool on) {
    if (database.backend() == data::Backend::Postgres) {
        database.run(on ? QStringLiteral("ALTER TABLE stockmove ENABLE TRIGGER stockmove_onhand")
                        : QStringLiteral("ALTER TABLE stockmove DISABLE TRIGGER stockmove_onhand"));
        return;
    }
    static QString kept;
    if (!on) {
        kept = database
                   .query(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = "
                                         "'stockmove_onhand'"))
                   ->value(0)
                   .toString();
        database.run(QStringLiteral("DROP TRIGGER stockmove_onhand"));
    } else {
        database.run(kept);
    }
}

// `products` products of 10 units each: an opening balance, then received +5, sold -3 and -2,
// so that the ledger agrees with the quantities on hand.
void growLedger(data::Database& database, qint64 products) {
    const bench::TrailSetAside quiet(database);
    const QString rows = numbers(database, products);
    database.run(QStringLiteral("INSERT INTO product (partnumber, barcode, description, price, "
                                "cost, qoh) SELECT 'S-' || i, '7' || (100000000000 + i), 'Stock "
                                "product ' || i, 19.99, 9.50, 10 FROM (%1) AS n")
                     .arg(rows));
    // Where the trail's setting aside kept the products' own opening balances from being
    // written, they are written here.
    database.run(QStringLiteral("INSERT INTO stockmove (product, change, reason) SELECT id, 10, "
                                "'opening balance' FROM product p WHERE partnumber LIKE 'S-%' AND "
                                "NOT EXISTS (SELECT 1 FROM stockmove m WHERE m.product = p.id)"));
    setLedgerTrigger(database, false);
    for (const auto& [change, reason] :
         {std::pair{5, "received"}, std::pair{-3, "sale"}, std::pair{-2, "sale"}}) {
        database.run(QStringLiteral("INSERT INTO stockmove (product, change, reason) SELECT id, "
                                    "%1, '%2' FROM product WHERE partnumber LIKE 'S-%'")
                         .arg(change)
                         .arg(QLatin1String(reason)));
    }
    setLedgerTrigger(database, true);
    // A server's shop is vacuumed by the server as it goes; a table just filled is not yet.
    database.run(database.backend() == data::Backend::Postgres ? QStringLiteral("VACUUM ANALYZE")
                                                               : QStringLiteral("ANALYZE"));
}

void receiving(testsupport::TestDatabase& test, const QString& name) {
    data::Database& database = test.database();
    QList<inventory::ReorderLine> lines;
    const auto products =
        database.query(QStringLiteral("SELECT id FROM product WHERE partnumber LIKE 'S-%' ORDER "
                                      "BY id LIMIT 500"));
    for (data::RecordSet rows = *products; !rows.eof(); rows.moveNext()) {
        inventory::ReorderLine line;
        line.productId = rows.value(0).toLongLong();
        line.quantity = 2;
        lines.append(line);
    }
    const qint64 order = inventory::makePurchaseOrders(database, lines)->first();
    printing::PrintRun printRun(test.messages, nullptr);
    inventory::ReceivingDialog dialog(database, test.messages, printRun);
    dialog.show();
    dialog.showOrder(order);
    std::vector<double> times;
    for (int i = 0; i < 500; ++i) {
        const QString code = QStringLiteral("7%1").arg(100000000000 + i + 1);
        QElapsedTimer timer;
        timer.start();
        dialog.scanned(code);
        dialog.table()->viewport()->repaint();
        times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    bench::report(name + ": one scan of a 500-line order, drawn", bench::summarise(times));
}

void run(testsupport::TestDatabase& test, const QString& name) {
    data::Database& database = test.database();
    QElapsedTimer made;
    made.start();
    growLedger(database, 500000);
    QTextStream(stdout) << name << ": 500,000 products and 2,000,000 movements made in "
                        << made.elapsed() / 1000 << " s\n";
    bench::report(name + ": stock check, 500,000 products",
                  bench::measure(3, [&] { inventory::checkStock(database); }));
    inventory::StockMovesView view(database, test.messages);
    view.show();
    qint64 product = 250000;
    bench::report(name + ": a product's movements opened", bench::measure(50, [&] {
                      view.showProduct(product++);
                      view.viewport()->repaint();
                  }));
    receiving(test, name);
    if (!test.messages.shown.isEmpty()) {
        QTextStream(stdout) << name << ": messages shown: " << test.messages.shown.join(u'|')
                            << "\n";
    }
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    bench::forEachBackend(run);
    return 0;
}
