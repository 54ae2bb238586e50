/*
 * Checks that a product's quantity on hand and its stock movements stay in step, whichever side is
 * changed. A quantity edited through the product store must leave a movement, and a movement
 * inserted directly must change the quantity. A quantity updated straight in the table must be
 * reported as drift, and imported products must start with a movement of their own. Each test
 * works on its own database and fixture, built in init.
 */
#include "inventory/core/ProductExchange.h"
#include "inventory/core/ProductStore.h"
#include "inventory/core/StockLedger.h"
#include "support/ShopFixture.h"
#include "support/TestDatabase.h"

#include <QTemporaryDir>
#include <QTest>

using inventory::ProductField;
using testsupport::TestDatabase;

// The stock ledger: every change of a quantity on hand is a movement, and the quantity is what
// the movements add up to.
class StockLedgerTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void movesTheQuantityOnHandWithEachMovement();
    void findsAQuantityTheLedgerDoesNotExplain();
    void startsImportedProductsAsImported();

private:
    data::Database& db() { return m_test->database(); }
    QStringList moves(qint64 product);

    // Declared before the fixture, which is built on its database, so that it is destroyed after
    // it.
    std::unique_ptr<TestDatabase> m_test;
    std::unique_ptr<testsupport::ShopFixture> m_shop;
};

void StockLedgerTest::init() {
    m_test = std::make_unique<TestDatabase>();
    // An unavailable database skips the test; one that is available but not ready fails it.
    if (m_test->unavailable()) {
        QSKIP(qPrintable(m_test->problem()));
    }
    QVERIFY2(m_test->ready(), qPrintable(m_test->problem()));
    m_shop = std::make_unique<testsupport::ShopFixture>(db());
}

void StockLedgerTest::cleanup() {
    m_shop.reset();
    m_test.reset();
}

// The product's movements, oldest first, as "reason change clerk".
QStringList StockLedgerTest::moves(qint64 product) {
    QStringList found;
    auto rows = db().query(
        "SELECT reason, change, clerk FROM stockmove WHERE product = ? ORDER BY id", {product});
    // A failed query skips the loop and gives an empty list, which the callers' comparisons then
    // report as a mismatch.
    for (; rows && !rows->eof(); rows->moveNext()) {
        // Without a clerk the text would end in a space; trimming it gives "import 4" rather than
        // "import 4 ".
        found.append(QStringLiteral("%1 %2 %3")
                         .arg(rows->value(u"reason").toString())
                         .arg(rows->value(u"change").toInt())
                         .arg(rows->value(u"clerk").toString())
                         .trimmed());
    }
    return found;
}

void StockLedgerTest::movesTheQuantityOnHandWithEachMovement() {
    // Set before the product is made, so that its opening balance carries the clerk's name too.
    db().setActor({QStringLiteral("Olivia Owner"), QString(), QString()});
    const qint64 radio = m_shop->product("R-1", "1", "10", 6);
    inventory::ProductStore store(db());
    // The field takes the new total and the ledger gets the difference: 6 to 4 is -2, and 4 to
    // empty is -4. The movements then add up to 6 - 2 - 4 = 0, the quantity checked below.
    QVERIFY(store.changeField(radio, ProductField::OnHand, "4"));
    QVERIFY(store.changeField(radio, ProductField::OnHand, "4")); // no change, no movement
    QVERIFY(store.changeField(radio, ProductField::OnHand, ""));  // emptied: none on hand
    QCOMPARE(moves(radio),
             (QStringList{"opening balance 6 Olivia Owner", "correction -2 Olivia Owner",
                          "correction -4 Olivia Owner"}));
    QCOMPARE(db().query("SELECT qoh FROM product WHERE id = ?", {radio})->value(0).toInt(), 0);
    // Only the movement is inserted, yet the quantity must follow it from 0 to 3.
    QVERIFY(!db().run("INSERT INTO stockmove (product, change, reason) VALUES (?, 3, 'damaged')",
                      {radio})
                 .failed());
    QCOMPARE(db().query("SELECT qoh FROM product WHERE id = ?", {radio})->value(0).toInt(), 3);
    QVERIFY(
        db().run("INSERT INTO stockmove (product, change, reason) VALUES (?, 1, 'gift')", {radio})
            .failed()); // only the ledger's reasons
    // The refused movement must leave no trace: the quantity is 3 and the movements still add up
    // to 3.
    QVERIFY(inventory::findStockDrift(db())->isEmpty());
    QVERIFY(inventory::checkStock(db()));
}

void StockLedgerTest::findsAQuantityTheLedgerDoesNotExplain() {
    const qint64 radio = m_shop->product("R-1", "1", "10", 6);
    m_shop->product("S-2", "2", "10", 2);
    // Writes the quantity past the ledger, leaving 9 on hand against an opening balance of 6. The
    // second product stays in step, so exactly one drift is expected.
    QVERIFY(!db().run("UPDATE product SET qoh = 9 WHERE id = ?", {radio}).failed());
    const auto drift = inventory::findStockDrift(db());
    QCOMPARE(drift->size(), 1);
    QCOMPARE(drift->first().product, radio);
    QCOMPARE(drift->first().onHand, 9);
    QCOMPARE(drift->first().ledger, 6);
    const data::Report report = inventory::checkStock(db());
    // The report turns false on drift, and its description has to name the part number.
    QVERIFY(!report);
    QVERIFY2(report.failure().description.contains("R-1 (product"),
             qPrintable(report.failure().description));
}

void StockLedgerTest::startsImportedProductsAsImported() {
    // Exists before the import, to show that the import adds no movement to products outside its
    // file.
    const qint64 kept = m_shop->product("R-1", "1", "10", 6);
    QTemporaryDir folder;
    const QString file = folder.filePath("stock.csv");
    QFile csv(file);
    QVERIFY(csv.open(QIODevice::WriteOnly));
    csv.write("PartNumber,Description,Price,QOH\nS-9,Speaker,20,4\n");
    // Writes out what QFile still buffers, so that the import below reads the whole file.
    csv.close();
    QVERIFY(inventory::importProducts(db(), file, false));
    const qint64 imported =
        db().query("SELECT id FROM product WHERE partnumber = 'S-9'")->value(0).toLongLong();
    // No actor is set in this test, so the clerk part is empty.
    QCOMPARE(moves(imported), QStringList{"import 4"});
    QCOMPARE(moves(kept), QStringList{"opening balance 6"});
    QVERIFY(inventory::findStockDrift(db())->isEmpty());
}

// Runs on a QCoreApplication, as nothing here opens a window.
QTEST_GUILESS_MAIN(StockLedgerTest)
#include "tst_stock_ledger.moc"
