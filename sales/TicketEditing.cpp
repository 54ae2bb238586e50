// Changing the shown ticket: scanning and looking up equipment, install work from the price
// list, in-place edits of lines, payments, removals, the vehicle and note, and finalizing.

#include "LeadingNumber.h"
#include "LookupPanel.h"
#include "PaymentPanel.h"
#include "RemoveCell.h"
#include "TicketView.h"
#include "controls/Grid.h"
#include "controls/Twips.h"
#include "data/NumberFormat.h"
#include "data/SqlDialect.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>

namespace sales {

using controls::CellFlag;
using controls::twips;
using data::NullToText;

namespace {

const QString placeholderScan = QStringLiteral("00000000");
constexpr int maxScanLength = 12;

// The text is trimmed before the wildcards go round it, so " radio " becomes %radio%. An empty
// search becomes %%, which fits any description.
QString likeContaining(const QString& text) {
    return u'%' + text.trimmed() + u'%';
}

// The charge or price to put on a new line. A product or price-list row without one goes on
// the ticket at 0.00, and the clerk types the price into the line.
QString priceText(const QVariant& stored) {
    return data::Money::fromVariant(stored).value_or(data::Money()).toText();
}

// Builds the remove rule for an equipment or install line; its question is put together from
// column 1, the separator and the describing column of the row. The lambda keeps the separator as
// a bare pointer, so it must be a string literal or live as long as the rule.
RemoveCellRule lineRule(int column, int describingColumn, const char* separator,
                        std::function<void(qint64)> remove, const char* label) {
    return {column,
            [describingColumn, separator](const controls::Grid& grid, int row) {
                return QStringLiteral("Remove   ") + grid.cellText(row, 1) +
                       QLatin1String(separator) + grid.cellText(row, describingColumn) +
                       QStringLiteral("?");
            },
            std::move(remove), QString::fromLatin1(label)};
}

} // namespace

void TicketView::buildEditing() {
    buildLookups();
    m_paymentPanel = new PaymentPanel(this);
    // The place is worked out at each click, as the payments grid may have moved since the view
    // was built.
    connect(m_paymentButton, &QPushButton::clicked, this, [this] {
        const QRect grid = m_payments->geometry();
        m_paymentPanel->open(grid.translated(twips(100), twips(100)));
    });
    connect(m_paymentPanel, &PaymentPanel::accepted, this, &TicketView::takePayment);
    connect(m_paymentPanel, &PaymentPanel::cancelled, this, [this] {
        m_paymentPanel->hide();
        m_paymentPanel->setAmountText(QStringLiteral("0"));
    });

    // The scan box takes at most 12 typed characters (its placeholder text is longer);
    // clicking into it empties it.
    connect(m_scan, &QLineEdit::textEdited, this, [this](const QString& text) {
        // textEdited comes from typing and pasting but not from setText, so the cut below does not
        // call this again and texts set by the program are left whole. A caret that stood after a
        // thirteenth character lands at 12.
        if (text.size() > maxScanLength) {
            const int cursor = m_scan->cursorPosition();
            m_scan->setText(text.left(maxScanLength));
            m_scan->setCursorPosition(std::min(cursor, maxScanLength));
        }
    });
    m_scan->installEventFilter(this);
    connect(m_scan, &QLineEdit::returnPressed, this, &TicketView::scanEntered);
    connectLineGrids();
    connectWrites();
    connect(m_finalize, &QPushButton::clicked, this, &TicketView::finalizeTicket);
}

// Both panels hand back a grid row, and the id of the found record is read from the item data of
// its first column, where fillSearchGrid put it. The columns added here must stand in the same
// order as the field lists in that method.
void TicketView::buildLookups() {
    m_productLookup =
        new LookupPanel({"picLookupProduct", "txtSearch", "vbalGrid1", "cmdSearchProduct",
                         "cmdCancelProduct", QStringLiteral("Equipment found"),
                         QStringLiteral("Equipment found: (double click to add item)")},
                        QColor(64, 64, 0), this);
    controls::Grid* products = m_productLookup->grid();
    products->setRowHeight(30);
    products->setWholeRowSelect(true);
    const struct {
        const char* key;
        const char* header;
        int width;
    } productColumns[] = {{"partnumber", "Part Number", 100},
                          {"BarCode", "UPC", 100},
                          {"modelnumber", "Model Number", 100},
                          {"Description", "Description", 300},
                          {"Price", "Price", 80},
                          {"QOH", "QOH", 45},
                          {"Available", "Available", 45}};
    for (const auto& column : productColumns) {
        products->addColumn(QString::fromLatin1(column.key), QString::fromLatin1(column.header),
                            Qt::AlignLeft, -1, column.width);
    }
    connect(m_equipmentButton, &QPushButton::clicked, this, [this] {
        m_productLookup->open({740, 1500, 12370, 7755});
    });
    connect(m_productLookup, &LookupPanel::searchRequested, this, &TicketView::SearchProduct);
    connect(m_productLookup, &LookupPanel::chosen, this, [this](int row, int) {
        const qint64 product = m_productLookup->grid()->cellItemData(row, 1);
        AddTicketLine(QString::number(product), QStringLiteral("PRODUCTID"));
        m_productLookup->close();
    });

    m_laborLookup =
        new LookupPanel({"picLookupLabor", "txtSearchLabor", "vbalGrid4", "cmdSearchLabor",
                         "cmdCancelLabor", QStringLiteral("Install cost found"),
                         QStringLiteral("Install cost found: (double click to add item)")},
                        QColor(0, 64, 64), this);
    controls::Grid* labour = m_laborLookup->grid();
    labour->setRowHeight(20);
    // Single cells are selected here, because the clerk has to pick a price column and not just a
    // row.
    labour->setWholeRowSelect(false);
    labour->addColumn(QStringLiteral("cat"), QStringLiteral("Category"), Qt::AlignLeft, -1, 100);
    labour->addColumn(QStringLiteral("Desc"), QStringLiteral("Description"), Qt::AlignLeft, -1,
                      300);
    // The keys OURS and COG are more than labels: chooseLabor reads the clicked column's key and
    // passes it on, and addInstallLine takes the price from the labor field of that name.
    labour->addColumn(QStringLiteral("OURS"), QStringLiteral("OURS"), Qt::AlignLeft, -1, 100);
    labour->addColumn(QStringLiteral("COG"), QStringLiteral("COG"), Qt::AlignLeft, -1, 100);
    connect(m_installButton, &QPushButton::clicked, this, [this] {
        m_laborLookup->open({750, 3360, 12000, 4250});
    });
    connect(m_laborLookup, &LookupPanel::searchRequested, this, &TicketView::SearchLabor);
    connect(m_laborLookup, &LookupPanel::chosen, this, &TicketView::chooseLabor);
}

void TicketView::connectLineGrids() {
    // One line edit serves both grids. The handlers of each grid are bound to its own table and
    // keys, and commitCellEdit reads the shared text before editEnded hides the box.
    m_cellEditor = new QLineEdit(this);
    m_cellEditor->setObjectName(QStringLiteral("TxtEdit"));
    m_cellEditor->setAccessibleName(QStringLiteral("Cell editor"));
    QPalette cyan = m_cellEditor->palette();
    cyan.setColor(QPalette::Base, QColor(192, 255, 255));
    m_cellEditor->setPalette(cyan);
    m_cellEditor->hide();

    // The keys match the database fields that commitCellEdit writes, so a new editable column
    // needs a branch there as well.
    const struct {
        controls::Grid* grid;
        QStringList keys;
        QString table;
    } editable[] = {{m_equipment,
                     {QStringLiteral("note"), QStringLiteral("price"), QStringLiteral("quantity")},
                     QStringLiteral("salesitem")},
                    {m_install,
                     {QStringLiteral("note"), QStringLiteral("charge"), QStringLiteral("quantity")},
                     QStringLiteral("saleslabor")}};
    for (const auto& entry : editable) {
        controls::Grid* grid = entry.grid;
        grid->setEditable(true);
        grid->setEditor(m_cellEditor);
        // The keys and the table name are copied into the lambdas, because this array is gone by
        // the time the signals arrive.
        connect(grid, &controls::Grid::requestEdit, this,
                [this, grid, keys = entry.keys](int row, int column, int key, bool* cancel) {
                    startCellEdit(grid, keys, row, column, key, cancel);
                });
        connect(grid, &controls::Grid::editAboutToEnd, this,
                [this, grid, table = entry.table](int row, int column) {
                    commitCellEdit(grid, table, row, column);
                });
        connect(grid, &controls::Grid::editEnded, m_cellEditor, &QWidget::hide);
    }
    attachRemoveCell(
        *m_equipment, m_messages,
        lineRule(
            10, 4, ") ", [this](qint64 id) { RemoveSalesItem(id); }, "Vbalgrid2_mouseup:"));
    attachRemoveCell(
        *m_install, m_messages,
        lineRule(
            7, 2, ") ", [this](qint64 id) { RemoveSalesLabor(id); }, "Vbalgrid3_mouseup:"));
    attachRemoveCell(
        *m_payments, m_messages,
        {4,
         [](const controls::Grid& grid, int row) {
             return QStringLiteral("Remove   ") + grid.cellText(row, 1) + QStringLiteral("=> ") +
                    grid.cellText(row, 2) + QStringLiteral(" of ") + grid.cellText(row, 3) +
                    QStringLiteral("?");
         },
         [this](qint64 id) { RemovePayment(id); }, QStringLiteral("vbalpayment_mouseup:")});
}

// textChanged also fires when the program fills a box, hence the m_loading checks; without them,
// loading a ticket would write its own values back. While the clerk types, each change is one
// UPDATE.
void TicketView::connectWrites() {
    connect(m_year, &QLineEdit::textChanged, this,
            [this](const QString& text) { writeVehicle("year", text); });
    connect(m_make, &QLineEdit::textChanged, this,
            [this](const QString& text) { writeVehicle("make", text); });
    connect(m_model, &QLineEdit::textChanged, this,
            [this](const QString& text) { writeVehicle("model", text); });
    connect(m_note, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_loading && m_currentSalesId != 0) {
            m_database.Execute(QStringLiteral("UPDATE sales SET note = ? WHERE id = ?"),
                               {data::trimSpaces(m_note->toPlainText()), m_currentSalesId});
        }
    });
}

// The column name goes into the statement as text, since a bound value cannot stand for a name. It
// must therefore come from the fixed names in connectWrites and never from input; the typed text
// itself is bound.
void TicketView::writeVehicle(const char* column, const QString& text) {
    if (m_loading || m_currentSalesId == 0) {
        return;
    }
    m_database.Execute(
        QStringLiteral("UPDATE sales SET %1 = ? WHERE id = ?").arg(QLatin1String(column)),
        {text, m_currentSalesId});
}

bool TicketView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_scan && event->type() == QEvent::MouseButtonPress) {
        // The press is still passed on after the clearing, so the box takes the focus and the
        // caret as usual.
        m_scan->clear();
    }
    return QWidget::eventFilter(watched, event);
}

void TicketView::scanEntered() {
    // The scanned text is read before the box is refilled. The beep that follows says the scan was
    // handled, not that a product was found.
    AddTicketLine(m_scan->text(), QStringLiteral("BARCODE"));
    QApplication::beep();
    m_scan->setText(placeholderScan);
    m_scan->setFocus(Qt::OtherFocusReason);
    // Selected, so the next scan replaces the placeholder instead of adding to it.
    m_scan->selectAll();
}

// Finds the record first and inserts a line only when there is one and a ticket is shown
// (m_currentSalesId is not 0). A kind other than BARCODE or LABORID is taken as a product id. The
// ticket is loaded again in every case, so the view shows what the database holds.
void TicketView::AddTicketLine(const QString& idText, const QString& kind,
                               const QString& priceColumn) {
    const QString key = idText.trimmed();
    std::optional<data::RecordSet> found;
    if (kind == u"BARCODE") {
        // Barcodes are looked up as text, so leading zeros count. Where several products share
        // one, the order by id makes the lowest win, as only the first record is used.
        found = m_database.GetRS(
            QStringLiteral("SELECT * FROM product WHERE barcode = ? ORDER BY id"), {key});
    } else if (kind == u"LABORID") {
        found = m_database.GetRS(QStringLiteral("SELECT * FROM labor WHERE id = ?"),
                                 {key.toLongLong()});
    } else {
        found = m_database.GetRS(QStringLiteral("SELECT * FROM product WHERE id = ?"),
                                 {key.toLongLong()});
    }
    if (found && !found->eof() && m_currentSalesId != 0) {
        if (kind == u"LABORID") {
            addInstallLine(*found, priceColumn);
        } else {
            addEquipmentLine(*found);
        }
    }
    LoadTicket(m_currentSalesId);
}

// The line gets its own copy of the product's texts and price, and no product id. CloseTicket
// later finds the product to take from stock through the part number copied here.
bool TicketView::addEquipmentLine(const data::RecordSet& product) {
    return m_database.Execute(
        QStringLiteral("INSERT INTO salesitem (salesid, partnumber, barcode, modelnumber, "
                       "description, price) VALUES (?, ?, ?, ?, ?, ?)"),
        {m_currentSalesId, product.value(u"partnumber"), product.value(u"barcode"),
         product.value(u"modelnumber"), product.value(u"description"),
         priceText(product.value(u"price"))});
}

bool TicketView::addInstallLine(const data::RecordSet& labour, const QString& priceColumn) {
    // Anything but COG falls back to OURS, so the field is one of two known ones whatever the
    // caller passes.
    const QString column = priceColumn == u"COG" ? QStringLiteral("COG") : QStringLiteral("OURS");
    return m_database.Execute(
        QStringLiteral("INSERT INTO saleslabor (salesid, description, charge) VALUES (?, ?, ?)"),
        {m_currentSalesId, labour.value(u"description"), priceText(labour.value(column))});
}

void TicketView::SearchProduct(const QString& text) {
    const data::SqlDialect dialect(m_database.backend());
    auto rows = m_database.GetRS(QStringLiteral("SELECT * FROM vw_product_available WHERE ") +
                                     dialect.containsIgnoringCase(QStringLiteral("description")),
                                 {likeContaining(text)});
    // A query that gives no record set leaves the last results in the grid; one that finds no rows
    // empties it.
    if (rows) {
        fillSearchGrid(m_productLookup->grid(), *rows, false);
    }
}

void TicketView::SearchLabor(const QString& text) {
    const data::SqlDialect dialect(m_database.backend());
    auto rows = m_database.GetRS(QStringLiteral("SELECT * FROM labor WHERE ") +
                                     dialect.containsIgnoringCase(QStringLiteral("description")),
                                 {likeContaining(text)});
    if (rows) {
        fillSearchGrid(m_laborLookup->grid(), *rows, true);
    }
}

void TicketView::fillSearchGrid(controls::Grid* grid, data::RecordSet& rows, bool labour) {
    const QStringList columns =
        labour ? QStringList{QStringLiteral("Category"), QStringLiteral("description"),
                             QStringLiteral("OURS"), QStringLiteral("COG")}
               : QStringList{QStringLiteral("PartNumber"),  QStringLiteral("barcode"),
                             QStringLiteral("modelnumber"), QStringLiteral("description"),
                             QStringLiteral("Price"),       QStringLiteral("QOH"),
                             QStringLiteral("Available")};
    grid->setRedraw(false);
    grid->clear();
    grid->setRowCount(static_cast<int>(rows.count()));
    int row = 0;
    for (rows.moveFirst(); !rows.eof(); rows.moveNext()) {
        ++row;
        controls::CellData first;
        first.text = data::trimSpaces(NullToText(rows.value(columns[0])));
        first.flags = CellFlag::SingleLineEllipsis;
        first.itemData = rows.value(u"id").toLongLong();
        grid->setCell(row, 1, first);
        for (int column = 1; column < columns.size(); ++column) {
            const bool wrapped = columns[column] == u"description";
            grid->setCellText(row, column + 1, NullToText(rows.value(columns[column])),
                              wrapped ? controls::CellFlags(CellFlag::WordWrapEllipsis)
                                      : controls::CellFlags());
        }
    }
    grid->setRedraw(true);
}

void TicketView::chooseLabor(int row, int column) {
    const QString priceColumn = m_laborLookup->grid()->columnKey(column);
    // A double click on Category or Description names no price, so the panel stays open after the
    // message for another try.
    if (priceColumn != u"OURS" && priceColumn != u"COG") {
        m_messages.inform(QStringLiteral("Select OURS or COG pricing box"));
        return;
    }
    const qint64 labour = m_laborLookup->grid()->cellItemData(row, 1);
    AddTicketLine(QString::number(labour), QStringLiteral("LABORID"), priceColumn);
    m_laborLookup->close();
}

void TicketView::startCellEdit(controls::Grid* grid, const QStringList& editableKeys, int row,
                               int column, int key, bool* cancel) {
    if (m_loading) {
        return;
    }
    // Refusing through cancel keeps the clerk from editing a column that commitCellEdit has no
    // field for.
    if (!editableKeys.contains(grid->columnKey(column))) {
        *cancel = true;
        return;
    }
    const QRect cell = grid->cellRect(row, column);
    const QVariant value = grid->cellValue(row, column);
    QString text = value.isNull() ? QString() : value.toString();
    if (key != 0) {
        text.prepend(QChar(key));
    }
    m_cellEditor->setText(text);
    m_cellEditor->setCursorPosition(static_cast<int>(text.size()));
    m_cellEditor->setFont(grid->cellFont(row, column));
    // The editor is a child of this view and not of the grid, so the cell's corner is mapped from
    // the grid's viewport to the view, then moved one pixel down.
    const QPoint at = grid->viewport()->mapTo(this, cell.topLeft()) + QPoint(0, 1);
    m_cellEditor->setGeometry(QRect(at, cell.size()));
    m_cellEditor->show();
    m_cellEditor->raise();
    m_cellEditor->setFocus(Qt::OtherFocusReason);
}

// Writes one field of one line, then loads the ticket again. The line's id and the typed text are
// read first, because loading refills the grid. A column with no branch below writes nothing.
void TicketView::commitCellEdit(controls::Grid* grid, const QString& table, int row, int column) {
    const QString key = grid->columnKey(column).trimmed().toUpper();
    const qint64 lineId = grid->cellItemData(row, 1);
    const QString text = m_cellEditor->text();
    const QString update = QStringLiteral("UPDATE %1 SET %2 = ? WHERE id = ?").arg(table);
    if (key == u"QUANTITY") {
        m_database.Execute(update.arg(QStringLiteral("quantity")),
                           {readLeadingNumber(text, 0), lineId});
    } else if (key == u"PRICE" || key == u"CHARGE") {
        // With two decimals the number comes back in hundredths, which fromCents takes as it
        // stands: 12.50 is 1250 cents.
        const data::Money amount = data::Money::fromCents(readLeadingNumber(text, 2));
        m_database.Execute(update.arg(key.toLower()), {amount.toText(), lineId});
    } else if (key == u"NOTE") {
        m_database.Execute(update.arg(QStringLiteral("note")), {data::trimSpaces(text), lineId});
    }
    LoadTicket(m_currentSalesId);
}

// The panel is hidden but keeps its values, so type and amount can still be read from it for the
// insert; the amount is reset only after that.
void TicketView::takePayment() {
    m_paymentPanel->hide();
    m_database.Execute(
        QStringLiteral("INSERT INTO payment (salesid, description, amount) VALUES (?, ?, ?)"),
        {m_currentSalesId, m_paymentPanel->payType(), m_paymentPanel->amountText()});
    LoadTicket(m_currentSalesId);
    m_paymentPanel->setAmountText(QStringLiteral("00.00"));
}

// The id is that of the salesitem row, handed over by the remove rule set in connectLineGrids.
// Stock is not touched, as it is taken only when the ticket is closed.
void TicketView::RemoveSalesItem(qint64 lineId) {
    m_database.Execute(QStringLiteral("DELETE FROM salesitem WHERE id = ?"), {lineId});
    LoadTicket(m_currentSalesId);
}

void TicketView::RemoveSalesLabor(qint64 lineId) {
    m_database.Execute(QStringLiteral("DELETE FROM saleslabor WHERE id = ?"), {lineId});
    LoadTicket(m_currentSalesId);
}

void TicketView::RemovePayment(qint64 paymentId) {
    m_database.Execute(QStringLiteral("DELETE FROM payment WHERE id = ?"), {paymentId});
    LoadTicket(m_currentSalesId);
}

void TicketView::finalizeTicket() {
    // The id is fixed before the question is shown, so the ticket closed and reported is the one
    // the clerk was asked about.
    const qint64 ticketId = m_currentSalesId;
    if (!m_messages.askYesNo(QStringLiteral("Close ticket # ") +
                             data::formatNumber(ticketId, u"0000") +
                             QStringLiteral("? Ticket will be locked out once closed."))) {
        return;
    }
    if (CloseTicket(ticketId)) {
        Q_EMIT finalized(ticketId);
    } else {
        // Closing failed, so the ticket is loaded again to show its state in the database.
        LoadTicket(ticketId);
    }
}

// Marks the ticket closed and takes its parts from stock in one transaction, so that both happen
// or neither does. The first error stops the remaining steps, is told once at the end and leaves
// the transaction uncommitted.
bool TicketView::CloseTicket(qint64 ticketId) {
    data::Database::Transaction transaction(m_database);
    if (!transaction.active()) {
        m_database.GetConnection();
        return false;
    }
    // A ticket that is no longer open (finalized meanwhile elsewhere) takes no more stock.
    data::RecordSet closed;
    // RETURNING gives a row only when this call changed the status. With none, the part lines are
    // not read, no stock is taken, and the method still returns true once the commit succeeds.
    // Trim and upper let " open " count as open.
    data::DbError error =
        m_database.run(QStringLiteral("UPDATE sales SET status = 'Close' WHERE id = ? "
                                      "AND upper(trim(status)) = 'OPEN' RETURNING id"),
                       {ticketId}, &closed);
    data::RecordSet lines;
    if (!error.failed() && !closed.eof()) {
        error = m_database.run(
            QStringLiteral("SELECT partnumber FROM salesitem WHERE salesid = ? ORDER BY id"),
            {ticketId}, &lines);
    }
    for (; !error.failed() && !lines.eof(); lines.moveNext()) {
        const QVariant partNumber = lines.value(u"partnumber");
        if (!partNumber.isNull()) {
            // A qoh that is null counts as 0 and becomes -1. Two lines with the same part number
            // take it from 5 to 4 and then to 3.
            error = m_database.run(
                QStringLiteral(
                    "UPDATE product SET qoh = COALESCE(qoh, 0) - 1 WHERE partnumber = ?"),
                {data::trimSpaces(partNumber.toString())});
        }
    }
    if (!error.failed() && !transaction.commit()) {
        error = {data::ErrorKind::Other, QStringLiteral("The ticket could not be closed.")};
    }
    if (error.failed()) {
        m_messages.inform(QStringLiteral("CloseTicket:") + error.description);
        return false;
    }
    return true;
}

} // namespace sales
