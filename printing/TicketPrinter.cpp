#include "TicketPrinter.h"

#include "Invoice.h"
#include "PrintSession.h"
#include "PrinterSetupDialog.h"

#include <QApplication>
#include <QPrinter>

namespace printing {

TicketPrinter::TicketPrinter(data::Database& database, data::Messages& messages, QWidget* owner)
    : m_database(database)
    , m_messages(messages)
    , m_owner(owner)
    , m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution)) {}

TicketPrinter::~TicketPrinter() = default;

bool TicketPrinter::printTicket(qint64 ticketId) {
    const auto invoice = readInvoice(m_database, m_messages, ticketId);
    if (!invoice) {
        return false;
    }
    m_printer->setDocName(QStringLiteral("Invoice %1").arg(ticketId));
    PrintSession session;
    session.document = std::make_unique<PrintDocument>(*m_printer, m_messages);
    if (!m_setup) {
        m_setup = std::make_unique<PrinterSetupDialog>(*m_printer, m_messages, m_owner);
    }
    session.cancelled = !m_setup->run(*session.document);
    if (!m_setup->keptForNextRun()) {
        m_setup.reset();
    }
    if (session.cancelled) {
        return false;
    }
    const bool printed = composeDocument(*session.document, [&](PrintDocument& document) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        QCoreApplication::processEvents();
        composeInvoice(document, *invoice);
        QApplication::restoreOverrideCursor();
    });
    if (!printed) {
        m_messages.inform(QStringLiteral("Printbill: the printer did not take the invoice. "
                                         "Check that the printer is on and set up."));
    }
    return printed;
}

} // namespace printing
