#pragma once

#include "controls/Messages.h"

#include <functional>

namespace controls {

class Grid;

// How one grid removes a row through its red "Remove" cell.
struct RemoveCellRule {
    int removeColumn = 0;
    // The Yes/No question for the selected row.
    std::function<QString(const Grid& grid, int row)> question;
    // Removes the row whose id (the item data of its first cell) is given.
    std::function<void(qint64 id)> remove;
};

// The one way a grid removes a row: a left-button release strictly inside the selected row's
// "Remove" cell, or the Delete key on a selected row that has one, asks the rule's question and,
// on Yes, calls its removal with the row's id.
void attachRemoveCell(Grid& grid, controls::Messages& messages, RemoveCellRule rule);

// Asks about the selected row when it has a "Remove" cell.
void removeSelectedRow(Grid& grid, controls::Messages& messages, const RemoveCellRule& rule);

// The remove-cell click itself, for a release at (x, y) in the grid's coordinates.
void removeCellClick(Grid& grid, controls::Messages& messages, const RemoveCellRule& rule,
                     Qt::MouseButton button, int x, int y);

} // namespace controls
