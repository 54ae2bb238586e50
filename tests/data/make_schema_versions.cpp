// Writes the shop of each schema version that tests/data/schema-versions does not hold yet:
// version-N.db (SQLite) and, with a PostgreSQL test server given, version-N.postgres.sql (a
// plain dump). A version once written is kept as it is, so that the upgrade test keeps reading
// what a shop of that version wrote; --again writes every version anew.
// Run by scripts/make-schema-versions.sh.

#include "SchemaVersions.h"
#include "data/Schema.h"
#include "support/TestDatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTextStream>

namespace {

QTextStream& out() {
    static QTextStream stream(stdout);
    return stream;
}

bool writeSqlite(int version, const QString& file) {
    QFile::remove(file);
    if (QFile empty(file); !empty.open(QIODevice::WriteOnly)) {
        out() << file << ": " << empty.errorString() << Qt::endl;
        return false;
    }
    data::ConnectionSettings where;
    where.file = file;
    const data::FixedSettings settings(where);
    data::Database database(settings);
    // Small pages keep the files small: a shop of a few rows needs a page for each index.
    data::Outcome written = database.run(QStringLiteral("PRAGMA page_size = 1024"));
    if (!written.failed()) {
        written = testsupport::writeSchemaVersion(database, version);
    }
    if (!written.failed()) {
        written = database.run(QStringLiteral("VACUUM"));
    }
    if (written.failed()) {
        out() << file << ": " << written.description << Qt::endl;
        return false;
    }
    return true;
}

// pg_dump's lines for psql alone that a restore by an older psql would not take.
QByteArray withoutRestrictLines(const QByteArray& dump) {
    QByteArray kept;
    for (const QByteArray& line : dump.split('\n')) {
        if (!line.startsWith("\\restrict") && !line.startsWith("\\unrestrict")) {
            kept += line + '\n';
        }
    }
    return kept.trimmed() + '\n';
}

bool writePostgres(int version, const QString& file) {
    testsupport::TestDatabase test(data::Backend::Postgres,
                                   testsupport::TestDatabase::Contents::Nothing);
    if (!test.ready()) {
        out() << file << ": " << test.problem() << Qt::endl;
        return false;
    }
    if (data::Outcome written = testsupport::writeSchemaVersion(test.database(), version);
        written.failed()) {
        out() << file << ": " << written.description << Qt::endl;
        return false;
    }
    const data::ConnectionSettings where = test.settings().value;
    QProcess dump;
    dump.start(QStringLiteral("pg_dump"),
               {QStringLiteral("--inserts"), QStringLiteral("--no-owner"),
                QStringLiteral("--no-privileges"), QStringLiteral("--no-comments"),
                QStringLiteral("-h"), where.serverName, QStringLiteral("-p"),
                QString::number(where.port), QStringLiteral("-U"), where.login,
                where.databaseName});
    if (!dump.waitForFinished(60'000) || dump.exitCode() != 0) {
        out() << file << ": pg_dump: " << dump.readAllStandardError() << Qt::endl;
        return false;
    }
    QFile written(file);
    return written.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           written.write(withoutRestrictLines(dump.readAllStandardOutput())) > 0;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const bool again = application.arguments().contains(QStringLiteral("--again"));
    const bool server = testsupport::postgresSettings(QString()).has_value();
    const QDir folder(testsupport::schemaVersionsFolder());
    bool fine = true;
    for (int version = 1; version <= data::currentSchemaVersion; ++version) {
        const QString sqlite = folder.filePath(QStringLiteral("version-%1.db").arg(version));
        if (again || !QFile::exists(sqlite)) {
            fine = writeSqlite(version, sqlite) && fine;
            out() << "wrote " << QDir::current().relativeFilePath(sqlite) << Qt::endl;
        }
        const QString dump =
            folder.filePath(QStringLiteral("version-%1.postgres.sql").arg(version));
        if (server && (again || !QFile::exists(dump))) {
            fine = writePostgres(version, dump) && fine;
            out() << "wrote " << QDir::current().relativeFilePath(dump) << Qt::endl;
        }
    }
    if (!server) {
        out() << "No PostgreSQL test server (QUILLBAY_TEST_PG): the dumps were left as they are."
              << Qt::endl;
    }
    return fine ? 0 : 1;
}
