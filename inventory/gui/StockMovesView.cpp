/*
 * Shows one product's stock movements in a read-only grid, read a page at a time. showProduct
 * clears the rows and the paging state and reads the first page; reaching the bottom of the scroll
 * bar reads the next. m_last tells readMoves where to go on, and m_atEnd stops further reads.
 */
#include "StockMovesView.h"

#include "data/NumberFormat.h"
#include "inventory/core/StockLedger.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QScrollBar>

namespace {

// The context the translations of this file's texts are kept under.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(StockMovesView)
};

} // namespace

namespace inventory {

namespace {

// Both the size asked for and the test for the last page, so the two must stay the same number.
constexpr int pageRows = 100;

QTableWidgetItem* cell(const QString& text, bool number = false) {
    auto* item = new QTableWidgetItem(text);
    if (number) {
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    return item;
}

} // namespace

StockMovesView::StockMovesView(data::Database& database, controls::Messages& messages,
                               QWidget* parent)
    : QTableWidget(0, 6, parent)
    , m_database(database)
    , m_messages(messages) {
    setObjectName(QStringLiteral("stockMovesGrid"));
    setAccessibleName(Text::tr("Stock movements"));
    setHorizontalHeaderLabels({Text::tr("When"), Text::tr("Change"), Text::tr("Reason"),
                               Text::tr("Ticket / Order"), Text::tr("Clerk"), Text::tr("Note")});
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setWordWrap(false);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setStretchLastSection(true);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
        if (value == verticalScrollBar()->maximum()) {
            readMore();
        }
    });
}

void StockMovesView::showProduct(qint64 productId) {
    setRowCount(0);
    m_product = productId;
    m_last.reset();
    // Product 0 counts as already at its end, so readMore returns at once and the list stays
    // empty.
    m_atEnd = productId == 0;
    readMore();
    resizeColumnsToContents();
}

void StockMovesView::readMore() {
    if (m_atEnd) {
        return;
    }
    const auto page = readMoves(m_database, m_product, m_last, pageRows);
    if (!page) {
        // Stops the paging after a failure, so further scrolling does not repeat the message;
        // showProduct starts it again.
        m_atEnd = true;
        m_messages.tell(page.failure());
        return;
    }
    // A short page is the last one. With 230 movements the pages hold 100, 100 and 30; with
    // exactly 200, a third, empty page ends it.
    m_atEnd = page->size() < pageRows;
    for (const StockMove& move : *page) {
        const int row = rowCount();
        insertRow(row);
        setItem(row, 0, cell(data::dateTimeText(move.at))); // as every list shows a time
        // Only a gain needs its sign added: 5 shows as "+5", while -3 brings its own minus and 0
        // stays "0".
        setItem(row, 1,
                cell(move.change > 0 ? QStringLiteral("+%1").arg(move.change)
                                     : QString::number(move.change),
                     true));
        setItem(row, 2, cell(moveReasonText(move.reason)));
        setItem(row, 3,
                cell(move.ticket          ? Text::tr("ticket %1").arg(*move.ticket)
                     : move.purchaseOrder ? Text::tr("order %1").arg(*move.purchaseOrder)
                                          : QString(),
                     true));
        setItem(row, 4, cell(move.clerk));
        setItem(row, 5, cell(move.note));
        // After the loop this holds the id of the bottom row, from which the next page is read.
        m_last = move.id;
    }
}

} // namespace inventory
