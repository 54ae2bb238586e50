/*
 * Reads the day report and the shop's settings and prints them stamped with the present time; a
 * failed read is told to the clerk and prints nothing.
 */
#include "DayReportPrinting.h"

#include "reports/documents/DayReportDocument.h"

namespace reports {

bool printDayReport(printing::PrintRun& printRun, data::Database& database,
                    controls::Messages& messages, const QDate& from, const QDate& to) {
    const auto report = readDayReport(database, from, to);
    if (!report) {
        messages.tell(report.failure());
        return false;
    }
    const shop::ShopSettings shop = shop::ShopSettingsStore(database).read();
    return printRun.print(dayReportJob(*report, shop, QDateTime::currentDateTime()));
}

} // namespace reports
