/*
 * Shows a customer list under three filter boxes and reports the customer picked. Each change of a
 * box's text runs ApplyFilter, which turns the filled boxes into conditions with bound values;
 * loadRows queries with them and FillCustomerGrid replaces the grid's rows. The customer id
 * travels as item data on the first cell of a row, where idOfRow finds it for the selection, mouse
 * and choice signals. Boxes, filter columns and the first three grid columns share one order: last
 * name, first name, phone.
 */
#include "FindCustomer.h"

#include "controls/Grid.h"
#include "controls/Look.h"
#include "controls/Twips.h"
#include "data/NumberFormat.h"
#include "data/SqlDialect.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace customers {

using controls::twips;

namespace {

// Measured inside m_inner, and passed through twips() before they reach a widget.
constexpr int boxTop = 90;
constexpr int boxLeft = 50;
constexpr int boxWidth = 1500;
constexpr int boxHeight = 330;

const QColor innerColour(255, 192, 128);
const QColor shadowColour(64, 64, 64);
const QColor bannerColour(255, 255, 128);

} // namespace

FindCustomer::FindCustomer(data::Database& database, data::Messages& messages, QWidget* parent)
    : QWidget(parent)
    , m_database(database)
    , m_messages(messages)
    , m_shadow(new QWidget(this))
    , m_inner(new QWidget(this))
    , m_hint(new QLabel(QStringLiteral("Double click to select"), m_inner))
    , m_grid(new controls::Grid(m_inner))
    , m_banner(new QPushButton(QStringLiteral("Loading Customer..."), m_inner)) {
    setObjectName(QStringLiteral("FindCustomer"));
    m_inner->setObjectName(QStringLiteral("Picture1"));
    m_shadow->setObjectName(QStringLiteral("picShadow"));
    controls::paintBackground(m_inner, innerColour);
    controls::paintBackground(m_shadow, shadowColour);
    m_hint->setObjectName(QStringLiteral("Label1"));
    QFont hintFont = m_hint->font();
    hintFont.setPointSizeF(9.75);
    m_hint->setFont(hintFont);

    m_banner->setObjectName(QStringLiteral("Command1"));
    QFont bannerFont = m_banner->font();
    bannerFont.setPointSize(12);
    bannerFont.setBold(true);
    m_banner->setFont(bannerFont);
    QPalette yellow = m_banner->palette();
    yellow.setColor(QPalette::Button, bannerColour);
    m_banner->setPalette(yellow);
    // The banner is a button only in looks: it has no click handler here and must not take the
    // focus from the boxes.
    m_banner->setFocusPolicy(Qt::NoFocus);
    m_banner->adjustSize();
    m_banner->resize(m_banner->width() + 40, m_banner->height() + 16);
    showBanner(false);

    // The boxes must be built before they are laid out or put in the tab order, since both use the
    // pointers that buildFilterBoxes stores.
    buildFilterBoxes();
    buildGrid();
    layOutFilterBoxes(100);
    m_grid->move(twips(boxLeft), twips(boxTop + boxHeight + 20));
    setTabOrder(m_boxes[0], m_boxes[1]);
    setTabOrder(m_boxes[1], m_boxes[2]);
    setTabOrder(m_boxes[2], m_grid);
}

void FindCustomer::buildFilterBoxes() {
    const char* names[] = {"Text1", "Text2", "Text3"};
    const char* spoken[] = {"Last name filter", "First name filter", "Phone filter"};
    for (size_t i = 0; i < m_boxes.size(); ++i) {
        auto* box = new QLineEdit(m_inner);
        box->setObjectName(QString::fromLatin1(names[i]));
        box->setAccessibleName(QString::fromLatin1(spoken[i]));
        box->resize(twips(boxWidth), twips(boxHeight));
        // The filter catches the down arrow that leads from a box into the list.
        box->installEventFilter(this);
        // Connected to textChanged, so the query runs again at each keystroke and also when
        // SetFilter changes a text.
        connect(box, &QLineEdit::textChanged, this, &FindCustomer::ApplyFilter);
        m_boxes[i] = box;
    }
}

void FindCustomer::buildGrid() {
    m_grid->setObjectName(QStringLiteral("vbalGrid1"));
    m_grid->setAccessibleName(QStringLiteral("Customers"));
    m_grid->setWholeRowSelect(true);
    m_grid->setRowHeight(20);
    m_grid->setFocusRectVisible(false);
    m_grid->setHighlightColor(QColor(210, 210, 180));
    // The order of these calls fixes the column numbers, from 1, that FillCustomerGrid writes to
    // and onColumnWidthChanging matches with the boxes.
    m_grid->addColumn(QStringLiteral("LastName"), QStringLiteral("Last Name"), Qt::AlignLeft, -1,
                      100);
    m_grid->addColumn(QStringLiteral("FirstName"), QStringLiteral("First Name"), Qt::AlignLeft, -1,
                      100);
    m_grid->addColumn(QStringLiteral("Phone"), QStringLiteral("Phone"), Qt::AlignLeft, -1, 100);
    m_grid->addColumn(QStringLiteral("Address"), QStringLiteral("Address"), Qt::AlignLeft, -1, 250);
    m_grid->installEventFilter(this);
    connect(m_grid, &controls::Grid::columnClick, this, &FindCustomer::sortByColumn);
    connect(m_grid, &controls::Grid::columnWidthChanging, this,
            [this](int column, int width, bool*) { onColumnWidthChanging(column, width); });
    connect(m_grid, &controls::Grid::dblClick, this, &FindCustomer::chooseRow);
    connect(m_grid, &controls::Grid::selectionChange, this,
            [this](int row, int column) { Q_EMIT selectionChange(row, column, idOfRow(row)); });
    connect(m_grid, &controls::Grid::mouseDown, this, &FindCustomer::mouseDown);
    connect(m_grid, &controls::Grid::mouseMove, this,
            [this](Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, int x, int y) {
                // The grid's offset is added to give coordinates in the inner panel, which sits at
                // this widget's origin. The press and release signals pass on the grid's own
                // coordinates.
                Q_EMIT mouseMove(buttons, modifiers, x + m_grid->x(), y + m_grid->y());
            });
    connect(m_grid, &controls::Grid::mouseUp, this,
            [this](Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y) {
                const int row = m_grid->selectedRow();
                if (row == 0) {
                    return;
                }
                Q_EMIT mouseUp(button, modifiers, x, y);
                // Set after mouseUp has been emitted, so a directly connected slot still finds the
                // earlier id in m_customerId.
                m_customerId = idOfRow(row);
            });
}

void FindCustomer::layOutFilterBoxes(int labelGapTwips) {
    int left = twips(boxLeft);
    // The boxes stand edge to edge, each starting where the one before ends, so widening one
    // pushes the later ones and the hint to the right.
    for (QLineEdit* box : m_boxes) {
        box->move(left, twips(boxTop));
        left += box->width();
    }
    m_hint->adjustSize();
    // The hint is centred on the height of the boxes: one 14 pixels high beside a box of 22 sits 4
    // pixels lower than the box's top.
    m_hint->move(left + twips(labelGapTwips),
                 twips(boxTop) + (m_boxes[0]->height() - m_hint->height()) / 2);
}

void FindCustomer::onColumnWidthChanging(int column, int width) {
    // Grid columns count from 1 and boxes from 0, so column 2 resizes m_boxes[1]. Column 4, the
    // address, has no box.
    if (column < 1 || column > 3) {
        return;
    }
    m_boxes[static_cast<size_t>(column - 1)]->resize(width, m_boxes[0]->height());
    layOutFilterBoxes(0);
}

void FindCustomer::resizeEvent(QResizeEvent*) {
    // Reckoned in twips, a widget 9000 wide gets a panel of 8700. The shadow has the same size but
    // starts 100 further right and down, so a strip of 100 shows along the panel's right and
    // bottom edges. Sizes stop at 0 when the widget is smaller than the margins.
    const int innerWidth = std::max(width() - twips(300), 0);
    const int innerHeight = std::max(height() - twips(300), 0);
    m_inner->setGeometry(0, 0, innerWidth, innerHeight);
    m_grid->resize(std::max(innerWidth - twips(200), 0), std::max(innerHeight - twips(800), 0));
    m_shadow->setGeometry(twips(100), twips(100), innerWidth, innerHeight);
}

void FindCustomer::showBanner(bool shown) {
    if (!shown) {
        // The banner is put away by moving it out of view, not by hiding it.
        m_banner->move(twips(-1000), twips(-1000));
        return;
    }
    m_banner->move(m_grid->x() + (m_grid->width() - m_banner->width()) / 2,
                   m_grid->y() + (m_grid->height() - m_banner->height()) / 2);
    m_banner->raise();
    // repaint() draws at once. update() would wait for the event loop, which gets no turn while
    // the query runs, so the banner would be gone again before it was drawn.
    m_banner->repaint();
}

void FindCustomer::RefreshDB() {
    showBanner(true);
    // An empty condition reads every customer, whatever the filter boxes hold.
    loadRows(QString(), {});
    showBanner(false);
}

void FindCustomer::SetFilter(const QString& lastName, const QString& firstName) {
    // Each call that really changes a text reloads the list through textChanged. With both boxes
    // empty, ("Sm", "An") loads twice and ("Sm", "") once. The phone box is left alone and goes on
    // narrowing the result.
    m_boxes[0]->clear();
    m_boxes[1]->clear();
    m_boxes[0]->setText(lastName);
    if (!firstName.isEmpty()) {
        m_boxes[1]->setText(firstName);
    }
}

void FindCustomer::ApplyFilter() {
    const data::SqlDialect dialect(m_database.backend());
    const QString columns[] = {QStringLiteral("lastname"), QStringLiteral("firstname"),
                               QStringLiteral("phone1")};
    QStringList conditions;
    QVariantList values;
    for (size_t i = 0; i < m_boxes.size(); ++i) {
        const QString text = m_boxes[i]->text().trimmed();
        // A box of blanks alone lets every customer through.
        if (text.isEmpty()) {
            continue;
        }
        const bool isPhone = i == 2;
        // A condition and its value are added together, so both lists stay in step: "sm", blank
        // and "555" give two conditions and two values. The phone's exact form and the names'
        // case-blind form each pair a condition with its own value function, so change both
        // together.
        conditions.append(isPhone ? dialect.beginsWith(columns[i])
                                  : dialect.beginsWithIgnoringCase(columns[i]));
        values.append(isPhone ? data::SqlDialect::beginsWithExactValue(text)
                              : dialect.beginsWithValue(text));
    }
    loadRows(conditions.join(QStringLiteral(" AND ")), values);
}

bool FindCustomer::loadRows(const QString& condition, const QVariantList& values) {
    if (!m_database.GetConnection()) {
        return false; // the connection message is shown; the list stays as it was
    }
    QString query =
        QStringLiteral("SELECT id, lastname, firstname, phone1, address1, zipcode FROM customer");
    // The condition goes into the SQL text as it stands, so it must be built from fixed column
    // names, with what the user typed passed in values.
    if (!condition.isEmpty()) {
        query += QStringLiteral(" WHERE ") + condition;
    }
    query += QStringLiteral(" ORDER BY id");
    data::RecordSet rows;
    // On failure the grid is not touched and goes on showing the earlier rows.
    if (const auto error = m_database.run(query, values, &rows); error.failed()) {
        m_messages.inform(error.description);
        return false;
    }
    FillCustomerGrid(rows);
    return true;
}

void FindCustomer::FillCustomerGrid(data::RecordSet& rows) {
    // The names must match the columns selected in loadRows. They are looked up once, before the
    // loop, instead of for each row.
    const qsizetype id = rows.columnIndex(u"id");
    const qsizetype last = rows.columnIndex(u"lastname");
    const qsizetype first = rows.columnIndex(u"firstname");
    const qsizetype phone = rows.columnIndex(u"phone1");
    const qsizetype address = rows.columnIndex(u"address1");
    const qsizetype zip = rows.columnIndex(u"zipcode");
    // Drawing is off while the cells are filled, so the grid need not repaint for each one; it
    // must be turned on again at the end.
    m_grid->setRedraw(false);
    m_grid->clear();
    m_grid->setRowCount(static_cast<int>(rows.count()));
    int row = 0;
    for (rows.moveFirst(); !rows.eof(); rows.moveNext()) {
        ++row;
        controls::CellData cell;
        cell.text = data::NullToText(rows.value(last));
        cell.flags = controls::CellFlag::SingleLineEllipsis;
        // idOfRow reads the id back from this cell, so it has to stay in column 1.
        cell.itemData = rows.value(id).toLongLong();
        m_grid->setCell(row, 1, cell);
        m_grid->setCellText(row, 2, data::NullToText(rows.value(first)));
        m_grid->setCellText(row, 3, data::NullToText(rows.value(phone)));
        m_grid->setCellText(row, 4,
                            data::trimSpaces(data::NullToText(rows.value(address))) + u' ' +
                                data::trimSpaces(data::NullToText(rows.value(zip))));
    }
    m_grid->setRedraw(true);
}

void FindCustomer::sortByColumn(int column) {
    // The column's tag holds the direction of its next sort: empty means ascending, and "DESC" is
    // then stored, so repeated clicks alternate. Each column keeps its own turn.
    const bool ascending = m_grid->columnTag(column).isEmpty();
    m_grid->setColumnTag(column, ascending ? QStringLiteral("DESC") : QString());
    // Override cursors are stacked, so this call needs its matching restore below or the wait
    // cursor stays.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_grid->sort(
        {{column, ascending ? controls::SortOrder::Ascending : controls::SortOrder::Descending,
          m_grid->columnSortType(column)}});
    QApplication::restoreOverrideCursor();
}

qint64 FindCustomer::idOfRow(int row) const {
    return m_grid->cellItemData(row, 1);
}

void FindCustomer::chooseRow(int row, int column) {
    // dblClick goes out first, and the id is read only after its directly connected slots have
    // run.
    Q_EMIT dblClick(row, column);
    Q_EMIT selectCustomer(idOfRow(row));
}

bool FindCustomer::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return QWidget::eventFilter(watched, event);
    }
    const int key = static_cast<QKeyEvent*>(event)->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    // Enter in the list acts like a double click on the selected row. The column is raised to at
    // least 1, in case no column is selected.
    if (watched == m_grid && enter && m_grid->selectedRow() > 0) {
        chooseRow(m_grid->selectedRow(), std::max(m_grid->selectedColumn(), 1));
        return true;
    }
    // From a filter box the down arrow goes into the list, on its first row.
    if (watched != m_grid && key == Qt::Key_Down && m_grid->rowCount() > 0) {
        m_grid->setFocus();
        // A row already selected stays selected; only the focus moves.
        if (m_grid->selectedRow() == 0) {
            m_grid->setSelectedCell(1, 1);
        }
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace customers
