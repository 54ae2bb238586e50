#pragma once

#include "ScriptedMessages.h"
#include "data/ConnectionSettings.h"
#include "data/Database.h"

#include <QTemporaryDir>
#include <memory>

namespace testsupport {

// The back end a test run is for: QUILLBAY_TEST_BACKEND=postgres, SQLite otherwise.
data::Backend backendUnderTest();

// Settings for a database on the test server named by QUILLBAY_TEST_PG ("host=... port=...
// user=..."); nothing when no server is given.
std::optional<data::ConnectionSettings> postgresSettings(const QString& databaseName);

// A fresh shop database for one test, with the schema and nothing else: a new SQLite file, or a
// new database on the PostgreSQL test server copied from a template made once per process.
// The windows a test makes over it tell the clerk through `messages`.
class TestDatabase final {
public:
    // What the new database holds: a shop's schema, or nothing at all (for a test that writes
    // an older shop into it).
    enum class Contents { Shop, Nothing };

    explicit TestDatabase(data::Backend backend = backendUnderTest(),
                          Contents contents = Contents::Shop);
    ~TestDatabase();
    Q_DISABLE_COPY_MOVE(TestDatabase)

    // False when the database could not be made; problem() says why. When no PostgreSQL
    // test server is given at all, the back end is unavailable and its tests are skipped.
    bool ready() const { return m_database != nullptr; }
    bool unavailable() const { return m_unavailable; }
    const QString& problem() const { return m_problem; }

    data::Database& database() { return *m_database; }
    data::FixedSettings& settings() { return *m_settings; }
    // The database's name on the PostgreSQL test server; empty on SQLite.
    const QString& postgresName() const { return m_postgresName; }
    ScriptedMessages messages;

private:
    bool createSqlite(Contents contents);
    bool createPostgres(Contents contents);

    QTemporaryDir m_folder;
    QString m_postgresName;
    QString m_problem;
    bool m_unavailable = false;
    std::unique_ptr<data::FixedSettings> m_settings;
    std::unique_ptr<data::Database> m_database;
};

} // namespace testsupport
