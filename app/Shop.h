#pragma once

#include "controls/Messages.h"
#include "data/ConnectionSettings.h"
#include "data/Database.h"
#include "data/Schema.h"

#include <memory>

namespace app {

// What a start does when the shop's database has a fault that a later try may not have (the
// embedded file is busy, the server is out of reach): a command stops, the window goes on and
// tells the clerk at the first action.
enum class OnFault { Stop, GoOn };

// Opens the shop for the program or a command: the embedded file made ready (created only when
// the use allows), a server database brought up to date. A database of a later version, or one
// that is not a shop, is told and gives nothing, and so is any other fault when asked to stop.
// Going on after a fault, the fault is not told but handed back in `fault`, for the caller to
// tell once its window is up.
std::unique_ptr<data::Database> openShop(const data::SettingsSource& settings,
                                         controls::Messages& messages, data::FileUse use,
                                         OnFault onFault, data::Outcome* fault = nullptr);

// What a step that writes says when a restore holds the shop's file alone.
QString restoreUnderWay();

} // namespace app
