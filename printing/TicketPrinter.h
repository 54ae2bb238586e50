#pragma once

#include "data/Database.h"

#include <QDate>
#include <QPointer>
#include <functional>
#include <memory>

class QPrinter;
class QWidget;

namespace printing {

class PrintDocument;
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
    // The day report of the dates, both included, through the same set-up and preview.
    bool printDayReport(const QDate& from, const QDate& to);
    QPrinter& printer() { return *m_printer; }

private:
    bool print(const QString& docName, const std::function<void(PrintDocument&)>& compose,
               const QString& failure);

    data::Database& m_database;
    data::Messages& m_messages;
    QPointer<QWidget> m_owner;
    std::unique_ptr<QPrinter> m_printer;
    std::unique_ptr<PrinterSetupDialog> m_setup;
};

} // namespace printing
