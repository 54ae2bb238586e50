#pragma once

#include <QString>

namespace data {

enum class Backend { Sqlite, Postgres };

// Where the shop database is. Read again before every database action, so that a change made
// in the settings store reaches the next action without a restart.
struct ConnectionSettings {
    Backend backend = Backend::Sqlite;
    QString file;                                     // SQLite: the database file
    QString serverName = QStringLiteral("localhost"); // PostgreSQL: host name or socket folder
    int port = 5432;
    QString databaseName = QStringLiteral("Quillbay");
    QString login; // empty: the operating system's user name
    // SQLite: how long an action waits for another writer to finish before it is told the
    // database is busy.
    int busyTimeoutMs = 3000;
    bool operator==(const ConnectionSettings&) const = default;
};

class SettingsSource {
public:
    virtual ~SettingsSource() = default;
    virtual ConnectionSettings read() const = 0;
};

// The per-user settings store, application "Quillbay", section "Database":
//   Servername   host name or socket folder of the PostgreSQL server ("localhost")
//   Backend      "SQLite" (default) or "PostgreSQL"
//   Port         PostgreSQL port (5432)
//   DatabaseName PostgreSQL database ("Quillbay")
//   Login        PostgreSQL login (the operating system's user when empty)
//   File         SQLite database file (quillbay.db in the user's data folder)
// No password is ever stored here: PostgreSQL takes it from its password file or the
// PGPASSWORD variable. A file named on the command line overrides the SQLite settings.
class StoredSettings final : public SettingsSource {
public:
    explicit StoredSettings(QString fileOverride = {});
    ConnectionSettings read() const override;

    static QString defaultDatabaseFile();

private:
    QString m_fileOverride;
};

// Settings held in memory, for tools and tests.
class FixedSettings final : public SettingsSource {
public:
    explicit FixedSettings(ConnectionSettings settings)
        : value(std::move(settings)) {}
    ConnectionSettings read() const override { return value; }
    ConnectionSettings value;
};

} // namespace data
