#pragma once

#include "data/Database.h"

class QRandomGenerator;

namespace bench {

// One of the texts, chosen by the generator.
const QString& pick(QRandomGenerator& random, const QStringList& list);

// Adds `count` generated customers with realistic names, phones and addresses, in batches.
bool addCustomers(data::Database& database, int count);
// Adds `count` generated products (part numbers "P-1", "P-2", ...), and open tickets that carry
// `openLines` equipment lines of them, so the stock list has units to take off.
bool addProducts(data::Database& database, int count, int openLines);

// Adds `count` tickets of the customers there are, sold over three years with their vehicles,
// most finalized, with `lines` equipment lines among them in all (part numbers "P-n",
// descriptions from a car-audio vocabulary).
bool addTickets(data::Database& database, int count, int lines);

} // namespace bench
