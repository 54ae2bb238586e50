/*
 * Lists what reorderSuggestions proposes and turns the quantities the clerk leaves in the table
 * into purchase orders. load fills m_lines and draws one table row per entry, so makeOrders can
 * match each typed quantity to its product by row number. Once orders are made, load runs again,
 * which discards the typed figures and shows fresh suggestions.
 */
#include "ReorderDialog.h"

#include "inventory/documents/StockDocuments.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTableWidget>

namespace {

// The context the translations of this file's texts are kept under.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(ReorderDialog)
};

} // namespace

namespace inventory {

namespace {

enum Column { SupplierName, Part, Description, Available, ReorderPoint, OnOrder, Quantity };

} // namespace

ReorderDialog::ReorderDialog(data::Database& database, controls::Messages& messages,
                             printing::PrintRun& printRun, QWidget* parent)
    : StockDialog(database, messages, printRun, Text::tr("Reorder"), parent) {
    setObjectName(QStringLiteral("reorderDialog"));
    setColumns({Text::tr("Supplier"), Text::tr("Part Number"), Text::tr("Description"),
                Text::tr("Available"), Text::tr("Reorder Point"), Text::tr("On Order"),
                Text::tr("Order Qty")},
               "reorderGrid", Text::tr("Products to order"));
    addButton("makeOrdersButton", Text::tr("Make Purchase Orders"), [this] { makeOrders(); });
    load();
}

void ReorderDialog::load() {
    auto lines = reorderSuggestions(m_database);
    // A failed read leaves the earlier lines and rows in place, still matching each other.
    if (!lines) {
        m_messages.tell(lines.failure());
        return;
    }
    m_lines = std::move(*lines);
    setHeading(m_lines.isEmpty()
                   ? Text::tr("No product is at or below its reorder point.")
                   : Text::tr("%1 products are at or below their reorder point. Change an "
                              "order quantity (0 leaves the product out), then make the "
                              "orders: one per supplier.")
                         .arg(m_lines.size()));
    const QLocale locale;
    table()->setRowCount(static_cast<int>(m_lines.size()));
    for (int row = 0; row < m_lines.size(); ++row) {
        const ReorderLine& line = m_lines[row];
        table()->setItem(row, SupplierName,
                         cell(line.supplierName.isEmpty() ? QStringLiteral("(no supplier)")
                                                          : line.supplierName));
        table()->setItem(row, Part, cell(line.partNumber));
        table()->setItem(row, Description, cell(line.description));
        table()->setItem(row, Available, cell(locale.toString(line.available), true));
        table()->setItem(row, ReorderPoint, cell(locale.toString(line.reorderPoint), true));
        table()->setItem(row, OnOrder, cell(locale.toString(line.onOrder), true));
        // Written without group separators, unlike the read-only figures: typedCount reads the
        // cell with toLongLong, which takes "1500" but would refuse "1,500".
        table()->setItem(row, Quantity, cell(QString::number(line.quantity), true, true));
    }
    fitColumns();
    // Puts the clerk on the first quantity, where typing starts an edit at once.
    if (!m_lines.isEmpty()) {
        table()->setCurrentCell(0, Quantity);
    }
}

QList<qint64> ReorderDialog::makeOrders() {
    // The typed figures go into a copy, so m_lines keeps the suggestions; after a bad quantity or
    // a failed save the table still holds what was typed, ready to be mended.
    QList<ReorderLine> wanted = m_lines;
    for (int row = 0; row < wanted.size(); ++row) {
        const auto typed = typedCount(row, Quantity, Text::tr("The order quantity"));
        if (!typed) {
            return {};
        }
        // An emptied cell counts as 0, the same as leaving the product out. With 5, blank and 0 on
        // three rows, only the first asks for goods.
        wanted[row].quantity = typed->value_or(0);
    }
    const auto orders = makePurchaseOrders(m_database, wanted);
    if (!orders) {
        m_messages.tell(orders.failure());
        return {};
    }
    if (orders->isEmpty()) {
        m_messages.inform(Text::tr("Every order quantity is 0: no order was made."));
        return {};
    }
    QStringList numbers;
    for (const qint64 order : *orders) {
        numbers.append(QString::number(order));
    }
    // The orders are already made by this point; the answer decides only whether they are
    // previewed.
    if (m_messages.askYesNo(Text::tr("Purchase orders made: %1. Show them to print now?")
                                .arg(numbers.join(QStringLiteral(", "))))) {
        const shop::ShopSettings shop = shop::ShopSettingsStore(m_database).read();
        for (const qint64 order : *orders) {
            if (const auto stored = readPurchaseOrder(m_database, order)) {
                m_printRun.preview(purchaseOrderJob(*stored, shop));
            }
        }
    }
    load();
    return *orders;
}

} // namespace inventory
