/*
 * Receives deliveries into stock against the order held in m_order, which the heading, the table
 * and the order box reflect. showOrder loads an order: it replaces m_order, redraws the lines and
 * decides whether scanning is allowed. Scans and typed quantities both go through receiveOne,
 * which asks the clerk before going beyond the order. A scan then refreshes a single row where it
 * can, while typed receipts end with the whole order being read again. A new walk-in has id 0 and
 * waits in m_newWalkIn until its first known product is scanned.
 */
#include "ReceivingDialog.h"

#include "controls/Icons.h"
#include "data/NumberFormat.h"
#include "inventory/documents/StockDocuments.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>

namespace {

// The context the translations of this file's texts are kept under.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(ReceivingDialog)
};

} // namespace

namespace inventory {

using data::Money;

namespace {

// The sequence must match the captions given to setColumns, since these values are the table's
// column numbers.
enum Column { Part, Model, Description, Ordered, Received, ReceiveNow, Cost };

// Name and date go in with one arg() call, so a supplier name that itself contains "%4" is not
// filled with the date.
QString orderCaption(const PurchaseOrder& order) {
    return QStringLiteral("%1 %2 \u00b7 %3 \u00b7 %4")
        .arg(order.walkIn ? Text::tr("Walk-in") : Text::tr("Order"))
        .arg(order.id)
        .arg(order.supplier.name.isEmpty() ? Text::tr("no supplier") : order.supplier.name,
             QLocale().toString(order.made.date(), QLocale::ShortFormat));
}

} // namespace

ReceivingDialog::ReceivingDialog(data::Database& database, controls::Messages& messages,
                                 printing::PrintRun& printRun, QWidget* parent)
    : StockDialog(database, messages, printRun, Text::tr("Receive Stock"), parent) {
    setObjectName(QStringLiteral("receivingDialog"));
    auto* row = new QHBoxLayout;
    auto* label = new QLabel(Text::tr("&Open order:"));
    m_orders = new QComboBox;
    m_orders->setObjectName(QStringLiteral("openOrdersBox"));
    m_orders->setAccessibleName(Text::tr("Open order"));
    label->setBuddy(m_orders);
    row->addWidget(label);
    row->addWidget(m_orders, 1);
    addAboveTable(row);
    addScanBox(Text::tr("&Scan:"), [this](const QString& code) { scanned(code); });
    setColumns({Text::tr("Part Number"), Text::tr("Model"), Text::tr("Description"),
                Text::tr("Ordered"), Text::tr("Received"), Text::tr("Receive Now"),
                Text::tr("Cost")},
               "receivingGrid", Text::tr("Order lines"));
    addButton("receiveTypedButton", Text::tr("&Receive Typed"), [this] { receiveTyped(); });
    addButton("printOrderButton", Text::tr("&Print Order..."), [this] {
        printOrder();
    })->setIcon(controls::programIcon("print"));
    addButton("closeOrderButton", Text::tr("C&lose Order"), [this] { closeOrder(); });
    // activated comes only from the clerk's own choice, not from setCurrentIndex, so
    // fillOrderChoice and showOrder can move the box without loading an order again.
    connect(m_orders, &QComboBox::activated, this,
            [this](int index) { showOrder(m_orders->itemData(index).toLongLong()); });
    // The columns and the scan box must exist by now, because showOrder uses both, and the open
    // orders must be read before firstOrderShown looks through them.
    fillOrderChoice();
    showOrder(firstOrderShown());
}

// A supplier's order is what a delivery most likely brings: the newest of those, else the
// newest walk-in.
qint64 ReceivingDialog::firstOrderShown() const {
    // With walk-in 9, order 8 and order 5 listed in that sequence, this gives 8. The 0 for an
    // empty list makes showOrder show none.
    for (const PurchaseOrder& order : m_openOrders) {
        if (!order.walkIn) {
            return order.id;
        }
    }
    return m_openOrders.isEmpty() ? 0 : m_openOrders.first().id;
}

void ReceivingDialog::fillOrderChoice() {
    const auto orders = openPurchaseOrders(m_database);
    if (!orders) {
        m_messages.tell(orders.failure());
        return;
    }
    m_openOrders = *orders;
    m_orders->clear();
    for (const PurchaseOrder& order : m_openOrders) {
        m_orders->addItem(orderCaption(order), order.id);
    }
    // The box names the order shown, or none when that one is no longer open.
    m_orders->setCurrentIndex(m_orders->findData(m_order.id));
}

void ReceivingDialog::showOrder(qint64 orderId) {
    // A waiting walk-in is dropped first, so after a failed read or an id of 0 there is no order
    // at all, and scanned and receiveTyped do nothing.
    m_newWalkIn.reset();
    m_order = PurchaseOrder();
    m_order.id = 0;
    if (orderId > 0) {
        auto order = readPurchaseOrder(m_database, orderId);
        if (!order) {
            m_messages.tell(order.failure());
        } else {
            m_order = std::move(*order);
        }
    }
    m_orders->setCurrentIndex(m_orders->findData(m_order.id));
    showLines();
    scanBox()->setEnabled(m_order.id > 0 && m_order.open);
    scanBox()->setFocus(Qt::OtherFocusReason);
}

void ReceivingDialog::startWalkInDelivery(qint64 supplierId) {
    // showOrder clears m_newWalkIn and m_order, so it has to run before they are set. open is set
    // by hand because scanned refuses an order that is not open, while id stays 0 until
    // makeWalkInOrder.
    showOrder(0);
    m_newWalkIn = supplierId;
    m_order.walkIn = true;
    m_order.open = true;
    m_orders->setCurrentIndex(-1);
    setHeading(Text::tr("New walk-in delivery \u00b7 scan each unit as it is unpacked"));
    scanBox()->setEnabled(true);
    scanBox()->setFocus(Qt::OtherFocusReason);
}

// m_newWalkIn must hold a value here. On failure it is kept, so the next scan tries again; on
// success the new id is set before fillOrderChoice, which selects the box entry by it.
bool ReceivingDialog::makeWalkInOrder() {
    const auto made = startWalkIn(m_database, *m_newWalkIn);
    if (!made) {
        m_messages.tell(made.failure());
        return false;
    }
    m_newWalkIn.reset();
    m_order.id = *made;
    fillOrderChoice();
    return true;
}

void ReceivingDialog::showLines() {
    if (m_order.id == 0) {
        setHeading(Text::tr("No purchase order is open. Make one with \"Reorder...\", or "
                            "record a walk-in delivery."));
    } else {
        setHeading((m_order.open ? Text::tr("%1 \u00b7 scan each unit as it is unpacked")
                                 : Text::tr("%1 \u00b7 received"))
                       .arg(orderCaption(m_order)));
    }
    const QLocale locale;
    table()->setRowCount(static_cast<int>(m_order.lines.size()));
    for (int row = 0; row < m_order.lines.size(); ++row) {
        const OrderLine& line = m_order.lines[row];
        table()->setItem(row, Part, cell(line.partNumber));
        table()->setItem(row, Model, cell(line.modelNumber));
        table()->setItem(row, Description, cell(line.description));
        table()->setItem(row, Ordered, cell(locale.toString(line.ordered), true));
        table()->setItem(row, Received, cell(locale.toString(line.received), true));
        table()->setItem(row, ReceiveNow, cell(QString(), true, m_order.open));
        table()->setItem(row, Cost, cell(line.cost.toText(), true, m_order.open));
    }
    fitColumns();
}

// True only when the units were received. The first receive may come back with a question instead,
// for example on the eleventh unit of ten ordered; a yes repeats the call with BeyondOrder::Allow,
// a no gives false.
bool ReceivingDialog::receiveOne(qint64 productId, qint64 quantity, std::optional<Money> cost) {
    auto receipt = receive(m_database, m_order.id, productId, quantity, cost);
    if (receipt && !receipt->question.isEmpty()) {
        if (!m_messages.askYesNo(receipt->question)) {
            // The question may come of another workstation's receipt: show what it received.
            showOrder(m_order.id);
            return false;
        }
        receipt = receive(m_database, m_order.id, productId, quantity, cost, BeyondOrder::Allow);
    }
    if (!receipt) {
        m_messages.tell(receipt.failure());
        if (receipt.failure().kind == data::ErrorKind::Gone) {
            fillOrderChoice();
        }
        return false;
    }
    if (receipt->orderReceived) {
        m_messages.inform(Text::tr("Purchase order %1 is received in full.").arg(m_order.id));
        fillOrderChoice();
    }
    return true;
}

void ReceivingDialog::scanned(const QString& code) {
    if ((m_order.id == 0 && !m_newWalkIn) || !m_order.open) {
        return;
    }
    const auto product = productByCode(m_database, code);
    if (!product) {
        m_messages.tell(product.failure());
        return;
    }
    if (*product == 0) {
        m_messages.inform(Text::tr("No product has the code %1. Nothing was received for "
                                   "it; the rest of the order is as it was.")
                              .arg(code));
        return;
    }
    // The order is made only once the product is found, so a mistyped code creates no empty
    // walk-in.
    if (m_newWalkIn && !makeWalkInOrder()) {
        return;
    }
    if (receiveOne(*product, 1, std::nullopt)) {
        showReceived(*product);
    }
}

// After a scan only the product's line is read and drawn again, so that a long order keeps up
// with the scanner; a new line, or an order now received, shows the whole order again.
void ReceivingDialog::showReceived(qint64 productId) {
    const auto row =
        std::find_if(m_order.lines.cbegin(), m_order.lines.cend(),
                     [&](const OrderLine& line) { return line.productId == productId; });
    // The answer has two layers: the read itself may fail, or it may succeed without a count.
    // Either way one row cannot be trusted to be enough, and the whole order is read.
    const auto received = receivedOnOpenOrder(m_database, m_order.id, productId);
    if (row == m_order.lines.cend() || !received || !*received) {
        showOrder(m_order.id);
        return;
    }
    // Table rows follow m_order.lines one to one, so the index serves both. The line and its cell
    // are changed together, and figures typed in other cells survive the scan.
    const int index = static_cast<int>(row - m_order.lines.cbegin());
    m_order.lines[index].received = **received;
    table()->item(index, Received)->setText(QLocale().toString(m_order.lines[index].received));
    table()->setCurrentCell(index, Received);
    table()->scrollToItem(table()->item(index, Received));
}

void ReceivingDialog::receiveTyped() {
    if (m_order.id == 0 || !m_order.open) {
        return;
    }
    // Every typed figure is checked before the first is received.
    QList<std::tuple<qint64, qint64, std::optional<Money>>> receipts;
    for (int row = 0; row < m_order.lines.size(); ++row) {
        const auto typed = typedCount(row, ReceiveNow, Text::tr("The quantity received"));
        if (!typed) {
            return;
        }
        const QString costText = table()->item(row, Cost)->text().trimmed();
        const auto cost = Money::fromText(costText);
        // The cost is checked even on a row without a quantity, so one bad amount stops the whole
        // batch.
        if (!cost || cost->cents() < 0) {
            m_messages.inform(Text::tr("The cost on row %1 is \"%2\": type an amount like "
                                       "12.50.")
                                  .arg(row + 1)
                                  .arg(costText));
            return;
        }
        const OrderLine& line = m_order.lines[row];
        // A blank or 0 skips the row. On a line costing 12.50, a typed 3 gives a receipt of 3 with
        // no cost; with the cost changed to 11.00 as well, 11.00 goes along.
        if (typed->value_or(0) > 0) {
            receipts.append({line.productId, **typed,
                             *cost != line.cost ? std::optional<Money>(*cost) : std::nullopt});
        }
    }
    // The figures were copied because a declined question makes receiveOne call showOrder, which
    // replaces m_order.lines. The first refusal stops the loop; receipts before it stay made.
    for (const auto& [product, quantity, cost] : receipts) {
        if (!receiveOne(product, quantity, cost)) {
            break;
        }
    }
    showOrder(m_order.id);
}

void ReceivingDialog::closeOrder() {
    if (m_order.id == 0 || !m_order.open) {
        return;
    }
    if (!m_messages.askYesNo(
            m_order.walkIn ? Text::tr("Finish walk-in delivery %1?").arg(m_order.id)
                           : Text::tr("Close purchase order %1? What was not received is no longer "
                                      "awaited.")
                                 .arg(m_order.id))) {
        return;
    }
    // The order is read again whatever the result, so the lines show its stored state.
    m_messages.tell(closePurchaseOrder(m_database, m_order.id));
    fillOrderChoice();
    showOrder(m_order.id);
}

void ReceivingDialog::printOrder() {
    if (m_order.id > 0) {
        m_printRun.preview(purchaseOrderJob(m_order, shop::ShopSettingsStore(m_database).read()));
    }
}

} // namespace inventory
