/*
 * Builds a shop database of a chosen schema version by running SQL scripts from the source tree,
 * and turns a database's schema and rows into lines of text that can be compared with those of
 * another. Writing runs the scripts in a fixed order and returns the first failure. Reading puts a
 * failed query into the text itself, so that it shows up as a difference. The back end of the
 * database picks both the script names and the catalogue queries.
 */
#include "SchemaVersions.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace testsupport {

namespace {

QString backendName(const data::Database& database) {
    return database.backend() == data::Backend::Sqlite ? QStringLiteral("sqlite")
                                                       : QStringLiteral("postgres");
}

// The file's text; a null string when there is no such file.
QString fileText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return {};
    }
    return QString::fromUtf8(file.readAll());
}

data::Outcome runFile(data::Database& database, const QString& path, bool required) {
    const QString script = fileText(path);
    if (script.isNull()) {
        return required
                   ? data::Outcome{data::ErrorKind::Other, path + QStringLiteral(" is missing")}
                   : data::Outcome{};
    }
    return database.runScript(script);
}

// Runs the script shared by both back ends first: for step 3 on SQLite rows-3.sql, then
// rows-3.sqlite.sql. Either may be absent, so a step without rows needs no empty file.
data::Outcome writeRows(data::Database& database, int step) {
    const QDir rows(schemaVersionsFolder());
    for (const QString& name :
         {QStringLiteral("rows-%1.sql").arg(step),
          QStringLiteral("rows-%1.%2.sql").arg(step).arg(backendName(database))}) {
        if (data::Outcome error = runFile(database, rows.filePath(name), false); error.failed()) {
            return error;
        }
    }
    return {};
}

// Keeps the order the statement asks for, so the statement needs an ORDER BY that makes two
// databases answer alike. Line breaks inside a value become spaces, so a definition written over
// several lines stays one line.
QStringList lines(data::Database& database, const QString& statement) {
    QStringList found;
    const auto rows = database.query(statement);
    if (!rows) {
        return {QStringLiteral("unreadable: ") + statement};
    }
    for (data::RecordSet row = *rows; !row.eof(); row.moveNext()) {
        QStringList values;
        for (qsizetype column = 0; column < row.columns().size(); ++column) {
            values << row.value(column).toString().simplified();
        }
        found << values.join(QStringLiteral(" | "));
    }
    return found;
}

// Keeps apart what plain toString would blur: a NULL from an empty text, and bytes that are not
// valid text, so the two bytes 00 FF read as 00ff.
QString valueText(const QVariant& value) {
    if (value.isNull()) {
        return QStringLiteral("NULL");
    }
    if (value.typeId() == QMetaType::QByteArray) {
        return QString::fromLatin1(value.toByteArray().toHex());
    }
    return value.toString();
}

// Views are left out on both back ends. On SQLite so are virtual tables and the tables named after
// them: with a virtual table called find, both find and find_data are skipped.
QStringList tableNames(data::Database& database) {
    if (database.backend() == data::Backend::Postgres) {
        return lines(database, QStringLiteral("SELECT table_name FROM information_schema.tables "
                                              "WHERE table_schema = 'public' AND table_type = "
                                              "'BASE TABLE' ORDER BY 1"));
    }
    // The full-text index keeps its own tables, named after it.
    return lines(database,
                 QStringLiteral("SELECT t.name FROM sqlite_master t WHERE t.type = 'table' AND "
                                "t.name NOT LIKE 'sqlite_%' AND t.sql NOT LIKE 'CREATE VIRTUAL%' "
                                "AND NOT EXISTS (SELECT 1 FROM sqlite_master v WHERE v.sql LIKE "
                                "'CREATE VIRTUAL%' AND t.name LIKE v.name || '_%') ORDER BY 1"));
}

Rows tableRows(data::Database& database, const QString& table, const QStringList& only) {
    Rows read;
    const QString columns = only.isEmpty() ? QStringLiteral("*") : only.join(QStringLiteral(", "));
    const auto rows = database.query(QStringLiteral("SELECT %1 FROM %2").arg(columns, table));
    if (!rows) {
        read.lines << QStringLiteral("unreadable: ") + rows.failure().description;
        return read;
    }
    data::RecordSet row = *rows;
    // Taken before the loop, so a table without rows still tells its columns to a later read.
    read.columns = row.columns();
    for (; !row.eof(); row.moveNext()) {
        QStringList values;
        for (qsizetype column = 0; column < read.columns.size(); ++column) {
            values << valueText(row.value(column));
        }
        read.lines << values.join(u'|');
    }
    // The query has no ORDER BY, so rows may come in any order; sorted, equal contents give equal
    // lists, and a row held twice still counts twice.
    read.lines.sort();
    return read;
}

} // namespace

QString schemaVersionsFolder() {
    return QStringLiteral(QUILLBAY_SOURCE "/tests/data/schema-versions");
}

// For version 3 the order is: base scripts, rows-1, upgrade-2, number 2, rows-2, upgrade-3, number
// 3, rows-3. Each upgrade thus meets rows written under the schema before it. A version below 2
// runs no upgrade. After a failure the function itself undoes nothing.
data::Outcome writeSchemaVersion(data::Database& database, int version) {
    const QDir schema(QStringLiteral(QUILLBAY_SOURCE "/data/schema"));
    for (const QString& base :
         {backendName(database) + QStringLiteral(".sql"), QStringLiteral("shared.sql")}) {
        if (data::Outcome error = runFile(database, schema.filePath(base), true); error.failed()) {
            return error;
        }
    }
    if (data::Outcome error = writeRows(database, 1); error.failed()) {
        return error;
    }
    for (int step = 2; step <= version; ++step) {
        const QString file =
            QStringLiteral("upgrade-%1.%2.sql").arg(step).arg(backendName(database));
        if (data::Outcome error = runFile(database, schema.filePath(file), true); error.failed()) {
            return error;
        }
        // Changes the row that is already there and inserts none, so a script run earlier has to
        // have put it in.
        if (data::Outcome error =
                database.run(QStringLiteral("UPDATE schema_version SET version = ?"), {step});
            error.failed()) {
            return error;
        }
        if (data::Outcome error = writeRows(database, step); error.failed()) {
            return error;
        }
    }
    return {};
}

QStringList describeSchema(data::Database& database) {
    if (database.backend() == data::Backend::Sqlite) {
        return lines(database, QStringLiteral("SELECT type, name, tbl_name, sql FROM sqlite_master "
                                              "WHERE name NOT LIKE 'sqlite_%' ORDER BY 1, 2"));
    }
    QStringList all;
    // The first value of each line names its kind, and ORDER BY counts result columns, so sorting
    // starts at the second. A function is compared by the md5 of its definition, which keeps the
    // line short but puts its text out of reach of the clean-up below.
    const QString statements[] = {
        QStringLiteral("SELECT 'column', table_name, column_name, data_type, is_nullable, "
                       "coalesce(column_default, ''), coalesce(character_maximum_length, 0), "
                       "coalesce(numeric_precision, 0), coalesce(numeric_scale, 0), is_identity "
                       "FROM information_schema.columns WHERE table_schema = 'public' ORDER BY "
                       "2, 3"),
        QStringLiteral("SELECT 'constraint', conrelid::regclass::text, conname, "
                       "pg_get_constraintdef(oid) FROM pg_constraint WHERE connamespace = "
                       "'public'::regnamespace ORDER BY 2, 3"),
        QStringLiteral("SELECT 'index', tablename, indexname, indexdef FROM pg_indexes WHERE "
                       "schemaname = 'public' ORDER BY 2, 3"),
        QStringLiteral("SELECT 'trigger', tgrelid::regclass::text, tgname, pg_get_triggerdef(oid) "
                       "FROM pg_trigger WHERE NOT tgisinternal ORDER BY 2, 3"),
        QStringLiteral("SELECT 'view', viewname, definition FROM pg_views WHERE schemaname = "
                       "'public' ORDER BY 2"),
        QStringLiteral("SELECT 'function', proname, pg_get_function_identity_arguments(oid), "
                       "md5(pg_get_functiondef(oid)) FROM pg_proc WHERE pronamespace = "
                       "'public'::regnamespace ORDER BY 2, 3"),
    };
    for (const QString& statement : statements) {
        all << lines(database, statement);
    }
    // A dump read back states the same check with other casts and brackets ("role::text = ANY
    // (ARRAY[...])"): the definitions are compared without them.
    static const QRegularExpression casts(QStringLiteral(
        "::[a-z]+( (varying|precision|without time zone|with time zone))?(\\[\\])?"));
    static const QRegularExpression brackets(QStringLiteral("[()]"));
    // CHECK ((role)::text = 'a'::text) becomes CHECK role = 'a'. Definitions that differ only in
    // such casts or in round brackets therefore compare as equal.
    for (QString& line : all) {
        line.remove(casts).remove(brackets);
        line = line.simplified();
    }
    return all;
}

TableRows readRows(data::Database& database) {
    TableRows all;
    for (const QString& table : tableNames(database)) {
        if (table == u"schema_version") {
            continue; // the one row an upgrade changes
        }
        all.insert(table, tableRows(database, table, {}));
    }
    return all;
}

// Columns are asked for in the order of `before`, so an upgrade that moves a column makes no
// difference. A table added since is not read, and one that is gone gives an unreadable line.
TableRows readRows(data::Database& database, const TableRows& before) {
    TableRows all;
    for (auto table = before.cbegin(); table != before.cend(); ++table) {
        all.insert(table.key(), tableRows(database, table.key(), table->columns));
    }
    return all;
}

} // namespace testsupport
