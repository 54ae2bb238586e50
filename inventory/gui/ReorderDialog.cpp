/*
 * Turns the list of products that have run low into purchase orders. load fills m_lines and the
 * table with the same rows in the same order, and makeOrders relies on that when it reads each
 * typed quantity back by row number. Once orders are made and perhaps previewed, load runs again
 * so that the suggestions reflect them.
 */
#include "ReorderDialog.h"

#include "inventory/documents/StockDocuments.h"

#include <QLocale>
#include <QTableWidget>

namespace inventory {

namespace {

// Table column numbers, in the order of the captions set in the constructor.
enum Column { SupplierName, Part, Description, Available, ReorderPoint, OnOrder, Quantity };

} // namespace

ReorderDialog::ReorderDialog(data::Database& database, controls::Messages& messages,
                             printing::PrintRun& printRun, QWidget* parent)
    : StockDialog(database, messages, printRun, QStringLiteral("Reorder"), parent) {
    setObjectName(QStringLiteral("reorderDialog"));
    setColumns({QStringLiteral("Supplier"), QStringLiteral("Part Number"),
                QStringLiteral("Description"), QStringLiteral("Available"),
                QStringLiteral("Reorder Point"), QStringLiteral("On Order"),
                QStringLiteral("Order Qty")},
               "reorderGrid", QStringLiteral("Products to order"));
    addButton("makeOrdersButton", QStringLiteral("Make Purchase Orders"), [this] { makeOrders(); });
    load();
}

void ReorderDialog::load() {
    auto lines = reorderSuggestions(m_database);
    // On failure m_lines and the table both keep their earlier rows, so they still match each
    // other.
    if (!lines) {
        m_messages.tell(lines.failure());
        return;
    }
    m_lines = std::move(*lines);
    setHeading(m_lines.isEmpty()
                   ? QStringLiteral("No product is at or below its reorder point.")
                   : QStringLiteral("%1 products are at or below their reorder point. Change an "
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
        // Written without the locale, unlike the read-only figures, because typedCount reads this
        // cell back with toLongLong. A grouped "1,500" would be refused, while "1500" is accepted.
        table()->setItem(row, Quantity, cell(QString::number(line.quantity), true, true));
    }
    fitColumns();
    if (!m_lines.isEmpty()) {
        table()->setCurrentCell(0, Quantity);
    }
}

QList<qint64> ReorderDialog::makeOrders() {
    // Works on a copy, so a refused cell leaves m_lines with the suggested quantities. No order is
    // made until every row has been read.
    QList<ReorderLine> wanted = m_lines;
    for (int row = 0; row < wanted.size(); ++row) {
        const auto typed = typedCount(row, Quantity, QStringLiteral("The order quantity"));
        if (!typed) {
            return {};
        }
        // A blank cell counts as 0. Rows with 0 are still handed on, and makePurchaseOrders gives
        // an empty list when there was nothing to order.
        wanted[row].quantity = typed->value_or(0);
    }
    const auto orders = makePurchaseOrders(m_database, wanted);
    if (!orders) {
        m_messages.tell(orders.failure());
        return {};
    }
    if (orders->isEmpty()) {
        m_messages.inform(QStringLiteral("Every order quantity is 0: no order was made."));
        return {};
    }
    QStringList numbers;
    for (const qint64 order : *orders) {
        numbers.append(QString::number(order));
    }
    // The orders are already stored at this point: answering no only skips the preview.
    if (m_messages.askYesNo(QStringLiteral("Purchase orders made: %1. Show them to print now?")
                                .arg(numbers.join(QStringLiteral(", "))))) {
        // The shop settings are read once and used for each order in the run.
        const sales::ShopSettings shop = sales::ShopSettingsStore(m_database).read();
        for (const qint64 order : *orders) {
            if (const auto stored = readPurchaseOrder(m_database, order)) {
                m_printRun.preview(purchaseOrderJob(*stored, shop));
            }
        }
    }
    // Reached whether or not the clerk wanted to print. Without it the same quantities would stay
    // in the table, ready to be ordered a second time.
    load();
    return *orders;
}

} // namespace inventory
