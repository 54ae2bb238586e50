#pragma once

#include "Database.h"

namespace data {

// Creates the shop's tables, view and state list in an empty database; a database that already
// holds them is left as it is. With sampleData a small demonstration shop is added once.
DbError initialiseDatabase(Database& database, bool sampleData);

// Makes sure the embedded database file exists and holds the schema (the first start).
DbError prepareSqliteFile(const QString& file, Messages& messages);

bool isInitialised(Database& database);

} // namespace data
