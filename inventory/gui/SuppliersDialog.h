#pragma once

#include "StockDialog.h"

namespace inventory {

// The supplier list: name, account number, telephone, e-mail and lead time, each cell written
// when the clerk leaves it; "Add Supplier" and "Remove Supplier".
class SuppliersDialog final : public StockDialog {
    Q_OBJECT

public:
    SuppliersDialog(data::Database& database, controls::Messages& messages,
                    printing::PrintRun& printRun, QWidget* parent = nullptr);

    void load();
    void addSupplier();
    void removeSupplier();

private:
    void saveRow(int row);

    bool m_loading = false;
};

} // namespace inventory
