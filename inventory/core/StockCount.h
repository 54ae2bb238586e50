#pragma once

#include "data/Database.h"
#include "data/Money.h"

#include <QDate>
#include <QDateTime>

namespace inventory {

// A product on the count sheet, with the figure counted once the clerk has one.
struct CountLine {
    qint64 productId = 0;
    QString category;
    QString partNumber;
    QString modelNumber;
    QString barcode;
    QString description;
    qint64 onHand = 0;
    std::optional<qint64> counted;
};

// The products to count, all or those of one category, by category then part number.
data::Result<QList<CountLine>> readCountSheet(data::Database& database, const QString& category);
// The categories the stock list uses, for the count sheet's choice.
data::Result<QStringList> readCategories(data::Database& database);
// The lines whose counted figure differs from the quantity on hand.
QList<CountLine> countDifferences(const QList<CountLine>& lines);
// Brings every counted product to its figure in one transaction, as "count" movements of the
// difference from the quantity on hand at that moment; gives how many products changed.
data::Result<int> applyCount(data::Database& database, const QList<CountLine>& lines);

struct ValuationRow {
    QString category;
    qint64 products = 0;
    qint64 units = 0;
    data::Money value;
};

// The stock's worth at cost (units on hand, none below zero, times cost), by category.
struct StockValuation {
    QList<ValuationRow> rows;
    qint64 products = 0;
    qint64 units = 0;
    data::Money value;
};

data::Result<StockValuation> readStockValuation(data::Database& database);

struct MovementRow {
    QDateTime at;
    QString partNumber;
    QString description;
    qint64 change = 0;
    QString reason; // as the ledger keeps it: "sale", "received"
    std::optional<qint64> ticket;
    std::optional<qint64> order;
    QString clerk;
    QString note;
};

// The movements of the stock ledger from `from` to `to` (both days included), oldest first,
// opening balances left out.
data::Result<QList<MovementRow>> readMovements(data::Database& database, const QDate& from,
                                               const QDate& to);

} // namespace inventory
