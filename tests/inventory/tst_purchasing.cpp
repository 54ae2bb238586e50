/*
 * Exercises supplier records, reordering, purchase orders, receiving, stock counts, valuation,
 * movement lists and product CSV against a live test database, without a window. A test creates
 * products through the shop fixture, calls the inventory functions, then checks both the returned
 * result and the rows left behind. The small helpers read and write the product table with plain
 * SQL, so a figure such as the quantity on hand is checked independently of the functions that
 * changed it. Results are tested as true or false for success; a refusal carries an error kind and
 * a description. init() builds a new database object and fixture before each test and cleanup()
 * drops them, so no test may rely on what another one stored.
 */
#include "inventory/core/ProductExchange.h"
#include "inventory/core/Purchasing.h"
#include "inventory/core/StockCount.h"
#include "inventory/core/StockLedger.h"
#include "support/ShopFixture.h"
#include "support/TestDatabase.h"

#include <QTemporaryDir>
#include <QTest>

using data::Money;
using inventory::BeyondOrder;
using testsupport::TestDatabase;

// Suppliers, reordering, purchase orders, receiving, counts and the stock reports: every
// quantity that comes in goes through the stock ledger.
class PurchasingTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void keepsSupplierNamesUnique();
    void suggestsWhatIsAtOrBelowItsReorderPoint();
    void makesOneOrderPerSupplier();
    void receivesInPartsUntilTheOrderIsComplete();
    void asksBeforeReceivingMoreThanOrdered();
    void refusesBadReceipts_data();
    void refusesBadReceipts();
    void aSecondWorkstationCannotReceiveALineTwice();
    void recordsAWalkInDelivery();
    void countsInOneTransaction();
    void valuesTheStockExactly();
    void listsTheMovementsBetweenTwoDates();
    void carriesSupplierAndReorderFiguresInCsv();

private:
    data::Database& db() { return m_test->database(); }
    qint64 onHand(qint64 product);
    QString cost(qint64 product);
    qint64 supplier(const QString& name);
    void setReorder(qint64 product, qint64 supplier, int point, int quantity);
    qint64 orderOf(qint64 product, int quantity);

    // The fixture in m_shop is built on this database, so this member comes first: members are
    // destroyed in reverse order, and the fixture must go before the database it works on.
    std::unique_ptr<TestDatabase> m_test;
    std::unique_ptr<testsupport::ShopFixture> m_shop;
};

// Qt runs this before each test function. A database that is unavailable skips the test, while one
// that is available but could not be made ready fails it, so a broken setup is not mistaken for a
// machine without a database.
void PurchasingTest::init() {
    m_test = std::make_unique<TestDatabase>();
    if (m_test->unavailable()) {
        QSKIP(qPrintable(m_test->problem()));
    }
    QVERIFY2(m_test->ready(), qPrintable(m_test->problem()));
    m_shop = std::make_unique<testsupport::ShopFixture>(db());
    // The actor's name ends up in the ledger: receivesInPartsUntilTheOrderIsComplete() looks for
    // moves whose clerk is Olivia, so the two must change together.
    db().setActor({QStringLiteral("Olivia"), QString(), QStringLiteral("counter-1")});
}

void PurchasingTest::cleanup() {
    m_shop.reset();
    m_test.reset();
}

qint64 PurchasingTest::onHand(qint64 product) {
    return db().query("SELECT qoh FROM product WHERE id = ?", {product})->value(0).toLongLong();
}

// Goes through Money so that tests compare decimal text such as 42.50 rather than a floating-point
// number. A value that Money cannot read comes back as the text of a default Money.
QString PurchasingTest::cost(qint64 product) {
    const auto rows = db().query("SELECT cost FROM product WHERE id = ?", {product});
    return Money::fromVariant(rows->value(0)).value_or(Money()).toText();
}

// Returns the id of the saved supplier, or 0 if the save is refused. The failure itself is lost
// here, so a test about refusals calls saveSupplier() directly.
qint64 PurchasingTest::supplier(const QString& name) {
    inventory::Supplier supplier;
    supplier.name = name;
    const auto id = inventory::saveSupplier(db(), supplier);
    return id ? *id : 0;
}

// Sets the cost to 40 as well. A QVERIFY that fails in a helper returns from the helper alone: the
// test is marked as failed, but its remaining lines still run.
void PurchasingTest::setReorder(qint64 product, qint64 supplier, int point, int quantity) {
    QVERIFY(!db().run("UPDATE product SET supplierid = ?, reorderpoint = ?, reorderqty = ?, "
                      "cost = 40 WHERE id = ?",
                      {supplier, point, quantity, product})
                 .failed());
}

// A new order of `quantity` units of the product, at cost 40.00.
qint64 PurchasingTest::orderOf(qint64 product, int quantity) {
    inventory::ReorderLine line;
    line.productId = product;
    line.quantity = quantity;
    // This overwrites the product's cost, so a test that wants another cost must set it after
    // calling orderOf() or pass it with the receipt.
    db().run("UPDATE product SET cost = 40 WHERE id = ?", {product});
    const auto orders = inventory::makePurchaseOrders(db(), {line});
    // 0 stands for a failed call as well as for an empty list. The emptiness check has to come
    // before first(), which needs at least one element.
    return orders && !orders->isEmpty() ? orders->first() : 0;
}

// Names are compared without regard to case or surrounding blanks, and an empty name is refused
// too. The same struct is used throughout: without an id it asks for a new supplier, with one it
// changes the stored supplier.
void PurchasingTest::keepsSupplierNamesUnique() {
    const qint64 first = supplier("Audio Wholesale");
    QVERIFY(first > 0);
    inventory::Supplier same;
    same.name = QStringLiteral(" audio wholesale ");
    const auto refused = inventory::saveSupplier(db(), same);
    QVERIFY(!refused);
    QCOMPARE(refused.failure().kind, data::ErrorKind::Refused);
    same.name = QString();
    QVERIFY(!inventory::saveSupplier(db(), same));
    // With the id set, the save renames the existing row and hands back the same id, which is why
    // the list still holds one supplier afterwards.
    same.id = first;
    same.name = QStringLiteral("Audio Wholesale Ltd");
    same.leadDays = 5;
    QCOMPARE(*inventory::saveSupplier(db(), same), first);
    const auto suppliers = inventory::readSuppliers(db());
    QCOMPARE(suppliers->size(), 1);
    QCOMPARE(suppliers->first().name, QStringLiteral("Audio Wholesale Ltd"));
    QCOMPARE(suppliers->first().leadDays, std::optional<int>(5));
}

// Available is on hand less what open tickets hold; what open orders bring is left out of the
// suggestion.
void PurchasingTest::suggestsWhatIsAtOrBelowItsReorderPoint() {
    const qint64 wholesale = supplier("Audio Wholesale");
    const qint64 low = m_shop->product("R-1", "0100", "99.95", 5);
    const qint64 plenty = m_shop->product("R-2", "0200", "99.95", 50);
    // None on hand but no reorder point set: this product must stay off the list, which the size
    // of 1 below proves.
    const qint64 noPoint = m_shop->product("R-3", "0300", "99.95", 0);
    setReorder(low, wholesale, 3, 12);
    setReorder(plenty, wholesale, 3, 12);
    const qint64 ticket = m_shop->ticket(m_shop->customer());
    // Two of the five units go on an open ticket, leaving 3 available. That equals the reorder
    // point of 3, so the test covers the boundary: at the point counts as low, not just below it.
    m_shop->equipment(ticket, "99.95", 2, "R-1");
    auto lines = inventory::reorderSuggestions(db());
    QCOMPARE(lines->size(), 1);
    QCOMPARE(lines->first().productId, low);
    QCOMPARE(lines->first().available, 3);
    QCOMPARE(lines->first().quantity, 12);
    QCOMPARE(lines->first().supplierName, QStringLiteral("Audio Wholesale"));
    // Five units are now on their way, so the suggestion falls from the reorder quantity of 12 to
    // 12 - 5 = 7, while the product stays on the list.
    QVERIFY(orderOf(low, 5) > 0);
    lines = inventory::reorderSuggestions(db());
    QCOMPARE(lines->first().onOrder, 5);
    QCOMPARE(lines->first().quantity, 7);
    Q_UNUSED(noPoint);
}

// Four lines for two suppliers become two orders, returned with the supplier of the first line
// first. Alpha's lines keep their sequence even though Beta's line stands between them: 4 units,
// then 6.
void PurchasingTest::makesOneOrderPerSupplier() {
    const qint64 a = supplier("Alpha");
    const qint64 b = supplier("Beta");
    QList<inventory::ReorderLine> lines;
    for (const auto& [part, from, quantity] : {std::tuple{"A-1", a, 4}, std::tuple{"B-1", b, 2},
                                               std::tuple{"A-2", a, 6}, std::tuple{"A-3", a, 0}}) {
        inventory::ReorderLine line;
        line.productId = m_shop->product(part, QString(), "10.00", 0);
        line.supplierId = from;
        line.quantity = quantity;
        lines.append(line);
    }
    const auto orders = inventory::makePurchaseOrders(db(), lines);
    QCOMPARE(orders->size(), 2);
    const auto alpha = inventory::readPurchaseOrder(db(), orders->at(0));
    QCOMPARE(alpha->supplier.name, QStringLiteral("Alpha"));
    QCOMPARE(alpha->lines.size(), 2); // the line of quantity 0 is left out
    QCOMPARE(alpha->lines[1].ordered, 6);
    QVERIFY(alpha->open);
    QCOMPARE(inventory::openPurchaseOrders(db())->size(), 2);
}

// Ten units arrive as 4 and then 6. On hand goes from 1 to 5 to 11, and the order stays open until
// the received total reaches the ordered 10; the second receipt is the one that reports completion
// and closes the order.
void PurchasingTest::receivesInPartsUntilTheOrderIsComplete() {
    const qint64 product = m_shop->product("R-1", "0100", "99.95", 1);
    const qint64 order = orderOf(product, 10);
    auto receipt = inventory::receive(db(), order, product, 4, std::nullopt);
    QVERIFY(receipt && receipt->question.isEmpty() && !receipt->orderReceived);
    QCOMPARE(onHand(product), 5);
    QVERIFY(inventory::readPurchaseOrder(db(), order)->open);
    // The rest at a new cost: the product's cost follows.
    receipt = inventory::receive(db(), order, product, 6, Money::fromText(u"42.50"));
    QVERIFY(receipt && receipt->orderReceived);
    QCOMPARE(onHand(product), 11);
    QCOMPARE(cost(product), QStringLiteral("42.50"));
    const auto stored = inventory::readPurchaseOrder(db(), order);
    QVERIFY(!stored->open);
    QCOMPARE(stored->lines.first().received, 10);
    // The ledger must hold one move per receipt, 4 and 6, tied to this order and to the clerk. The
    // unit the product started with is not among them, so the sum is 10 and not 11.
    const auto moves = db().query("SELECT count(*), sum(change) FROM stockmove WHERE reason = "
                                  "'received' AND purchaseorder = ? AND clerk = 'Olivia'",
                                  {order});
    QCOMPARE(moves->value(0).toInt(), 2);
    QCOMPARE(moves->value(1).toInt(), 10);
    QVERIFY(inventory::checkStock(db()));
}

// Receiving beyond the order takes two calls. The first returns successfully but with a question
// and changes no stock; the second repeats the same figures with BeyondOrder::Allow and books
// them. A caller that checks for success alone would therefore miss that nothing was received.
void PurchasingTest::asksBeforeReceivingMoreThanOrdered() {
    const qint64 ordered = m_shop->product("R-1", "0100", "99.95", 0);
    const qint64 extra = m_shop->product("R-2", "0200", "99.95", 0);
    const qint64 order = orderOf(ordered, 2);
    // The product that is not on the order has to come first. Receiving 3 of the 2 ordered units
    // completes and closes the order, and a closed order refuses further receipts.
    for (const auto& [product, quantity] : {std::pair{extra, 1}, std::pair{ordered, 3}}) {
        const auto asked = inventory::receive(db(), order, product, quantity, std::nullopt);
        QVERIFY(asked && !asked->question.isEmpty());
        QCOMPARE(onHand(product), 0);
        QVERIFY(
            inventory::receive(db(), order, product, quantity, std::nullopt, BeyondOrder::Allow));
        QCOMPARE(onHand(product), quantity);
    }
    const auto stored = inventory::readPurchaseOrder(db(), order);
    QCOMPARE(stored->lines.size(), 2);
    // The unordered product was given a line of its own with an ordered quantity of 0, so it does
    // not hold the order open.
    QCOMPARE(stored->lines[1].ordered, 0);
    QVERIFY(!stored->open);
}

// An empty cost stands for a receipt without a cost. The expected error kind travels as an int, a
// type the test data table can store and compare without further registration.
void PurchasingTest::refusesBadReceipts_data() {
    QTest::addColumn<int>("quantity");
    QTest::addColumn<QString>("cost");
    QTest::addColumn<bool>("closedFirst");
    QTest::addColumn<int>("kind");
    QTest::newRow("none") << 0 << QString() << false << int(data::ErrorKind::Refused);
    QTest::newRow("negative") << -2 << QString() << false << int(data::ErrorKind::Refused);
    QTest::newRow("negative cost") << 1 << "-1.00" << false << int(data::ErrorKind::Refused);
    QTest::newRow("closed meanwhile") << 1 << QString() << true << int(data::ErrorKind::Gone);
}

// Each bad receipt must fail outright, with a text to show, and leave both the stock and the order
// line at 0. A closed order is reported as Gone, which tells it apart from figures that are wrong
// in themselves.
void PurchasingTest::refusesBadReceipts() {
    QFETCH(int, quantity);
    QFETCH(QString, cost);
    QFETCH(bool, closedFirst);
    QFETCH(int, kind);
    const qint64 product = m_shop->product("R-1", "0100", "99.95", 0);
    const qint64 order = orderOf(product, 5);
    if (closedFirst) {
        QVERIFY(!inventory::closePurchaseOrder(db(), order).failed());
    }
    // The negative cost has to be parsed and reach receive() as a value. If the text turned into
    // no cost at all, the receipt of one unit would be valid and this row would fail.
    const auto refused = inventory::receive(db(), order, product, quantity,
                                            cost.isEmpty() ? std::nullopt : Money::fromText(cost));
    QVERIFY(!refused);
    QCOMPARE(int(refused.failure().kind), kind);
    QVERIFY(!refused.failure().description.isEmpty());
    QCOMPARE(onHand(product), 0);
    QCOMPARE(inventory::readPurchaseOrder(db(), order)->lines.first().received, 0);
}

// The order's row is locked first: a second workstation's receipt sees the first one's count.
void PurchasingTest::aSecondWorkstationCannotReceiveALineTwice() {
    const qint64 product = m_shop->product("R-1", "0100", "99.95", 0);
    const qint64 order = orderOf(product, 3);
    // A separate Database object on the same settings plays the second workstation. Its call
    // begins after the first receipt has returned, finds the order complete and gets Gone, not the
    // question about units beyond the order.
    data::Database other(m_test->settings());
    QVERIFY(inventory::receive(db(), order, product, 3, std::nullopt));
    const auto second = inventory::receive(other, order, product, 3, std::nullopt);
    QVERIFY(!second);
    QCOMPARE(second.failure().kind, data::ErrorKind::Gone);
    QCOMPARE(onHand(product), 3);
}

// A walk-in order has no ordered quantities, so receipts raise no question and never complete it:
// it stays open until it is closed explicitly. Both receipts add to one line, 2 + 1 = 3, and on
// hand goes from 1 to 4.
void PurchasingTest::recordsAWalkInDelivery() {
    const qint64 product = m_shop->product("R-1", "0100", "99.95", 1);
    QCOMPARE(*inventory::productByCode(db(), " 0100 "), product);
    QCOMPARE(*inventory::productByCode(db(), "R-1"), product);
    // An unknown code is a successful lookup that yields 0, not a failure, so callers have to test
    // the id itself.
    QCOMPARE(*inventory::productByCode(db(), "nothing"), 0);
    const auto walkIn = inventory::startWalkIn(db(), supplier("Alpha"));
    QVERIFY(walkIn);
    const auto receipt = inventory::receive(db(), *walkIn, product, 2, Money::fromText(u"30.00"));
    QVERIFY(receipt && receipt->question.isEmpty() && !receipt->orderReceived);
    // Without a cost the product keeps the one from the receipt before, which is why 30.00 is
    // still expected below.
    QVERIFY(inventory::receive(db(), *walkIn, product, 1, std::nullopt));
    QCOMPARE(onHand(product), 4);
    QCOMPARE(cost(product), QStringLiteral("30.00"));
    QVERIFY(!inventory::closePurchaseOrder(db(), *walkIn).failed());
    const auto stored = inventory::readPurchaseOrder(db(), *walkIn);
    QVERIFY(stored->walkIn && !stored->open);
    QCOMPARE(stored->lines.size(), 1);
    QCOMPARE(stored->lines.first().received, 3);
}

void PurchasingTest::countsInOneTransaction() {
    const qint64 counted = m_shop->product("R-1", "0100", "99.95", 5);
    const qint64 same = m_shop->product("R-2", "0200", "99.95", 7);
    db().run("UPDATE product SET category = 'Speakers' WHERE id = ?", {same});
    // The product without a category adds no entry to the list. An empty category given to
    // readCountSheet() below means all products.
    QCOMPARE(*inventory::readCategories(db()), QStringList{"Speakers"});
    QCOMPARE(inventory::readCountSheet(db(), "Speakers")->size(), 1);
    auto sheet = *inventory::readCountSheet(db(), QString());
    QCOMPARE(sheet.size(), 2);
    // The figures are assigned by product id, so the test does not depend on the order of the
    // rows. 3 against 5 on hand is a difference; 7 against 7 is none, so one product is changed.
    sheet[0].counted = sheet[0].productId == counted ? 3 : 7;
    sheet[1].counted = sheet[1].productId == counted ? 3 : 7;
    QCOMPARE(inventory::countDifferences(sheet).size(), 1);
    QCOMPARE(*inventory::applyCount(db(), sheet), 1);
    QCOMPARE(onHand(counted), 3);
    QCOMPARE(onHand(same), 7);
    // A bad figure anywhere leaves every product as it was.
    sheet[0].counted = 1;
    // The other row holds a valid 1, so writing row by row without a rollback would leave a
    // changed product behind. Both quantities must stay as they were.
    sheet[1].counted = -4;
    QVERIFY(!inventory::applyCount(db(), sheet));
    QCOMPARE(onHand(counted), 3);
    QCOMPARE(onHand(same), 7);
    QVERIFY(inventory::checkStock(db()));
}

// Worked by category: 7 x 19.99 = 139.93 without a category, and 3 x 0.10 = 0.30 for Radios,
// together 140.23. The -2 units at 19.99 add nothing to the units or the value, yet that product
// is still counted among the 3. Binary floating point cannot hold 0.10 exactly, hence the
// comparison as decimal text.
void PurchasingTest::valuesTheStockExactly() {
    const qint64 first = m_shop->product("R-1", "0100", "99.95", 3);
    const qint64 second = m_shop->product("R-2", "0200", "99.95", -2);
    const qint64 third = m_shop->product("R-3", "0300", "99.95", 7);
    db().run("UPDATE product SET cost = 0.10, category = 'Radios' WHERE id = ?", {first});
    db().run("UPDATE product SET cost = 19.99, category = 'Radios' WHERE id = ?", {second});
    db().run("UPDATE product SET cost = 19.99 WHERE id = ?", {third});
    const auto valuation = inventory::readStockValuation(db());
    QVERIFY(valuation);
    QCOMPARE(valuation->rows.size(), 2);
    QCOMPARE(valuation->rows[0].category, QStringLiteral("(no category)"));
    QCOMPARE(valuation->rows[0].value.toText(), QStringLiteral("139.93"));
    QCOMPARE(valuation->rows[1].units, 3); // below zero counts as none
    QCOMPARE(valuation->rows[1].value.toText(), QStringLiteral("0.30"));
    QCOMPARE(valuation->value.toText(), QStringLiteral("140.23"));
    QCOMPARE(valuation->products, 3);
}

// Both dates belong to the range: the same day given twice still finds a move made at 09:00 that
// day, and the day after finds none. The second move is inserted directly so that it can carry a
// date of its own.
void PurchasingTest::listsTheMovementsBetweenTwoDates() {
    const qint64 product = m_shop->product("R-1", "0100", "99.95", 0);
    const qint64 order = orderOf(product, 2);
    QVERIFY(inventory::receive(db(), order, product, 2, std::nullopt));
    db().run("INSERT INTO stockmove (product, change, reason, at) VALUES (?, -1, 'damaged', "
             "'2026-01-05 09:00:00')",
             {product});
    const QDate today = QDate::currentDate();
    auto rows = inventory::readMovements(db(), today, today);
    QCOMPARE(rows->size(), 1);
    QCOMPARE(rows->first().reason, QStringLiteral("received"));
    QCOMPARE(rows->first().order, order);
    QCOMPARE(inventory::moveReasonDocumentText(rows->first().reason, rows->first().ticket,
                                               rows->first().order),
             QStringLiteral("received on purchase order %1").arg(order));
    QCOMPARE(rows->first().change, 2);
    rows = inventory::readMovements(db(), QDate(2026, 1, 5), QDate(2026, 1, 5));
    QCOMPARE(rows->size(), 1);
    QCOMPARE(rows->first().reason, QStringLiteral("damaged"));
    QCOMPARE(inventory::readMovements(db(), QDate(2026, 1, 6), QDate(2026, 1, 6))->size(), 0);
}

// The supplier is named in the file; a name the supplier list does not know stops the import.
void PurchasingTest::carriesSupplierAndReorderFiguresInCsv() {
    const qint64 alpha = supplier("Alpha Audio");
    QTemporaryDir folder;
    const QString file = folder.filePath("products.csv");
    // Opening with WriteOnly empties the file, so the second call replaces the first text. The
    // QFile is closed when the lambda ends, so the importer finds the complete content on disk.
    const auto write = [&](const QByteArray& text) {
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(text);
    };
    write("Part Number,Description,Supplier,Reorder Point,Reorder Qty\n"
          "R-1,Radio,Beta Parts,2,6\n");
    const auto refused = inventory::importProducts(db(), file, false);
    QVERIFY(!refused);
    QVERIFY2(refused.failure().description.contains("Supplier \"Beta Parts\" is not known"),
             qPrintable(refused.failure().description));
    write("Part Number,Description,Supplier,Reorder Point,Reorder Qty\n"
          "R-1,Radio,alpha audio,2,6\n");
    // The file spells the supplier in lower case and still finds Alpha Audio, so the lookup
    // ignores case. The export further down writes the stored spelling, not the imported one.
    QVERIFY(inventory::importProducts(db(), file, false));
    const auto stored =
        db().query("SELECT supplierid, reorderpoint, reorderqty FROM product WHERE partnumber = "
                   "'R-1'");
    QCOMPARE(stored->value(0).toLongLong(), alpha);
    QCOMPARE(stored->value(1).toInt(), 2);
    QCOMPARE(stored->value(2).toInt(), 6);
    const QString exported = folder.filePath("out.csv");
    QVERIFY(inventory::exportProducts(db(), exported));
    QFile in(exported);
    QVERIFY(in.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(in.readAll());
    QVERIFY2(text.contains(R"("Supplier","Reorder Point","Reorder Quantity")"), qPrintable(text));
    // Fields may be written with or without quotes here, while the heading check above demands
    // them. The exported heading says Reorder Quantity where the imported file said Reorder Qty.
    QVERIFY2(text.contains(R"("Alpha Audio","2","6")") || text.contains("Alpha Audio,2,6"),
             qPrintable(text));
}

// Runs under a core application without widgets, so these tests need no display.
QTEST_GUILESS_MAIN(PurchasingTest)
#include "tst_purchasing.moc"
