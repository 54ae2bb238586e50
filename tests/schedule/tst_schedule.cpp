/*
 * Drives the schedule store against a real database and checks which bookings it takes, refuses,
 * moves and removes. Before each test function and each data row, init builds a new TestDatabase,
 * a shop with one ticket and one booking: 09:00 to 11:00 in Bay 1 with Tom. The tests place
 * further bookings around that one, so its hours, bay and technician explain most of the expected
 * numbers and messages. Times are minutes after midnight, so 540 is 09:00. Results are read back
 * through the store or straight from the tables, and cleanup takes the objects down in reverse
 * order.
 */
#include "schedule/core/Schedule.h"
#include "shop/core/ShopSettings.h"
#include "support/ShopFixture.h"
#include "support/TestDatabase.h"
#include "tickets/core/TicketStore.h"

#include <QTest>
#include <array>
#include <atomic>
#include <thread>

using schedule::Appointment;
using schedule::CarStatus;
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
    void movesAnEstimatesBookingToTheTicketMadeOfIt();
    void keepsToTheShopsBaysAndHours();
    void givesTheSlotToOneOfTwoWorkstations();
    void changesAndRemovesABooking();
    void readsTheTechniciansSheets();
    void refusesScheduleSettingsThatMakeNoDay_data();
    void refusesScheduleSettingsThatMakeNoDay();

private:
    // Valid only once init has made m_test; a call before that would dereference a null pointer.
    data::Database& db() { return m_test->database(); }
    // Fills in the ticket and the day that the tests share, so a test names only what it varies. A
    // test that needs another ticket or day changes the returned copy before booking it.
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

    // The database is declared first and therefore destroyed last, after the fixture and the store
    // that were built on it. Keep that order if a member is added.
    std::unique_ptr<TestDatabase> m_test;
    std::unique_ptr<testsupport::ShopFixture> m_shop;
    std::unique_ptr<schedule::ScheduleStore> m_schedule;
    qint64 m_customer = 0;
    qint64 m_ticket = 0;
    // A fixed date keeps the results independent of the day the tests run on; tests that need
    // other days count from it.
    QDate m_day{2026, 12, 16};
};

// Without a usable database the test is skipped rather than failed, and the other members stay
// null. A database that is there but not ready is a failure. The booking made last must succeed,
// since the tests below take it as given.
void ScheduleTest::init() {
    m_test = std::make_unique<TestDatabase>();
    if (m_test->unavailable()) {
        QSKIP(qPrintable(m_test->problem()));
    }
    QVERIFY2(m_test->ready(), qPrintable(m_test->problem()));
    m_shop = std::make_unique<testsupport::ShopFixture>(db());
    m_schedule = std::make_unique<schedule::ScheduleStore>(db());
    m_customer = m_shop->customer();
    m_ticket = m_shop->ticket(m_customer);
    m_shop->install(m_ticket, "175.00");
    QVERIFY(m_schedule->book(at(9 * 60, 120, "Bay 1", "Tom")));
}

// Runs after a skipped init too, where resetting the null pointers does nothing. The store and the
// fixture go before the database they were built on.
void ScheduleTest::cleanup() {
    m_schedule.reset();
    m_shop.reset();
    m_test.reset();
}

// Each row is tried against the 09:00 to 11:00 booking in a new database, so no row sees the
// booking of another. The refusal column holds a fragment of the message, which lets the rest of
// the wording change freely.
void ScheduleTest::refusesAnOverlapInTheBayOrForTheTechnician_data() {
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<QString>("bay");
    QTest::addColumn<QString>("technician");
    QTest::addColumn<QString>("refusal"); // empty: booked
    // 600 to 630 is 10:00 to 10:30, wholly within the existing 540 to 660. The message must give
    // the start of the booking in the way, not that of the one asked for.
    QTest::newRow("same bay, inside") << 600 << 30 << "Bay 1"
                                      << ""
                                      << "Bay 1 is taken from 09:00";
    // 630 to 690 starts before the existing booking ends at 660 and runs past it, so a check of
    // the new end alone would miss it.
    QTest::newRow("same bay, across the end") << 630 << 60 << "Bay 1"
                                              << ""
                                              << "Bay 1 is taken";
    QTest::newRow("another bay") << 600 << 60 << "Bay 2"
                                 << ""
                                 << "";
    // The bay is free at that hour, so only the technician can cause this refusal. The message
    // names the bay he is working in, not the one asked for.
    QTest::newRow("same technician, other bay") << 600 << 30 << "Bay 2"
                                                << "Tom"
                                                << "Tom works in Bay 1 from 09:00";
    // Starts at 660, the very minute the first booking ends. Intervals include their start but not
    // their end, so touching is no overlap, for the bay or for Tom.
    QTest::newRow("after it ends") << 11 * 60 << 60 << "Bay 1"
                                   << "Tom"
                                   << "";
    // 1380 plus 120 is 1500, past the 1440 minutes of a day. Bay 3 and the late hour would be
    // refused as well, so the expected text also fixes that the end of the day is reported ahead
    // of those.
    QTest::newRow("past midnight") << 23 * 60 << 120 << "Bay 3"
                                   << ""
                                   << "ends on its day";
    // A bay of blanks counts as no bay, and is answered with a request to choose one instead of
    // the message about an unknown bay.
    QTest::newRow("no bay") << 8 * 60 << 30 << " "
                            << ""
                            << "Choose the bay";
    QTest::newRow("a bay the shop does not have") << 8 * 60 << 30 << "Bay 3"
                                                  << ""
                                                  << "not one of the shop's bays";
    // 465 to 495 ends after opening at 480 but starts before it; the whole booking has to lie
    // within the hours.
    QTest::newRow("before opening") << 7 * 60 + 45 << 30 << "Bay 2"
                                    << ""
                                    << "open from 08:00 to 18:00";
    // 1020 plus 75 is 1095, a quarter of an hour after closing at 1080.
    QTest::newRow("past closing") << 17 * 60 << 75 << "Bay 2"
                                  << ""
                                  << "outside those hours";
    // 1020 plus 60 is exactly 1080: a booking may end at the closing minute.
    QTest::newRow("up to closing") << 17 * 60 << 60 << "Bay 2"
                                   << ""
                                   << "";
}

// An empty refusal means the row must be booked, and the failure's own text is printed if it is
// not. Otherwise the kind must be Refused as well, which tells a broken rule from a database error
// that happened to carry similar words.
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
    // Starts well clear of the first booking, in the other bay and without a technician, so the
    // refusals below can come only from Bay 1's hours.
    const qint64 other = *m_schedule->book(at(13 * 60, 60, "Bay 2"));
    // Into Bay 1 over the first: refused; to Bay 1 in the afternoon: moved.
    QVERIFY(m_schedule->move(other, m_day, 10 * 60, 60, "Bay 1").failed());
    // 11:00 to 12:00 touches the end of the first booking, which is allowed. The refused move
    // before it must have left this booking usable.
    QVERIFY(!m_schedule->move(other, m_day, 11 * 60, 60, "Bay 1").failed());
    // Stretched back into the first one: refused; to another day: moved.
    QVERIFY(m_schedule->move(other, m_day, 10 * 60 + 45, 75, "Bay 1").failed());
    // The first booking holds Bay 1 on m_day only, so 10:00 is free a day later. The size of 1
    // read below shows that the booking arrived there, and 90 that its new length was stored with
    // it.
    QVERIFY(!m_schedule->move(other, m_day.addDays(1), 10 * 60, 90, "Bay 1").failed());
    const auto next = m_schedule->readDay(m_day.addDays(1));
    QCOMPARE(next->size(), 1);
    QCOMPARE(next->first().minutes, 90);
}

void ScheduleTest::listsTheDayAndTheWeek() {
    // Booked after the 09:00 one but starting earlier, so a list in order of entry would fail the
    // check on the first element. It is for the same ticket, which may have more than one booking.
    QVERIFY(m_schedule->book(at(8 * 60, 45, "Bay 2")));
    const auto day = m_schedule->readDay(m_day);
    QCOMPARE(day->size(), 2);
    QCOMPARE(day->first().start, 8 * 60); // by start
    QVERIFY(day->first().customer.contains(QStringLiteral("Garcia")));
    QCOMPARE(day->at(1).work, QStringLiteral("Install radio"));
    // The week begins on the date given, not on a fixed weekday: index 0 is the day before m_day
    // and index 1 is m_day itself.
    const auto week = m_schedule->readWeek(m_day.addDays(-1));
    QCOMPARE(week->size(), 7);
    QCOMPARE(week->at(1).appointments, 2);
    // 120 minutes from init plus the 45 booked here. Days without bookings are still listed, with
    // a count of 0.
    QCOMPARE(week->at(1).minutes, 165);
    QCOMPARE(week->at(0).appointments, 0);
    // The week view's blocks name their customer.
    const auto places = m_schedule->readPlaces(m_day.addDays(-1), m_day.addDays(5));
    QCOMPARE(places->size(), 2);
    QVERIFY(places->first().customer.contains(QStringLiteral("Garcia")));
}

// Finalizing goes through the ticket store, which learns of bookings only through the
// ticketBookings object passed to it. The car is first put in the bay, so the last status is seen
// to come from finalizing and not from a default.
void ScheduleTest::marksTheCarPickedUpWhenItsTicketIsFinalized() {
    const qint64 id = m_schedule->readDay(m_day)->first().id;
    QVERIFY(!m_schedule->setStatus(id, CarStatus::InBay).failed());
    QCOMPARE(m_schedule->readDay(m_day)->first().status, CarStatus::InBay);
    QVERIFY(
        !tickets::TicketStore(db(), &schedule::ticketBookings()).finalizeTicket(m_ticket).failed());
    QCOMPARE(m_schedule->readDay(m_day)->first().status, CarStatus::PickedUp);
    QCOMPARE(schedule::carStatusText(CarStatus::PickedUp), QStringLiteral("Picked up"));
}

// The booking of an estimate is the booking of the ticket made of it, and leaves the bay to no
// one else meanwhile.
void ScheduleTest::movesAnEstimatesBookingToTheTicketMadeOfIt() {
    // The hook passed here is what lets makeTicket carry the booking along.
    tickets::TicketStore store(db(), &schedule::ticketBookings());
    const auto estimate = store.createEstimate(m_customer, 30);
    QVERIFY(estimate);
    Appointment wanted = at(13 * 60, 60, "Bay 2");
    wanted.ticket = *estimate;
    const auto booked = m_schedule->book(wanted);
    QVERIFY(booked);
    // No schedule call stands between this and the reading below, so any change to the booking is
    // the work of makeTicket.
    const auto made = store.makeTicket(*estimate, false);
    QVERIFY(made);
    const auto day = m_schedule->readDay(m_day);
    // Looked up by the id that book returned: the booking must keep its identity and change only
    // its ticket.
    const auto moved = std::find_if(day->cbegin(), day->cend(),
                                    [&](const Appointment& each) { return each.id == *booked; });
    QVERIFY(moved != day->cend());
    QCOMPARE(moved->ticket, *made);
    QVERIFY(!moved->estimate);
    // The one from init and this one. A third row would mean the booking had been copied instead
    // of moved.
    QCOMPARE(m_shop->count("appointment"), 2);
}

// The shop's own list and hours decide: a bay removed from the list takes no new booking, and
// longer hours take a later one.
void ScheduleTest::keepsToTheShopsBaysAndHours() {
    // Saved through a separate store while m_schedule already exists, so the new bays and hours
    // must reach a schedule store built before they changed.
    shop::ShopSettingsStore settings(db());
    shop::ShopSettings shop = settings.read();
    shop.bays = QStringList{"Bay 2", "Tint room"};
    shop.closesAt = 20 * 60;
    QVERIFY(!settings.save(shop).failed());
    const auto removed = m_schedule->book(at(13 * 60, 60, "Bay 1"));
    QVERIFY(!removed);
    // The refusal lists the bays there are now, so the clerk can pick one without opening the
    // settings.
    QVERIFY2(removed.failure().description.contains("Bay 2, Tint room"),
             qPrintable(removed.failure().description));
    // 1080 plus 90 is 1170, or 19:30: past the former closing at 18:00 and within the new one at
    // 20:00.
    QVERIFY(m_schedule->book(at(18 * 60, 90, "Tint room")));
    // The booking already in the removed bay stays, and moves out of it.
    const qint64 old = m_schedule->readDay(m_day)->first().id;
    // Asks for exactly the place it already has. A move is checked against the present list even
    // when nothing changes, so the booking can stay there untouched but cannot be put there again.
    QVERIFY(m_schedule->move(old, m_day, 9 * 60, 120, "Bay 1").failed());
    QVERIFY(!m_schedule->move(old, m_day, 9 * 60, 120, "Bay 2").failed());
}

// Two workstations book the same bay and hour at the same moment, day after day: each time one
// gets it and the other is told the bay is taken.
void ScheduleTest::givesTheSlotToOneOfTwoWorkstations() {
    const data::ConnectionSettings where = m_test->settings().value;
    for (int round = 1; round <= 6; ++round) {
        Appointment wanted = at(14 * 60, 60, "Bay 2");
        wanted.day = m_day.addDays(round);
        // Each thread writes its own element, and the test reads them only after both joins, so
        // the array needs no lock.
        std::array<data::Result<qint64>, 2> booked{data::Outcome(), data::Outcome()};
        std::atomic<int> ready = 0;
        // Each workstation has its own connection and its own store. The race is thus settled in
        // the database, not by anything the two share in this process.
        const auto workstation = [&](int which) {
            const data::FixedSettings settings(where);
            data::Database database(settings);
            schedule::ScheduleStore schedule(database);
            database.query("SELECT 1"); // connected before the race starts
            ++ready;
            // Spins instead of sleeping, so that both threads leave the loop as close together as
            // possible and really compete for the slot.
            while (ready < 2) {
            }
            booked[which] = schedule.book(wanted);
        };
        std::thread first(workstation, 0);
        std::thread second(workstation, 1);
        first.join();
        second.join();
        // Adding the two flags rules out both mistakes at once: 2 would be a double booking, 0 a
        // slot that neither got. Which of them wins is left open.
        QCOMPARE(int(booked[0].has_value()) + int(booked[1].has_value()), 1);
        const data::Outcome& refused = booked[0] ? booked[1].failure() : booked[0].failure();
        QVERIFY2(refused.description.contains("Bay 2 is taken from 14:00–15:00"),
                 qPrintable(refused.description));
        QCOMPARE(m_schedule->readDay(wanted.day)->size(), 1);
    }
}

// Follows one booking through change and cancel, then reads the trail those steps left. The
// expected texts rely on init having booked 09:00 to 11:00 in Bay 1 with Tom.
void ScheduleTest::changesAndRemovesABooking() {
    const qint64 id = m_schedule->readDay(m_day)->first().id;
    QCOMPARE(m_schedule->bookingOf(m_ticket)->id, id);
    Appointment wanted = at(13 * 60, 45, "Bay 2", "Ana");
    QVERIFY(!m_schedule->change(id, wanted).failed());
    const Appointment changed = m_schedule->readDay(m_day)->first();
    QCOMPARE(changed.technician, QStringLiteral("Ana"));
    QCOMPARE(changed.start, 13 * 60);
    // The booking passed in carries no customer; the one read back is found through its ticket.
    QCOMPARE(changed.customerId, m_customer);
    QVERIFY(!m_schedule->cancel(id).failed());
    // A ticket without a booking is a successful answer with id 0, not a failure, so callers have
    // to test the id.
    QCOMPARE(m_schedule->bookingOf(m_ticket)->id, 0);
    // Changing a booking that was removed meanwhile gives Gone, a different kind from the Refused
    // of a broken rule. It must leave no audit row either, as the exact list below shows.
    QCOMPARE(m_schedule->change(id, wanted).kind, data::ErrorKind::Gone);
    // Each step leaves its row in the audit trail, with the booking before and after.
    const auto trail = db().query("SELECT action, oldvalue, newvalue FROM audit WHERE action LIKE "
                                  "'appointment%' ORDER BY id");
    QStringList actions;
    for (auto rows = *trail; !rows.eof(); rows.moveNext()) {
        actions.append(rows.value(0).toString());
    }
    // The first entry comes from the booking made in init. A change is recorded as moved, even
    // though it gave the booking another technician and length too.
    QCOMPARE(actions,
             (QStringList{"appointment booked", "appointment moved", "appointment removed"}));
    const auto moved =
        db().query("SELECT oldvalue, newvalue FROM audit WHERE action = 'appointment moved'");
    QVERIFY2(moved->value(0).toString().contains("09:00–11:00, Bay 1, Tom"),
             qPrintable(moved->value(0).toString()));
    QVERIFY2(moved->value(1).toString().contains("13:00–13:45, Bay 2, Ana"),
             qPrintable(moved->value(1).toString()));
}

// The note is written straight into the ticket's row, and a second install line is added to the
// one from init, before the day's sheets are read.
void ScheduleTest::readsTheTechniciansSheets() {
    db().run("UPDATE sales SET note = 'Keep the old radio' WHERE id = ?", {m_ticket});
    m_shop->install(m_ticket, "60.00");
    const auto sheets = m_schedule->readSheets(m_day);
    QCOMPARE(sheets->size(), 1);
    QCOMPARE(sheets->first().lines.size(), 2);
    QCOMPARE(sheets->first().lines.first(), QStringLiteral("Install radio"));
    QCOMPARE(sheets->first().note, QStringLiteral("Keep the old radio"));
    // The short text names the first line and counts the others: two lines give + 1 more. The
    // sheet's own list above has both.
    QCOMPARE(sheets->first().appointment.work, QStringLiteral("Install radio + 1 more"));
}

// The rows go through the same parsing as typed text, so the first one has a name list that is not
// empty as text but holds no name. 480 and 1080 are 08:00 and 18:00.
void ScheduleTest::refusesScheduleSettingsThatMakeNoDay_data() {
    QTest::addColumn<QString>("bays");
    QTest::addColumn<int>("opensAt");
    QTest::addColumn<int>("closesAt");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("no bay") << " , " << 480 << 1080 << "at least one bay";
    QTest::newRow("closing first") << "Bay 1" << 1080 << 480 << "open before it closes";
    // 51 characters, one over the longest name allowed.
    QTest::newRow("a long name") << QString(51, u'B') << 480 << 1080 << "longer than 50";
}

void ScheduleTest::refusesScheduleSettingsThatMakeNoDay() {
    QFETCH(QString, bays);
    QFETCH(int, opensAt);
    QFETCH(int, closesAt);
    QFETCH(QString, refusal);
    shop::ShopSettingsStore settings(db());
    shop::ShopSettings shop = settings.read();
    shop.bays = shop::parseNameList(bays);
    shop.opensAt = opensAt;
    shop.closesAt = closesAt;
    const data::Outcome saved = settings.save(shop);
    QVERIFY2(saved.description.contains(refusal), qPrintable(saved.description));
    // A refused save must leave the stored bays as they were, here the two that a new shop starts
    // with.
    QCOMPARE(settings.scheduleSettings().bays, (QStringList{"Bay 1", "Bay 2"}));
    // Blanks around a name go, runs of blanks inside it shrink to one, and empty entries are
    // dropped. A name that differs only in case counts as a duplicate, and the first spelling is
    // kept.
    QCOMPARE(shop::parseNameList(" Bay 1,bay 1, Tint  room ,"),
             (QStringList{"Bay 1", "Tint room"}));
}

// Needs no window system, since nothing here makes a widget.
QTEST_GUILESS_MAIN(ScheduleTest)
#include "tst_schedule.moc"
