#pragma once

#include "controls/Messages.h"
#include "data/Database.h"
#include "printing/gui/PrintRun.h"

#include <QDate>

namespace sales {

// "Print Ticket": the invoice of the ticket through the print run. Nothing happens for ticket 0
// or a ticket that is not there. False when the clerk cancelled or the printer did not take it.
bool printTicket(printing::PrintRun& printRun, data::Database& database,
                 controls::Messages& messages, qint64 ticketId);

// The day report of the dates, both included, through the same set-up and preview.
bool printDayReport(printing::PrintRun& printRun, data::Database& database,
                    controls::Messages& messages, const QDate& from, const QDate& to);

} // namespace sales
