#pragma once

#include "data/CsvImport.h"

namespace inventory {

// The stock list as CSV: a supplier's price list imported (header names such as "Part
// Number", "UPC", "Model Number", "Description", "Category", "Price", "Cost", "MSRP", "QOH"),
// and the whole list exported.
QList<data::ImportColumn> productColumns();
data::Report importProducts(
    data::Database& database, const QString& file, bool dryRun,
    const std::function<void(qsizetype done, qsizetype all)>& progress = [](qsizetype, qsizetype) {
    });
data::Report exportProducts(data::Database& database, const QString& file);

} // namespace inventory
