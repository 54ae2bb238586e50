#pragma once

#include "data/Database.h"

#include <QMap>
#include <QStringList>

namespace testsupport {

// The shops of every schema version kept in tests/data/schema-versions: how they are written,
// and how an upgraded one is compared with a new shop.

// Writes into an empty database what a shop of `version` held: the base schema, each upgrade
// step up to that version, and after each step the rows a shop would have written then
// (rows-N.sql, or rows-N.sqlite.sql / rows-N.postgres.sql where the back ends differ).
data::Outcome writeSchemaVersion(data::Database& database, int version);

// The schema as the database describes it, a line each: on SQLite every table, index, trigger
// and view with its statement; on PostgreSQL every column with its type, nullability and
// default, every constraint, index, trigger, view and function with its definition.
QStringList describeSchema(data::Database& database);

// A table's rows: its columns, and each row as a line of their values, the lines sorted.
struct Rows {
    QStringList columns;
    QStringList lines;

    bool operator==(const Rows&) const = default;
};
using TableRows = QMap<QString, Rows>;
// Every row of every table (the full-text index's own tables left out).
TableRows readRows(data::Database& database);
// The same tables as `before`, with only the columns they had then (a column added since is
// left out).
TableRows readRows(data::Database& database, const TableRows& before);

// The folder of the schema versions in the source tree.
QString schemaVersionsFolder();

} // namespace testsupport
