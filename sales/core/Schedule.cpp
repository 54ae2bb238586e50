/*
 * Books install work into bays and reads it back by day or by week, with times held as minutes
 * after midnight. Booking and moving take the same path: checkShape tests the wish by itself, then
 * inside a transaction lockDay makes others wait for that day, checkFree looks for an overlap, and
 * only then is the row written. The lock has to come before the check, or two workstations could
 * both find the slot free. The reading methods take no lock.
 */
#include "Schedule.h"

#include "data/NumberFormat.h"

#include <QTime>
#include <array>

namespace sales {

using data::ErrorKind;
using data::Outcome;
using data::RecordSet;

namespace {

// Indexed by the value of CarStatus, so the order must follow the enum. These texts are also what
// the appointment table stores: after a change of one, rows saved with the old text would read as
// Booked.
constexpr std::array statusNames{"booked", "arrived", "in bay", "done", "picked up"};

QString statusName(CarStatus status) {
    return QString::fromLatin1(statusNames[static_cast<size_t>(status)]);
}

// The match is exact, capitals included; an empty or unknown text counts as Booked.
CarStatus statusOf(const QString& name) {
    for (size_t i = 0; i < statusNames.size(); ++i) {
        if (name == QLatin1String(statusNames[i])) {
            return static_cast<CarStatus>(i);
        }
    }
    return CarStatus::Booked;
}

QString dayText(const QDate& day) {
    return day.toString(Qt::ISODate);
}

// The value may arrive as a date or as ISO text, and both forms are accepted; a text that is no
// ISO date gives an invalid day.
QDate storedDay(const QVariant& value) {
    return value.typeId() == QMetaType::QDate ? value.toDate()
                                              : QDate::fromString(value.toString(), Qt::ISODate);
}

// 570 gives "09:30". The clock wraps at midnight, so an appointment ending at 1440 shows "00:00"
// as its end.
QString timeText(int minutes) {
    return QTime(0, 0).addSecs(minutes * 60).toString(QStringLiteral("HH:mm"));
}

Outcome checkShape(const Appointment& wanted) {
    // A start of 1380 (23:00) with 60 minutes ends at 1440 and is accepted; 61 minutes are
    // refused. Staying within the day matters because checkFree compares only appointments of that
    // same day.
    if (!wanted.day.isValid() || wanted.start < 0 || wanted.minutes < 5 || wanted.end() > 24 * 60) {
        return {ErrorKind::Refused,
                QStringLiteral("An appointment starts and ends on its day and lasts at least 5 "
                               "minutes.")};
    }
    if (wanted.bay.trimmed().isEmpty()) {
        return {ErrorKind::Refused, QStringLiteral("Choose the bay for the appointment.")};
    }
    return {};
}

} // namespace

// Only the first letter is raised: "in bay" becomes "In bay".
QString carStatusText(CarStatus status) {
    const QString name = statusName(status);
    return name.left(1).toUpper() + name.mid(1);
}

ScheduleStore::ScheduleStore(data::Database& database)
    : m_database(database) {}

// The server takes one booking of a day at a time; an embedded file has one writer anyway.
Outcome ScheduleStore::lockDay(const QDate& day) {
    if (m_database.backend() != data::Backend::Postgres) {
        return {};
    }
    // The lock is freed when the transaction ends, so callers must have one open or it would
    // protect nothing. The key is a hash of the text with the day; two days that happen to share a
    // hash merely wait for each other.
    return m_database.run(QStringLiteral("SELECT pg_advisory_xact_lock(hashtext(?))"),
                          {QStringLiteral("schedule ") + dayText(day)});
}

Outcome ScheduleStore::checkFree(const Appointment& wanted, qint64 except) {
    // Two spans overlap when each starts before the other ends, so appointments may touch: with
    // 540 to 600 stored, 600 to 660 is free, but 590 to 650 clashes. The technician is bound
    // twice, first to leave the name out of the test when it is empty; otherwise all appointments
    // without a technician would clash. The id in `except` is passed over, so that a moved
    // appointment does not collide with its own old place.
    const auto clash = m_database.query(
        QStringLiteral("SELECT bay, technician, start, minutes FROM appointment WHERE day = ? AND "
                       "id <> ? AND start < ? AND start + minutes > ? AND (bay = ? OR (? <> '' "
                       "AND technician = ?)) ORDER BY start LIMIT 1"),
        {dayText(wanted.day), except, wanted.end(), wanted.start, wanted.bay.trimmed(),
         wanted.technician.trimmed(), wanted.technician.trimmed()});
    if (!clash) {
        return clash.failure();
    }
    if (clash->eof()) {
        return {};
    }
    const int start = clash->value(u"start").toInt();
    const QString when =
        timeText(start) + QStringLiteral("–") + timeText(start + clash->value(u"minutes").toInt());
    // The row matched by bay, by technician or by both; the bay is named when it fits, so what
    // remains below is a clash of the technician alone.
    if (clash->value(u"bay").toString() == wanted.bay.trimmed()) {
        return {ErrorKind::Refused,
                QStringLiteral("%1 is taken from %2 that day.").arg(wanted.bay.trimmed(), when)};
    }
    return {ErrorKind::Refused,
            QStringLiteral("%1 works in %2 from %3 that day.")
                .arg(wanted.technician.trimmed(), clash->value(u"bay").toString(), when)};
}

data::Result<qint64> ScheduleStore::book(const Appointment& wanted) {
    if (Outcome refused = checkShape(wanted); refused.failed()) {
        return refused;
    }
    data::Database::Transaction transaction(m_database);
    if (!transaction.active()) {
        return m_database.lastError();
    }
    if (Outcome error = lockDay(wanted.day); error.failed()) {
        return error;
    }
    // A new appointment has no id yet, so 0 is passed as the one to leave out.
    if (Outcome refused = checkFree(wanted, 0); refused.failed()) {
        return refused;
    }
    // The bay is stored trimmed because checkFree compares it with a trimmed name; a stored blank
    // at the end would hide a clash.
    const auto made = m_database.insert(
        QStringLiteral("INSERT INTO appointment (ticket, day, start, minutes, bay, technician) "
                       "VALUES (?, ?, ?, ?, ?, ?) RETURNING id"),
        {wanted.ticket, dayText(wanted.day), wanted.start, wanted.minutes, wanted.bay.trimmed(),
         data::textOrNull(wanted.technician.trimmed(), 50)});
    if (!made) {
        return made.failure();
    }
    if (!transaction.commit()) {
        return m_database.lastError();
    }
    return *made;
}

Outcome ScheduleStore::move(qint64 appointmentId, const QDate& day, int start, int minutes,
                            const QString& bay) {
    // A move keeps the technician, but the name is needed for the overlap test: the new time may
    // be free in the bay and still taken for the person.
    const auto stored = m_database.query(
        QStringLiteral("SELECT technician FROM appointment WHERE id = ?"), {appointmentId});
    if (!stored || stored->eof()) {
        return stored ? Outcome(ErrorKind::Gone, QStringLiteral("That appointment is gone."))
                      : stored.failure();
    }
    Appointment wanted;
    wanted.day = day;
    wanted.start = start;
    wanted.minutes = minutes;
    wanted.bay = bay;
    wanted.technician = data::trimSpaces(stored->value(0).toString());
    if (Outcome refused = checkShape(wanted); refused.failed()) {
        return refused;
    }
    data::Database::Transaction transaction(m_database);
    if (!transaction.active()) {
        return m_database.lastError();
    }
    // Only the day moved to is locked. The day left behind loses an appointment, which cannot
    // create an overlap there.
    if (Outcome error = lockDay(day); error.failed()) {
        return error;
    }
    if (Outcome refused = checkFree(wanted, appointmentId); refused.failed()) {
        return refused;
    }
    if (Outcome error = m_database.run(
            QStringLiteral("UPDATE appointment SET day = ?, start = ?, minutes = ?, bay = ? WHERE "
                           "id = ?"),
            {dayText(day), start, minutes, bay.trimmed(), appointmentId});
        error.failed()) {
        return error;
    }
    if (!transaction.commit()) {
        return m_database.lastError();
    }
    return {};
}

// One statement without a transaction or a check of order: any status may follow any other.
Outcome ScheduleStore::setStatus(qint64 appointmentId, CarStatus status) {
    return m_database.run(QStringLiteral("UPDATE appointment SET status = ? WHERE id = ?"),
                          {statusName(status), appointmentId});
}

data::Result<QList<Appointment>> ScheduleStore::readDay(const QDate& day) {
    // The work shown is the alphabetically first labor description of the ticket. Taking it in a
    // subselect keeps one row per appointment; a join to the labor lines would repeat the
    // appointment for each of them.
    auto rows = m_database.query(
        QStringLiteral("SELECT a.id, a.ticket, a.day, a.start, a.minutes, a.bay, a.technician, "
                       "a.status, c.firstname, c.lastname, s.year, s.make, s.model, (SELECT "
                       "min(l.description) FROM saleslabor l WHERE l.salesid = s.id) AS work "
                       "FROM appointment a JOIN sales s ON s.id = a.ticket JOIN customer c ON "
                       "c.id = s.customerid WHERE a.day = ? ORDER BY a.start, a.bay"),
        {dayText(day)});
    if (!rows) {
        return rows.failure();
    }
    QList<Appointment> found;
    for (; !rows->eof(); rows->moveNext()) {
        Appointment appointment;
        appointment.id = rows->value(u"id").toLongLong();
        appointment.ticket = rows->value(u"ticket").toLongLong();
        appointment.day = storedDay(rows->value(u"day"));
        appointment.start = rows->value(u"start").toInt();
        appointment.minutes = rows->value(u"minutes").toInt();
        appointment.bay = rows->value(u"bay").toString();
        appointment.technician = data::trimSpaces(rows->value(u"technician").toString());
        appointment.status = statusOf(rows->value(u"status").toString());
        // Trimming removes the blank left over when the first or last name is empty; the vehicle
        // below is built the same way.
        appointment.customer = data::trimSpaces(rows->value(u"firstname").toString() + u' ' +
                                                rows->value(u"lastname").toString());
        appointment.vehicle = data::trimSpaces(rows->value(u"year").toString() + u' ' +
                                               rows->value(u"make").toString() + u' ' +
                                               rows->value(u"model").toString());
        appointment.work = data::trimSpaces(rows->value(u"work").toString());
        found.append(appointment);
    }
    return found;
}

data::Result<QList<DayLoad>> ScheduleStore::readWeek(const QDate& first) {
    // The end is exclusive: `first` plus 7 belongs to the next week. Days without appointments
    // yield no row here.
    auto rows = m_database.query(
        QStringLiteral("SELECT day, count(*) AS n, sum(minutes) AS m FROM appointment WHERE day "
                       ">= ? AND day < ? GROUP BY day"),
        {dayText(first), dayText(first.addDays(7))});
    if (!rows) {
        return rows.failure();
    }
    QList<DayLoad> week;
    // All seven days are laid out with zeros first, so empty days still appear and the position in
    // the list equals the distance from `first`.
    for (int i = 0; i < 7; ++i) {
        week.append({first.addDays(i), 0, 0});
    }
    for (; !rows->eof(); rows->moveNext()) {
        // The third day gives index 2. The bounds test keeps a day outside the week from reaching
        // past the list.
        const qint64 index = first.daysTo(storedDay(rows->value(u"day")));
        if (index >= 0 && index < 7) {
            week[index].appointments = rows->value(u"n").toInt();
            week[index].minutes = rows->value(u"m").toInt();
        }
    }
    return week;
}

} // namespace sales
