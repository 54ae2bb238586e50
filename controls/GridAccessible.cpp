/*
 * Presents a grid to assistive technology as a table whose cells are made on demand. Qt gets a
 * GridAccessible from the factory; its cell() makes a GridCellAccessible when a position is first
 * asked for, registers it with Qt and keeps the id, so later requests return the same object. A
 * cell holds a guarded grid pointer and a position, and reads text, place and state from the grid
 * at each call. Kept cells are deleted on a model change and with the table. Grid positions count
 * from 1, with 0 for headers, while Qt's table interface counts from 0, so calls convert between
 * the two.
 */
#include "GridAccessible.h"

#include "Grid.h"

#include <QHeaderView>
#include <QPointer>
#include <QWindow>

namespace controls {

namespace {

// One cell, or one column header when its row is 0, or one row header when its column is 0 (the
// grid hides its row headers, but the table view counts their column when it tells assistive
// technology which cell changed, so they take their places). It reads the grid each time it is
// asked, so it never shows stale text.
class GridCellAccessible final : public QAccessibleInterface,
                                 public QAccessibleTableCellInterface,
                                 public QAccessibleActionInterface {
public:
    GridCellAccessible(Grid* grid, int row, int column)
        : m_grid(grid)
        , m_row(row)
        , m_column(column) {}

    // False once the grid is destroyed or has shrunk below this position. The bounds are inclusive
    // because 0 is a header's place: with 3 rows, rows 0 to 3 are valid.
    bool isValid() const override {
        return m_grid && m_row <= m_grid->rowCount() && m_column <= m_grid->columnCount();
    }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_grid->window()->windowHandle(); }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(m_grid);
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}

    QString text(QAccessible::Text kind) const override {
        if (kind != QAccessible::Name || !isValid()) {
            return {};
        }
        // The column is tested first, so the corner at 0, 0 is a row header without a name, while
        // the header of row 4 is named "4".
        if (m_column == 0) {
            return m_row == 0 ? QString() : QString::number(m_row);
        }
        if (m_row == 0) {
            return m_grid->model()->headerData(m_column - 1, Qt::Horizontal).toString();
        }
        return m_grid->cellText(m_row, m_column).trimmed();
    }

    QRect rect() const override {
        if (!isValid() || m_column == 0) {
            return {};
        }
        if (m_row == 0) {
            // The header is a widget of its own, so its sections are mapped to the screen from its
            // viewport and not from the grid's. The section position already takes horizontal
            // scrolling into account.
            const QHeaderView* header = m_grid->horizontalHeader();
            const int section = m_column - 1;
            const QRect area(header->sectionViewportPosition(section), 0,
                             header->sectionSize(section), header->height());
            return area.translated(header->viewport()->mapToGlobal(QPoint(0, 0)));
        }
        const QRect area = m_grid->cellRect(m_row, m_column);
        return area.translated(m_grid->viewport()->mapToGlobal(QPoint(0, 0)));
    }

    QAccessible::Role role() const override {
        if (m_column == 0) {
            return QAccessible::RowHeader;
        }
        return m_row == 0 ? QAccessible::ColumnHeader : QAccessible::Cell;
    }

    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        if (m_column == 0) {
            state.invisible = true; // the row headers are hidden
            return state;
        }
        const QRect area = m_row == 0 ? QRect() : m_grid->cellRect(m_row, m_column);
        // A cell wholly scrolled out of the viewport is offscreen; one that shows in part still
        // counts as visible. Column headers skip this test.
        if (m_row > 0 && !m_grid->viewport()->rect().intersects(area)) {
            state.invisible = true;
            state.offscreen = true;
        }
        state.selectable = m_row > 0;
        state.selected = isSelected();
        return state;
    }

    // The casts pick the right base of this object. The caller gets a bare void pointer and cannot
    // adjust it later.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableCellInterface) {
            return static_cast<QAccessibleTableCellInterface*>(this);
        }
        if (type == QAccessible::ActionInterface) {
            return static_cast<QAccessibleActionInterface*>(this);
        }
        return nullptr;
    }

    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    // Header places give -1 here and in rowIndex(); indexOfChild() adds the 1 back.
    int columnIndex() const override { return m_column - 1; }
    int rowIndex() const override { return m_row - 1; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> columnHeaderCells() const override {
        if (m_column == 0) {
            return {};
        }
        // The cast holds as long as Qt's interface for the grid is the one gridFactory() makes.
        auto* table = static_cast<GridAccessible*>(parent());
        return {table->cell(0, m_column)};
    }
    // Selection goes by row, so every cell of the selected row reports itself selected, whichever
    // column is current.
    bool isSelected() const override {
        return m_row > 0 && isValid() && m_grid->selectedRow() == m_row;
    }
    QAccessibleInterface* table() const override { return parent(); }

    QStringList actionNames() const override {
        const QString action =
            isValid() && m_row > 0 && m_column > 0 ? m_grid->columnAction(m_column) : QString();
        // The action is offered only while the cell's untrimmed text equals the action's name, so
        // other cells of the column offer nothing. An invalid cell has an empty action, which ends
        // the test before the grid pointer is used.
        if (action.isEmpty() || m_grid->cellText(m_row, m_column) != action) {
            return {};
        }
        return {action};
    }

    void doAction(const QString& name) override {
        if (!actionNames().contains(name)) {
            return;
        }
        // Later, from the event loop: the action may ask the clerk a question, and the
        // caller waits for this call to return.
        QMetaObject::invokeMethod(
            m_grid,
            [grid = m_grid, row = m_row, column = m_column, name] {
                // The grid or the row may be gone by the time the event loop gets here. The call
                // works on copies of the position, not on this cell, because forgetCells() may
                // have deleted the cell meanwhile.
                if (grid && row <= grid->rowCount()) {
                    grid->setSelectedCell(row, column);
                    Q_EMIT grid->cellAction(row, column, name);
                }
            },
            Qt::QueuedConnection);
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<Grid> m_grid;
    int m_row;
    int m_column;
};

// Returning null tells Qt that this factory does not serve the class, so others can be tried.
QAccessibleInterface* gridFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("controls::Grid") && object && object->isWidgetType()) {
        return new GridAccessible(static_cast<Grid*>(object));
    }
    return nullptr;
}

} // namespace

GridAccessible::GridAccessible(Grid* grid)
    : QAccessibleWidget(grid, QAccessible::Table) {}

GridAccessible::~GridAccessible() {
    forgetCells();
}

void GridAccessible::install() {
    // A static is initialised once, so repeated calls do not install the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(gridFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

Grid* GridAccessible::grid() const {
    return static_cast<Grid*>(widget());
}

QAccessibleInterface* GridAccessible::cell(int row, int column) const {
    if (row < 0 || row > grid()->rowCount() || column < 0 || column > grid()->columnCount()) {
        return nullptr;
    }
    // Row and column share one key: row 3, column 2 gives 300002. Keys stay distinct while column
    // numbers are below 100000.
    const qint64 key = static_cast<qint64>(row) * 100000 + column;
    if (const auto found = m_cells.constFind(key); found != m_cells.constEnd()) {
        return QAccessible::accessibleInterface(*found);
    }
    auto* made = new GridCellAccessible(grid(), row, column);
    // Registering hands the object to Qt's cache, which owns it from here on; the id is kept to
    // find it again and to delete it in forgetCells().
    m_cells.insert(key, QAccessible::registerAccessibleInterface(made));
    return made;
}

// Deletes the cell objects along with their ids, so a pointer got from cell() must not be held
// across a model change.
void GridAccessible::forgetCells() {
    for (const QAccessible::Id id : std::as_const(m_cells)) {
        QAccessible::deleteAccessibleInterface(id);
    }
    m_cells.clear();
}

// Children in the table view's own order: the header row first, and in every row the row
// header's place before the cells, as the view numbers the cell it reports.
int GridAccessible::childCount() const {
    // With 2 rows and 3 columns this is 3 * 4 = 12.
    return (grid()->rowCount() + 1) * (grid()->columnCount() + 1);
}

QAccessibleInterface* GridAccessible::child(int index) const {
    const int perRow = grid()->columnCount() + 1;
    if (index < 0 || perRow == 1) {
        return nullptr;
    }
    // With 3 columns, index 6 gives 6 / 4 = 1 and 6 % 4 = 2, so row 1, column 2. An index past the
    // end gives a row that cell() answers with null.
    return cell(index / perRow, index % perRow);
}

int GridAccessible::indexOfChild(const QAccessibleInterface* child) const {
    auto* found = const_cast<QAccessibleInterface*>(child)->tableCellInterface();
    if (!found || child->parent() != this) {
        return -1;
    }
    // The reverse of child(): row 1, column 2 has indices 0 and 1, so with 3 columns it gives 1 *
    // 4 + 1 + 1 = 6.
    return (found->rowIndex() + 1) * (grid()->columnCount() + 1) + found->columnIndex() + 1;
}

QAccessibleInterface* GridAccessible::childAt(int x, int y) const {
    const QPoint at = grid()->viewport()->mapFromGlobal(QPoint(x, y));
    const QModelIndex index = grid()->indexAt(at);
    return index.isValid() ? cell(index.row() + 1, index.column() + 1) : nullptr;
}

void* GridAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TableInterface) {
        return static_cast<QAccessibleTableInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

QAccessibleInterface* GridAccessible::cellAt(int row, int column) const {
    // Screen readers find a column's header through the cell of the first row; a grid without
    // rows answers with the header itself, so that it can be found by its headers too.
    if (row == 0 && grid()->rowCount() == 0) {
        return cell(0, column + 1);
    }
    return cell(row + 1, column + 1);
}

int GridAccessible::selectedCellCount() const {
    return grid()->selectedRow() > 0 ? 1 : 0;
}

QList<QAccessibleInterface*> GridAccessible::selectedCells() const {
    const int row = grid()->selectedRow();
    if (row == 0) {
        return {};
    }
    // A row can be selected without a column. Column 0 would be the row header's place, so column
    // 1 stands in for it.
    return {cell(row, std::max(grid()->selectedColumn(), 1))};
}

QString GridAccessible::columnDescription(int column) const {
    return grid()->model()->headerData(column, Qt::Horizontal).toString();
}

int GridAccessible::selectedRowCount() const {
    return grid()->selectedRow() > 0 ? 1 : 0;
}

int GridAccessible::columnCount() const {
    return grid()->columnCount();
}

int GridAccessible::rowCount() const {
    return grid()->rowCount();
}

QList<int> GridAccessible::selectedRows() const {
    const int row = grid()->selectedRow();
    return row > 0 ? QList<int>{row - 1} : QList<int>{};
}

bool GridAccessible::isRowSelected(int row) const {
    return grid()->selectedRow() == row + 1;
}

bool GridAccessible::selectRow(int row) {
    if (row < 0 || row >= grid()->rowCount()) {
        return false;
    }
    // The current column is kept, so selecting a row moves the selection up or down only.
    grid()->setSelectedCell(row + 1, std::max(grid()->selectedColumn(), 1));
    return true;
}

// Kept cells belong to positions, not to data, so any kind of change drops them all and cell()
// makes them anew.
void GridAccessible::modelChange(QAccessibleTableModelChangeEvent*) {
    forgetCells();
}

} // namespace controls
