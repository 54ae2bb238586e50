#pragma once

#include "StockDialog.h"
#include "inventory/core/StockCount.h"

class QComboBox;

namespace inventory {

// Counting the shelves: the products of a category (or all), the count sheet to print, the
// figures typed in the "Counted" column or scanned (each scan one more unit), then the
// differences listed for the clerk to confirm, written as "count" movements all at once.
class CountDialog final : public StockDialog {
    Q_OBJECT

public:
    CountDialog(data::Database& database, controls::Messages& messages,
                printing::PrintRun& printRun, QWidget* parent = nullptr);

    void chooseCategory(const QString& category);
    void scanned(const QString& code);
    // Gives how many products changed (nothing when the clerk did not confirm or a figure was
    // refused).
    std::optional<int> reviewAndApply();

private:
    void load();
    void printSheet();

    QComboBox* m_category = nullptr;
    QList<CountLine> m_lines;
};

} // namespace inventory
