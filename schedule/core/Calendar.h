#pragma once

#include "Schedule.h"

#include <QByteArray>
#include <QDateTime>

namespace schedule {

// How many days from today a calendar export holds.
constexpr int calendarDays = 60;

// The appointments as an iCalendar text (RFC 5545): one event each, its times in UTC, its
// summary the customer and vehicle, its location the bay, its description the work and the
// technician. `stamp` is when the calendar was made.
QByteArray calendarText(const QList<Appointment>& appointments, const QString& shopName,
                        const QDateTime& stamp);

// Writes the appointments of `calendarDays` days from `first` into `file`, whole or not at all.
data::Outcome exportCalendar(data::Database& database, const QString& file, const QDate& first);

} // namespace schedule
