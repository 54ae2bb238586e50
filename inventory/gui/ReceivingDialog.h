#pragma once

#include "StockDialog.h"
#include "inventory/core/Purchasing.h"

#include <optional>

class QComboBox;

namespace inventory {

// Receiving goods: against an open purchase order, or as a walk-in delivery. Each scan receives
// one unit of its product at once; quantities (and a new cost) typed in the lines are received
// with "Receive Typed". More than was ordered, or a product not on the order, is received only
// when the clerk says yes; an unknown code is said and the rest stays as it is.
class ReceivingDialog final : public StockDialog {
    Q_OBJECT

public:
    ReceivingDialog(data::Database& database, controls::Messages& messages,
                    printing::PrintRun& printRun, QWidget* parent = nullptr);

    // Shows the order (0: none).
    void showOrder(qint64 orderId);
    // Starts a walk-in delivery from the supplier (0: none named): its order is made when its
    // first unit is scanned, so that a delivery opened and left makes no empty order.
    void startWalkInDelivery(qint64 supplierId);
    void scanned(const QString& code);
    void receiveTyped();
    void closeOrder();
    qint64 orderId() const { return m_order.id; }

private:
    void fillOrderChoice();
    qint64 firstOrderShown() const;
    void showLines();
    void showReceived(qint64 productId);
    bool receiveOne(qint64 productId, qint64 quantity, std::optional<data::Money> cost);
    void printOrder();
    // Makes the walk-in's order before its first unit; false (told) when it cannot be made.
    bool makeWalkInOrder();

    QComboBox* m_orders = nullptr;
    QList<PurchaseOrder> m_openOrders;
    PurchaseOrder m_order;
    std::optional<qint64> m_newWalkIn; // a walk-in from this supplier waits for its first unit
};

} // namespace inventory
