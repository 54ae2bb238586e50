#pragma once

#include "Ticket.h"
#include "data/Database.h"

#include <functional>

namespace sales {

// The shop's ticket operations, for any front end: the counter windows, printing and
// commands. Every write to a ticket first locks the ticket's row and checks that it is still
// open, in the same transaction as the write, so a ticket closed at another workstation takes
// no change, and finalizing waits for a write under way. Failures are reported through the
// Messages given, with the routine's name in front; a refused write is reported in plain words.
// The caller owns the store; it holds references to the database and the messages.
class TicketStore final {
public:
    TicketStore(data::Database& database, data::Messages& messages);
    Q_DISABLE_COPY_MOVE(TicketStore)

    // A customer's tickets, oldest first.
    std::optional<QList<TicketSummary>> listTickets(qint64 customerId);
    // A new "Open" ticket for the customer, dated now.
    std::optional<qint64> createTicket(qint64 customerId);
    // Nothing when the ticket could not be read; a header with found = false for an unknown id.
    std::optional<Ticket> readTicket(qint64 ticketId);
    // Removes an open ticket with its lines and payments. A closed ticket is kept.
    WriteOutcome removeTicket(qint64 ticketId);

    // The first product with the bar code (trimmed) goes on the ticket as an equipment line;
    // nothing is added, and nothing said, when no product has it.
    WriteOutcome addEquipmentByBarcode(qint64 ticketId, const QString& barcode);
    WriteOutcome addEquipmentByProductId(qint64 ticketId, qint64 productId);
    WriteOutcome addInstallWork(qint64 ticketId, qint64 laborId, ChargeColumn charge);

    // Products whose description contains the text (trimmed; LIKE wildcards keep their meaning).
    std::optional<QList<ProductMatch>> searchProducts(const QString& text);
    std::optional<QList<InstallWork>> searchInstallWork(const QString& text);

    // Writes the clerk's text into a line's cell: a quantity is read as the whole number it
    // begins with, a price or charge as the amount it begins with (0 for neither), a note
    // trimmed of spaces. A quantity beyond 100,000 either way, an amount of 10,000,000,000.00
    // or more in size, or a change that takes a line or a total of the ticket that far, is
    // refused before anything is written; so is a payment that is not a plain number.
    WriteOutcome changeLine(qint64 ticketId, LineKind kind, qint64 lineId, LineField field,
                            const QString& typed);
    WriteOutcome takePayment(qint64 ticketId, const QString& payType, const QString& amountText);
    WriteOutcome removeLine(qint64 ticketId, LineKind kind, qint64 lineId);
    WriteOutcome removePayment(qint64 ticketId, qint64 paymentId);
    // The vehicle as typed; the note trimmed of spaces at both ends.
    WriteOutcome setVehicle(qint64 ticketId, VehicleField field, const QString& text);
    WriteOutcome setNote(qint64 ticketId, const QString& text);

    // Closes the ticket and lowers the stock of each equipment line's part number by one, all
    // or nothing.
    WriteOutcome finalizeTicket(qint64 ticketId);

private:
    using Write = std::function<data::DbError()>;
    WriteOutcome writeToOpenTicket(qint64 ticketId, const QString& routine, const Write& write);
    WriteOutcome writeTicketRow(qint64 ticketId, const QString& statement,
                                const QVariantList& values);
    // Whether the ticket's lines and totals stay in range after the change (made on a copy).
    bool keepsTotalsInRange(qint64 ticketId, const std::function<void(Ticket&)>& change);
    WriteOutcome refuse(const QString& why);
    static QString outOfRangeText();
    WriteOutcome addProduct(qint64 ticketId, const std::optional<data::RecordSet>& product);
    WriteOutcome insertLine(qint64 ticketId, const QString& statement, QVariantList values);
    bool readLines(qint64 ticketId, Ticket& ticket);
    void reportNotOpen(qint64 ticketId);

    data::Database& m_database;
    data::Messages& m_messages;
};

} // namespace sales
