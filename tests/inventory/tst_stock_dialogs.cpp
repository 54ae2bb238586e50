/*
 * Tests the supplier, reorder, receiving and count dialogs by calling their methods and editing
 * their table cells directly, without running them modally. Questions and notices go through
 * scripted messages: a test queues its answers in advance, then reads what was shown or asked.
 * Results are checked in the grid and in the database, since a dialog may display one thing and
 * store another. The grid columns are addressed by number, so moving a column in a dialog means
 * changing the tests too.
 */
#include "inventory/core/Purchasing.h"
#include "inventory/gui/CountDialog.h"
#include "inventory/gui/ReceivingDialog.h"
#include "inventory/gui/ReorderDialog.h"
#include "inventory/gui/SuppliersDialog.h"
#include "support/ShopFixture.h"
#include "support/TestDatabase.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

using testsupport::TestDatabase;

// The stock windows driven as a clerk drives them: scans, typed figures and the questions in
// between.
class StockDialogsTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void addsAndRenamesSuppliers();
    void makesOrdersFromTheTypedQuantities();
    void receivesScansAndAsksBeyondTheOrder();
    void makesAWalkInAtItsFirstUnit();
    void showsTheSuppliersOrderFirst();
    void showsAnotherWorkstationsReceiptWhenAskedBeyondTheOrder();
    void receivesTypedQuantitiesAtANewCost();
    void checksEveryTypedFigureBeforeReceivingAny();
    void countsByScanAndWritesAfterTheClerkConfirms();

private:
    data::Database& db() { return m_test->database(); }
    testsupport::ScriptedMessages& messages() { return m_test->messages; }
    qint64 onHand(qint64 product) {
        return db().query("SELECT qoh FROM product WHERE id = ?", {product})->value(0).toLongLong();
    }
    // The quantity must be above zero: lines of 0 are left out of orders, and first() needs a list
    // that is not empty. The result is used unchecked because a failure here is a broken setup.
    qint64 orderOf(qint64 product, int quantity) {
        inventory::ReorderLine line;
        line.productId = product;
        line.quantity = quantity;
        return inventory::makePurchaseOrders(db(), {line})->first();
    }

    // One order of four units of each product.
    qint64 orderOfFour(const QList<qint64>& products) {
        QList<inventory::ReorderLine> lines;
        for (const qint64 product : products) {
            inventory::ReorderLine line;
            line.productId = product;
            line.quantity = 4;
            lines.append(line);
        }
        // The lines name no supplier, so they all fall into the same order and the first id is the
        // one wanted.
        return inventory::makePurchaseOrders(db(), lines)->first();
    }

    std::unique_ptr<TestDatabase> m_test;
    std::unique_ptr<testsupport::ShopFixture> m_shop;
    // Built on the messages that belong to m_test, so it is declared last and destroyed first;
    // cleanup() keeps the same order.
    std::unique_ptr<printing::PrintRun> m_printRun;
};

void StockDialogsTest::init() {
    m_test = std::make_unique<TestDatabase>();
    if (m_test->unavailable()) {
        QSKIP(qPrintable(m_test->problem()));
    }
    QVERIFY2(m_test->ready(), qPrintable(m_test->problem()));
    m_shop = std::make_unique<testsupport::ShopFixture>(db());
    m_printRun = std::make_unique<printing::PrintRun>(messages(), nullptr);
}

void StockDialogsTest::cleanup() {
    m_printRun.reset();
    m_shop.reset();
    m_test.reset();
}

void StockDialogsTest::addsAndRenamesSuppliers() {
    inventory::SuppliersDialog dialog(db(), messages(), *m_printRun);
    // Each call of addSupplier() takes one answer from this queue. The second name differs from
    // the first in case alone and is refused as a duplicate, leaving one row.
    messages().textAnswers = {QStringLiteral("Alpha Audio"), QStringLiteral("alpha audio")};
    dialog.addSupplier();
    dialog.addSupplier(); // the same name again: refused, said
    QTableWidget* grid = dialog.table();
    QCOMPARE(grid->rowCount(), 1);
    QVERIFY(!messages().shown.isEmpty());
    // Setting a cell's text is enough to store it: no save is called before the suppliers are read
    // back. Column 2 is the phone, column 4 the lead days.
    grid->item(0, 2)->setText(QStringLiteral("512 555 0100"));
    grid->item(0, 4)->setText(QStringLiteral("many")); // refused; the row shows what is stored
    const auto suppliers = inventory::readSuppliers(db());
    QCOMPARE(suppliers->first().phone, QStringLiteral("512 555 0100"));
    QVERIFY(!suppliers->first().leadDays);
    // The refused text must not stay in the cell. No lead days are stored, so it goes back to
    // empty.
    QCOMPARE(grid->item(0, 4)->text(), QString());
}

void StockDialogsTest::makesOrdersFromTheTypedQuantities() {
    const qint64 product = m_shop->product("R-1", "0100", "99.95", 1);
    // The figures have to be in place before the dialog is built, because its grid is already
    // filled when the constructor returns. With 1 on hand and a reorder point of 2, the product is
    // suggested with its reorder quantity of 6.
    db().run("UPDATE product SET reorderpoint = 2, reorderqty = 6 WHERE id = ?", {product});
    inventory::ReorderDialog dialog(db(), messages(), *m_printRun);
    QTableWidget* grid = dialog.table();
    QCOMPARE(grid->rowCount(), 1);
    QCOMPARE(grid->item(0, 6)->text(), QStringLiteral("6"));
    grid->item(0, 6)->setText(QStringLiteral("2.5"));
    QVERIFY(dialog.makeOrders().isEmpty()); // not a whole number: said, nothing made
    QVERIFY(messages().shown.last().contains("2.5"));
    grid->item(0, 6)->setText(QStringLiteral("9"));
    // Making the orders ends with a question about printing them, so an answer must be queued even
    // when the test is not about printing.
    messages().yesNoAnswers = {false}; // not printed now
    const QList<qint64> orders = dialog.makeOrders();
    QCOMPARE(orders.size(), 1);
    QCOMPARE(inventory::readPurchaseOrder(db(), orders.first())->lines.first().ordered, 9);
}

void StockDialogsTest::receivesScansAndAsksBeyondTheOrder() {
    const qint64 product = m_shop->product("R-1", "0100", "99.95", 0);
    const qint64 order = orderOf(product, 1);
    inventory::ReceivingDialog dialog(db(), messages(), *m_printRun);
    // The dialog picks an open order by itself when it is built; here there is just one.
    QCOMPARE(dialog.orderId(), order);
    QCOMPARE(dialog.scanBox()->accessibleName(), QStringLiteral("Scan"));
    dialog.scanBox()->setText(QStringLiteral("0100"));
    // Return in the scan box is what a scanner sends after a code. The one unit completes the
    // order of 1, so the dialog reports it in full and disables further scans.
    QTest::keyClick(dialog.scanBox(), Qt::Key_Return);
    QCOMPARE(onHand(product), 1);
    QVERIFY(messages().shown.last().contains("received in full"));
    // The order is received and closed; a product not on the next order is asked about.
    QVERIFY(!dialog.scanBox()->isEnabled());
    const qint64 other = m_shop->product("R-2", "0200", "99.95", 0);
    dialog.showOrder(orderOf(product, 1));
    // Declining must leave the stock alone. An unknown code, in contrast, is reported without a
    // question, so the number asked stays at 1.
    messages().yesNoAnswers = {false};
    dialog.scanned(QStringLiteral("0200"));
    QCOMPARE(messages().asked.size(), 1);
    QVERIFY(messages().asked.last().contains("R-2 is not on this order"));
    QCOMPARE(onHand(other), 0);
    dialog.scanned(QStringLiteral("nothing"));
    QVERIFY(messages().shown.last().contains("No product has the code nothing"));
    QCOMPARE(onHand(product), 1);
}

// A walk-in delivery opened and left makes no order; its first unit makes it.
void StockDialogsTest::makesAWalkInAtItsFirstUnit() {
    const qint64 product = m_shop->product("R-1", "0100", "99.95", 0);
    inventory::ReceivingDialog dialog(db(), messages(), *m_printRun);
    dialog.startWalkInDelivery(0);
    QVERIFY(dialog.scanBox()->isEnabled());
    QCOMPARE(m_shop->count("purchaseorder"), 0);
    dialog.startWalkInDelivery(0); // opened again: still nothing made
    QCOMPARE(m_shop->count("purchaseorder"), 0);
    dialog.scanned(QStringLiteral("nothing"));
    QCOMPARE(m_shop->count("purchaseorder"), 0);
    dialog.scanned(QStringLiteral("0100"));
    QCOMPARE(m_shop->count("purchaseorder"), 1);
    QVERIFY(dialog.orderId() > 0);
    QCOMPARE(onHand(product), 1);
    // The second scan goes to the order made by the first one: the number of orders stays at 1
    // while the stock rises to 2.
    dialog.scanned(QStringLiteral("0100"));
    QCOMPARE(m_shop->count("purchaseorder"), 1);
    QCOMPARE(onHand(product), 2);
}

// A delivery most likely brings a supplier's order: it is shown first, not a newer walk-in; the
// order box names the order the heading names, or none once that one is finished.
void StockDialogsTest::showsTheSuppliersOrderFirst() {
    const qint64 product = m_shop->product("R-1", "0100", "99.95", 0);
    const qint64 order = orderOfFour({product});
    inventory::ReceivingDialog walkIn(db(), messages(), *m_printRun);
    walkIn.startWalkInDelivery(0);
    walkIn.scanned(QStringLiteral("0100"));
    const qint64 delivery = walkIn.orderId();
    // Proves that the walk-in is the newer of the two, so a dialog that opened the latest order
    // would pick the wrong one below.
    QVERIFY(delivery > order);
    auto* box = walkIn.findChild<QComboBox*>("openOrdersBox");
    QCOMPARE(box->currentData().toLongLong(), delivery);
    inventory::ReceivingDialog later(db(), messages(), *m_printRun);
    QCOMPARE(later.orderId(), order);
    QCOMPARE(later.findChild<QComboBox*>("openOrdersBox")->currentData().toLongLong(), order);
    messages().yesNoAnswers = {true};
    walkIn.closeOrder();
    // After closing, the dialog still shows the finished delivery, but the box has no selection,
    // because the delivery is no longer among the open orders. The one entry left is the
    // supplier's order.
    QCOMPARE(walkIn.orderId(), delivery);
    QCOMPARE(box->currentIndex(), -1);
    QCOMPARE(box->count(), 1);
}

// Two counters receive the same line; the second is asked about a unit beyond the order, says
// no, and then shows what the first received.
void StockDialogsTest::showsAnotherWorkstationsReceiptWhenAskedBeyondTheOrder() {
    const qint64 first = m_shop->product("R-1", "0100", "99.95", 0);
    const qint64 second = m_shop->product("R-2", "0200", "99.95", 0);
    const qint64 order = orderOfFour({first, second});
    // Both dialogs read the order before anything is received. The first one therefore still shows
    // 0 received after the other has booked all 4.
    inventory::ReceivingDialog here(db(), messages(), *m_printRun);
    inventory::ReceivingDialog there(db(), messages(), *m_printRun);
    QCOMPARE(here.orderId(), order);
    there.table()->item(0, 5)->setText(QStringLiteral("4"));
    there.receiveTyped();
    QCOMPARE(onHand(first), 4);
    QCOMPARE(here.table()->item(0, 4)->text(), QStringLiteral("0"));
    messages().yesNoAnswers = {false};
    // This would be the fifth unit of 4. The question shows that the check uses the stored count,
    // not the outdated 0 in the grid, and after the refusal the grid is read again and shows 4.
    here.scanned(QStringLiteral("0100"));
    QCOMPARE(messages().asked.size(), 1);
    QCOMPARE(onHand(first), 4);
    QCOMPARE(here.table()->item(0, 4)->text(), QStringLiteral("4"));
}

void StockDialogsTest::receivesTypedQuantitiesAtANewCost() {
    const qint64 first = m_shop->product("R-1", "0100", "99.95", 0);
    const qint64 second = m_shop->product("R-2", "0200", "99.95", 0);
    const qint64 order = orderOfFour({first, second});
    inventory::ReceivingDialog dialog(db(), messages(), *m_printRun);
    dialog.showOrder(order);
    // Column 5 takes the quantity and column 6 the cost. The second row is left blank and so
    // receives nothing; with 3 of 4 and 0 of 4 the order stays open.
    dialog.table()->item(0, 5)->setText(QStringLiteral("3"));
    dialog.table()->item(0, 6)->setText(QStringLiteral("41.00"));
    dialog.receiveTyped();
    QCOMPARE(onHand(first), 3);
    QCOMPARE(onHand(second), 0);
    QCOMPARE(db().query("SELECT cost FROM product WHERE id = ?", {first})->value(0).toDouble(),
             41.0);
    QCOMPARE(dialog.table()->item(0, 4)->text(), QStringLiteral("3"));
    QVERIFY(inventory::readPurchaseOrder(db(), order)->open);
}

void StockDialogsTest::checksEveryTypedFigureBeforeReceivingAny() {
    const qint64 first = m_shop->product("R-1", "0100", "99.95", 0);
    const qint64 second = m_shop->product("R-2", "0200", "99.95", 0);
    const qint64 order = orderOfFour({first, second});
    inventory::ReceivingDialog dialog(db(), messages(), *m_printRun);
    dialog.showOrder(order);
    for (const QString& bad : {QStringLiteral("-1"), QStringLiteral("1.5"), QStringLiteral("x")}) {
        // The valid 2 stands in the row above the bad figure. If rows were booked as they were
        // read, the first product would already have 2 on hand when the second row fails.
        dialog.table()->item(0, 5)->setText(QStringLiteral("2"));
        dialog.table()->item(1, 5)->setText(bad);
        dialog.receiveTyped();
        QVERIFY(messages().shown.last().contains(bad));
        QCOMPARE(onHand(first), 0);
    }
}

// Each scan adds one to the counted figure. The product that was never scanned is left uncounted
// instead of being taken as 0: otherwise its 7 units would be written off and two changes
// reported, not one.
void StockDialogsTest::countsByScanAndWritesAfterTheClerkConfirms() {
    const qint64 counted = m_shop->product("R-1", "0100", "99.95", 5);
    m_shop->product("R-2", "0200", "99.95", 7);
    inventory::CountDialog dialog(db(), messages(), *m_printRun);
    QCOMPARE(dialog.table()->rowCount(), 2);
    dialog.scanned(QStringLiteral("0100"));
    dialog.scanned(QStringLiteral("0100"));
    QCOMPARE(dialog.table()->item(0, 4)->text(), QStringLiteral("2"));
    // One answer for each review: the first is declined and gives an empty optional, the second is
    // confirmed and gives the number of products changed.
    messages().yesNoAnswers = {false, true};
    QCOMPARE(dialog.reviewAndApply(), std::nullopt); // declined: nothing written
    QCOMPARE(onHand(counted), 5);
    QVERIFY(messages().asked.last().contains("R-1: 5"));
    QCOMPARE(dialog.reviewAndApply(), std::optional<int>(1));
    QCOMPARE(onHand(counted), 2);
    QCOMPARE(db().query("SELECT count(*) FROM stockmove WHERE reason = 'count'")->value(0).toInt(),
             1);
}

// Widgets need a full QApplication, which this macro creates, unlike the one used for tests
// without a window.
QTEST_MAIN(StockDialogsTest)
#include "tst_stock_dialogs.moc"
