/*
 * Takes a ticket or a range of dates to paper or preview. Both public print methods read their
 * data first, so nothing is shown when the reading fails, and then hand a composing function to
 * the shared print method. That method runs the set-up dialog on a new document and lets
 * composeDocument call the function once for each pass. The printer object is shared by all runs.
 */
#include "TicketPrinter.h"

#include "DayReportPrint.h"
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

// Defined here, where the printer and dialog types are complete; the header only declares them,
// and unique_ptr needs the full types to delete them.
TicketPrinter::~TicketPrinter() = default;

bool TicketPrinter::printTicket(qint64 ticketId) {
    const auto invoice = readInvoice(m_database, m_messages, ticketId);
    if (!invoice) {
        return false;
    }
    return print(
        QStringLiteral("Invoice %1").arg(ticketId),
        [&](PrintDocument& document) { composeInvoice(document, *invoice); },
        QStringLiteral("Printbill: the printer did not take the invoice. Check that the printer "
                       "is on and set up."));
}

bool TicketPrinter::printDayReport(const QDate& from, const QDate& to) {
    const auto report = sales::readDayReport(m_database, m_messages, from, to);
    if (!report) {
        return false;
    }
    const sales::ShopSettings shop = sales::ShopSettingsStore(m_database, m_messages).read();
    // Shop settings and time are read once, so a preview and the print that follows it show the
    // same values.
    const QDateTime now = QDateTime::currentDateTime();
    return print(
        dayReportTitle(*report),
        [&](PrintDocument& document) { composeDayReport(document, *report, shop, now); },
        QStringLiteral("The printer did not take the day report. Check that the printer is on "
                       "and set up."));
}

// Shows the set-up, then composes for the preview or the printer.
bool TicketPrinter::print(const QString& docName,
                          const std::function<void(PrintDocument&)>& compose,
                          const QString& failure) {
    m_printer->setDocName(docName);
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
    // The wait cursor is set and restored within each pass, so it is gone before endDoc can open
    // the preview. Each override needs its own restore, because Qt stacks them.
    const bool printed = composeDocument(*session.document, [&](PrintDocument& document) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        QCoreApplication::processEvents();
        compose(document);
        QApplication::restoreOverrideCursor();
    });
    if (!printed) {
        m_messages.inform(failure);
    }
    return printed;
}

} // namespace printing
