/*
 * Loads tickets into a real TicketView and checks what its boxes, labels and grids then show. Each
 * test writes rows through the fixture or plain SQL, calls loadTicket() and looks the child
 * widgets up by object name, so those names are part of what is tested. Several tests load a
 * second time on the same view, to prove that nothing of the earlier ticket, status or tax rate
 * stays behind.
 */
#include "controls/Grid.h"
#include "controls/Look.h"
#include "data/NumberFormat.h"
#include "shop/core/ShopSettings.h"
#include "support/ShopFixture.h"
#include "support/TestDatabase.h"
#include "tickets/gui/TicketView.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

using testsupport::ShopFixture;
using testsupport::TestDatabase;
using tickets::TicketView;

// Covers the display side: amounts as text, captions, colours, and whether the view is visible and
// enabled. A host widget owns the view, as a window would.
class TicketViewTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void computesTheTotals_data();
    void computesTheTotals();
    void showsAnOpenTicket();
    void showsAClosedTicketReadOnly();
    void blanksAVanishedTicket();
    void hidesForNoTicket();
    void showsLongTicketNumbers();
    void captionsTheTaxWithTheShopsRate();

private:
    // findChild() returns null for an unknown object name and the result is dereferenced at once,
    // so renaming a box in the view crashes the test instead of failing a comparison.
    QString total(const char* name) { return m_view->findChild<QLineEdit*>(name)->text(); }
    QString header() { return m_view->findChild<QLabel*>("ticketInfo")->text(); }

    std::unique_ptr<TestDatabase> m_test;
    std::unique_ptr<ShopFixture> m_shop;
    std::unique_ptr<QWidget> m_host;
    // Owned by m_host through the Qt parent, so it is never deleted here and is valid only between
    // init() and cleanup().
    TicketView* m_view = nullptr;
    qint64 m_customer = 0;
};

void TicketViewTest::init() {
    m_test = std::make_unique<TestDatabase>();
    if (m_test->unavailable()) {
        QSKIP(qPrintable(m_test->problem()));
    }
    QVERIFY2(m_test->ready(), qPrintable(m_test->problem()));
    m_shop = std::make_unique<ShopFixture>(m_test->database());
    m_customer = m_shop->customer();
    m_host = std::make_unique<QWidget>();
    m_view = new TicketView(m_test->database(), m_test->messages, nullptr, m_host.get());
    // A child widget counts as visible only while its parent is shown; without this, each
    // isVisible() check would see false whatever the view did.
    m_host->show();
}

void TicketViewTest::cleanup() {
    // Deletes the view along with its host, and does so first because the view was given the
    // database and the messages of m_test.
    m_host.reset();
    m_shop.reset();
    m_test.reset();
}

void TicketViewTest::computesTheTotals_data() {
    QTest::addColumn<QStringList>("equipment"); // "quantity x price"
    QTest::addColumn<QStringList>("installs");  // "quantity x charge"
    QTest::addColumn<QStringList>("payments");
    QTest::addColumn<QStringList>("expected"); // SubTotal, Labor, Tax, Total, Payment, Balance
    // Tax is taken on parts and install work together: 99.98 + 75.00 = 174.98, of which 8.25 % is
    // 14.43585, shown as 14.44. Amounts are shown with at least two digits before the point, hence
    // 00.00 and 05.00.
    QTest::newRow("worked example")
        << QStringList{"2x49.99"} << QStringList{"1x75.00"} << QStringList{}
        << QStringList{"99.98", "75.00", "14.44", "189.42", "00.00", "189.42"};
    QTest::newRow("overpaid") << QStringList{"2x49.99"} << QStringList{"1x75.00"}
                              << QStringList{"200.00"} << QStringList{"99.98",  "75.00",  "14.44",
                                                                      "189.42", "200.00", "-10.58"};
    QTest::newRow("empty ticket") << QStringList{} << QStringList{} << QStringList{}
                                  << QStringList{"00.00", "00.00", "00.00",
                                                 "00.00", "00.00", "00.00"};
    QTest::newRow("credit of five")
        << QStringList{} << QStringList{} << QStringList{"5.00"}
        << QStringList{"00.00", "00.00", "00.00", "00.00", "05.00", "-05.00"};
    // Returned goods reduce the taxed amount: -20.00 + 30.00 = 10.00, with 0.825 of tax shown as
    // 00.83.
    QTest::newRow("negative quantity returns goods")
        << QStringList{"-1x20.00", "3x10.00"} << QStringList{} << QStringList{}
        << QStringList{"10.00", "00.00", "00.83", "10.83", "00.00", "10.83"};
    // Single precision would lose the cents of these.
    QTest::newRow("large amounts stay exact")
        << QStringList{"1x1234567.89", "3x0.01"} << QStringList{"1x9999.99"} << QStringList{"0.01"}
        << QStringList{"1234567.92", "9999.99", "102676.85", "1347244.76", "00.01", "1347244.75"};
}

void TicketViewTest::computesTheTotals() {
    QFETCH(QStringList, equipment);
    QFETCH(QStringList, installs);
    QFETCH(QStringList, payments);
    QFETCH(QStringList, expected);
    const qint64 ticket = m_shop->ticket(m_customer);
    for (const QString& line : equipment) {
        // The text is split at the x: the part before it is the quantity and the rest the price,
        // so "-1x20.00" gives -1 and "20.00".
        m_shop->equipment(ticket, line.section('x', 1), line.section('x', 0, 0).toInt());
    }
    for (const QString& line : installs) {
        m_shop->install(ticket, line.section('x', 1), line.section('x', 0, 0).toInt());
    }
    for (const QString& amount : payments) {
        m_shop->payment(ticket, amount);
    }
    m_view->loadTicket(ticket);
    const QStringList shown = {total("subtotalBox"), total("installTotalBox"), total("taxBox"),
                               total("totalBox"),    total("paymentsBox"),     total("balanceBox")};
    QCOMPARE(shown, expected);
}

void TicketViewTest::captionsTheTaxWithTheShopsRate() {
    const qint64 ticket = m_shop->ticket(m_customer);
    m_shop->equipment(ticket, "10.00", 1);
    m_view->loadTicket(ticket);
    // The pointer is kept across the second load, so the view has to update this same box. The
    // name read by assistive tools must follow the rate, and so must the visible caption checked
    // at the end.
    auto* tax = m_view->findChild<QLineEdit*>("taxBox");
    QCOMPARE(tax->accessibleName(), "Tax (8.25%)");
    shop::ShopSettingsStore settings(m_test->database());
    shop::ShopSettings shop = settings.read();
    shop.taxRate = *shop::parseTaxRate("7.375");
    QVERIFY(!settings.save(shop).failed());
    // The rate was saved through a separate settings store, and nothing tells the view about it.
    // Loading the ticket again is what makes the new rate show.
    m_view->loadTicket(ticket);
    QCOMPARE(tax->accessibleName(), "Tax (7.375%)");
    QCOMPARE(tax->text(), "00.74"); // 7.375 % of 10.00, as the totals show amounts
    const auto captions = m_view->findChildren<QLabel*>();
    QVERIFY(std::any_of(captions.begin(), captions.end(),
                        [](const QLabel* label) { return label->text() == u"Tax (7.375%)"; }));
}

void TicketViewTest::showsAnOpenTicket() {
    const qint64 ticket = m_shop->ticket(m_customer);
    m_test->database().run("UPDATE sales SET year = '2019', make = 'Ford', note = ' spare ' "
                           "WHERE id = ?",
                           {ticket});
    const qint64 line = m_shop->equipment(ticket, "49.99", 2);
    m_shop->install(ticket, "75");
    m_shop->payment(ticket, "10", "Visa");
    m_view->loadTicket(ticket);

    QVERIFY(m_view->isVisible());
    QVERIFY(m_view->isEnabled());
    QVERIFY(!m_view->isLoading());
    QCOMPARE(m_view->currentSalesId(), ticket);
    // The ticket number is padded to four digits, as the format 0000 asks. The comparison stops
    // before the date, which depends on the day the ticket was made.
    QVERIFY(header().startsWith(QStringLiteral("Ticket No: %1              Sales Date: ")
                                    .arg(data::formatNumber(ticket, u"0000"))));
    QCOMPARE(m_view->findChild<QLabel*>("ticketStatus")->text(), "OPEN");
    QCOMPARE(m_view->findChild<QLineEdit*>("yearBox")->text(), "2019");
    QCOMPARE(m_view->findChild<QLineEdit*>("modelBox")->text(), "");
    // The note is shown without the blanks stored around it, and a model that was never set shows
    // as empty text.
    QCOMPARE(m_view->findChild<QPlainTextEdit*>("noteBox")->toPlainText(), "spare");
    QCOMPARE(m_view->palette().color(QPalette::Window), controls::surfaceColour());

    controls::Grid* grid = m_view->equipmentGrid();
    QCOMPARE(grid->rowCount(), 1);
    // Grid rows for lines start at 1. The first cell shows the line's position on the ticket and
    // carries the database id of the line as its item data, so the two must not be confused.
    QCOMPARE(grid->cellItemData(1, 1), line);
    const QStringList cells = {grid->cellText(1, 1), grid->cellText(1, 2), grid->cellText(1, 6),
                               grid->cellText(1, 7), grid->cellText(1, 8), grid->cellText(1, 9),
                               grid->cellText(1, 10)};
    // The extra parentheses keep the commas of the list from being read as separate macro
    // arguments; braces alone do not protect them.
    QCOMPARE(cells, (QStringList{"1", "R-1", "2", "49.99", "99.98", "   ", "Remove"}));
    QCOMPARE(grid->cell(1, 10).fore, controls::attentionColour());
    QCOMPARE(m_view->installGrid()->cellText(1, 4), "75.00");
    QCOMPARE(m_view->installGrid()->cellText(1, 7), "Remove");
    QCOMPARE(m_view->paymentGrid()->cellText(1, 2), "Visa");
    QCOMPARE(m_view->paymentGrid()->cellText(1, 4), "Remove");
}

void TicketViewTest::showsAClosedTicketReadOnly() {
    const qint64 ticket = m_shop->ticket(m_customer, "Close");
    m_shop->equipment(ticket, "10");
    m_shop->install(ticket, "10");
    m_shop->payment(ticket, "10");
    m_view->loadTicket(ticket);
    QVERIFY(m_view->isVisible());
    QVERIFY(!m_view->isEnabled());
    QCOMPARE(m_view->palette().color(QPalette::Window), controls::readOnlyColour());
    QCOMPARE(m_view->findChild<QLabel*>("ticketStatus")->text(), "CLOSE");
    QCOMPARE(m_view->equipmentGrid()->cellText(1, 10), "");
    QCOMPARE(m_view->installGrid()->cellText(1, 7), "");
    QCOMPARE(m_view->paymentGrid()->cellText(1, 4), "");

    // A status that is neither Open nor Close falls between the two: the view stays enabled, but
    // no line offers Remove. Disabling depends on the ticket being closed, while Remove depends on
    // it being open.
    const qint64 odd = m_shop->ticket(m_customer, "Held");
    m_shop->equipment(odd, "10");
    m_view->loadTicket(odd);
    QVERIFY(m_view->isEnabled());
    QCOMPARE(m_view->equipmentGrid()->cellText(1, 10), "");
}

void TicketViewTest::blanksAVanishedTicket() {
    const qint64 ticket = m_shop->ticket(m_customer);
    m_shop->equipment(ticket, "10");
    m_view->loadTicket(ticket);
    // The sales row is deleted behind the view's back, so the second load asks for an id that no
    // longer exists. The view then stays visible and enabled, with blank labels, no lines and zero
    // totals.
    m_test->database().run("DELETE FROM sales WHERE id = ?", {ticket});
    m_view->loadTicket(ticket);
    QCOMPARE(header(), "Ticket No:                Sales Date: ");
    QCOMPARE(m_view->findChild<QLabel*>("ticketStatus")->text(), " ");
    QVERIFY(m_view->isVisible());
    QVERIFY(m_view->isEnabled());
    QCOMPARE(m_view->equipmentGrid()->rowCount(), 0);
    QCOMPARE(total("totalBox"), "00.00");
}

void TicketViewTest::hidesForNoTicket() {
    const qint64 ticket = m_shop->ticket(m_customer);
    m_shop->equipment(ticket, "10");
    m_view->loadTicket(ticket);
    // Zero stands for no ticket: the view hides, and it also clears its grid and totals, so
    // nothing of the last ticket is left when it is shown again.
    m_view->loadTicket(0);
    QVERIFY(!m_view->isVisible());
    QCOMPARE(m_view->currentSalesId(), 0);
    QCOMPARE(m_view->equipmentGrid()->rowCount(), 0);
    QCOMPARE(total("balanceBox"), "00.00");
}

void TicketViewTest::showsLongTicketNumbers() {
    m_test->database().run("INSERT INTO sales (id, customerid, status) VALUES (123456, ?, 'Open')",
                           {m_customer});
    m_view->loadTicket(123456);
    // Four digits are a minimum, so a six-digit number is shown whole. The blank after it in the
    // expected text proves that no digit follows.
    QVERIFY(header().startsWith("Ticket No: 123456 "));
    QCOMPARE(m_view->currentSalesId(), 123456);
    // An estimate and a return carry their letters, as in the ticket list and on paper.
    m_test->database().run("UPDATE sales SET kind = 'estimate' WHERE id = 123456");
    // The letter comes from the kind column, which is read again on each load: E for an estimate
    // and C for a return, while the id itself stays 123456.
    m_view->loadTicket(123456);
    QVERIFY(header().startsWith("Ticket No: E123456 "));
    m_test->database().run("UPDATE sales SET kind = 'return' WHERE id = 123456");
    m_view->loadTicket(123456);
    QVERIFY(header().startsWith("Ticket No: C123456 "));
}

// Widgets need a full application object, so this uses the main function with GUI support.
QTEST_MAIN(TicketViewTest)
#include "tst_ticket_view.moc"
