#pragma once

#include "support/TestDatabase.h"

#include <QString>
#include <functional>

namespace bench {

// Runs the body on a fresh SQLite database and on a fresh PostgreSQL one; a back end that
// can't be had here is reported as skipped.
// Where a benchmark's own process finds the shop it was started on: "postgres" and a database
// on the test server, or "sqlite" and a file.
data::ConnectionSettings shopFor(const QString& backend, const QString& where);

void forEachBackend(
    const std::function<void(testsupport::TestDatabase& test, const QString& name)>& body);

} // namespace bench
