/*
 * Runs store actions over a connection that was opened before a PostgreSQL restart, and checks
 * both the outcome and the data left behind. init builds an open ticket with one equipment line
 * and reads it through the store; each test then restarts the server and makes its store call as
 * the first use of the database since.
 */
#include "support/ShopFixture.h"
#include "support/TestDatabase.h"
#include "tickets/core/TicketStore.h"

#include <QProcess>
#include <QTest>

using testsupport::ShopFixture;
using testsupport::TestDatabase;

// The counter after the database server restarted under it: the first action opens a new
// connection and goes through, or says why not.
class ReconnectTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void finalizesAfterTheServerRestarts();
    void scansAfterTheServerRestarts();

private:
    void restartServer();

    std::unique_ptr<TestDatabase> m_test;
    std::unique_ptr<ShopFixture> m_shop;
    std::unique_ptr<tickets::TicketStore> m_store;
    qint64 m_ticket = 0;
};

void ReconnectTest::init() {
    // The variable holds a shell command that restarts the server; without it, or on another
    // backend, there is nothing to test.
    if (testsupport::backendUnderTest() != data::Backend::Postgres ||
        qEnvironmentVariableIsEmpty("QUILLBAY_TEST_PG_RESTART")) {
        QSKIP("needs the PostgreSQL test server and the means to restart it");
    }
    m_test = std::make_unique<TestDatabase>();
    QVERIFY2(m_test->ready(), qPrintable(m_test->problem()));
    m_shop = std::make_unique<ShopFixture>(m_test->database());
    m_store = std::make_unique<tickets::TicketStore>(m_test->database());
    m_ticket = m_shop->ticket(m_shop->customer());
    m_shop->product("R-1", "111", "10", 5);
    m_shop->equipment(m_ticket, "10", 1, "R-1");
    QVERIFY(m_store->readTicket(m_ticket)); // the connection is open and kept
}

// The store and the shop were built on the database of m_test, so they go before it.
void ReconnectTest::cleanup() {
    m_store.reset();
    m_shop.reset();
    m_test.reset();
}

void ReconnectTest::restartServer() {
    // execute waits for the command to end, so the store is not called while it still runs.
    QCOMPARE(QProcess::execute("sh", {"-c", qEnvironmentVariable("QUILLBAY_TEST_PG_RESTART")}), 0);
}

void ReconnectTest::finalizesAfterTheServerRestarts() {
    restartServer();
    const data::Outcome finalized = m_store->finalizeTicket(m_ticket);
    QVERIFY2(!finalized.failed(), qPrintable(finalized.description));
    QVERIFY(m_store->readTicket(m_ticket)->header.isClosed());
    // 5 on hand less the 1 sold leaves 4, so the sale was booked once and not repeated by the
    // reconnect.
    QCOMPARE(m_test->database().query("SELECT qoh FROM product")->value(0).toInt(), 4);
}

void ReconnectTest::scansAfterTheServerRestarts() {
    restartServer();
    const data::Outcome scanned = m_store->addEquipmentByBarcode(m_ticket, "111");
    QVERIFY2(!scanned.failed(), qPrintable(scanned.description));
    // The barcode belongs to R-1, which the ticket already holds; the scan adds a second line
    // instead of raising the first one's quantity.
    QCOMPARE(m_store->readTicket(m_ticket)->equipment.size(), 2);
}

QTEST_GUILESS_MAIN(ReconnectTest)
#include "tst_reconnect.moc"
