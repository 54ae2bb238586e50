/*
 * Runs ProductStore against a real test database and compares what it returns, or what plain SQL
 * finds afterwards, with fixed expectations. Each test function and each data row gets its own
 * database, fixture and store, with one product already in stock: R-1 at 99.95, 10 on hand.
 * ShopFixture adds the tickets and further products a test needs, the store makes the change, and
 * field() looks at the stored column without going through the store. The _data functions supply
 * rows to the test of the same name.
 */
#include "data/Money.h"
#include "inventory/core/ProductStore.h"
#include "support/ShopFixture.h"
#include "support/TestDatabase.h"

#include <QTest>

using inventory::ProductField;
using inventory::ProductStore;
using testsupport::ShopFixture;
using testsupport::TestDatabase;

// The product operations without any window.
class ProductStoreTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls the private slots as tests in the order declared, except init, cleanup and the
    // _data functions. It calls init before every test and every data row, so no test may count on
    // what an earlier one stored.
    void init();
    void cleanup();
    void listsProductsWithWhatIsAvailable();
    void readsAmountsExactly();
    void writesOneFieldFromTheClerksText_data();
    void writesOneFieldFromTheClerksText();
    void refusesWhatAFieldCannotHold_data();
    void refusesWhatAFieldCannotHold();
    void neverLeavesAPartNumberEmpty();
    void takesOpenTicketsAlongToANewPartNumber_data();
    void takesOpenTicketsAlongToANewPartNumber();
    void createsProductsWithTheirOwnIdsAndPartNumbers();
    void removesAProduct();

private:
    QVariant field(const QString& column, qint64 id);
    // Valid only between init and cleanup, as it dereferences m_test.
    data::Database& db() { return m_test->database(); }

    // The fixture and the store are built on this database, so it is declared first: members are
    // destroyed in reverse order, which leaves the database for last.
    std::unique_ptr<TestDatabase> m_test;
    std::unique_ptr<ShopFixture> m_shop;
    std::unique_ptr<ProductStore> m_store;
    // Id of the product R-1 that init adds.
    qint64 m_product = 0;
};

void ProductStoreTest::init() {
    m_test = std::make_unique<TestDatabase>();
    // QSKIP leaves init at once and reports a skip, so a machine without the database does not
    // fail the suite. A database that is available but not ready does fail, just below.
    if (m_test->unavailable()) {
        QSKIP(qPrintable(m_test->problem()));
    }
    QVERIFY2(m_test->ready(), qPrintable(m_test->problem()));
    m_shop = std::make_unique<ShopFixture>(db());
    m_store = std::make_unique<ProductStore>(db());
    m_product = m_shop->product("R-1", "012345678905", "99.95", 10);
}

// Lets go in the reverse order of init, the database last.
void ProductStoreTest::cleanup() {
    m_store.reset();
    m_shop.reset();
    m_test.reset();
}

QVariant ProductStoreTest::field(const QString& column, qint64 id) {
    // The column name is pasted into the SQL because a placeholder can only stand for a value, so
    // pass fixed names only. A failed query or an unknown id gives an invalid QVariant, whose
    // isNull() is true just as for a stored NULL.
    const auto rows =
        db().query(QStringLiteral("SELECT %1 FROM product WHERE id = ?").arg(column), {id});
    return rows && !rows->eof() ? rows->value(0) : QVariant();
}

void ProductStoreTest::listsProductsWithWhatIsAvailable() {
    const qint64 second = m_shop->product("S-2", "2", "10", 4);
    const qint64 ticket = m_shop->ticket(m_shop->customer());
    // The line names the product by part number, not by id. Its 3 units leave 10 on hand but bring
    // the available figure down to 10 - 3 = 7.
    m_shop->equipment(ticket, "99.95", 3, "R-1");
    const auto list = m_store->listProducts();
    QVERIFY(list);
    QCOMPARE(list->size(), 2);
    QCOMPARE(list->id(0), m_product);
    QCOMPARE(list->id(1), second);
    QCOMPARE(list->modelNumber(0).toString(), "M-1");
    QCOMPARE(list->onHand(0).toInt(), 10);
    QCOMPARE(list->available(0).toInt(), 7);
    QCOMPARE(list->price(0)->toText(), "99.95");
    QCOMPARE(list->price(1)->toText(), "10.00");

    const auto one = m_store->listProduct(second);
    QCOMPARE(one->size(), 1);
    QCOMPARE(one->available(0).toInt(), 4);
    // An id that does not exist is a list without rows, not a failure.
    QCOMPARE(m_store->listProduct(second + 100)->size(), 0);
}

void ProductStoreTest::readsAmountsExactly() {
    // The amounts are written by SQL with one decimal and must come back as exact cents, 129.90
    // and 0.10. The NULL margin must be read as no value, not as zero.
    QVERIFY(!db().run("UPDATE product SET msrp = 129.9, cost = 0.1, gm = NULL WHERE id = ?",
                      {m_product})
                 .failed());
    const auto product = m_store->readProduct(m_product);
    QVERIFY(product && product->found);
    QCOMPARE(product->partNumber, "R-1");
    QCOMPARE(product->msrp->toText(), "129.90");
    QCOMPARE(product->price->toText(), "99.95");
    QCOMPARE(product->cost->toText(), "0.10");
    QVERIFY(!product->grossMargin);
    QCOMPARE(product->onHand, "10");
    // An unknown id is a successful read with found set to false, so callers have to check both.
    QVERIFY(!m_store->readProduct(m_product + 100)->found);
}

void ProductStoreTest::writesOneFieldFromTheClerksText_data() {
    QTest::addColumn<int>("which");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("typed");
    // What the column must hold: cents for the amounts, a plain count for qoh, the text for the
    // category. An invalid QVariant stands for NULL.
    QTest::addColumn<QVariant>("stored");
    QTest::newRow("category trimmed") << int(ProductField::Category) << "category"
                                      << " Audio " << QVariant("Audio");
    QTest::newRow("price while typing") << int(ProductField::Price) << "price"
                                        << "12." << QVariant(1200);
    // 12.505 is 1250.5 cents and must become 1251; rounding halves to the even cent would give
    // 1250.
    QTest::newRow("price rounds") << int(ProductField::Price) << "price"
                                  << "12.505" << QVariant(1251);
    QTest::newRow("negative cost") << int(ProductField::Cost) << "cost"
                                   << "-3.5" << QVariant(-350);
    // 999999999999 cents needs a 64-bit value, hence the LL. One cent more is 10000000000, the
    // amount that the refusal rows expect to be turned down.
    QTest::newRow("largest amount") << int(ProductField::Msrp) << "msrp"
                                    << "9999999999.99" << QVariant(999999999999LL);
    QTest::newRow("emptied amount") << int(ProductField::Price) << "price"
                                    << "  " << QVariant();
    QTest::newRow("gm") << int(ProductField::GrossMargin) << "gm"
                        << "35.5" << QVariant(3550);
    QTest::newRow("quantity") << int(ProductField::OnHand) << "qoh"
                              << "-4" << QVariant(-4);
    // An emptied quantity becomes 0, whereas an emptied amount becomes NULL.
    QTest::newRow("emptied quantity") << int(ProductField::OnHand) << "qoh"
                                      << "" << QVariant(0);
}

void ProductStoreTest::writesOneFieldFromTheClerksText() {
    QFETCH(int, which);
    QFETCH(QString, column);
    QFETCH(QString, typed);
    QFETCH(QVariant, stored);
    QVERIFY(m_store->changeField(m_product, ProductField(which), typed));
    const QVariant value = field(column, m_product);
    if (!stored.isValid()) {
        QVERIFY(value.isNull());
    } else if (column == "category") {
        QCOMPARE(value.toString(), stored.toString());
    } else if (column == "qoh") {
        QCOMPARE(value.toLongLong(), stored.toLongLong());
    } else {
        // Compared in whole cents, so that no floating-point rounding decides the result. The gm
        // column is read the same way, which is why 35.5 is expected as 3550.
        QCOMPARE(data::Money::fromVariant(value)->cents(), stored.toLongLong());
    }
}

void ProductStoreTest::refusesWhatAFieldCannotHold_data() {
    QTest::addColumn<int>("which");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("typed");
    // The full text is compared, so a change of wording in the store needs the same change here.
    QTest::addColumn<QString>("message");
    QTest::newRow("letters in the price")
        << int(ProductField::Price) << "price"
        << "abc"
        << "The price must be a number, like 12.50; it was not changed.";
    QTest::newRow("not a number") << int(ProductField::Price) << "price"
                                  << "NaN"
                                  << "The price must be a number, like 12.50; it was not changed.";
    QTest::newRow("exponent") << int(ProductField::Cost) << "cost"
                              << "1e999"
                              << "The cost must be a number, like 12.50; it was not changed.";
    QTest::newRow("thousands separator")
        << int(ProductField::Msrp) << "msrp"
        << "1,000.00"
        << "The MSRP must be a number, like 12.50; it was not changed.";
    QTest::newRow("too large")
        << int(ProductField::Price) << "price"
        << "10000000000"
        << "The price must be less than 10,000,000,000.00 in size; it was not changed.";
    QTest::newRow("part of a unit")
        << int(ProductField::OnHand) << "qoh"
        << "12.5"
        << "The quantity on hand must be a whole number, like 12; it was not changed.";
    // A whole number, but above 2147483647, the largest 32-bit signed integer. It gets the same
    // message as a fraction.
    QTest::newRow("beyond a count")
        << int(ProductField::OnHand) << "qoh"
        << "3000000000"
        << "The quantity on hand must be a whole number, like 12; it was not changed.";
    // 21 digits, one more than the limit of 20.
    QTest::newRow("UPC too long")
        << int(ProductField::Barcode) << "barcode" << QString(21, u'1')
        << "The UPC can be at most 20 characters long; it was not changed.";
}

void ProductStoreTest::refusesWhatAFieldCannotHold() {
    QFETCH(int, which);
    QFETCH(QString, column);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    // Read before the attempt, so the last check can show that a refusal leaves the column alone.
    const QVariant before = field(column, m_product);
    const auto refused = m_store->changeField(m_product, ProductField(which), typed);
    QVERIFY(!refused);
    QCOMPARE(refused.failure().kind, data::ErrorKind::Refused);
    QCOMPARE(refused.failure().description, message);
    QCOMPARE(field(column, m_product), before);
}

void ProductStoreTest::takesOpenTicketsAlongToANewPartNumber_data() {
    QTest::addColumn<QString>("typed");
    QTest::newRow("changed") << "R-2";
    QTest::newRow("emptied") << "";
}

void ProductStoreTest::takesOpenTicketsAlongToANewPartNumber() {
    QFETCH(QString, typed);
    const qint64 customer = m_shop->customer();
    const qint64 open = m_shop->ticket(customer);
    const qint64 closed = m_shop->ticket(customer);
    // The spaces around R-1 are deliberate: the line must still be recognised as this product's.
    const qint64 onOpen = m_shop->equipment(open, "99.95", 3, " R-1 ");
    const qint64 onClosed = m_shop->equipment(closed, "99.95", 1, "R-1");
    // Closed only after its line is added. From here on its R-1 is history and must not be
    // renamed.
    m_shop->close(closed);
    const qint64 other = m_shop->equipment(open, "5.00", 1, "S-2");
    const auto partOf = [this](qint64 line) {
        return db().query("SELECT partnumber FROM salesitem WHERE id = ?", {line})->value(0);
    };

    // For the emptied row the store picks the number itself, so the checks below use
    // written->value and not the typed text. Only onOpen follows, hence a count of 1; had it kept
    // the old number, available would read 10 instead of 7.
    const auto written = m_store->changeField(m_product, ProductField::PartNumber, typed);
    QVERIFY(written);
    QCOMPARE(written->linesFollowed, 1);
    QCOMPARE(partOf(onOpen).toString(), written->value);
    QCOMPARE(partOf(onClosed).toString(), "R-1"); // history stays as it was
    QCOMPARE(partOf(other).toString(), "S-2");
    // The units on the open ticket still count against the product.
    QCOMPARE(m_store->listProduct(m_product)->available(0).toInt(), 7);

    // Setting the same number again takes nothing along.
    QCOMPARE(
        m_store->changeField(m_product, ProductField::PartNumber, written->value)->linesFollowed,
        0);
}

void ProductStoreTest::neverLeavesAPartNumberEmpty() {
    // Blanks alone count as empty, and the store then fills in a number of its own.
    const auto written = m_store->changeField(m_product, ProductField::PartNumber, "   ");
    QVERIFY(written && !written->value.isEmpty());
    QCOMPARE(field("partnumber", m_product).toString(), written->value);
    bool isNumber = false;
    const double value = written->value.toDouble(&isNumber);
    QVERIFY(isNumber);
    // Today's serial day number, give or take the rounding at noon, plus less than 100.
    const double today = QDate(1899, 12, 30).daysTo(QDate::currentDate());
    // On 5 January 2026 the day number is 46027, so values from 46027 up to but not including
    // 46128 pass: one day for the rounding and less than 100 on top.
    QVERIFY(value >= today && value < today + 101);
}

void ProductStoreTest::createsProductsWithTheirOwnIdsAndPartNumbers() {
    // A product added at another workstation with a higher id does not confuse the insert.
    const auto first = m_store->createProduct();
    QVERIFY(!db().run("INSERT INTO product (id, partnumber) VALUES (?, 'OTHER')", {*first + 1000})
                 .failed());
    const auto second = m_store->createProduct();
    QVERIFY(first && second);
    // An insert that looked up the highest id in the table could come back with the other
    // workstation's row.
    QVERIFY(*second != *first + 1000);
    const auto one = m_store->readProduct(*first);
    const auto two = m_store->readProduct(*second);
    QCOMPARE(two->category, "item category");
    QCOMPARE(two->description, "new item description");
    QVERIFY(!one->partNumber.isEmpty());
    QVERIFY(one->partNumber != two->partNumber);
}

void ProductStoreTest::removesAProduct() {
    QVERIFY(!m_store->removeProduct(m_product).failed());
    // The product from init was the only one, so the table must now be empty.
    QCOMPARE(m_shop->count("product"), 0);
}

// Starts a QCoreApplication, so the tests need no display. The moc include has to follow because
// the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(ProductStoreTest)
#include "tst_product_store.moc"
