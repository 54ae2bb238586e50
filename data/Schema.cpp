#include "Schema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace data {

namespace {

QString resourceText(const QString& name) {
    QFile file(QStringLiteral(":/quillbay/schema/") + name);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return {};
    }
    return QString::fromUtf8(file.readAll());
}

} // namespace

bool isInitialised(Database& database) {
    RecordSet rows;
    return !database.run(QStringLiteral("SELECT version FROM schema_version"), {}, &rows)
                .failed() &&
           !rows.eof();
}

DbError initialiseDatabase(Database& database, bool sampleData) {
    const bool initialised = isInitialised(database);
    if (database.lastError().kind == ErrorKind::NoConnection) {
        return database.lastError();
    }
    Database::Transaction transaction(database);
    if (!initialised) {
        const QString schema =
            resourceText(database.backend() == Backend::Sqlite ? QStringLiteral("sqlite.sql")
                                                               : QStringLiteral("postgres.sql"));
        if (DbError error = database.runScript(schema); error.failed()) {
            return error;
        }
    }
    if (sampleData) {
        RecordSet rows;
        if (DbError error = database.run(QStringLiteral("SELECT count(*) FROM product"), {}, &rows);
            error.failed()) {
            return error;
        }
        if (rows.value(0).toLongLong() == 0) {
            if (DbError error = database.runScript(resourceText(QStringLiteral("sample.sql")));
                error.failed()) {
                return error;
            }
        }
    }
    if (!transaction.commit()) {
        return {ErrorKind::Other, QStringLiteral("The database could not be set up.")};
    }
    return {};
}

DbError prepareSqliteFile(const QString& file, Messages& messages) {
    const QFileInfo info(file);
    if (!info.exists()) {
        QDir().mkpath(info.absolutePath());
        QFile created(file);
        if (!created.open(QIODevice::WriteOnly)) {
            return {ErrorKind::NoConnection, created.errorString()};
        }
    }
    ConnectionSettings settings;
    settings.file = file;
    const FixedSettings source(settings);
    Database database(source, messages);
    return initialiseDatabase(database, false);
}

} // namespace data
