/*
 * Lets the clerk find a customer by typing prefixes above a grid, and reports the choice by
 * signal. Each change in a filter box goes through applyFilter() to showCustomers(), which asks
 * the store for pages and gives them to the grid as its row source. A click on a header repeats
 * the last search, kept in m_shownFilter, in another order. Grid columns count from 1, and the
 * first three match the filter boxes 0 to 2. Double click and Enter both end in chooseRow(),
 * Escape in cancelled().
 */
#include "CustomerSearchPanel.h"

#include "controls/Grid.h"
#include "controls/Look.h"
#include "controls/PagedRows.h"
#include "controls/Twips.h"
#include "data/NumberFormat.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The context the translations of this file's texts are kept under.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(CustomerSearchPanel)
};

} // namespace

namespace customers {

using controls::pixelsFromTwips;

namespace {

// In twips. At 96 pixels to the inch, a box width of 1500 comes to 100 pixels, the starting width
// of the three columns the boxes stand over.
constexpr int boxTop = 90;
constexpr int boxLeft = 50;
constexpr int boxWidth = 1500;
constexpr int boxHeight = 330;

// Rows read from the database in the list's order, as many as the grid shows and a page ahead.
constexpr int pageRows = 50;

std::vector<controls::CellData> cellsOf(const data::RecordSet& rows, qsizetype i) {
    const CustomerList customers(rows);
    std::vector<controls::CellData> cells(4);
    cells[0].text = data::fieldText(customers.lastName(i));
    cells[0].flags = controls::CellFlag::SingleLineEllipsis;
    // The customer's id travels on the first cell only; idOfRow() reads it back from grid column
    // 1, which is this cell.
    cells[0].itemData = customers.id(i);
    cells[1].text = data::fieldText(customers.firstName(i));
    cells[2].text = data::fieldText(customers.phone(i));
    // Address and zip code share one column: "12 Main St" and "77001" show as "12 Main St 77001".
    cells[3].text = data::trimSpaces(data::fieldText(customers.address(i))) + u' ' +
                    data::trimSpaces(data::fieldText(customers.zipCode(i)));
    return cells;
}

// The numbers follow the order in which buildGrid() adds the columns, so the two must change
// together. Any other column falls back to the order in which customers were added.
CustomerOrder orderOfColumn(int column) {
    switch (column) {
    case 1:
        return CustomerOrder::LastName;
    case 2:
        return CustomerOrder::FirstName;
    case 3:
        return CustomerOrder::Phone;
    case 4:
        return CustomerOrder::Address;
    default:
        return CustomerOrder::Added;
    }
}

} // namespace

// The hint, the grid and the banner are created inside m_inner, so the class must declare m_inner
// before them: members are initialised in the order of their declaration. The shadow must likewise
// be created before m_inner, to lie beneath it.
CustomerSearchPanel::CustomerSearchPanel(data::Database& database, controls::Messages& messages,
                                         QWidget* parent)
    : QWidget(parent)
    , m_store(database)
    , m_messages(messages)
    , m_shadow(new QWidget(this))
    , m_inner(new QWidget(this))
    , m_hint(new QLabel(Text::tr("Double click to select"), m_inner))
    , m_grid(new controls::Grid(m_inner))
    , m_banner(new QPushButton(Text::tr("Loading Customer..."), m_inner)) {
    setObjectName(QStringLiteral("customerSearch"));
    m_inner->setObjectName(QStringLiteral("searchArea"));
    m_shadow->setObjectName(QStringLiteral("searchShadow"));
    controls::paintBackground(m_inner, controls::paneColour());
    controls::paintBackground(m_shadow, controls::ruleColour());
    m_hint->setObjectName(QStringLiteral("searchHint"));
    QFont hintFont = m_hint->font();
    hintFont.setPointSizeF(9.75);
    m_hint->setFont(hintFont);

    m_banner->setObjectName(QStringLiteral("loadingBanner"));
    QFont bannerFont = m_banner->font();
    bannerFont.setPointSize(12);
    bannerFont.setBold(true);
    m_banner->setFont(bannerFont);
    QPalette yellow = m_banner->palette();
    yellow.setColor(QPalette::Button, controls::selectionColour());
    m_banner->setPalette(yellow);
    // The banner is a button used as a label; without a focus policy it cannot take the keyboard
    // from a filter box.
    m_banner->setFocusPolicy(Qt::NoFocus);
    m_banner->adjustSize();
    m_banner->resize(m_banner->width() + 40, m_banner->height() + 16);
    showBanner(false);

    buildFilterBoxes();
    buildGrid();
    layOutFilterBoxes(100);
    m_grid->move(pixelsFromTwips(boxLeft), pixelsFromTwips(boxTop + boxHeight + 20));
    setTabOrder(m_boxes[0], m_boxes[1]);
    setTabOrder(m_boxes[1], m_boxes[2]);
    setTabOrder(m_boxes[2], m_grid);
}

// The order last name, first name, phone is relied on by applyFilter(), by setFilter() and by the
// grid's first three columns. CustomerRecordPanel::lookup() looks for "lastNameFilter" by name.
void CustomerSearchPanel::buildFilterBoxes() {
    const char* names[] = {"lastNameFilter", "firstNameFilter", "phoneFilter"};
    const char* spoken[] = {QT_TRANSLATE_NOOP("CustomerSearchPanel", "Last name filter"),
                            QT_TRANSLATE_NOOP("CustomerSearchPanel", "First name filter"),
                            QT_TRANSLATE_NOOP("CustomerSearchPanel", "Phone filter")};
    for (size_t i = 0; i < m_boxes.size(); ++i) {
        auto* box = new QLineEdit(m_inner);
        box->setObjectName(QString::fromLatin1(names[i]));
        box->setAccessibleName(Text::tr(spoken[i]));
        box->resize(pixelsFromTwips(boxWidth), pixelsFromTwips(boxHeight));
        box->installEventFilter(this);
        // textChanged also fires for setText(), so a filter set by setFilter() searches just as a
        // typed one does.
        connect(box, &QLineEdit::textChanged, this, &CustomerSearchPanel::applyFilter);
        m_boxes[i] = box;
    }
}

void CustomerSearchPanel::buildGrid() {
    m_grid->setObjectName(QStringLiteral("customerGrid"));
    m_grid->setAccessibleName(Text::tr("Customers"));
    m_grid->setWholeRowSelect(true);
    m_grid->setRowHeight(20);
    m_grid->setFocusRectVisible(false);
    m_grid->setHighlightColor(controls::selectionColour());
    controls::addColumns(*m_grid, {{"LastName", QT_TRANSLATE_NOOP("Columns", "Last Name"), 100},
                                   {"FirstName", QT_TRANSLATE_NOOP("Columns", "First Name"), 100},
                                   {"Phone", QT_TRANSLATE_NOOP("Columns", "Phone"), 100},
                                   {"Address", QT_TRANSLATE_NOOP("Columns", "Address"), 250}});
    m_grid->installEventFilter(this);
    connect(m_grid, &controls::Grid::columnClick, this, &CustomerSearchPanel::sortByColumn);
    connect(m_grid, &controls::Grid::columnWidthChanging, this,
            [this](int column, int width, bool*) { onColumnWidthChanging(column, width); });
    connect(m_grid, &controls::Grid::dblClick, this, &CustomerSearchPanel::chooseRow);
    connect(m_grid, &controls::Grid::selectionChange, this,
            [this](int row, int column) { Q_EMIT selectionChange(row, column, idOfRow(row)); });
    connect(m_grid, &controls::Grid::mouseDown, this, &CustomerSearchPanel::mouseDown);
    connect(m_grid, &controls::Grid::mouseMove, this,
            [this](Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, int x, int y) {
                // The grid reports positions relative to itself. Adding its own position turns
                // them into the panel's, since m_inner sits at 0, 0.
                Q_EMIT mouseMove(buttons, modifiers, x + m_grid->x(), y + m_grid->y());
            });
    connect(m_grid, &controls::Grid::mouseUp, this,
            [this](Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y) {
                const int row = m_grid->selectedRow();
                // Rows count from 1, so 0 means that no row is selected and there is no id to
                // report.
                if (row == 0) {
                    return;
                }
                Q_EMIT mouseUp(button, modifiers, x, y);
                m_customerId = idOfRow(row);
            });
}

// Places the boxes edge to edge, each starting where the one before ends, and the hint after the
// last. It must run again whenever a box changes its width.
void CustomerSearchPanel::layOutFilterBoxes(int labelGapTwips) {
    int left = pixelsFromTwips(boxLeft);
    for (QLineEdit* box : m_boxes) {
        box->move(left, pixelsFromTwips(boxTop));
        left += box->width();
    }
    m_hint->adjustSize();
    m_hint->move(left + pixelsFromTwips(labelGapTwips),
                 pixelsFromTwips(boxTop) + (m_boxes[0]->height() - m_hint->height()) / 2);
}

void CustomerSearchPanel::onColumnWidthChanging(int column, int width) {
    // Only the first three columns have a box above them. Widening column 2 to 140 pixels makes
    // m_boxes[1] 140 wide and moves the phone box along.
    if (column < 1 || column > 3) {
        return;
    }
    m_boxes[static_cast<size_t>(column - 1)]->resize(width, m_boxes[0]->height());
    layOutFilterBoxes(0);
}

void CustomerSearchPanel::resizeEvent(QResizeEvent*) {
    // The inner area leaves 300 twips free, and the shadow, equally large but 100 further right
    // and down, shows along those two edges. The bounds at 0 keep a very small panel from giving
    // negative sizes.
    const int innerWidth = std::max(width() - pixelsFromTwips(300), 0);
    const int innerHeight = std::max(height() - pixelsFromTwips(300), 0);
    m_inner->setGeometry(0, 0, innerWidth, innerHeight);
    // Of the 800 twips kept back, the filter row takes 90 + 330 + 20 = 440 above the grid, which
    // leaves 360 below it.
    m_grid->resize(std::max(innerWidth - pixelsFromTwips(200), 0),
                   std::max(innerHeight - pixelsFromTwips(800), 0));
    m_shadow->setGeometry(pixelsFromTwips(100), pixelsFromTwips(100), innerWidth, innerHeight);
}

void CustomerSearchPanel::showBanner(bool shown) {
    if (!shown) {
        // The banner is put away by moving it to negative coordinates, not by hiding it.
        m_banner->move(pixelsFromTwips(-1000), pixelsFromTwips(-1000));
        return;
    }
    m_banner->move(m_grid->x() + (m_grid->width() - m_banner->width()) / 2,
                   m_grid->y() + (m_grid->height() - m_banner->height()) / 2);
    m_banner->raise();
    // Painted at once, because the search that follows runs before control returns to the event
    // loop, where an ordinary update would wait.
    m_banner->repaint();
}

void CustomerSearchPanel::listAllCustomers() {
    showBanner(true);
    // An empty filter lets every customer through. A failed search is told inside this call, which
    // then returns, so the banner is put away in either case.
    showCustomers({});
    showBanner(false);
}

void CustomerSearchPanel::setFilter(const QString& lastName, const QString& firstName) {
    m_boxes[0]->clear();
    m_boxes[1]->clear();
    m_boxes[0]->setText(lastName);
    if (!firstName.isEmpty()) {
        m_boxes[1]->setText(firstName);
    }
}

void CustomerSearchPanel::applyFilter() {
    showCustomers({m_boxes[0]->text(), m_boxes[1]->text(), m_boxes[2]->text()});
}

// The grid reads the rows it shows, and no more, in the order the clerk chose last.
void CustomerSearchPanel::showCustomers(const CustomerFilter& filter) {
    // Kept so that sortByColumn() can repeat the search. That call passes m_shownFilter itself,
    // and assigning it to itself leaves it unchanged.
    m_shownFilter = filter;
    // The list stays as it was when the search fails, and the clerk is told why.
    auto pages = m_store.searchPages(filter, m_order, m_descending);
    if (pages->failed()) {
        m_messages.tell(pages->failure());
        return;
    }
    // The pages are moved into the row source and the grid takes that over, so `pages` must not be
    // used after this.
    m_grid->setRowSource(
        std::make_unique<controls::KeysetRows>(std::move(pages), cellsOf, m_messages), pageRows);
}

// A click on a column header orders the list by that column, ascending the first time and
// descending the next; the database does the ordering, so it costs the same for any length.
void CustomerSearchPanel::sortByColumn(int column) {
    // A column's tag holds the direction of its next click: empty means ascending, anything else
    // descending. As each column keeps its own, clicking Last Name, then Phone, then Last Name
    // again sorts the last time descending.
    const bool ascending = m_grid->columnTag(column).isEmpty();
    m_grid->setColumnTag(column, ascending ? Text::tr("DESC") : QString());
    m_order = orderOfColumn(column);
    m_descending = !ascending;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    showCustomers(m_shownFilter);
    // Reached after a failed search too, since showCustomers() just returns; each override cursor
    // needs its matching restore.
    QApplication::restoreOverrideCursor();
}

qint64 CustomerSearchPanel::idOfRow(int row) const {
    return m_grid->cellItemData(row, 1);
}

// selectCustomer comes last, because its receiver may close the search, as the record panel does.
void CustomerSearchPanel::chooseRow(int row, int column) {
    Q_EMIT dblClick(row, column);
    Q_EMIT selectCustomer(idOfRow(row));
}

bool CustomerSearchPanel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return QWidget::eventFilter(watched, event);
    }
    const int key = static_cast<QKeyEvent*>(event)->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (key == Qt::Key_Escape) {
        // Works from the filter boxes and the grid alike, as all of them have this filter
        // installed.
        Q_EMIT cancelled();
        return true;
    }
    if (watched == m_grid && enter && m_grid->selectedRow() > 0) {
        // The selected column can be 0, so at least column 1 is reported.
        chooseRow(m_grid->selectedRow(), std::max(m_grid->selectedColumn(), 1));
        return true;
    }
    // From a filter box the down arrow goes into the list, on its first row.
    if (watched != m_grid && key == Qt::Key_Down && m_grid->rowCount() > 0) {
        m_grid->setFocus();
        // A row selected earlier stays selected; only without one does the selection go to row 1.
        if (m_grid->selectedRow() == 0) {
            m_grid->setSelectedCell(1, 1);
        }
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace customers
