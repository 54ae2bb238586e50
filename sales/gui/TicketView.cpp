/*
 * Builds the ticket screen in fixed design positions and fills it with one ticket at a time. The
 * constructor creates the widgets once; loadTicket then reads a ticket from the store and passes
 * its parts to the show methods, which replace what the previous ticket left. The id, the totals
 * and a loading flag are kept as members between calls. Grid columns are addressed by number, so
 * the column lists in buildGrids and the cell numbers in the show methods have to change together.
 * The ticket's state decides both whether Remove cells appear and whether the view takes input.
 */
#include "TicketView.h"

#include "LookupPanel.h"
#include "PaymentPanel.h"
#include "controls/Grid.h"
#include "controls/Icons.h"
#include "controls/Look.h"
#include "controls/Twips.h"
#include "data/NumberFormat.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace sales {

using controls::CellFlag;
using controls::twips;
using data::fieldText;
using data::formatNumber;
using data::Money;
using data::trimSpaces;

namespace {

const QString moneyPattern = QStringLiteral("00.00");
const QColor openColour(192, 192, 192);
const QColor closedColour(64, 64, 64);
const QColor removeRed(255, 0, 0);
// buildHeader measures this text to place the year, make and model boxes, so changing a word or
// the spacing here moves the boxes too.
const QString vehicleCaption =
    QStringLiteral("Year:                Make:                             Model: ");

// Positions and sizes are given in twips and converted here. Grid column widths and row heights do
// not pass through this conversion.
void place(QWidget* widget, int left, int top, int width, int height) {
    widget->setGeometry(twips(left), twips(top), twips(width), twips(height));
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption) {
    auto* made = new QPushButton(caption, parent);
    made->setObjectName(QString::fromLatin1(name));
    made->setFont(controls::boldFont(9.75));
    return made;
}

struct ColumnSpec {
    const char* key;
    const char* header;
    int width;
};

void addColumns(controls::Grid* grid, std::initializer_list<ColumnSpec> columns) {
    for (const ColumnSpec& column : columns) {
        // The key "action" marks the column that gets the removal picture in its header; the
        // others pass -1 for no picture.
        const bool remove = QLatin1String(column.key) == QLatin1String("action");
        grid->addColumn(QString::fromLatin1(column.key), QString::fromLatin1(column.header),
                        Qt::AlignLeft, remove ? controls::removalImage : -1, column.width);
    }
}

controls::Grid* lineGrid(QWidget* parent, const char* name, const QString& spokenName,
                         int rowHeight) {
    auto* grid = new controls::Grid(parent);
    grid->setObjectName(QString::fromLatin1(name));
    grid->setAccessibleName(spokenName);
    grid->setFocusRectVisible(false);
    grid->setRowHeight(rowHeight);
    grid->setImageList(controls::windowImages());
    grid->setWholeRowSelect(true);
    grid->setHighlightColor(QColor(210, 210, 180));
    return grid;
}

// A missing quantity shows as blanks, which keeps it distinct from a stored quantity of 0.
QString quantityText(const std::optional<qint64>& quantity) {
    return quantity ? QString::number(*quantity) : QStringLiteral("   ");
}

// A stored text for a box: trimmed, empty when missing.
QString boxText(const QString& stored) {
    return stored.isNull() ? QString() : fieldText(stored);
}

// The column differs from grid to grid (10 for equipment, 7 for install work, 4 for payments), so
// the caller passes it.
void writeRemoveCell(controls::Grid* grid, int row, int column) {
    controls::CellData cell;
    cell.text = QStringLiteral("Remove");
    cell.flags = CellFlag::AlignCenter;
    cell.fore = removeRed;
    grid->setCell(row, column, cell);
}

// Column 1 shows the row's number but carries the record's id as item data. The third line of a
// ticket with id 812 shows 3 and holds 812, so code that acts on a line must take the item data
// and not the text.
void writeFirstCell(controls::Grid* grid, int row, qint64 id) {
    controls::CellData cell;
    cell.text = QString::number(row);
    cell.flags = CellFlag::SingleLineEllipsis;
    cell.itemData = id;
    grid->setCell(row, 1, cell);
}

} // namespace

// The store keeps references to the database and the messages, so both must outlive this view. The
// build steps only create widgets; no ticket is read until loadTicket is called.
TicketView::TicketView(data::Database& database, data::Messages& messages, QWidget* parent)
    : QWidget(parent)
    , m_store(database, messages)
    , m_messages(messages) {
    setObjectName(QStringLiteral("picSales"));
    setAccessibleName(QStringLiteral("Ticket"));
    controls::paintBackground(this, openColour);
    resize(twips(designWidth), twips(designHeight));
    buildHeader();
    buildGrids();
    buildTotals();
    buildFooter();
    buildEditing();
}

void TicketView::buildHeader() {
    m_ticketInfo = new QLabel(QStringLiteral("Ticket No:                Sales Date: "), this);
    m_ticketInfo->setObjectName(QStringLiteral("lblTicketInfo"));
    m_ticketInfo->setFont(controls::boldFont(9.75));
    place(m_ticketInfo, 800, 150, 5900, 330);

    auto* caption = new QLabel(vehicleCaption, this);
    caption->setFont(controls::boldFont(9.75));
    place(caption, 6800, 30, 5000, 300);
    const QFontMetrics metrics(caption->font());
    // Gives the left edge for a box under its word in the caption, by measuring the text in front
    // of that word in the caption's own font. "Year" starts the caption, so its box sits exactly
    // at twips(6800); "Make" is moved right by the width of everything before it. A word that is
    // not in the caption would put its box at the caption's end, because left(-1) returns the
    // whole string.
    const auto under = [&](const QString& word) {
        return twips(6800) +
               metrics.horizontalAdvance(vehicleCaption.left(vehicleCaption.indexOf(word)));
    };
    // The order matters: the three boxes made from this table are handed to m_year, m_make and
    // m_model by position. The length limits also cut stored text when it is shown.
    const struct {
        const char* name;
        const char* word;
        int maxLength;
        int width;
    } boxes[] = {{"txtYear", "Year", 4, 750},
                 {"txtMake", "Make", 20, 1650},
                 {"txtModel", "Model", 30, 1750}};
    std::array<QLineEdit*, 3> made{};
    for (size_t i = 0; i < 3; ++i) {
        auto* box = new QLineEdit(this);
        box->setObjectName(QString::fromLatin1(boxes[i].name));
        box->setAccessibleName(QString::fromLatin1(boxes[i].word));
        box->setMaxLength(boxes[i].maxLength);
        box->setGeometry(under(QString::fromLatin1(boxes[i].word)), twips(330),
                         twips(boxes[i].width), twips(330));
        made[i] = box;
    }
    m_year = made[0];
    m_make = made[1];
    m_model = made[2];

    auto* statusCaption = new QLabel(QStringLiteral("Status:"), this);
    statusCaption->setFont(controls::boldFont(9.75));
    place(statusCaption, 12100, 150, 700, 330);
    m_status = new QLabel(QStringLiteral(" "), this);
    m_status->setObjectName(QStringLiteral("lblStatus"));
    m_status->setFrameShape(QFrame::Panel);
    m_status->setFrameShadow(QFrame::Sunken);
    m_status->setFont(controls::boldFont(9.75));
    m_status->setAlignment(Qt::AlignCenter);
    place(m_status, 12800, 120, 1600, 390);

    auto* rule = new QFrame(this);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    place(rule, 100, 730, designWidth - 200, 30);
}

void TicketView::buildGrids() {
    m_equipmentButton = button(this, "cmdLookupProduct", QStringLiteral("Equipment..."));
    place(m_equipmentButton, 100, 840, 1500, 420);
    m_upcStrip = new QWidget(this);
    m_upcStrip->setObjectName(QStringLiteral("picUPC"));
    controls::paintBackground(m_upcStrip, QColor(255, 255, 192));
    // The scan caption and box are children of this strip, so their positions below count from its
    // corner and not from the view's.
    place(m_upcStrip, 1700, 810, 5400, 480);
    auto* scanCaption = new QLabel(QStringLiteral("UPC SCAN:"), m_upcStrip);
    scanCaption->setFont(controls::boldFont(9.75));
    place(scanCaption, 90, 75, 1300, 330);
    m_scan = new QLineEdit(QStringLiteral("0000000000000000"), m_upcStrip);
    m_scan->setObjectName(QStringLiteral("Text1"));
    m_scan->setAccessibleName(QStringLiteral("UPC scan"));
    m_scan->setFrame(false);
    m_scan->setFont(controls::boldFont(12));
    place(m_scan, 1400, 45, 3900, 390);

    m_equipment = lineGrid(this, "vbalGrid2", QStringLiteral("Equipment lines"), 30);
    // The order sets the column numbers used by showEquipment, counted from 1: price is 7, the
    // extended price 8, the note 9 and Remove 10. A column inserted here shifts all those after
    // it.
    addColumns(m_equipment, {{"no", "No.", 30},
                             {"partnumber", "Part Number", 100},
                             {"BarCode", "UPC", 100},
                             {"modelnumber", "Model Number", 80},
                             {"Description", "Description", 250},
                             {"quantity", "Quantity", 50},
                             {"price", "Price", 50},
                             {"extprice", "Ext. Price", 70},
                             {"note", "Note", 150},
                             {"action", "Remove", 100}});
    place(m_equipment, 100, 1380, designWidth - 200, 2900);

    m_installButton = button(this, "cmdLookupLabor", QStringLiteral("Install..."));
    place(m_installButton, 100, 4380, 1500, 420);
    m_install = lineGrid(this, "vbalGrid3", QStringLiteral("Install lines"), 20);
    // Numbered in the same way for showInstalls: charge is 4, the extended charge 5, the note 6
    // and Remove 7.
    addColumns(m_install, {{"no", "No.", 30},
                           {"Description", "Description", 200},
                           {"quantity", "Quantity", 60},
                           {"charge", "Charge", 50},
                           {"extcharge", "Ext. Charge", 70},
                           {"note", "Note", 480},
                           {"action", "Remove", 100}});
    place(m_install, 100, 4900, designWidth - 200, 1900);

    m_paymentButton = button(this, "cmdPayment", QStringLiteral("Payment..."));
    place(m_paymentButton, 100, 6900, 1500, 420);
    m_payments = lineGrid(this, "vbalPayment", QStringLiteral("Payments"), 20);
    // showPayments writes the pay type to column 2, the amount to 3 and Remove to 4.
    addColumns(m_payments, {{"no", "No.", 30},
                            {"Description", "Description", 300},
                            {"Amount", "Amount", 100},
                            {"action", "Remove", 100}});
    place(m_payments, 100, 7420, 8300, 1700);
}

void TicketView::buildTotals() {
    // The rows are in the order in which showTotals lists its values, and the loop below runs to
    // the size of m_totalBoxes, so the table, the array and that list must keep the same length
    // and order.
    const struct {
        const char* name;
        const char* caption;
    } totals[] = {{"txtSubtotal", "SubTotal"},
                  {"txtLabor", "Labor"},
                  {"txtTax", "Tax"},
                  {"txtTotal", "Total"},
                  {"txtPayment", "Payment/Credit"},
                  {"txtBalance", "Balance"}};
    int top = 7420;
    for (size_t i = 0; i < m_totalBoxes.size(); ++i) {
        // A rule goes above Total and above Balance, and pushes the rest down by 90. From 7420 the
        // first three boxes stand at 7420, 7780 and 8140; the rule is then at 8500, Total at 8590,
        // Payment/Credit at 8950, the second rule at 9310 and Balance at 9400.
        if (i == 3 || i == 5) {
            auto* rule = new QFrame(this);
            rule->setFrameShape(QFrame::HLine);
            place(rule, 10800, top, 3600, 60);
            top += 90;
        }
        auto* box = new QLineEdit(formatNumber(Money(), moneyPattern), this);
        box->setObjectName(QString::fromLatin1(totals[i].name));
        // The totals are worked out from the ticket's lines and payments, so these boxes take no
        // typing, even on an open ticket.
        box->setReadOnly(true);
        box->setAlignment(Qt::AlignRight);
        box->setFont(controls::boldFont(9.75));
        place(box, 12300, top, 2100, 330);
        auto* caption = new QLabel(QString::fromLatin1(totals[i].caption), this);
        caption->setFont(controls::boldFont(9.75));
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        caption->setBuddy(box);
        place(caption, 9900, top, 2300, 330);
        m_totalBoxes[i] = box;
        top += 360;
    }
}

void TicketView::buildFooter() {
    auto* noteCaption = new QLabel(QStringLiteral("Note:"), this);
    noteCaption->setFont(controls::boldFont(9.75));
    place(noteCaption, 100, 9180, 1000, 300);
    m_note = new QPlainTextEdit(this);
    m_note->setObjectName(QStringLiteral("txtNote"));
    m_note->setAccessibleName(QStringLiteral("Note"));
    place(m_note, 100, 9480, 8300, 1200);
    m_finalize = button(this, "cmdCloseTicket", QStringLiteral("Finalize Ticket"));
    place(m_finalize, 12300, 9900, 2100, 480);
}

// Refills a grid with one row per item, with redraw off while it fills.
template <typename Item, typename FillRow>
void TicketView::fillGrid(controls::Grid* grid, const QList<Item>& items, FillRow fill) {
    grid->setRedraw(false);
    grid->clear();
    grid->setRowCount(static_cast<int>(items.size()));
    int row = 0;
    for (const Item& item : items) {
        // The row is raised before the call because grid rows count from 1. With an empty list the
        // fill is not called and the grid is left with no rows.
        fill(++row, item);
    }
    grid->setRedraw(true);
}

// Also the way to empty the view: ticket 0 hides it but still runs through the read and the fill,
// so nothing of the previous ticket stays behind.
void TicketView::loadTicket(qint64 ticketId) {
    // Setting text from code raises the same textChanged signals as typing, and this flag marks
    // the time in which that happens. It is cleared near the end, so an early return added in
    // between would have to clear it too.
    m_loading = true;
    m_currentSalesId = ticketId;
    // A panel opened for the previous ticket must not stay up over the next one, where its answer
    // would belong to the wrong ticket.
    m_productLookup->hide();
    m_laborLookup->hide();
    m_paymentPanel->hide();
    setVisible(ticketId != 0);
    // A ticket that could not be read shows blank and read-only; the failure has been shown.
    const std::optional<Ticket> ticket = m_store.readTicket(ticketId);
    const Ticket shown = ticket.value_or(Ticket());
    // This test governs the Remove cells only. Whether the view takes input is decided further
    // down, by a test that also needs the read to have succeeded.
    const bool open = shown.header.isOpen();
    showHeader(shown.header);
    showEquipment(shown.equipment, open);
    showInstalls(shown.installs, open);
    showPayments(shown.payments, open);
    // Stored before showTotals is called, because that method takes its figures from the member
    // and not from an argument.
    m_totals = shown.totals;
    showTotals();
    // The read result is tested first: after a failed read, shown is just a default ticket and its
    // status says nothing about the real one.
    showOpen(ticket && !shown.header.isClosed());
    m_loading = false;
    // Sent last, when the widgets are filled and the loading flag is down, so a receiver sees the
    // finished view. It is sent for ticket 0 and after a failed read as well.
    Q_EMIT ticketLoaded(ticketId);
}

void TicketView::showHeader(const TicketHeader& header) {
    if (header.found) {
        m_ticketInfo->setText(QStringLiteral("Ticket No: ") + formatNumber(header.id, u"0000") +
                              QStringLiteral("              Sales Date: ") +
                              data::dateTimeText(header.saleDate));
        m_status->setText(header.status.trimmed().toUpper());
    } else {
        m_ticketInfo->setText(QStringLiteral("Ticket No:                Sales Date: "));
        m_status->setText(QStringLiteral(" "));
    }
    // Set whether or not the ticket was found, so the vehicle and note of the ticket shown before
    // are always replaced.
    m_year->setText(boxText(header.year));
    m_make->setText(boxText(header.make));
    m_model->setText(boxText(header.model));
    m_note->setPlainText(boxText(header.note));
}

void TicketView::showEquipment(const QList<EquipmentLine>& lines, bool open) {
    controls::Grid* grid = m_equipment;
    fillGrid(grid, lines, [&](int row, const EquipmentLine& line) {
        writeFirstCell(grid, row, line.id);
        grid->setCellText(row, 2, trimSpaces(fieldText(line.partNumber)));
        grid->setCellText(row, 3, fieldText(line.barcode));
        grid->setCellText(row, 4, fieldText(line.modelNumber));
        grid->setCellText(row, 5, fieldText(line.description), CellFlag::WordWrapEllipsis);
        grid->setCellText(row, 6, quantityText(line.quantity), CellFlag::AlignRight);
        grid->setCellText(row, 7, formatNumber(line.price, moneyPattern), CellFlag::AlignRight);
        // The extended price comes from the line itself, not from the formatted cells, so the way
        // numbers are displayed does not affect it.
        grid->setCellText(row, 8, formatNumber(line.extendedPrice(), moneyPattern),
                          CellFlag::AlignRight);
        grid->setCellText(row, 9, fieldText(line.note));
        // On a ticket that is not open the cell stays empty, as fillGrid has just cleared the
        // grid.
        if (open) {
            writeRemoveCell(grid, row, 10);
        }
    });
}

void TicketView::showInstalls(const QList<InstallLine>& lines, bool open) {
    controls::Grid* grid = m_install;
    fillGrid(grid, lines, [&](int row, const InstallLine& line) {
        writeFirstCell(grid, row, line.id);
        grid->setCellText(row, 2, fieldText(line.description), CellFlag::WordWrapEllipsis);
        grid->setCellText(row, 3, quantityText(line.quantity), CellFlag::AlignRight);
        grid->setCellText(row, 4, formatNumber(line.charge, moneyPattern), CellFlag::AlignRight);
        grid->setCellText(row, 5, formatNumber(line.extendedCharge(), moneyPattern),
                          CellFlag::AlignRight);
        grid->setCellText(row, 6, fieldText(line.note), CellFlag::WordWrapEllipsis);
        if (open) {
            writeRemoveCell(grid, row, 7);
        }
    });
}

void TicketView::showPayments(const QList<Payment>& payments, bool open) {
    controls::Grid* grid = m_payments;
    fillGrid(grid, payments, [&](int row, const Payment& payment) {
        writeFirstCell(grid, row, payment.id);
        grid->setCellText(row, 2, fieldText(payment.description), CellFlag::WordWrapEllipsis);
        grid->setCellText(row, 3, formatNumber(payment.amount, moneyPattern), CellFlag::AlignRight);
        if (open) {
            writeRemoveCell(grid, row, 4);
        }
    });
}

void TicketView::showTotals() {
    // SubTotal is equipment alone; labour has its own box, and both are taxed. With equipment
    // 100.00, labour 20.00 and payments 50.00, the tax is 9.90, the total 129.90 and the balance
    // 79.90.
    const Money values[] = {m_totals.subTotal(), m_totals.labour,   m_totals.tax(),
                            m_totals.total(),    m_totals.payments, m_totals.balance()};
    for (size_t i = 0; i < m_totalBoxes.size(); ++i) {
        m_totalBoxes[i]->setText(formatNumber(values[i], moneyPattern));
    }
}

void TicketView::showOpen(bool open) {
    // Disabling the view disables its child widgets with it, so buttons, scan box and grids need
    // no handling of their own.
    setEnabled(open);
    // Read-only too, so that no input path (assistive technology included) types into them.
    for (QLineEdit* box : {m_year, m_make, m_model}) {
        box->setReadOnly(!open);
    }
    m_note->setReadOnly(!open);
    controls::paintBackground(this, open ? openColour : closedColour);
}

} // namespace sales
