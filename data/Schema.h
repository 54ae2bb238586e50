#pragma once

#include "Database.h"

namespace data {

// The schema version this program writes. The base schema files make version 1; upgrade step N
// (data/schema/upgrade-N.*.sql) brings a database from version N - 1 to N.
constexpr int currentSchemaVersion = 2;

// Creates the shop's tables, view and state list in an empty database, at the current version;
// a database that already holds them is brought up to date. With sampleData a small
// demonstration shop is added once. A database newer than the program is left untouched.
DbError initialiseDatabase(Database& database, bool sampleData);

// Runs the upgrade steps that the database still lacks, all in one transaction, so a shop's
// database made by an earlier version opens with nothing lost. A database of a later version
// than the program's is refused (kind NewerSchema) and never written to.
DbError upgradeDatabase(Database& database);

// Makes sure the embedded database file exists and holds the schema (the first start).
DbError prepareSqliteFile(const QString& file, Messages& messages);

// The stored schema version; 0 when the database holds no shop tables; nothing when it could
// not be read.
std::optional<int> storedSchemaVersion(Database& database);

bool isInitialised(Database& database);

} // namespace data
