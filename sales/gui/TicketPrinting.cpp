/*
 * Reads an invoice or a day report, turns it into a print job and returns what the print run
 * answers; a failed read goes to the messages instead and gives false before a job is built.
 */
#include "TicketPrinting.h"

#include "sales/documents/DayReportDocument.h"
#include "sales/documents/Invoice.h"

namespace sales {

bool printTicket(printing::PrintRun& printRun, data::Database& database,
                 controls::Messages& messages, qint64 ticketId) {
    const auto invoice = readInvoice(database, ticketId);
    if (!invoice) {
        messages.tell(invoice.failure());
        return false;
    }
    return printRun.print(invoiceJob(*invoice));
}

bool printDayReport(printing::PrintRun& printRun, data::Database& database,
                    controls::Messages& messages, const QDate& from, const QDate& to) {
    const auto report = readDayReport(database, from, to);
    if (!report) {
        messages.tell(report.failure());
        return false;
    }
    // Fetched once the report is known to be good, so a failed report ends without reading the
    // settings.
    const ShopSettings shop = ShopSettingsStore(database).read();
    return printRun.print(dayReportJob(*report, shop, QDateTime::currentDateTime()));
}

} // namespace sales
