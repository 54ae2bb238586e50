#pragma once

#include "data/ConnectionSettings.h"

namespace app {

// The sales window on the shop, with what it asks for beyond itself wired in: printing, the
// reports, the inventory and history windows, the shop's settings and the backups. A file named
// on the command line must be a shop already; the user's own default file is made on the first
// start. Gives the program's exit code.
int runWindowProgram(const data::StoredSettings& settings, bool fileNamed);

} // namespace app
