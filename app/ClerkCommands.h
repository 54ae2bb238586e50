#pragma once

#include "clerks/core/Roles.h"
#include "data/Database.h"

#include <optional>

namespace app {

// `--init-db --owner NAME`: the shop's first clerk, an owner, whose password is read from
// standard input (asked without echo on a terminal), never from the command line or the
// environment. Gives the exit code.
int addOwnerCommand(data::Database& database, const QString& name);

// Who runs a command-line step that restores or imports. A shop without clerks (or from before
// clerks) needs nobody and gives the computer's user name. Otherwise the step names a clerk with
// --clerk NAME, whose PIN or password is read from standard input and whose role must allow the
// step; nothing when refused, after saying why on the terminal.
// An action of none: a step only an owner or manager may run (reading the audit trail).
std::optional<QString> commandClerk(data::Database& database, const QString& name,
                                    std::optional<clerks::Permission> action);

// Records a step done from the command line in the audit trail: what, by whom, on which file.
// Names the clerk, and the command line as the workstation, in the rows the database writes for
// the step from now on; gives the name back.
QString namedForTheTrail(data::Database& database, const QString& clerk);

void recordCommandStep(data::Database& database, const QString& action, const QString& clerk,
                       const QString& file);

// The demo shop's clerks (an owner, a manager and two clerks, as the README lists them), when
// the shop has none yet.
data::Outcome addSampleClerks(data::Database& database);

} // namespace app
