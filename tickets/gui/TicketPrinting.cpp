/*
 * Reads the ticket's invoice and prints it as a job; a failed read is told to the clerk and gives
 * false.
 */
#include "TicketPrinting.h"

#include "tickets/documents/Invoice.h"

namespace tickets {

bool printTicket(printing::PrintRun& printRun, data::Database& database,
                 controls::Messages& messages, qint64 ticketId) {
    const auto invoice = readInvoice(database, ticketId);
    if (!invoice) {
        messages.tell(invoice.failure());
        return false;
    }
    return printRun.print(invoiceJob(*invoice));
}

} // namespace tickets
