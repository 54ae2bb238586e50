/*
 * Runs a benchmark body against each database back end in turn, and makes the connection settings
 * for a shop from a back end's name and a place.
 */
#include "Backends.h"

#include <QTextStream>

namespace bench {

data::ConnectionSettings shopFor(const QString& backend, const QString& where) {
    data::ConnectionSettings settings;
    if (backend == u"postgres") {
        return testsupport::postgresSettings(where).value_or(settings);
    }
    settings.file = where;
    return settings;
}

void forEachBackend(
    const std::function<void(testsupport::TestDatabase& test, const QString& name)>& body) {
    const std::pair<data::Backend, QString> backends[] = {
        {data::Backend::Sqlite, QStringLiteral("SQLite")},
        {data::Backend::Postgres, QStringLiteral("PostgreSQL")}};
    // QB_ONLY=SQLite or QB_ONLY=PostgreSQL runs one of them.
    const QString only = qEnvironmentVariable("QB_ONLY");
    for (const auto& [backend, name] : backends) {
        // An unset QB_ONLY reads as empty and lets both run; the name is compared without regard
        // to case.
        if (!only.isEmpty() && only.compare(name, Qt::CaseInsensitive) != 0) {
            continue;
        }
        // Made inside the loop, so one back end's test object is gone before the next is made.
        testsupport::TestDatabase test(backend);
        if (!test.ready()) {
            QTextStream(stdout) << name << ": skipped (" << test.problem() << ")\n";
            continue;
        }
        body(test, name);
    }
}

} // namespace bench
