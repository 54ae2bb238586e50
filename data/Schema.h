#pragma once

#include "Database.h"
#include "data/SchemaVersion.h"

#include <QStringList>

namespace data {

// Creates the shop's tables, view and state list in an empty database, at the current version;
// a database that already holds them is brought up to date. With sampleData a small
// demonstration shop is added once. A database newer than the program, or one that holds
// another program's tables (kind NotAShop), is left untouched.
Outcome initialiseDatabase(Database& database, bool sampleData);

// The tables every shop has had from its first version on: a database without one of them is
// not a shop.
const QStringList& shopTables();

// Runs the upgrade steps that the database still lacks, all in one transaction, so a shop's
// database made by an earlier version opens with nothing lost. A database of a later version
// than the program's is refused (kind NewerSchema) and never written to.
Outcome upgradeDatabase(Database& database);

// How a step uses the embedded file: the window's default shop is made when missing (unless a
// restore or a daily copy left the shop's data beside it, which is told instead), --init-db
// makes it whatever lies beside it, and every other step needs a shop that is there.
enum class FileUse { CreateIfMissing, Initialise, MustBeAShop };

// Makes sure the embedded database file is a shop at the current version, creating it (in a
// private folder, readable by its owner only) when the use allows. A missing file, an empty one,
// or another program's database is refused for MustBeAShop with kind NotAShop; another
// program's database is refused for CreateIfMissing too.
Outcome prepareSqliteFile(const QString& file, FileUse use = FileUse::CreateIfMissing);

// The stored schema version; 0 when the database holds no shop tables; nothing when it could
// not be read.
std::optional<int> storedSchemaVersion(Database& database);

bool isInitialised(Database& database);

} // namespace data
