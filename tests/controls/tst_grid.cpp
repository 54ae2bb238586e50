/*
 * Tests the grid through its own calls, its signals and simulated mouse and key events. The grid
 * counts rows and columns from 1, while the Qt model, header and accessibility interfaces under it
 * count from 0, and many checks cross between the two. Most tests build a Fixture, a shown
 * three-column grid whose rows are numbered through their item data; those about focus and column
 * widths set up a grid of their own. Mouse events go to the viewport, the coordinate system
 * cellRect answers in.
 */
#include "controls/Grid.h"
#include "controls/Icons.h"

#include <QAccessible>
#include <QApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <QVBoxLayout>

using controls::CellFlag;
using controls::Grid;
using controls::SortKey;
using controls::SortOrder;
using controls::SortType;

namespace {

// A shown grid with the columns "name", "amount", "date" and the given rows.
struct Fixture {
    Grid grid;

    // A row may have fewer texts than there are columns; the cells left over are never set. The
    // size leaves room for all three columns, 350 pixels in total, and for a few rows of 20.
    explicit Fixture(const QList<QStringList>& rows = {}) {
        grid.resize(500, 300);
        grid.setRowHeight(20);
        grid.addColumn(QStringLiteral("name"), QStringLiteral("Name"), Qt::AlignLeft, -1, 150);
        grid.addColumn(QStringLiteral("amount"), QStringLiteral("Amount"), Qt::AlignRight, -1, 80);
        grid.addColumn(QStringLiteral("date"), QStringLiteral("Date"), Qt::AlignLeft, -1, 120);
        grid.setRowCount(static_cast<int>(rows.size()));
        for (int r = 0; r < rows.size(); ++r) {
            for (int c = 0; c < rows[r].size(); ++c) {
                grid.setCellText(r + 1, c + 1, rows[r][c]);
            }
            // Numbers the rows 1000, 1001 and so on in their given order, kept on the first
            // column. After a sort these values tell where each row came from, even when two rows
            // have the same text.
            grid.setCellItemData(r + 1, 1, 1000 + r);
        }
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
    }

    // Valid only for a cell in sight, since a click elsewhere in the viewport would miss it.
    QPoint centre(int row, int column) const { return grid.cellRect(row, column).center(); }
    void click(int row, int column, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(grid.viewport(), button, {}, centre(row, column));
    }
};

// Reads a column from top to bottom in the order shown, so one comparison covers both content and
// sorting.
QStringList column(const Grid& grid, int number) {
    QStringList texts;
    for (int row = 1; row <= grid.rowCount(); ++row) {
        texts.append(grid.cellText(row, number));
    }
    return texts;
}

} // namespace

class GridTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void drawsItsIconsSharpAtEveryScale();
    void shrinksColumnsToKeepEveryOneInSight();
    void keepsTheKeyColumnsInSight();
    void letsTabLeaveTheGrid();
    void tellsAssistiveTechnologyTheCellThatIsSelected();
    void findsColumnsByKey();
    void keepsCellsAndTheirLook();
    void keepsRowsWhenTheCountGrows();
    void fillsWithRedrawOffAndShowsOnce();
    void sortsByColumnsAndKeepsItemData_data();
    void sortsByColumnsAndKeepsItemData();
    void givesCellRectanglesInMouseCoordinates();
    void reportsDoubleClicks();
    void letsMouseDownHandlersStopSelection();
    void reportsHeaderClicksAndWidthChanges();
    void requestsEditsByTyping();
    void endsEditsFromTheEditor();
    void showsACutTextWholeInItsTooltip();
};

void GridTest::tellsAssistiveTechnologyTheCellThatIsSelected() {
    QList<QStringList> rows;
    // The large number of rows puts the selected cell far down among the children, where a slip in
    // the numbering shows.
    for (int r = 1; r <= 60000; ++r) {
        rows.append({QStringLiteral("name %1").arg(r), QString::number(r), QStringLiteral("d")});
    }
    Fixture f(rows);
    f.grid.setSelectedCell(43975, 2);
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&f.grid);
    // The table view reports a changed cell by its place among the children, counting the
    // header row and, in every row, its row header's place, shown or not.
    const QModelIndex selected = f.grid.currentIndex();
    // For row 43975, column 2 the index is (43974, 1) and the model has 3 columns: (43974 + 1) *
    // (3 + 1) + 1 + 1 = 175902. Leaving out the row header's place would name another cell.
    const int reported =
        (selected.row() + 1) * (f.grid.model()->columnCount() + 1) + selected.column() + 1;
    QVERIFY(reported < table->childCount());
    QAccessibleInterface* cell = table->child(reported);
    QVERIFY(cell);
    QCOMPARE(cell->text(QAccessible::Name), "43975");
    // child and indexOfChild must undo each other, and cellAt must give the same interface, so a
    // screen reader reaches one cell by any of the three ways.
    QCOMPARE(table->indexOfChild(cell), reported);
    QCOMPARE(table->tableInterface()->cellAt(43974, 1), cell);
    // The last cell of the last row is a child too.
    QCOMPARE(table->child(table->childCount() - 1)->text(QAccessible::Name), "d");
    // One past the end gives null, not a stray cell.
    QVERIFY(!table->child(table->childCount()));
}

void GridTest::findsColumnsByKey() {
    Fixture f;
    QCOMPARE(f.grid.columnCount(), 3);
    QCOMPARE(f.grid.columnIndex(u"amount"), 2);
    // Keys are compared with their case, and 0 means not found, which is free because columns
    // start at 1.
    QCOMPARE(f.grid.columnIndex(u"Amount"), 0);
    QCOMPARE(f.grid.columnKey(3), QStringLiteral("date"));
    QCOMPARE(f.grid.columnKey(4), QString());
    QCOMPARE(f.grid.columnWidth(1), 150);
    f.grid.setColumnTag(2, QStringLiteral("money"));
    f.grid.setColumnSortType(2, SortType::Number);
    QCOMPARE(f.grid.columnTag(2), QStringLiteral("money"));
    QCOMPARE(f.grid.columnSortType(2), SortType::Number);
    // Section 1 of the model is the grid's column 2, and the header shows the caption, not the
    // key.
    QCOMPARE(f.grid.model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Amount"));
}

void GridTest::keepsCellsAndTheirLook() {
    Fixture f({{QStringLiteral("Radio")}});
    // A cell never written has a null value, which is not the same as an empty text.
    QVERIFY(f.grid.cellValue(1, 2).isNull());
    // Must stay the text "05.00"; stored as a number it would lose its zeros.
    f.grid.setCellText(1, 2, QStringLiteral("05.00"), CellFlag::AlignRight);
    f.grid.setCellColors(1, 3, Qt::red, Qt::white);
    // Beyond what 32 bits can hold, so item data has to stay 64 bits wide all the way.
    f.grid.setCellItemData(1, 3, 5'000'000'000);
    QFont bold = f.grid.font();
    bold.setBold(true);
    f.grid.setCellFont(1, 1, bold);

    QCOMPARE(f.grid.cellValue(1, 2).toString(), QStringLiteral("05.00"));
    QCOMPARE(f.grid.cellItemData(1, 3), qint64(5'000'000'000));
    // Item data belongs to the cell: the value set on column 3 leaves the 1000 on column 1 alone.
    QCOMPARE(f.grid.cellItemData(1, 1), qint64(1000));
    QVERIFY(f.grid.cellFont(1, 1).bold());
    const QModelIndex amount = f.grid.model()->index(0, 1);
    QCOMPARE(amount.data(Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignRight,
             Qt::AlignRight);
    // The first colour given to setCellColors is the background.
    QCOMPARE(f.grid.model()->index(0, 2).data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::red));
    // Out of range reads and writes are harmless.
    f.grid.setCellText(9, 9, QStringLiteral("nowhere"));
    QCOMPARE(f.grid.cellText(9, 9), QString());
}

void GridTest::keepsRowsWhenTheCountGrows() {
    Fixture f({{QStringLiteral("A")}, {QStringLiteral("B")}});
    // Growing adds an empty row at the end and leaves the others, with their item data, as they
    // were; shrinking cuts from the end.
    f.grid.setRowCount(3);
    QCOMPARE(column(f.grid, 1), QStringList({"A", "B", ""}));
    QCOMPARE(f.grid.cellItemData(2, 1), qint64(1001));
    f.grid.setRowCount(1);
    QCOMPARE(column(f.grid, 1), QStringList({"A"}));
    f.grid.clear();
    // The grid's own count and the model's are both checked, as the view draws from the model.
    QCOMPARE(f.grid.rowCount(), 0);
    QCOMPARE(f.grid.model()->rowCount(), 0);
}

void GridTest::fillsWithRedrawOffAndShowsOnce() {
    Fixture f;
    QSignalSpy reset(f.grid.model(), &QAbstractItemModel::modelReset);
    QSignalSpy changed(f.grid.model(), &QAbstractItemModel::dataChanged);
    // While redraw is off the thousand steps must not reach the view one by one: no dataChanged
    // during the fill, and a single reset when it is turned on again.
    f.grid.setRedraw(false);
    for (int row = 1; row <= 1000; ++row) {
        f.grid.setRowCount(row);
        f.grid.setCellText(row, 1, QString::number(row));
    }
    QCOMPARE(changed.count(), 0);
    f.grid.setRedraw(true);
    QCOMPARE(reset.count(), 1);
    QCOMPARE(f.grid.model()->rowCount(), 1000);
    // Model row 999 is the grid's row 1000, so the last text written has arrived too.
    QCOMPARE(f.grid.model()->index(999, 0).data().toString(), QStringLiteral("1000"));
}

void GridTest::sortsByColumnsAndKeepsItemData_data() {
    QTest::addColumn<QList<SortKey>>("keys");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QList<qint64>>("itemData");
    QTest::newRow("text ascending, case ignored")
        << QList<SortKey>{{1, SortOrder::Ascending, SortType::Text}}
        << QStringList{"apple", "Banana", "cherry", "cherry"}
        << QList<qint64>{1001, 1000, 1002, 1003};
    // The two cherries stay in their first order, 1002 before 1003, although the order is
    // descending: equal rows are not turned round.
    QTest::newRow("text descending") << QList<SortKey>{{1, SortOrder::Descending, SortType::Text}}
                                     << QStringList{"cherry", "cherry", "Banana", "apple"}
                                     << QList<qint64>{1002, 1003, 1000, 1001};
    // By value -3, 9, 20, 100, which is rows 1003, 1001, 1002, 1000. Compared as text, "100" would
    // come before "9".
    QTest::newRow("numbers, not text")
        << QList<SortKey>{{2, SortOrder::Ascending, SortType::Number}}
        << QStringList{"cherry", "apple", "cherry", "Banana"}
        << QList<qint64>{1003, 1001, 1002, 1000};
    // Only the cherries tie on the name. Their dates, latest first, put February's row 1003 before
    // January's row 1002.
    QTest::newRow("second key breaks ties")
        << QList<SortKey>{{1, SortOrder::Ascending, SortType::Text},
                          {3, SortOrder::Descending, SortType::Date}}
        << QStringList{"apple", "Banana", "cherry", "cherry"}
        << QList<qint64>{1001, 1000, 1003, 1002};
}

void GridTest::sortsByColumnsAndKeepsItemData() {
    QFETCH(QList<SortKey>, keys);
    QFETCH(QStringList, names);
    QFETCH(QList<qint64>, itemData);
    Fixture f({{"Banana", "100", "2026-01-05 10:00:00"},
               {"apple", "9", "2026-01-04 10:00:00"},
               {"cherry", "20", "2026-01-01 10:00:00"},
               {"cherry", "-3", "2026-02-01 10:00:00"}});
    f.grid.sort(keys);
    QCOMPARE(column(f.grid, 1), names);
    QList<qint64> data;
    // The item data must travel with its row; comparing names alone could not tell the two
    // cherries apart.
    for (int row = 1; row <= 4; ++row) {
        data.append(f.grid.cellItemData(row, 1));
    }
    QCOMPARE(data, itemData);
}

void GridTest::givesCellRectanglesInMouseCoordinates() {
    Fixture f({{"A", "1"}, {"B", "2"}, {"C", "3"}});
    QSignalSpy up(&f.grid, &Grid::mouseUp);
    QSignalSpy selected(&f.grid, &Grid::selectionChange);
    const QRect rect = f.grid.cellRect(2, 2);
    QVERIFY(qAbs(rect.width() - 80) <= 1); // less the grid line
    QVERIFY(qAbs(rect.height() - 20) <= 1);
    f.click(2, 2);
    QCOMPARE(f.grid.selectedRow(), 2);
    QCOMPARE(f.grid.selectedColumn(), 2);
    QCOMPARE(selected.last(), QVariantList({2, 2}));
    QCOMPARE(up.count(), 1);
    // mouseUp carries button, modifiers, x and y. The point has to lie within cellRect's
    // rectangle, so a handler can compare the two without converting.
    const QPoint at(up.last()[2].toInt(), up.last()[3].toInt());
    QVERIFY(rect.contains(at));
    QCOMPARE(up.last()[0].value<Qt::MouseButton>(), Qt::LeftButton);
}

void GridTest::reportsDoubleClicks() {
    Fixture f({{"A"}, {"B"}});
    QSignalSpy doubles(&f.grid, &Grid::dblClick);
    // A single click comes first and must not be reported as a double one; the count below stays
    // at one.
    f.click(2, 1);
    QTest::mouseDClick(f.grid.viewport(), Qt::LeftButton, {}, f.centre(2, 1));
    QCOMPARE(doubles.count(), 1);
    QCOMPARE(doubles.last(), QVariantList({2, 1}));
}

void GridTest::letsMouseDownHandlersStopSelection() {
    Fixture f({{"A"}, {"B"}});
    // The handler answers through the doDefault pointer while the signal is being sent, so the
    // grid can read the answer before it selects. Here only the right button is held back.
    connect(&f.grid, &Grid::mouseDown, &f.grid,
            [](Qt::MouseButton button, Qt::KeyboardModifiers, int, int, bool* doDefault) {
                if (button == Qt::RightButton) {
                    *doDefault = false;
                }
            });
    f.click(1, 1);
    f.click(2, 1, Qt::RightButton);
    QCOMPARE(f.grid.selectedRow(), 1);
    f.click(2, 1);
    QCOMPARE(f.grid.selectedRow(), 2);
}

void GridTest::reportsHeaderClicksAndWidthChanges() {
    Fixture f({{"A"}});
    QSignalSpy clicks(&f.grid, &Grid::columnClick);
    QHeaderView* header = f.grid.horizontalHeader();
    // Ten pixels into section 1, clear of the edge where a press would drag the width; the signal
    // must give column 2.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(1) + 10, header->height() / 2));
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(clicks.last().first().toInt(), 2);

    bool refuse = true;
    // The handler reads refuse anew on each change, so the same resize is first turned down and
    // put back to 150, then let through.
    connect(&f.grid, &Grid::columnWidthChanging, &f.grid,
            [&refuse](int, int, bool* cancel) { *cancel = refuse; });
    header->resizeSection(0, 200);
    QCOMPARE(f.grid.columnWidth(1), 150);
    refuse = false;
    header->resizeSection(0, 200);
    QCOMPARE(f.grid.columnWidth(1), 200);
}

void GridTest::requestsEditsByTyping() {
    Fixture f(QList<QStringList>{{"A", "1"}});
    QSignalSpy requests(&f.grid, &Grid::requestEdit);
    f.click(1, 2);
    // The grid is not editable yet, so the key must not even raise a request.
    QTest::keyClick(&f.grid, Qt::Key_5);
    QCOMPARE(requests.count(), 0); // not editable yet
    f.grid.setEditable(true);
    // Lets only column 2 be edited; elsewhere the request is sent but cancelled.
    connect(&f.grid, &Grid::requestEdit, &f.grid,
            [](int, int column, int, bool* cancel) { *cancel = column != 2; });
    QTest::keyClick(&f.grid, Qt::Key_5);
    QCOMPARE(requests.count(), 1);
    QCOMPARE(requests.last()[0].toInt(), 1);
    QCOMPARE(requests.last()[1].toInt(), 2);
    // The typed character comes with the request, so the editor can start from it. F2, used below,
    // starts without a character and gives 0.
    QCOMPARE(requests.last()[2].toInt(), int('5'));
    QVERIFY(f.grid.isEditing());
    // Closed here so that the next click and key meet a grid that is not being edited.
    f.grid.endEdit(false);

    f.click(1, 1);
    QTest::keyClick(&f.grid, Qt::Key_F2);
    QCOMPARE(requests.last()[2].toInt(), 0);
    // The request was sent, but the handler refused column 1.
    QVERIFY(!f.grid.isEditing());
}

void GridTest::endsEditsFromTheEditor() {
    Fixture f(QList<QStringList>{{"A", "1"}});
    QLineEdit editor(f.grid.parentWidget());
    f.grid.setEditable(true);
    f.grid.setEditor(&editor);
    QSignalSpy aboutToEnd(&f.grid, &Grid::editAboutToEnd);
    QSignalSpy ended(&f.grid, &Grid::editEnded);

    // Selects the cell, then types into it: the edit starts just as it does for a user.
    const auto startEdit = [&] {
        f.click(1, 2);
        QTest::keyClick(&f.grid, Qt::Key_7);
        QVERIFY(f.grid.isEditing());
    };
    startEdit();
    QTest::keyClick(&editor, Qt::Key_Return);
    // Return sends both signals. Escape, further down, sends only editEnded, so the counts go from
    // 1 and 1 to 1 and 2.
    QCOMPARE(aboutToEnd.count(), 1);
    QCOMPARE(aboutToEnd.last(), QVariantList({1, 2}));
    QCOMPARE(ended.count(), 1);

    startEdit();
    QTest::keyClick(&editor, Qt::Key_Escape);
    QCOMPARE(aboutToEnd.count(), 1);
    QCOMPARE(ended.count(), 2);
    QVERIFY(!f.grid.isEditing());
}

void GridTest::letsTabLeaveTheGrid() {
    QWidget window;
    // Qt's tab order follows the order in which the widgets are made: before, grid, after.
    auto* before = new QLineEdit(&window);
    auto* grid = new controls::Grid(&window);
    auto* after = new QLineEdit(&window);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(before);
    layout->addWidget(grid);
    layout->addWidget(after);
    grid->addColumn("a", "A", Qt::AlignLeft, -1, 50);
    grid->addColumn("b", "B", Qt::AlignLeft, -1, 50);
    grid->setRowCount(2);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    grid->setFocus();
    grid->setSelectedCell(2, 2); // the last cell
    QTest::keyClick(grid, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), after);
    grid->setFocus();
    // The selection is still on the last cell, not the first, so this shows that Backtab leaves
    // the grid at once instead of stepping back through the cells.
    QTest::keyClick(grid, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), before);
}

// The icons are vector pictures: at twice the scale they come drawn with twice the pixels, not
// a small picture stretched.
void GridTest::drawsItsIconsSharpAtEveryScale() {
    for (const char* name : {"remove", "arrow-up", "arrow-down", "print", "first", "previous",
                             "next", "last", "zoom-in", "zoom-out", "whole-page", "copy"}) {
        const QIcon icon = controls::programIcon(name);
        QVERIFY2(!icon.isNull(), name);
        for (const qreal scale : {1.0, 2.0, 3.0}) {
            // 24 is the size in logical pixels; at scale 2 the picture must really have 48 by 48.
            const QPixmap drawn = icon.pixmap(QSize(24, 24), scale);
            QCOMPARE(drawn.size(), QSize(24, 24) * scale);
            const QImage image = drawn.toImage();
            // Counts pixels that are more than half opaque. The limit grows with the area, 8, 32
            // and 72 for the three scales.
            int inked = 0;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    inked += image.pixelColor(x, y).alpha() > 128 ? 1 : 0;
                }
            }
            // Drawn, and with more pixels at a larger scale rather than the same stretched.
            QVERIFY2(inked > 8 * scale * scale, name);
        }
    }
    const QIcon removal = controls::windowImages().at(controls::removalImage);
    QCOMPARE(removal.pixmap(QSize(24, 24), 2.0).size(), QSize(48, 48));
}

// The key columns (number and status) stay in sight however narrow the list: the last of them is
// cut at the right edge.
void GridTest::keepsTheKeyColumnsInSight() {
    Grid grid;
    for (const auto& [header, width] :
         QList<std::pair<const char*, int>>{{"No.", 50}, {"Status", 200}, {"Date", 120}}) {
        grid.addColumn(QString::fromLatin1(header), QString::fromLatin1(header), Qt::AlignLeft, -1,
                       width);
    }
    // The date gives way first, but number and status alone need 250 pixels, more than the 180 set
    // below, so the status column must shrink too.
    grid.setShrinkColumn(3);
    grid.setKeyColumns(2);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    grid.resize(180, 200);
    // Lets pending events run, so that the columns have their new widths before they are read.
    QCoreApplication::processEvents();
    QVERIFY(grid.columnWidth(1) + grid.columnWidth(2) <= grid.viewport()->width());
    // Cut, but still wide enough to be seen.
    QVERIFY(grid.columnWidth(2) >= 40);
    grid.resize(600, 200);
    QCoreApplication::processEvents();
    // The narrow width was only temporary: the column's own 200 must come back.
    QCOMPARE(grid.columnWidth(2), 200);
}

// A stock list in a narrow pane: the description gives up width first, down to a few characters
// (its caption then ends in an ellipsis), then the others down to their headers, and no column
// is left past the right edge; wide again, each has its own width and the description the rest.
void GridTest::shrinksColumnsToKeepEveryOneInSight() {
    Grid grid;
    // The widths add up to 580, more than any of the three narrow sizes tried below.
    const QList<std::pair<const char*, int>> columns = {
        {"No.", 50},       {"Model No.", 100}, {"Description", 170}, {"QOH", 50},
        {"Available", 60}, {"Price", 70},      {"remove", 80}};
    for (const auto& [header, width] : columns) {
        grid.addColumn(QString::fromLatin1(header), QString::fromLatin1(header), Qt::AlignLeft, -1,
                       width);
    }
    grid.setShrinkColumn(3);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    // Right edge of the last column: the left edge of section 6 plus the width of column 7, the
    // same column counted from 0 and from 1.
    const auto lastEdge = [&] {
        return grid.horizontalHeader()->sectionViewportPosition(6) + grid.columnWidth(7);
    };
    for (const int width : {520, 440, 380}) {
        grid.resize(width, 200);
        QCoreApplication::processEvents();
        QVERIFY2(lastEdge() <= grid.viewport()->width(), qPrintable(QString::number(width)));
        QVERIFY(grid.columnWidth(3) >= 60);
        for (int column = 1; column <= 7; ++column) {
            // A column other than the description may shrink no further than its header needs, or
            // its own width if that is smaller.
            QVERIFY(column == 3 ||
                    grid.columnWidth(column) >=
                        std::min(columns[column - 1].second,
                                 grid.horizontalHeader()->sectionSizeHint(column - 1)));
        }
    }
    grid.resize(900, 200);
    QCoreApplication::processEvents();
    for (int column = 1; column <= 7; ++column) {
        if (column != 3) {
            // With room again, a column has its own width, or its header's where that is wider.
            QCOMPARE(grid.columnWidth(column),
                     std::max(columns[column - 1].second,
                              grid.horizontalHeader()->sectionSizeHint(column - 1)));
        }
    }
    // The description takes the rest of the width.
    QCOMPARE(lastEdge(), grid.viewport()->width());
}

// The macro needs only the class, so the test defined below it runs as well: Qt finds the slots
// through the meta-object in the included moc file.
QTEST_MAIN(GridTest)
// A description cut short with an ellipsis shows whole in its tooltip; one that fits has none.
void GridTest::showsACutTextWholeInItsTooltip() {
    const QString longText =
        QStringLiteral("Double-DIN 6.8in touchscreen receiver with wireless phone mirroring");
    Fixture f({{longText, QStringLiteral("1"), QStringLiteral("d")},
               {QStringLiteral("Radio"), QStringLiteral("2"), QStringLiteral("d")}});
    // Written again with the ellipsis flag, which the Fixture does not set. The first text is far
    // wider than its 150-pixel column, the second fits.
    f.grid.setCellText(1, 1, longText, CellFlag::SingleLineEllipsis);
    f.grid.setCellText(2, 1, QStringLiteral("Radio"), CellFlag::SingleLineEllipsis);
    const auto tooltipAt = [&](int row) {
        // Sends the tooltip event straight to the viewport, so the test need not wait for the
        // mouse to rest there.
        QHelpEvent help(QEvent::ToolTip, f.centre(row, 1),
                        f.grid.viewport()->mapToGlobal(f.centre(row, 1)));
        QApplication::sendEvent(f.grid.viewport(), &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    QCOMPARE(tooltipAt(1), longText);
    QToolTip::hideText();
    // Qt hides a tooltip with a short delay. Without the wait, the first row's text would still be
    // showing and be taken for the second row's.
    QTRY_VERIFY(!QToolTip::isVisible());
    QCOMPARE(tooltipAt(2), QString());
}

#include "tst_grid.moc"
