#include "Purchasing.h"

#include "RowValues.h"
#include "data/NumberFormat.h"

#include <QCoreApplication>

namespace {

// The context the translations of this file's texts are kept under.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(Purchasing)
};

} // namespace

namespace inventory {

using data::ErrorKind;
using data::Money;
using data::Outcome;
using data::RecordSet;
using data::Result;

namespace {

// Needs the columns of the query in readSuppliers. A NULL lead time leaves leadDays unset, which
// stays apart from a lead time of 0 days.
Supplier supplierOf(const RecordSet& rows) {
    Supplier supplier;
    supplier.id = rows.value(u"id").toLongLong();
    supplier.name = rowText(rows, u"name");
    supplier.account = rowText(rows, u"account");
    supplier.phone = rowText(rows, u"phone");
    supplier.email = rowText(rows, u"email");
    // toInt() on a NULL gives 0, so without this test an unknown lead time would read as delivery
    // on the same day.
    if (!rows.value(u"leaddays").isNull()) {
        supplier.leadDays = rows.value(u"leaddays").toInt();
    }
    return supplier;
}

Outcome checkSupplier(data::Database& database, const Supplier& supplier) {
    const QString name = supplier.name.trimmed();
    if (name.isEmpty()) {
        return {ErrorKind::Refused, Text::tr("A supplier needs a name.")};
    }
    if (supplier.leadDays && (*supplier.leadDays < 0 || *supplier.leadDays > 365)) {
        return {ErrorKind::Refused, Text::tr("The lead time is a number of days from 0 to 365.")};
    }
    const auto same = database.query(
        QStringLiteral("SELECT id FROM supplier WHERE lower(trim(name)) = lower(?) AND id <> ?"),
        {name, supplier.id});
    if (!same) {
        return same.failure();
    }
    if (!same->eof()) {
        return {ErrorKind::Refused, Text::tr("There is already a supplier named %1.").arg(name)};
    }
    return {};
}

// The order of these values has to match the column order of both the INSERT and the UPDATE in
// saveSupplier, which share the list. An unset lead time becomes a NULL typed as int.
QVariantList supplierValues(const Supplier& supplier) {
    return {supplier.name.trimmed(), data::textOrNull(supplier.account.trimmed()),
            data::textOrNull(supplier.phone.trimmed()), data::textOrNull(supplier.email.trimmed()),
            supplier.leadDays ? QVariant(*supplier.leadDays)
                              : QVariant(QMetaType::fromType<int>())};
}

// An expression for the quantity still free to sell, for use in a query that calls the product
// table p. Lines on open tickets are taken off, except those of estimates and those that are
// returns. With 10 on hand and open lines of 3 and 4 it gives 3; without open lines the sum is
// NULL and coalesce makes it 0.
const QString availableSql = QStringLiteral(
    "coalesce(p.qoh, 0) - coalesce((SELECT sum(coalesce(si.quantity, 0)) FROM salesitem si JOIN "
    "sales t ON t.id = si.salesid WHERE si.partnumber = p.partnumber AND upper(trim(t.status)) = "
    "'OPEN' AND t.kind <> 'estimate' AND si.returnof IS NULL), 0)");

// Units still awaited on open orders, again for a product table named p. Only lines with something
// outstanding are summed: a line of 10 with 4 received adds 6, while one of 5 with 8 received adds
// nothing instead of taking 3 away from the others.
const QString onOrderSql = QStringLiteral(
    "coalesce((SELECT sum(l.ordered - l.received) FROM purchaseorderline l JOIN purchaseorder o "
    "ON o.id = l.purchaseorderid WHERE l.productid = p.id AND o.status = 'open' AND l.ordered > "
    "l.received), 0)");

// Uses the product's reorder quantity, or, when that is NULL or 0, enough to reach one above the
// reorder point. With a reorder point of 5, 2 available and no reorder quantity, 5 - 2 + 1 = 4 are
// wanted, and 3 on order leave 1. The result stops at 0 when open orders already bring more than
// is wanted.
qint64 suggestedQuantity(const RecordSet& rows, qint64 available, qint64 onOrder) {
    const qint64 reorderQuantity = rows.value(u"reorderqty").toLongLong();
    const qint64 wanted = reorderQuantity > 0
                              ? reorderQuantity
                              : rows.value(u"reorderpoint").toLongLong() - available + 1;
    return std::max<qint64>(0, wanted - onOrder);
}

// A line without a cost reads as 0.00 here, so the struct can't tell an unknown cost from a free
// item.
OrderLine orderLineOf(const RecordSet& rows) {
    OrderLine line;
    line.id = rows.value(u"id").toLongLong();
    line.productId = rows.value(u"productid").toLongLong();
    line.partNumber = rowText(rows, u"partnumber");
    line.modelNumber = rowText(rows, u"modelnumber");
    line.barcode = rowText(rows, u"barcode");
    line.description = rowText(rows, u"description");
    line.ordered = rows.value(u"ordered").toLongLong();
    line.received = rows.value(u"received").toLongLong();
    line.cost = rowMoney(rows.value(u"cost"));
    return line;
}

// Fills the head of the order only; lines stays empty until readPurchaseOrder adds them. An order
// without a supplier has NULL in the supplier columns, which gives supplier id 0. The supplier's
// leadDays stays unset because orderSelect doesn't fetch it.
PurchaseOrder orderOf(const RecordSet& rows) {
    PurchaseOrder order;
    order.id = rows.value(u"id").toLongLong();
    order.supplier.id = rows.value(u"supplierid").toLongLong();
    order.supplier.name = rowText(rows, u"name");
    order.supplier.account = rowText(rows, u"account");
    order.supplier.phone = rowText(rows, u"phone");
    order.supplier.email = rowText(rows, u"email");
    order.walkIn = rows.value(u"kind").toString() == u"walk-in";
    order.open = rows.value(u"status").toString() == u"open";
    order.made = data::storedDateTime(rows.value(u"made"));
    order.received = data::storedDateTime(rows.value(u"received"));
    order.clerk = rowText(rows, u"clerk");
    order.note = rowText(rows, u"note");
    return order;
}

// The LEFT JOIN keeps orders that have no supplier. The text ends in a space because callers
// append their WHERE clause directly to it.
const QString orderSelect = QStringLiteral(
    "SELECT o.id, o.supplierid, o.kind, o.status, o.made, o.received, o.clerk, o.note, s.name, "
    "s.account, s.phone, s.email FROM purchaseorder o LEFT JOIN supplier s ON s.id = "
    "o.supplierid ");

// Runs an INSERT and gives the id of the new row in the same statement. The statement passed in
// must not have a RETURNING clause of its own, since one is appended.
Result<qint64> insertedId(data::Database& database, const QString& statement,
                          const QVariantList& values) {
    RecordSet rows;
    if (Outcome error = database.run(statement + QStringLiteral(" RETURNING id"), values, &rows);
        error.failed()) {
        return error;
    }
    return rows.value(0).toLongLong();
}

// A supplier id of 0 or less is stored as NULL, meaning no supplier. The INSERT doesn't name the
// status or the date, so a new order takes these from the column defaults of the table.
Result<qint64> newOrder(data::Database& database, qint64 supplierId, const QString& kind) {
    return insertedId(
        database,
        QStringLiteral("INSERT INTO purchaseorder (supplierid, kind, clerk) VALUES "
                       "(?, ?, ?)"),
        {supplierId > 0 ? QVariant(supplierId) : QVariant(QMetaType::fromType<qint64>()), kind,
         data::textOrNull(database.actor().clerk, 50)});
}

} // namespace

Result<QList<Supplier>> readSuppliers(data::Database& database) {
    auto rows = database.query(QStringLiteral(
        "SELECT id, name, account, phone, email, leaddays FROM supplier ORDER BY lower(name)"));
    if (!rows) {
        return rows.failure();
    }
    QList<Supplier> suppliers;
    for (; !rows->eof(); rows->moveNext()) {
        suppliers.append(supplierOf(*rows));
    }
    return suppliers;
}

// An id of 0 chooses the INSERT, and any other id the UPDATE. The checks come first, so a refused
// supplier writes nothing.
Result<qint64> saveSupplier(data::Database& database, const Supplier& supplier) {
    if (Outcome refused = checkSupplier(database, supplier); refused.failed()) {
        return refused;
    }
    QVariantList values = supplierValues(supplier);
    if (supplier.id == 0) {
        return insertedId(database,
                          QStringLiteral("INSERT INTO supplier (name, account, phone, email, "
                                         "leaddays) VALUES (?, ?, ?, ?, ?)"),
                          values);
    }
    // The id goes last because the UPDATE's WHERE placeholder follows the five column
    // placeholders.
    values.append(supplier.id);
    if (Outcome error = database.run(QStringLiteral("UPDATE supplier SET name = ?, account = ?, "
                                                    "phone = ?, email = ?, leaddays = ? WHERE id "
                                                    "= ?"),
                                     values);
        error.failed()) {
        return error;
    }
    return supplier.id;
}

// Deletes just the supplier row; what happens to the products and orders that refer to it is left
// to the database schema.
Outcome removeSupplier(data::Database& database, qint64 supplierId) {
    return database.run(QStringLiteral("DELETE FROM supplier WHERE id = ?"), {supplierId});
}

Result<QList<ReorderLine>> reorderSuggestions(data::Database& database) {
    auto rows = database.query(
        QStringLiteral("SELECT id, supplierid, name, partnumber, description, cost, reorderpoint, "
                       "reorderqty, available, onorder FROM (SELECT p.id, p.supplierid, s.name, "
                       "p.partnumber, "
                       "p.description, p.cost, p.reorderpoint, p.reorderqty, %1 AS available, %2 "
                       "AS onorder FROM product p LEFT JOIN supplier s ON s.id = p.supplierid "
                       "WHERE p.reorderpoint IS NOT NULL) AS r WHERE available <= reorderpoint "
                       "ORDER BY name IS NULL, lower(name), supplierid, partnumber, id")
            .arg(availableSql, onOrderSql));
    if (!rows) {
        return rows.failure();
    }
    QList<ReorderLine> lines;
    for (; !rows->eof(); rows->moveNext()) {
        ReorderLine line;
        line.productId = rows->value(u"id").toLongLong();
        line.supplierId = rows->value(u"supplierid").toLongLong();
        line.supplierName = rowText(*rows, u"name");
        line.partNumber = rowText(*rows, u"partnumber");
        line.description = rowText(*rows, u"description");
        line.available = rows->value(u"available").toLongLong();
        line.reorderPoint = rows->value(u"reorderpoint").toLongLong();
        line.onOrder = rows->value(u"onorder").toLongLong();
        line.quantity = suggestedQuantity(*rows, line.available, line.onOrder);
        line.cost = rowMoney(rows->value(u"cost"));
        lines.append(line);
    }
    return lines;
}

// The hash remembers which order belongs to which supplier, so the lines needn't arrive grouped.
// Lines for suppliers 7, 0 and 7 give two orders, the second without a supplier. Every error
// returns before commit(), which is what keeps the work all or none.
Result<QList<qint64>> makePurchaseOrders(data::Database& database,
                                         const QList<ReorderLine>& lines) {
    data::Database::Transaction transaction(database);
    if (!transaction.active()) {
        return database.lastError();
    }
    QHash<qint64, qint64> orderOfSupplier;
    QList<qint64> orders;
    for (const ReorderLine& line : lines) {
        // This test comes before the order is created, so a supplier whose lines are all at 0 gets
        // no empty order.
        if (line.quantity <= 0) {
            continue;
        }
        if (!orderOfSupplier.contains(line.supplierId)) {
            const auto made = newOrder(database, line.supplierId, QStringLiteral("order"));
            if (!made) {
                return made.failure();
            }
            orderOfSupplier.insert(line.supplierId, *made);
            orders.append(*made);
        }
        // The cost is copied from the product row at this moment, not from line.cost, which dates
        // from when the suggestions were read.
        if (Outcome error = database.run(
                QStringLiteral("INSERT INTO purchaseorderline (purchaseorderid, productid, "
                               "ordered, cost) SELECT ?, id, ?, cost FROM product WHERE id = ?"),
                {orderOfSupplier.value(line.supplierId), line.quantity, line.productId});
            error.failed()) {
            return error;
        }
    }
    if (!transaction.commit()) {
        return database.lastError();
    }
    return orders;
}

Result<PurchaseOrder> readPurchaseOrder(data::Database& database, qint64 orderId) {
    const auto head = database.query(orderSelect + QStringLiteral("WHERE o.id = ?"), {orderId});
    if (!head) {
        return head.failure();
    }
    if (head->eof()) {
        return Outcome(ErrorKind::NotFound,
                       Text::tr("There is no purchase order %1.").arg(orderId));
    }
    PurchaseOrder order = orderOf(*head);
    auto lines = database.query(
        QStringLiteral("SELECT l.id, l.productid, l.ordered, l.received, l.cost, p.partnumber, "
                       "p.modelnumber, p.barcode, p.description FROM purchaseorderline l JOIN "
                       "product p ON p.id = l.productid WHERE l.purchaseorderid = ? ORDER BY "
                       "l.id"),
        {orderId});
    if (!lines) {
        return lines.failure();
    }
    for (; !lines->eof(); lines->moveNext()) {
        order.lines.append(orderLineOf(*lines));
    }
    return order;
}

// The orders come back without their lines; readPurchaseOrder fetches those for the one chosen.
Result<QList<PurchaseOrder>> openPurchaseOrders(data::Database& database) {
    auto rows =
        database.query(orderSelect + QStringLiteral("WHERE o.status = 'open' ORDER BY o.id DESC"));
    if (!rows) {
        return rows.failure();
    }
    QList<PurchaseOrder> orders;
    for (; !rows->eof(); rows->moveNext()) {
        orders.append(orderOf(*rows));
    }
    return orders;
}

// The record starts without lines. Each product received on it gets a line of its own through
// receive().
Result<qint64> startWalkIn(data::Database& database, qint64 supplierId) {
    return newOrder(database, supplierId, QStringLiteral("walk-in"));
}

// The status condition keeps a second close from overwriting the time of the first. The two
// backends need different expressions for the current local time, both to the whole second.
// receive() also comes here, inside its transaction, once nothing more is awaited.
Outcome closePurchaseOrder(data::Database& database, qint64 orderId) {
    return database.run(QStringLiteral("UPDATE purchaseorder SET status = 'received', received = "
                                       "%1 WHERE id = ? AND status = 'open'")
                            .arg(database.backend() == data::Backend::Sqlite
                                     ? QStringLiteral("strftime('%Y-%m-%d %H:%M:%S', 'now', "
                                                      "'localtime')")
                                     : QStringLiteral("localtimestamp(0)")),
                        {orderId});
}

Result<qint64> productByCode(data::Database& database, const QString& code) {
    const QString wanted = code.trimmed();
    // A blank code answers 0 without a query, or it could match a product whose bar code or part
    // number is stored as empty text.
    if (wanted.isEmpty()) {
        return qint64{0};
    }
    const auto rows = database.query(
        QStringLiteral("SELECT id FROM product WHERE barcode = ? UNION ALL SELECT id FROM product "
                       "WHERE partnumber = ? LIMIT 1"),
        {wanted, wanted});
    if (!rows) {
        return rows.failure();
    }
    return rows->eof() ? qint64{0} : rows->value(0).toLongLong();
}

} // namespace inventory
