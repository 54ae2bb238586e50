#pragma once

#include "inventory/core/Purchasing.h"
#include "inventory/core/StockCount.h"
#include "printing/engine/PrintDocument.h"
#include "shop/core/ShopSettings.h"

namespace inventory {

// "Purchase Order 12" (or "Walk-in Delivery 12"): the supplier, the lines with their ordered
// quantities and costs, and the order's total at cost.
printing::PrintJob purchaseOrderJob(const PurchaseOrder& order, const shop::ShopSettings& shop);

// The count sheet: every product of the list (or of one category) with a blank box for the
// figure counted.
printing::PrintJob countSheetJob(const QList<CountLine>& lines, const QString& category,
                                 const shop::ShopSettings& shop, const QDateTime& printedAt);

// The stock's worth at cost by category, with the totals.
printing::PrintJob valuationJob(const StockValuation& valuation, const shop::ShopSettings& shop,
                                const QDateTime& printedAt);

// The movements of the stock ledger between two days, with the net change by reason.
printing::PrintJob movementsJob(const QList<MovementRow>& rows, const QDate& from, const QDate& to,
                                const shop::ShopSettings& shop, const QDateTime& printedAt);

} // namespace inventory
