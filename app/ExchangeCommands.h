#pragma once

#include "data/ConnectionSettings.h"

#include <QStringList>

namespace app {

// --import-products / --import-customers FILE [--dry-run], --export-products /
// --export-customers FILE, --export-tickets and --export-audit FROM TO FILE: say what came of
// it and give the exit code.
// An import that writes names its clerk when the shop has clerks (see commandClerk).
int importCommand(const data::SettingsSource& settings, const QString& what, const QString& file,
                  bool dryRun, const QString& clerkName);
// An existing file that is not CSV text is replaced only when `force` is given.
// Checks that every product's quantity on hand is what the stock ledger adds up to; says which
// are not and fails when any is off.
int checkStockCommand(const data::SettingsSource& settings);

// The audit trail is written only for an owner or manager named with --clerk (see
// commandClerk), in a shop with clerks.
int exportCommand(const data::SettingsSource& settings, const QString& what,
                  const QStringList& arguments, bool force, const QString& clerkName = {});

// `--export-calendar FILE.ics`: the appointments of the next 60 days as an iCalendar file. An
// existing file that is not one is replaced only when `force` is given.
int exportCalendarCommand(const data::SettingsSource& settings, const QString& file, bool force);

} // namespace app
