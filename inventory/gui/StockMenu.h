#pragma once

#include "clerks/core/Roles.h"
#include "controls/Messages.h"
#include "data/Database.h"
#include "printing/gui/PrintRun.h"

#include <functional>

class QMenu;
class QWidget;

namespace inventory {

// What the stock commands need from the window that offers them.
struct StockCommands {
    data::Database& database;
    controls::Messages& messages;
    std::function<printing::PrintRun&()> printRun;
    std::function<bool(clerks::Permission)> permit;
    std::function<void()> stockChanged; // the list and the record are read again
    std::function<void()> suppliersChanged;
};

// The stock commands as a menu: Suppliers..., Reorder..., Receive Stock..., Walk-in
// Delivery..., Count Stock..., Stock Valuation..., Stock Movements.... Each asks for the
// permission it needs first.
QMenu* makeStockMenu(QWidget* owner, const StockCommands& commands);

} // namespace inventory
