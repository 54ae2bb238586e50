#pragma once

#include "Database.h"

namespace data {

// The demo shop's install schedule, dated from today: two bays and two technicians, a few
// estimates and a week of booked tickets.
Outcome addSampleSchedule(Database& database, const QDate& today);

} // namespace data
