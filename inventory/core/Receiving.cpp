#include "Purchasing.h"
#include "data/NumberFormat.h"

#include <QCoreApplication>

namespace {

// The context the translations of this file's texts are kept under.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(Receiving)
};

} // namespace

namespace inventory {

using data::ErrorKind;
using data::Money;
using data::Outcome;
using data::RecordSet;
using data::Result;

namespace {

// The order's state, read under its row lock, so that two workstations receiving it take turns.
struct LockedOrder {
    // A walk-in has no ordered quantities to compare with, so receive() asks no question for it
    // and doesn't close it.
    bool walkIn = false;
};

Result<LockedOrder> lockOpenOrder(data::Database& database, qint64 orderId) {
    RecordSet rows;
    if (Outcome error = database.run(QStringLiteral("UPDATE purchaseorder SET status = status "
                                                    "WHERE id = ? AND status = 'open' RETURNING "
                                                    "kind"),
                                     {orderId}, &rows);
        error.failed()) {
        return error;
    }
    if (!rows.eof()) {
        return LockedOrder{rows.value(0).toString() == u"walk-in"};
    }
    const auto exists =
        database.query(QStringLiteral("SELECT 1 FROM purchaseorder WHERE id = ?"), {orderId});
    if (exists && exists->eof()) {
        return Outcome(ErrorKind::NotFound,
                       Text::tr("There is no purchase order %1.").arg(orderId));
    }
    return Outcome(ErrorKind::Gone, Text::tr("Purchase order %1 has been received in full "
                                             "meanwhile, at this or another workstation; "
                                             "nothing was added to it.")
                                        .arg(orderId));
}

// The product's line as it stood under the order's lock. An id of 0 means the product has no line
// on the order, and ordered and received are then 0 as well.
struct LineState {
    qint64 id = 0;
    qint64 ordered = 0;
    qint64 received = 0;
    QString name;
};

Result<LineState> findLine(data::Database& database, qint64 orderId, qint64 productId) {
    const auto rows = database.query(
        QStringLiteral("SELECT l.id, l.ordered, l.received, p.partnumber, p.description FROM "
                       "product p LEFT JOIN purchaseorderline l ON l.productid = p.id AND "
                       "l.purchaseorderid = ? WHERE p.id = ? ORDER BY l.id LIMIT 1"),
        {orderId, productId});
    if (!rows) {
        return rows.failure();
    }
    if (rows->eof()) {
        return Outcome(ErrorKind::Gone,
                       Text::tr("That product has been removed from the stock list."));
    }
    LineState line;
    line.id = rows->value(u"id").toLongLong();
    line.ordered = rows->value(u"ordered").toLongLong();
    line.received = rows->value(u"received").toLongLong();
    line.name = data::trimSpaces(rows->value(u"partnumber").toString());
    if (line.name.isEmpty()) {
        line.name = data::trimSpaces(rows->value(u"description").toString());
    }
    return line;
}

QString beyondQuestion(const LineState& line, qint64 quantity) {
    if (line.id == 0) {
        return Text::tr("%1 is not on this order. Receive %2 anyway?").arg(line.name).arg(quantity);
    }
    return Text::tr("Only %1 of %2 were ordered and %3 are received already. Receive %4 "
                    "more anyway?")
        .arg(line.ordered)
        .arg(line.name)
        .arg(line.received)
        .arg(quantity);
}

// An unlisted product gets a new line with 0 ordered, so it never counts as awaited, neither in
// closeWhenComplete nor in the reorder suggestions. An existing line has the quantity added to its
// count.
Outcome writeLine(data::Database& database, qint64 orderId, qint64 productId, const LineState& line,
                  qint64 quantity, std::optional<Money> cost) {
    // Without a cost a NULL is bound, and the coalesce in either statement then keeps the cost
    // that is there: the product's for a new line, the line's own for an existing one.
    const QVariant newCost =
        cost ? QVariant(cost->toText()) : QVariant(QMetaType::fromType<QString>());
    if (line.id == 0) {
        return database.run(QStringLiteral("INSERT INTO purchaseorderline (purchaseorderid, "
                                           "productid, ordered, received, cost) SELECT ?, id, 0, "
                                           "?, coalesce(?, cost) FROM product WHERE id = ?"),
                            {orderId, quantity, newCost, productId});
    }
    return database.run(QStringLiteral("UPDATE purchaseorderline SET received = received + ?, "
                                       "cost = coalesce(?, cost) WHERE id = ?"),
                        {quantity, newCost, line.id});
}

// The movement in the ledger, and the product's cost brought to the line's.
Outcome writeStock(data::Database& database, qint64 orderId, qint64 productId, qint64 quantity) {
    const data::Actor& actor = database.actor();
    if (Outcome error = database.run(
            QStringLiteral("INSERT INTO stockmove (product, change, reason, purchaseorder, clerk, "
                           "workstation) VALUES (?, ?, 'received', ?, ?, ?)"),
            {productId, quantity, orderId, data::textOrNull(actor.clerk, 50),
             data::textOrNull(actor.workstation, 100)});
        error.failed()) {
        return error;
    }
    // The EXISTS test limits the write to a real change: a line without a cost leaves the product
    // alone, and so does an equal cost. A product cost of NULL needs its own test because
    // comparing with NULL is never true in SQL. The order id is bound twice, before and after the
    // product id, to follow the placeholders.
    return database.run(
        QStringLiteral("UPDATE product SET cost = (SELECT l.cost FROM purchaseorderline l WHERE "
                       "l.purchaseorderid = ? AND l.productid = product.id ORDER BY l.id LIMIT 1) "
                       "WHERE id = ? AND EXISTS (SELECT 1 FROM purchaseorderline l WHERE "
                       "l.purchaseorderid = ? AND l.productid = product.id AND l.cost IS NOT NULL "
                       "AND (product.cost IS NULL OR l.cost <> product.cost))"),
        {orderId, productId, orderId});
}

// An order whose every line is received in full is received; a walk-in stays open until the
// clerk finishes it.
Result<bool> closeWhenComplete(data::Database& database, qint64 orderId, bool walkIn) {
    if (walkIn) {
        return false;
    }
    // Counts the lines still short. Lines of 10 with 10 received and 5 with 3 received give 1, so
    // the order stays open; a line received beyond its order isn't short.
    const auto rest = database.query(QStringLiteral("SELECT count(*) FROM purchaseorderline "
                                                    "WHERE purchaseorderid = ? AND received < "
                                                    "ordered"),
                                     {orderId});
    if (!rest) {
        return rest.failure();
    }
    if (rest->value(0).toLongLong() > 0) {
        return false;
    }
    if (Outcome error = closePurchaseOrder(database, orderId); error.failed()) {
        return error;
    }
    return true;
}

Outcome checkQuantity(qint64 quantity) {
    if (quantity <= 0 || quantity > 100000) {
        return {ErrorKind::Refused,
                Text::tr("The quantity received is a whole number from 1 to 100000.")};
    }
    return {};
}

} // namespace

Result<Receipt> receive(data::Database& database, qint64 orderId, qint64 productId, qint64 quantity,
                        std::optional<Money> cost, BeyondOrder beyond) {
    if (Outcome refused = checkQuantity(quantity); refused.failed()) {
        return refused;
    }
    if (cost && (cost->cents() < 0 || cost->cents() >= 1'000'000'000'000)) {
        return Outcome(ErrorKind::Refused, Text::tr("The cost must be 0.00 or more."));
    }
    data::Database::Transaction transaction(database);
    if (!transaction.active()) {
        return database.lastError();
    }
    const auto order = lockOpenOrder(database, orderId);
    if (!order) {
        return order.failure();
    }
    const auto line = findLine(database, orderId, productId);
    if (!line) {
        return line.failure();
    }
    if (!order->walkIn && beyond == BeyondOrder::Ask && line->received + quantity > line->ordered) {
        return Receipt{beyondQuestion(*line, quantity), false};
    }
    if (Outcome error = writeLine(database, orderId, productId, *line, quantity, cost);
        error.failed()) {
        return error;
    }
    if (Outcome error = writeStock(database, orderId, productId, quantity); error.failed()) {
        return error;
    }
    const auto complete = closeWhenComplete(database, orderId, order->walkIn);
    if (!complete) {
        return complete.failure();
    }
    if (!transaction.commit()) {
        return database.lastError();
    }
    return Receipt{QString(), *complete};
}

// A line with nothing received yet gives 0, which differs from the empty result for a closed order
// or a missing line. It takes no lock, so the figure may have changed by the time receive() runs.
data::Result<std::optional<qint64>> receivedOnOpenOrder(data::Database& database, qint64 orderId,
                                                        qint64 productId) {
    const auto rows = database.query(
        QStringLiteral("SELECT l.received FROM purchaseorderline l JOIN purchaseorder o ON o.id = "
                       "l.purchaseorderid WHERE l.purchaseorderid = ? AND l.productid = ? AND "
                       "o.status = 'open' ORDER BY l.id LIMIT 1"),
        {orderId, productId});
    if (!rows) {
        return rows.failure();
    }
    return rows->eof() ? std::optional<qint64>() : std::optional(rows->value(0).toLongLong());
}

} // namespace inventory
