#pragma once

#include "data/Database.h"

namespace app {

// `--init-db --owner NAME`: the shop's first clerk, an owner, whose password is read from
// standard input (asked without echo on a terminal), never from the command line or the
// environment. Gives the exit code.
int addOwnerCommand(data::Database& database, const QString& name);

// The demo shop's clerks (an owner, a manager and two clerks, as the README lists them), when
// the shop has none yet.
data::Outcome addSampleClerks(data::Database& database);

} // namespace app
