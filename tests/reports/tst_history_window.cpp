/*
 * Drives the history window through key presses, filters and scrolling against a test database,
 * and checks what the grid, the count label and the sales window then show. Qt Test calls init()
 * before each test function, or each of its data rows, and cleanup() after it, so tickets number
 * from 0001 every time. A window test adds its tickets first and builds the window afterwards,
 * since the first page is read during construction. Two further tests need no window: one for the
 * parsing of typed dates, one for the day range of the report dialog.
 */
#include "controls/Grid.h"
#include "counter/SalesWindow.h"
#include "customers/gui/CustomerRecordPanel.h"
#include "reports/gui/DayReportDialog.h"
#include "reports/gui/HistoryWindow.h"
#include "support/ShopFixture.h"
#include "support/TestDatabase.h"
#include "tickets/gui/TicketView.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

using namespace testsupport;

// The history window as the clerk uses it: typing narrows the list, scrolling reads on,
// Enter opens the ticket in the sales window.
class HistoryWindowTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void narrowsTheListAsTheClerkTypes();
    void readsTheNextPageWhenScrolledToTheEnd();
    void opensTheChosenTicketReadOnlyWhenClosed();
    void tellsAFailedSearchAndStaysUsable();
    void readsDatesAsTyped_data();
    void readsDatesAsTyped();
    void keepsTheReportDaysInOrder();

private:
    // Looks a widget up by object name and type together and gives null when either differs, so
    // the names used here must match those set in the window. Valid only once a test has built
    // m_window.
    template <typename T> T* child(const char* name) {
        return m_window->findChild<T*>(QString::fromLatin1(name));
    }
    QStringList shownNumbers();

    // Declared in the order they are built: members are destroyed in reverse, which gives the same
    // window, shop, database order as cleanup().
    std::unique_ptr<TestDatabase> m_test;
    std::unique_ptr<ShopFixture> m_shop;
    std::unique_ptr<reports::HistoryWindow> m_window;
};

void HistoryWindowTest::init() {
    m_test = std::make_unique<TestDatabase>();
    if (m_test->unavailable()) {
        // QSKIP returns from init(), and Qt Test then leaves out the test body, so m_shop is never
        // used while unset. A database that is there but not ready fails the test instead.
        QSKIP(qPrintable(m_test->problem()));
    }
    QVERIFY2(m_test->ready(), qPrintable(m_test->problem()));
    m_shop = std::make_unique<ShopFixture>(m_test->database());
}

void HistoryWindowTest::cleanup() {
    // The window goes first because it was built on the database that m_test owns. Resetting an
    // empty pointer does nothing, so tests that never made a window pass through here too.
    m_window.reset();
    m_shop.reset();
    m_test.reset();
}

QStringList HistoryWindowTest::shownNumbers() {
    QStringList numbers;
    // Grid rows and columns count from 1, so the last row is rowCount() itself. Column 1 holds the
    // ticket number.
    for (int row = 1; row <= m_window->list()->rowCount(); ++row) {
        numbers.append(m_window->list()->cellText(row, 1));
    }
    return numbers;
}

void HistoryWindowTest::narrowsTheListAsTheClerkTypes() {
    const qint64 garcia = m_shop->customer(QStringLiteral("Garcia"));
    const qint64 miller = m_shop->customer(QStringLiteral("Miller"));
    m_shop->ticket(garcia, QStringLiteral("Open"), QStringLiteral("2026-03-01 10:00:00"));
    m_shop->ticket(miller, QStringLiteral("Close"), QStringLiteral("2026-04-01 10:00:00"));
    m_window = std::make_unique<reports::HistoryWindow>(m_test->database(), m_test->messages);
    m_window->show();
    // Newest ticket first. The extra parentheses keep the comma inside the braces from splitting
    // the macro's arguments.
    QCOMPARE(shownNumbers(), (QStringList{"0002", "0001"}));
    QCOMPARE(child<QLabel>("historyCount")->text(), "2 tickets found.");

    QTest::keyClicks(child<QLineEdit>("customerFilter"), "mil");
    // Compared straight after the last key with no wait, so the list has to be filtered by the
    // time the key events return. Lower case "mil" finds "Miller".
    QCOMPARE(shownNumbers(), QStringList{"0002"});
    QCOMPARE(m_window->list()->cellText(1, 3), "Miller, Maria");
    child<QLineEdit>("customerFilter")->clear();
    child<QComboBox>("statusFilter")->setCurrentIndex(1); // open
    QCOMPARE(shownNumbers(), QStringList{"0001"});
    // The status filter is still set to open, so both conditions apply: Garcia's open ticket of 1
    // March falls before the typed day, and Miller's later one is closed. Nothing is left.
    QTest::keyClicks(child<QLineEdit>("fromFilter"), "2026-03-02");
    QCOMPARE(shownNumbers(), QStringList{});
    QCOMPARE(child<QLabel>("historyCount")->text(), "No tickets match.");
}

// A long list is guessed from the pace of its first page, and counted exactly away from the
// keystrokes soon after; a jump to the end shows the oldest ticket last.
void HistoryWindowTest::readsTheNextPageWhenScrolledToTheEnd() {
    const qint64 customer = m_shop->customer();
    // The first 130 tickets are one day apart, 2025-01-01 to 2025-05-10, and the last 100 are
    // three days apart: day 131 gives offset 133, day 229 gives 427, which is 2026-03-04. They are
    // added oldest first, so 0001 is the oldest and 0230 the newest.
    for (int day = 0; day < 230; ++day) {
        // Quieter lately: the first page's pace makes too few of them.
        const QDate date = QDate(2025, 1, 1).addDays(day < 130 ? day : 130 + (day - 130) * 3);
        m_shop->ticket(
            customer, QStringLiteral("Open"),
            QDateTime(date, QTime(10, 0)).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    }
    m_window = std::make_unique<reports::HistoryWindow>(m_test->database(), m_test->messages);
    controls::Grid* list = m_window->list();
    // Checked before anything runs the event loop, while the list still rests on the estimate.
    QVERIFY(list->rowCount() < 230);
    QVERIFY(child<QLabel>("historyCount")->text().startsWith("About "));
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    // Retries while events are processed, because the exact count arrives later; the row count
    // then follows it.
    QTRY_COMPARE(child<QLabel>("historyCount")->text(), "230 tickets found.");
    QCOMPARE(list->rowCount(), 230);

    list->setSelectedCell(1, 1);
    QTest::keyClick(list, Qt::Key_End, Qt::ControlModifier);
    QCoreApplication::processEvents();
    QCOMPARE(list->cellText(list->selectedRow(), 1), "0001");
    QCOMPARE(list->selectedRow(), list->rowCount());

    QTest::keyClick(list, Qt::Key_Home, Qt::ControlModifier);
    QScrollBar* bar = list->verticalScrollBar();
    // The maximum is read afresh on each turn, as it may change while pages load. setValue() stops
    // at the maximum, which ends the loop.
    while (bar->value() < bar->maximum()) {
        bar->setValue(bar->value() + bar->pageStep());
        QCoreApplication::processEvents();
    }
    QCOMPARE(list->rowCount(), 230);
    QCOMPARE(list->cellText(1, 1), "0230");
    QCOMPARE(list->cellText(230, 1), "0001"); // the oldest, once, at the end
    // removeDuplicates() returns how many entries it dropped. Zero, together with 230 rows, means
    // that no ticket was repeated where two pages meet.
    QCOMPARE(shownNumbers().removeDuplicates(), 0);
    QCOMPARE(child<QLabel>("historyCount")->text(), "230 tickets found.");
}

void HistoryWindowTest::opensTheChosenTicketReadOnlyWhenClosed() {
    const qint64 customer = m_shop->customer(QStringLiteral("Miller"));
    m_shop->ticket(customer, QStringLiteral("Open"));
    const qint64 closed = m_shop->ticket(customer, QStringLiteral("Close"));
    counter::SalesWindow sales(m_test->database(), m_test->messages);
    sales.show();
    m_window = std::make_unique<reports::HistoryWindow>(m_test->database(), m_test->messages);
    // The signal gives ticket then owner, while showTicket() takes owner then ticket. Both are
    // qint64, so a swap would still compile. Passing sales as the context object ends the
    // connection when sales is destroyed at the end of this test, before cleanup() resets the
    // window.
    connect(m_window.get(), &reports::HistoryWindow::ticketChosen, &sales,
            [&sales](qint64 ticket, qint64 owner) { sales.showTicket(owner, ticket); });
    m_window->show();
    QTest::keyClicks(child<QLineEdit>("customerFilter"), "MILL");
    QTest::keyClick(child<QLineEdit>("customerFilter"), Qt::Key_Down);
    // Down in the filter box moves on to the list and selects its first row, which is the closed
    // ticket because it was added last.
    QCOMPARE(m_window->list()->selectedRow(), 1);
    QTest::keyClick(m_window->list(), Qt::Key_Return);
    QCOMPARE(sales.currentCustomerId(), customer);
    QCOMPARE(sales.currentSalesId(), closed);
    QVERIFY(!sales.ticketView()->isEnabled());
    QCOMPARE(sales.customerInfo()->findChild<QLineEdit*>("lastNameBox")->text(), "Miller");
}

void HistoryWindowTest::tellsAFailedSearchAndStaysUsable() {
    m_shop->ticket(m_shop->customer());
    m_window = std::make_unique<reports::HistoryWindow>(m_test->database(), m_test->messages);
    m_window->show();
    QCOMPARE(m_window->list()->rowCount(), 1);
    // Renaming the table makes the next search fail for real. A single key is typed after it, so
    // exactly one message is expected.
    QVERIFY(!m_test->database().run("ALTER TABLE sales RENAME TO sales_away").failed());
    QTest::keyClicks(child<QLineEdit>("makeFilter"), "F");
    QCOMPARE(m_test->messages.shown.size(), 1);
    QVERIFY(m_test->messages.shown.first().startsWith("The tickets could not be searched"));
    QCOMPARE(m_window->list()->rowCount(), 1); // as it was
    // The table must be back before the filter is cleared, since clearing it searches again.
    QVERIFY(!m_test->database().run("ALTER TABLE sales_away RENAME TO sales").failed());
    child<QLineEdit>("makeFilter")->clear();
    QCOMPARE(m_window->list()->rowCount(), 1);
    QVERIFY(m_window->isEnabled());
}

// Qt Test pairs this with readsDatesAsTyped() by the _data suffix and runs that once per row.
// Spaces around a date are ignored; an impossible, unfinished or empty entry gives a null date,
// which equals QDate().
void HistoryWindowTest::readsDatesAsTyped_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QDate>("date");
    QTest::newRow("year first") << "2026-06-01" << QDate(2026, 6, 1);
    QTest::newRow("spaces") << " 2026-06-01 " << QDate(2026, 6, 1);
    QTest::newRow("no such day") << "2026-02-30" << QDate();
    QTest::newRow("half typed") << "2026-0" << QDate();
    QTest::newRow("empty") << "" << QDate();
}

void HistoryWindowTest::readsDatesAsTyped() {
    QFETCH(QString, typed);
    QFETCH(QDate, date);
    QCOMPARE(reports::typedDate(typed), date);
}

void HistoryWindowTest::keepsTheReportDaysInOrder() {
    reports::DayReportDialog dialog;
    auto* from = dialog.findChild<QDateEdit*>("dtReportFrom");
    auto* to = dialog.findChild<QDateEdit*>("dtReportTo");
    QCOMPARE(dialog.from(), QDate::currentDate());
    // Whatever today is, the start is no later than 10 June after this step. Moving the start to
    // the 12th then pushes the end to the 12th, and moving the end to the 1st pulls the start back
    // to the 1st.
    to->setDate(QDate(2026, 6, 10));
    from->setDate(QDate(2026, 6, 12));
    QCOMPARE(dialog.to(), QDate(2026, 6, 12));
    to->setDate(QDate(2026, 6, 1));
    QCOMPARE(dialog.from(), QDate(2026, 6, 1));
}

// The tests create widgets, so this main sets up a full application object rather than a core one.
QTEST_MAIN(HistoryWindowTest)
#include "tst_history_window.moc"
