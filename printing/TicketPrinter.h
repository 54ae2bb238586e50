#pragma once

#include "data/Database.h"

#include <QPointer>
#include <memory>

class QPrinter;
class QWidget;

namespace printing {

class PrinterSetupDialog;

// "Print Ticket": reads the ticket, shows the printer set-up, and composes the invoice for the
// preview or the printer, once more for the printer after "Print All" in the preview. It holds
// the program's printer and the set-up dialog kept after a cancel. Owned by the program.
class TicketPrinter final {
public:
    TicketPrinter(data::Database& database, data::Messages& messages, QWidget* owner);
    ~TicketPrinter();
    Q_DISABLE_COPY_MOVE(TicketPrinter)

    // Nothing happens for ticket 0 or a ticket that is not there. False when the clerk
    // cancelled, or the printer did not take the invoice (the clerk is told).
    bool printTicket(qint64 ticketId);
    QPrinter& printer() { return *m_printer; }

private:
    data::Database& m_database;
    data::Messages& m_messages;
    QPointer<QWidget> m_owner;
    std::unique_ptr<QPrinter> m_printer;
    std::unique_ptr<PrinterSetupDialog> m_setup;
};

} // namespace printing
