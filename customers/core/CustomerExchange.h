#pragma once

#include "data/CsvImport.h"

namespace customers {

// Customers as CSV: imported by header names such as "Last Name", "First Name", "Phone",
// "Work Phone", "Cell Phone", "Address", "Address 2", "City", "State", "Zip", "Email" (phones
// keep their digits), and all exported.
QList<data::ImportColumn> customerColumns();
data::Report importCustomers(
    data::Database& database, const QString& file, bool dryRun,
    const std::function<void(qsizetype done, qsizetype all)>& progress = [](qsizetype, qsizetype) {
    });
data::Report exportCustomers(data::Database& database, const QString& file);

} // namespace customers
