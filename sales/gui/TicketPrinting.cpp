#include "TicketPrinting.h"

#include "sales/documents/DayReportDocument.h"
#include "sales/documents/Invoice.h"

namespace sales {

bool printTicket(printing::PrintRun& printRun, data::Database& database, data::Messages& messages,
                 qint64 ticketId) {
    const auto invoice = readInvoice(database, messages, ticketId);
    return invoice && printRun.print(invoiceJob(*invoice));
}

bool printDayReport(printing::PrintRun& printRun, data::Database& database,
                    data::Messages& messages, const QDate& from, const QDate& to) {
    const auto report = readDayReport(database, messages, from, to);
    if (!report) {
        return false;
    }
    const ShopSettings shop = ShopSettingsStore(database, messages).read();
    return printRun.print(dayReportJob(*report, shop, QDateTime::currentDateTime()));
}

} // namespace sales
