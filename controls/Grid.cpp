#include "Grid.h"

#include "GridAccessible.h"
#include "GridModel.h"
#include "Icons.h"

#include <QApplication>
#include <QCoreApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStaticText>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QStyledItemDelegate>
#include <QToolTip>
#include <cmath>

namespace controls {

namespace {

// The laid-out lines of the cells lately drawn, by font, text and width: a list is drawn again
// on every step of a scroll or a search, mostly with the same texts, and laying out a text costs
// more than drawing it. A text wider than its cell is kept cut, with an ellipsis.
class CellLines final {
public:
    const QStaticText& line(const QString& text, const QFont& font, int width) {
        auto& lines = linesOf(font);
        const Key key{text, width};
        if (const auto kept = lines.constFind(key); kept != lines.cend()) {
            return *kept;
        }
        if (m_count >= keptLines) {
            m_fonts.clear();
            m_count = 0;
            return line(text, font, width);
        }
        QStaticText laidOut = prepared(text, font);
        if (laidOut.size().width() > width) {
            laidOut = prepared(QFontMetrics(font).elidedText(text, Qt::ElideRight, width), font);
        }
        ++m_count;
        return *lines.insert(key, laidOut);
    }

private:
    using Key = std::pair<QString, int>;
    static constexpr int keptLines = 4000;

    static QStaticText prepared(const QString& text, const QFont& font) {
        QStaticText line(text);
        line.setTextFormat(Qt::PlainText);
        line.prepare(QTransform(), font);
        return line;
    }
    QHash<Key, QStaticText>& linesOf(const QFont& font) {
        for (auto& [kept, lines] : m_fonts) {
            if (kept == font) {
                return lines;
            }
        }
        return m_fonts.emplace_back(font, QHash<Key, QStaticText>()).second;
    }

    std::vector<std::pair<QFont, QHash<Key, QStaticText>>> m_fonts;
    int m_count = 0;
};

// Draws a cell as its flags say: wrapped or on one line with an ellipsis, indented, and with
// the focus rectangle only when the grid wants one. A cell of one line of text, the most of
// every list, has its text drawn from the lines laid out before.
class GridDelegate final : public QStyledItemDelegate {
public:
    explicit GridDelegate(Grid* grid)
        : QStyledItemDelegate(grid)
        , m_grid(grid) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem cell = option;
        initStyleOption(&cell, index);
        const QWidget* widget = cell.widget;
        const QStyle* style = widget ? widget->style() : QApplication::style();
        if (!isOneLine(cell)) {
            style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);
            return;
        }
        const QString text = std::exchange(cell.text, QString());
        style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);
        drawLine(painter, cell, text, *style);
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        // The base class fills the option from the model first; the changes below would be
        // overwritten if they came before it.
        QStyledItemDelegate::initStyleOption(option, index);
        const CellFlags flags = CellFlags::fromInt(index.data(GridModel::FlagsRole).toInt());
        // Only WordWrapEllipsis is tested, so a cell with no flags is drawn on one line just like
        // one with SingleLineEllipsis.
        if (flags.testFlag(CellFlag::WordWrapEllipsis)) {
            option->features |= QStyleOptionViewItem::WrapText;
        } else {
            option->features &= ~QStyleOptionViewItem::WrapText;
        }
        option->textElideMode = Qt::ElideRight;
        // Only the left edge moves: with an indent of 12, a cell from x 100 to 180 is drawn from
        // 112 to 180.
        option->rect.adjust(index.data(GridModel::IndentRole).toInt(), 0, 0, 0);
        if (!m_grid->focusRectVisible()) {
            option->state &= ~QStyle::State_HasFocus;
        }
    }

private:
    static bool isOneLine(const QStyleOptionViewItem& cell) {
        constexpr auto drawnByStyle = QStyleOptionViewItem::WrapText |
                                      QStyleOptionViewItem::HasCheckIndicator |
                                      QStyleOptionViewItem::HasDecoration;
        constexpr auto styleStates = QStyle::State_Editing | QStyle::State_HasFocus;
        return !cell.text.isEmpty() && !(cell.features & drawnByStyle) &&
               !(cell.state & styleStates) && !cell.text.contains(u'\n') &&
               !cell.text.contains(QChar::LineSeparator) && !cell.text.contains(u'\t');
    }

    // The text as the style draws it: inside the focus frame's margins, aligned as the cell
    // asks, in the selection's colours when the row is chosen.
    void drawLine(QPainter* painter, const QStyleOptionViewItem& cell, const QString& text,
                  const QStyle& style) const {
        const int margin =
            style.pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, cell.widget) + 1;
        const QRect area = cell.rect.adjusted(margin, 0, -margin, 0);
        const QStaticText& line = m_lines.line(text, cell.font, area.width());
        QPalette::ColorGroup group =
            cell.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
        if (group == QPalette::Normal && !(cell.state & QStyle::State_Active)) {
            group = QPalette::Inactive;
        }
        const auto role =
            cell.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text;
        // Across at the text's own width, as the style lays it out; down in whole pixels.
        const QSizeF size = line.size();
        const QRect rows = QStyle::alignedRect(cell.direction, cell.displayAlignment,
                                               QSize(area.width(), int(size.height())), area);
        const Qt::Alignment across = QStyle::visualAlignment(cell.direction, cell.displayAlignment);
        qreal x = area.x();
        if (across & Qt::AlignRight) {
            x += area.width() - size.width();
        } else if (across & Qt::AlignHCenter) {
            x += (area.width() - size.width()) / 2;
        }
        painter->save();
        painter->setClipRect(cell.rect);
        painter->setFont(cell.font);
        painter->setPen(cell.palette.color(group, role));
        painter->drawStaticText(QPointF(x, rows.y()), line);
        painter->restore();
    }

    Grid* m_grid;
    mutable CellLines m_lines;
};

// The column headers: a caption wider than its column is cut on one line and ends in "…" (the
// style would otherwise break it at a space and show only its first line).
class GridHeader final : public QHeaderView {
public:
    explicit GridHeader(QWidget* parent)
        : QHeaderView(Qt::Horizontal, parent) {}

protected:
    void initStyleOptionForIndex(QStyleOptionHeader* option, int logicalIndex) const override {
        QHeaderView::initStyleOptionForIndex(option, logicalIndex);
        QStyleOptionHeader section = *option;
        section.rect.setWidth(sectionSize(logicalIndex));
        const int room = style()->subElementRect(QStyle::SE_HeaderLabel, &section, this).width();
        option->text = option->fontMetrics.elidedText(option->text, Qt::ElideRight, room);
    }
};

} // namespace

Grid::Grid(QWidget* parent)
    : QTableView(parent)
    , m_model(new GridModel(this)) {
    GridAccessible::install();
    setModel(m_model);
    setItemDelegate(new GridDelegate(this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab and Shift+Tab leave the grid for the next and previous control; the arrows move
    // between cells.
    setTabKeyNavigation(false);
    setSortingEnabled(false);
    setWordWrap(false);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setHorizontalHeader(new GridHeader(this));
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setStretchLastSection(false);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int section) { Q_EMIT columnClick(section + 1); });
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, &Grid::onSectionResized);
    // A new list is laid out at once, before it is first painted, rather than by the view's
    // timer after that paint, which would paint the whole list a second time. Its scroll bar is
    // shown or hidden then too (setting the policy lays the bars out at once).
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] {
        executeDelayedItemsLayout();
        setVerticalScrollBarPolicy(verticalScrollBarPolicy());
    });
    connect(m_model, &GridModel::rowsShifted, this, &Grid::followShiftedRows);
    connect(m_model, &GridModel::rowCountChanged, this, &Grid::rowCountChanged);
    // A paged list's length may grow once it is counted or read to its end.
    for (const auto changed :
         {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved}) {
        connect(m_model, changed, this, [this] {
            if (m_numberColumn > 0) {
                fitNumbers(m_numberColumn);
            }
        });
    }
}

Grid::~Grid() = default;

int Grid::addColumn(const QString& key, const QString& header, Qt::Alignment headerAlignment,
                    int headerImage, int width) {
    GridColumn column;
    column.key = key;
    column.header = header;
    column.headerAlignment = headerAlignment;
    column.headerImage = headerImage;
    m_model->addColumn(std::move(column));
    const int number = m_model->columnCount();
    m_settingWidth = true;
    // A column is never narrower than its header: "Quantity" is not shown as "Quan...".
    setColumnWidth(number - 1, std::max(width, horizontalHeader()->sectionSizeHint(number - 1)));
    m_designWidths.append(QTableView::columnWidth(number - 1));
    m_settingWidth = false;
    return number;
}

void Grid::setStretchColumn(int column) {
    horizontalHeader()->setSectionResizeMode(column - 1, QHeaderView::Stretch);
}

void Grid::fitColumn(int column) {
    const int section = column - 1;
    const int wanted =
        std::max(sizeHintForColumn(section), horizontalHeader()->sectionSizeHint(section));
    m_settingWidth = true;
    setColumnWidth(section, wanted + 2 * style()->pixelMetric(QStyle::PM_FocusFrameHMargin));
    if (section < m_designWidths.size()) {
        m_designWidths[section] = QTableView::columnWidth(section);
    }
    m_settingWidth = false;
    fitColumnsToWidth();
}

void Grid::setKeyColumns(int count) {
    m_keyColumns = count;
    fitColumnsToWidth();
}

void Grid::setShrinkColumn(int column) {
    const bool first = m_shrinkColumn == 0;
    m_shrinkColumn = column;
    fitColumnsToWidth();
    if (!first) {
        return;
    }
    // New rows may need other widths: fitted again once the rows of a change are all in.
    const auto fitSoon = [this] {
        if (!m_fitQueued) {
            m_fitQueued = true;
            QMetaObject::invokeMethod(
                this,
                [this] {
                    m_fitQueued = false;
                    fitColumnsToWidth();
                },
                Qt::QueuedConnection);
        }
    };
    // Rows come in (a paged list's pages do not: they only fill rows already counted).
    connect(m_model, &QAbstractItemModel::rowsInserted, this, fitSoon);
    connect(m_model, &QAbstractItemModel::modelReset, this, fitSoon);
}

void Grid::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    fitColumnsToWidth();
}

// The narrowest a column gets: its header's width and the width its cells on screen need; the
// shrinking column's, a few characters (its header and cells then end in an ellipsis); or its
// design width when that is less.
int Grid::columnFloor(int section) const {
    const int floor =
        section == m_shrinkColumn - 1
            ? 60
            : std::max(horizontalHeader()->sectionSizeHint(section), shownCellsWidth(section));
    return std::min(m_designWidths[section], floor);
}

// The width the column's cells on screen need: only the rows in sight are asked (a long paged
// list is never read for it).
int Grid::shownCellsWidth(int section) const {
    const int rows = m_model->rowCount();
    if (rows == 0) {
        return 0;
    }
    const int first = std::max(rowAt(0), 0);
    const int seen = rowAt(viewport()->height() - 1);
    const int last = std::min(seen < 0 ? rows - 1 : seen, first + 30);
    int widest = 0;
    for (int row = first; row <= last && row < rows; ++row) {
        widest = std::max(widest, sizeHintForIndex(m_model->index(row, section)).width());
    }
    return widest + 2 * style()->pixelMetric(QStyle::PM_FocusFrameHMargin);
}

// The shrinking column gives up width first, down to its floor; then every other column a like
// share of what it has above its floor (numbers and dates are never cut). What is still too
// wide then scrolls. A list wider than its columns gives the rest to the shrinking column.
void Grid::fitColumnsToWidth() {
    if (m_shrinkColumn <= 0 || m_shrinkColumn > m_designWidths.size()) {
        return;
    }
    QList<int> widths = m_designWidths;
    int excess = -viewport()->width();
    int spare = 0; // what the other columns have above their floors
    QList<int> above(widths.size(), 0);
    const int shrink = m_shrinkColumn - 1;
    for (int section = 0; section < widths.size(); ++section) {
        if (isColumnHidden(section)) {
            continue;
        }
        excess += widths[section];
        above[section] = widths[section] - columnFloor(section);
        spare += section == shrink ? 0 : above[section];
    }
    if (excess < 0) {
        widths[shrink] -= excess; // room to spare: the column whose texts are cut first takes it
    }
    if (excess > 0) {
        const int cut = std::min(excess, above[shrink]);
        widths[shrink] -= cut;
        excess -= cut;
    }
    if (excess > 0 && spare > 0) {
        const double share = std::min(1.0, double(excess) / spare);
        for (int section = 0; section < widths.size(); ++section) {
            if (section != shrink) {
                widths[section] -= static_cast<int>(std::ceil(above[section] * share));
            }
        }
    }
    keepKeyColumnsInSight(widths);
    m_settingWidth = true;
    for (int section = 0; section < widths.size(); ++section) {
        setColumnWidth(section, widths[section]);
    }
    m_settingWidth = false;
}

// When even then the first columns (the key ones) would run past the right edge, the last of
// them is cut to end there, its texts ending in an ellipsis.
void Grid::keepKeyColumnsInSight(QList<int>& widths) const {
    if (m_keyColumns <= 0 || m_keyColumns > widths.size()) {
        return;
    }
    int edge = 0;
    for (int section = 0; section < m_keyColumns; ++section) {
        edge += isColumnHidden(section) ? 0 : widths[section];
    }
    const int over = edge - viewport()->width();
    const int last = m_keyColumns - 1;
    if (over > 0) {
        widths[last] = std::max(40, widths[last] - over);
    }
}

void Grid::setColumnAction(int column, const QString& action) {
    m_columnActions.insert(column, action);
}

QString Grid::columnAction(int column) const {
    return m_columnActions.value(column);
}

void Grid::setMinimumVisibleRows(int rows) {
    m_minimumRows = rows;
    // Makes the layout ask for minimumSizeHint() again; without it the new row count would not
    // take effect until some other change.
    updateGeometry();
}

QSize Grid::minimumSizeHint() const {
    QSize hint = QTableView::minimumSizeHint();
    if (m_minimumRows > 0) {
        const int rows = m_minimumRows * verticalHeader()->defaultSectionSize();
        const int bar = horizontalScrollBar()->sizeHint().height();
        // The scroll bar's height is reserved even while it is hidden, so its appearance does not
        // cover a row. A header of 24, five rows of 20, a bar of 14 and a frame of 1 give 24 + 100
        // + 14 + 2 = 140.
        hint.setHeight(horizontalHeader()->sizeHint().height() + rows + bar + 2 * frameWidth());
    }
    return hint;
}

int Grid::columnCount() const {
    return m_model->columnCount();
}

// Keys are compared exactly and the first match wins, so a second column with the same key cannot
// be found this way.
int Grid::columnIndex(QStringView key) const {
    const auto& columns = m_model->columns();
    for (size_t i = 0; i < columns.size(); ++i) {
        if (columns[i].key == key) {
            return static_cast<int>(i) + 1;
        }
    }
    return 0;
}

QString Grid::columnKey(int column) const {
    // The range check comes before the vector access, so 0, the answer of columnIndex() for an
    // unknown key, yields an empty string here.
    return column >= 1 && column <= columnCount() ? m_model->columns()[size_t(column - 1)].key
                                                  : QString();
}

void Grid::setColumnTag(int column, const QString& tag) {
    if (column >= 1 && column <= columnCount()) {
        m_model->column(column - 1).tag = tag;
    }
}

QString Grid::columnTag(int column) const {
    return column >= 1 && column <= columnCount() ? m_model->columns()[size_t(column - 1)].tag
                                                  : QString();
}

void Grid::setColumnSortType(int column, SortType type) {
    if (column >= 1 && column <= columnCount()) {
        m_model->column(column - 1).sortType = type;
    }
}

SortType Grid::columnSortType(int column) const {
    return column >= 1 && column <= columnCount() ? m_model->columns()[size_t(column - 1)].sortType
                                                  : SortType::Text;
}

// Hides the base class's function of the same name, which is not virtual: called through a
// QTableView pointer, columnWidth() counts columns from 0.
int Grid::columnWidth(int column) const {
    return QTableView::columnWidth(column - 1);
}

void Grid::clear() {
    // The edit is dropped before the rows go, so the host hears editEnded while the edited row
    // still exists.
    if (m_editing) {
        endEdit(false);
    }
    m_model->setRowCount(0);
}

int Grid::rowCount() const {
    return m_model->rowCount();
}

void Grid::setRowCount(int rows) {
    m_model->setRowCount(rows);
}

void Grid::setRowSource(std::unique_ptr<RowSource> source, int pageSize, int numberColumn) {
    if (m_editing) {
        endEdit(false);
    }
    // The default numberColumn of 0 reaches the model as -1, while 3 becomes its column 2.
    m_model->setRowSource(std::move(source), pageSize, numberColumn - 1);
    // A number outside the existing columns is stored as 0, which also switches off the refitting
    // done when rows come or go.
    m_numberColumn = numberColumn >= 1 && numberColumn <= m_model->columnCount() ? numberColumn : 0;
    if (m_numberColumn > 0) {
        fitNumbers(m_numberColumn);
    }
}

// The row numbers' column is made wide enough for the last row's number, in the cells' own
// font, and for its header; it widens again when the list's length grows.
void Grid::fitNumbers(int column) {
    // Only the count of digits matters: 250 rows are measured as "000". An empty list still gets
    // room for one digit.
    const QString widest(QString::number(std::max(m_model->rowCount(), 1)).size(), u'0');
    // Font attributes the cell leaves unset are filled in from the grid's font, so the measurement
    // matches what is drawn.
    const QFont cells =
        m_model->data(m_model->index(0, column - 1), Qt::FontRole).value<QFont>().resolve(font());
    const int margins = 2 * style()->pixelMetric(QStyle::PM_FocusFrameHMargin) +
                        2 * style()->pixelMetric(QStyle::PM_HeaderMargin) + 4;
    const int wanted = std::max(QFontMetrics(cells).horizontalAdvance(widest) + margins,
                                horizontalHeader()->sectionSizeHint(column - 1));
    // The column only grows here; a shorter list or a width the user has enlarged is left alone.
    if (columnWidth(column) < wanted) {
        horizontalHeader()->resizeSection(column - 1, wanted);
    }
}

// Ctrl+Home and Ctrl+End go to the first or last row and keep the first columns in sight; the
// plain keys move along the row as usual.
QModelIndex Grid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    // The row check keeps Ctrl+End in an empty grid from asking for row -1; the base class handles
    // that case.
    const bool jump = (action == MoveHome || action == MoveEnd) &&
                      (modifiers & Qt::ControlModifier) && m_model->rowCount() > 0;
    if (!jump) {
        return QTableView::moveCursor(action, modifiers);
    }
    horizontalScrollBar()->setValue(horizontalScrollBar()->minimum());
    return m_model->index(action == MoveHome ? 0 : m_model->rowCount() - 1, 0);
}

void Grid::refreshRows() {
    m_model->refreshRows();
}

bool Grid::paged() const {
    return m_model->paged();
}

bool Grid::rowCountIsExact() const {
    return m_model->rowCountIsExact();
}

// Rows found to belong elsewhere move, and the view and the selection move with them, so the
// clerk keeps seeing the rows that were in sight.
void Grid::followShiftedRows(int by) {
    QScrollBar* bar = verticalScrollBar();
    // The bar counts rows when scrolling per item and pixels otherwise: a shift of 3 moves it by
    // 3, or by 72 with rows 24 pixels high.
    bar->setValue(bar->value() + by * (verticalScrollMode() == ScrollPerItem
                                           ? 1
                                           : verticalHeader()->defaultSectionSize()));
    const QModelIndex current = currentIndex();
    if (current.isValid()) {
        // The inner maximum keeps the upper bound at 0 or more, as clamp needs when the list is
        // empty. Row 5 shifted by -8 lands on row 0.
        const int row = std::clamp(current.row() + by, 0, std::max(m_model->rowCount() - 1, 0));
        // Making the moved cell current also runs currentChanged(), so the host receives
        // selectionChange with the new row number.
        selectionModel()->setCurrentIndex(m_model->index(row, current.column()),
                                          QItemSelectionModel::ClearAndSelect |
                                              (selectionBehavior() == SelectRows
                                                   ? QItemSelectionModel::Rows
                                                   : QItemSelectionModel::NoUpdate));
    }
}

void Grid::setRedraw(bool on) {
    // When redraw comes back on, the model leaves its deferred state before the viewport may paint
    // again.
    m_model->setDeferred(!on);
    viewport()->setUpdatesEnabled(on);
}

bool Grid::redraw() const {
    return !m_model->deferred();
}

void Grid::setCellText(int row, int column, const QString& text, CellFlags flags) {
    m_model->change(row - 1, column - 1, [&](CellData& cell) {
        cell.text = text;
        // The flags are replaced along with the text, so a call that omits them resets the cell's
        // alignment and wrapping. Colours and item data stay.
        cell.flags = flags;
    });
}

void Grid::setCell(int row, int column, const CellData& data) {
    m_model->change(row - 1, column - 1, [&](CellData& cell) { cell = data; });
}

void Grid::setCellItemData(int row, int column, qint64 itemData) {
    m_model->change(row - 1, column - 1, [&](CellData& cell) { cell.itemData = itemData; });
}

void Grid::setCellColors(int row, int column, const QColor& back, const QColor& fore) {
    m_model->change(row - 1, column - 1, [&](CellData& cell) {
        cell.back = back;
        cell.fore = fore;
    });
}

void Grid::setCellFont(int row, int column, const QFont& font) {
    m_model->setCellFont(row - 1, column - 1, font);
}

const CellData& Grid::cell(int row, int column) const {
    return m_model->cell(row - 1, column - 1);
}

QString Grid::cellText(int row, int column) const {
    return cell(row, column).text;
}

QVariant Grid::cellValue(int row, int column) const {
    // Tells a cell nobody wrote to, which gives a null value, from one that was written with an
    // empty text.
    if (!m_model->written(row - 1, column - 1)) {
        return {};
    }
    return cell(row, column).text;
}

qint64 Grid::cellItemData(int row, int column) const {
    return cell(row, column).itemData;
}

QFont Grid::cellFont(int row, int column) const {
    const QFont own = m_model->cellFont(row - 1, column - 1);
    // A default-constructed font stands for "none set", so a cell explicitly given that font also
    // reports the grid's.
    return own == QFont() ? font() : own;
}

int Grid::selectedRow() const {
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.row() + 1 : 0;
}

int Grid::selectedColumn() const {
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.column() + 1 : 0;
}

void Grid::setSelectedCell(int row, int column) {
    if (row < 1 || column < 1) {
        // An invalid index clears the current cell. No selectionChange follows, because
        // currentChanged() reports valid cells only.
        setCurrentIndex({});
        return;
    }
    setCurrentIndex(m_model->index(row - 1, column - 1));
}

QRect Grid::cellRect(int row, int column) const {
    return visualRect(m_model->index(row - 1, column - 1));
}

void Grid::sort(const QList<SortKey>& keys) {
    // Unlike the cell calls, this passes the keys on with their column numbers unshifted.
    m_model->sortRows(keys);
}

void Grid::setRowHeight(int pixels) {
    // Qt keeps rows from going below the header's minimum, so that is lowered first: a height of 5
    // sets it to 5, a height of 20 to 8.
    verticalHeader()->setMinimumSectionSize(std::min(pixels, 8));
    verticalHeader()->setDefaultSectionSize(pixels);
}

void Grid::setImageList(const QList<QIcon>& images) {
    m_model->setImages(images);
}

void Grid::setWholeRowSelect(bool on) {
    setSelectionBehavior(on ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
}

void Grid::setEditable(bool on) {
    m_editable = on;
}

void Grid::setHighlightColor(const QColor& color) {
    QPalette colours = palette();
    // Both groups are set so that the selection keeps its colour when the window loses activation.
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        colours.setColor(group, QPalette::Highlight, color);
        colours.setColor(group, QPalette::HighlightedText, Qt::black);
    }
    setPalette(colours);
}

void Grid::setFocusRectVisible(bool on) {
    m_focusRect = on;
    // The delegate reads the setting while painting, so visible cells need a repaint to show it.
    viewport()->update();
}

void Grid::setEditor(QWidget* editor) {
    // The pointer turns null by itself when the host deletes the editor, so there is no filter
    // left to remove then.
    if (m_editor) {
        m_editor->removeEventFilter(this);
    }
    m_editor = editor;
    if (editor) {
        editor->installEventFilter(this);
    }
}

void Grid::startEdit(int key) {
    const int row = selectedRow();
    const int column = selectedColumn();
    if (!m_editable || row == 0 || column == 0 || m_editing) {
        return;
    }
    bool cancel = false;
    // The host shows its editor, or refuses, inside this signal. The edit counts as started only
    // after it returns, so focus changes during the handler do not end it.
    Q_EMIT requestEdit(row, column, key, &cancel);
    if (cancel) {
        return;
    }
    m_editing = true;
    // The cell is remembered because the selection may move before the edit ends; editAboutToEnd
    // must still name the cell it began in.
    m_editRow = row;
    m_editColumn = column;
}

void Grid::endEdit(bool commit) {
    if (!m_editing) {
        return;
    }
    // Cleared before the signals: a host that hides the editor in a handler causes a focus loss,
    // which would otherwise end the same edit twice.
    m_editing = false;
    if (commit) {
        Q_EMIT editAboutToEnd(m_editRow, m_editColumn);
    }
    Q_EMIT editEnded();
    // Focus returns to the grid only if the editor still holds it, so a click on another control
    // is not undone.
    if (m_editor && m_editor->hasFocus()) {
        setFocus();
    }
}

bool Grid::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_editor || !m_editing) {
        return QTableView::eventFilter(watched, event);
    }
    if (event->type() == QEvent::FocusOut) {
        endEdit(true);
        // Returning false lets the editor process its own focus loss too, whereas the keys that
        // end the edit are swallowed below.
        return false;
    }
    if (event->type() != QEvent::KeyPress) {
        return QTableView::eventFilter(watched, event);
    }
    switch (static_cast<QKeyEvent*>(event)->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
    case Qt::Key_Up:
    case Qt::Key_Down:
        endEdit(true);
        return true;
    case Qt::Key_Escape:
        endEdit(false);
        return true;
    default:
        return false;
    }
}

// A cell whose text is cut short with an ellipsis shows the whole text as its tooltip.
bool Grid::viewportEvent(QEvent* event) {
    if (event->type() != QEvent::ToolTip) {
        return QTableView::viewportEvent(event);
    }
    auto* help = static_cast<QHelpEvent*>(event);
    const QModelIndex index = indexAt(help->pos());
    const auto flags = CellFlags::fromInt(model()->data(index, GridModel::FlagsRole).toInt());
    const QString text = model()->data(index, Qt::DisplayRole).toString();
    const QRect cell = visualRect(index).adjusted(2, 0, -2, 0);
    const QFontMetrics metrics(font());
    const bool cut =
        flags.testFlag(CellFlag::WordWrapEllipsis)
            ? metrics.boundingRect(cell, Qt::TextWordWrap, text).height() > cell.height()
            : metrics.horizontalAdvance(text) > cell.width();
    if (index.isValid() && !text.isEmpty() && cut &&
        (flags & (CellFlag::SingleLineEllipsis | CellFlag::WordWrapEllipsis))) {
        QToolTip::showText(help->globalPos(), text, viewport(), cell);
    } else {
        QToolTip::hideText();
    }
    return true;
}

// F2 edits the cell of an editable grid, before any shortcut of the window that has the same key.
bool Grid::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride && m_editable &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_F2 &&
        static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier) {
        event->accept();
        return true;
    }
    return QTableView::event(event);
}

void Grid::keyPressEvent(QKeyEvent* event) {
    if (m_editable && event->key() == Qt::Key_F2) {
        startEdit(0);
        return;
    }
    const QString text = event->text();
    // Enter, Tab, Esc and Backspace carry control characters and fail isPrint(), so they keep
    // their usual meaning.
    const bool typed = text.size() == 1 && text[0].isPrint() &&
                       !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (m_editable && typed) {
        // The character's code goes to the host so the editor can begin with it: "A" arrives as
        // 65, while F2 and a double click send 0.
        startEdit(text[0].unicode());
        return;
    }
    QTableView::keyPressEvent(event);
}

void Grid::mousePressEvent(QMouseEvent* event) {
    bool doDefault = true;
    const QPoint at = event->position().toPoint();
    // The host is asked before Qt acts; clearing doDefault leaves the selection as it was.
    Q_EMIT mouseDown(event->button(), event->modifiers(), at.x(), at.y(), &doDefault);
    if (doDefault) {
        QTableView::mousePressEvent(event);
    }
}

void Grid::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    Q_EMIT mouseMove(event->buttons(), event->modifiers(), at.x(), at.y());
    QTableView::mouseMoveEvent(event);
}

void Grid::mouseReleaseEvent(QMouseEvent* event) {
    // Qt finishes its own handling first, so a mouseUp handler sees the selection already settled.
    QTableView::mouseReleaseEvent(event);
    const QPoint at = event->position().toPoint();
    Q_EMIT mouseUp(event->button(), event->modifiers(), at.x(), at.y());
}

void Grid::mouseDoubleClickEvent(QMouseEvent* event) {
    QTableView::mouseDoubleClickEvent(event);
    const QModelIndex at = indexAt(event->position().toPoint());
    if (at.isValid()) {
        Q_EMIT dblClick(at.row() + 1, at.column() + 1);
        if (m_editable) {
            startEdit(0); // as F2 does
        }
    }
}

void Grid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    if (current.isValid()) {
        Q_EMIT selectionChange(current.row() + 1, current.column() + 1);
    }
}

void Grid::onSectionResized(int section, int oldWidth, int newWidth) {
    if (m_settingWidth) {
        return;
    }
    bool cancel = false;
    Q_EMIT columnWidthChanging(section + 1, newWidth, &cancel);
    if (cancel) {
        m_settingWidth = true;
        horizontalHeader()->resizeSection(section, oldWidth);
        m_settingWidth = false;
    } else if (section < m_designWidths.size()) {
        m_designWidths[section] = newWidth; // the clerk's width, until the grid is too narrow
    }
}

void addColumns(Grid& grid, std::initializer_list<ColumnSpec> columns) {
    for (const ColumnSpec& column : columns) {
        grid.addColumn(QString::fromLatin1(column.key),
                       QCoreApplication::translate("Columns", column.header), Qt::AlignLeft,
                       column.removal ? removalImage : -1, column.width);
    }
}

} // namespace controls
