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

// Every product whose quantity on hand and ledger disagree, by number.
data::Result<QList<StockDrift>> findStockDrift(data::Database& database);

// The check for the owner: that every product agrees with the ledger, or (as a failure) which
// do not.
data::Report checkStock(data::Database& database);

} // namespace inventory
