#pragma once

#include "printing/engine/PrintDocument.h"
#include "schedule/core/Schedule.h"
#include "shop/core/ShopSettings.h"

#include <QDateTime>

namespace schedule {

// The bays a day's sheets go to: the shop's own in their order, then any bay an appointment
// still names after it was removed from the shop's list.
QStringList baysOfDay(const QStringList& shopBays, const QList<Appointment>& appointments);

// The day's schedule, a page for each bay that has work that day: the technician's sheet with
// each appointment's time, customer, vehicle, technician, work lines and the ticket's note.
printing::PrintJob scheduleJob(const QDate& day, const QList<SheetEntry>& entries,
                               const shop::ShopSettings& shop, const QDateTime& printedAt);

} // namespace schedule
