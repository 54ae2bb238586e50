/*
 * Drives sales::ScheduleStore through bookings, moves and status changes, and checks its answers
 * against what it then reads back. QTest runs init() before each test function and each data row,
 * so each starts from one booking: Bay 1 with Tom, 09:00 to 11:00 on m_day. The refusals, counts
 * and totals expected below all rest on those times. The last test closes the ticket through
 * sales::TicketStore on the same database to see the schedule follow it.
 */
#include "sales/core/Schedule.h"
#include "sales/core/TicketStore.h"
#include "support/ShopFixture.h"
#include "support/TestDatabase.h"

#include <QTest>

using sales::Appointment;
using sales::CarStatus;
using testsupport::TestDatabase;

// The install schedule: bookings that never overlap in a bay or for a technician, moves that
// keep to the same rule, and the car's progress up to its pick-up.
class ScheduleTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void refusesAnOverlapInTheBayOrForTheTechnician_data();
    void refusesAnOverlapInTheBayOrForTheTechnician();
    void movesAndStretchesWithinTheRules();
    void listsTheDayAndTheWeek();
    void marksTheCarPickedUpWhenItsTicketIsFinalized();

private:
    data::Database& db() { return m_test->database(); }
    // Times are minutes from midnight: a start of 600 with 30 minutes runs from 10:00 to 10:30.
    // Without a technician, only the bay can clash.
    Appointment at(int start, int minutes, const QString& bay, const QString& technician = {}) {
        Appointment wanted;
        wanted.ticket = m_ticket;
        wanted.day = m_day;
        wanted.start = start;
        wanted.minutes = minutes;
        wanted.bay = bay;
        wanted.technician = technician;
        return wanted;
    }

    // The fixture and the store are built on this database, so it is declared first: members are
    // destroyed in reverse order.
    std::unique_ptr<TestDatabase> m_test;
    std::unique_ptr<testsupport::ShopFixture> m_shop;
    std::unique_ptr<sales::ScheduleStore> m_schedule;
    qint64 m_ticket = 0;
    QDate m_day{2026, 12, 16};
};

void ScheduleTest::init() {
    m_test = std::make_unique<TestDatabase>();
    if (m_test->unavailable()) {
        QSKIP(qPrintable(m_test->problem()));
    }
    QVERIFY2(m_test->ready(), qPrintable(m_test->problem()));
    m_shop = std::make_unique<testsupport::ShopFixture>(db());
    m_schedule = std::make_unique<sales::ScheduleStore>(db());
    m_ticket = m_shop->ticket(m_shop->customer());
    m_shop->install(m_ticket, "175.00");
    QVERIFY(m_schedule->book(at(9 * 60, 120, "Bay 1", "Tom")));
}

void ScheduleTest::cleanup() {
    // The users of the database go before the database itself. Resetting an empty pointer does
    // nothing, so this also works when init() stopped early.
    m_schedule.reset();
    m_shop.reset();
    m_test.reset();
}

void ScheduleTest::refusesAnOverlapInTheBayOrForTheTechnician_data() {
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<QString>("bay");
    QTest::addColumn<QString>("technician");
    QTest::addColumn<QString>("refusal"); // empty: booked
    QTest::newRow("same bay, inside") << 600 << 30 << "Bay 1"
                                      << ""
                                      << "Bay 1 is taken from 09:00";
    // 630 + 60 = 690, past the first booking's end at 660: sharing its last half hour is enough to
    // be refused.
    QTest::newRow("same bay, across the end") << 630 << 60 << "Bay 1"
                                              << ""
                                              << "Bay 1 is taken";
    QTest::newRow("another bay") << 600 << 60 << "Bay 2"
                                 << ""
                                 << "";
    // Bay 2 is free at 10:00, as the row above shows, but Tom is busy until 11:00.
    QTest::newRow("same technician, other bay") << 600 << 30 << "Bay 2"
                                                << "Tom"
                                                << "Tom works in Bay 1 from 09:00";
    // 660 is the very minute the first booking ends. The end is not part of a booking, so the next
    // may start there.
    QTest::newRow("after it ends") << 11 * 60 << 60 << "Bay 1"
                                   << "Tom"
                                   << "";
    // 1380 + 120 = 1500, beyond the 1440 minutes of a day.
    QTest::newRow("past midnight") << 23 * 60 << 120 << "Bay 3"
                                   << ""
                                   << "ends on its day";
    QTest::newRow("no bay") << 8 * 60 << 30 << " "
                            << ""
                            << "Choose the bay";
}

void ScheduleTest::refusesAnOverlapInTheBayOrForTheTechnician() {
    QFETCH(int, start);
    QFETCH(int, minutes);
    QFETCH(QString, bay);
    QFETCH(QString, technician);
    QFETCH(QString, refusal);
    const auto booked = m_schedule->book(at(start, minutes, bay, technician));
    if (refusal.isEmpty()) {
        QVERIFY2(booked, qPrintable(booked.failure().description));
        return;
    }
    QVERIFY(!booked);
    QCOMPARE(booked.failure().kind, data::ErrorKind::Refused);
    QVERIFY2(booked.failure().description.contains(refusal),
             qPrintable(booked.failure().description));
}

void ScheduleTest::movesAndStretchesWithinTheRules() {
    const qint64 other = *m_schedule->book(at(13 * 60, 60, "Bay 2"));
    // Into Bay 1 over the first: refused; to Bay 1 in the afternoon: moved.
    QVERIFY(m_schedule->move(other, m_day, 10 * 60, 60, "Bay 1").failed());
    // 11:00 only touches the first booking's end. The next move starts at 645, 15 minutes before
    // that end, and fails.
    QVERIFY(!m_schedule->move(other, m_day, 11 * 60, 60, "Bay 1").failed());
    // Stretched back into the first one: refused; to another day: moved.
    QVERIFY(m_schedule->move(other, m_day, 10 * 60 + 45, 75, "Bay 1").failed());
    // The hour is the one refused in Bay 1 above, but the first booking is on another day and does
    // not count.
    QVERIFY(!m_schedule->move(other, m_day.addDays(1), 10 * 60, 90, "Bay 1").failed());
    const auto next = m_schedule->readDay(m_day.addDays(1));
    QCOMPARE(next->size(), 1);
    QCOMPARE(next->first().minutes, 90);
}

void ScheduleTest::listsTheDayAndTheWeek() {
    QVERIFY(m_schedule->book(at(8 * 60, 45, "Bay 2")));
    const auto day = m_schedule->readDay(m_day);
    QCOMPARE(day->size(), 2);
    QCOMPARE(day->first().start, 8 * 60); // by start
    QVERIFY(day->first().customer.contains(QStringLiteral("Garcia")));
    // The booking of init() comes second, though it was made first. Its work is the ticket's
    // install line.
    QCOMPARE(day->at(1).work, QStringLiteral("Install radio"));
    const auto week = m_schedule->readWeek(m_day.addDays(-1));
    QCOMPARE(week->size(), 7);
    // The week starts at the day passed in, so m_day is entry 1. Its minutes are 45 + 120 = 165,
    // and a day without bookings still has an entry.
    QCOMPARE(week->at(1).appointments, 2);
    QCOMPARE(week->at(1).minutes, 165);
    QCOMPARE(week->at(0).appointments, 0);
}

void ScheduleTest::marksTheCarPickedUpWhenItsTicketIsFinalized() {
    const qint64 id = m_schedule->readDay(m_day)->first().id;
    // A status is set by hand first, so that finalizing is seen to replace it.
    QVERIFY(!m_schedule->setStatus(id, CarStatus::InBay).failed());
    QCOMPARE(m_schedule->readDay(m_day)->first().status, CarStatus::InBay);
    QVERIFY(!sales::TicketStore(db()).finalizeTicket(m_ticket).failed());
    QCOMPARE(m_schedule->readDay(m_day)->first().status, CarStatus::PickedUp);
    QCOMPARE(sales::carStatusText(CarStatus::PickedUp), QStringLiteral("Picked up"));
}

QTEST_GUILESS_MAIN(ScheduleTest)
#include "tst_schedule.moc"
