#pragma once

#include "controls/Messages.h"
#include "data/Database.h"
#include "printing/gui/PrintRun.h"

namespace tickets {

// "Print Ticket": the invoice of the ticket through the print run. Nothing happens for ticket 0
// or a ticket that is not there. False when the clerk cancelled or the printer did not take it.
bool printTicket(printing::PrintRun& printRun, data::Database& database,
                 controls::Messages& messages, qint64 ticketId);

} // namespace tickets
