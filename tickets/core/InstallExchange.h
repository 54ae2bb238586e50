#pragma once

#include "data/CsvImport.h"

namespace tickets {

// The install price list as CSV ("Category", "Description", "Ours", "COG", "Minutes"): a list
// imported (its rows added), and the whole list exported.
QList<data::ImportColumn> installColumns();
data::Report importInstallWork(data::Database& database, const QString& file, bool dryRun);
data::Report exportInstallWork(data::Database& database, const QString& file);

} // namespace tickets
