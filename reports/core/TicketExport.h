#pragma once

#include "data/CsvImport.h"

#include <QDate>

namespace reports {

// The tickets sold from one day to another (both included) as CSV, one row each with its
// customer, vehicle and totals as on its invoice.
data::Report exportTickets(data::Database& database, const QDate& from, const QDate& to,
                           const QString& file);

} // namespace reports
