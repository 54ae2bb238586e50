/*
 * Checks the exported calendar by reading it back with libical instead of comparing it with a
 * stored text. One test builds the text from two appointments in memory and compares line lengths,
 * texts and times. The other books appointments in a test database, exports them to a temporary
 * file, and checks which days are included, who may read the file and how a failed write is
 * reported. Parsed events are released through a small owning struct, so a check that returns
 * early does not leak them.
 */
#include "schedule/core/Calendar.h"
#include "shop/core/ShopSettings.h"
#include "support/ShopFixture.h"
#include "support/TestDatabase.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <libical/ical.h>

using schedule::Appointment;

namespace {

// The start is in minutes after midnight, so 9 * 60 is 09:00 and 13 * 60 + 30 is 13:30. The texts
// are the same for every call and chosen to be awkward: comma, semicolon and backslash need
// escaping, and the ë takes two bytes in UTF-8.
Appointment appointment(qint64 id, const QDate& day, int start, int minutes) {
    Appointment made;
    made.id = id;
    made.ticket = 12;
    made.day = day;
    made.start = start;
    made.minutes = minutes;
    made.bay = QStringLiteral("Bay 1");
    made.technician = QStringLiteral("Tom Reyes");
    made.customer = QStringLiteral("Zoë O'Neill");
    made.vehicle = QStringLiteral("2015 Ford F-150");
    made.work = QStringLiteral("Install remote start system, two-way; with bypass module \\ "
                               "and a long description that runs well past one folded line");
    return made;
}

// The calendar parsed by libical: nothing to report, and the events in order.
struct Parsed {
    // Owned by this struct and null when parsing fails. A copy would free the same calendar twice,
    // so keep it in one place.
    icalcomponent* calendar = nullptr;
    ~Parsed() {
        if (calendar) {
            icalcomponent_free(calendar);
        }
    }
};

// Takes the fields as they stand and labels them UTC without converting, so it is right only for
// times written in UTC.
QDateTime utcOf(icaltimetype time) {
    return QDateTime(QDate(time.year, time.month, time.day),
                     QTime(time.hour, time.minute, time.second), Qt::UTC);
}

} // namespace

// The calendar file as a calendar program reads it: every event parsed back with its times,
// texts with the characters the standard reserves, and long lines folded.
class CalendarTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void parsesBackWithARealParser();
    void writesTheNextSixtyDaysOfTheShop();
};

void CalendarTest::parsesBackWithARealParser() {
    const QDate day(2026, 7, 14);
    const QByteArray text = schedule::calendarText(
        {appointment(1, day, 9 * 60, 150), appointment(2, day.addDays(1), 13 * 60 + 30, 45)},
        QStringLiteral("Quillbay Demo, Austin"),
        QDateTime(QDate(2026, 7, 1), QTime(12, 0), Qt::UTC));
    // Splitting at the line feed leaves the carriage return on each piece, hence 76. The size
    // counts bytes, not characters, so a two-byte letter counts twice.
    for (const QByteArray& line : text.split('\n')) {
        QVERIFY2(line.size() <= 76, line.constData()); // 75 octets and the CR
    }
    QVERIFY(text.endsWith("END:VCALENDAR\r\n"));
    Parsed parsed{icalparser_parse_string(text.constData())};
    QVERIFY(parsed.calendar);
    // libical keeps a calendar it could only partly read and records the trouble inside it, so a
    // non-null result alone would not prove the text well formed.
    QCOMPARE(icalcomponent_count_errors(parsed.calendar), 0);
    QCOMPARE(icalcomponent_count_components(parsed.calendar, ICAL_VEVENT_COMPONENT), 2);
    icalcomponent* event =
        icalcomponent_get_first_component(parsed.calendar, ICAL_VEVENT_COMPONENT);
    QCOMPARE(QString::fromUtf8(icalcomponent_get_summary(event)),
             QStringLiteral("Zoë O'Neill \u2014 2015 Ford F-150"));
    QCOMPARE(QString::fromUtf8(icalcomponent_get_location(event)),
             QStringLiteral("Bay 1, Quillbay Demo, Austin"));
    const QString description = QString::fromUtf8(icalcomponent_get_description(event));
    // Only the work text is used here, and it does not depend on the arguments. Finding it whole
    // shows that escaping and folding were both undone.
    QVERIFY2(description.contains(appointment(1, day, 0, 5).work), qPrintable(description));
    QVERIFY(description.contains(QStringLiteral("\nTechnician: Tom Reyes\n")));
    QCOMPARE(QString::fromUtf8(icalcomponent_get_uid(event)),
             QStringLiteral("quillbay-appointment-1"));
    const QDateTime start = utcOf(icalcomponent_get_dtstart(event));
    // The appointment is in local time and the file in UTC. Converting the expected value the same
    // way lets the test hold in whatever time zone it runs.
    QCOMPARE(start, QDateTime(day, QTime(9, 0), Qt::LocalTime).toUTC());
    // 150 minutes is 9000 seconds, so the event ends at 11:30 local time.
    QCOMPARE(start.secsTo(utcOf(icalcomponent_get_dtend(event))), 150 * 60);
    event = icalcomponent_get_next_component(parsed.calendar, ICAL_VEVENT_COMPONENT);
    QCOMPARE(utcOf(icalcomponent_get_dtstart(event)),
             QDateTime(day.addDays(1), QTime(13, 30), Qt::LocalTime).toUTC());
}

void CalendarTest::writesTheNextSixtyDaysOfTheShop() {
    testsupport::TestDatabase test;
    if (test.unavailable()) {
        QSKIP(qPrintable(test.problem()));
    }
    QVERIFY2(test.ready(), qPrintable(test.problem()));
    testsupport::ShopFixture shop(test.database());
    const qint64 ticket = shop.ticket(shop.customer());
    schedule::ScheduleStore schedule(test.database());
    const QDate today = QDate::currentDate();
    // One day on either side of each limit: yesterday and day 60 must stay out, today and day 59
    // must go in. The sixty days count today as the first, which leaves two events.
    for (const int days : {-1, 0, 59, 60}) {
        Appointment wanted;
        wanted.ticket = ticket;
        wanted.day = today.addDays(days);
        wanted.start = 10 * 60;
        wanted.minutes = 60;
        wanted.bay = QStringLiteral("Bay 1");
        QVERIFY(schedule.book(wanted));
    }
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("shop.ics"));
    QVERIFY(!schedule::exportCalendar(test.database(), file, today).failed());
    QFile written(file);
    QVERIFY(written.open(QIODevice::ReadOnly));
    // Neither the group nor others may read the file, which carries customer names.
    QCOMPARE(written.permissions() & (QFile::ReadOther | QFile::ReadGroup), QFile::Permissions());
    // The temporary byte array lives until the end of this full expression, so the pointer stays
    // valid throughout the parse.
    Parsed parsed{icalparser_parse_string(written.readAll().constData())};
    QVERIFY(parsed.calendar);
    QCOMPARE(icalcomponent_count_components(parsed.calendar, ICAL_VEVENT_COMPONENT), 2);
    // A file that cannot be made says so and leaves nothing behind.
    const data::Outcome refused =
        schedule::exportCalendar(test.database(), folder.filePath("none/shop.ics"), today);
    // The folder "none" was never created inside the temporary one, so the file cannot be opened
    // for writing there.
    QVERIFY(refused.failed());
    QVERIFY(refused.description.contains(QStringLiteral("cannot be written")));
}

// No widgets are used, so a core application is enough and the test runs without a display.
QTEST_GUILESS_MAIN(CalendarTest)
#include "tst_calendar.moc"
