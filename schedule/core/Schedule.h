#pragma once

#include "data/Database.h"
#include "tickets/core/TicketStore.h"

#include <QDate>

namespace schedule {

// Where a car is, from booking to pick-up; finalizing its ticket marks it picked up.
enum class CarStatus { Booked, Arrived, InBay, Done, PickedUp };
QString carStatusText(CarStatus status);
// The status's caption as the program writes it, for a translation of the caller's choosing
// (a document's language), in the "Schedule" context.
const char* carStatusSource(CarStatus status);

// A ticket or estimate booked into a bay: the day, the start and length in minutes, the bay and
// the technician, with what the board shows of it.
struct Appointment {
    qint64 id = 0;
    qint64 ticket = 0;
    qint64 customerId = 0;
    bool estimate = false; // booked for an estimate rather than a ticket
    QDate day;
    int start = 0; // minutes after midnight
    int minutes = 60;
    QString bay;
    QString technician;
    CarStatus status = CarStatus::Booked;
    QString customer;
    QString vehicle;
    QString work;

    int end() const { return start + minutes; }
};

// An appointment as the technician's sheet prints it: every work line and the ticket's note.
struct SheetEntry {
    Appointment appointment;
    QStringList lines; // install work first, then equipment, with their quantities
    QString note;
};

// "Tuesday 09:00–11:30, Bay 1, Tom" for lists and messages.
QString appointmentWhenText(const Appointment& appointment);
// "E0012" for an estimate, "0012" for a ticket.
QString appointmentTicketText(const Appointment& appointment);

// One day of the week view: how many appointments, and their minutes.
struct DayLoad {
    QDate day;
    int appointments = 0;
    int minutes = 0;
};

// The install schedule. A booking or move that would overlap another appointment in the same bay
// or for the same technician on that day is refused with the reason, and so is one in a bay the
// shop no longer has or outside its hours; bookings of a day take turns, so two workstations
// cannot book the same slot at once.
class ScheduleStore final {
public:
    explicit ScheduleStore(data::Database& database);
    Q_DISABLE_COPY_MOVE(ScheduleStore)

    // Books the ticket; gives the appointment's number.
    data::Result<qint64> book(const Appointment& wanted);
    // Moves or stretches the appointment to the day, start, length and bay given.
    data::Outcome move(qint64 appointmentId, const QDate& day, int start, int minutes,
                       const QString& bay);
    // Changes everything of the appointment but its ticket and status, technician included.
    data::Outcome change(qint64 appointmentId, const Appointment& wanted);
    data::Outcome setStatus(qint64 appointmentId, CarStatus status);
    // Takes the booking off the schedule.
    data::Outcome cancel(qint64 appointmentId);
    // The ticket's booking that is not yet picked up; id 0 when it has none.
    data::Result<Appointment> bookingOf(qint64 ticketId);
    // The day's appointments by start, with customer, vehicle and work.
    data::Result<QList<Appointment>> readDay(const QDate& day);
    // The appointments from `first` to `last`, both included, by day and start.
    data::Result<QList<Appointment>> readDays(const QDate& first, const QDate& last);
    // The same with only their places, status and customer, for the week view.
    data::Result<QList<Appointment>> readPlaces(const QDate& first, const QDate& last);
    // The day's appointments with every work line, for the technicians' sheets.
    data::Result<QList<SheetEntry>> readSheets(const QDate& day);
    // Seven days from `first`, each with its load.
    data::Result<QList<DayLoad>> readWeek(const QDate& first);

private:
    data::Outcome lockDay(const QDate& day);
    data::Outcome checkShop(const Appointment& wanted);
    data::Outcome checkFree(const Appointment& wanted, qint64 except);
    data::Result<qint64> write(qint64 appointmentId, const Appointment& wanted);
    data::Outcome changeWithTrail(qint64 appointmentId, const QString& action,
                                  const QString& statement, const QVariantList& values);

    data::Database& m_database;
};

// The bookings follow their tickets: a booked estimate made a ticket is the ticket's booking,
// and a booked car whose ticket is finalized has been picked up. The ticket store calls it in the
// ticket's own transaction; it keeps nothing, so one serves every store.
class TicketBookings final : public tickets::TicketFollower {
public:
    data::Outcome estimateMadeTicket(data::Database& database, qint64 estimateId,
                                     qint64 ticketId) override;
    data::Outcome ticketFinalized(data::Database& database, qint64 ticketId) override;
};

// The one the program hands its ticket stores.
TicketBookings& ticketBookings();

} // namespace schedule
