/*
 * Copies the shop's data to a backup file, puts a backup back in the data's place, and keeps a
 * rotating set of daily copies. An embedded SQLite database is copied through SQLite itself, a
 * PostgreSQL one through pg_dump and pg_restore run as child processes. A new backup is written
 * under a ".partial" name and takes its final name by a rename only when complete, and a restore
 * checks the backup and keeps the present data aside before it replaces anything. Programs using
 * an embedded database share a lock on a file beside it, which a restore must hold alone. Helpers
 * that return text use an empty string, or no value, for success.
 */
#include "Backup.h"

#include "FaultPoint.h"
#include "OutputFile.h"
#include "Schema.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// The context the translations of this file's texts are kept under.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(Backup)
};

} // namespace

namespace data {

namespace {

Report failed(const QString& message) {
    return Outcome(ErrorKind::Other, message);
}

// Closes the handle when its owner goes, including a handle left by a failed open, which SQLite
// still expects to be closed.
struct SqliteCloser {
    void operator()(sqlite3* connection) const { sqlite3_close_v2(connection); }
};
using Connection = std::unique_ptr<sqlite3, SqliteCloser>;

// SQLite usually hands back a handle even when the open fails, so a non-null result does not prove
// that the file could be opened. Callers find that out from the first thing they ask of the
// connection.
Connection openFile(const QString& file, int flags) {
    sqlite3* connection = nullptr;
    sqlite3_open_v2(QFile::encodeName(file).constData(), &connection, flags, nullptr);
    Connection kept(connection);
    if (kept) {
        // Waits up to five seconds for another connection's lock before a statement fails as busy.
        sqlite3_busy_timeout(kept.get(), 5000);
    }
    return kept;
}

// The text of the first column of the first row, or nothing when the statement fails.
std::optional<QString> firstValue(sqlite3* connection, const char* sql) {
    // Three results must be kept apart: a value, an empty string for an SQL NULL, and nothing when
    // the statement cannot be prepared, fails while running or gives no row. The finalize call
    // comes after the text is copied, because SQLite's text pointer dies with the statement.
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(connection, sql, -1, &statement, nullptr) != SQLITE_OK) {
        return std::nullopt;
    }
    std::optional<QString> value;
    if (sqlite3_step(statement) == SQLITE_ROW) {
        const auto* text = sqlite3_column_text(statement, 0);
        value = text ? QString::fromUtf8(reinterpret_cast<const char*>(text)) : QString();
    }
    sqlite3_finalize(statement);
    return value;
}

// Whether the file begins with the bytes that mark its kind.
bool startsWith(const QString& file, const QByteArray& mark) {
    QFile opened(file);
    return opened.open(QIODevice::ReadOnly) && opened.read(mark.size()) == mark;
}

// Why the file is not a whole shop database this program can open; empty when it is.
QString shopProblem(sqlite3* connection, const QString& file) {
    // A sound database answers with the single word "ok"; otherwise the first row describes the
    // damage and goes into the message. No answer at all means SQLite could not read the file, and
    // the file's first bytes then decide between a damaged database and some other kind of file.
    const auto check = firstValue(connection, "PRAGMA integrity_check");
    if (!check) {
        // The mark is 16 bytes long, 15 characters and a zero byte, so the length is given
        // explicitly; without it the array would end before the zero.
        return startsWith(file, QByteArray("SQLite format 3\0", 16))
                   ? Text::tr("%1 is damaged: it cannot be read as a database.").arg(file)
                   : Text::tr("%1 is not a Quillbay database (it is not a database at all).")
                         .arg(file);
    }
    if (*check != u"ok") {
        return Text::tr("%1 is damaged: %2").arg(file, *check);
    }
    for (const QString& table : shopTables()) {
        const QByteArray sql = "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND "
                               "name = '" +
                               table.toLatin1() + "'";
        // A failed query becomes an empty string here, which differs from "1", so it counts as a
        // missing table.
        if (firstValue(connection, sql.constData()).value_or(QString()) != u"1") {
            return Text::tr("%1 is not a Quillbay shop database (it has no %2 table).")
                .arg(file, table);
        }
    }
    // Only a version above this program's is turned away. An older one passes, and an empty
    // version table gives NULL, which reads as 0 and passes too.
    const int version = firstValue(connection, "SELECT max(version) FROM schema_version")
                            .value_or(QString())
                            .toInt();
    if (version > currentSchemaVersion) {
        return Text::tr("%1 was made by a newer version of Quillbay (schema version %2); "
                        "install the newer program first.")
            .arg(file)
            .arg(version);
    }
    return {};
}

// Copies one database into a new file with SQLite's online backup; empty when done.
QString copyDatabase(sqlite3* source, const QString& target) {
    // The caller removes any earlier file of this name first and deletes what is left after a
    // failure; this function does neither.
    Connection copy = openFile(target, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    if (!copy) {
        return Text::tr("%1 cannot be written.").arg(target);
    }
    sqlite3_backup* backup = sqlite3_backup_init(copy.get(), "main", source, "main");
    if (!backup) {
        return QString::fromUtf8(sqlite3_errmsg(copy.get()));
    }
    // The -1 copies all pages in one step, so the copy shows a single state of the source even if
    // others want to write meanwhile. Anything but SQLITE_DONE, a busy source included, is a
    // failure and is not retried.
    const int stepped = sqlite3_backup_step(backup, -1);
    sqlite3_backup_finish(backup);
    if (stepped != SQLITE_DONE) {
        return stepped == SQLITE_FULL ? Text::tr("The disk is full.")
                                      : QString::fromUtf8(sqlite3_errstr(stepped));
    }
    // The finished copy is judged by the same checks as a backup to be restored, so a copy that
    // could not be restored never takes the target's name.
    return shopProblem(copy.get(), target);
}

// A new file name beside `file`, for writing before it takes the name.
QString partialName(const QString& file) {
    return file + QStringLiteral(".partial");
}

// A rename replaces an existing target in one step, which QFile::rename would refuse to do. It
// works only within one file system, which is why partial files are written beside their target.
bool replaceFile(const QString& from, const QString& to) {
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

// The whole copy, readable by its owner only, takes the backup's name.
Report finishBackup(const QString& partial, const QString& target) {
    // The permissions are narrowed before the rename, so the file is already private when it
    // appears under its final name.
    QFile::setPermissions(partial, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (!replaceFile(partial, target)) {
        QFile::remove(partial);
        return failed(Text::tr("The backup could not be saved as %1.").arg(target));
    }
    return Report(Text::tr("The shop's data was backed up to %1.").arg(target));
}

// An existing backup at the target stays untouched until the new copy is whole, since all the
// writing goes to the partial file.
Report backUpFile(const QString& source, const QString& target) {
    Connection database = openFile(source, SQLITE_OPEN_READONLY);
    // The query reads no table; it fails when the handle comes from an open that did not succeed,
    // for instance because the file is missing.
    if (!database || !firstValue(database.get(), "SELECT 1")) {
        return failed(Text::tr("The shop database %1 cannot be opened.").arg(source));
    }
    const QString partial = partialName(target);
    QFile::remove(partial);
    const QString problem = copyDatabase(database.get(), partial);
    if (!problem.isEmpty()) {
        QFile::remove(partial);
        return failed(Text::tr("The backup was not made: %1").arg(problem));
    }
    return finishBackup(partial, target);
}

// The arguments that name the server database for pg_dump and pg_restore.
QStringList serverArguments(const ConnectionSettings& where) {
    // With --no-password the client fails instead of waiting at a prompt nobody can answer. A
    // password has to reach it by its own means, such as its password file.
    QStringList arguments{QStringLiteral("--no-password"), QStringLiteral("--host"),
                          where.serverName, QStringLiteral("--port"), QString::number(where.port)};
    if (!where.login.isEmpty()) {
        arguments << QStringLiteral("--username") << where.login;
    }
    return arguments << QStringLiteral("--dbname") << where.databaseName;
}

// Runs a PostgreSQL client program; its error output, or nothing when it succeeded.
std::optional<QString> runClient(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    // There is no time limit, so the calling thread waits as long as the client runs. A program
    // that never started has written no error output, and QProcess's own description is used
    // instead.
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        const QString errors = QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
        return errors.isEmpty() ? process.errorString() : errors;
    }
    return std::nullopt;
}

// Looks along the PATH first; the result is empty when the program is in neither place, and
// callers test for that.
QString clientProgram(const char* name) {
    QString found = QStandardPaths::findExecutable(QString::fromLatin1(name));
    if (found.isEmpty()) {
        // Debian keeps the newest client here when no wrapper is installed.
        found = QStandardPaths::findExecutable(QString::fromLatin1(name),
                                               {QStringLiteral("/usr/lib/postgresql/15/bin")});
    }
    return found;
}

Report backUpServer(const ConnectionSettings& where, const QString& target) {
    const QString pgDump = clientProgram("pg_dump");
    if (pgDump.isEmpty()) {
        return failed(Text::tr("pg_dump is not installed on this workstation, so the "
                               "server's database cannot be backed up from here. Install "
                               "the postgresql-client package."));
    }
    const QString partial = partialName(target);
    QFile::remove(partial);
    // The custom format is the one that pg_restore can list and restore, as dumpProblem and
    // restoreServer need.
    const auto problem = runClient(
        pgDump, QStringList{QStringLiteral("--format=custom"), QStringLiteral("--file"), partial} +
                    serverArguments(where));
    if (problem) {
        QFile::remove(partial);
        return failed(Text::tr("The backup was not made: %1").arg(*problem));
    }
    return finishBackup(partial, target);
}

// The lock lives on a separate file because a restore renames a new file over the database: a lock
// on the database itself would stay with the replaced file.
QString inUseFile(const QString& database) {
    return database + QStringLiteral(".inuse");
}

QString stamp() {
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
}

} // namespace

// The checks run from cheap to costly and end before anything is written. A refused target is
// reported as Refused, unlike the other failures, so callers can tell the two apart.
Report backUp(const ConnectionSettings& where, const QString& target) {
    if (target.trimmed().isEmpty()) {
        return failed(Text::tr("Name the backup file to write."));
    }
    const QFileInfo info(target);
    if (!info.absoluteDir().exists()) {
        return failed(Text::tr("The folder %1 does not exist.").arg(info.absolutePath()));
    }
    if (const QString problem = shopFileProblem(where, target); !problem.isEmpty()) {
        return Outcome(ErrorKind::Refused, problem);
    }
    if (where.backend == Backend::Postgres) {
        return backUpServer(where, info.absoluteFilePath());
    }
    return backUpFile(where.file, info.absoluteFilePath());
}

namespace {

// Takes the embedded database for the program alone: false while any program has it open.
class SoleUse final {
public:
    // Creates the lock file if needed but takes no lock yet; taken() does that. O_CLOEXEC keeps
    // child programs from inheriting the descriptor, which would hold the lock after this object
    // is gone.
    explicit SoleUse(const QString& database)
        : m_descriptor(::open(QFile::encodeName(inUseFile(database)).constData(),
                              O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {}
    ~SoleUse() {
        if (m_descriptor >= 0) {
            ::close(m_descriptor);
        }
    }
    Q_DISABLE_COPY_MOVE(SoleUse)
    bool taken() const {
        // Answers at once instead of waiting. The exclusive lock is refused while an InUseMark
        // holds its shared one, even one in this same process, because each open of the file
        // counts separately. The lock then lasts until the destructor closes the descriptor.
        return m_descriptor >= 0 && ::flock(m_descriptor, LOCK_EX | LOCK_NB) == 0;
    }

private:
    int m_descriptor;
};

const QString openElsewhere =
    Text::tr("The shop database is open in Quillbay at this or another workstation. Close "
             "Quillbay everywhere, then restore again. Nothing was changed.");

// The files SQLite keeps beside a database while it writes.
const QStringList companionSuffixes = {QStringLiteral("-journal"), QStringLiteral("-wal"),
                                       QStringLiteral("-shm")};

// Lets SQLite finish with the database before it is replaced: a journal a killed writer left is
// rolled back, a write-ahead log played in. Empty when done, else why not.
QString settleDatabase(const QString& database) {
    // Opened for writing, since the clean-up changes the file. Reading the table list makes SQLite
    // roll back a leftover journal, and closing the last connection on return folds a write-ahead
    // log into the database.
    Connection settled = openFile(database, SQLITE_OPEN_READWRITE);
    if (!settled || !firstValue(settled.get(), "SELECT count(*) FROM sqlite_master")) {
        return Text::tr("The shop database cannot be read to set it aside (%1).")
            .arg(settled ? QString::fromUtf8(sqlite3_errmsg(settled.get()))
                         : QStringLiteral("it cannot be opened"));
    }
    return {};
}

// Keeps the database under the set-aside name as well, without moving it: a hard link where
// the file system has them, else a copy.
bool keepAside(const QString& database, const QString& kept) {
    // A hard link is a second name for the same file. When the restored copy is later renamed over
    // the first name, the old data stays reachable under this one. Neither the link nor the copy
    // overwrites an existing file, so the name must be unused.
    if (::link(QFile::encodeName(database).constData(), QFile::encodeName(kept).constData()) == 0) {
        return true;
    }
    return QFile::copy(database, kept);
}

// The name, or the name with "-2", "-3"... when a file has it already.
QString unusedName(const QString& name) {
    // If "shop.db" and "shop.db-2" both exist, the result is "shop.db-3".
    QString unused = name;
    for (int n = 2; QFile::exists(unused); ++n) {
        unused = name + QStringLiteral("-%1").arg(n);
    }
    return unused;
}

// The replaced database's companion files go with it, so that SQLite never plays them into
// the restored one.
bool moveCompanions(const QString& database, const QString& kept) {
    for (const QString& suffix : companionSuffixes) {
        if (QFile::exists(database + suffix) && !replaceFile(database + suffix, kept + suffix)) {
            return false;
        }
    }
    return true;
}

// Puts the checked copy in the database's place by one rename, after the database is kept
// aside: at every moment the shop's file is either the old database or the restored one.
Report replaceDatabase(const QString& database, const QString& restoring, const QString& backup) {
    // Remembered now because after the rename a file exists in either case, and the closing
    // message must say whether an old database was kept.
    const bool hadDatabase = QFile::exists(database);
    const QString kept = unusedName(database + QStringLiteral(".before-restore-") + stamp());
    if (hadDatabase) {
        // Must come before keepAside: where that falls back to copying, changes still waiting in a
        // journal or log would be missing from the copy. The caller holds the SoleUse lock
        // throughout.
        if (const QString problem = settleDatabase(database); !problem.isEmpty()) {
            return failed(Text::tr("%1 Nothing was changed.").arg(problem));
        }
        if (!keepAside(database, kept)) {
            return failed(Text::tr("The shop database could not be set aside. Nothing was "
                                   "changed."));
        }
    }
    faultPoint("restore-set-aside");
    // The companions go first. With the database replaced first, a crash between the two steps
    // would leave the old log beside the restored file.
    if (!moveCompanions(database, kept) || !replaceFile(restoring, database)) {
        return failed(Text::tr("The backup could not take the database's place. Nothing "
                               "was changed; the database is also kept as %1.")
                          .arg(kept));
    }
    faultPoint("restore-replaced");
    return Report(hadDatabase ? Text::tr("The shop database was restored from %1. The one "
                                         "it replaced is kept as %2.")
                                    .arg(backup, kept)
                              : Text::tr("The shop database was restored from %1.").arg(backup));
}

// The backup is checked before the lock is asked for, so a bad file is reported even while the
// shop is open elsewhere. The present database is not touched until the backup has been copied
// beside it and that copy has passed the checks as well.
Report restoreFile(const QString& database, const QString& backup) {
    Connection source = openFile(backup, SQLITE_OPEN_READONLY);
    if (!source) {
        return failed(Text::tr("%1 cannot be opened.").arg(backup));
    }
    if (const QString problem = shopProblem(source.get(), backup); !problem.isEmpty()) {
        return failed(Text::tr("%1 Nothing was changed.").arg(problem));
    }
    // Held to the end of the function, so no other program can take its mark on the database
    // during the replacement.
    const SoleUse sole(database);
    if (!sole.taken()) {
        return failed(openElsewhere);
    }
    const QString restoring = partialName(database);
    QFile::remove(restoring);
    if (const QString problem = copyDatabase(source.get(), restoring); !problem.isEmpty()) {
        QFile::remove(restoring);
        return failed(
            Text::tr("The backup could not be copied: %1 Nothing was changed.").arg(problem));
    }
    source.reset();
    QFile::setPermissions(restoring, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    Report replaced = replaceDatabase(database, restoring, backup);
    // After a success the partial name is already gone, renamed to the database's; only a failure
    // leaves it to be cleared away.
    if (!replaced) {
        QFile::remove(restoring);
    }
    return replaced;
}

// The schema version a server backup holds, read from its schema_version table's data.
std::optional<int> dumpedVersion(const QString& pgRestore, const QString& backup) {
    QProcess process;
    // Without a target database, pg_restore writes the table's data as SQL text, here to its
    // standard output, so no server is touched.
    process.start(pgRestore, {QStringLiteral("--data-only"), QStringLiteral("--table"),
                              QStringLiteral("schema_version"), QStringLiteral("--file"),
                              QStringLiteral("-"), backup});
    if (!process.waitForFinished(-1) || process.exitCode() != 0) {
        return std::nullopt;
    }
    const QStringList lines = QString::fromUtf8(process.readAllStandardOutput()).split(u'\n');
    // The first data row follows the COPY line: "COPY public.schema_version (version) FROM stdin;"
    // and then "7" gives 7. The row must hold a number alone. An empty table has the end mark "\."
    // there, which is no number, so the result is nothing. The loop stops one line early so that a
    // next line always exists.
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        if (lines[i].startsWith(QStringLiteral("COPY ")) && lines[i].contains(u"schema_version")) {
            bool number = false;
            const int version = lines[i + 1].trimmed().toInt(&number);
            return number ? std::optional<int>(version) : std::nullopt;
        }
    }
    return std::nullopt;
}

// Why a server backup cannot be restored; empty when it can.
QString dumpProblem(const QString& pgRestore, const QString& backup) {
    QProcess listing;
    // Reading the table of contents needs only the file, so the backup is judged without a
    // connection to the server.
    listing.start(pgRestore, {QStringLiteral("--list"), backup});
    if (!listing.waitForFinished(-1) || listing.exitCode() != 0) {
        return startsWith(backup, "PGDMP")
                   ? Text::tr("%1 is damaged: its table of contents cannot be read.").arg(backup)
                   : Text::tr("%1 is not a backup of a Quillbay server database.").arg(backup);
    }
    const QString contents = QString::fromUtf8(listing.readAllStandardOutput());
    for (const QString& table : shopTables()) {
        // The surrounding spaces make the name match whole, so a table whose name merely begins
        // the same does not count. A "TABLE DATA" entry does not match either; the table's
        // definition must be there.
        if (!contents.contains(QStringLiteral(" TABLE public %1 ").arg(table))) {
            return Text::tr("%1 is not a Quillbay shop backup (it has no %2 table).")
                .arg(backup, table);
        }
    }
    const auto version = dumpedVersion(pgRestore, backup);
    if (!version) {
        return Text::tr("%1 is damaged: the shop's data in it cannot be read.").arg(backup);
    }
    if (*version > currentSchemaVersion) {
        return Text::tr("%1 was made by a newer version of Quillbay (schema version %2); "
                        "install the newer program first.")
            .arg(backup)
            .arg(*version);
    }
    return {};
}

// The steps go from harmless to final: find the tool, check the backup, check for other sessions,
// save the present database, and only then restore over it.
Report restoreServer(const ConnectionSettings& where, const QString& backup, int otherSessions) {
    const QString pgRestore = clientProgram("pg_restore");
    if (pgRestore.isEmpty()) {
        return failed(Text::tr("pg_restore is not installed on this workstation. Install "
                               "the postgresql-client package."));
    }
    if (const QString problem = dumpProblem(pgRestore, backup); !problem.isEmpty()) {
        return failed(Text::tr("%1 Nothing was changed.").arg(problem));
    }
    // Zero lets the restore go on. A negative number, such as -1, is reported as an unreachable
    // server, and a positive one as a shop still open elsewhere.
    if (otherSessions != 0) {
        return failed(otherSessions < 0 ? Text::tr("The shop's database server cannot be "
                                                   "reached. Nothing was changed.")
                                        : openElsewhere);
    }
    // The saved database is written beside the backup, not on the server, so that folder must be
    // writable and have room for it.
    const QString kept = backup + QStringLiteral(".before-restore-") + stamp();
    if (const Report saved = backUpServer(where, kept); !saved.has_value()) {
        return failed(Text::tr("The database to be replaced could not be saved first, so "
                               "nothing was changed: ") +
                      saved.failure().description);
    }
    // The existing objects are dropped and made anew inside one transaction that stops at the
    // first error, so a failure leaves the server's database as it was. Without --no-owner, the
    // restore would try to give the objects to the roles that owned them when the backup was made.
    if (const auto problem = runClient(
            pgRestore,
            QStringList{QStringLiteral("--clean"), QStringLiteral("--if-exists"),
                        QStringLiteral("--no-owner"), QStringLiteral("--single-transaction"),
                        QStringLiteral("--exit-on-error")} +
                serverArguments(where) + QStringList{backup})) {
        return failed(Text::tr("The restore failed and was undone: %1").arg(*problem));
    }
    return Report(Text::tr("The shop database was restored from %1. The one it replaced is "
                           "kept as %2.")
                      .arg(backup, kept));
}

} // namespace

// The session count is asked for only with a server database; for an embedded one the lock file
// answers the same question.
Report restore(const ConnectionSettings& where, const QString& backup,
               const std::function<int()>& otherSessions) {
    const QFileInfo info(backup);
    if (!info.isFile()) {
        return failed(Text::tr("There is no file %1. Nothing was changed.").arg(backup));
    }
    if (where.backend == Backend::Postgres) {
        return restoreServer(where, info.absoluteFilePath(), otherSessions());
    }
    // Both paths are made absolute first, so a relative name for the shop's own file is recognised
    // too.
    if (info.absoluteFilePath() == QFileInfo(where.file).absoluteFilePath()) {
        return failed(Text::tr("That is the shop database itself. Nothing was changed."));
    }
    return restoreFile(where.file, info.absoluteFilePath());
}

// Makes at most one copy for each day and then deletes the oldest beyond `keep`. With a server
// database, or no database file yet, it does nothing and reports success with an empty text.
Report keepDailyCopy(const ConnectionSettings& where, const QString& folder, const QDate& today,
                     int keep) {
    if (where.backend != Backend::Sqlite || !QFile::exists(where.file)) {
        return QString();
    }
    QDir copies(folder);
    if (!copies.exists() && !QDir().mkpath(folder)) {
        return failed(Text::tr("The folder for the daily copies, %1, cannot be made.").arg(folder));
    }
    // Set on each call, so a folder that existed already is narrowed too. The owner needs the
    // execute right to reach the files inside.
    QFile::setPermissions(folder,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QString name = QStringLiteral("quillbay-%1.db").arg(today.toString(Qt::ISODate));
    Report made = QString();
    // A copy already there for today is left as it is, and the report stays an empty success.
    if (!copies.exists(name)) {
        made = backUpFile(where.file, copies.filePath(name));
    }
    // The date in the name runs from year to day, so reversed name order puts the newest first.
    // The backslashes keep the question marks from being read as trigraphs, and the fixed pattern
    // leaves other files in the folder alone.
    const QStringList all = copies.entryList({QStringLiteral("quillbay-\?\?\?\?-\?\?-\?\?.db")},
                                             QDir::Files, QDir::Name | QDir::Reversed);
    // With `keep` at 7 and nine copies, positions 7 and 8 go, the two oldest.
    for (qsizetype i = keep; i < all.size(); ++i) {
        copies.remove(all[i]);
    }
    return made;
}

// Takes a shared lock, so many windows can hold their marks at once, while a restore's exclusive
// lock is refused as long as one of them lives.
InUseMark::InUseMark(const ConnectionSettings& where) {
    if (where.backend != Backend::Sqlite) {
        return;
    }
    m_descriptor = ::open(QFile::encodeName(inUseFile(where.file)).constData(),
                          O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (m_descriptor < 0) {
        // The open creates a missing file, so ENOENT points to a missing folder: there is no
        // database to guard, and the mark counts as held without a descriptor. Other errors leave
        // it not held.
        m_held = errno == ENOENT;
        return;
    }
    // A restore holding the database alone lets the window go on; the mark only keeps a
    // restore from starting while it is held.
    m_held = ::flock(m_descriptor, LOCK_SH | LOCK_NB) == 0;
}

InUseMark::~InUseMark() {
    // Closing the descriptor releases the lock. The system does the same when a program is killed,
    // so a crash leaves no stale mark, though the lock file itself stays.
    if (m_descriptor >= 0) {
        ::close(m_descriptor);
    }
}

} // namespace data
