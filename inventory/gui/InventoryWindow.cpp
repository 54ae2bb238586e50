/*
 * Shows the stock list and, beside it, one product whose boxes are written to the store as the
 * clerk leaves them. loadProduct fills the boxes and sets m_currentProductId, where 0 means no
 * product. On leaving a box, its text is compared with the stored value and a difference goes to
 * writeField, which asks for permission, writes, and refreshes the list. Two flags guard this
 * path: m_loading is set while code fills the boxes and m_asking while a permission question is
 * open, and the methods that run on leaving a box return at once under either.
 */
#include "InventoryWindow.h"

#include "BarcodeView.h"
#include "StockMenu.h"
#include "StockMovesView.h"
#include "controls/Command.h"
#include "controls/CsvExchange.h"
#include "controls/Grid.h"
#include "controls/Icons.h"
#include "controls/Look.h"
#include "controls/PagedRows.h"
#include "controls/RemoveCell.h"
#include "controls/Splitter.h"
#include "controls/Twips.h"
#include "controls/WindowPlaces.h"
#include "data/NumberFormat.h"
#include "inventory/core/ProductExchange.h"
#include "inventory/core/Purchasing.h"
#include "inventory/documents/BarcodeLabel.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScreen>

namespace {

// The context the translations of this file's texts are kept under.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(InventoryWindow)
};

} // namespace

namespace inventory {

using controls::CellFlag;
using data::fieldText;
using data::trimSpaces;

namespace {

// Counted from 1, as the grid numbers its columns. The vector built in cellsOf counts from 0, so
// this is its size, and the "Remove" cell is at removeColumn - 1.
constexpr int removeColumn = 7;
constexpr int pageRows = 50;

// An amount as the boxes and the list show it: two decimals, or nothing when none is stored.
QString amountText(const std::optional<data::Money>& amount) {
    return amount ? amount->toText() : QString();
}

// A stock-list row; the first cell's text is the row's number, given by the grid.
std::vector<controls::CellData> cellsOf(const data::RecordSet& rows, qsizetype at) {
    const ProductList products(rows);
    std::vector<controls::CellData> cells(removeColumn);
    cells[0].flags = CellFlag::SingleLineEllipsis;
    // The product's id travels with the first cell; chooseSelectedRow and removeQuestion read it
    // back with cellItemData(row, 1).
    cells[0].itemData = products.id(at);
    cells[1].text = fieldText(products.modelNumber(at));
    cells[2].text = fieldText(products.description(at));
    cells[2].flags = CellFlag::SingleLineEllipsis; // one line a row; the whole text in its tooltip
    cells[3].text = fieldText(products.onHand(at));
    cells[4].text = fieldText(products.available(at));
    cells[5].text = amountText(products.price(at));
    for (const size_t number : {3, 4, 5}) {
        cells[number].flags = CellFlag::AlignRight; // digits line up under each other
    }
    // A quantity that is not stored converts to 0 and is therefore not marked.
    if (products.onHand(at).toLongLong() < 0) {
        // More sold than the shelf held: the row stands out until the count is put right.
        for (const int column : {0, 1, 2, 3, 4, 5}) {
            cells[static_cast<size_t>(column)].back = controls::refusedColour();
        }
        cells[3].fore = controls::attentionColour();
    }
    controls::CellData& remove = cells[removeColumn - 1];
    remove.text = Text::tr("Remove");
    remove.flags = CellFlag::AlignCenter;
    remove.fore = controls::attentionColour();
    return cells;
}

QWidget* pane(const char* name, const QColor& colour) {
    auto* made = new QWidget;
    made->setObjectName(QString::fromLatin1(name));
    controls::paintBackground(made, colour);
    return made;
}

QLabel* caption(const QString& text, QWidget* buddy = nullptr) {
    auto* label = new QLabel(text);
    label->setFont(controls::boldFont());
    if (buddy) {
        label->setBuddy(buddy);
    }
    return label;
}

bool isAmountOrCount(ProductField field) {
    return field == ProductField::Msrp || field == ProductField::Price ||
           field == ProductField::Cost || field == ProductField::GrossMargin ||
           field == ProductField::OnHand || field == ProductField::ReorderPoint ||
           field == ProductField::ReorderQuantity;
}

// What a product's field box shows of its stored value.
QString boxText(const Product& product, ProductField field) {
    // The text given here is also the yardstick for edits: leaveField, commitOnHand and
    // leaveDescription write when a box differs from it. A change of format here must therefore
    // suit both uses, or boxes nobody touched would count as edited.
    switch (field) {
    case ProductField::Category:
        return fieldText(product.category);
    case ProductField::ModelNumber:
        return trimSpaces(fieldText(product.modelNumber));
    case ProductField::Barcode:
        return fieldText(product.barcode);
    case ProductField::PartNumber:
        return fieldText(product.partNumber);
    case ProductField::Msrp:
        return fieldText(amountText(product.msrp));
    case ProductField::Price:
        return fieldText(amountText(product.price));
    case ProductField::Cost:
        return fieldText(amountText(product.cost));
    case ProductField::GrossMargin:
        return fieldText(amountText(product.grossMargin));
    case ProductField::OnHand:
        return fieldText(product.onHand);
    case ProductField::ReorderPoint:
        return fieldText(product.reorderPoint);
    case ProductField::ReorderQuantity:
        return fieldText(product.reorderQuantity);
    case ProductField::Description:
        return fieldText(product.description);
    }
    return {};
}

} // namespace

InventoryWindow::InventoryWindow(data::Database& database, controls::Messages& messages,
                                 QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_store(database)
    , m_database(database)
    , m_messages(messages)
    , m_ownPrintRun(std::make_unique<printing::PrintRun>(messages, this))
    , m_printRun(m_ownPrintRun.get()) {
    setObjectName(QStringLiteral("inventoryWindow"));
    setWindowTitle(Text::tr("Store Inventory"));
    controls::paintBackground(this, controls::surfaceColour());
    // The panes come first because the later steps use their widgets: loadSuppliers fills the
    // supplier box made in buildDetailPane, and the splitter takes both panes as its children.
    buildListPane();
    buildDetailPane();
    loadSuppliers();

    m_splitter = new controls::Splitter(this);
    m_splitter->setObjectName(QStringLiteral("splitter"));
    m_splitter->setAccessibleName(Text::tr("Stock list and product areas"));
    m_splitter->setOrientation(false);
    m_splitter->setChild1(m_listPane);
    // Until a product is chosen, its side says how to choose one.
    auto* detailArea = new QWidget;
    auto* detailLayout = new QVBoxLayout(detailArea);
    detailLayout->setContentsMargins(0, 0, 0, 0);
    m_detailHint = new QLabel(Text::tr("Double-click a product in the list to see and change it "
                                       "here, or add one with New Item."));
    m_detailHint->setObjectName(QStringLiteral("detailHint"));
    m_detailHint->setWordWrap(true);
    m_detailHint->setAlignment(Qt::AlignCenter);
    detailLayout->addWidget(m_detailHint);
    detailLayout->addWidget(m_detailPane);
    m_splitter->setChild2(detailArea);
    // Where the clerk left the splitter on this workstation.
    m_splitter->setSplitPercent(std::clamp(
        controls::keptValue(QStringLiteral("inventory"), QStringLiteral("split"), 50), 10, 90));
    // Sizes the splitter takes while the window is not visible are not kept, so laying out the
    // window does not replace the place the clerk chose.
    connect(m_splitter, &controls::Splitter::resized, this, [this] {
        if (isVisible()) {
            controls::keepValue(QStringLiteral("inventory"), QStringLiteral("split"),
                                m_splitter->splitPercent());
        }
    });
    m_splitter->setSplitterWidth(50);
    m_splitter->setSplitterColor(controls::ruleColour());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(controls::pixelsFromTwips(50), controls::pixelsFromTwips(50),
                               controls::pixelsFromTwips(50), controls::pixelsFromTwips(50));
    layout->addWidget(m_splitter);
    showDetail(false);

    const QRect screen = this->screen()->availableGeometry();
    // At most nine tenths of the screen: 1920 by 1080 leaves the window at 1240 by 720, while 1280
    // by 720 gives 1152 by 648.
    resize(std::min(1240, screen.width() * 9 / 10), std::min(720, screen.height() * 9 / 10));
    loadProductList();
}

InventoryWindow::~InventoryWindow() {
    controls::settleFocus(*this);
}

// The pane and the hint share one area and take turns, so they are switched together here.
void InventoryWindow::showDetail(bool shown) {
    m_detailPane->setVisible(shown);
    m_detailHint->setVisible(!shown);
}

void InventoryWindow::importProducts() {
    if (!m_permit(clerks::Permission::Import)) {
        return;
    }
    const bool written = controls::importFromCsv(
        this, m_messages, QStringLiteral("products"),
        [this](const QString& file, bool dryRun, const auto& progress) {
            return inventory::importProducts(m_database, file, dryRun, progress);
        });
    // Nothing is read again unless products were written; a dry run or an abandoned import leaves
    // the list as it is.
    if (written) {
        loadProductList();
    }
}

void InventoryWindow::exportProducts() {
    controls::exportToCsv(
        this, m_messages, QStringLiteral("products.csv"),
        [this](const QString& file) { return inventory::exportProducts(m_database, file); });
}

void InventoryWindow::buildListPane() {
    m_listPane = pane("productListPane", controls::surfaceColour());
    auto* layout = new QGridLayout(m_listPane);
    m_listCaption = caption(Text::tr("Equipment List"));
    layout->addWidget(m_listCaption, 0, 0);
    m_newItem = new QPushButton(Text::tr("New Item"));
    m_newItem->setObjectName(QStringLiteral("newItemButton"));
    m_newItem->setFont(controls::boldFont());
    auto* buttons = new QHBoxLayout;
    m_listButtons = buttons;
    buttons->addWidget(m_newItem);
    for (const auto& [name, text, spoken] :
         {std::tuple{"importButton", QT_TRANSLATE_NOOP("InventoryWindow", "Import..."),
                     QT_TRANSLATE_NOOP("InventoryWindow", "Import products from a CSV file")},
          std::tuple{
              "exportButton", QT_TRANSLATE_NOOP("InventoryWindow", "Export..."),
              QT_TRANSLATE_NOOP("InventoryWindow", "Export the stock list to a CSV file")}}) {
        auto* button = new QPushButton(Text::tr(text));
        button->setObjectName(QString::fromLatin1(name));
        button->setAccessibleName(Text::tr(spoken));
        buttons->addWidget(button);
        connect(button, &QPushButton::clicked, this,
                QLatin1String(name) == QLatin1String("importButton")
                    ? &InventoryWindow::importProducts
                    : &InventoryWindow::exportProducts);
    }
    auto* stock = new QPushButton(Text::tr("&Stock"));
    stock->setObjectName(QStringLiteral("stockButton"));
    stock->setAccessibleName(Text::tr("Stock: suppliers, orders, receiving, counts and "
                                      "reports"));
    // The print run is given as a function, so the menu gets whatever m_printRun points to when it
    // is used, not what it pointed to when the menu was made. The last two functions are the
    // window's answers to changes: one reads the list and the shown product again, the other the
    // suppliers.
    stock->setMenu(makeStockMenu(
        this, {m_database, m_messages, [this]() -> printing::PrintRun& { return *m_printRun; },
               [this](clerks::Permission needed) { return m_permit(needed); },
               [this] {
                   loadProductList();
                   if (m_currentProductId > 0) {
                       loadProduct(m_currentProductId);
                   }
               },
               [this] {
                   loadSuppliers();
               }}));
    buttons->addWidget(stock);
    layout->addLayout(buttons, 0, 1, Qt::AlignRight);
    connect(m_newItem, &QPushButton::clicked, this, &InventoryWindow::newItem);

    m_grid = new controls::Grid;
    m_grid->setObjectName(QStringLiteral("stockGrid"));
    m_grid->setAccessibleName(Text::tr("Products"));
    m_grid->setRowHeight(30);
    m_grid->setWholeRowSelect(true);
    m_grid->setImageList(controls::windowImages());
    controls::addColumns(*m_grid,
                         {{"ID", QT_TRANSLATE_NOOP("Columns", "No."), 50},
                          {"modelnumber", QT_TRANSLATE_NOOP("Columns", "Model No."), 100},
                          {"Description", QT_TRANSLATE_NOOP("Columns", "Description"), 170},
                          {"QOH", QT_TRANSLATE_NOOP("Columns", "QOH"), 50},
                          {"Available", QT_TRANSLATE_NOOP("Columns", "Available"), 60},
                          {"Price", QT_TRANSLATE_NOOP("Columns", "Price"), 70},
                          {"Remove", QT_TRANSLATE_NOOP("Columns", "Remove"), 80, true}});
    m_grid->setShrinkColumn(3);
    layout->addWidget(m_grid, 1, 0, 1, 2);
    layout->setRowStretch(1, 1); // the list takes the whole pane below its caption
    // The pane's resize events reach eventFilter, which lets arrangeListHeader move the buttons
    // when the width changes.
    m_listPane->installEventFilter(this);
    connect(m_grid, &controls::Grid::dblClick, this, &InventoryWindow::chooseSelectedRow);
    m_grid->installEventFilter(this);
    controls::attachRemoveCell(
        *m_grid, m_messages,
        {removeColumn,
         [this](const controls::Grid& grid, int row) { return removeQuestion(grid, row); },
         [this](qint64 id) {
             removeProduct(id);
         }});
}

// Places the caption at the given column and the box in the next one, wires the box according to
// how its field is written, and enters it in m_boxes at the field's own number. The other methods
// find a box by that number, so a field must be added once at most.
QLineEdit* InventoryWindow::addField(ProductField field, const char* name, const QString& text,
                                     int row, int column) {
    auto* box = new QLineEdit;
    box->setObjectName(QString::fromLatin1(name));
    box->setAccessibleName(text);
    // A length of 0 stands for no limit of its own; the box then keeps the default of QLineEdit.
    if (maxLength(field) > 0) {
        box->setMaxLength(maxLength(field));
    }
    if (isAmountOrCount(field)) {
        box->setAlignment(Qt::AlignRight);
    }
    auto* layout = static_cast<QGridLayout*>(m_detailPane->layout());
    layout->addWidget(caption(text, box), row, column);
    layout->addWidget(box, row, column + 1);
    if (field == ProductField::PartNumber) {
        // Written when the clerk leaves the box, not on each keystroke: the lines of open tickets
        // follow it, and must not pass through the part numbers typed on the way.
        connect(box, &QLineEdit::editingFinished, this, [this, box] { commitPartNumber(box); });
    } else if (field == ProductField::OnHand) {
        // A new quantity is one movement of the stock ledger, with the reason chosen beside it:
        // written when the clerk leaves the box, not once for every digit.
        connect(box, &QLineEdit::editingFinished, this, [this, box] { commitOnHand(box); });
    } else {
        // Written when the clerk leaves the box: one change, one row of the audit trail.
        connect(box, &QLineEdit::textEdited, this, [this, field] { fieldTyped(field); });
        connect(box, &QLineEdit::editingFinished, this, [this, field] { leaveField(field); });
    }
    m_boxes[static_cast<size_t>(field)] = box;
    return box;
}

void InventoryWindow::buildDetailPane() {
    m_detailPane = pane("productDetailPane", controls::paneColour());
    // Must exist before the first addField, which takes the pane's layout and casts it to
    // QGridLayout without a check.
    auto* layout = new QGridLayout(m_detailPane);
    addField(ProductField::Category, "categoryBox", Text::tr("Category"), 0, 0);
    addField(ProductField::ModelNumber, "modelNumberBox", Text::tr("Model Number"), 1, 0);
    addField(ProductField::Barcode, "upcBox", Text::tr("UPC"), 2, 0);
    addField(ProductField::PartNumber, "partNumberBox", Text::tr("Part Number"), 3, 0);
    addField(ProductField::Msrp, "msrpBox", Text::tr("MSRP"), 4, 0);
    addField(ProductField::Price, "priceBox", Text::tr("Price"), 5, 0);
    addField(ProductField::Cost, "costBox", Text::tr("Cost"), 6, 0);
    addField(ProductField::GrossMargin, "grossMarginBox", Text::tr("GM"), 7, 0);
    layout->addWidget(caption(QStringLiteral("%")), 7, 2);
    addField(ProductField::OnHand, "onHandBox", Text::tr("QOH"), 8, 0);
    m_stockReason = new QComboBox;
    m_stockReason->setObjectName(QStringLiteral("stockReasonBox"));
    m_stockReason->setAccessibleName(Text::tr("Reason for a new quantity on hand"));
    // The second value is the reason given to the store by commitOnHand. It stays the same in
    // every language, while the text shown is translated.
    m_stockReason->addItem(Text::tr("Count"), QStringLiteral("count"));
    m_stockReason->addItem(Text::tr("Damaged"), QStringLiteral("damaged"));
    m_stockReason->addItem(Text::tr("Correction"), QStringLiteral("correction"));
    layout->addWidget(m_stockReason, 8, 2, 1, 2, Qt::AlignLeft);
    m_supplier = new QComboBox;
    m_supplier->setObjectName(QStringLiteral("supplierBox"));
    m_supplier->setAccessibleName(Text::tr("Supplier"));
    layout->addWidget(caption(Text::tr("Supplier"), m_supplier), 9, 0);
    layout->addWidget(m_supplier, 9, 1, 1, 3);
    // activated is not emitted by setCurrentIndex, so showing a product's supplier in loadProduct
    // does not write it back.
    connect(m_supplier, &QComboBox::activated, this, [this] { writeSupplier(); });
    addField(ProductField::ReorderPoint, "reorderPointBox", Text::tr("Reorder At"), 10, 0);
    addField(ProductField::ReorderQuantity, "reorderQuantityBox", Text::tr("Order Qty"), 10, 2);

    auto* image = new QLabel(Text::tr("Image"));
    image->setObjectName(QStringLiteral("barcodeArea"));
    image->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    image->setMinimumSize(120, 120);
    controls::paintBackground(image, controls::readOnlyColour());
    controls::paintText(image, controls::mutedTextColour());
    layout->addWidget(image, 0, 3, 5, 1);

    m_description = new QPlainTextEdit;
    m_description->setObjectName(QStringLiteral("descriptionBox"));
    m_description->setAccessibleName(Text::tr("Description"));
    // Tab moves on instead of entering a tab character, and the loss of focus is what gets the
    // description written.
    m_description->setTabChangesFocus(true);
    m_description->setMaximumHeight(m_description->fontMetrics().lineSpacing() * 3 + 12);
    layout->addWidget(caption(Text::tr("Description"), m_description), 11, 0, Qt::AlignTop);
    layout->addWidget(m_description, 11, 1, 1, 3);
    // Written when the clerk leaves the box, as the other fields are; a text set whole (by
    // assistive technology, or pasted over a selection) is then written whole or refused whole.
    m_description->installEventFilter(this);
    // Unlike textEdited of the line boxes, textChanged is also emitted when code sets the text.
    // m_loading tells the two apart, so filling the box from the store asks for no permission.
    connect(m_description, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_loading && m_currentProductId != 0 && !askToChange(ProductField::Description)) {
            leaveDescription();
        }
    });

    m_barcode = new BarcodeView;
    // "Print UPC" beside the label's caption, so that the movements below keep their rows.
    layout->addWidget(caption(Text::tr("Barcode / UPC"), m_barcode), 12, 0, 1, 2);
    m_printUpc = new QPushButton(Text::tr("Print UPC"));
    m_printUpc->setObjectName(QStringLiteral("printUpcButton"));
    m_printUpc->setIcon(controls::programIcon("print"));
    m_printUpc->setFont(controls::boldFont());
    layout->addWidget(m_printUpc, 12, 2, 1, 2, Qt::AlignRight);
    layout->addWidget(m_barcode, 13, 0, 1, 4);
    connect(m_printUpc, &QPushButton::clicked, this, &InventoryWindow::printLabel);
    m_moves = new StockMovesView(m_database, m_messages);
    layout->addWidget(caption(Text::tr("Stock Movements"), m_moves), 15, 0, 1, 4);
    // The header and at least four movements in sight.
    m_moves->setMinimumHeight(m_moves->horizontalHeader()->sizeHint().height() +
                              m_moves->verticalHeader()->defaultSectionSize() * 4 +
                              2 * m_moves->frameWidth());
    layout->addWidget(m_moves, 16, 0, 1, 4);
    layout->setColumnStretch(1, 1);
    layout->setRowStretch(16, 1);
}

// Gives the grid a new row source that turns records into cells with cellsOf. The failure is
// checked before the source is replaced, as the old rows would be gone afterwards.
void InventoryWindow::loadProductList() {
    // A list that could not be read stays as it was, and the clerk is told why.
    auto pages = m_store.listPages();
    if (pages->failed()) {
        m_messages.tell(pages->failure());
        return;
    }
    m_grid->setRowSource(
        std::make_unique<controls::KeysetRows>(std::move(pages), cellsOf, m_messages), pageRows, 1);
}

// After a change of a listed field the rows in sight are read again: the list keeps its order,
// so the rest of it is as it was.
void InventoryWindow::refreshListRow(qint64) {
    m_grid->refreshRows();
}

void InventoryWindow::loadProduct(qint64 productId) {
    commitEdits(); // what is being typed belongs to the product shown until now
    // Set after commitEdits and not before: the methods it calls return without writing while
    // m_loading is set. The id changes after it as well, since they write to m_currentProductId.
    m_loading = true;
    m_currentProductId = productId;
    showDetail(true);
    const auto product = m_store.readProduct(productId);
    m_messages.tell(product.failure());
    if (product && product->found) {
        // The index is the ProductField's number, the same one addField used. Fields without a
        // line box, such as the description, are passed over here.
        for (size_t field = 0; field < m_boxes.size(); ++field) {
            if (m_boxes[field]) {
                m_boxes[field]->setText(boxText(*product, static_cast<ProductField>(field)));
            }
        }
        // Kept trimmed because commitPartNumber compares it with the trimmed text of the box.
        m_shownPartNumber = trimSpaces(product->partNumber);
        // A supplier id that is not in the box gives -1, which becomes 0, the "(none)" entry.
        m_supplier->setCurrentIndex(std::max(0, m_supplier->findData(product->supplierId)));
        m_description->setPlainText(boxText(*product, ProductField::Description));
        // Comes after the boxes and the description are filled, because it takes the code, the
        // model and the caption from them and not from the product read.
        drawBarcode();
    }
    m_moves->showProduct(product && product->found ? productId : 0);
    m_loading = false;
}

void InventoryWindow::drawBarcode() {
    const QString model =
        trimSpaces(m_boxes[static_cast<size_t>(ProductField::ModelNumber)]->text());
    // The caption has the model in brackets and the first 30 characters of the description: model
    // X100 and "Desk lamp" give "[ X100 ]   Desk lamp".
    m_barcode->setCode(m_boxes[static_cast<size_t>(ProductField::Barcode)]->text(),
                       QStringLiteral("[ ") + model + QStringLiteral(" ]   ") +
                           m_description->toPlainText().left(30));
}

// The first key typed in a box asks for the right to change the product, so that a clerk who
// may not does not type on in vain; refused, the box shows what is stored again.
void InventoryWindow::fieldTyped(ProductField field) {
    if (!m_loading && m_currentProductId != 0 && !askToChange(field)) {
        showStored(field);
    }
}

// Asks for the right once per product; the box the clerk types in keeps its text meanwhile
// (the question takes the focus from it without its change being written).
bool InventoryWindow::askToChange(ProductField field) {
    // Put back to its former value on return, whichever way the question ends. Meanwhile the box
    // loses focus to the question, and leaveField and its siblings see the flag and write nothing.
    const QScopedValueRollback<bool> asking(m_asking, true);
    return mayChange(field);
}

// Leaving a box: what it holds is written (an empty number as no value) or refused, as one
// change from what the box held when the clerk came, and the box shows what is stored.
void InventoryWindow::leaveField(ProductField field) {
    if (m_loading || m_asking || m_currentProductId == 0) {
        return;
    }
    QLineEdit* box = m_boxes[static_cast<size_t>(field)];
    const auto product = m_store.readProduct(m_currentProductId);
    // Compared with a fresh read, so passing through a box writes nothing. With 12.50 stored,
    // typing 12.5 does differ as text and is written; showStored then puts the stored form back.
    if (product && product->found && box->text() != boxText(*product, field)) {
        writeField(field, box->text());
    }
    showStored(field);
}

// Writes whatever is being typed, as leaving its box would: before another product is shown
// and when the window closes.
void InventoryWindow::commitEdits() {
    if (m_currentProductId == 0) {
        return;
    }
    // Goes through the boxes whether or not they were touched; the methods called find out for
    // themselves what differs. The part number and the quantity have their own methods, as the one
    // is compared with m_shownPartNumber and the other needs a reason.
    for (size_t index = 0; index < m_boxes.size(); ++index) {
        QLineEdit* box = m_boxes[index];
        const auto field = static_cast<ProductField>(index);
        if (!box) {
            continue;
        }
        if (field == ProductField::PartNumber) {
            commitPartNumber(box);
        } else if (field == ProductField::OnHand) {
            commitOnHand(box);
        } else {
            leaveField(field);
        }
    }
    leaveDescription();
}

void InventoryWindow::showStored(ProductField field) {
    const auto product = m_store.readProduct(m_currentProductId);
    if (!product || !product->found) {
        return;
    }
    QLineEdit* box = m_boxes[static_cast<size_t>(field)];
    const QString shown = boxText(*product, field);
    // Setting the text would move the cursor to the end and drop the undo history, so a box that
    // is already right is left alone. The field must be one with a line box.
    if (box->text() != shown) {
        m_loading = true;
        box->setText(shown);
        m_loading = false;
    }
}

bool InventoryWindow::mayChange(ProductField field) {
    const bool stock = field == ProductField::OnHand;
    // A reference, so the assignment below lands in the right member. Editing and stock adjustment
    // are remembered apart: leave to edit product 12 does not cover its quantity, and after leave
    // for product 15 a return to 12 asks again, because one id is kept for each.
    qint64& allowedFor = stock ? m_stockAllowedFor : m_editsAllowedFor;
    if (allowedFor == m_currentProductId) {
        return true;
    }
    if (!m_permit(stock ? clerks::Permission::AdjustStock : clerks::Permission::EditProducts)) {
        return false;
    }
    allowedFor = m_currentProductId;
    return true;
}

void InventoryWindow::writeField(ProductField field, const QString& text) {
    // Returns at once without a question when the right was already given for this product, as it
    // usually was at the first key typed.
    if (!askToChange(field)) {
        showStored(field);
        return;
    }
    const auto written = m_store.changeField(m_currentProductId, field, text);
    if (!written) {
        m_messages.tell(written.failure()); // the stored value is as it was
        return;
    }
    // The store may keep another form than the one typed, so the box and m_shownPartNumber both
    // take the value it returned. Without the new m_shownPartNumber, leaving the box again would
    // count as another change.
    if (field == ProductField::PartNumber) {
        m_shownPartNumber = written->value;
        if (written->value != trimSpaces(text)) {
            m_loading = true;
            m_boxes[static_cast<size_t>(field)]->setText(written->value);
            m_loading = false;
        }
    }
    if (written->linesFollowed > 0) {
        m_messages.inform(written->linesFollowed == 1
                              ? Text::tr("1 line of an open ticket now carries the new "
                                         "part number.")
                              : Text::tr("%1 lines of open tickets now carry the new part "
                                         "number.")
                                    .arg(written->linesFollowed));
    }
    // Fields that the list does not show need no reading of its rows.
    if (listedInStockList(field)) {
        refreshListRow(m_currentProductId);
    }
}

void InventoryWindow::newItem() {
    if (!m_permit(clerks::Permission::EditProducts)) {
        return;
    }
    const auto id = m_store.createProduct();
    if (!id) {
        m_messages.tell(id.failure());
        return;
    }
    // Read before the selection below, so that the grid counts the new product among its rows.
    // loadProduct then commits what was typed for the previous product before it shows this one.
    loadProductList();
    loadProduct(*id);
    // The newest product is the last row.
    m_grid->setSelectedCell(m_grid->rowCount(), 1);
    m_boxes[static_cast<size_t>(ProductField::Category)]->setFocus(Qt::OtherFocusReason);
}

void InventoryWindow::commitPartNumber(QLineEdit* box) {
    // Works without reading the store: m_shownPartNumber is the last value known to be stored.
    // Spaces at the ends do not count, so " AB-1 " over "AB-1" writes nothing. If the write fails,
    // the typed text stays in the box and is tried again on the next leaving.
    if (!m_loading && !m_asking && m_currentProductId != 0 &&
        trimSpaces(box->text()) != m_shownPartNumber) {
        writeField(ProductField::PartNumber, box->text());
    }
}

void InventoryWindow::commitOnHand(QLineEdit* box) {
    if (m_loading || m_asking || m_currentProductId == 0) {
        return;
    }
    const auto product = m_store.readProduct(m_currentProductId);
    if (product && product->found && box->text() != boxText(*product, ProductField::OnHand)) {
        // Must come before writeField, so that the store has the chosen reason when it records the
        // movement.
        m_store.setStockReason(m_stockReason->currentData().toString());
        writeField(ProductField::OnHand, box->text());
        // Reads the movements again so that the one just written appears below.
        m_moves->showProduct(m_currentProductId);
    }
    showStored(ProductField::OnHand);
}

// Leaving the description: written (or refused) as one change, then shown as stored.
void InventoryWindow::leaveDescription() {
    if (m_loading || m_asking || m_currentProductId == 0) {
        return;
    }
    auto product = m_store.readProduct(m_currentProductId);
    if (!product || !product->found) {
        return;
    }
    const QString typed = m_description->toPlainText();
    // The right is asked for here, before writeField, because a refusal there would go to
    // showStored, which needs a line box, and the description has none. Once given, the right is
    // remembered, so writeField does not ask a second time.
    if (typed != boxText(*product, ProductField::Description) &&
        askToChange(ProductField::Description)) {
        writeField(ProductField::Description, typed);
        product = m_store.readProduct(m_currentProductId);
    }
    // Compared with the second read, so the box shows what the store kept, whether the text was
    // written as typed, altered or refused. m_loading keeps the textChanged handler quiet while it
    // is replaced.
    if (product && product->found &&
        m_description->toPlainText() != boxText(*product, ProductField::Description)) {
        m_loading = true;
        m_description->setPlainText(boxText(*product, ProductField::Description));
        m_loading = false;
    }
}

void InventoryWindow::closeEvent(QCloseEvent* event) {
    // Closing need not take the focus out of the box being typed in, so its text is written here
    // while the window still stands.
    commitEdits();
    QWidget::closeEvent(event);
}

// Names the product by its part number and description: two products may share a description.
QString InventoryWindow::removeQuestion(const controls::Grid& grid, int row) {
    // The id comes from the row's first cell. When the product cannot be read, the question falls
    // back on the description in the third cell, which needs no store.
    const auto product = m_store.readProduct(grid.cellItemData(row, 1));
    if (!product || !product->found) {
        return Text::tr("Remove %1?").arg(trimSpaces(grid.cellText(row, 3)));
    }
    return Text::tr("Remove part %1, %2?")
        .arg(trimSpaces(product->partNumber), trimSpaces(product->description));
}

void InventoryWindow::removeProduct(qint64 productId) {
    if (!m_permit(clerks::Permission::EditProducts)) {
        return;
    }
    m_messages.tell(m_store.removeProduct(productId));
    loadProductList();
    showDetail(false);
    // With no current product the commit methods return early, so text left in the hidden boxes is
    // not written later, for instance when the window closes.
    m_currentProductId = 0;
}

void InventoryWindow::chooseSelectedRow() {
    // Rows count from 1, so 0 or less means that none is selected and there is nothing to load.
    if (const int row = m_grid->selectedRow(); row > 0) {
        loadProduct(m_grid->cellItemData(row, 1));
    }
}

void InventoryWindow::printLabel() {
    const auto box = [this](ProductField field) {
        return trimSpaces(m_boxes[static_cast<size_t>(field)]->text());
    };
    QString refused;
    // Works from what the boxes show. When no job can be made, labelJob leaves the reason in
    // refused, which is told to the clerk in place of a preview.
    const auto job =
        labelJob(m_boxes[static_cast<size_t>(ProductField::Barcode)]->text(),
                 QStringLiteral("[ ") + box(ProductField::ModelNumber) + QStringLiteral(" ]    ") +
                     trimSpaces(m_description->toPlainText()).left(30),
                 refused);
    if (!job) {
        m_messages.inform(refused);
        return;
    }
    m_printRun->preview(*job);
}

// The list's buttons stand beside its caption, or below it when the pane is too narrow for both.
void InventoryWindow::arrangeListHeader() {
    auto* layout = static_cast<QGridLayout*>(m_listPane->layout());
    const QMargins margins = layout->contentsMargins();
    // The width one line needs: a caption of 100, a gap of 6, buttons of 400 and margins of 9 on
    // both sides make 524, so a pane of 500 stacks them and one of 524 does not.
    const int wanted = m_listCaption->sizeHint().width() + layout->horizontalSpacing() +
                       m_listButtons->sizeHint().width() + margins.left() + margins.right();
    const bool stacked = m_listPane->width() < wanted;
    // Resizes come in quick succession while the splitter is dragged; the layout is rebuilt just
    // when the arrangement changes.
    if (stacked == m_listHeaderStacked) {
        return;
    }
    m_listHeaderStacked = stacked;
    // Both are taken out before they are put back, since the buttons and the grid change cells.
    // The stretch moves along with the grid, from row 1 to row 2 when stacked, so the grid still
    // gets the spare height.
    layout->removeItem(m_listButtons);
    layout->removeWidget(m_grid);
    const int gridRow = stacked ? 2 : 1;
    layout->addLayout(m_listButtons, stacked ? 1 : 0, stacked ? 0 : 1, 1, stacked ? 2 : 1,
                      stacked ? Qt::AlignLeft : Qt::AlignRight);
    layout->addWidget(m_grid, gridRow, 0, 1, 2);
    layout->setRowStretch(1, stacked ? 0 : 1);
    layout->setRowStretch(2, stacked ? 1 : 0);
}

// Serves three watched widgets: the list pane's resize, Enter in the grid, and the description
// losing focus, which stands in for the editingFinished signal that QPlainTextEdit lacks. Enter is
// consumed by returning true; the other events go on to their widget.
bool InventoryWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_listPane && event->type() == QEvent::Resize) {
        arrangeListHeader();
    }
    if (watched == m_grid && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            chooseSelectedRow();
            return true;
        }
    }
    if (watched == m_description && event->type() == QEvent::FocusOut) {
        leaveDescription();
    }
    return QWidget::eventFilter(watched, event);
}

void InventoryWindow::loadSuppliers() {
    const auto suppliers = readSuppliers(m_database);
    if (!suppliers) {
        m_messages.tell(suppliers.failure());
        return;
    }
    // Taken before clear(), which would lose it, and looked up again by id afterwards, so the
    // shown supplier stays chosen even if its name or place in the list changed. One that has gone
    // falls back to "(none)".
    const QVariant shown = m_supplier->currentData();
    m_supplier->clear();
    m_supplier->addItem(Text::tr("(none)"), qint64{0});
    for (const Supplier& supplier : *suppliers) {
        m_supplier->addItem(supplier.name, supplier.id);
    }
    m_supplier->setCurrentIndex(std::max(0, m_supplier->findData(shown)));
}

void InventoryWindow::writeSupplier() {
    if (m_loading || m_currentProductId == 0) {
        return;
    }
    const auto stored = m_store.readProduct(m_currentProductId);
    // The supplier is not a ProductField, so Category stands in for it: mayChange treats all
    // fields but OnHand alike, as ordinary product edits. On refusal the box returns to the stored
    // supplier, or to "(none)" if the product could not be read.
    if (!mayChange(ProductField::Category)) {
        m_supplier->setCurrentIndex(
            std::max(0, m_supplier->findData(stored ? stored->supplierId : 0)));
        return;
    }
    m_messages.tell(
        m_store.changeSupplier(m_currentProductId, m_supplier->currentData().toLongLong()));
}

} // namespace inventory
