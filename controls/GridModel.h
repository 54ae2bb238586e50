#pragma once

#include "Grid.h"
#include "PagedRows.h"

#include <QAbstractTableModel>
#include <QTimer>
#include <memory>

namespace controls {

struct GridColumn {
    QString key;
    QString header;
    Qt::Alignment headerAlignment = Qt::AlignLeft;
    int headerImage = -1;
    QString tag;
    SortType sortType = SortType::Text;
};

// The grid's rows: one flat vector of cells, row after row. While deferred (the grid's redraw
// is off) it changes without telling the view, and tells it once when redraw comes back on.
class GridModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Role { FlagsRole = Qt::UserRole + 1, IndentRole };

    explicit GridModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    void addColumn(GridColumn column);
    const std::vector<GridColumn>& columns() const { return m_columns; }
    GridColumn& column(int index) { return m_columns[static_cast<size_t>(index)]; }

    void setRowCount(int rows);
    void setDeferred(bool deferred);
    bool deferred() const { return m_deferred; }

    bool contains(int row, int column) const;
    const CellData& cell(int row, int column) const;
    // Changes one cell (0-based) and tells the view unless deferred.
    template <typename Change> void change(int row, int column, Change&& apply) {
        if (!contains(row, column) || m_window) {
            return;
        }
        apply(m_cells[offset(row, column)]);
        m_written[offset(row, column)] = true;
        if (!m_deferred) {
            const QModelIndex at = index(row, column);
            Q_EMIT dataChanged(at, at);
        }
    }
    bool written(int row, int column) const;
    void setCellFont(int row, int column, const QFont& font);
    QFont cellFont(int row, int column) const;

    void setImages(const QList<QIcon>& images);
    void sortRows(const QList<SortKey>& keys);

    // The rows are read from the source a page at a time as they are shown, in place of the
    // rows written cell by cell; a row count or writes of cells go back to written rows.
    void setRowSource(std::unique_ptr<RowSource> source, int pageSize, int numberColumn = -1);
    bool paged() const { return m_window != nullptr; }
    // Whether the row count is the list's real length rather than an estimate.
    bool rowCountIsExact() const { return !m_window || m_window->countIsExact(); }
    // The rows shown are read again from the source.
    void refreshRows();

Q_SIGNALS:
    // Read rows turned out to belong this many positions further on (negative: nearer the
    // start) than where they were shown.
    void rowsShifted(int by);
    // The paged rows' count changed, or became exact.
    void rowCountChanged();

private:
    size_t offset(int row, int column) const {
        return static_cast<size_t>(row) * m_columns.size() + static_cast<size_t>(column);
    }
    void resize(int rows, size_t columns);
    void dropRowSource();
    void scheduleSync() const;
    void syncWithWindow();
    void scheduleReadAhead(int row) const;
    void readAhead() const;

    std::vector<GridColumn> m_columns;
    std::vector<CellData> m_cells;
    std::vector<bool> m_written;
    std::vector<QFont> m_fonts;
    std::vector<qint16> m_fontOfCell;
    QList<QIcon> m_images;
    int m_rows = 0;
    bool m_deferred = false;
    std::unique_ptr<RowWindow> m_window;
    int m_shownRows = 0; // paged: the row count the view has been told
    mutable bool m_syncScheduled = false;
    mutable int m_readAheadRow = -1; // the furthest row shown since the last read ahead
    mutable QTimer m_restTimer;      // a new list's rows past its first screen wait for it
    mutable bool m_readAheadQueued = false;
};

} // namespace controls
