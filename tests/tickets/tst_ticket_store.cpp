/*
 * Runs the ticket store against a test database: rows are written through the fixture or plain
 * SQL, the store is called, and the result is read back through either. Every test starts with one
 * customer and one ticket made in init(), so a test adds just the lines it needs. Outcomes are
 * checked by kind, and the stored rows are often read as well, because an outcome alone does not
 * prove that nothing was written. Two tests leave this path: one writes from a second thread with
 * its own database object, the other spoils the connection settings on purpose.
 */
#include "shop/core/ShopSettings.h"
#include "support/ShopFixture.h"
#include "support/TestDatabase.h"
#include "tickets/core/TicketStore.h"

#include <QTest>
#include <thread>

using tickets::LineField;
using tickets::LineKind;
using tickets::TicketStore;
using Kind = data::ErrorKind;
using testsupport::ShopFixture;
using testsupport::TestDatabase;

// The ticket operations without any window: reading, adding, changing, removing, finalizing,
// and the rule that a ticket no longer open takes no write from anyone.
class TicketStoreTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls init() before and cleanup() after every test slot, and again for each data
    // row, so no row sees what the row before it wrote. A slot ending in _data supplies the rows
    // for the slot named without that ending; the two names must change together.
    void init();
    void cleanup();
    void readsATicketWithItsLinesInOrderAndExactTotals();
    void readsAnUnknownTicketAsNotFound();
    void chargesTheShopsTaxRate();
    void addsLinesByBarcodeProductAndPriceList();
    void changesCellsFromTheClerksText_data();
    void changesCellsFromTheClerksText();
    void leavesLinesOfOtherTicketsAlone();
    void keepsCellsInRange_data();
    void keepsCellsInRange();
    void takesOnlyPlainAmountsInRange_data();
    void takesOnlyPlainAmountsInRange();
    void refusesEveryWriteToAClosedTicket();
    void finalizesOnceLoweringStockByQuantity();
    void lowersOnlyTheProductALineWasSoldFrom();
    void tellsOfALineWhoseProductIsGone();
    void keepsAWriteOutOfATicketClosedMeanwhile();
    void namesWhoOpenedAndWhoFinalized();
    void saysOnceThatTheDatabaseIsOutOfReach();

private:
    QVariant field(const QString& query, const QVariantList& values = {});
    data::Database& db() { return m_test->database(); }

    // The store and the fixture are built on the database that m_test owns, so m_test stands
    // first: members are destroyed in reverse order, and the database then outlives both of its
    // users. db() dereferences m_test and may be called only once init() has created it.
    std::unique_ptr<TestDatabase> m_test;
    std::unique_ptr<ShopFixture> m_shop;
    std::unique_ptr<TicketStore> m_store;
    qint64 m_customer = 0;
    qint64 m_ticket = 0;
};

void TicketStoreTest::init() {
    m_test = std::make_unique<TestDatabase>();
    // A back end that is unavailable skips the test, while one that is available but not ready
    // fails it, so this check has to come first. Both macros return from init() at once and leave
    // m_shop and m_store null.
    if (m_test->unavailable()) {
        QSKIP(qPrintable(m_test->problem()));
    }
    QVERIFY2(m_test->ready(), qPrintable(m_test->problem()));
    m_shop = std::make_unique<ShopFixture>(db());
    m_store = std::make_unique<TicketStore>(db());
    m_customer = m_shop->customer();
    m_ticket = m_shop->ticket(m_customer);
}

void TicketStoreTest::cleanup() {
    // Users go before the database they were built on. Resetting a null pointer does nothing, so
    // this also works after init() stopped early.
    m_store.reset();
    m_shop.reset();
    m_test.reset();
}

// Gives the first column of the first row, or an invalid QVariant when the query failed or matched
// no row. An invalid QVariant turns into 0 through toInt(), so an expected 0 is also met by a
// missing row.
QVariant TicketStoreTest::field(const QString& query, const QVariantList& values) {
    const auto rows = db().query(query, values);
    return rows && !rows->eof() ? rows->value(0) : QVariant();
}

void TicketStoreTest::readsATicketWithItsLinesInOrderAndExactTotals() {
    // An id beyond 16 bits, as a long-lived shop reaches.
    const qint64 big = 5'000'000'000;
    QVERIFY(!db().run("INSERT INTO sales (id, customerid, status, make) "
                      "VALUES (?, ?, 'Open', ' Ford ')",
                      {big, m_customer})
                 .failed());
    // B-2 goes in before A-1, so a read sorted by part number instead of by order of entry would
    // be noticed below.
    m_shop->equipment(big, "0.10", 3, "B-2");
    m_shop->equipment(big, "19.99", 1, "A-1");
    QVERIFY(!db().run("INSERT INTO salesitem (salesid, price, quantity) VALUES (?, 5, NULL)", {big})
                 .failed());
    // Two at 45.50 make the 91.00 of install work expected below. The refund is stored as a
    // negative payment, so the two payments add up to 100 - 5 = 95.00.
    m_shop->install(big, "45.50", 2);
    m_shop->payment(big, "-5", "Refund");
    m_shop->payment(big, "100", "Cash");
    m_shop->equipment(m_ticket, "1000", 1); // another ticket's line

    const auto ticket = m_store->readTicket(big);
    QVERIFY(ticket);
    QVERIFY(ticket->header.found);
    QVERIFY(ticket->header.isOpen());
    // The make comes back with its blanks: reading a ticket does not trim the stored text.
    QCOMPARE(ticket->header.make, " Ford ");
    QCOMPARE(ticket->equipment.size(), 3);
    QCOMPARE(ticket->equipment[0].partNumber, "B-2");
    QCOMPARE(ticket->equipment[1].partNumber, "A-1");
    QVERIFY(ticket->equipment[2].partNumber.isNull());
    // A NULL quantity stays absent instead of turning into 0 or 1, and such a line adds nothing to
    // the subtotal, although its price is 5.
    QVERIFY(!ticket->equipment[2].quantity);
    // Three at 0.10 must be exactly 30 cents; in binary floating point 3 * 0.1 is slightly more
    // than 0.3.
    QCOMPARE(ticket->equipment[0].extendedPrice().cents(), 30);
    QCOMPARE(ticket->installs.size(), 1);
    QCOMPARE(ticket->payments.size(), 2);
    QCOMPARE(ticket->payments[0].description, "Refund");

    // 0.30 + 19.99 + 0 (no quantity) = 20.29 parts, 91.00 install work, 8.25 % tax.
    const tickets::TicketTotals& totals = ticket->totals;
    QCOMPARE(totals.subTotal().cents(), 2029);
    QCOMPARE(totals.install.cents(), 9100);
    // Install work is taxed along with the parts: 8.25 % of 20.29 + 91.00 = 111.29 is 9.181425,
    // shown as 9.18. The total less the payments of 95.00 leaves the balance of 25.47.
    QCOMPARE(totals.tax().cents(), 918);     // 9.181425
    QCOMPARE(totals.total().cents(), 12047); // 120.471425
    QCOMPARE(totals.payments.cents(), 9500);
    QCOMPARE(totals.balance().cents(), 2547);
}

void TicketStoreTest::readsAnUnknownTicketAsNotFound() {
    const auto ticket = m_store->readTicket(m_ticket + 1000);
    // An unknown id is a successful read with found set to false, not a failed one. Callers have
    // to test both: the result itself for a database failure, and header.found for a ticket that
    // does not exist.
    QVERIFY(ticket);
    QVERIFY(!ticket->header.found);
    QVERIFY(ticket->equipment.isEmpty());
    QCOMPARE(ticket->totals.total().cents(), 0);
}

void TicketStoreTest::chargesTheShopsTaxRate() {
    m_shop->equipment(m_ticket, "10.00", 1);
    QCOMPARE(m_store->readTicket(m_ticket)->totals.tax().cents(), 83); // 8.25 % of 10.00
    shop::ShopSettingsStore settings(db());
    shop::ShopSettings shop = settings.read();
    // The rate is held as a whole number of thousandths of a percent, so 8.25 % is 8250 and a rate
    // such as 7.375 % fits without a fraction.
    QCOMPARE(shop.taxRate, 8250);
    shop.taxRate = *shop::parseTaxRate("7.375");
    QVERIFY(!settings.save(shop).failed());
    // The store made in init() is still in use here, so the rate has to be looked up again after
    // the save. On 10.00 the tax is now 0.7375, rounded to 74 cents, and the total is 10.7375,
    // rounded to 10.74.
    const auto totals = m_store->readTicket(m_ticket)->totals;
    QCOMPARE(totals.tax().cents(), 74); // 0.7375
    QCOMPARE(totals.total().cents(), 1074);
    QCOMPARE(shop::taxRateText(settings.read().taxRate), "7.375");
}

void TicketStoreTest::addsLinesByBarcodeProductAndPriceList() {
    const qint64 first = m_shop->product("R-1", "012345678905", "99.95");
    m_shop->product("R-2", "012345678905", "10.00"); // the same bar code, added later
    const qint64 unpriced = m_shop->product("U-1", "777", "0");
    QVERIFY(!db().run("UPDATE product SET price = NULL WHERE id = ?", {unpriced}).failed());
    QVERIFY(!db().run("INSERT INTO labor (Category, description, OURS, COG) "
                      "VALUES ('Audio', 'Install radio', 90, NULL)")
                 .failed());
    // The labor row was inserted with plain SQL, which hands back no id here; the highest id is
    // the row just added.
    const qint64 installWork = field("SELECT max(id) FROM labor").toLongLong();

    // The blanks around the scanned code are ignored, and of the two products sharing it the one
    // added first is taken, as the part number R-1 shows further down.
    QCOMPARE(m_store->addEquipmentByBarcode(m_ticket, " 012345678905 ").kind, Kind::None);
    const data::Outcome unknown = m_store->addEquipmentByBarcode(m_ticket, "999");
    QCOMPARE(unknown.kind, Kind::NotFound);
    QVERIFY(unknown.description.isEmpty()); // a code that matches nothing is not worth a box
    QCOMPARE(m_store->addEquipmentByProductId(m_ticket, unpriced).kind, Kind::None);
    // An id well past those just inserted stands for a product that does not exist. Neither this
    // call nor the unknown bar code leaves a line behind: the ticket ends with two equipment
    // lines, not four.
    QCOMPARE(m_store->addEquipmentByProductId(m_ticket, first + 1000).kind, Kind::NotFound);
    QCOMPARE(m_store->addInstallWork(m_ticket, installWork, tickets::ChargeColumn::Ours).kind,
             Kind::None);
    QCOMPARE(m_store->addInstallWork(m_ticket, installWork, tickets::ChargeColumn::Cog).kind,
             Kind::None);

    const auto ticket = m_store->readTicket(m_ticket);
    QCOMPARE(ticket->equipment.size(), 2);
    QCOMPARE(ticket->equipment[0].partNumber, "R-1");
    QCOMPARE(ticket->equipment[0].description, "Product R-1");
    QVERIFY(ticket->equipment[0].quantity == 1);
    QCOMPARE(ticket->equipment[0].price.cents(), 9995);
    // A product without a price is still added, at 0.00, just as the install line below whose
    // chosen charge column is NULL.
    QCOMPARE(ticket->equipment[1].price.cents(), 0);
    QCOMPARE(ticket->installs.size(), 2);
    QCOMPARE(ticket->installs[0].charge.cents(), 9000);
    QCOMPARE(ticket->installs[1].charge.cents(), 0); // no COG charge: priced by the clerk
    // Putting a product on a ticket leaves its stock alone; the quantity on hand falls when the
    // ticket is finalized.
    QCOMPARE(field("SELECT qoh FROM product WHERE id = ?", {first}).toInt(), 10);
}

void TicketStoreTest::changesCellsFromTheClerksText_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("cell");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    const int equipment = int(LineKind::Equipment);
    const int install = int(LineKind::Install);
    // Each row gives the line kind, the cell, the text as typed and the value expected in the
    // column. Quantities round to whole numbers, with 2.5 going up to 3, and prices to cents.
    // Reading stops at a comma, so "12,50" is 12.00, but blanks inside a number are skipped, so "1
    // 250" is 1250.00.
    QTest::newRow("quantity rounds") << equipment << int(LineField::Quantity) << "2.5"
                                     << "3";
    QTest::newRow("quantity of words") << install << int(LineField::Quantity) << "abc"
                                       << "0";
    QTest::newRow("quantity negative") << equipment << int(LineField::Quantity) << "-1"
                                       << "-1";
    QTest::newRow("price rounds") << equipment << int(LineField::Price) << "19.999"
                                  << "20.00";
    QTest::newRow("price stops at comma") << equipment << int(LineField::Price) << "12,50"
                                          << "12.00";
    QTest::newRow("charge with blanks") << install << int(LineField::Charge) << "1 250"
                                        << "1250.00";
    QTest::newRow("note trimmed") << install << int(LineField::Note) << "  it's here "
                                  << "it's here";
}

void TicketStoreTest::changesCellsFromTheClerksText() {
    QFETCH(int, kind);
    QFETCH(int, cell);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    const auto lineKind = LineKind(kind);
    const auto lineField = LineField(cell);
    const bool equipment = lineKind == LineKind::Equipment;
    const qint64 line =
        equipment ? m_shop->equipment(m_ticket, "49.99") : m_shop->install(m_ticket, "49.99");
    QCOMPARE(m_store->changeLine(m_ticket, lineKind, line, lineField, typed).kind, Kind::None);
    // Indexed by the number of the LineField, so the names must stay in the order of that enum:
    // quantity, price, charge, note. Table and column names cannot be bound as query values, hence
    // the text substitution; the id is bound.
    const char* columns[] = {"quantity", "price", "charge", "note"};
    const QVariant value = field(QStringLiteral("SELECT %1 FROM %2 WHERE id = ?")
                                     .arg(QLatin1String(columns[cell]),
                                          QLatin1String(equipment ? "salesitem" : "saleslabor")),
                                 {line});
    const bool money = lineField == LineField::Price || lineField == LineField::Charge;
    // Amounts are compared as money text, so that the way a back end returns a numeric column does
    // not matter. Quantity and note are compared as they come.
    QCOMPARE(money ? data::Money::fromVariant(value)->toText() : value.toString(), stored);

    // The other kind's amount cell does not exist on this line.
    const LineField wrong = equipment ? LineField::Charge : LineField::Price;
    // Equipment has a price and install work has a charge. Asking for the other one is answered
    // with NotFound, even though the line itself exists.
    QCOMPARE(m_store->changeLine(m_ticket, lineKind, line, wrong, "1").kind, Kind::NotFound);
}

void TicketStoreTest::keepsCellsInRange_data() {
    QTest::addColumn<int>("cell");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored"); // empty: refused, the line as it was
    // The same text gives the same stored value or the same refusal on both back ends.
    const struct {
        // Each text is tried twice, once as a quantity and once as a price, so one entry yields
        // two data rows. An empty expected value means refused; text that is no number is not
        // refused but stored as 0.
        const char* typed;
        const char* quantity;
        const char* price;
    } table[] = {{"", "0", "0.00"},
                 {"abc", "0", "0.00"},
                 {"NaN", "0", "0.00"},
                 {"Infinity", "0", "0.00"},
                 {"1e999", "", ""},
                 {"0x10", "0", "0.00"},
                 {"1,000.00", "1", "1.00"},
                 {"-0", "0", "0.00"},
                 {"9999999999.99", "", ""}, // the price's taxed total would leave the range
                 {"10000000000", "", ""},
                 {"2000000000", "", "2000000000.00"},
                 {" 12.5 ", "13", "12.50"},
                 {"100001", "", "100001.00"},
                 {"-100000", "-100000", "-100000.00"},
                 {"9000000000", "", "9000000000.00"}};
    // The limits differ by cell. A quantity of -100000 is taken and 100001 is not, though 100001
    // is a valid price. A price must also leave room for the tax: 9000000000 becomes 9742500000
    // with 8.25 % added and passes, while 9999999999.99 would become about 10825000000 and is
    // refused.
    for (const auto& row : table) {
        QTest::addRow("quantity '%s'", row.typed)
            << int(LineField::Quantity) << row.typed << row.quantity;
        QTest::addRow("price '%s'", row.typed) << int(LineField::Price) << row.typed << row.price;
    }
}

void TicketStoreTest::keepsCellsInRange() {
    QFETCH(int, cell);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    // The line starts with quantity 1 at 2.00, two values that differ from every accepted result
    // for their cell, so a refused change and a written one cannot be mistaken for each other.
    const qint64 line = m_shop->equipment(m_ticket, "2.00", 1);
    const data::Outcome outcome =
        m_store->changeLine(m_ticket, LineKind::Equipment, line, LineField(cell), typed);
    const auto written = m_store->readTicket(m_ticket)->equipment.first();
    const QString shown = LineField(cell) == LineField::Quantity
                              ? QString::number(written.quantity.value_or(0))
                              : written.price.toText();
    // A refusal must come with a message for the clerk, and the line must still hold the values it
    // was created with.
    if (stored.isEmpty()) {
        QCOMPARE(outcome.kind, Kind::Refused);
        QVERIFY(!outcome.description.isEmpty());
        QVERIFY(!outcome.description.startsWith("Execute:"));
        QCOMPARE(shown, LineField(cell) == LineField::Quantity ? "1" : "2.00");
    } else {
        QCOMPARE(outcome.kind, Kind::None);
        QCOMPARE(shown, stored);
    }
}

void TicketStoreTest::takesOnlyPlainAmountsInRange_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored"); // empty: refused, saying `why`
    QTest::addColumn<QString>("why");
    // Payments are read more strictly than line cells. "abc" and the empty text become 0 in a cell
    // but are refused here, and "1,000.00" is refused instead of being cut to 1.00.
    for (const char* bad : {"", "abc", "NaN", "nan", "Infinity", "-inf", "1e999", "1e20", "0x10",
                            "1,000.00", "10000000000"}) {
        QTest::newRow(bad) << bad << ""
                           << "The amount must be";
    }
    // A payment of nothing is no payment: Enter on an empty entry records none.
    QTest::newRow("zero") << "0.00"
                          << ""
                          << "Type the amount taken";
    QTest::newRow("minus zero") << "-0"
                                << ""
                                << "Type the amount taken";
    QTest::newRow("blanks around") << " 12.5 "
                                   << "12.50"
                                   << "";
    QTest::newRow("largest") << "9999999999.99"
                             << "9999999999.99"
                             << "";
    QTest::newRow("refund") << "-20"
                            << "-20.00"
                            << "";
}

void TicketStoreTest::takesOnlyPlainAmountsInRange() {
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(QString, why);
    const data::Outcome outcome = m_store->takePayment(m_ticket, "Cash", typed);
    // The payments are copied out of the temporary result of readTicket(), which is gone after
    // this statement.
    const auto payments = m_store->readTicket(m_ticket)->payments;
    if (stored.isEmpty()) {
        QCOMPARE(outcome.kind, Kind::Refused);
        QVERIFY(payments.isEmpty());
        QVERIFY2(outcome.description.startsWith(why), qPrintable(outcome.description));
        return;
    }
    QCOMPARE(outcome.kind, Kind::None);
    QCOMPARE(payments.first().amount.toText(), stored);
    // A second payment that takes the sum out of range is refused.
    if (typed == "9999999999.99") {
        // The new amount is fine by itself. The refusal comes from the sum, 9999999999.99 + 0.01 =
        // 10000000000.00, which is past the largest amount a ticket can hold.
        QCOMPARE(m_store->takePayment(m_ticket, "Cash", "0.01").kind, Kind::Refused);
        QCOMPARE(m_store->readTicket(m_ticket)->payments.size(), 1);
    }
}

void TicketStoreTest::leavesLinesOfOtherTicketsAlone() {
    const qint64 other = m_shop->ticket(m_customer);
    const qint64 line = m_shop->equipment(other, "10", 1);
    const qint64 payment = m_shop->payment(other, "10");
    // The line belongs to the other ticket, and the call still reports None: a change that matches
    // no line of the given ticket is not an error. Only the stored rows can show that nothing was
    // touched, so the outcomes of the two removals are not looked at.
    QCOMPARE(
        m_store->changeLine(m_ticket, LineKind::Equipment, line, LineField::Quantity, "7").kind,
        Kind::None);
    m_store->removeLine(m_ticket, LineKind::Equipment, line);
    m_store->removePayment(m_ticket, payment);
    QCOMPARE(field("SELECT quantity FROM salesitem WHERE id = ?", {line}).toInt(), 1);
    QCOMPARE(m_shop->count("payment"), 1);
}

void TicketStoreTest::refusesEveryWriteToAClosedTicket() {
    m_shop->product("R-1", "111", "10", 5);
    QVERIFY(!db().run("INSERT INTO labor (description, OURS) VALUES ('Install', 90)").failed());
    const qint64 installWork = field("SELECT max(id) FROM labor").toLongLong();
    const qint64 closed = m_shop->ticket(m_customer);
    const qint64 line = m_shop->equipment(closed, "10", 1, "R-1");
    const qint64 work = m_shop->install(closed, "20", 1);
    const qint64 payment = m_shop->payment(closed, "5");
    // Year and note are set with plain SQL before the ticket is closed, so that the values read at
    // the end can be told from the ones the refused writes carry.
    QVERIFY(
        !db().run("UPDATE sales SET year = '2001', note = 'kept' WHERE id = ?", {closed}).failed());
    m_shop->close(closed);

    // Every call gets ids that exist, so the closed status is the one reason left for a refusal.
    // The lambdas capture by reference and run in the loop below, while all these locals are still
    // alive.
    const std::pair<const char*, std::function<data::Outcome()>> writes[] = {
        {"scan",
         [&] {
             return m_store->addEquipmentByBarcode(closed, "111");
         }},
        {"install",
         [&] {
             return m_store->addInstallWork(closed, installWork, {});
         }},
        {"quantity",
         [&] {
             return m_store->changeLine(closed, LineKind::Equipment, line, LineField::Quantity,
                                        "9");
         }},
        {"charge",
         [&] {
             return m_store->changeLine(closed, LineKind::Install, work, LineField::Charge, "1");
         }},
        {"payment",
         [&] {
             return m_store->takePayment(closed, "Cash", "10");
         }},
        {"remove line",
         [&] {
             return m_store->removeLine(closed, LineKind::Equipment, line);
         }},
        {"remove install",
         [&] {
             return m_store->removeLine(closed, LineKind::Install, work);
         }},
        {"remove payment",
         [&] {
             return m_store->removePayment(closed, payment);
         }},
        {"year",
         [&] {
             return m_store->setVehicle(closed, tickets::VehicleField::Year, "1999");
         }},
        {"note",
         [&] {
             return m_store->setNote(closed, "changed");
         }},
        {"remove ticket",
         [&] {
             return m_store->removeTicket(closed);
         }},
        {"finalize",
         [&] {
             return m_store->finalizeTicket(closed);
         }},
    };
    // The ticket number in the message is padded with zeros to four digits, so id 7 reads as 0007;
    // longer numbers are left whole.
    const QString refusal = QStringLiteral("Ticket # %1 is no longer open; nothing was changed.")
                                .arg(QString::number(closed).rightJustified(4, u'0'));
    for (const auto& [name, write] : writes) {
        const data::Outcome outcome = write();
        QCOMPARE(outcome.kind, Kind::Gone);
        QVERIFY2(outcome.description == refusal, name);
    }
    // The ticket is read back after all the attempts, since a write could report Gone and still
    // have changed something. The stock of 5 shows that the refused finalize did not lower it
    // either.
    const auto ticket = m_store->readTicket(closed);
    QCOMPARE(ticket->equipment.size(), 1);
    QVERIFY(ticket->equipment[0].quantity == 1);
    QCOMPARE(ticket->installs.size(), 1);
    QCOMPARE(ticket->installs[0].charge.cents(), 2000);
    QCOMPARE(ticket->payments.size(), 1);
    QCOMPARE(ticket->header.year, "2001");
    QCOMPARE(ticket->header.note, "kept");
    QCOMPARE(field("SELECT qoh FROM product WHERE partnumber = 'R-1'").toInt(), 5);
}

// Each line's quantity leaves the shelf, as one movement of the stock ledger per product.
void TicketStoreTest::finalizesOnceLoweringStockByQuantity() {
    const qint64 twice = m_shop->product("R-1", "1", "10", 5);
    const qint64 once = m_shop->product("S-2", "2", "10", 5);
    // Both R-1 lines count for one product, as the blanks around the second part number are
    // ignored: 5 - (1 + 4) = 0. S-2 goes from 5 to 2. The line with an unknown part number lowers
    // nothing and does not stop the ticket from being finalized.
    m_shop->equipment(m_ticket, "10", 1, "R-1");
    m_shop->equipment(m_ticket, "10", 4, " R-1 ");
    m_shop->equipment(m_ticket, "10", 3, "S-2");
    m_shop->equipment(m_ticket, "10", 1, "NO-SUCH");
    QCOMPARE(m_store->finalizeTicket(m_ticket).kind, Kind::None);
    QCOMPARE(field("SELECT qoh FROM product WHERE id = ?", {twice}).toInt(), 0);
    QCOMPARE(field("SELECT qoh FROM product WHERE id = ?", {once}).toInt(), 2);
    QVERIFY(m_store->readTicket(m_ticket)->header.isClosed());
    const auto moves = db().query("SELECT product, change FROM stockmove WHERE reason = 'sale' AND "
                                  "ticket = ? ORDER BY product",
                                  {m_ticket});
    // Three lines found a product but there are two movements, one for each product. Sorted by
    // product id, the first is R-1 with both of its lines summed to -5.
    QCOMPARE(moves->count(), 2);
    QCOMPARE(moves->value(u"change").toInt(), -5);

    // A second finalize finds the ticket closed and must not take the stock again, which would
    // leave R-1 at -5.
    QCOMPARE(m_store->finalizeTicket(m_ticket).kind, Kind::Gone);
    QCOMPARE(field("SELECT qoh FROM product WHERE id = ?", {twice}).toInt(), 0);
}

// Two products share a part number: the line scanned from the second lowers the second alone,
// by its quantity; a line written before lines named their product lowers the first.
void TicketStoreTest::lowersOnlyTheProductALineWasSoldFrom() {
    const qint64 first = m_shop->product("R-1", "1001", "10", 5);
    const qint64 second = m_shop->product("R-1", "1002", "10", 5);
    QVERIFY(!m_store->addEquipmentByBarcode(m_ticket, "1002").failed());
    // Lines are read in the order they were added, so the scanned one is the last, and its id is
    // needed to change its quantity.
    const qint64 scanned = m_store->readTicket(m_ticket)->equipment.constLast().id;
    QVERIFY(!m_store->changeLine(m_ticket, LineKind::Equipment, scanned, LineField::Quantity, "3")
                 .failed());
    m_shop->equipment(m_ticket, "10", 1, "R-1"); // as an earlier version wrote it
    QString notice;
    QVERIFY(!m_store->finalizeTicket(m_ticket, &notice).failed());
    QVERIFY2(notice.isEmpty(), qPrintable(notice));
    // The second product loses the 3 of the scanned line, 5 - 3 = 2, and the first loses the 1 of
    // the line that has just a part number, 5 - 1 = 4. Together the ledger holds -4 for this
    // ticket.
    QCOMPARE(field("SELECT qoh FROM product WHERE id = ?", {second}).toInt(), 2);
    QCOMPARE(field("SELECT qoh FROM product WHERE id = ?", {first}).toInt(), 4);
    QCOMPARE(field("SELECT sum(change) FROM stockmove WHERE ticket = ?", {m_ticket}).toInt(), -4);
}

// A product removed after its line was scanned keeps its stock out of the finalize, and the
// clerk is told which line it was; the ticket is finalized all the same.
void TicketStoreTest::tellsOfALineWhoseProductIsGone() {
    const qint64 gone = m_shop->product("AMP-9", "9009", "10", 5);
    m_shop->product("AMP-9", "9010", "10", 5); // the same part number, still there
    QVERIFY(!m_store->addEquipmentByBarcode(m_ticket, "9009").failed());
    QVERIFY(!db().run("DELETE FROM product WHERE id = ?", {gone}).failed());
    QString notice;
    QVERIFY(!m_store->finalizeTicket(m_ticket, &notice).failed());
    QVERIFY2(notice.contains("AMP-9"), qPrintable(notice));
    QVERIFY(m_store->readTicket(m_ticket)->header.isClosed());
    // The line remembers the product it was scanned from, so it must not fall back to the other
    // one with the same part number: that one keeps its 5, and no movement is recorded.
    QCOMPARE(field("SELECT count(*) FROM stockmove WHERE ticket = ?", {m_ticket}).toInt(), 0);
    QCOMPARE(field("SELECT sum(qoh) FROM product WHERE partnumber = 'AMP-9'").toInt(), 5);
}

void TicketStoreTest::namesWhoOpenedAndWhoFinalized() {
    // The store keeps the clerk's name and writes the current one with each operation, so changing
    // it between the two calls must leave the opener's name on the ticket as it was.
    m_store->setClerk("Carla Clerk");
    const qint64 ticket = *m_store->createTicket(m_customer);
    m_store->setClerk("Manny Manager"); // the next clerk at the same workstation
    QVERIFY(!m_store->finalizeTicket(ticket).failed());
    const tickets::TicketHeader header = m_store->readTicket(ticket)->header;
    QCOMPARE(header.openedBy, "Carla Clerk");
    QCOMPARE(header.finalizedBy, "Manny Manager");
    // A ticket opened before clerks signed in names nobody.
    QVERIFY(m_store->readTicket(m_ticket)->header.openedBy.isEmpty());
}

void TicketStoreTest::keepsAWriteOutOfATicketClosedMeanwhile() {
    // Workstation B finalizes; before it commits, workstation A scans onto the same ticket.
    const data::ConnectionSettings where = m_test->settings().value;
    m_shop->product("R-1", "111", "10", 5);
    // The transaction stays open while the other thread starts, so the status change is made but
    // not yet committed when the scan arrives.
    data::Database::Transaction closing(db());
    QVERIFY(closing.active());
    QVERIFY(!db().run("UPDATE sales SET status = 'Close' WHERE id = ?", {m_ticket}).failed());

    data::Outcome outcome;
    // Workstation A needs a Database of its own: through db() its write would run inside B's
    // transaction and there would be no conflict to test.
    std::thread workstationA([&] {
        const data::FixedSettings settings(where);
        data::Database database(settings);
        TicketStore store(database);
        outcome = store.addEquipmentByBarcode(m_ticket, "111");
    });
    // Gives A time to reach the ticket while B's change is uncommitted. If A is slower than this
    // it simply meets a closed ticket, and the checks below hold just the same.
    QTest::qSleep(300);
    QVERIFY(closing.commit());
    // The outcome is written by the thread, so it may be read only after the join.
    workstationA.join();

    // A waited for B and found the ticket closed, or found the database busy: either way
    // the closed ticket gained no line.
    QVERIFY(outcome.failed());
    QCOMPARE(m_shop->count("salesitem"), 0);
}

void TicketStoreTest::saysOnceThatTheDatabaseIsOutOfReach() {
    // Taken by reference, since the change has to reach the settings of the test database itself;
    // a copy would leave the existing store connected.
    data::ConnectionSettings& where = m_test->settings().value;
    if (where.backend == data::Backend::Postgres) {
        where.serverName = "127.0.0.1";
        where.port = 1;
    } else {
        where.file = "/nonexistent-folder/shop.db";
    }
    // A scan and the reload after it: one message, not one for each step.
    const data::Outcome scanned = m_store->addEquipmentByBarcode(m_ticket, "111");
    const auto reread = m_store->readTicket(m_ticket);
    const data::Outcome finalized = m_store->finalizeTicket(m_ticket);
    QCOMPARE(scanned.kind, Kind::NoConnection);
    QVERIFY(!reread);
    QCOMPARE(finalized.kind, Kind::NoConnection);
    // Three steps fail for the same cause, and each failure is passed on to the messages. The
    // repeats have to be held back there, because the store reports NoConnection every time.
    for (const data::Outcome& failure : {scanned, reread.failure(), finalized}) {
        m_test->messages.tell(failure);
    }
    QCOMPARE(m_test->messages.shown.size(), 1);
    QVERIFY(!m_test->messages.shown[0].startsWith("GetConnection:"));
}

// No widget is used, so the tests run with a core application and need no display. The include
// after it brings in the moc output that a Q_OBJECT class defined in a .cpp file requires.
QTEST_GUILESS_MAIN(TicketStoreTest)
#include "tst_ticket_store.moc"
