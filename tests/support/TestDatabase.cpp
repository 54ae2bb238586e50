/*
 * Makes a database for one test and removes it again, on SQLite as a file in a temporary folder or
 * on PostgreSQL as a named database on the test server. The constructor picks the back end and
 * leaves m_database null on failure, with the reason in m_problem. On PostgreSQL the schema is
 * built once into a template, and later databases are copied from it. Names carry the process
 * number, so test programs running side by side do not collide.
 */
#include "TestDatabase.h"

#include "data/Schema.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcessEnvironment>

namespace testsupport {

namespace {

QString templateName() {
    return QStringLiteral("qbt_template_%1").arg(QCoreApplication::applicationPid());
}

// Works over a connection to the server's "postgres" database, since PostgreSQL can neither drop
// the database one is connected to nor create one from within itself. The settings are
// dereferenced unchecked, so a test server must be given before this is called.
data::Outcome runAsAdmin(const QString& statement) {
    const auto where = postgresSettings(QStringLiteral("postgres"));
    const data::FixedSettings source(*where);
    data::Database admin(source);
    return admin.run(statement);
}

// The flag is set only at the very end, so after a failure the next call starts over with the
// drop.
bool makeTemplate(QString& failure) {
    static bool made = false;
    if (made) {
        return true;
    }
    // A template of this name belongs to a process that had this number before and ended
    // without removing it: no living process uses it.
    runAsAdmin(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(templateName()));
    if (auto error = runAsAdmin(QStringLiteral("CREATE DATABASE %1").arg(templateName()));
        error.failed()) {
        failure = error.description;
        return false;
    }
    // This connection is local and ends with the function, before a copy is made: PostgreSQL
    // refuses to copy a database that has other sessions.
    const data::FixedSettings source(*postgresSettings(templateName()));
    data::Database database(source);
    if (auto error = data::initialiseDatabase(database, false); error.failed()) {
        failure = error.description;
        return false;
    }
    made = true;
    return true;
}

} // namespace

data::Backend backendUnderTest() {
    return qEnvironmentVariable("QUILLBAY_TEST_BACKEND") == u"postgres" ? data::Backend::Postgres
                                                                        : data::Backend::Sqlite;
}

std::optional<data::ConnectionSettings> postgresSettings(const QString& databaseName) {
    const QString given = qEnvironmentVariable("QUILLBAY_TEST_PG");
    if (given.isEmpty()) {
        return std::nullopt;
    }
    data::ConnectionSettings settings;
    settings.backend = data::Backend::Postgres;
    settings.databaseName = databaseName;
    for (const QString& pair : given.split(u' ', Qt::SkipEmptyParts)) {
        const QString key = pair.section(u'=', 0, 0);
        // Takes everything after the first "=", so a value may contain one itself. Keys other than
        // the three below are passed over.
        const QString value = pair.section(u'=', 1);
        if (key == u"host") {
            settings.serverName = value;
        } else if (key == u"port") {
            settings.port = value.toInt();
        } else if (key == u"user") {
            settings.login = value;
        }
    }
    return settings;
}

TestDatabase::TestDatabase(data::Backend backend, Contents contents) {
    const bool created =
        backend == data::Backend::Sqlite ? createSqlite(contents) : createPostgres(contents);
    if (!created) {
        m_database.reset();
    }
}

TestDatabase::~TestDatabase() {
    // Our own connection goes first, then the database. The name is set only once a database was
    // created, so a failed or SQLite set-up drops nothing.
    m_database.reset();
    if (!m_postgresName.isEmpty()) {
        runAsAdmin(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(m_postgresName));
    }
}

bool TestDatabase::createSqlite(Contents contents) {
    data::ConnectionSettings where;
    where.file = m_folder.filePath(QStringLiteral("shop.db"));
    if (contents == Contents::Nothing) {
        // An empty file, which the program opens as an empty database.
        QFile empty(where.file);
        if (!empty.open(QIODevice::WriteOnly)) {
            m_problem = empty.errorString();
            return false;
        }
    } else if (auto error = data::prepareSqliteFile(where.file); error.failed()) {
        m_problem = error.description;
        return false;
    }
    m_settings = std::make_unique<data::FixedSettings>(where);
    m_database = std::make_unique<data::Database>(*m_settings);
    return true;
}

bool TestDatabase::createPostgres(Contents contents) {
    static int counter = 0;
    // Only asks whether a server is given; the name plays no part. This is the one case that marks
    // the back end unavailable rather than broken.
    if (!postgresSettings(QString())) {
        m_problem = QStringLiteral("no PostgreSQL test server (QUILLBAY_TEST_PG)");
        m_unavailable = true;
        return false;
    }
    if (contents == Contents::Shop && !makeTemplate(m_problem)) {
        return false;
    }
    // The counter tells apart the databases of one process: the second in process 4711 is
    // qbt_4711_2.
    const QString name =
        QStringLiteral("qbt_%1_%2").arg(QCoreApplication::applicationPid()).arg(++counter);
    // template0 is PostgreSQL's own pristine template, so a test asking for nothing gets no shop
    // tables.
    const QString from = contents == Contents::Shop ? templateName() : QStringLiteral("template0");
    if (auto error = runAsAdmin(QStringLiteral("CREATE DATABASE %1 TEMPLATE %2").arg(name, from));
        error.failed()) {
        m_problem = error.description;
        return false;
    }
    m_postgresName = name;
    m_settings = std::make_unique<data::FixedSettings>(*postgresSettings(name));
    m_database = std::make_unique<data::Database>(*m_settings);
    return true;
}

} // namespace testsupport
