/*
 * Drives the counter's sales window from the outside, with clicks, keys and signals, and checks
 * what its ticket list, ticket panel and splitter show and what the database then holds. Before a
 * test a fresh test database, a shop fixture that writes rows and a visible window are built in
 * that order. A test puts its rows in first and then selects the customer, which fills the list; a
 * double click opens a ticket from it. Questions the window would ask go to the test database's
 * message recorder, so answers must be queued there before the click that leads to them.
 */
#include "controls/Command.h"
#include "controls/Grid.h"
#include "controls/Look.h"
#include "controls/Splitter.h"
#include "controls/Twips.h"
#include "counter/SalesWindow.h"
#include "customers/gui/CustomerRecordPanel.h"
#include "data/NumberFormat.h"
#include "support/ShopFixture.h"
#include "support/TestDatabase.h"
#include "tickets/core/Returns.h"
#include "tickets/gui/TicketView.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

using counter::SalesWindow;
using testsupport::ShopFixture;
using testsupport::TestDatabase;

class SalesWindowTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void startsWithoutTouchingTheDatabase();
    void listsACustomersTickets();
    void listsNothingForANewCustomer();
    void makesANewTicket();
    void holdsItsShortcutsWhileACellIsEdited();
    void saysWhatToDoWhileNoTicketIsShown();
    void opensATicketByDoubleClick();
    void offersAReturnOfAFinalizedSaleOnly();
    void makesAnEstimateAndATicketOfIt();
    void removesOnlyFromInsideTheRemoveCell_data();
    void removesOnlyFromInsideTheRemoveCell();
    void removesATicketWithEverythingOnIt();
    void keepsTheCustomerAreaWithinItsLimits();
    void scrollsTheTicketPanel_data();
    void scrollsTheTicketPanel();
    void scrollsInTheWindow();

private:
    // Found by object name at each call and not kept, since a test may destroy the window.
    // Renaming the widget in the window makes this return null.
    controls::Grid* tickets() { return m_window->findChild<controls::Grid*>("ticketList"); }
    controls::Splitter* splitter() { return m_window->findChild<controls::Splitter*>("splitter"); }
    // Selecting the customer loads the list, so rows written to the database have to be there
    // before this call.
    void showCustomer(qint64 id) { m_window->customerInfo()->setCustomerId(id); }
    void doubleClickTicket(int row);
    // The offset counts from the top left corner of the row's Remove cell and may be negative, to
    // land outside it.
    void releaseAt(int row, QPoint offset, Qt::MouseButton button = Qt::LeftButton);

    // Members are destroyed in reverse order, so the window goes first and the database it works
    // on last. Keep the database on top.
    std::unique_ptr<TestDatabase> m_test;
    std::unique_ptr<ShopFixture> m_shop;
    std::unique_ptr<SalesWindow> m_window;
};

// Runs before each test function, and again for each data row, so no test sees the rows of
// another. Without a usable database the test is skipped, while a database that is there but not
// ready is a failure.
void SalesWindowTest::init() {
    m_test = std::make_unique<TestDatabase>();
    if (m_test->unavailable()) {
        QSKIP(qPrintable(m_test->problem()));
    }
    QVERIFY2(m_test->ready(), qPrintable(m_test->problem()));
    m_shop = std::make_unique<ShopFixture>(m_test->database());
    m_window = std::make_unique<SalesWindow>(m_test->database(), m_test->messages);
    m_window->show();
    // Clicks and visibility checks mean nothing until the window system has really shown the
    // window.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

// The window and the fixture both work on the test's database, so they are let go before it.
void SalesWindowTest::cleanup() {
    m_window.reset();
    m_shop.reset();
    m_test.reset();
}

// Sends a plain click and then a double click to the middle of the ticket number cell, as a hand
// would. The events go to the viewport because cell rectangles are in its coordinates, not in
// those of the grid's frame.
void SalesWindowTest::doubleClickTicket(int row) {
    const QPoint at = tickets()->cellRect(row, 1).center();
    QTest::mouseClick(tickets()->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(tickets()->viewport(), Qt::LeftButton, {}, at);
}

// Sends a release without a press, since removal hangs on where the button is let go. The row is
// selected through its number cell first, so that the position of the release alone decides
// whether the Remove cell was hit.
void SalesWindowTest::releaseAt(int row, QPoint offset, Qt::MouseButton button) {
    tickets()->setSelectedCell(row, 1);
    const QRect cell = tickets()->cellRect(row, 7);
    QTest::mouseRelease(tickets()->viewport(), button, {}, cell.topLeft() + offset);
}

void SalesWindowTest::startsWithoutTouchingTheDatabase() {
    // With the database out of reach only the customer panel's state list complains, once,
    // in plain words.
    m_window.reset();
    // The window built for each test may have left messages; cleared, the count of one below
    // belongs to the new window alone.
    m_test->messages.shown.clear();
    // A copy, so the working settings can be put back after the lines below overwrite them.
    const auto good = m_test->settings().value;
    // The file, the server and the port are all spoilt, so that neither a file nor a server can be
    // reached through these settings.
    m_test->settings().value.file = "/nonexistent-folder/shop.db";
    m_test->settings().value.serverName = "127.0.0.1";
    m_test->settings().value.port = 1;
    SalesWindow window(m_test->database(), m_test->messages);
    window.show();
    QCOMPARE(m_test->messages.shown.size(), 1);
    // A colon is taken as the mark of a technical error text, so the message must hold none.
    QVERIFY2(!m_test->messages.shown[0].contains(':'), qPrintable(m_test->messages.shown[0]));
    m_test->settings().value = good;

    QCOMPARE(window.windowTitle(), "Sales");
    QVERIFY(!window.ticketView()->isVisible());
    QVERIFY(!window.findChild<QPushButton*>("printTicketButton")->isVisible());
    // Rows count from 1 and the count leaves the header out, so an empty list gives 0.
    QCOMPARE(window.findChild<controls::Grid*>("ticketList")->rowCount(), 0);
    // 32 percent is the customer area's normal share of the height; the tests of folding come back
    // to the same number.
    QCOMPARE(window.findChild<controls::Splitter*>("splitter")->splitPercent(), 32);
    QVERIFY(!window.findChild<QCheckBox*>("autoHideBox")->isChecked());
    QCOMPARE(window.findChild<controls::Grid*>("equipmentGrid")->columnKey(10), "action");
}

void SalesWindowTest::listsACustomersTickets() {
    const qint64 customer = m_shop->customer();
    // The later ticket is written first and so gets its id first. Listed by id it would come on
    // top; the checks below want it in row 2, by date.
    const qint64 later = m_shop->ticket(customer, "Open", "2026-12-02 09:00:00");
    const qint64 earlier = m_shop->ticket(customer, "Open", "2026-11-30 09:00:00");
    m_test->database().run("UPDATE sales SET openedby = 'Carla Clerk', finalizedby = 'Manny "
                           "Manager' WHERE id = ?",
                           {earlier});
    m_shop->close(earlier);
    m_test->database().run("UPDATE sales SET openedby = 'Carla Clerk' WHERE id = ?", {later});
    // A ticket of somebody else, which must not appear: the list has three rows, not four.
    m_shop->ticket(m_shop->customer("Other"));
    // Written directly to choose the id. Six digits are more than the four of the number format,
    // and row 3 must show them all.
    m_test->database().run(
        "INSERT INTO sales (id, customerid, status, saledate) VALUES (123456, ?, 'Open', ?)",
        {customer, "2026-12-03 09:00:00"});
    m_test->database().run("UPDATE sales SET year = '2019', make = 'Ford' WHERE id = ?", {later});
    showCustomer(customer);

    QCOMPARE(tickets()->rowCount(), 3);
    // The number cell carries the ticket's id as its data, apart from the text it shows; the row
    // is tied to its ticket by this.
    QCOMPARE(tickets()->cellItemData(1, 1), earlier);
    QCOMPARE(tickets()->cellText(1, 1), data::formatNumber(earlier, u"0000"));
    QCOMPARE(tickets()->cellText(1, 2), "Close");
    // A closed ticket can't be removed, so its cell in the Remove column stays blank.
    QCOMPARE(tickets()->cellText(1, 7), "");
    QCOMPARE(tickets()->cellText(2, 4), "2019");
    QCOMPARE(tickets()->cellText(2, 5), "Ford");
    // This ticket was given a year and a make but no model, and the column after the make then
    // holds three blanks, not an empty text.
    QCOMPARE(tickets()->cellText(2, 6), "   ");
    QCOMPARE(tickets()->cellText(2, 7), "Remove");
    // Both names appear with a slash between them once somebody finalized the ticket; an open one
    // shows the opener alone, without a slash.
    QCOMPARE(tickets()->cellText(1, 8), "Carla Clerk / Manny Manager");
    QCOMPARE(tickets()->cellText(2, 8), "Carla Clerk");
    QCOMPARE(tickets()->cell(2, 7).fore, controls::attentionColour());
    QCOMPARE(tickets()->cellText(3, 1), "123456");
    QCOMPARE(tickets()->cellText(2, 3), data::dateTimeText(QStringLiteral("2026-12-02 09:00:00")));
    // Choosing a customer lists the tickets but opens none of them.
    QVERIFY(!m_window->ticketView()->isVisible());
    QCOMPARE(m_window->currentCustomerId(), customer);
}

// A ticket is opened first, so that changing to a customer without tickets has something to take
// away: the rows and the panel both have to go.
void SalesWindowTest::listsNothingForANewCustomer() {
    const qint64 customer = m_shop->customer();
    m_shop->ticket(customer);
    showCustomer(customer);
    doubleClickTicket(1);
    QVERIFY(m_window->ticketView()->isVisible());
    showCustomer(m_shop->customer("New"));
    QCOMPARE(tickets()->rowCount(), 0);
    QVERIFY(!m_window->ticketView()->isVisible());
    // Hidden but still enabled: the panel must not carry a disabled state over to the next ticket.
    QVERIFY(m_window->ticketView()->isEnabled());
}

void SalesWindowTest::makesANewTicket() {
    auto* button = m_window->findChild<QPushButton*>("newTicketButton");
    // With no customer chosen the button does nothing, and above all writes no sale without an
    // owner.
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(m_shop->count("sales"), 0);

    const qint64 customer = m_shop->customer();
    showCustomer(customer);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(tickets()->rowCount(), 1);
    QCOMPARE(tickets()->cellText(1, 2), "Open");
    QCOMPARE(tickets()->cellText(1, 7), "Remove");
    // The new ticket is only listed; opening it still takes a double click. An estimate, in
    // contrast, opens at once.
    QVERIFY(!m_window->ticketView()->isVisible());
    // The query needs no condition, because the table holds just the one sale made by the click.
    const auto row = m_test->database().query("SELECT * FROM sales");
    QCOMPARE(row->value(u"id").toLongLong(), tickets()->cellItemData(1, 1));
    QCOMPARE(row->value(u"customerid").toLongLong(), customer);
    QVERIFY(!data::fieldText(row->value(u"saledate")).trimmed().isEmpty());
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(tickets()->rowCount(), 2);
    // The second ticket goes below the first and has the higher id.
    QVERIFY(tickets()->cellItemData(2, 1) > tickets()->cellItemData(1, 1));
}

// F5 makes a ticket as "New Ticket" does, but not while a cell editor has the keyboard.
void SalesWindowTest::holdsItsShortcutsWhileACellIsEdited() {
    const qint64 customer = m_shop->customer();
    showCustomer(customer);
    // Window shortcuts answer only in the active window, so it is activated before the key is
    // sent.
    m_window->activateWindow();
    QTest::keyClick(m_window.get(), Qt::Key_F5);
    QCOMPARE(tickets()->rowCount(), 1);
    // The list is made editable for this test only, to get a cell editor that takes the keyboard;
    // it is set back below.
    tickets()->setEditable(true);
    tickets()->setFocus();
    tickets()->setSelectedCell(1, 3);
    QTest::keyClick(tickets(), Qt::Key_F2); // the grid's own key: it edits the cell
    QVERIFY(tickets()->isEditing());
    // Sent to the widget that has the focus, which is the editor, as a real key press would be.
    // The number of sales then has to stay at 1.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
    QCOMPARE(m_shop->count("sales"), 1);
    // Once the editor is gone the same key works again, which shows that the shortcut was only
    // held back and not lost.
    tickets()->endEdit(false);
    tickets()->setEditable(false);
    m_window->activateWindow();
    QTest::keyClick(m_window.get(), Qt::Key_F5);
    QCOMPARE(m_shop->count("sales"), 2);
}

// Follows the hint through its three states: no customer, a customer without an open ticket, and a
// ticket shown, which hides it. The texts name the keys, so they change together with the
// shortcuts.
void SalesWindowTest::saysWhatToDoWhileNoTicketIsShown() {
    auto* hint = m_window->findChild<QLabel*>("paneHint");
    QVERIFY(hint->isVisible());
    QCOMPARE(hint->text(), "Choose a customer: Lookup... (F2) or Clear / New");
    const qint64 customer = m_shop->customer();
    const qint64 ticket = m_shop->ticket(customer);
    showCustomer(customer);
    QCOMPARE(hint->text(), "Choose a ticket above, or New Ticket (F5)");
    QVERIFY(hint->isVisible());
    m_window->showTicket(customer, ticket);
    QVERIFY(m_window->ticketView()->isVisible());
    QVERIFY(!hint->isVisible());
}

void SalesWindowTest::opensATicketByDoubleClick() {
    const qint64 customer = m_shop->customer();
    m_shop->ticket(customer, "Open", "2026-12-01 09:00:00");
    const qint64 second = m_shop->ticket(customer, "Open", "2026-12-02 09:00:00");
    showCustomer(customer);
    doubleClickTicket(2);
    QCOMPARE(m_window->currentSalesId(), second);
    QVERIFY(m_window->ticketView()->isVisible());
    QVERIFY(m_window->findChild<QPushButton*>("printTicketButton")->isVisible());
    // Auto hide is off at the start, so opening a ticket leaves the customer area at its normal
    // size.
    QCOMPARE(splitter()->splitPercent(), 32);

    auto* folded = m_window->findChild<QLabel*>("foldedCustomerBar");
    auto* boxes = m_window->findChild<QWidget*>("ticketListArea");
    // Ticking the box while a ticket is shown folds the area at once and doesn't wait for the next
    // ticket.
    m_window->findChild<QCheckBox*>("autoHideBox")->click();
    QVERIFY(splitter()->splitPercent() < 10);
    QVERIFY(folded->isVisible()); // a bar with its caption, no boxes left to tab into
    QVERIFY(!boxes->isVisible());
    // Brings the area back although auto hide stays ticked; only opening another ticket, as done
    // below, folds it again.
    m_window->findChild<QToolButton*>("scrollDownButton")->click();
    QCOMPARE(splitter()->splitPercent(), 32);
    QVERIFY(!folded->isVisible());
    QVERIFY(boxes->isVisible());
    doubleClickTicket(1);
    QVERIFY(splitter()->splitPercent() < 10);
}

// "Return / Exchange..." is offered for a finalized sale, not for an open ticket or a return;
// a return is listed by its credit note number with its original, and the customer's store
// credit shows once a return gave some.
void SalesWindowTest::offersAReturnOfAFinalizedSaleOnly() {
    const qint64 customer = m_shop->customer();
    const qint64 sold = m_shop->ticket(customer, "Open", "2026-12-01 09:00:00");
    // The id of the sold line is kept because the return has to name the line it takes back.
    const qint64 line = m_shop->equipment(sold, "99.95", 1);
    m_shop->close(sold);
    const qint64 open = m_shop->ticket(customer, "Open", "2026-12-02 09:00:00");
    tickets::ReturnStore returns(m_test->database());
    const qint64 back = *returns.makeReturn(
        sold, QString(), {{tickets::LineKind::Equipment, line, 1, true, std::nullopt}});
    // A negative payment gives money back. Paid out as store credit, -50.00 becomes the customer's
    // credit of 50.00, which the label at the end shows without the sign.
    m_shop->payment(back, "-50.00", tickets::storeCreditKind());
    m_shop->close(back);
    showCustomer(customer);
    auto* returnButton = m_window->findChild<QPushButton*>("returnButton");
    // The pairs are a row and whether a return is offered there: row 1 is the closed sale, row 2
    // the open ticket and row 3 the return itself.
    const QList<std::pair<int, bool>> rows{{1, true}, {2, false}, {3, false}};
    for (const auto& [row, offered] : rows) {
        doubleClickTicket(row);
        QCOMPARE(returnButton->isVisible(), offered);
    }
    Q_UNUSED(open);
    // A credit note has the letter C before the padded id; the cell beside it names the original
    // sale.
    QCOMPARE(tickets()->cellText(3, 1), QStringLiteral("C") + data::formatNumber(back, u"0000"));
    QVERIFY(tickets()->cellText(3, 2).contains(data::formatNumber(sold, u"0000")));
    // The sale names its return, and the return's panel its number with the C.
    QCOMPARE(tickets()->cellText(1, 2),
             QStringLiteral("Close, returned on C") + data::formatNumber(back, u"0000"));
    doubleClickTicket(3);
    auto* info = m_window->findChild<QLabel*>("ticketInfo");
    QVERIFY(info->text().contains(QStringLiteral("C") + data::formatNumber(back, u"0000")));
    auto* credit = m_window->findChild<QLabel*>("storeCreditLabel");
    QVERIFY(credit->isVisible());
    QCOMPARE(credit->text(), QStringLiteral("Store credit: 50.00"));
}

// "New Estimate" opens an estimate, listed with its kind; "Make Ticket" turns it into an open
// ticket, shown at once.
void SalesWindowTest::makesAnEstimateAndATicketOfIt() {
    const qint64 customer = m_shop->customer();
    showCustomer(customer);
    // Unlike a new ticket, the estimate is shown straight away, so its id can be read from the
    // window.
    m_window->findChild<QPushButton*>("newEstimateButton")->click();
    const qint64 estimate = m_window->currentSalesId();
    QVERIFY(estimate > 0);
    // The letter E before the padded id tells an estimate from a ticket; the id itself comes from
    // the same sales numbers.
    QCOMPARE(tickets()->cellText(1, 1),
             QStringLiteral("E") + data::formatNumber(estimate, u"0000"));
    QVERIFY(tickets()->cellText(1, 2).startsWith(QStringLiteral("Estimate, valid to")));
    // An estimate takes no payment: none is offered and no balance is shown.
    auto* payment = m_window->findChild<QPushButton*>("paymentButton");
    QVERIFY(!payment->isEnabled());
    QVERIFY(!m_window->findChild<QLineEdit*>("balanceBox")->isVisible());
    QCOMPARE(m_window->findChild<QPushButton*>("printTicketButton")->text(),
             QStringLiteral("Print Estimate"));
    auto* makeTicket = m_window->findChild<QPushButton*>("makeTicketButton");
    QVERIFY(makeTicket->isVisible());
    // No choice answer is queued yet, and the question then counts as cancelled.
    makeTicket->click(); // cancelled (Escape): the estimate stays as it is
    QCOMPARE(m_window->currentSalesId(), estimate);
    QCOMPARE(tickets()->rowCount(), 1);
    QVERIFY(makeTicket->isVisible());
    // Finalizing an estimate is refused at once, without first asking to close it.
    m_test->messages.asked.clear();
    // Triggered as a command and not by its button, so the refusal has to come from the command
    // itself.
    m_window->ticketView()->commands().finalize->trigger();
    QVERIFY(m_test->messages.asked.isEmpty());
    QVERIFY(m_test->messages.shown.constLast().startsWith(QStringLiteral("An estimate is not")));
    // Now an answer is waiting, so the next click goes through and makes the ticket.
    m_test->messages.choiceAnswers = {false};
    makeTicket->click();
    const qint64 ticket = m_window->currentSalesId();
    QVERIFY(ticket != estimate);
    QVERIFY(!makeTicket->isVisible());
    // The estimate isn't replaced: it stays in row 1 and the ticket made from it is added as row
    // 2.
    QCOMPARE(tickets()->rowCount(), 2);
    // Each names the other, in the list and on the panel.
    const QString ticketNumber = data::formatNumber(ticket, u"0000");
    const QString estimateNumber = data::formatNumber(estimate, u"0000");
    QCOMPARE(tickets()->cellText(1, 2), QStringLiteral("Estimate, made ticket ") + ticketNumber);
    QCOMPARE(tickets()->cellText(2, 2), QStringLiteral("Open, from E") + estimateNumber);
    auto* info = m_window->findChild<QLabel*>("ticketInfo");
    QVERIFY(info->text().contains(QStringLiteral("From estimate E") + estimateNumber));
    // The same button and box that were held back for the estimate are there again for the ticket.
    QVERIFY(payment->isEnabled());
    QVERIFY(m_window->findChild<QLineEdit*>("balanceBox")->isVisible());
}

// Where a release counts as a hit. In the rows that must not ask, the answer is still Yes, so a
// question asked by mistake would also remove the ticket and show up in the counts.
void SalesWindowTest::removesOnlyFromInsideTheRemoveCell_data() {
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("removed");
    QTest::newRow("inside, Yes") << QPoint(5, 5) << int(Qt::LeftButton) << true << true << true;
    QTest::newRow("inside, No") << QPoint(5, 5) << int(Qt::LeftButton) << false << true << false;
    // The first pixel column and the first pixel row belong to the border: an offset of 0 misses,
    // while 5 and 5 is inside.
    QTest::newRow("on the left border")
        << QPoint(0, 5) << int(Qt::LeftButton) << true << false << false;
    QTest::newRow("on the top border")
        << QPoint(5, 0) << int(Qt::LeftButton) << true << false << false;
    QTest::newRow("right button") << QPoint(5, 5) << int(Qt::RightButton) << true << false << false;
    QTest::newRow("left of the cell")
        << QPoint(-5, 5) << int(Qt::LeftButton) << true << false << false;
}

void SalesWindowTest::removesOnlyFromInsideTheRemoveCell() {
    QFETCH(QPoint, offset);
    QFETCH(int, button);
    QFETCH(bool, answer);
    QFETCH(bool, asked);
    QFETCH(bool, removed);
    const qint64 customer = m_shop->customer();
    const qint64 ticket = m_shop->ticket(customer);
    showCustomer(customer);
    // The question must repeat the date just as the list shows it, so the text is taken from the
    // cell before the row can vanish.
    const QString question =
        QStringLiteral("Remove ticket # %1 created on %2?")
            .arg(data::formatNumber(ticket, u"0000"), tickets()->cellText(1, 3));
    m_test->messages.yesNoAnswers = {answer};
    releaseAt(1, offset, static_cast<Qt::MouseButton>(button));
    // Compares the whole list of questions, so asking twice fails as well as asking the wrong
    // thing.
    QCOMPARE(m_test->messages.asked, asked ? QStringList{question} : QStringList{});
    QCOMPARE(m_shop->count("sales"), removed ? 0 : 1);
    QCOMPARE(tickets()->rowCount(), removed ? 0 : 1);
}

void SalesWindowTest::removesATicketWithEverythingOnIt() {
    const qint64 customer = m_shop->customer();
    const qint64 closed = m_shop->ticket(customer, "Open", "2026-11-01 09:00:00");
    const qint64 open = m_shop->ticket(customer, "Open", "2026-12-01 09:00:00");
    // In stock with 5 pieces; removing the ticket must leave that number alone.
    const qint64 product = m_shop->product("R-1", "012345678905", "10", 5);
    // Both tickets get one line of each kind, so that what is left afterwards shows whose lines
    // were deleted.
    for (const qint64 ticket : {closed, open}) {
        m_shop->equipment(ticket, "10");
        m_shop->install(ticket, "20");
        m_shop->payment(ticket, "5");
    }
    m_shop->close(closed);
    showCustomer(customer);
    // Two Yes answers are ready, so a question about the closed ticket would be accepted and its
    // loss noticed.
    m_test->messages.yesNoAnswers = {true, true};
    releaseAt(1, {5, 5}); // the closed ticket has no Remove cell
    QVERIFY(m_test->messages.asked.isEmpty());
    releaseAt(2, {5, 5});
    // One row remains in each table, those of the closed ticket: the open ticket's lines and
    // payment went with it.
    QCOMPARE(m_shop->count("sales"), 1);
    QCOMPARE(m_shop->count("salesitem"), 1);
    QCOMPARE(m_shop->count("saleslabor"), 1);
    QCOMPARE(m_shop->count("payment"), 1);
    QCOMPARE(m_test->database()
                 .query("SELECT qoh FROM product WHERE id = ?", {product})
                 ->value(u"qoh")
                 .toInt(),
             5);
    QCOMPARE(tickets()->rowCount(), 1);
    QVERIFY(!m_window->ticketView()->isVisible());
}

void SalesWindowTest::keepsTheCustomerAreaWithinItsLimits() {
    auto* up = m_window->findChild<QToolButton*>("scrollUpButton");
    // Folding makes room for a ticket, so with none shown the button changes nothing.
    up->click();
    QCOMPARE(splitter()->splitPercent(), 32); // no ticket shown
    // A share of 50 percent is cut to the limit of 35.
    splitter()->setSplitPercent(50);
    QCOMPARE(splitter()->splitPercent(), 35);
    auto* autoHide = m_window->findChild<QCheckBox*>("autoHideBox");
    // Without a ticket auto hide doesn't fold the area, but it does bring it back from 35 to 32.
    autoHide->click();
    QCOMPARE(splitter()->splitPercent(), 32);

    const qint64 customer = m_shop->customer();
    m_shop->ticket(customer);
    showCustomer(customer);
    doubleClickTicket(1);
    QVERIFY(splitter()->splitPercent() < 10);
    // Switching auto hide off unfolds the area even though the ticket stays open. The button then
    // folds it by hand, now that a ticket is shown.
    autoHide->click();
    QCOMPARE(splitter()->splitPercent(), 32);
    up->click();
    QVERIFY(splitter()->splitPercent() < 10);
}

// The scroll bar has ten steps that share out the height by which the panel exceeds the pane. A
// panel of 10800 in a pane of 6800 has 4000 too much, so a step is 400 and step 10 reaches -4000.
// If the pane is as tall or taller, the bar's value is ignored and the top stays at 0.
void SalesWindowTest::scrollsTheTicketPanel_data() {
    QTest::addColumn<double>("paneHeight");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("barVisible");
    QTest::addColumn<double>("panelTop");
    QTest::newRow("pane taller than the panel") << 12000.0 << 5 << false << 0.0;
    QTest::newRow("exactly as tall") << 10800.0 << 5 << false << 0.0;
    QTest::newRow("first step") << 6800.0 << 1 << true << -400.0;
    QTest::newRow("last step reaches the bottom") << 6800.0 << 10 << true << -4000.0;
    // 25 too much makes a step of 2.5, which rounds to the even 2, so ten steps give -20. Rounding
    // halves up would give -30.
    QTest::newRow("halves round to even") << 10775.0 << 10 << true << -20.0;
}

void SalesWindowTest::scrollsTheTicketPanel() {
    QFETCH(double, paneHeight);
    QFETCH(int, value);
    QFETCH(bool, barVisible);
    QFETCH(double, panelTop);
    const auto placement = counter::scrollPlacement(10800.0, paneHeight, value);
    QCOMPARE(placement.barVisible, barVisible);
    QCOMPARE(placement.panelTop, panelTop);
}

void SalesWindowTest::scrollsInTheWindow() {
    auto* bar = m_window->findChild<QScrollBar*>("verticalScrollBar");
    QWidget* pane = m_window->findChild<QWidget*>("ticketPane");
    const qint64 customer = m_shop->customer("Scroll");
    m_shop->ticket(customer);
    showCustomer(customer);
    doubleClickTicket(1);
    // Too low for the whole ticket panel, which the check on the pane's height confirms before the
    // bar is looked at.
    m_window->resize(1200, 600);
    const int needed = m_window->ticketView()->minimumSizeHint().height();
    QVERIFY(pane->height() < needed);
    QVERIFY(bar->isVisible());
    bar->setValue(10);
    // The placement is worked out in twips, so both pixel heights are converted first and the
    // resulting top is turned back into pixels.
    const auto expected = counter::scrollPlacement(controls::twipsFromPixels(needed),
                                                   controls::twipsFromPixels(pane->height()), 10);
    QCOMPARE(m_window->ticketView()->y(), controls::pixelsFromTwips(expected.panelTop));
    auto* print = m_window->findChild<QPushButton*>("printTicketButton");
    auto* finalize = m_window->ticketView()->finalizeButton();
    // The finalize button's position counts from the ticket panel, so the panel's own, here
    // negative, top is added before comparing.
    QVERIFY(print->y() > m_window->ticketView()->y() + finalize->y() + finalize->height());

    // Now everything fits. The panel must return to the top even though the bar was left on its
    // last step.
    m_window->resize(1200, 1400);
    QVERIFY(!bar->isVisible());
    QCOMPARE(m_window->ticketView()->y(), 0);
}

// Supplies the main function with its application object. The moc output is included below because
// a Q_OBJECT class defined in a source file has no header to generate it from.
QTEST_MAIN(SalesWindowTest)
#include "tst_sales_window.moc"
