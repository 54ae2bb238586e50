/*
 * Keeps the install schedule in the appointment table and hands its rows back as Appointment
 * values joined with ticket and customer. Booking, moving and changing all end in write(), which
 * checks the shape and the shop's bays and hours, then opens a transaction, locks the day, looks
 * for a clash, writes, records the audit trail and commits. Status changes and cancellations go
 * through changeWithTrail() instead. The readers share appointmentColumns and appointmentOf(),
 * except readPlaces() and readWeek(), which run narrower queries. Days go into the queries as ISO
 * text and times as minutes after midnight.
 */
#include "Schedule.h"

#include "data/NumberFormat.h"
#include "shop/core/ShopSettings.h"

#include <QCoreApplication>
#include <QLocale>
#include <array>

namespace {

// The context the translations of this file's texts are kept under.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(Schedule)
};

} // namespace

namespace schedule {

using data::ErrorKind;
using data::Outcome;
using data::RecordSet;

namespace {

// Indexed by CarStatus, so the order must follow the enum: InBay is 2 and gives "in bay". These
// words are what the table stores and what the SQL below compares with ('picked up'), so rows
// written under a renamed status would read back as Booked.
constexpr std::array statusNames{"booked", "arrived", "in bay", "done", "picked up"};

QString statusName(CarStatus status) {
    return QString::fromLatin1(statusNames[static_cast<size_t>(status)]);
}

CarStatus statusOf(const QString& name) {
    for (size_t i = 0; i < statusNames.size(); ++i) {
        if (name == QLatin1String(statusNames[i])) {
            return static_cast<CarStatus>(i);
        }
    }
    return CarStatus::Booked;
}

// ISO text such as 2026-12-16 sorts in the order of the dates, which the day ranges in the queries
// need wherever days are kept as text.
QString dayText(const QDate& day) {
    return day.toString(Qt::ISODate);
}

// A day may come back as a real date or as text; both end as the same QDate. Text that is no ISO
// date gives an invalid one.
QDate storedDay(const QVariant& value) {
    return value.typeId() == QMetaType::QDate ? value.toDate()
                                              : QDate::fromString(value.toString(), Qt::ISODate);
}

// Start 540 with 120 minutes gives "09:00–11:00".
QString spanText(int start, int minutes) {
    return shop::timeOfDayText(start) + QStringLiteral("–") + shop::timeOfDayText(start + minutes);
}

// Callers append their own WHERE and ORDER BY, so the trailing space must stay. The inner joins
// leave out an appointment whose ticket or customer row is missing. "work" is the ticket's first
// labor line by id and "tasks" the number of its labor lines.
const QString appointmentColumns = QStringLiteral(
    "SELECT a.id, a.ticket, a.day, a.start, a.minutes, a.bay, a.technician, a.status, "
    "s.customerid, s.kind, s.note, c.firstname, c.lastname, s.year, s.make, s.model, (SELECT "
    "l.description FROM saleslabor l WHERE l.salesid = s.id ORDER BY l.id LIMIT 1) AS work, "
    "(SELECT count(*) FROM saleslabor l WHERE l.salesid = s.id) AS tasks FROM appointment a "
    "JOIN sales s ON s.id = a.ticket JOIN customer c ON c.id = s.customerid ");

// Reads by column name, so the rows must come from a query that starts with appointmentColumns.
Appointment appointmentOf(const RecordSet& rows) {
    Appointment appointment;
    appointment.id = rows.value(u"id").toLongLong();
    appointment.ticket = rows.value(u"ticket").toLongLong();
    appointment.customerId = rows.value(u"customerid").toLongLong();
    appointment.estimate = rows.value(u"kind").toString() == u"estimate";
    appointment.day = storedDay(rows.value(u"day"));
    appointment.start = rows.value(u"start").toInt();
    appointment.minutes = rows.value(u"minutes").toInt();
    appointment.bay = rows.value(u"bay").toString();
    appointment.technician = data::trimSpaces(rows.value(u"technician").toString());
    appointment.status = statusOf(rows.value(u"status").toString());
    appointment.customer = data::trimSpaces(rows.value(u"firstname").toString() + u' ' +
                                            rows.value(u"lastname").toString());
    appointment.vehicle =
        data::trimSpaces(rows.value(u"year").toString() + u' ' + rows.value(u"make").toString() +
                         u' ' + rows.value(u"model").toString());
    appointment.work = data::trimSpaces(rows.value(u"work").toString());
    // The first labor line is already in the text, so only the others are counted: 3 tasks add " +
    // 2 more", while 1 or 0 add nothing.
    if (const int more = rows.value(u"tasks").toInt() - 1; more > 0) {
        appointment.work += QStringLiteral(" + %1 more").arg(more);
    }
    return appointment;
}

// Passes a failed query on unchanged, so callers can hand over the result of query() without
// testing it first. The rows are taken by value because reading them moves their position.
data::Result<QList<Appointment>> appointmentsOf(data::Result<RecordSet> rows) {
    if (!rows) {
        return rows.failure();
    }
    QList<Appointment> found;
    for (; !rows->eof(); rows->moveNext()) {
        found.append(appointmentOf(*rows));
    }
    return found;
}

// The ticket's work lines as the technician reads them: "2 × Install door speakers (pair)".
data::Result<QStringList> workLines(data::Database& database, qint64 ticketId) {
    // "part" puts labor (0) before equipment (1); ordering by id alone would mix the two tables,
    // whose ids are unrelated.
    auto rows = database.query(
        QStringLiteral("SELECT 0 AS part, id, description, quantity FROM saleslabor WHERE salesid "
                       "= ? UNION ALL SELECT 1 AS part, id, description, quantity FROM salesitem "
                       "WHERE salesid = ? ORDER BY part, id"),
        {ticketId, ticketId});
    if (!rows) {
        return rows.failure();
    }
    QStringList lines;
    for (; !rows->eof(); rows->moveNext()) {
        const qint64 quantity = rows->value(u"quantity").toLongLong();
        const QString description = data::trimSpaces(rows->value(u"description").toString());
        // The description goes in last, so a "%1" or "%2" inside it is printed as it stands and
        // not taken for a placeholder.
        lines.append(quantity == 1 ? description
                                   : QStringLiteral("%1 × %2").arg(quantity).arg(description));
    }
    return lines;
}

// Times are minutes after midnight and the end may be midnight itself: start 1380 with 60 minutes
// ends at 1440 and passes, with 65 it ends at 1445 and is refused. This also keeps a booking
// within one day, which the clash query relies on, as it looks at that day alone.
Outcome checkShape(const Appointment& wanted) {
    if (!wanted.day.isValid() || wanted.start < 0 || wanted.minutes < 5 || wanted.end() > 24 * 60) {
        return {ErrorKind::Refused,
                Text::tr("An appointment starts and ends on its day and lasts at least 5 "
                         "minutes.")};
    }
    if (wanted.bay.trimmed().isEmpty()) {
        return {ErrorKind::Refused, Text::tr("Choose the bay for the appointment.")};
    }
    return {};
}

// A booking as the audit trail keeps it: "ticket 12: 2026-12-16 09:00–11:00, Bay 1, Tom".
QString trailText(qint64 ticket, const QDate& day, int start, int minutes, const QString& bay,
                  const QString& technician) {
    QString text = QStringLiteral("ticket %1: %2 %3, %4")
                       .arg(ticket)
                       .arg(dayText(day), spanText(start, minutes), bay.trimmed());
    return technician.trimmed().isEmpty() ? text
                                          : text + QStringLiteral(", ") + technician.trimmed();
}

// The booking as stored, for the trail; empty when it is gone.
QString storedTrailText(data::Database& database, qint64 appointmentId) {
    const auto rows = database.query(
        QStringLiteral("SELECT ticket, day, start, minutes, bay, technician, status FROM "
                       "appointment WHERE id = ?"),
        {appointmentId});
    if (!rows || rows->eof()) {
        return {};
    }
    // The status is part of the text so that a status change leaves a different "before" and
    // "after" in the trail.
    return trailText(rows->value(u"ticket").toLongLong(), storedDay(rows->value(u"day")),
                     rows->value(u"start").toInt(), rows->value(u"minutes").toInt(),
                     rows->value(u"bay").toString(), rows->value(u"technician").toString()) +
           QStringLiteral(" (") + rows->value(u"status").toString() + u')';
}

Outcome outcomeOf(const data::Result<qint64>& written) {
    return written ? Outcome() : written.failure();
}

} // namespace

const char* carStatusSource(CarStatus status) {
    // Same order as CarStatus and statusNames. The assertion below catches a missing caption but
    // not two that are swapped. QT_TRANSLATE_NOOP only marks the texts for translation; the caller
    // translates them.
    static constexpr std::array captions{
        QT_TRANSLATE_NOOP("Schedule", "Booked"), QT_TRANSLATE_NOOP("Schedule", "Arrived"),
        QT_TRANSLATE_NOOP("Schedule", "In bay"), QT_TRANSLATE_NOOP("Schedule", "Done"),
        QT_TRANSLATE_NOOP("Schedule", "Picked up")};
    static_assert(captions.size() == statusNames.size());
    return captions[static_cast<size_t>(status)];
}

QString carStatusText(CarStatus status) {
    return QCoreApplication::translate("Schedule", carStatusSource(status));
}

// In an English locale this reads like "Wed 16 Dec 09:00–11:00, Bay 1, Tom"; without a technician
// it ends after the bay.
QString appointmentWhenText(const Appointment& appointment) {
    QString text = QLocale().toString(appointment.day, QStringLiteral("ddd d MMM")) + u' ' +
                   spanText(appointment.start, appointment.minutes) + QStringLiteral(", ") +
                   appointment.bay;
    if (!appointment.technician.isEmpty()) {
        text += QStringLiteral(", ") + appointment.technician;
    }
    return text;
}

QString appointmentTicketText(const Appointment& appointment) {
    return (appointment.estimate ? QStringLiteral("E") : QString()) +
           data::formatNumber(appointment.ticket, u"0000");
}

ScheduleStore::ScheduleStore(data::Database& database)
    : m_database(database) {}

// Bookings take turns: the server holds the day for one transaction at a time; an embedded
// file is taken for writing before the checks read it, so a second workstation waits for the
// first one's booking and then sees it.
Outcome ScheduleStore::lockDay(const QDate& day) {
    // This update is run for its write lock, not for a change: setting status to itself alters no
    // value. The day plays no part here, so bookings of different days wait for each other too.
    if (m_database.backend() != data::Backend::Postgres) {
        return m_database.run(
            QStringLiteral("UPDATE appointment SET status = status WHERE id < 0"));
    }
    // The lock lasts until the transaction ends, so this must run inside one. Its key is a hash of
    // a text like "schedule 2026-12-16"; two days that happened to share a hash would only wait
    // for each other.
    return m_database.run(QStringLiteral("SELECT pg_advisory_xact_lock(hashtext(?))"),
                          {QStringLiteral("schedule ") + dayText(day)});
}

// A booking goes into one of the shop's bays, inside its hours.
Outcome ScheduleStore::checkShop(const Appointment& wanted) {
    const shop::ScheduleSettings shop = shop::ShopSettingsStore(m_database).scheduleSettings();
    const QString bay = wanted.bay.trimmed();
    // The match is exact apart from outer spaces: "bay 1" is refused when the shop has "Bay 1".
    if (!shop.bays.contains(bay)) {
        return {ErrorKind::Refused,
                Text::tr("%1 is not one of the shop's bays (%2); choose one of those.")
                    .arg(bay, shop.bays.join(QStringLiteral(", ")))};
    }
    // Both limits are included. With hours 480 to 1020, a start of 960 with 60 minutes ends at
    // 1020 and passes; with 90 it ends at 1050 and is refused.
    if (wanted.start < shop.opensAt || wanted.end() > shop.closesAt) {
        return {ErrorKind::Refused,
                Text::tr("The shop is open from %1 to %2; %3 is outside those hours.")
                    .arg(shop::timeOfDayText(shop.opensAt), shop::timeOfDayText(shop.closesAt),
                         spanText(wanted.start, wanted.minutes))};
    }
    return {};
}

// Two spans overlap when each starts before the other ends. For a wanted 540–660, a stored 630–690
// clashes (630 < 660 and 690 > 540), while one starting at 660 merely follows on. `except` leaves
// out the appointment being changed, which would otherwise clash with its own old place. An empty
// technician is compared with nobody, and the status is not looked at, so a picked-up car's time
// still counts as taken.
Outcome ScheduleStore::checkFree(const Appointment& wanted, qint64 except) {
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
    const QString when = spanText(clash->value(u"start").toInt(), clash->value(u"minutes").toInt());
    // When bay and technician both clash in the row found, the bay is the reason given.
    if (clash->value(u"bay").toString() == wanted.bay.trimmed()) {
        return {ErrorKind::Refused,
                Text::tr("%1 is taken from %2 that day.").arg(wanted.bay.trimmed(), when)};
    }
    return {ErrorKind::Refused,
            Text::tr("%1 works in %2 from %3 that day.")
                .arg(wanted.technician.trimmed(), clash->value(u"bay").toString(), when)};
}

// Books (id 0) or changes the appointment in one transaction that holds the day: the checks and
// the write see the same bookings. Gives the appointment's number.
data::Result<qint64> ScheduleStore::write(qint64 appointmentId, const Appointment& wanted) {
    // These two checks look at no other booking, so they run before the transaction and a refusal
    // never holds the day.
    if (Outcome refused = checkShape(wanted); refused.failed()) {
        return refused;
    }
    if (Outcome refused = checkShop(wanted); refused.failed()) {
        return refused;
    }
    data::Database::Transaction transaction(m_database);
    if (!transaction.active()) {
        return m_database.lastError();
    }
    // The lock must come before checkFree(): otherwise two workstations could both find the slot
    // free and both write. From here on each step runs only while `error` is clear, and the commit
    // comes last.
    Outcome error = lockDay(wanted.day);
    if (!error.failed()) {
        error = checkFree(wanted, appointmentId);
    }
    // The order matches the first five placeholders of both statements below; each appends its own
    // sixth value, the ticket or the id.
    const QVariantList values{dayText(wanted.day), wanted.start, wanted.minutes,
                              wanted.bay.trimmed(),
                              data::textOrNull(wanted.technician.trimmed(), 50)};
    qint64 id = appointmentId;
    // Read before the update overwrites the row; a new booking has no earlier state.
    const QString before =
        appointmentId == 0 ? QString() : storedTrailText(m_database, appointmentId);
    if (!error.failed() && appointmentId == 0) {
        const auto made = m_database.insert(
            QStringLiteral("INSERT INTO appointment (day, start, minutes, bay, technician, ticket) "
                           "VALUES (?, ?, ?, ?, ?, ?) RETURNING id"),
            values + QVariantList{wanted.ticket});
        error = made ? Outcome() : made.failure();
        id = made ? *made : 0;
    } else if (!error.failed()) {
        // Ticket and status are left out, so whatever `wanted` holds for them is ignored on a
        // change.
        error = m_database.run(QStringLiteral("UPDATE appointment SET day = ?, start = ?, minutes "
                                              "= ?, bay = ?, technician = ? WHERE id = ?"),
                               values + QVariantList{appointmentId});
    }
    if (!error.failed()) {
        // The row is read back by its id, so the trail shows what was stored rather than what was
        // asked for.
        error = m_database.recordInTrail(appointmentId == 0 ? QStringLiteral("appointment booked")
                                                            : QStringLiteral("appointment moved"),
                                         before, storedTrailText(m_database, id));
    }
    if (!error.failed() && !transaction.commit()) {
        error = m_database.lastError();
    }
    if (error.failed()) {
        return error;
    }
    return id;
}

data::Result<qint64> ScheduleStore::book(const Appointment& wanted) {
    return write(0, wanted);
}

Outcome ScheduleStore::move(qint64 appointmentId, const QDate& day, int start, int minutes,
                            const QString& bay) {
    const auto stored = m_database.query(
        QStringLiteral("SELECT technician FROM appointment WHERE id = ?"), {appointmentId});
    if (!stored || stored->eof()) {
        return stored ? Outcome(ErrorKind::Gone, Text::tr("That appointment is gone."))
                      : stored.failure();
    }
    Appointment wanted;
    wanted.day = day;
    wanted.start = start;
    wanted.minutes = minutes;
    wanted.bay = bay;
    // write() sets the technician as well, so the stored one is carried over; left empty, the move
    // would clear it and skip the check for their other work. The ticket can stay 0 because an
    // update does not write it.
    wanted.technician = data::trimSpaces(stored->value(0).toString());
    return outcomeOf(write(appointmentId, wanted));
}

Outcome ScheduleStore::change(qint64 appointmentId, const Appointment& wanted) {
    // An UPDATE that matches no row is no error in SQL, so a missing appointment has to be found
    // out beforehand.
    const auto stored = m_database.query(QStringLiteral("SELECT id FROM appointment WHERE id = ?"),
                                         {appointmentId});
    if (!stored || stored->eof()) {
        return stored ? Outcome(ErrorKind::Gone, Text::tr("That appointment is gone."))
                      : stored.failure();
    }
    return outcomeOf(write(appointmentId, wanted));
}

// Runs the change of the appointment with its row in the audit trail, in one transaction.
Outcome ScheduleStore::changeWithTrail(qint64 appointmentId, const QString& action,
                                       const QString& statement, const QVariantList& values) {
    // The day is not locked here: neither a new status nor a removal can make two bookings
    // overlap.
    data::Database::Transaction transaction(m_database);
    if (!transaction.active()) {
        return m_database.lastError();
    }
    const QString before = storedTrailText(m_database, appointmentId);
    if (before.isEmpty()) {
        return {ErrorKind::Gone, Text::tr("That appointment is gone.")};
    }
    Outcome error = m_database.run(statement, values);
    if (!error.failed()) {
        // After a delete the row is gone, so the "after" text is empty and the trail shows a
        // removal.
        error =
            m_database.recordInTrail(action, before, storedTrailText(m_database, appointmentId));
    }
    if (!error.failed() && !transaction.commit()) {
        error = m_database.lastError();
    }
    return error;
}

// The trail's action is made from the stored word, for example "car in bay".
Outcome ScheduleStore::setStatus(qint64 appointmentId, CarStatus status) {
    return changeWithTrail(appointmentId, QStringLiteral("car ") + statusName(status),
                           QStringLiteral("UPDATE appointment SET status = ? WHERE id = ?"),
                           {statusName(status), appointmentId});
}

Outcome ScheduleStore::cancel(qint64 appointmentId) {
    return changeWithTrail(appointmentId, QStringLiteral("appointment removed"),
                           QStringLiteral("DELETE FROM appointment WHERE id = ?"), {appointmentId});
}

// A ticket may have several open bookings; the one with the highest id wins.
data::Result<Appointment> ScheduleStore::bookingOf(qint64 ticketId) {
    auto found = appointmentsOf(m_database.query(
        appointmentColumns +
            QStringLiteral("WHERE a.ticket = ? AND a.status <> 'picked up' ORDER BY a.id DESC"),
        {ticketId}));
    if (!found) {
        return found.failure();
    }
    return found->isEmpty() ? Appointment() : found->first();
}

data::Result<QList<Appointment>> ScheduleStore::readDay(const QDate& day) {
    return readDays(day, day);
}

data::Result<QList<Appointment>> ScheduleStore::readDays(const QDate& first, const QDate& last) {
    return appointmentsOf(m_database.query(
        appointmentColumns +
            QStringLiteral("WHERE a.day >= ? AND a.day <= ? ORDER BY a.day, a.start, a.bay"),
        {dayText(first), dayText(last)}));
}

data::Result<QList<Appointment>> ScheduleStore::readPlaces(const QDate& first, const QDate& last) {
    // The values are read by position below, so the column order here and the indexes 0 to 7 must
    // change together. Ticket, technician, vehicle and work keep their defaults.
    auto rows = m_database.query(
        QStringLiteral("SELECT a.id, a.day, a.start, a.minutes, a.bay, a.status, c.firstname, "
                       "c.lastname FROM appointment a JOIN sales s ON s.id = a.ticket JOIN "
                       "customer c ON c.id = s.customerid WHERE a.day >= ? AND a.day <= ?"),
        {dayText(first), dayText(last)});
    if (!rows) {
        return rows.failure();
    }
    QList<Appointment> found;
    found.reserve(rows->count());
    for (; !rows->eof(); rows->moveNext()) {
        Appointment appointment;
        appointment.id = rows->value(0).toLongLong();
        appointment.day = storedDay(rows->value(1));
        appointment.start = rows->value(2).toInt();
        appointment.minutes = rows->value(3).toInt();
        appointment.bay = rows->value(4).toString();
        appointment.status = statusOf(rows->value(5).toString());
        appointment.customer =
            data::trimSpaces(rows->value(6).toString() + u' ' + rows->value(7).toString());
        found.append(appointment);
    }
    return found;
}

data::Result<QList<SheetEntry>> ScheduleStore::readSheets(const QDate& day) {
    auto rows = m_database.query(appointmentColumns +
                                     QStringLiteral("WHERE a.day = ? ORDER BY a.bay, a.start"),
                                 {dayText(day)});
    if (!rows) {
        return rows.failure();
    }
    QList<SheetEntry> sheets;
    for (; !rows->eof(); rows->moveNext()) {
        sheets.append({appointmentOf(*rows), {}, rows->value(u"note").toString().trimmed()});
    }
    // The work lines take one more query for each appointment. If one of them fails, the whole
    // call fails, so no sheet comes out with its work missing.
    for (SheetEntry& entry : sheets) {
        auto lines = workLines(m_database, entry.appointment.ticket);
        if (!lines) {
            return lines.failure();
        }
        entry.lines = *lines;
    }
    return sheets;
}

data::Result<QList<DayLoad>> ScheduleStore::readWeek(const QDate& first) {
    auto rows = m_database.query(
        QStringLiteral("SELECT day, count(*) AS n, sum(minutes) AS m FROM appointment WHERE day "
                       ">= ? AND day < ? GROUP BY day"),
        {dayText(first), dayText(first.addDays(7))});
    if (!rows) {
        return rows.failure();
    }
    QList<DayLoad> week;
    // The query returns no row for a day without appointments, so all seven days are laid out with
    // zeros first. Each row then finds its place by its distance from `first`: with a first day of
    // 2026-12-14, 2026-12-16 goes to index 2.
    for (int i = 0; i < 7; ++i) {
        week.append({first.addDays(i), 0, 0});
    }
    for (; !rows->eof(); rows->moveNext()) {
        const qint64 index = first.daysTo(storedDay(rows->value(u"day")));
        if (index >= 0 && index < 7) {
            week[index].appointments = rows->value(u"n").toInt();
            week[index].minutes = rows->value(u"m").toInt();
        }
    }
    return week;
}

// Moves every booking of the estimate to the ticket; with none, nothing changes. It opens no
// transaction, leaving that to the caller, and a failure is returned to it.
data::Outcome TicketBookings::estimateMadeTicket(data::Database& database, qint64 estimateId,
                                                 qint64 ticketId) {
    return database.run(QStringLiteral("UPDATE appointment SET ticket = ? WHERE ticket = ?"),
                        {ticketId, estimateId});
}

// The literal must equal the last entry of statusNames, or statusOf() would read the row as
// Booked.
data::Outcome TicketBookings::ticketFinalized(data::Database& database, qint64 ticketId) {
    return database.run(
        QStringLiteral("UPDATE appointment SET status = 'picked up' WHERE ticket = ?"), {ticketId});
}

// Created on the first call and kept until the program ends, so the reference can be held by any
// store.
TicketBookings& ticketBookings() {
    static TicketBookings bookings;
    return bookings;
}

} // namespace schedule
