#pragma once

#include "StockDialog.h"
#include "inventory/core/Purchasing.h"

namespace inventory {

// "Reorder...": the products at or below their reorder point, by supplier, with the quantity
// suggested in a cell the clerk may change; "Make Purchase Orders" makes one order per supplier
// and offers them for printing.
class ReorderDialog final : public StockDialog {
    Q_OBJECT

public:
    ReorderDialog(data::Database& database, controls::Messages& messages,
                  printing::PrintRun& printRun, QWidget* parent = nullptr);

    void load();
    // Gives the orders made (none when nothing was ordered or the clerk must mend a quantity).
    QList<qint64> makeOrders();

private:
    QList<ReorderLine> m_lines;
};

} // namespace inventory
