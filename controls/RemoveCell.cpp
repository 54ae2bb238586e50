#include "RemoveCell.h"

#include "Grid.h"

#include <exception>

namespace controls {

void removeCellClick(Grid& grid, data::Messages& messages, const RemoveCellRule& rule,
                     Qt::MouseButton button, int x, int y) {
    try {
        const int row = grid.selectedRow();
        if (row == 0 || grid.selectedColumn() == 0 || button != Qt::LeftButton) {
            return;
        }
        const QRect cell = grid.cellRect(row, rule.removeColumn);
        const bool inside = x > cell.x() && x < cell.x() + cell.width() && y > cell.y() &&
                            y < cell.y() + cell.height();
        if (!inside || grid.cellText(row, rule.removeColumn) != u"Remove") {
            return;
        }
        if (messages.askYesNo(rule.question(grid, row))) {
            rule.remove(grid.cellItemData(row, 1));
        }
    } catch (const std::exception& failure) {
        messages.inform(rule.failureLabel + QString::fromLocal8Bit(failure.what()));
    }
}

void attachRemoveCell(Grid& grid, data::Messages& messages, RemoveCellRule rule) {
    QObject::connect(&grid, &Grid::mouseUp, &grid,
                     [&grid, &messages, rule = std::move(rule)](
                         Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y) {
                         removeCellClick(grid, messages, rule, button, x, y);
                     });
}

} // namespace controls
