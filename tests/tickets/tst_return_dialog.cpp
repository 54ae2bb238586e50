/*
 * Drives the return dialog through its table, as typing and ticking would, and reads the result
 * back from the database. init finalizes a sale of two R-1 and one install, which the dialog then
 * shows as rows 0 and 1. The tests set cells, call startReturn and look at the ticket it made, or
 * at the message and the absence of a return when it refuses. One test sends real mouse and key
 * events to check how a cell editor opens.
 */
#include "support/ShopFixture.h"
#include "support/TestDatabase.h"
#include "tickets/core/Returns.h"
#include "tickets/core/TicketStore.h"
#include "tickets/gui/ReturnDialog.h"

#include <QApplication>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

using testsupport::TestDatabase;

// The return dialog as a clerk fills it: quantities typed, faulty ticked, a refund in part.
class ReturnDialogTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void makesTheReturnFromWhatIsTyped();
    void keepsADigitTypedRightAfterAClick();
    void refusesMoreThanIsLeftAndMakesNothing_data();
    void refusesMoreThanIsLeftAndMakesNothing();

private:
    data::Database& db() { return m_test->database(); }
    // Counts the returns in the whole database, not just those of m_sold; this works because init
    // sets up a new TestDatabase for each test.
    qint64 returns() {
        return db()
            .query("SELECT count(*) FROM sales WHERE kind = 'return'")
            ->value(0)
            .toLongLong();
    }

    std::unique_ptr<TestDatabase> m_test;
    std::unique_ptr<testsupport::ShopFixture> m_shop;
    qint64 m_sold = 0;
};

void ReturnDialogTest::init() {
    m_test = std::make_unique<TestDatabase>();
    // A database that cannot be had skips the test, while one that is there but not ready fails
    // it.
    if (m_test->unavailable()) {
        QSKIP(qPrintable(m_test->problem()));
    }
    QVERIFY2(m_test->ready(), qPrintable(m_test->problem()));
    m_shop = std::make_unique<testsupport::ShopFixture>(db());
    m_shop->product("R-1", "0100", "99.95", 10);
    m_sold = m_shop->ticket(m_shop->customer());
    m_shop->equipment(m_sold, "99.95", 2, "R-1");
    m_shop->install(m_sold, "80.00", 1);
    // The sale must be finalized, since a return cannot be started from an open ticket.
    QVERIFY(!tickets::TicketStore(db()).finalizeTicket(m_sold).failed());
}

void ReturnDialogTest::cleanup() {
    m_shop.reset();
    m_test.reset();
}

void ReturnDialogTest::makesTheReturnFromWhatIsTyped() {
    tickets::ReturnDialog dialog(db(), m_test->messages, m_sold, QStringLiteral("Olivia"));
    QTableWidget* grid = dialog.table();
    QCOMPARE(grid->rowCount(), 2);
    QCOMPARE(grid->item(0, 4)->text(), QStringLiteral("2")); // left to take back
    // Column 5 holds the charge to refund, column 6 the quantity to take back and column 7 the
    // faulty tick.
    grid->item(0, 6)->setText(QStringLiteral("1"));
    grid->item(0, 7)->setCheckState(Qt::Checked); // faulty
    grid->item(1, 5)->setText(QStringLiteral("25.00"));
    grid->item(1, 6)->setText(QStringLiteral("1"));
    // startReturn gives the id of the new return, or 0 when none was made.
    const qint64 made = dialog.startReturn();
    QVERIFY(made > 0);
    const auto ticket = tickets::TicketStore(db()).readTicket(made);
    QCOMPARE(ticket->equipment.size(), 1);
    // The faulty tick arrives on the ticket line as restock being false.
    QVERIFY(!ticket->equipment.first().restock);
    // 25.00 of the 80.00 charged is refunded, and a return holds it as a negative charge.
    QCOMPARE(ticket->installs.first().extendedCharge().toText(), QStringLiteral("-25.00"));
    QCOMPARE(ticket->header.openedBy, QStringLiteral("Olivia"));
}

// A click on the chosen cell and a digit typed at once: the digit stays (the click does not open
// a second editor a moment later over the first).
void ReturnDialogTest::keepsADigitTypedRightAfterAClick() {
    tickets::ReturnDialog dialog(db(), m_test->messages, m_sold, QStringLiteral("Olivia"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTableWidget* grid = dialog.table();
    // The cell is made current first, so the click below lands on a cell that is already chosen;
    // that is the case in which a click may open an editor after a delay.
    grid->setCurrentCell(0, 6);
    const QPoint at = grid->visualItemRect(grid->item(0, 6)).center();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
    // The key goes to whatever has the focus, as it would from a keyboard, so the test does not
    // depend on which widget takes it.
    QTest::keyClick(QApplication::focusWidget(), '1');
    // Qt holds back an editor opened by a click until the double-click interval is over. Waiting
    // 150 ms beyond that lets a late editor appear and replace the digit, if it is going to.
    QTest::qWait(QApplication::doubleClickInterval() + 150);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(editor);
    QCOMPARE(editor->text(), QStringLiteral("1"));
}

void ReturnDialogTest::refusesMoreThanIsLeftAndMakesNothing_data() {
    QTest::addColumn<QString>("typed");
    QTest::newRow("more than sold") << "3";
    QTest::newRow("below zero") << "-1";
    QTest::newRow("not whole") << "1.5";
}

void ReturnDialogTest::refusesMoreThanIsLeftAndMakesNothing() {
    QFETCH(QString, typed);
    tickets::ReturnDialog dialog(db(), m_test->messages, m_sold, QString());
    // The install row is valid by itself, so the check for no returns also proves that one bad row
    // holds back the good one.
    dialog.table()->item(1, 6)->setText(QStringLiteral("1"));
    dialog.table()->item(0, 6)->setText(typed);
    QCOMPARE(dialog.startReturn(), 0);
    // The message has to quote what was typed, so the clerk can find the cell.
    QVERIFY(m_test->messages.shown.last().contains(typed));
    QCOMPARE(returns(), 0);
}

// Widgets need a QApplication, which the guiless main would not create.
QTEST_MAIN(ReturnDialogTest)
#include "tst_return_dialog.moc"
