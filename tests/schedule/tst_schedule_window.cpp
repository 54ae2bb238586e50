/*
 * Works the schedule window, the booking dialog and the sales window through simulated keys and
 * clicks, then checks the result in the database as well as on screen. Before each test or data
 * row, init books two one-hour jobs for Tom today in Bay 1, at 09:00 and 11:00, and opens the
 * window on today. The stored helper reads a booking afresh, so a change counts only once it has
 * been saved. Messages and questions go to the test database's recorder, where the tests look for
 * the wording of a refusal.
 */
#include "controls/Grid.h"
#include "counter/SalesWindow.h"
#include "schedule/core/Schedule.h"
#include "schedule/gui/BookingDialog.h"
#include "schedule/gui/ScheduleBoard.h"
#include "schedule/gui/ScheduleWindow.h"
#include "schedule/gui/WeekView.h"
#include "shop/core/ShopSettings.h"
#include "support/ShopFixture.h"
#include "support/TestDatabase.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

using schedule::Appointment;
using testsupport::TestDatabase;

// The schedule as the counter uses it: the board driven by the keyboard and the mouse, the
// week's load, the car's progress, a booking made from a ticket, and today's list at the
// counter.
class ScheduleWindowTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void movesBlocksByKeyboardWithinTheRules();
    void dragsAndStretchesABlockWithTheMouse();
    void placesBlocksOnTheBoard_data();
    void placesBlocksOnTheBoard();
    void showsTheWeeksLoadAndTheCarsProgress();
    void booksATicketFromItsDialog();
    void opensTodaysAppointmentAtTheCounter();
    void keepsEveryButtonInSightOnASmallScreen();

private:
    data::Database& db() { return m_test->database(); }
    // Books an hour in Bay 1 today. A failure gives 0, which init checks before any test relies on
    // the two ids.
    qint64 book(qint64 ticket, int start, const QString& technician) {
        Appointment wanted;
        wanted.ticket = ticket;
        wanted.day = m_today;
        wanted.start = start;
        wanted.minutes = 60;
        wanted.bay = QStringLiteral("Bay 1");
        wanted.technician = technician;
        return schedule::ScheduleStore(db()).book(wanted).value_or(0);
    }
    // Reads today's list again on each call, so it shows what was saved and not what a widget
    // holds. A booking that is missing, or has moved to another day, comes back as a default
    // Appointment, whose id does not match.
    Appointment stored(qint64 id) {
        const auto day = schedule::ScheduleStore(db()).readDay(m_today);
        for (const Appointment& appointment : *day) {
            if (appointment.id == id) {
                return appointment;
            }
        }
        return {};
    }
    void key(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(widget, key, modifiers);
    }

    // The window was built on the database and its messages, so it is declared last and destroyed
    // first.
    std::unique_ptr<TestDatabase> m_test;
    std::unique_ptr<testsupport::ShopFixture> m_shop;
    std::unique_ptr<schedule::ScheduleWindow> m_window;
    // Must be the current date, since the sales window lists today's appointments and the booking
    // dialog asks about days gone by.
    QDate m_today = QDate::currentDate();
    qint64 m_customer = 0;
    qint64 m_first = 0;  // 09:00 in Bay 1 with Tom
    qint64 m_second = 0; // 11:00 in Bay 1 with Tom
    qint64 m_firstTicket = 0;
    qint64 m_secondTicket = 0;
};

// The technicians are saved before any window is made, so that the dialog has Tom and Ana to
// offer. The window gets a set size and is shown before the day is loaded, because the mouse test
// measures blocks in pixels.
void ScheduleWindowTest::init() {
    m_test = std::make_unique<TestDatabase>();
    if (m_test->unavailable()) {
        QSKIP(qPrintable(m_test->problem()));
    }
    QVERIFY2(m_test->ready(), qPrintable(m_test->problem()));
    m_shop = std::make_unique<testsupport::ShopFixture>(db());
    shop::ShopSettingsStore settings(db());
    shop::ShopSettings shop = settings.read();
    shop.technicians = QStringList{"Tom", "Ana"};
    QVERIFY(!settings.save(shop).failed());
    m_customer = m_shop->customer();
    m_firstTicket = m_shop->ticket(m_customer);
    m_secondTicket = m_shop->ticket(m_customer);
    m_shop->install(m_firstTicket, "175.00");
    m_shop->install(m_secondTicket, "60.00");
    m_first = book(m_firstTicket, 9 * 60, "Tom");
    m_second = book(m_secondTicket, 11 * 60, "Tom");
    QVERIFY(m_first && m_second);
    m_window = std::make_unique<schedule::ScheduleWindow>(db(), m_test->messages);
    m_window->resize(1000, 760);
    m_window->show();
    m_window->showDay(m_today);
}

// The window goes before the database it reads.
void ScheduleWindowTest::cleanup() {
    m_window.reset();
    m_shop.reset();
    m_test.reset();
}

void ScheduleWindowTest::movesBlocksByKeyboardWithinTheRules() {
    schedule::ScheduleBoard* board = m_window->board();
    board->setFocus();
    // Nothing was chosen by hand: a newly loaded day starts with its earliest block chosen.
    QCOMPARE(board->chosen()->id, m_first);
    // The three keys turn 09:00 to 10:00 in Bay 1 into 09:15 to 10:30 in Bay 2. A quarter of an
    // hour's step overlaps the block's own old place, so a booking must not be counted as being in
    // its own way.
    key(board, Qt::Key_Down);                      // a quarter of an hour later
    key(board, Qt::Key_Right, Qt::ShiftModifier);  // into Bay 2
    key(board, Qt::Key_Down, Qt::ControlModifier); // a quarter of an hour longer
    const Appointment moved = stored(m_first);
    QCOMPARE(moved.start, 9 * 60 + 15);
    QCOMPARE(moved.bay, QStringLiteral("Bay 2"));
    QCOMPARE(moved.minutes, 75);
    QCOMPARE(board->chosen()->id, m_first); // still chosen after the board is read again

    // The second block moves up until Tom would be in two bays at once: touching is allowed.
    key(board, Qt::Key_Right);
    QCOMPARE(board->chosen()->id, m_second);
    // From 11:00 to 10:45 and then 10:30, the minute the first block now ends. No message may have
    // been shown up to here.
    key(board, Qt::Key_Up);
    key(board, Qt::Key_Up);
    QCOMPARE(stored(m_second).start, 10 * 60 + 30);
    QVERIFY(m_test->messages.shown.isEmpty());
    // 10:15 would put Tom in both bays until 10:30. The booking stays at 10:30, and exactly one
    // message says why.
    key(board, Qt::Key_Up);
    QCOMPARE(stored(m_second).start, 10 * 60 + 30);
    QCOMPARE(m_test->messages.shown.size(), 1);
    QVERIFY2(m_test->messages.shown.first().contains("Tom works in Bay 2 from 09:15–10:30"),
             qPrintable(m_test->messages.shown.first()));
    // Nor does it leave the shop's hours, or the board's bays.
    for (int i = 0; i < 3; ++i) {
        // The block is already in the first bay, so the presses have nowhere to take it; they must
        // not wrap round to Bay 2 either.
        key(board, Qt::Key_Left, Qt::ShiftModifier);
    }
    QCOMPARE(stored(m_second).bay, QStringLiteral("Bay 1"));

    // Return leaves the booking alone and only emits the signal, with the ticket first and the
    // customer second. The spy is made just before the key, so earlier signals cannot be counted.
    QSignalSpy opened(m_window.get(), &schedule::ScheduleWindow::ticketChosen);
    key(board, Qt::Key_Return);
    QCOMPARE(opened.size(), 1);
    QCOMPARE(opened.first().at(0).toLongLong(), m_secondTicket);
    QCOMPARE(opened.first().at(1).toLongLong(), m_customer);
}

// Positions are worked out from the block's real rectangle, so the test holds whatever height the
// window gives to an hour.
void ScheduleWindowTest::dragsAndStretchesABlockWithTheMouse() {
    schedule::ScheduleBoard* board = m_window->board();
    const QRect block = board->blockRect(m_second);
    QVERIFY(!block.isEmpty());
    const int hour = block.height() + 2; // an hour's block, with its margins
    // Dragged down by an hour and a bit: it snaps to the quarter hour, 12:00.
    QTest::mousePress(board, Qt::LeftButton, {}, block.center());
    // An intermediate move comes first, as with a real mouse, so the drag is under way before it
    // reaches its end.
    QTest::mouseMove(board, block.center() + QPoint(0, hour / 2));
    QTest::mouseMove(board, block.center() + QPoint(0, hour + 3));
    QTest::mouseRelease(board, Qt::LeftButton, {}, block.center() + QPoint(0, hour + 3));
    // The three extra pixels are worth less than half a quarter hour and are rounded away: 11:00
    // plus an hour is 12:00.
    QCOMPARE(stored(m_second).start, 12 * 60);
    // Its foot dragged half an hour down: it lasts an hour and a half.
    const QRect moved = board->blockRect(m_second);
    // Measured again because the block has moved. Two pixels above its bottom edge lies in the
    // strip that stretches; the centre used before is where a drag moves the whole block.
    const QPoint foot(moved.center().x(), moved.bottom() - 2);
    QTest::mousePress(board, Qt::LeftButton, {}, foot);
    QTest::mouseMove(board, foot + QPoint(0, hour / 4));
    QTest::mouseMove(board, foot + QPoint(0, hour / 2));
    QTest::mouseRelease(board, Qt::LeftButton, {}, foot + QPoint(0, hour / 2));
    // Half an hour's height adds 30 minutes to 60, and the start stays at 12:00.
    QCOMPARE(stored(m_second).minutes, 90);
    // A click without a drag only chooses.
    const QRect first = board->blockRect(m_first);
    QTest::mouseClick(board, Qt::LeftButton, {}, first.center());
    QCOMPARE(board->chosen()->id, m_first);
    QCOMPARE(stored(m_first).start, 9 * 60);
}

// Tries the geometry alone with round numbers, without the window's real size. The dy column is
// the mouse's travel in pixels, downwards positive; times are minutes after midnight.
void ScheduleWindowTest::placesBlocksOnTheBoard_data() {
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<int>("dy");
    QTest::addColumn<bool>("stretch");
    QTest::addColumn<int>("wantStart");
    QTest::addColumn<int>("wantMinutes");
    // 600 pixels for 08:00 to 18:00: a pixel a minute.
    QTest::newRow("snaps to the quarter") << 600 << 60 << 22 << false << 615 << 60;
    // 540 less 200 would be 340, before opening, so the block stops at 480 with its length
    // unchanged.
    QTest::newRow("kept after opening") << 540 << 60 << -200 << false << 480 << 60;
    // The latest start for 90 minutes is 1080 less 90, or 990. A move stops there instead of
    // shortening the block.
    QTest::newRow("kept before closing") << 960 << 90 << 300 << false << 990 << 90;
    // 60 plus 37 is 97 minutes, rounded to 90; a stretch leaves the start where it was.
    QTest::newRow("stretched") << 600 << 60 << 37 << true << 600 << 90;
    // 60 less 120 would be negative. The length stops at 15 minutes, so a block can never be
    // turned inside out.
    QTest::newRow("never below a quarter") << 600 << 60 << -120 << true << 600 << 15;
    // The block starts at 1020 and the shop closes at 1080, so 60 minutes is the most it can last.
    QTest::newRow("never past closing") << 1020 << 30 << 200 << true << 1020 << 60;
}

void ScheduleWindowTest::placesBlocksOnTheBoard() {
    QFETCH(int, start);
    QFETCH(int, minutes);
    QFETCH(int, dy);
    QFETCH(bool, stretch);
    QFETCH(int, wantStart);
    QFETCH(int, wantMinutes);
    // Two bays share 400 pixels from x 50, so each is 200 wide; the 600 pixels from y 40 cover 480
    // to 1080.
    const schedule::BoardGeometry board(QRect(50, 40, 400, 600), 2, 8 * 60, 18 * 60);
    const schedule::BlockPlace from{start, minutes, 0};
    const schedule::BlockPlace landed =
        stretch ? board.stretched(from, dy) : board.moved(from, dy, 1);
    QCOMPARE(landed.start, wantStart);
    QCOMPARE(landed.minutes, wantMinutes);
    // 260 lies 210 pixels into the board, past the first bay's 200, so the answer is the second
    // bay, counted from 0.
    QCOMPARE(board.bayAt(260), 1);
    // 127 pixels down is 10:07, which snaps to 10:00, 120 minutes after opening.
    QCOMPARE(board.minuteAt(40 + 127), 8 * 60 + 120);
}

void ScheduleWindowTest::showsTheWeeksLoadAndTheCarsProgress() {
    // The progress buttons act on the chosen block, which at the start is the first one. Both
    // clicks are checked against the same booking, so it must still be chosen after the first of
    // them.
    QTest::mouseClick(m_window->findChild<QPushButton*>("arrivedButton"), Qt::LeftButton);
    QCOMPARE(stored(m_first).status, schedule::CarStatus::Arrived);
    QTest::mouseClick(m_window->findChild<QPushButton*>("inBayButton"), Qt::LeftButton);
    QCOMPARE(stored(m_first).status, schedule::CarStatus::InBay);

    m_window->setShowingWeek(true);
    schedule::WeekView* week = m_window->weekView();
    QCOMPARE(week->chosenDay(), m_today);
    // Two bays open for ten hours make 20 hours; the two booked hours are 10 % of that.
    QVERIFY2(week->accessibleDescription().contains("2 appointments, 2 h, 10 %"),
             qPrintable(week->accessibleDescription()));
    // Picks a neighbouring day inside the same week. If tomorrow opens a new week in this locale,
    // today is the last day shown and the key must go left.
    key(week, m_today.addDays(1).dayOfWeek() == QLocale().firstDayOfWeek() ? Qt::Key_Left
                                                                           : Qt::Key_Right);
    QVERIFY(week->accessibleDescription().contains("0 appointments"));
    key(week, Qt::Key_Return); // that day, as a board
    QVERIFY(!m_window->showingWeek());
    // Whichever key was used, the board must now show a day next to today, either the one before
    // or the one after.
    QCOMPARE(qAbs(m_window->day().daysTo(m_today)), 1);
}

void ScheduleWindowTest::booksATicketFromItsDialog() {
    const qint64 ticket = m_shop->ticket(m_customer);
    // Counts in the table at each call, so it tells a changed booking from a second one.
    const auto bookings = [&] {
        return db()
            .query("SELECT count(*) FROM appointment WHERE ticket = ?", {ticket})
            ->value(0)
            .toInt();
    };
    // Worked through its buttons without being run as a modal dialog, so nothing blocks the test.
    // Its result stays 0 until a booking is accepted.
    schedule::BookingDialog dialog(db(), m_test->messages, ticket);
    auto* day = dialog.findChild<QDateEdit*>("bookingDate");
    auto* start = dialog.findChild<QComboBox*>("bookingStart");
    auto* technician = dialog.findChild<QComboBox*>("bookingTechnician");
    auto* bookButton = dialog.findChild<QPushButton*>("bookButton");
    QCOMPARE(start->itemText(0), QStringLiteral("08:00"));
    // The last start offered is a quarter of an hour before closing at 18:00, the shortest booking
    // the board allows.
    QCOMPARE(start->itemText(start->count() - 1), QStringLiteral("17:45"));
    QCOMPARE(dialog.findChild<QComboBox*>("bookingBay")->count(), 2);
    const QString heading = dialog.findChild<QLabel*>("bookingHeading")->text();
    // This ticket has no install lines. The heading must say so in words and not show a length of
    // 0 min.
    QVERIFY2(heading.contains("no install work") && !heading.contains("0 min"),
             qPrintable(heading));
    // A day gone by is asked about; No books nothing.
    day->setDate(m_today.addDays(-1));
    QTest::mouseClick(bookButton, Qt::LeftButton);
    // The question is recorded, and the count of 0 shows that nothing was written before the
    // answer.
    QCOMPARE(m_test->messages.asked.size(), 1);
    QCOMPARE(bookings(), 0);
    // Tom is booked at 11:00 today: refused, said, and the dialog stays open.
    day->setDate(m_today);
    start->setCurrentIndex(start->findData(11 * 60 + 30));
    technician->setCurrentIndex(technician->findData(QStringLiteral("Tom")));
    // Index 1 is Bay 2, which is free. The refusal can therefore come only from Tom, who is in Bay
    // 1 until 12:00 while this booking would start at 11:30.
    dialog.findChild<QComboBox*>("bookingBay")->setCurrentIndex(1);
    QTest::mouseClick(bookButton, Qt::LeftButton);
    QVERIFY2(m_test->messages.shown.value(0).contains("Tom works in Bay 1"),
             qPrintable(m_test->messages.shown.value(0)));
    QCOMPARE(dialog.result(), 0);
    // Only the technician changes; the day, start and bay chosen before the refusal must still
    // stand in the dialog for this click to succeed.
    technician->setCurrentIndex(technician->findData(QStringLiteral("Ana")));
    QTest::mouseClick(bookButton, Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(bookings(), 1);
    QCOMPARE(stored(dialog.appointmentId()).technician, QStringLiteral("Ana"));
    QCOMPARE(stored(dialog.appointmentId()).minutes, 60); // no install time: an hour

    // Opened again, it shows the booking and changes it.
    schedule::BookingDialog again(db(), m_test->messages, ticket);
    // The start box carries minutes after midnight as its data, so 690 is the 11:30 chosen before.
    QCOMPARE(again.findChild<QComboBox*>("bookingStart")->currentData().toInt(), 11 * 60 + 30);
    again.findChild<QSpinBox*>("bookingMinutes")->setValue(30);
    QTest::mouseClick(again.findChild<QPushButton*>("bookButton"), Qt::LeftButton);
    // Read by the id the first dialog gave. Together with the count of 1 below, it shows that the
    // second dialog changed that booking instead of adding one.
    QCOMPARE(stored(dialog.appointmentId()).minutes, 30);
    QCOMPARE(bookings(), 1);
}

void ScheduleWindowTest::opensTodaysAppointmentAtTheCounter() {
    counter::SalesWindow window(db(), m_test->messages);
    auto* today = window.findChild<controls::Grid*>("todayList");
    // Rows holding data are numbered from 1, so with a count of 2 the last one is row 2.
    QCOMPARE(today->rowCount(), 2);
    QCOMPARE(today->cellText(1, 1), QStringLiteral("09:00–10:00"));
    QVERIFY(today->cellText(2, 3).contains(QStringLiteral("Garcia")));
    // Row 2 is the 11:00 booking, as the list runs by start time. Its ticket is the second one,
    // which tells opening the clicked row from opening the first.
    const QPoint at = today->cellRect(2, 1).center();
    QTest::mouseClick(today->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(today->viewport(), Qt::LeftButton, {}, at);
    QCOMPARE(window.currentCustomerId(), m_customer);
    QCOMPARE(window.currentSalesId(), m_secondTicket);
    QVERIFY(window.findChild<QPushButton*>("bookButton")->isEnabled());
}

// At 1024×768 (less a panel) every button is whole inside the window, and the board's hours
// all show, scrolled when they must be.
void ScheduleWindowTest::keepsEveryButtonInSightOnASmallScreen() {
    m_window->resize(1000, 700);
    // Positions are settled only once the window is on screen, so waiting comes before any
    // measuring.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    const QRect window = m_window->rect();
    for (QPushButton* button : m_window->findChildren<QPushButton*>()) {
        // A button may sit inside nested panels, so its corner is mapped to the window before the
        // two rectangles are compared.
        const QRect placed(button->mapTo(m_window.get(), QPoint()), button->size());
        QVERIFY2(window.contains(placed), qPrintable(button->text()));
        // Being inside the window is not enough: a button squeezed below its minimum hint would
        // cut off its label.
        QVERIFY2(button->width() >= button->minimumSizeHint().width(), qPrintable(button->text()));
    }
    QVERIFY(m_window->board()->height() >= m_window->board()->minimumSizeHint().height());
}

// Widgets need a full QApplication, which this macro creates.
QTEST_MAIN(ScheduleWindowTest)
#include "tst_schedule_window.moc"
