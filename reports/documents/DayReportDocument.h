#pragma once

#include "printing/engine/PrintDocument.h"
#include "reports/core/DayReport.h"
#include "shop/core/ShopSettings.h"

#include <QDateTime>

namespace reports {

// The title of the report for its dates: "Day Report 1 Jun 2026", or a range.
QString dayReportTitle(const DayReport& report);

// One composition pass of the day report on a started document: the figures, the payments by
// kind, and for a range of days a bar chart of the takings, drawn by the print document.
void composeDayReport(printing::PrintDocument& document, const DayReport& report,
                      const shop::ShopSettings& shop, const QDateTime& printedAt);

// The day report as a job for the print run or a PDF, named by its title.
printing::PrintJob dayReportJob(const DayReport& report, const shop::ShopSettings& shop,
                                const QDateTime& printedAt);

} // namespace reports
