/*
 * Builds a ConnectionSettings value from either an overriding file name or the user's settings
 * store. Nothing is kept between calls to read(), so each call sees the store as it then stands.
 */
#include "ConnectionSettings.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace data {

StoredSettings::StoredSettings(QString fileOverride)
    : m_fileOverride(std::move(fileOverride)) {}

// Only composes the path; the folder is not created here.
QString StoredSettings::defaultDatabaseFile() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return QDir(folder).filePath(QStringLiteral("quillbay.db"));
}

ConnectionSettings StoredSettings::read() const {
    // Returns before the store is opened, so the backend stays Sqlite even when the store names
    // PostgreSQL.
    if (!m_fileOverride.isEmpty()) {
        ConnectionSettings settings;
        settings.file = m_fileOverride;
        return settings;
    }
    QSettings store(QStringLiteral("Quillbay"), QStringLiteral("Quillbay"));
    store.beginGroup(QStringLiteral("Database"));
    ConnectionSettings settings;
    const QString backend = store.value(QStringLiteral("Backend")).toString();
    // A missing or unknown name falls back to Sqlite: "postgresql" selects Postgres, but
    // "Postgres" does not.
    settings.backend = backend.compare(QStringLiteral("PostgreSQL"), Qt::CaseInsensitive) == 0
                           ? Backend::Postgres
                           : Backend::Sqlite;
    // The default applies only when the key is absent.
    settings.file = store.value(QStringLiteral("File"), defaultDatabaseFile()).toString();
    settings.serverName =
        store.value(QStringLiteral("Servername"), QStringLiteral("localhost")).toString();
    settings.port = store.value(QStringLiteral("Port"), 5432).toInt();
    settings.databaseName =
        store.value(QStringLiteral("DatabaseName"), QStringLiteral("Quillbay")).toString();
    settings.login = store.value(QStringLiteral("Login")).toString();
    return settings;
}

} // namespace data
