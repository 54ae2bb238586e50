#pragma once

#include "Ticket.h"
#include "data/Database.h"

namespace tickets {

// A line of a finalized ticket that can be taken back: what was sold, and what earlier returns
// (open or finalized) took back already.
struct ReturnableLine {
    LineKind kind = LineKind::Equipment;
    qint64 lineId = 0;
    QString partNumber;
    QString description;
    qint64 sold = 0;
    qint64 takenBack = 0;
    data::Money price; // the price or charge it was sold at

    qint64 left() const { return std::max<qint64>(0, sold - takenBack); }
};

// What a return takes back of one line: how many, whether equipment goes back on the shelf
// (false: faulty, recorded but not restocked), and for install work the charge refunded per
// unit (its whole charge when none).
struct TakeBack {
    LineKind kind = LineKind::Equipment;
    qint64 lineId = 0;
    qint64 quantity = 0;
    bool restock = true;
    std::optional<data::Money> charge;
};

// The payment kind a customer's store credit is paid out and spent as.
QString storeCreditKind();

// Returns and exchanges: a return is a ticket of its own, for the same customer and vehicle,
// linked to the finalized ticket it takes back from. Its taken-back lines carry a quantity below
// zero at the price they were sold for; the database refuses any that would take back more than
// was sold, also from two workstations at once. New lines on it (an exchange) are sold as on any
// ticket.
class ReturnStore final {
public:
    explicit ReturnStore(data::Database& database);
    Q_DISABLE_COPY_MOVE(ReturnStore)

    // A new open return of the finalized sale, dated now; the clerk opening it is named.
    data::Result<qint64> startReturn(qint64 originalId, const QString& clerk);
    // A return with the lines taken back, all or nothing: nothing is made when one of them is
    // refused.
    data::Result<qint64> makeReturn(qint64 originalId, const QString& clerk,
                                    const QList<TakeBack>& lines);
    // The lines of the original ticket with what is left to take back.
    data::Result<QList<ReturnableLine>> returnableLines(qint64 originalId);
    // Takes the line back on the open return, all or nothing; a line taken back before on the
    // same return grows by the quantity.
    data::Outcome takeBack(qint64 returnId, const TakeBack& taken);
    // The customer's store credit: what finalized returns gave as store credit less what
    // finalized tickets spent of it.
    data::Result<data::Money> storeCredit(qint64 customerId);

private:
    data::Outcome lockOriginal(qint64 originalId);
    data::Outcome lockOpenReturn(qint64 returnId, qint64& originalId);
    data::Outcome writeTakeBack(qint64 returnId, qint64 originalId, const TakeBack& taken);

    data::Database& m_database;
};

} // namespace tickets
