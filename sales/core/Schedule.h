#pragma once

#include "data/Database.h"

#include <QDate>

namespace sales {

// Where a car is, from booking to pick-up; finalizing its ticket marks it picked up.
enum class CarStatus { Booked, Arrived, InBay, Done, PickedUp };
QString carStatusText(CarStatus status);

// A ticket or estimate booked into a bay: the day, the start and length in minutes, the bay and
// the technician, with what the board shows of it.
struct Appointment {
    qint64 id = 0;
    qint64 ticket = 0;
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

// One day of the week view: how many appointments, and their minutes.
struct DayLoad {
    QDate day;
    int appointments = 0;
    int minutes = 0;
};

// The install schedule. A booking or move that would overlap another appointment in the same bay
// or for the same technician on that day is refused with the reason; bookings of a day take
// turns, so two workstations cannot book the same slot at once.
class ScheduleStore final {
public:
    explicit ScheduleStore(data::Database& database);
    Q_DISABLE_COPY_MOVE(ScheduleStore)

    // Books the ticket; gives the appointment's number.
    data::Result<qint64> book(const Appointment& wanted);
    // Moves or stretches the appointment to the day, start, length and bay given.
    data::Outcome move(qint64 appointmentId, const QDate& day, int start, int minutes,
                       const QString& bay);
    data::Outcome setStatus(qint64 appointmentId, CarStatus status);
    // The day's appointments by start, with customer, vehicle and work.
    data::Result<QList<Appointment>> readDay(const QDate& day);
    // Seven days from `first`, each with its load.
    data::Result<QList<DayLoad>> readWeek(const QDate& first);

private:
    data::Outcome lockDay(const QDate& day);
    data::Outcome checkFree(const Appointment& wanted, qint64 except);

    data::Database& m_database;
};

} // namespace sales
