/*
 * Ties the labor table to the generic CSV import and export. The import follows the list from
 * installColumns, while the export spells out its own headings and SELECT, so a change of columns
 * has to be made in both places.
 */
#include "InstallExchange.h"

namespace tickets {

using Kind = data::ImportColumn::Kind;

// Each heading exportInstallWork writes is also listed here as a name for the same column;
// renaming one side alone would break reading an exported list back in.
QList<data::ImportColumn> installColumns() {
    return {{QStringLiteral("Category"), {QStringLiteral("Category")}, Kind::Text, 50},
            {QStringLiteral("description"), {QStringLiteral("Description")}, Kind::Text, 255},
            {QStringLiteral("OURS"),
             {QStringLiteral("Ours"), QStringLiteral("Charge"), QStringLiteral("Price")},
             Kind::Money},
            {QStringLiteral("COG"), {QStringLiteral("COG")}, Kind::Money},
            {QStringLiteral("minutes"),
             {QStringLiteral("Minutes"), QStringLiteral("Install Time")},
             Kind::Whole}};
}

data::Report importInstallWork(data::Database& database, const QString& file, bool dryRun) {
    return data::importCsv(database, file, QStringLiteral("labor"), installColumns(), dryRun,
                           [](qsizetype, qsizetype) {}, {});
}

data::Report exportInstallWork(data::Database& database, const QString& file) {
    // Counted from zero, 2 and 3 are OURS and COG, the two columns the import reads as Money.
    return data::exportCsv(database, file,
                           {QStringLiteral("Category"), QStringLiteral("Description"),
                            QStringLiteral("Ours"), QStringLiteral("COG"),
                            QStringLiteral("Minutes")},
                           QStringLiteral("SELECT Category, description, OURS, COG, minutes FROM "
                                          "labor ORDER BY id"),
                           {2, 3});
}

} // namespace tickets
