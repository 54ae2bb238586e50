#pragma once

#include "data/Database.h"

namespace bench {

// Adds `count` generated customers with realistic names, phones and addresses, in batches.
bool addCustomers(data::Database& database, int count);

} // namespace bench
