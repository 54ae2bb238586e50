/*
 * Serves a grid's cells to Qt's item views from one of two stores: cells written one by one into
 * flat vectors, or a window of rows read a page at a time from a source. Reads go through cell(),
 * which picks the store. A paged read may fetch rows and change the window's count, so the
 * window's listener only queues syncWithWindow(), which later brings the view into line. Paged
 * reads also note the furthest row shown, from which readAhead() fetches more after a queued call
 * or the rest timer.
 */
#include "GridModel.h"

#include <QDateTime>
#include <algorithm>
#include <numeric>

namespace controls {

namespace {

// cell() hands out a reference, so a miss needs an object that outlives the call; the misses share
// this one.
const CellData& emptyCell() {
    static const CellData empty;
    return empty;
}

Qt::Alignment cellAlignment(CellFlags flags) {
    if (flags.testFlag(CellFlag::AlignRight)) {
        return Qt::AlignRight | Qt::AlignVCenter;
    }
    if (flags.testFlag(CellFlag::AlignCenter)) {
        return Qt::AlignHCenter | Qt::AlignVCenter;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

// Text that does not parse as a number counts as 0. The type matters: "12" sorts after "9" as a
// number but before it as text.
int compareCells(const QString& left, const QString& right, SortType type) {
    switch (type) {
    case SortType::Number: {
        const double a = left.trimmed().toDouble();
        const double b = right.trimmed().toDouble();
        return a < b ? -1 : (b < a ? 1 : 0);
    }
    case SortType::Date: {
        const QDateTime a = QDateTime::fromString(left.trimmed(), Qt::ISODate);
        const QDateTime b = QDateTime::fromString(right.trimmed(), Qt::ISODate);
        return a < b ? -1 : (b < a ? 1 : 0);
    }
    case SortType::Text:
        break;
    }
    return left.compare(right, Qt::CaseInsensitive);
}

// A clerk rests from typing when no key came for this long.
constexpr int restMs = 150;

} // namespace

GridModel::GridModel(QObject* parent)
    : QAbstractTableModel(parent) {
    m_restTimer.setSingleShot(true);
    m_restTimer.setInterval(restMs);
    connect(&m_restTimer, &QTimer::timeout, this, [this] { readAhead(); });
}

// For paged rows this is the count the view was last told, not the window's live one: a read
// during painting can change the latter, and Qt requires the count to move only between the begin
// and end calls.
int GridModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid()) {
        return 0;
    }
    return m_window ? m_shownRows : m_rows;
}

int GridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_columns.size());
}

bool GridModel::contains(int row, int column) const {
    return row >= 0 && row < rowCount() && column >= 0 &&
           column < static_cast<int>(m_columns.size());
}

// The reference holds only until the next read or change: a paged read may move or drop the rows
// held in the window, and a resize moves the written ones.
const CellData& GridModel::cell(int row, int column) const {
    if (!contains(row, column)) {
        return emptyCell();
    }
    if (!m_window) {
        return m_cells[offset(row, column)];
    }
    // This may read from the source on the spot. It gives null when the read failed or the
    // window's count has already shrunk below what the view was told.
    const PagedRow* read = m_window->row(row);
    if (read == nullptr || static_cast<size_t>(column) >= read->cells.size()) {
        return emptyCell();
    }
    scheduleReadAhead(row);
    return read->cells[static_cast<size_t>(column)];
}

bool GridModel::written(int row, int column) const {
    if (m_window) {
        return contains(row, column);
    }
    return contains(row, column) && m_written[offset(row, column)];
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
    if (!contains(index.row(), index.column())) {
        return {};
    }
    const CellData& cell = this->cell(index.row(), index.column());
    switch (role) {
    case Qt::DisplayRole:
        return cell.text;
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(cellAlignment(cell.flags));
    case Qt::DecorationRole:
        return cell.image >= 0 && cell.image < m_images.size() ? QVariant(m_images[cell.image])
                                                               : QVariant();
    case Qt::BackgroundRole:
        return cell.back.isValid() ? QVariant(cell.back) : QVariant();
    case Qt::ForegroundRole:
        return cell.fore.isValid() ? QVariant(cell.fore) : QVariant();
    case Qt::FontRole: {
        // Paged rows have no per-cell fonts, and their row numbers must not be used as offsets
        // into the vector for written cells.
        if (m_fontOfCell.empty() || m_window) {
            return {};
        }
        const int font = m_fontOfCell[offset(index.row(), index.column())];
        return font >= 0 ? QVariant(m_fonts[static_cast<size_t>(font)]) : QVariant();
    }
    case FlagsRole:
        return static_cast<int>(cell.flags.toInt());
    case IndentRole:
        return cell.indent;
    default:
        return {};
    }
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 ||
        section >= static_cast<int>(m_columns.size())) {
        return {};
    }
    const GridColumn& column = m_columns[static_cast<size_t>(section)];
    switch (role) {
    case Qt::DisplayRole:
        return column.header;
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(column.headerAlignment | Qt::AlignVCenter);
    case Qt::DecorationRole:
        return column.headerImage >= 0 && column.headerImage < m_images.size()
                   ? QVariant(m_images[column.headerImage])
                   : QVariant();
    default:
        return {};
    }
}

void GridModel::resize(int rows, size_t columns) {
    const size_t cells = static_cast<size_t>(rows) * columns;
    if (columns == m_columns.size()) {
        // Rows added or dropped at the end: the vectors grow in place, so filling a grid row
        // by row stays linear.
        m_cells.resize(cells);
        m_written.resize(cells);
        if (!m_fontOfCell.empty()) {
            m_fontOfCell.resize(cells, -1);
        }
        m_rows = rows;
        return;
    }
    // A new row width moves the kept cells: going from 2 to 3 columns, row 1 column 0 moves from
    // index 2 to 3. Cell fonts are not carried over.
    std::vector<CellData> moved(cells);
    std::vector<bool> written(cells);
    const size_t keepColumns = std::min(columns, m_columns.size());
    const int keepRows = std::min(rows, m_rows);
    for (int r = 0; r < keepRows; ++r) {
        for (size_t c = 0; c < keepColumns; ++c) {
            moved[static_cast<size_t>(r) * columns + c] = std::move(m_cells[offset(r, int(c))]);
            written[static_cast<size_t>(r) * columns + c] = m_written[offset(r, int(c))];
        }
    }
    m_cells = std::move(moved);
    m_written = std::move(written);
    m_fontOfCell.clear();
    m_fonts.clear();
    m_rows = rows;
}

void GridModel::addColumn(GridColumn column) {
    const int at = static_cast<int>(m_columns.size());
    if (!m_deferred) {
        beginInsertColumns({}, at, at);
    }
    const int rows = m_rows;
    // The cells are laid out anew before the column is added, because resize() finds the old cells
    // through offset(), which multiplies by the present number of columns.
    resize(rows, m_columns.size() + 1);
    m_columns.push_back(std::move(column));
    if (!m_deferred) {
        endInsertColumns();
    }
}

void GridModel::setRowCount(int rows) {
    // Leaving a paged list comes first: it empties the grid, so the count below is then compared
    // with 0 and the rows added are blank.
    dropRowSource();
    rows = std::max(rows, 0);
    if (rows == m_rows) {
        return;
    }
    if (m_deferred) {
        resize(rows, m_columns.size());
        return;
    }
    if (rows > m_rows) {
        beginInsertRows({}, m_rows, rows - 1);
        resize(rows, m_columns.size());
        endInsertRows();
    } else {
        beginRemoveRows({}, rows, m_rows - 1);
        resize(rows, m_columns.size());
        endRemoveRows();
    }
}

// The model reset stays open for as long as the model is deferred. Repeated calls with the same
// value do nothing, which keeps begin and end paired; calls do not nest, so one false ends it.
void GridModel::setDeferred(bool deferred) {
    if (deferred == m_deferred) {
        return;
    }
    m_deferred = deferred;
    if (deferred) {
        beginResetModel();
    } else {
        endResetModel();
    }
}

void GridModel::setCellFont(int row, int column, const QFont& font) {
    if (!contains(row, column) || m_window) {
        return;
    }
    // The per-cell vector exists only once some cell has a font. It holds positions in m_fonts,
    // where equal fonts are kept once, and -1 for a cell without one.
    if (m_fontOfCell.empty()) {
        m_fontOfCell.assign(m_cells.size(), -1);
    }
    auto known = std::find(m_fonts.begin(), m_fonts.end(), font);
    if (known == m_fonts.end()) {
        m_fonts.push_back(font);
        known = m_fonts.end() - 1;
    }
    m_fontOfCell[offset(row, column)] = static_cast<qint16>(known - m_fonts.begin());
    if (!m_deferred) {
        Q_EMIT dataChanged(index(row, column), index(row, column));
    }
}

QFont GridModel::cellFont(int row, int column) const {
    if (m_fontOfCell.empty() || !contains(row, column)) {
        return {};
    }
    const int font = m_fontOfCell[offset(row, column)];
    return font >= 0 ? m_fonts[static_cast<size_t>(font)] : QFont();
}

void GridModel::setImages(const QList<QIcon>& images) {
    m_images = images;
    if (!m_deferred && m_rows > 0) {
        Q_EMIT dataChanged(index(0, 0), index(m_rows - 1, columnCount() - 1));
    }
}

// Works out the new order on row numbers first, then moves the cells, since the comparisons still
// read them in place. Key columns count from 1; one out of range is skipped. Rows equal on all
// keys keep their order, descending or not.
void GridModel::sortRows(const QList<SortKey>& keys) {
    if (m_window) {
        return; // a paged list comes in its source's order
    }
    std::vector<int> order(static_cast<size_t>(m_rows));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        for (const SortKey& key : keys) {
            const int column = key.column - 1;
            if (column < 0 || column >= columnCount()) {
                continue;
            }
            const int result = compareCells(cell(a, column).text, cell(b, column).text, key.type);
            if (result != 0) {
                return key.order == SortOrder::Descending ? result > 0 : result < 0;
            }
        }
        return false;
    });
    if (!m_deferred) {
        Q_EMIT layoutAboutToBeChanged();
    }
    const size_t width = m_columns.size();
    std::vector<CellData> cells(m_cells.size());
    std::vector<bool> written(m_written.size());
    std::vector<qint16> fonts(m_fontOfCell.size());
    for (size_t r = 0; r < order.size(); ++r) {
        for (size_t c = 0; c < width; ++c) {
            // order[r] is the old row that goes to r: with the order 2, 0, 1, the new row 0 takes
            // old row 2. Text, written marks and fonts move together, as all three share one
            // offset.
            const size_t from = static_cast<size_t>(order[r]) * width + c;
            cells[r * width + c] = std::move(m_cells[from]);
            written[r * width + c] = m_written[from];
            if (!fonts.empty()) {
                fonts[r * width + c] = m_fontOfCell[from];
            }
        }
    }
    m_cells = std::move(cells);
    m_written = std::move(written);
    m_fontOfCell = std::move(fonts);
    if (!m_deferred) {
        Q_EMIT layoutChanged();
    }
}

void GridModel::setRowSource(std::unique_ptr<RowSource> source, int pageSize, int numberColumn) {
    if (!m_deferred) {
        beginResetModel();
    }
    // The written cells are given up for good; dropping the source later leaves an empty grid, not
    // these rows.
    m_cells.clear();
    m_written.clear();
    m_fontOfCell.clear();
    m_fonts.clear();
    m_rows = 0;
    // The rest before reading ahead starts again with the new list's first paint.
    m_restTimer.stop();
    m_readAheadRow = -1;
    m_window = std::make_unique<RowWindow>(std::move(source), pageSize);
    m_window->setListener([this] { scheduleSync(); });
    m_window->setNumberColumn(numberColumn);
    m_shownRows = m_window->count();
    // Changes noted so far are thrown away: the reset already gives the view this count, and the
    // next sync should report only what comes after it.
    m_window->changes();
    if (!m_deferred) {
        endResetModel();
    }
}

void GridModel::dropRowSource() {
    if (!m_window) {
        return;
    }
    if (!m_deferred) {
        beginResetModel();
    }
    m_window.reset();
    m_shownRows = 0;
    if (!m_deferred) {
        endResetModel();
    }
}

void GridModel::refreshRows() {
    if (!m_window) {
        return;
    }
    // The view is told at once here, not through the queue, so this must not be called while the
    // view is reading rows.
    m_window->refresh();
    syncWithWindow();
}

// The view is told of changes of the count or of positions after it has finished painting,
// never from inside a call that reads rows for it.
void GridModel::scheduleSync() const {
    // Many reads in one paint may ask for this; the flag folds them into one queued call.
    if (m_syncScheduled) {
        return;
    }
    m_syncScheduled = true;
    auto* self = const_cast<GridModel*>(this);
    QMetaObject::invokeMethod(
        self, [self] { self->syncWithWindow(); }, Qt::QueuedConnection);
}

void GridModel::syncWithWindow() {
    // Cleared before the signals below: a view that reads rows in answer to them may change the
    // window again, and that needs a new sync.
    m_syncScheduled = false;
    if (!m_window) {
        return;
    }
    const RowWindow::Changes changes = m_window->changes();
    const int target = m_window->count();
    // Rows are added or removed at the end, wherever the change was: from 100 shown to 130, rows
    // 100 to 129 are inserted. The dataChanged below then has the view read the rest again.
    if (target > m_shownRows) {
        beginInsertRows({}, m_shownRows, target - 1);
        m_shownRows = target;
        endInsertRows();
    } else if (target < m_shownRows) {
        beginRemoveRows({}, target, m_shownRows - 1);
        m_shownRows = target;
        endRemoveRows();
    }
    // Sent after the count is settled, so that a receiver moving its position by the shift finds
    // the new rows in the model.
    if (changes.shift != 0) {
        Q_EMIT rowsShifted(changes.shift);
    }
    if (changes.countChanged) {
        Q_EMIT rowCountChanged();
    }
    if (m_shownRows > 0 && !m_columns.empty()) {
        Q_EMIT dataChanged(index(0, 0), index(m_shownRows - 1, columnCount() - 1));
    }
}

// The rows after those shown are read ahead once the screen is painted, so that the next
// screen is at hand. A new list's, past the first screen of a search, wait until the clerk
// rests from typing: the next keystroke would only replace them.
void GridModel::scheduleReadAhead(int row) const {
    m_readAheadRow = std::max(m_readAheadRow, row);
    if (m_window && m_readAheadRow < m_window->pageSize()) {
        // A running timer is left alone, so repaints do not put off the reading. setRowSource()
        // stops it, so each new list waits its full time. With pages of 50, rows 0 to 49 wait here
        // and row 50 goes straight to the queue.
        if (!m_restTimer.isActive()) {
            m_restTimer.start();
        }
        return;
    }
    m_restTimer.stop();
    if (std::exchange(m_readAheadQueued, true)) {
        return;
    }
    // Queued because cell() still holds a pointer into the window's rows when it calls this;
    // reading now could move them under it.
    QMetaObject::invokeMethod(
        const_cast<GridModel*>(this),
        [this] {
            m_readAheadQueued = false;
            readAhead();
        },
        Qt::QueuedConnection);
}

void GridModel::readAhead() const {
    // Taking the row also resets it, so if both the timer and a queued call arrive, the second
    // finds -1 and does nothing.
    const int furthest = std::exchange(m_readAheadRow, -1);
    if (m_window && furthest >= 0) {
        m_window->readAhead(furthest);
    }
}

} // namespace controls
