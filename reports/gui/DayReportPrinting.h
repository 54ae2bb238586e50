#pragma once

#include "controls/Messages.h"
#include "data/Database.h"
#include "printing/gui/PrintRun.h"

#include <QDate>

namespace reports {

// The day report of the dates, both included, through the print run's set-up and preview. False
// when the clerk cancelled or the printer did not take it.
bool printDayReport(printing::PrintRun& printRun, data::Database& database,
                    controls::Messages& messages, const QDate& from, const QDate& to);

} // namespace reports
