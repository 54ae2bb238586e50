/*
 * Ties a grid to one removal routine that can be reached by a mouse release, the Delete key or the
 * grid's own cell action. Each route ends in removeSelectedRow, which reads the selection afresh,
 * checks the cell's text, asks the question and calls the rule's removal. attachRemoveCell sets
 * the routes up and gives each its own copy of the rule. The Messages object is held by reference,
 * so it must live as long as the grid.
 */
#include "RemoveCell.h"

#include "Grid.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <exception>

namespace {

// The context the translations of this file's texts are kept under.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(RemoveCell)
};

} // namespace

namespace controls {

void removeCellClick(Grid& grid, controls::Messages& messages, const RemoveCellRule& rule,
                     Qt::MouseButton button, int x, int y) {
    const int row = grid.selectedRow();
    // Rows and columns count from 1, so 0 means that nothing is selected.
    if (row == 0 || grid.selectedColumn() == 0 || button != Qt::LeftButton) {
        return;
    }
    const QRect cell = grid.cellRect(row, rule.removeColumn);
    // The edges do not count: in a cell at x 100 that is 60 wide, 101 to 159 are inside.
    const bool inside =
        x > cell.x() && x < cell.x() + cell.width() && y > cell.y() && y < cell.y() + cell.height();
    if (inside) {
        removeSelectedRow(grid, messages, rule);
    }
}

namespace {

// The Delete key on a selected row asks the same question as a click on its "Remove" cell.
class RemoveKey final : public QObject {
public:
    // The grid is the parent and deletes the filter with itself, so the reference to it stays
    // good.
    RemoveKey(Grid& grid, controls::Messages& messages, RemoveCellRule rule)
        : QObject(&grid)
        , m_grid(grid)
        , m_messages(messages)
        , m_rule(std::move(rule)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress ||
            static_cast<QKeyEvent*>(event)->key() != Qt::Key_Delete) {
            return QObject::eventFilter(watched, event);
        }
        removeSelectedRow(m_grid, m_messages, m_rule);
        // Delete ends here even when the row has no "Remove" cell, so the grid's own key handling
        // does not see it.
        return true;
    }

private:
    Grid& m_grid;
    controls::Messages& m_messages;
    RemoveCellRule m_rule;
};

} // namespace

void removeSelectedRow(Grid& grid, controls::Messages& messages, const RemoveCellRule& rule) {
    // The question and the removal are callbacks that may throw; catching here keeps a
    // std::exception from passing through Qt's event delivery.
    try {
        const int row = grid.selectedRow();
        if (row == 0 || grid.cellText(row, rule.removeColumn) != u"Remove") {
            return;
        }
        if (messages.askYesNo(rule.question(grid, row))) {
            rule.remove(grid.cellItemData(row, 1));
        }
    } catch (const std::exception& failure) {
        messages.inform(Text::tr("The row could not be removed: %1")
                            .arg(QString::fromLocal8Bit(failure.what())));
    }
}

void attachRemoveCell(Grid& grid, controls::Messages& messages, RemoveCellRule rule) {
    grid.installEventFilter(new RemoveKey(grid, messages, rule));
    grid.setColumnAction(rule.removeColumn, Text::tr("Remove"));
    QObject::connect(&grid, &Grid::cellAction, &grid,
                     [&grid, &messages, rule](int, int column, const QString& action) {
                         if (column == rule.removeColumn && action == u"Remove") {
                             removeSelectedRow(grid, messages, rule);
                         }
                     });
    // The rule is moved in this last use; the filter and the connection above need their copies
    // made first.
    QObject::connect(&grid, &Grid::mouseUp, &grid,
                     [&grid, &messages, rule = std::move(rule)](
                         Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y) {
                         removeCellClick(grid, messages, rule, button, x, y);
                     });
}

} // namespace controls
