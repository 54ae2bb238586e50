#pragma once

#include <QColor>
#include <QFont>
#include <QHash>
#include <QIcon>
#include <QPointer>
#include <QTableView>
#include <memory>
#include <vector>

namespace controls {

class GridModel;
class RowSource;

// Text-drawing flags of a cell.
enum class CellFlag : quint8 {
    SingleLineEllipsis = 0x1, // one line, cut at a word with an ellipsis
    WordWrapEllipsis = 0x2,   // wrapped at words, an ellipsis where the text runs out
    AlignRight = 0x4,
    AlignCenter = 0x8,
};
Q_DECLARE_FLAGS(CellFlags, CellFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(CellFlags)

// One cell's content and look. Colours left invalid take the grid's own.
struct CellData {
    QString text;
    CellFlags flags;
    int image = -1;
    QColor back;
    QColor fore;
    int indent = 0;
    qint64 itemData = 0;
};

enum class SortOrder { Ascending = 1, Descending = 2 };
enum class SortType { Text, Number, Date };

struct SortKey {
    int column = 1;
    SortOrder order = SortOrder::Ascending;
    SortType type = SortType::Text;
};

// The list control every window uses: keyed columns, cells with text, drawing flags, colours,
// pictures and 64-bit item data, sorting, and mouse and edit events in the grid's own terms.
// Rows and columns are numbered from 1; 0 means none. Positions of mouse events and cell
// rectangles are in the same coordinates (the grid's viewport).
class Grid final : public QTableView {
    Q_OBJECT

public:
    explicit Grid(QWidget* parent = nullptr);
    ~Grid() override;

    int addColumn(const QString& key, const QString& header, Qt::Alignment headerAlignment,
                  int headerImage, int width);
    int columnCount() const;
    int columnIndex(QStringView key) const; // 0 when no column has the key
    QString columnKey(int column) const;
    void setColumnTag(int column, const QString& tag);
    QString columnTag(int column) const;
    void setColumnSortType(int column, SortType type);
    SortType columnSortType(int column) const;
    int columnWidth(int column) const;
    // The column takes the width the others leave.
    void setStretchColumn(int column);
    // When the grid is narrower than its columns, `column` gives up width first (down to its
    // header's), then every other column a like share of what it has beyond what its header and
    // its cells on screen need, so that no column is pushed out of sight while the columns can
    // fit; the shrinking column's long texts are cut with their tooltip. A grid wider than its
    // columns gives the rest of its width to that column.
    void setShrinkColumn(int column);
    // The first `count` columns never leave the view: when the others cannot give up enough,
    // the last of them is cut at the right edge, its texts ending in an ellipsis.
    void setKeyColumns(int count);
    // Widens or narrows the column to its widest cell or its header.
    void fitColumn(int column);
    // The grid asks its layout for room for the header and this many rows.
    void setMinimumVisibleRows(int rows);
    // Cells of the column whose text is the action's name offer that action to assistive
    // technology; doing it selects the cell and emits cellAction().
    void setColumnAction(int column, const QString& action);
    QString columnAction(int column) const;
    QSize minimumSizeHint() const override;

    void clear();
    int rowCount() const;
    void setRowCount(int rows);
    // The rows are read from the source a page at a time as they come into sight, so a list of
    // any length costs the same to show; clear(), setRowCount() or cell writes end it. Cells
    // read this way are read-only, and sort() leaves their order to the source.
    // The cells of numberColumn, when given, show each row's position in the list.
    void setRowSource(std::unique_ptr<RowSource> source, int pageSize = 100, int numberColumn = 0);
    bool paged() const;
    // False while a paged list's row count is an estimate.
    bool rowCountIsExact() const;
    // The rows in sight are read again from the source, and its row count asked again.
    void refreshRows();
    // While redraw is off, rows and cells change without any painting or view updates.
    void setRedraw(bool on);
    bool redraw() const;

    void setCellText(int row, int column, const QString& text, CellFlags flags = {});
    void setCell(int row, int column, const CellData& data);
    void setCellItemData(int row, int column, qint64 itemData);
    void setCellColors(int row, int column, const QColor& back, const QColor& fore);
    void setCellFont(int row, int column, const QFont& font);
    const CellData& cell(int row, int column) const;
    QString cellText(int row, int column) const;
    // The cell's text, or a null value when nothing was ever written to it.
    QVariant cellValue(int row, int column) const;
    qint64 cellItemData(int row, int column) const;
    QFont cellFont(int row, int column) const;

    int selectedRow() const;
    int selectedColumn() const;
    void setSelectedCell(int row, int column);
    QRect cellRect(int row, int column) const;

    void sort(const QList<SortKey>& keys);

    void setRowHeight(int pixels);
    void setImageList(const QList<QIcon>& images);
    void setWholeRowSelect(bool on);
    void setEditable(bool on);
    bool editable() const { return m_editable; }
    void setHighlightColor(const QColor& color);
    void setFocusRectVisible(bool on);
    bool focusRectVisible() const { return m_focusRect; }

    // The in-place editor the host shows over a cell after an edit request; the grid watches
    // it and ends the edit on Enter, Tab, the arrow keys up and down, or when it loses the
    // focus (committing), or on Esc (without committing).
    void setEditor(QWidget* editor);
    bool isEditing() const { return m_editing; }
    void endEdit(bool commit);

Q_SIGNALS:
    void dblClick(int row, int column);
    void mouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y,
                   bool* doDefault);
    void mouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, int x, int y);
    void mouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
    void selectionChange(int row, int column);
    void columnClick(int column);
    void columnWidthChanging(int column, int width, bool* cancel);
    void requestEdit(int row, int column, int key, bool* cancel);
    void editAboutToEnd(int row, int column);
    void editEnded();
    void cellAction(int row, int column, const QString& action);
    // A paged list's row count changed, or became exact.
    void rowCountChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;

private:
    void startEdit(int key);
    void onSectionResized(int section, int oldWidth, int newWidth);
    void followShiftedRows(int by);
    void fitNumbers(int column);
    void fitColumnsToWidth();
    void keepKeyColumnsInSight(QList<int>& widths) const;
    int columnFloor(int section) const;
    int shownCellsWidth(int section) const;

    GridModel* m_model;
    QPointer<QWidget> m_editor;
    bool m_editable = false;
    bool m_focusRect = true;
    bool m_editing = false;
    int m_numberColumn = 0; // the row numbers' column of a paged list, 0 for none
    bool m_settingWidth = false;
    QList<int> m_designWidths; // each column's width as set, before any shrinking
    int m_shrinkColumn = 0;
    int m_keyColumns = 0;
    bool m_fitQueued = false;
    int m_minimumRows = 0;
    QHash<int, QString> m_columnActions;
    int m_editRow = 0;
    int m_editColumn = 0;
};

// One line of a grid's table of columns: its key, its header and its width in pixels. A removal
// column shows the removal picture in its header.
struct ColumnSpec {
    const char* key;
    const char* header;
    int width;
    bool removal = false;
};

// Adds the columns in order, their headers aligned left.
void addColumns(Grid& grid, std::initializer_list<ColumnSpec> columns);

} // namespace controls
