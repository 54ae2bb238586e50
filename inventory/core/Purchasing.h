#pragma once

#include "data/Database.h"
#include "data/Money.h"

#include <QDateTime>

namespace inventory {

// A supplier the shop orders from.
struct Supplier {
    qint64 id = 0;
    QString name;
    QString account;
    QString phone;
    QString email;
    std::optional<int> leadDays;
};

// The suppliers by name.
data::Result<QList<Supplier>> readSuppliers(data::Database& database);
// Adds the supplier (id 0) or writes its fields; gives its id. A name is needed, and no two
// suppliers share one.
data::Result<qint64> saveSupplier(data::Database& database, const Supplier& supplier);
// Removes the supplier; its products and orders keep their other fields.
data::Outcome removeSupplier(data::Database& database, qint64 supplierId);

// A product whose available quantity (on hand less what open tickets hold) is at or below its
// reorder point, with the quantity suggested: its reorder quantity (or up to one above the
// reorder point when it has none) less what open orders already bring.
struct ReorderLine {
    qint64 productId = 0;
    qint64 supplierId = 0; // 0: no supplier named
    QString supplierName;
    QString partNumber;
    QString description;
    qint64 available = 0;
    qint64 reorderPoint = 0;
    qint64 onOrder = 0;
    qint64 quantity = 0; // suggested, then as the clerk set it
    data::Money cost;
};

// The products to order again, grouped by supplier (by name, no supplier last), then by part.
data::Result<QList<ReorderLine>> reorderSuggestions(data::Database& database);
// One purchase order per supplier of the lines with a quantity above 0, all or none; gives the
// new orders' numbers.
data::Result<QList<qint64>> makePurchaseOrders(data::Database& database,
                                               const QList<ReorderLine>& lines);

struct OrderLine {
    qint64 id = 0;
    qint64 productId = 0;
    QString partNumber;
    QString modelNumber;
    QString barcode;
    QString description;
    qint64 ordered = 0;
    qint64 received = 0;
    data::Money cost;
};

struct PurchaseOrder {
    qint64 id = 0;
    Supplier supplier; // id 0 when none
    bool walkIn = false;
    bool open = true;
    QDateTime made;
    QDateTime received;
    QString clerk;
    QString note;
    QList<OrderLine> lines;
};

// The order with its lines, or NotFound.
data::Result<PurchaseOrder> readPurchaseOrder(data::Database& database, qint64 orderId);
// The open orders (number, supplier, date), newest first, to choose one to receive.
data::Result<QList<PurchaseOrder>> openPurchaseOrders(data::Database& database);
// Starts the record of a delivery that came without an order; gives its number.
data::Result<qint64> startWalkIn(data::Database& database, qint64 supplierId);
// Closes an order by hand: what was not received is no longer awaited.
data::Outcome closePurchaseOrder(data::Database& database, qint64 orderId);

// What a receipt came to: done (and whether the order is now received in full), or a question
// to put to the clerk first (more than was ordered, or a product not on the order).
struct Receipt {
    QString question;
    bool orderReceived = false;
};

// Whether a receipt beyond what was ordered goes ahead: after the clerk said yes.
enum class BeyondOrder { Ask, Allow };

// Receives `quantity` units of the product on the order, all or nothing: the line's received
// count, a "received" movement in the stock ledger, and the product's cost when `cost` (or the
// line's cost) differs from it. Two workstations receiving the same order take turns.
data::Result<Receipt> receive(data::Database& database, qint64 orderId, qint64 productId,
                              qint64 quantity, std::optional<data::Money> cost,
                              BeyondOrder beyond = BeyondOrder::Ask);

// How many units of the product its line on the order has received; nothing when the order is
// no longer open or has no line for the product.
data::Result<std::optional<qint64>> receivedOnOpenOrder(data::Database& database, qint64 orderId,
                                                        qint64 productId);

// The product a scanned or typed code names (bar code first, then part number); 0 when none.
data::Result<qint64> productByCode(data::Database& database, const QString& code);

} // namespace inventory
