#pragma once

#include "Ticket.h"
#include "data/Database.h"

#include <functional>

namespace tickets {

// What follows a ticket elsewhere in the shop (its bookings, say), written in the ticket's own
// transaction so that both are kept or neither. The ticket store is handed one by whoever
// composes the features; without one, a ticket's change touches nothing but the ticket.
class TicketFollower {
public:
    virtual ~TicketFollower() = default;
    // The estimate was made the ticket: what belonged to the estimate is the ticket's now.
    virtual data::Outcome estimateMadeTicket(data::Database& database, qint64 estimateId,
                                             qint64 ticketId) = 0;
    // The ticket was finalized.
    virtual data::Outcome ticketFinalized(data::Database& database, qint64 ticketId) = 0;
};

// The shop's ticket operations, for any front end: the counter windows, printing and
// commands. Every write to a ticket first locks the ticket's row and checks that it is still
// open, in the same transaction as the write, so a ticket closed at another workstation takes
// no change, and finalizing waits for a write under way. Failures are reported through the
// Each operation hands back what came of it: a refused write as Refused with the reason in
// plain words, a write to a ticket closed meanwhile as Gone, a line or product that is not
// there as NotFound (with nothing to tell). The caller owns the store; it holds a reference to
// the database.
class TicketStore final {
public:
    explicit TicketStore(data::Database& database, TicketFollower* follower = nullptr);
    Q_DISABLE_COPY_MOVE(TicketStore)

    // A customer's tickets, oldest first.
    data::Result<QList<TicketSummary>> listTickets(qint64 customerId);
    // A new "Open" ticket for the customer, dated now.
    data::Result<qint64> createTicket(qint64 customerId);
    // A new estimate for the customer, dated now and valid for `validDays` days from today.
    data::Result<qint64> createEstimate(qint64 customerId, int validDays);
    // An open ticket with the estimate's vehicle and lines, at the prices estimated or (with
    // `todaysPrices`) at the products' prices today; the estimate names it and takes no more
    // changes. An expired estimate can still be made a ticket.
    data::Result<qint64> makeTicket(qint64 estimateId, bool todaysPrices);
    // The clerk signed in at this workstation, named on the tickets they open and finalize.
    void setClerk(const QString& name);
    // A header with found = false for an unknown id.
    data::Result<Ticket> readTicket(qint64 ticketId);
    // Removes an open ticket with its lines and payments. A closed ticket is kept.
    data::Outcome removeTicket(qint64 ticketId);

    // The first product with the bar code (trimmed) goes on the ticket as an equipment line;
    // nothing is added, and nothing said, when no product has it.
    data::Outcome addEquipmentByBarcode(qint64 ticketId, const QString& barcode);
    data::Outcome addEquipmentByProductId(qint64 ticketId, qint64 productId);
    data::Outcome addInstallWork(qint64 ticketId, qint64 installWorkId, ChargeColumn charge);

    // Products whose description contains the text (trimmed; LIKE wildcards keep their meaning).
    data::Result<QList<ProductMatch>> searchProducts(const QString& text);
    data::Result<QList<InstallWork>> searchInstallWork(const QString& text);

    // Writes the clerk's text into a line's cell: a quantity is read as the whole number it
    // begins with, a price or charge as the amount it begins with (0 for neither), a note
    // trimmed of spaces. A quantity beyond 100,000 either way, an amount of 10,000,000,000.00
    // or more in size, or a change that takes a line or a total of the ticket that far, is
    // refused before anything is written; so is a payment that is not a plain number.
    data::Outcome changeLine(qint64 ticketId, LineKind kind, qint64 lineId, LineField field,
                             const QString& typed);
    // Whether the price typed for an equipment line is below its product's cost (found by part
    // number); false when the line has no product with a cost, or the price is not a number.
    bool belowCost(qint64 lineId, const QString& typedPrice);
    data::Outcome takePayment(qint64 ticketId, const QString& payType, const QString& amountText);
    data::Outcome removeLine(qint64 ticketId, LineKind kind, qint64 lineId);
    data::Outcome removePayment(qint64 ticketId, qint64 paymentId);
    // The vehicle as typed; the note trimmed of spaces at both ends.
    data::Outcome setVehicle(qint64 ticketId, VehicleField field, const QString& text);
    data::Outcome setNote(qint64 ticketId, const QString& text);

    // Closes the ticket and lowers the stock of the product each equipment line was sold from
    // by the line's quantity, all or nothing. A line whose product has been removed since lowers
    // nothing; `notice` (when given) then says which lines, and is empty otherwise.
    data::Outcome finalizeTicket(qint64 ticketId, QString* notice = nullptr);

private:
    QVariant clerkValue() const;
    using Write = std::function<data::Outcome()>;
    // `notOnEstimates`: why the write does not go on an estimate (none: it may).
    data::Outcome writeToOpenTicket(qint64 ticketId, const Write& write,
                                    const char* notOnEstimates = nullptr);
    static data::Outcome estimateRefusal(const data::RecordSet& locked, const char* notOnEstimates);
    data::Outcome writeTicketRow(qint64 ticketId, const QString& statement,
                                 const QVariantList& values);
    // Whether the ticket's lines and totals stay in range after the change (made on a copy).
    bool keepsTotalsInRange(qint64 ticketId, const std::function<void(Ticket&)>& change);
    static data::Outcome refuse(const QString& why);
    static data::Outcome notFound();
    static data::Outcome notOpen(qint64 ticketId);
    static QString outOfRangeText();
    data::Outcome addProduct(qint64 ticketId, const data::Result<data::RecordSet>& product);
    data::Outcome insertLine(qint64 ticketId, const QString& statement, QVariantList values);
    data::Outcome readLines(qint64 ticketId, Ticket& ticket);
    data::Outcome checkStoreCredit(qint64 ticketId);
    data::Outcome moveStockOfLines(qint64 ticketId);
    data::Outcome noteLinesOfRemovedProducts(qint64 ticketId, QString& notice);
    data::Outcome copyEstimateLines(qint64 estimateId, qint64 ticketId, bool todaysPrices);

    data::Database& m_database;
    TicketFollower* m_follower;
    QString m_clerk;
};

} // namespace tickets
