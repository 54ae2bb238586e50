#pragma once

#include <QAccessibleWidget>
#include <QHash>

namespace controls {

class Grid;

// What assistive technology sees of a grid: a table of named cells under their column
// headers. A cell of a column given an action (the "Remove" cells) offers that action, so a
// screen-reader user can do what a click on the cell does.
class GridAccessible final : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit GridAccessible(Grid* grid);
    ~GridAccessible() override;
    Q_DISABLE_COPY_MOVE(GridAccessible)

    // Lets every grid be shown to assistive technology this way.
    static void install();

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface*> selectedCells() const override;
    QString columnDescription(int column) const override;
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override;
    int columnCount() const override;
    int rowCount() const override;
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override;
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int row) const override;
    bool selectRow(int row) override;
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent* event) override;

    // The cell interface for a grid row (0 is the header row) and column, both from 1.
    QAccessibleInterface* cell(int row, int column) const;

private:
    Grid* grid() const;
    void forgetCells();

    mutable QHash<qint64, QAccessible::Id> m_cells;
};

} // namespace controls
