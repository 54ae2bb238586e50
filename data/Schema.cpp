/*
 * Creates, checks and upgrades the shop's tables, using SQL scripts built into the program. The
 * stored schema version steers everything: 0 means no shop yet, a number above the program's own
 * is refused, and a lower one is raised a step at a time. initialiseDatabase and upgradeDatabase
 * make these checks before they open a transaction, then run the scripts inside it and commit at
 * the end. prepareSqliteFile comes before them for an embedded shop: it settles whether the file
 * may be created at all, then hands over to initialiseDatabase.
 */
#include "Schema.h"

#include "SampleSchedule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// The context the translations of this file's texts are kept under.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(Schema)
};

} // namespace

namespace data {

namespace {

// Gives a null string when the resource cannot be opened; applyUpgrades relies on that to tell
// that a step is missing.
QString resourceText(const QString& name) {
    QFile file(QStringLiteral(":/quillbay/schema/") + name);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return {};
    }
    return QString::fromUtf8(file.readAll());
}

// Part of the script names, as in sqlite.sql or upgrade-2.postgres.sql, so these words must match
// the resource files.
QString backendName(const Database& database) {
    return database.backend() == Backend::Sqlite ? QStringLiteral("sqlite")
                                                 : QStringLiteral("postgres");
}

Outcome newerSchema(int version) {
    return {ErrorKind::NewerSchema,
            Text::tr("This shop database was made by a newer version of Quillbay (schema "
                     "version %1; this program knows version %2). It has not been changed: "
                     "please install the newer program on this workstation.")
                .arg(version)
                .arg(currentSchemaVersion)};
}

// Runs the steps after `from`, inside the caller's transaction.
Outcome applyUpgrades(Database& database, int from) {
    // From version 3 to a current version of 5 this runs step 4, then step 5; when `from` is
    // already current it does nothing. The version is recorded after each script, so the number
    // stored matches the last step that ran.
    for (int step = from + 1; step <= currentSchemaVersion; ++step) {
        const QString script =
            resourceText(QStringLiteral("upgrade-%1.%2.sql").arg(step).arg(backendName(database)));
        if (script.isNull()) {
            return {ErrorKind::Other, Text::tr("Upgrade step %1 is missing.").arg(step)};
        }
        if (Outcome error = database.runScript(script); error.failed()) {
            return error;
        }
        if (Outcome error =
                database.run(QStringLiteral("UPDATE schema_version SET version = ?"), {step});
            error.failed()) {
            return error;
        }
    }
    return {};
}

Outcome addSampleShop(Database& database) {
    RecordSet rows;
    if (Outcome error = database.run(QStringLiteral("SELECT count(*) FROM product"), {}, &rows);
        error.failed()) {
        return error;
    }
    // Products already present mean the demo data, or a real shop's, is there; leaving here keeps
    // a repeated call from adding it again.
    if (rows.value(0).toLongLong() != 0) {
        return {};
    }
    if (Outcome error = database.runScript(resourceText(QStringLiteral("sample.sql")));
        error.failed()) {
        return error;
    }
    // Has to follow sample.sql, since the schedule finds its customers and labor prices by name in
    // the database.
    if (Outcome error = addSampleSchedule(database, QDate::currentDate()); error.failed()) {
        return error;
    }
    QFile logo(QStringLiteral(":/quillbay/schema/demo-logo.png"));
    logo.open(QIODevice::ReadOnly);
    // The logo is stored under the fixed id 1, so an earlier row is cleared first to keep the
    // insert from clashing with it.
    if (Outcome error = database.run(QStringLiteral("DELETE FROM shoplogo")); error.failed()) {
        return error;
    }
    return database.run(
        QStringLiteral("INSERT INTO shoplogo (id, name, picture) VALUES (1, 'Demo logo', ?)"),
        {logo.readAll()});
}

Outcome committed(Database::Transaction& transaction, Database& database) {
    if (transaction.commit()) {
        return {};
    }
    // A failed commit must not come back as done, so a general text is used when the database
    // reports no error of its own.
    return database.lastError().failed()
               ? database.lastError()
               : Outcome{ErrorKind::Other, Text::tr("The database could not be set up.")};
}

Outcome notAShop() {
    return {ErrorKind::NotAShop,
            Text::tr("This database holds another program's tables and no shop. Quillbay "
                     "sets up a new shop only in an empty database.")};
}

// Whether a database that records a version lacks a table every shop has had from the first:
// another program's database that happens to keep a version too.
bool lacksShopTables(Database& database) {
    // The condition 1 = 0 returns no rows, so each query only tests that the table can be named. A
    // lost connection or a busy database says nothing about the table and is not counted as a
    // missing one.
    for (const QString& table : shopTables()) {
        const Outcome read =
            database.run(QStringLiteral("SELECT 1 FROM %1 WHERE 1 = 0").arg(table));
        if (read.failed() && read.kind != ErrorKind::NoConnection && read.kind != ErrorKind::Busy) {
            return true;
        }
    }
    return false;
}

// Whether the database holds no tables at all.
bool isEmpty(Database& database) {
    const QString count =
        database.backend() == Backend::Sqlite
            ? QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table'")
            : QStringLiteral("SELECT count(*) FROM information_schema.tables "
                             "WHERE table_schema = current_schema()");
    RecordSet rows;
    // A count that cannot be read gives false, so tables are never created in a database whose
    // content is unknown. On PostgreSQL only the current schema is looked at.
    return !database.run(count, {}, &rows).failed() && !rows.eof() &&
           rows.value(0).toLongLong() == 0;
}

// A new file, and its folder when that is new too, readable by their owner only: they hold
// the customers' names, addresses and phones. A folder that was there already is left as it is.
Outcome createPrivateFile(const QString& file) {
    const QFileInfo info(file);
    if (!info.absoluteDir().exists()) {
        if (!QDir().mkpath(info.absolutePath())) {
            return {ErrorKind::NoConnection,
                    Text::tr("The folder %1 could not be made.").arg(info.absolutePath())};
        }
        // The folder is closed to others before the database file is created in it.
        QFile::setPermissions(info.absolutePath(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QFile created(file);
    // Opening for writing empties a file that exists, so this may be called only for a missing
    // one, as prepareSqliteFile does. SQLite takes the resulting empty file as a new database.
    if (!created.open(QIODevice::WriteOnly)) {
        return {ErrorKind::NoConnection, created.errorString()};
    }
    created.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    return {};
}

} // namespace

std::optional<int> storedSchemaVersion(Database& database) {
    RecordSet rows;
    const Outcome error =
        database.run(QStringLiteral("SELECT max(version) FROM schema_version"), {}, &rows);
    // These two mean the version is unknown, not absent. Were they reported as 0, a shop held by
    // another writer would look like a database without one.
    if (error.kind == ErrorKind::NoConnection || error.kind == ErrorKind::Busy) {
        return std::nullopt;
    }
    // A missing schema_version table fails the query, and an empty one gives a single NULL row;
    // both count as version 0.
    if (error.failed() || rows.eof() || rows.value(0).isNull()) {
        return 0;
    }
    return rows.value(0).toInt();
}

// Also false when the version could not be read, so false alone does not prove that the database
// is empty.
bool isInitialised(Database& database) {
    return storedSchemaVersion(database).value_or(0) > 0;
}

// An upgrade step must not drop or rename one of these: initialiseDatabase would then take an
// upgraded shop for another program's database.
const QStringList& shopTables() {
    static const QStringList tables = {
        QStringLiteral("customer"),   QStringLiteral("sales"),         QStringLiteral("salesitem"),
        QStringLiteral("saleslabor"), QStringLiteral("payment"),       QStringLiteral("product"),
        QStringLiteral("labor"),      QStringLiteral("schema_version")};
    return tables;
}

Outcome initialiseDatabase(Database& database, bool sampleData) {
    const std::optional<int> version = storedSchemaVersion(database);
    if (!version) {
        return database.lastError();
    }
    if (*version > currentSchemaVersion) {
        return newerSchema(*version);
    }
    // Two ways to be another program's database: tables but no version, or a version but not the
    // shop's tables. Both are caught before anything is written.
    if ((*version == 0 && !isEmpty(database)) || (*version > 0 && lacksShopTables(database))) {
        return notAShop();
    }
    Database::Transaction transaction(database);
    if (!transaction.active()) {
        return database.lastError();
    }
    if (*version == 0) {
        // The back end's own tables first, then what both write alike.
        const QString base = resourceText(backendName(database) + QStringLiteral(".sql")) + u'\n' +
                             resourceText(QStringLiteral("shared.sql"));
        if (Outcome error = database.runScript(base); error.failed()) {
            return error;
        }
    }
    // The base scripts count as version 1, so a new database (0) goes on with step 2, while one at
    // version 4 goes on with step 5.
    if (Outcome error = applyUpgrades(database, std::max(*version, 1)); error.failed()) {
        return error;
    }
    // Comes after the upgrades, so that tables made by those steps exist by now. It runs on every
    // call, even when the version was current already.
    if (database.backend() == Backend::Postgres) {
        if (Outcome error = database.runScript(resourceText(QStringLiteral("grants.postgres.sql")));
            error.failed()) {
            return error;
        }
    }
    if (sampleData) {
        if (Outcome error = addSampleShop(database); error.failed()) {
            return error;
        }
    }
    return committed(transaction, database);
}

Outcome upgradeDatabase(Database& database) {
    const std::optional<int> seen = storedSchemaVersion(database);
    if (!seen) {
        return database.lastError();
    }
    if (*seen > currentSchemaVersion) {
        return newerSchema(*seen);
    }
    // Version 0 is reported as done although there is no shop; creating one is left to
    // initialiseDatabase. A current database ends here too, without a transaction or a write.
    if (*seen == 0 || *seen == currentSchemaVersion) {
        return {};
    }
    if (lacksShopTables(database)) {
        return notAShop();
    }
    Database::Transaction transaction(database);
    if (!transaction.active()) {
        return database.lastError();
    }
    // Taking the write lock first: of two workstations starting at once, the second waits and
    // then finds the steps done.
    if (Outcome error = database.run(QStringLiteral("UPDATE schema_version SET version = version"));
        error.failed()) {
        return error;
    }
    // Read again because `seen` dates from before the lock. If another workstation has meanwhile
    // gone from 3 to the current version, applyUpgrades gets the current number and runs no step;
    // if it ran a newer program, the next test refuses.
    const int version = storedSchemaVersion(database).value_or(0);
    if (version > currentSchemaVersion) {
        return newerSchema(version);
    }
    if (Outcome error = applyUpgrades(database, version); error.failed()) {
        return error;
    }
    return committed(transaction, database);
}

namespace {

// The shop's data a missing database file may have left beside it: the file a restore set
// aside, a restore's unfinished copy, or the newest daily copy.
QString leftBehind(const QString& file) {
    const QFileInfo info(file);
    QDir folder = info.absoluteDir();
    // QDir::Time puts the newest first, and both patterns share one list, so the latest of the
    // set-aside files and the unfinished copy is named.
    const QStringList kept =
        folder.entryList({info.fileName() + QStringLiteral(".before-restore-*"),
                          info.fileName() + QStringLiteral(".partial")},
                         QDir::Files, QDir::Time);
    if (!kept.isEmpty()) {
        return folder.filePath(kept.first());
    }
    const QDir copies(folder.filePath(QStringLiteral("backups")));
    const QStringList daily = copies.entryList({QStringLiteral("quillbay-\?\?\?\?-\?\?-\?\?.db")},
                                               QDir::Files, QDir::Name | QDir::Reversed);
    return daily.isEmpty() ? QString() : copies.filePath(daily.first());
}

} // namespace

Outcome prepareSqliteFile(const QString& file, FileUse use) {
    const QFileInfo info(file);
    if (!info.exists()) {
        // Only the default use looks for leftovers. Initialise skips the search, so the --init-db
        // command offered in the message does not end in the same refusal.
        if (const QString found = use == FileUse::CreateIfMissing ? leftBehind(file) : QString();
            !found.isEmpty()) {
            return {ErrorKind::NotAShop,
                    Text::tr("The shop database %1 is missing, but the shop's data may be "
                             "in %2. Nothing was created. To go on with that data, run: "
                             "quillbay --restore %2 --database %1\nTo start a new, empty "
                             "shop instead, run: quillbay --init-db --database %1")
                        .arg(file, found)};
        }
        if (use == FileUse::MustBeAShop) {
            return {ErrorKind::NotAShop,
                    Text::tr("The database file %1 does not exist. To start a new shop "
                             "there, run: quillbay --init-db --database %1")
                        .arg(file)};
        }
        if (Outcome error = createPrivateFile(file); error.failed()) {
            return error;
        }
    }
    ConnectionSettings settings;
    settings.file = file;
    // At start a file another writer holds is reported at once, so the window still opens.
    settings.busyTimeoutMs = 200;
    const FixedSettings source(settings);
    Database database(source);
    // A version that cannot be read becomes -1 and passes this test, so initialiseDatabase reports
    // the real error, such as a busy file, and not a wrong "not a shop". Only a true 0, from an
    // empty file or another program's, is refused here.
    if (use == FileUse::MustBeAShop && storedSchemaVersion(database).value_or(-1) == 0) {
        return {ErrorKind::NotAShop,
                Text::tr("The file %1 is not a Quillbay shop database. To start a new "
                         "shop in an empty file, run: quillbay --init-db --database %1")
                    .arg(file)};
    }
    // An existing shop is brought up to date by this call, and an empty file gets its tables
    // unless the use was MustBeAShop. Demo data is never added on this path.
    return initialiseDatabase(database, false);
}

} // namespace data
