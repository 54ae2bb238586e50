#pragma once

#include "sales/core/DayReport.h"
#include "sales/core/ShopSettings.h"

#include <QDateTime>

namespace printing {

class PrintDocument;

// The title of the report for its dates: "Day Report 1 Jun 2026", or a range.
QString dayReportTitle(const sales::DayReport& report);

// One composition pass of the day report on a started document: the figures, the payments by
// kind, and for a range of days a bar chart of the takings, drawn by the print document.
void composeDayReport(PrintDocument& document, const sales::DayReport& report,
                      const sales::ShopSettings& shop, const QDateTime& printedAt);

} // namespace printing
