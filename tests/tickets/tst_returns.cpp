/*
 * Sells, returns and exchanges goods against a test database and checks stock, money, reports and
 * printed names. A typical test calls soldTicket for a finalized sale, opens a return on it with
 * ReturnStore, adds lines with takeBack, then pays and finalizes through TicketStore, because a
 * return is itself a ticket. Lines on a return carry negative quantities, so totals, balances and
 * refunds come out negative. What is left to return is counted over all returns of the sale, open
 * ones included, and two tests check this from separate connections.
 */
#include "reports/core/DayReport.h"
#include "support/ShopFixture.h"
#include "support/TestDatabase.h"
#include "tickets/core/Returns.h"
#include "tickets/core/TicketStore.h"
#include "tickets/documents/Invoice.h"

#include <QTest>
#include <array>
#include <thread>
#include <vector>

using testsupport::TestDatabase;
using tickets::LineKind;
using tickets::TakeBack;

// Returns and exchanges: what comes back is taken from what was sold, at the price it was sold
// for, never more than was sold; finalizing restocks what goes back on the shelf.
class ReturnsTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void startsOnlyFromAFinalizedSale();
    void takesBackUpToWhatWasSold();
    void twoWorkstationsCannotTakeBackMoreThanWasSold();
    void twoWorkstationsReturningAtOnceWaitForEachOther();
    void refundsInstallWorkInPart();
    void restocksOnlyWhatGoesBackOnTheShelf();
    void netsAnExchangeAndOwesTheCustomerTheRest();
    void keepsStoreCreditAboveZero();
    void reportsAndPrintsReturnsApart();
    void namesReturnsAndOriginalsInTheLists_data();
    void namesReturnsAndOriginalsInTheLists();

private:
    data::Database& db() { return m_test->database(); }
    qint64 onHand(qint64 product) {
        return db().query("SELECT qoh FROM product WHERE id = ?", {product})->value(0).toLongLong();
    }
    // A finalized sale of three R-1 at 99.95 and one install at 80.00 to the customer.
    qint64 soldTicket();
    // Builds a request for an equipment line. The last value is a charge, left empty here because
    // equipment goes back at the price it was sold for; only the install test sets one.
    TakeBack equipment(qint64 line, qint64 quantity, bool restock = true) {
        return {LineKind::Equipment, line, quantity, restock, std::nullopt};
    }

    std::unique_ptr<TestDatabase> m_test;
    std::unique_ptr<testsupport::ShopFixture> m_shop;
    std::unique_ptr<tickets::TicketStore> m_tickets;
    std::unique_ptr<tickets::ReturnStore> m_returns;
    qint64 m_customer = 0;
    qint64 m_product = 0;
    // soldTicket fills both line ids, so they are 0 until a test has called it, and a second call
    // would overwrite them.
    qint64 m_soldLine = 0;
    qint64 m_installLine = 0;
};

void ReturnsTest::init() {
    m_test = std::make_unique<TestDatabase>();
    // Without a database the test is skipped; a database that is present but could not be made
    // ready is a failure.
    if (m_test->unavailable()) {
        QSKIP(qPrintable(m_test->problem()));
    }
    QVERIFY2(m_test->ready(), qPrintable(m_test->problem()));
    m_shop = std::make_unique<testsupport::ShopFixture>(db());
    m_tickets = std::make_unique<tickets::TicketStore>(db());
    m_returns = std::make_unique<tickets::ReturnStore>(db());
    m_customer = m_shop->customer();
    m_product = m_shop->product("R-1", "0100", "99.95", 10);
}

// Both stores and the shop work on the database of m_test, so they are released before it, in the
// reverse of the order init made them.
void ReturnsTest::cleanup() {
    m_returns.reset();
    m_tickets.reset();
    m_shop.reset();
    m_test.reset();
}

// Keeps the line ids in the fields for later takeBack calls and returns the ticket id, or 0 if
// finalizing failed. Stock of R-1 drops from 10 to 7.
qint64 ReturnsTest::soldTicket() {
    const qint64 ticket = m_shop->ticket(m_customer);
    m_soldLine = m_shop->equipment(ticket, "99.95", 3, "R-1");
    m_installLine = m_shop->install(ticket, "80.00", 1);
    const auto finalized = m_tickets->finalizeTicket(ticket);
    return finalized.failed() ? 0 : ticket;
}

void ReturnsTest::startsOnlyFromAFinalizedSale() {
    const qint64 open = m_shop->ticket(m_customer);
    // This ticket is a sale, but still open, so nothing has been sold yet that could come back.
    QCOMPARE(m_returns->startReturn(open, "Olivia").failure().kind, data::ErrorKind::Refused);
    const qint64 sold = soldTicket();
    const auto started = m_returns->startReturn(sold, "Olivia");
    QVERIFY(started);
    const auto ticket = m_tickets->readTicket(*started);
    QVERIFY(ticket->header.isReturn && ticket->header.isOpen());
    QCOMPARE(ticket->header.originalId, sold);
    QCOMPARE(ticket->header.customerId, m_customer);
    QCOMPARE(ticket->header.openedBy, QStringLiteral("Olivia"));
    // Finalized first, so that the refusal below comes from its being a return and not from its
    // being open.
    QVERIFY(m_tickets->finalizeTicket(*started).failed() == false);
    // A return is not returned from again.
    QCOMPARE(m_returns->startReturn(*started, "Olivia").failure().kind, data::ErrorKind::Refused);
    // An unknown ticket is told apart from one that may not be returned: NotFound, not Refused.
    QCOMPARE(m_returns->startReturn(999999, "Olivia").failure().kind, data::ErrorKind::NotFound);
}

void ReturnsTest::takesBackUpToWhatWasSold() {
    const qint64 sold = soldTicket();
    const qint64 first = *m_returns->startReturn(sold, QString());
    QVERIFY(!m_returns->takeBack(first, equipment(m_soldLine, 2)).failed());
    QVERIFY(!m_returns->takeBack(first, equipment(m_soldLine, 1)).failed()); // the same line grows
    auto ticket = m_tickets->readTicket(first);
    QCOMPARE(ticket->equipment.size(), 1);
    // Taking back 2 and then 1 of the same sold line gives one line of -3, not two lines.
    QCOMPARE(ticket->equipment.first().quantity, std::optional<qint64>(-3));
    QCOMPARE(ticket->equipment.first().price.toText(), QStringLiteral("99.95"));
    // A second return finds nothing left, and the first cannot grow past what was sold.
    const qint64 second = *m_returns->startReturn(sold, QString());
    // The first return is still open, yet its 3 already count against the sale, so a line is
    // reserved as soon as it is taken back.
    QVERIFY(m_returns->takeBack(second, equipment(m_soldLine, 1)).failed());
    QVERIFY(m_returns->takeBack(first, equipment(m_soldLine, 1)).failed());
    // Nor can the clerk type the line past it, or change its price.
    const qint64 line = ticket->equipment.first().id;
    // The limit also holds for the ordinary line edit of TicketStore: -4 would return one more
    // than the 3 sold.
    QVERIFY(
        m_tickets->changeLine(first, LineKind::Equipment, line, tickets::LineField::Quantity, "-4")
            .failed());
    QVERIFY(
        m_tickets->changeLine(first, LineKind::Equipment, line, tickets::LineField::Price, "120.00")
            .failed());
    // Every sold line is listed, even one with nothing left. Here takenBack is a positive count: 3
    // sold less 3 leaves 0 for the equipment, and the untouched install still has 1.
    const auto left = m_returns->returnableLines(sold);
    QCOMPARE(left->size(), 2);
    QCOMPARE(left->first().takenBack, 3);
    QCOMPARE(left->first().left(), 0);
    QCOMPARE(left->at(1).left(), 1);
    // Quantities to take back are given as positive numbers. A zero or negative one is refused
    // outright, so it cannot turn a return into a sale.
    for (const qint64 bad : {0, -1}) {
        QCOMPARE(m_returns->takeBack(second, equipment(m_soldLine, bad)).kind,
                 data::ErrorKind::Refused);
    }
}

void ReturnsTest::twoWorkstationsCannotTakeBackMoreThanWasSold() {
    const qint64 sold = soldTicket();
    // A second Database with the same settings stands for the other counter; the two share only
    // what is stored.
    data::Database other(m_test->settings());
    tickets::ReturnStore otherReturns(other);
    const qint64 here = *m_returns->startReturn(sold, QString());
    const qint64 there = *otherReturns.startReturn(sold, QString());
    QVERIFY(!m_returns->takeBack(here, equipment(m_soldLine, 2)).failed());
    // 2 are taken here, so 2 more would make 4 of 3 sold. The refusal leaves that return usable,
    // and the 1 that remains goes through on it.
    QVERIFY(otherReturns.takeBack(there, equipment(m_soldLine, 2)).failed());
    QVERIFY(!otherReturns.takeBack(there, equipment(m_soldLine, 1)).failed());
}

// Two counters return the whole of one sold line at the same moment: one return is made, the
// other is told in a sentence that it would take back more than was sold; neither sees the
// database's "deadlock".
void ReturnsTest::twoWorkstationsReturningAtOnceWaitForEachOther() {
    const qint64 sold = soldTicket();
    // The first round is the real race. By the later rounds the line is used up, so both counters
    // must be refused.
    for (int round = 0; round < 3; ++round) {
        std::array<QString, 2> said;
        // Each thread writes only its own element, so no lock is needed; the results are read
        // after both have been joined.
        std::array<bool, 2> made{};
        std::vector<std::thread> counters;
        counters.reserve(2);
        for (size_t at = 0; at < 2; ++at) {
            counters.emplace_back([&, at] {
                // Each thread opens its own database and store, so the two meet in the database
                // and not in shared objects.
                data::Database database(m_test->settings());
                tickets::ReturnStore returns(database);
                // makeReturn starts the return and takes its lines back in one call, so the losing
                // counter gets a single failure to show.
                const auto back = returns.makeReturn(sold, QString(), {equipment(m_soldLine, 3)});
                made[at] = bool(back);
                said[at] = back ? QString() : back.failure().description;
            });
        }
        // Both threads are joined before any check, because a failed check leaves the function,
        // and destroying a running thread would end the program.
        for (std::thread& counter : counters) {
            counter.join();
        }
        // Exactly one return of all 3 in the first round, none in the second and third.
        QCOMPARE(int(made[0]) + int(made[1]), round == 0 ? 1 : 0);
        for (const QString& words : said) {
            QVERIFY2(!words.contains(QStringLiteral("deadlock"), Qt::CaseInsensitive),
                     qPrintable(words));
            // Empty words mean that the return was made; otherwise the text must be the sentence
            // meant for the clerk.
            QVERIFY2(words.isEmpty() || words.contains(QStringLiteral("more than was sold")),
                     qPrintable(words));
        }
    }
}

void ReturnsTest::refundsInstallWorkInPart() {
    const qint64 sold = soldTicket();
    const qint64 back = *m_returns->startReturn(sold, QString());
    // Install work can be refunded for less than it cost, so a charge is given along with the
    // quantity. 90.00 is above the 80.00 charged and is refused; 30.00 passes and is stored as
    // -30.00.
    TakeBack install{LineKind::Install, m_installLine, 1, false, data::Money::fromText(u"90.00")};
    QVERIFY(m_returns->takeBack(back, install).failed()); // more than was charged
    install.charge = data::Money::fromText(u"30.00");
    QVERIFY(!m_returns->takeBack(back, install).failed());
    const auto ticket = m_tickets->readTicket(back);
    QCOMPARE(ticket->installs.first().extendedCharge().toText(), QStringLiteral("-30.00"));
}

void ReturnsTest::restocksOnlyWhatGoesBackOnTheShelf() {
    const qint64 sold = soldTicket();
    QCOMPARE(onHand(m_product), 7);
    const qint64 back = *m_returns->startReturn(sold, QString());
    QVERIFY(!m_returns->takeBack(back, equipment(m_soldLine, 1, true)).failed());
    // Two returns of the same sale may be open at once, as long as together they stay within the 3
    // sold.
    const qint64 faulty = *m_returns->startReturn(sold, QString());
    QVERIFY(!m_returns->takeBack(faulty, equipment(m_soldLine, 1, false)).failed());
    QVERIFY(!m_tickets->finalizeTicket(back).failed());
    QVERIFY(!m_tickets->finalizeTicket(faulty).failed());
    // 7 on hand plus the one good piece makes 8; the faulty one adds nothing.
    QCOMPARE(onHand(m_product), 8);
    const auto moves =
        db().query("SELECT change, ticket FROM stockmove WHERE reason = 'return'", {});
    // The faulty return leaves no stock movement with the reason "return" either, so the single
    // row belongs to the good one.
    QCOMPARE(moves->count(), 1);
    QCOMPARE(moves->value(u"change").toInt(), 1);
    QCOMPARE(moves->value(u"ticket").toLongLong(), back);
}

// One ticket holds what comes back and what goes out; a negative balance is owed to the
// customer, paid as a refund of the clerk's chosen kind.
void ReturnsTest::netsAnExchangeAndOwesTheCustomerTheRest() {
    const qint64 sold = soldTicket();
    const qint64 other = m_shop->product("R-2", "0200", "49.95", 5);
    const qint64 exchange = *m_returns->startReturn(sold, QString());
    QVERIFY(!m_returns->takeBack(exchange, equipment(m_soldLine, 1)).failed());
    // Scanning onto a return adds an ordinary sold line beside the one taken back.
    QVERIFY(!m_tickets->addEquipmentByBarcode(exchange, "0200").failed());
    auto ticket = m_tickets->readTicket(exchange);
    // -99.95 for R-1 coming back and 49.95 for R-2 going out make -50.00.
    QCOMPARE(ticket->totals.subTotal().toText(), QStringLiteral("-50.00"));
    const data::Money owed = ticket->totals.balance();
    QVERIFY(owed.cents() < 0);
    // The negative balance is passed on as it stands: a payment below zero is a refund, and it
    // brings the balance to exactly 0.
    QVERIFY(!m_tickets->takePayment(exchange, "Visa", owed.toText()).failed());
    QCOMPARE(m_tickets->readTicket(exchange)->totals.balance().cents(), 0);
    QVERIFY(!m_tickets->finalizeTicket(exchange).failed());
    // Finalizing moves stock both ways: R-1 goes from 7 to 8, R-2 from 5 to 4.
    QCOMPARE(onHand(m_product), 8);
    QCOMPARE(onHand(other), 4);
}

void ReturnsTest::keepsStoreCreditAboveZero() {
    const qint64 sold = soldTicket();
    const qint64 back = *m_returns->startReturn(sold, QString());
    QVERIFY(!m_returns->takeBack(back, equipment(m_soldLine, 1)).failed());
    // A refund of the store credit kind is kept for the customer instead of being paid out, so
    // -50.00 here becomes 50.00 of credit.
    QVERIFY(!m_tickets->takePayment(back, tickets::storeCreditKind(), "-50.00").failed());
    QCOMPARE(m_returns->storeCredit(m_customer)->cents(), 0); // not until it is finalized
    QVERIFY(!m_tickets->finalizeTicket(back).failed());
    QCOMPARE(m_returns->storeCredit(m_customer)->toText(), QStringLiteral("50.00"));
    const qint64 spend = m_shop->ticket(m_customer);
    m_shop->equipment(spend, "99.95", 1, "R-1");
    // The payment is accepted although only 50.00 is there; the credit is checked when the ticket
    // is finalized, and the refusal names what is available.
    QVERIFY(!m_tickets->takePayment(spend, tickets::storeCreditKind(), "60.00").failed());
    const auto refused = m_tickets->finalizeTicket(spend);
    QCOMPARE(refused.kind, data::ErrorKind::Refused);
    QVERIFY(refused.description.contains("50.00"));
    const qint64 payment =
        db().query("SELECT id FROM payment WHERE salesid = ?", {spend})->value(0).toLongLong();
    // The refused ticket stays open, so the payment can be taken off and a smaller one put in its
    // place.
    QVERIFY(!m_tickets->removePayment(spend, payment).failed());
    QVERIFY(!m_tickets->takePayment(spend, tickets::storeCreditKind(), "50.00").failed());
    QVERIFY(!m_tickets->finalizeTicket(spend).failed());
    // 50.00 earned less 50.00 spent leaves nothing.
    QCOMPARE(m_returns->storeCredit(m_customer)->cents(), 0);
}

// The day report counts the return apart and nets it in; the return prints as a credit note.
void ReturnsTest::reportsAndPrintsReturnsApart() {
    const qint64 sold = soldTicket();
    const qint64 back = *m_returns->startReturn(sold, QString());
    QVERIFY(!m_returns->takeBack(back, equipment(m_soldLine, 1)).failed());
    QVERIFY(!m_tickets->takePayment(back, "Visa", "-108.20").failed());
    QVERIFY(!m_tickets->finalizeTicket(back).failed());
    const QDate today = QDate::currentDate();
    const auto report = reports::readDayReport(db(), today, today);
    QVERIFY(report);
    // Only the sale counts as finalized, and its parts stay at 3 times 99.95, or 299.85; the
    // return does not lower them.
    QCOMPARE(report->finalized, 1);
    QCOMPARE(report->parts.toText(), QStringLiteral("299.85"));
    QCOMPARE(report->returns.count, 1);
    QCOMPARE(report->returns.parts.toText(), QStringLiteral("-99.95"));
    QCOMPARE(report->returns.total.toText(), QStringLiteral("-108.20"));
    QCOMPARE(report->returns.refundsByKind.size(), 1);
    QCOMPARE(report->returns.refundsByKind.first().second.toText(), QStringLiteral("-108.20"));
    // The total of the returns is already negative, so it is added and not subtracted.
    QCOMPARE(report->netTakings(), report->total + report->returns.total);
    const auto invoice = tickets::readInvoice(db(), back);
    QVERIFY(invoice);
    QCOMPARE(tickets::invoiceJob(*invoice).name, QStringLiteral("Credit Note %1").arg(back));
    QVERIFY(invoice->originalSold.isValid());
}

void ReturnsTest::namesReturnsAndOriginalsInTheLists_data() {
    QTest::addColumn<qint64>("original");
    QTest::addColumn<qint64>("firstReturn");
    QTest::addColumn<qint64>("returns");
    QTest::addColumn<QString>("shown");
    // An original of 0 means that the ticket is no return, and a firstReturn of 0 that nothing
    // came back from it. Numbers are filled up to four digits, and returns get a C in front.
    QTest::newRow("a sale") << qint64(0) << qint64(0) << qint64(0) << "Close";
    QTest::newRow("a return") << qint64(7) << qint64(0) << qint64(0) << "Return of 0007 (Close)";
    QTest::newRow("returned once")
        << qint64(0) << qint64(12) << qint64(1) << "Close, returned on C0012";
    // Only the first return is named and the others are counted: 3 returns give "and 2 more".
    QTest::newRow("returned thrice")
        << qint64(0) << qint64(12) << qint64(3) << "Close, returned on C0012 and 2 more";
}

void ReturnsTest::namesReturnsAndOriginalsInTheLists() {
    QFETCH(qint64, original);
    QFETCH(qint64, firstReturn);
    QFETCH(qint64, returns);
    QFETCH(QString, shown);
    // The blanks around the status are there on purpose: the shown text must come out without
    // them.
    QCOMPARE(tickets::statusText(" Close ", original, firstReturn, returns), shown);
}

QTEST_GUILESS_MAIN(ReturnsTest)
#include "tst_returns.moc"
