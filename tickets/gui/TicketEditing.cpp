// Changing the shown ticket: scanning and looking up equipment, install work from the price
// list, in-place edits of lines, payments, removals, the vehicle and note, and finalizing.

#include "LookupPanel.h"
#include "PaymentPanel.h"
#include "TicketView.h"
#include "controls/Command.h"
#include "controls/Grid.h"
#include "controls/Look.h"
#include "controls/RemoveCell.h"
#include "controls/Twips.h"
#include "data/NumberFormat.h"

#include <QApplication>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// The context the translations of this file's texts are kept under.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(TicketEditing)
};

} // namespace

namespace tickets {

using controls::CellFlag;
using controls::pixelsFromTwips;
using data::fieldText;

namespace {

constexpr int maxScanLength = 12;

// Makes the rule for a line grid's remove cell. The question joins column 1 and the describing
// column: "X1" and "Amplifier" with the separator ") " ask "Remove   X1) Amplifier?". The
// separator is kept as a bare pointer, so pass a string literal or something else that outlives
// the grid.
controls::RemoveCellRule lineRule(int column, int describingColumn, const char* separator,
                                  std::function<void(qint64)> remove) {
    return {column,
            [describingColumn, separator](const controls::Grid& grid, int row) {
                // The three texts go in with one arg() call, so a "%2" inside a part number is not
                // taken for a placeholder.
                return Text::tr("Remove   %1%2%3?")
                    .arg(grid.cellText(row, 1), QLatin1String(separator),
                         grid.cellText(row, describingColumn));
            },
            std::move(remove)};
}

QRect twipsRect(int left, int top, int width, int height) {
    return {pixelsFromTwips(left), pixelsFromTwips(top), pixelsFromTwips(width),
            pixelsFromTwips(height)};
}

} // namespace

// Fits an overlay into the part of the ticket that can be seen, in this widget's pixels. While
// nothing is visible, the whole widget counts instead.
QRect TicketView::overlayArea(const QRect& wanted) const {
    QRect visible = visibleRegion().boundingRect();
    if (visible.isEmpty()) {
        visible = rect();
    }
    // Moved up and left where it would run out of sight, then cut to what is in sight.
    QRect area = wanted;
    // Right and bottom go first, so that left and top win when the area is too big. With 0 to 799
    // in sight, a 600 wide area at 300 moves to 200; a 1000 wide one at 100 goes to -200, back to
    // 0, and is then cut to 800.
    area.moveRight(std::min(area.right(), visible.right()));
    area.moveBottom(std::min(area.bottom(), visible.bottom()));
    area.moveLeft(std::max(area.left(), visible.left()));
    area.moveTop(std::max(area.top(), visible.top()));
    return area.intersected(visible);
}

// Creates the overlays and the cell editor and connects the ticket's widgets to them. Run it once,
// after the buttons, boxes and grids it uses exist; a second run would connect everything twice,
// and each payment would be taken twice.
void TicketView::buildEditing() {
    buildLookups();
    m_paymentPanel = new PaymentPanel(this);
    connect(m_paymentButton, &QPushButton::clicked, this, [this] {
        // The amount starts at what is still due; the panel opens below the list's header.
        const data::Money due = m_totals.balance();
        // A balance of zero or less opens as "00.00", so a negative amount is not proposed.
        m_paymentPanel->setAmountText(due.cents() > 0 ? data::formatNumber(due, u"0.00")
                                                      : QStringLiteral("00.00"));
        const QRect grid = m_payments->geometry();
        const QPoint below(pixelsFromTwips(100),
                           m_payments->horizontalHeader()->height() + pixelsFromTwips(60));
        m_paymentPanel->open(
            overlayArea(QRect(grid.topLeft() + below, m_paymentPanel->sizeHint())));
    });
    connect(m_paymentPanel, &PaymentPanel::accepted, this, &TicketView::takePayment);
    connect(m_paymentPanel, &PaymentPanel::cancelled, this, [this] {
        // The panel does not hide itself. The text set here is not seen again, as the payment
        // button sets a new amount before it opens the panel.
        m_paymentPanel->hide();
        m_paymentPanel->setAmountText(QStringLiteral("0"));
    });

    // The scan box takes at most 12 characters, a UPC's; clicking into it empties it.
    m_scan->setMaxLength(maxScanLength);
    m_scan->installEventFilter(this);
    connect(m_scan, &QLineEdit::returnPressed, this, &TicketView::scanEntered);
    connectLineGrids();
    connectWrites();
    buildCommands();
}

// Wraps three actions as commands, two of them with keys: F4 opens the equipment lookup and F3
// goes to the scan box. Finalize and equipment are also tied to their buttons, so button and
// command run the same code.
void TicketView::buildCommands() {
    m_commands.finalize = new controls::Command(
        *this, "finalizeAction", Text::tr("Finalize Ticket"), [this] { finalizeTicket(); });
    controls::pressCommand(*m_finalize, *m_commands.finalize);
    m_commands.equipment = new controls::Command(
        *this, "equipmentAction", Text::tr("Equipment..."),
        [this] { m_productLookup->open(overlayArea(twipsRect(740, 1500, 12370, 7755))); },
        QKeySequence(Qt::Key_F4));
    controls::pressCommand(*m_equipmentButton, *m_commands.equipment);
    m_commands.scanBox = new controls::Command(
        *this, "scanAction", Text::tr("Scan Box"),
        [this] {
            m_scan->setFocus(Qt::ShortcutFocusReason);
            m_scan->selectAll();
        },
        QKeySequence(Qt::Key_F3));
    // Visibility is asked relative to the window, so the answer depends on the box and the widgets
    // around it, not on whether the window itself is shown at that moment.
    m_commands.scanBox->setReady(
        [this] { return m_scan->isEnabled() && m_scan->isVisibleTo(m_scan->window()); });
}

// Creates both lookups and connects them to their searches and choices. Their column order is
// shared with searchProducts() and searchInstallWork(), which give values by position: a column
// added or moved here must be added or moved there too.
void TicketView::buildLookups() {
    m_productLookup =
        new LookupPanel({"productLookup", "productSearchBox", "productGrid", "productSearchButton",
                         "productCancelButton", Text::tr("Equipment found"),
                         Text::tr("Equipment found: (double click to add item)")},
                        controls::accentColour(), this);
    controls::Grid* products = m_productLookup->grid();
    products->setRowHeight(30);
    // Any cell of a product row chooses the same product, so the row is selected as a whole and
    // the column is dropped below.
    products->setWholeRowSelect(true);
    controls::addColumns(*products,
                         {{"partnumber", QT_TRANSLATE_NOOP("Columns", "Part Number"), 100},
                          {"BarCode", QT_TRANSLATE_NOOP("Columns", "UPC"), 100},
                          {"modelnumber", QT_TRANSLATE_NOOP("Columns", "Model Number"), 100},
                          {"Description", QT_TRANSLATE_NOOP("Columns", "Description"), 300},
                          {"Price", QT_TRANSLATE_NOOP("Columns", "Price"), 80},
                          {"QOH", QT_TRANSLATE_NOOP("Columns", "QOH"), 45},
                          {"Available", QT_TRANSLATE_NOOP("Columns", "Available"), 45}});
    connect(m_productLookup, &LookupPanel::searchRequested, this, &TicketView::searchProducts);
    connect(m_productLookup, &LookupPanel::chosen, this,
            [this](int row, int) { chooseProduct(row); });

    m_installLookup = new LookupPanel({"installLookup", "installSearchBox", "installWorkGrid",
                                       "installSearchButton", "installCancelButton",
                                       Text::tr("Install cost found"),
                                       Text::tr("Install cost found: (double click to add item)")},
                                      controls::accentColour(), this);
    controls::Grid* tasks = m_installLookup->grid();
    tasks->setRowHeight(20);
    // Here the single cell matters: chooseInstallWork() takes the price from the column that was
    // chosen.
    tasks->setWholeRowSelect(false);
    // The keys "OURS" and "COG" are compared letter for letter in chooseInstallWork(); the
    // captions may change, the keys may not.
    controls::addColumns(*tasks, {{"cat", QT_TRANSLATE_NOOP("Columns", "Category"), 100},
                                  {"Desc", QT_TRANSLATE_NOOP("Columns", "Description"), 300},
                                  {"OURS", QT_TRANSLATE_NOOP("Columns", "OURS"), 100},
                                  {"COG", QT_TRANSLATE_NOOP("Columns", "COG"), 100}});
    connect(m_installButton, &QPushButton::clicked, this,
            [this] { m_installLookup->open(overlayArea(twipsRect(750, 3360, 12000, 4250))); });
    connect(m_installLookup, &LookupPanel::searchRequested, this, &TicketView::searchInstallWork);
    connect(m_installLookup, &LookupPanel::chosen, this, &TicketView::chooseInstallWork);
}

// One line edit serves both line grids. It is a child of the ticket view, not of a grid, so it
// must be placed over the cell for each edit. The payments grid gets no editor.
void TicketView::connectLineGrids() {
    m_cellEditor = new QLineEdit(this);
    m_cellEditor->setObjectName(QStringLiteral("cellEditor"));
    m_cellEditor->setAccessibleName(Text::tr("Cell editor"));
    QPalette cyan = m_cellEditor->palette();
    cyan.setColor(QPalette::Base, controls::selectionColour());
    m_cellEditor->setPalette(cyan);
    m_cellEditor->hide();

    // The keys name the columns that may be edited, spelled as in the grid; startCellEdit()
    // refuses the others. Equipment has a price where install work has a charge.
    const struct {
        controls::Grid* grid;
        QStringList keys;
        LineKind kind;
    } editable[] = {{m_equipment,
                     {QStringLiteral("note"), QStringLiteral("price"), QStringLiteral("quantity")},
                     LineKind::Equipment},
                    {m_install,
                     {QStringLiteral("note"), QStringLiteral("charge"), QStringLiteral("quantity")},
                     LineKind::Install}};
    for (const auto& entry : editable) {
        controls::Grid* grid = entry.grid;
        grid->setEditable(true);
        grid->setEditor(m_cellEditor);
        // The table of entries is local to this function, so the handlers hold their own copies of
        // the keys and the kind.
        connect(grid, &controls::Grid::requestEdit, this,
                [this, grid, keys = entry.keys](int row, int column, int key, bool* cancel) {
                    startCellEdit(grid, keys, row, column, key, cancel);
                });
        // The text is read and written when the edit is about to end; the editor is hidden only on
        // editEnded.
        connect(grid, &controls::Grid::editAboutToEnd, this,
                [this, grid, kind = entry.kind](int row, int column) {
                    commitCellEdit(grid, kind, row, column);
                });
        connect(grid, &controls::Grid::editEnded, m_cellEditor, &QWidget::hide);
    }
    // The numbers are column positions in the grid, counted from 1, so a column inserted before
    // them shifts them. The ids passed on go to removeLine() together with the kind, which tells
    // the two sorts of line apart.
    controls::attachRemoveCell(*m_equipment, m_messages, lineRule(10, 4, ") ", [this](qint64 id) {
        removeLine(LineKind::Equipment, id);
    }));
    controls::attachRemoveCell(*m_install, m_messages, lineRule(7, 2, ") ", [this](qint64 id) {
        removeLine(LineKind::Install, id);
    }));
    controls::attachRemoveCell(*m_payments, m_messages,
                               {4,
                                [](const controls::Grid& grid, int row) {
                                    return Text::tr("Remove   %1=> %2 of %3?")
                                        .arg(grid.cellText(row, 1), grid.cellText(row, 2),
                                             grid.cellText(row, 3));
                                },
                                [this](qint64 id) {
                                    removePayment(id);
                                }});
}

// Saves the vehicle and the note as they are typed, with one write for each change of text and no
// save button.
void TicketView::connectWrites() {
    const std::pair<QLineEdit*, VehicleField> vehicle[] = {
        {m_year, VehicleField::Year}, {m_make, VehicleField::Make}, {m_model, VehicleField::Model}};
    for (const auto& [box, field] : vehicle) {
        // A structured binding cannot be captured by its bare name in C++17, hence the copy "field
        // = field".
        connect(box, &QLineEdit::textChanged, this,
                [this, field = field](const QString& text) { writeVehicle(field, text); });
    }
    connect(m_note, &QPlainTextEdit::textChanged, this, [this] {
        // Filling the box from a stored ticket also fires textChanged. Without the m_loading
        // check, showing a ticket would write its note back; with no ticket shown the id is 0 and
        // nothing is written.
        if (!m_loading && m_currentSalesId != 0) {
            m_messages.tell(m_store.setNote(m_currentSalesId, m_note->toPlainText()));
        }
    });
}

// Keeps the same two conditions as the note: not while a ticket is being loaded, and not without
// one.
void TicketView::writeVehicle(VehicleField field, const QString& text) {
    if (!m_loading && m_currentSalesId != 0) {
        m_messages.tell(m_store.setVehicle(m_currentSalesId, field, text));
    }
}

bool TicketView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_scan && event->type() == QEvent::MouseButtonPress) {
        m_scan->clear();
    }
    // The click is passed on after the clearing, so the box still takes the focus and places its
    // cursor.
    return QWidget::eventFilter(watched, event);
}

// Runs on the Enter that ends a scan or a typed code. The beep and the emptying follow whether or
// not the item was added, so the next scan does not run on from the last one.
void TicketView::scanEntered() {
    showAfterWrite(m_store.addEquipmentByBarcode(m_currentSalesId, m_scan->text()));
    QApplication::beep();
    m_scan->clear(); // ready for the next scan
    m_scan->setFocus(Qt::OtherFocusReason);
}

void TicketView::chooseProduct(int row) {
    // The id was put on the row's first cell by fillSearchGrid(). It must be read before the panel
    // closes, since closing empties the grid.
    const qint64 product = m_productLookup->grid()->cellItemData(row, 1);
    showAfterWrite(m_store.addEquipmentByProductId(m_currentSalesId, product));
    m_productLookup->close();
}

void TicketView::searchProducts(const QString& text) {
    const auto found = m_store.searchProducts(text);
    if (!found) {
        m_messages.tell(found.failure());
        // The rows of the previous search stay in the grid after a failure.
        return;
    }
    // Seven values for seven columns, in the order set in buildLookups(); 4 is the position of the
    // description, counted from 1.
    fillSearchGrid(m_productLookup->grid(), 4, *found, [](const ProductMatch& product) {
        return QList<QVariant>{product.partNumber,  product.barcode, product.modelNumber,
                               product.description, product.price,   product.onHand,
                               product.available};
    });
}

void TicketView::searchInstallWork(const QString& text) {
    const auto found = m_store.searchInstallWork(text);
    if (!found) {
        m_messages.tell(found.failure());
        return;
    }
    // As for products, but with four columns and the description in the second.
    fillSearchGrid(m_installLookup->grid(), 2, *found, [](const InstallWork& work) {
        return QList<QVariant>{work.category, work.description, work.ours, work.cog};
    });
}

// One row per item found: the first cell carries the item's id, the description wraps.
template <typename Item, typename Fields>
void TicketView::fillSearchGrid(controls::Grid* grid, int descriptionColumn,
                                const QList<Item>& found, Fields fields) {
    // Redrawing is off while the rows are filled, so the grid is not painted half done. It must be
    // switched on again at the end, so an early return in between would leave it off.
    grid->setRedraw(false);
    grid->clear();
    grid->setRowCount(static_cast<int>(found.size()));
    int row = 0;
    for (const Item& item : found) {
        // Counted up before use, as the grid's rows start at 1: the first item goes to row 1 and
        // the last to row found.size().
        ++row;
        const QList<QVariant> values = fields(item);
        controls::CellData first;
        first.text = data::trimSpaces(fieldText(values[0]));
        first.flags = CellFlag::SingleLineEllipsis;
        first.itemData = item.id;
        grid->setCell(row, 1, first);
        // Column 1 is done above, so this starts at 2 and reads one place lower: column 4 of a
        // product shows values[3], its description.
        for (int column = 2; column <= values.size(); ++column) {
            const bool wrapped = column == descriptionColumn;
            grid->setCellText(row, column, fieldText(values[column - 1]),
                              wrapped ? controls::CellFlags(CellFlag::WordWrapEllipsis)
                                      : controls::CellFlags());
        }
    }
    grid->setRedraw(true);
}

// The column decides which of the two prices is charged. After Down from the search box the
// selected cell is (1, 1), the category, so Enter there brings the message and leaves the panel
// open until a price cell is chosen.
void TicketView::chooseInstallWork(int row, int column) {
    const QString priceColumn = m_installLookup->grid()->columnKey(column);
    if (priceColumn != u"OURS" && priceColumn != u"COG") {
        m_messages.inform(Text::tr("Select"
                                   " OURS or COG pricing box"));
        return;
    }
    // Read before close() empties the grid, as with products.
    const qint64 installWork = m_installLookup->grid()->cellItemData(row, 1);
    showAfterWrite(
        m_store.addInstallWork(m_currentSalesId, installWork,
                               priceColumn == u"COG" ? ChargeColumn::Cog : ChargeColumn::Ours));
    m_installLookup->close();
}

// Puts the shared editor over the cell with the cell's own alignment and font. Setting *cancel
// refuses the edit for columns that are not in the list.
void TicketView::startCellEdit(controls::Grid* grid, const QStringList& editableKeys, int row,
                               int column, int key, bool* cancel) {
    if (m_loading) {
        return;
    }
    if (!editableKeys.contains(grid->columnKey(column))) {
        *cancel = true;
        return;
    }
    const QRect cell = grid->cellRect(row, column);
    const QVariant value = grid->cellValue(row, column);
    // A typed key replaces the value, as in a spreadsheet; F2 or a double click edits it.
    const QString text =
        key != 0 ? QString(QChar(key)) : (value.isNull() ? QString() : value.toString());
    m_cellEditor->setText(text);
    const bool rightAligned = (grid->cell(row, column).flags & CellFlag::AlignRight) != 0;
    m_cellEditor->setAlignment(rightAligned ? Qt::AlignRight : Qt::AlignLeft);
    // The cursor goes behind the text: a typed 7 replaces a 12, and a 5 typed next makes it 75,
    // not 57.
    m_cellEditor->setCursorPosition(static_cast<int>(text.size()));
    m_cellEditor->setFont(grid->cellFont(row, column));
    // The cell's rectangle counts from the grid's viewport, but the editor is a child of this
    // view, so the corner is mapped over.
    const QPoint at = grid->viewport()->mapTo(this, cell.topLeft()) + QPoint(0, 1);
    m_cellEditor->setGeometry(QRect(at, cell.size()));
    m_cellEditor->show();
    m_cellEditor->raise();
    m_cellEditor->setFocus(Qt::OtherFocusReason);
}

// Writes the editor's text to the line under the field that the column's key stands for. Keys are
// compared in upper case, so "note" finds "NOTE". The line's id comes from the item data of the
// row's first cell.
void TicketView::commitCellEdit(controls::Grid* grid, LineKind kind, int row, int column) {
    const QString key = grid->columnKey(column).trimmed().toUpper();
    const qint64 lineId = grid->cellItemData(row, 1);
    const QString text = m_cellEditor->text();
    const std::pair<const char16_t*, LineField> fields[] = {{u"QUANTITY", LineField::Quantity},
                                                            {u"PRICE", LineField::Price},
                                                            {u"CHARGE", LineField::Charge},
                                                            {u"NOTE", LineField::Note}};
    data::Outcome written;
    for (const auto& [name, field] : fields) {
        if (key != QStringView(name)) {
            continue;
        }
        // The order matters: permission is asked for only when the typed price is below cost, so a
        // normal price change goes through without it. The check applies to the price column
        // alone, not to an install charge.
        if (field == LineField::Price && m_store.belowCost(lineId, text) &&
            !m_permit(clerks::Permission::PriceBelowCost)) {
            written = {data::ErrorKind::Refused, QString()}; // the line keeps its price
        } else {
            written = m_store.changeLine(m_currentSalesId, kind, lineId, field, text);
        }
    }
    // A refusal takes the same way as a successful write, so every finished edit ends here.
    showAfterWrite(written);
}

// Hands the amount over as typed; reading it is left to the store. The box is reset only after the
// write has used its text, and also when the payment fails.
void TicketView::takePayment() {
    m_paymentPanel->hide();
    showAfterWrite(m_store.takePayment(m_currentSalesId, m_paymentPanel->payType(),
                                       m_paymentPanel->amountText()));
    m_paymentPanel->setAmountText(QStringLiteral("00.00"));
}

void TicketView::removeLine(LineKind kind, qint64 lineId) {
    showAfterWrite(m_store.removeLine(m_currentSalesId, kind, lineId));
}

void TicketView::removePayment(qint64 paymentId) {
    showAfterWrite(m_store.removePayment(m_currentSalesId, paymentId));
}

void TicketView::finalizeTicket() {
    // Taken once, so that the question, the write and the signal all name the same ticket.
    const qint64 ticketId = m_currentSalesId;
    // Permission comes before the question, so a clerk without it is not asked to confirm.
    if (!m_permit(clerks::Permission::Finalize)) {
        return;
    }
    // An estimate is refused at once (the store says why), not after the question.
    if (!m_shownEstimate &&
        !m_messages.askYesNo(Text::tr("Close ticket # %1? Ticket will be locked out once closed.")
                                 .arg(data::formatNumber(ticketId, u"0000")))) {
        return;
    }
    // A ticket finalized meanwhile at another workstation is shown closed all the same.
    QString notice;
    const data::Outcome finalized = m_store.finalizeTicket(ticketId, &notice);
    m_messages.tell(finalized);
    // Gone is the one failure that goes on to the signal below. After any other the ticket is
    // shown again and the signal is not sent.
    if (finalized.failed() && finalized.kind != data::ErrorKind::Gone) {
        showTicket(ticketId, false);
        return;
    }
    // The notice is shown only when the ticket was closed by this call, not after Gone.
    if (!finalized.failed() && !notice.isEmpty()) {
        m_messages.inform(notice);
    }
    // The local result has the same name as the signal and hides it, so "this->" is needed to
    // reach the signal.
    Q_EMIT this->finalized(ticketId);
}

} // namespace tickets
