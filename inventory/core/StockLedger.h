#pragma once

#include "data/Database.h"

namespace inventory {

// A product whose quantity on hand is not what its movements in the stock ledger add up to.
struct StockDrift {
    qint64 product = 0;
    QString partNumber;
    qint64 onHand = 0;
    qint64 ledger = 0;
};

// One movement of a product's stock, as the inventory window lists it.
struct StockMove {
    qint64 id = 0;
    QString at; // to the second
    qint64 change = 0;
    QString reason;
    std::optional<qint64> ticket;
    std::optional<qint64> purchaseOrder;
    QString clerk;
    QString note;
};

// A ledger reason ("sale", "opening balance") as the clerk reads it; one the program does not
// know as it is stored.
QString moveReasonText(const QString& stored);

// A movement's reason in the language of the shop's documents, with what it moved on: "received
// on purchase order 3", "sale on ticket 12", "count".
QString moveReasonDocumentText(const QString& stored, std::optional<qint64> ticket,
                               std::optional<qint64> order);

// Up to `limit` movements of the product, newest first, older than the movement `before` when
// given (the next page).
data::Result<QList<StockMove>> readMoves(data::Database& database, qint64 product,
                                         std::optional<qint64> before, int limit);

// Every product whose quantity on hand and ledger disagree, by number.
data::Result<QList<StockDrift>> findStockDrift(data::Database& database);

// The check for the owner: that every product agrees with the ledger, or (as a failure) which
// do not.
data::Report checkStock(data::Database& database);

} // namespace inventory
