/*
 * Checks the life of an estimate through TicketStore: it takes lines, refuses payments and
 * closing, expires, and is turned into a ticket once. Further tests cover its printed name, the
 * install minutes and their way through CSV. A fresh database, fixture and store are made before a
 * test function or data row runs and dropped after it, so no test sees another's rows. Where a
 * state cannot be reached by waiting, such as an expired estimate, the test writes it with SQL.
 */
#include "data/Language.h"
#include "support/ShopFixture.h"
#include "support/TestDatabase.h"
#include "tickets/core/InstallExchange.h"
#include "tickets/core/TicketStore.h"
#include "tickets/documents/Invoice.h"

#include <QTemporaryDir>
#include <QTest>

using testsupport::TestDatabase;

// Estimates: lines and totals as on a ticket, no payments and no stock, valid until a day; made
// into an open ticket once, at the prices estimated or today's.
class EstimatesTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void takesLinesButNoPaymentsAndNoStock();
    void makesATicketAtTheChosenPrices_data();
    void makesATicketAtTheChosenPrices();
    void takesNoChangeOnceExpiredOrMadeATicket();
    void printsAsAnEstimateWithItsValidity();
    void sumsTheInstallTime();
    void carriesTheInstallTimeInCsv();

private:
    data::Database& db() { return m_test->database(); }
    // Reads the units free to sell from the view rather than from the product row, so units held
    // by open tickets show. A missing product would make the query's row access fail, so init must
    // have run.
    qint64 available() {
        return db()
            .query("SELECT Available FROM vw_product_available WHERE id = ?", {m_product})
            ->value(0)
            .toLongLong();
    }

    // The fixture and the store work on this database, so it is declared first and destroyed last.
    std::unique_ptr<TestDatabase> m_test;
    std::unique_ptr<testsupport::ShopFixture> m_shop;
    std::unique_ptr<tickets::TicketStore> m_store;
    qint64 m_customer = 0;
    qint64 m_product = 0;
};

void EstimatesTest::init() {
    m_test = std::make_unique<TestDatabase>();
    // Must come before the ready() check: without a test server ready() is false as well, and the
    // test would fail instead of being skipped.
    if (m_test->unavailable()) {
        QSKIP(qPrintable(m_test->problem()));
    }
    QVERIFY2(m_test->ready(), qPrintable(m_test->problem()));
    m_shop = std::make_unique<testsupport::ShopFixture>(db());
    m_store = std::make_unique<tickets::TicketStore>(db());
    m_customer = m_shop->customer();
    // The numbers the tests below count on: barcode 0100, price 99.95 and 5 units on hand.
    m_product = m_shop->product("R-1", "0100", "99.95", 5);
}

// Runs after a skipped or failed init too, when some pointers are still null; resetting those does
// nothing. The users of the database go before it.
void EstimatesTest::cleanup() {
    m_store.reset();
    m_shop.reset();
    m_test.reset();
}

void EstimatesTest::takesLinesButNoPaymentsAndNoStock() {
    const qint64 estimate = *m_store->createEstimate(m_customer, 30);
    const auto header = m_store->readTicket(estimate)->header;
    QVERIFY(header.isEstimate && header.isOpen());
    QCOMPARE(header.validUntil, QDate::currentDate().addDays(30));
    QVERIFY(!m_store->addEquipmentByBarcode(estimate, "0100").failed());
    QCOMPARE(available(), 5); // an estimate holds no units
    const auto payment = m_store->takePayment(estimate, "Cash", "10.00");
    QCOMPARE(payment.kind, data::ErrorKind::Refused);
    const auto finalize = m_store->finalizeTicket(estimate);
    QCOMPARE(finalize.kind, data::ErrorKind::Refused);
    // The refusals speak the workstation's language like every other text.
    data::useLanguage(QStringLiteral("es"));
    const QString spanish = m_store->finalizeTicket(estimate).description;
    // The language is shared by the whole program, so English is put back before the check: a
    // failing check leaves the function at once and would leave later tests in Spanish.
    data::useLanguage(QStringLiteral("en"));
    QVERIFY2(spanish.startsWith(QStringLiteral("Un presupuesto")), qPrintable(spanish));
    QCOMPARE(m_shop->count("payment"), 0);
    // The fixture's argument is given a WHERE clause along with the table name, to count sale
    // movements only.
    QCOMPARE(m_shop->count("stockmove WHERE reason = 'sale'"), 0);
}

// The product is put down to 89.95 after the line was added at 99.95, so the ticket's price tells
// which of the two was used.
void EstimatesTest::makesATicketAtTheChosenPrices_data() {
    QTest::addColumn<bool>("todaysPrices");
    QTest::addColumn<QString>("price");
    QTest::newRow("as estimated") << false << "99.95";
    QTest::newRow("today's") << true << "89.95";
}

void EstimatesTest::makesATicketAtTheChosenPrices() {
    QFETCH(bool, todaysPrices);
    QFETCH(QString, price);
    const qint64 estimate = *m_store->createEstimate(m_customer, 30);
    QVERIFY(!m_store->addEquipmentByBarcode(estimate, "0100").failed());
    // Besides the equipment line, an install and a vehicle make go on the estimate, to see that
    // all of them reach the ticket.
    m_shop->install(estimate, "80.00");
    QVERIFY(!m_store->setVehicle(estimate, tickets::VehicleField::Make, "Ford").failed());
    // Must follow the adding of the line: done before it, estimated and today's price would be the
    // same and the rows would prove nothing.
    db().run("UPDATE product SET price = 89.95 WHERE id = ?", {m_product});
    const auto made = m_store->makeTicket(estimate, todaysPrices);
    QVERIFY(made);
    const auto ticket = m_store->readTicket(*made);
    QVERIFY(ticket->header.isOpen() && !ticket->header.isEstimate);
    QCOMPARE(ticket->header.estimateId, estimate);
    QCOMPARE(ticket->header.make, QStringLiteral("Ford"));
    QCOMPARE(ticket->equipment.first().price.toText(), price);
    QCOMPARE(ticket->installs.size(), 1);
    // Making the ticket closes the estimate, and the second attempt below is refused.
    QVERIFY(m_store->readTicket(estimate)->header.isClosed());
    QCOMPARE(m_store->makeTicket(estimate, todaysPrices).failure().kind,
             data::ErrorKind::Refused); // once only
    QCOMPARE(available(), 4);           // the ticket holds the unit now
}

void EstimatesTest::takesNoChangeOnceExpiredOrMadeATicket() {
    const qint64 expired = *m_store->createEstimate(m_customer, 30);
    // Yesterday is the nearest day that has expired.
    db().run("UPDATE sales SET validuntil = ? WHERE id = ?",
             {QDate::currentDate().addDays(-1).toString(Qt::ISODate), expired});
    const auto refused = m_store->addEquipmentByBarcode(expired, "0100");
    QCOMPARE(refused.kind, data::ErrorKind::Refused);
    QVERIFY(refused.description.contains("expired"));
    QVERIFY(m_store->readTicket(expired)->header.hasExpired(QDate::currentDate()));
    QVERIFY(m_store->makeTicket(expired, true)); // still made a ticket, at today's prices
    // The kind of error changes with the state: Refused while the estimate had merely expired,
    // Gone now that it has become a ticket.
    QCOMPARE(m_store->addEquipmentByBarcode(expired, "0100").kind, data::ErrorKind::Gone);
}

void EstimatesTest::printsAsAnEstimateWithItsValidity() {
    const qint64 estimate = *m_store->createEstimate(m_customer, 14);
    const auto invoice = tickets::readInvoice(db(), estimate);
    QVERIFY(invoice);
    // The job's name is checked without printing anything, so this test needs no printer and no
    // PDF tool.
    QCOMPARE(tickets::invoiceJob(*invoice).name, QStringLiteral("Estimate %1").arg(estimate));
    QCOMPARE(invoice->ticket.header.validUntil, QDate::currentDate().addDays(14));
}

// Each task's minutes go on the line with it, and the ticket (or estimate) sums them.
void EstimatesTest::sumsTheInstallTime() {
    // If the insert fails the id falls back to 0, and adding the work below then has no task to
    // find.
    const qint64 task = db().insert("INSERT INTO labor (Category, description, OURS, COG, minutes) "
                                    "VALUES ('Audio', 'Install receiver', 75, 60, 90) RETURNING id")
                            .value_or(0);
    const qint64 estimate = *m_store->createEstimate(m_customer, 30);
    // The same task goes on twice, giving two lines of 90 minutes and the sum of 180. Were the
    // minutes read from the task instead, the change to 10 below would give 20.
    QVERIFY(!m_store->addInstallWork(estimate, task, tickets::ChargeColumn::Ours).failed());
    QVERIFY(!m_store->addInstallWork(estimate, task, tickets::ChargeColumn::Ours).failed());
    db().run("UPDATE labor SET minutes = 10 WHERE id = ?", {task}); // the lines keep theirs
    const auto ticket = m_store->readTicket(estimate);
    QCOMPARE(ticket->installMinutes(), 180);
    // A part that is zero is left out: 180 has no minutes to show, 45 no hours, and 150 has both.
    QCOMPARE(tickets::minutesText(180), QStringLiteral("3 h"));
    QCOMPARE(tickets::minutesText(150), QStringLiteral("2 h 30 min"));
    QCOMPARE(tickets::minutesText(45), QStringLiteral("45 min"));
    const auto made = m_store->makeTicket(estimate, false);
    // The ticket must take over the lines' 180 minutes, although the task says 10 by now.
    QCOMPARE(m_store->readTicket(*made)->installMinutes(), 180);
}

void EstimatesTest::carriesTheInstallTimeInCsv() {
    QTemporaryDir folder;
    const QString file = folder.filePath("install.csv");
    {
        // The file lives in a block of its own so that it is closed, and its text written out,
        // before the import reads it.
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write("Category,Description,Ours,COG,Minutes\nAudio,Install amplifier,150.00,120.00,"
                  "150\n");
    }
    QVERIFY(tickets::importInstallWork(db(), file, false));
    const auto stored = db().query("SELECT OURS, minutes FROM labor WHERE description = 'Install "
                                   "amplifier'");
    // 150 also stands as 150.00 in the Ours column, so the minutes are read by their position in
    // the query, second after the price.
    QCOMPARE(stored->value(1).toInt(), 150);
    const QString exported = folder.filePath("out.csv");
    QVERIFY(tickets::exportInstallWork(db(), exported));
    QFile in(exported);
    QVERIFY(in.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(in.readAll());
    QVERIFY2(text.contains("150.00") && text.contains("Minutes"), qPrintable(text));
}

// Nothing here draws or opens a window, so the tests run without a GUI application.
QTEST_GUILESS_MAIN(EstimatesTest)
#include "tst_estimates.moc"
