#pragma once

#include "data/ConnectionSettings.h"

namespace app {

// `--backup FILE` and `--restore FILE`: say what came of it on the terminal and give the exit
// code (0 when done).
// An existing file that is not a backup is replaced only when `force` is given.
int backUpCommand(const data::SettingsSource& settings, const QString& file, bool force);
// A restore over a shop with clerks names its clerk (see commandClerk).
int restoreCommand(const data::SettingsSource& settings, const QString& file,
                   const QString& clerkName);

// How many other sessions the server has on the shop database; -1 when it cannot be asked.
int otherServerSessions(const data::SettingsSource& settings);

} // namespace app
