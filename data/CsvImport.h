#pragma once

#include "Csv.h"
#include "Database.h"

#include <QHash>
#include <QSet>
#include <QVariant>

namespace data {

// One column a CSV file can fill: the names its header may give it (letter case, blanks,
// dots and underscores ignored), what it holds and how long it may be.
struct ImportColumn {
    // Choice: one of `choices`, named by its text (in any letter case), stored as its value.
    enum class Kind { Text, Money, Whole, Phone, Choice };
    QString column;
    QStringList names;
    Kind kind = Kind::Text;
    int maxLength = 0;
    bool unique = false;                // no two rows, and no stored row, may share a value
    QHash<QString, QVariant> choices{}; // by lower-case text
};

struct ImportProblem {
    int line = 0;
    QString reason;
};

// What an import will write: the columns found, the header names it does not know, the rows
// ready to be written, and every bad row with its line and reason.
struct ImportPlan {
    QList<int> fields; // for each column, the CSV field that fills it, or -1
    QStringList unknown;
    QList<QVariantList> rows;
    QList<ImportProblem> problems;
};

// Checks every row of the file against the columns (the dry run); `stored` gives the values a
// unique column already holds in the database.
ImportPlan planImport(const CsvTable& table, const QList<ImportColumn>& columns,
                      const std::function<QSet<QString>(const QString& column)>& stored);

// What an import does in its transaction once its rows are written (the stock ledger names the
// new products' first quantities as imported); a failure takes the rows back too.
using AfterRows = std::function<Outcome()>;

// Writes the planned rows into the table in one transaction: all of them or none. `progress`
// hears how many rows are written so far.
Outcome writeImport(Database& database, const QString& table, const QList<ImportColumn>& columns,
                    const ImportPlan& plan, const std::function<void(qsizetype)>& progress,
                    const AfterRows& afterRows = {});

// A report of the plan for the owner: the unknown columns and each bad row.
QString describePlan(const ImportPlan& plan, qsizetype rows);

// Reads the CSV file, checks every row (reporting each bad one) and, unless it is a dry run
// or a row is bad, writes all the rows in one transaction. Nothing is written otherwise.
Report importCsv(Database& database, const QString& file, const QString& table,
                 const QList<ImportColumn>& columns, bool dryRun,
                 const std::function<void(qsizetype done, qsizetype all)>& progress,
                 const AfterRows& afterRows = {});

// Writes the rows a query gives into a CSV file, its header as given; the money columns (by
// index) as exact amounts with two decimals.
Report exportCsv(Database& database, const QString& file, const QStringList& header,
                 const QString& query, const QSet<int>& moneyColumns = {});

} // namespace data
