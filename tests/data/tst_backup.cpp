/*
 * Runs backUp, restore and keepDailyCopy on a scratch database and checks the report they return
 * as well as what is left on disk and in the tables. Before each test, init stores one customer
 * named 'Kept' and makes an empty temporary folder, so a later 'Kept', 'Changed' or row count
 * tells which state of the database is being read. The restore tests back up, change the data,
 * close the connection, restore and query through the same TestDatabase again. Branches on
 * sqlite() cover what differs between an embedded database file and the other back end.
 */
#include "data/Backup.h"
#include "data/Database.h"
#include "data/Schema.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace testsupport;

// Backups and restores of the shop database, on the back end under test.
class BackupTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls init before and cleanup after each test function, and for a test with data
    // once per row.
    void init();
    void cleanup();
    void copiesWhatIsCommittedWhileAWriterWorks();
    void refusesWhatItCannotWriteAndLeavesNothing();
    void restoresAndKeepsTheReplacedDatabase();
    // Qt Test pairs this slot with the test of the same name without _data, and runs that test
    // once for each row added here.
    void refusesABackupItCannotTrust_data();
    void refusesABackupItCannotTrust();
    void refusesWhileTheDatabaseIsOpen();
    void takesAHotJournalWithTheReplacedDatabase();
    void keepsSevenDailyCopies();

private:
    qint64 customers();
    bool sqlite() const { return m_test->settings().value.backend == data::Backend::Sqlite; }

    std::unique_ptr<TestDatabase> m_test;
    // cleanup leaves the folder alone. It is deleted from disk when the next init replaces it or
    // when the test object is destroyed.
    std::unique_ptr<QTemporaryDir> m_folder;
};

namespace {

// Tells restore that nobody else uses the database. refusesWhileTheDatabaseIsOpen passes a
// callback returning 2 to provoke the refusal.
const auto nobodyElse = [] {
    return 0;
};

// Another process that dies in the middle of a big write to the file, as a power cut would
// leave it: the file half written, and the journal that undoes it beside it.
void dieWhileWriting(const QString& file) {
    // The child opens its own connection, because an SQLite connection must not be carried across
    // a fork; the test closes its own before calling this. The child leaves through _exit, so no
    // destructor or exit handler of the copied test process runs, and without closing the
    // connection, which would roll back and remove the journal.
    const pid_t child = ::fork();
    if (child == 0) {
        sqlite3* connection = nullptr;
        sqlite3_open(QFile::encodeName(file).constData(), &connection);
        // With a cache of one page, SQLite has to write changed pages to the file before any
        // commit. The 3000 addresses of 40 characters come to 120000 bytes, far more than a page.
        // BEGIN has no COMMIT, so none of these rows may survive recovery.
        sqlite3_exec(connection,
                     "PRAGMA cache_size = 1; BEGIN; "
                     "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                     "WHERE i < 3000) INSERT INTO customer (lastname, address1) "
                     "SELECT 'Lost ' || i, printf('%.40c', 'x') FROM n",
                     nullptr, nullptr, nullptr);
        ::_exit(0);
    }
    // Once the child has been waited for, its file locks are gone and the test can work on the
    // file it left.
    int status = 0;
    ::waitpid(child, &status, 0);
}

QString path(const QTemporaryDir& folder, const char* name) {
    return folder.filePath(QString::fromLatin1(name));
}

} // namespace

void BackupTest::init() {
    m_test = std::make_unique<TestDatabase>();
    // A back end that is not there skips the test, while one that is there but cannot be set up
    // fails it.
    if (m_test->unavailable()) {
        QSKIP(qPrintable(m_test->problem()));
    }
    QVERIFY2(m_test->ready(), qPrintable(m_test->problem()));
    QVERIFY(!m_test->database().run("INSERT INTO customer (lastname) VALUES ('Kept')").failed());
    m_folder = std::make_unique<QTemporaryDir>();
}

void BackupTest::cleanup() {
    m_test.reset();
}

// Returns -1 when the query fails, so that a failure cannot pass for an empty table.
qint64 BackupTest::customers() {
    const auto rows = m_test->database().query("SELECT count(*) FROM customer");
    return rows ? rows->value(0).toLongLong() : -1;
}

void BackupTest::copiesWhatIsCommittedWhileAWriterWorks() {
    // A second connection with its own transaction, whose insert stays uncommitted until the
    // backup has been made and checked.
    data::Database writer(m_test->settings());
    data::Database::Transaction working(writer);
    QVERIFY(!writer.run("INSERT INTO customer (lastname) VALUES ('Uncommitted')").failed());
    const QString copy = path(*m_folder, "copy.backup");
    const data::Report made = data::backUp(m_test->settings().value, copy);
    QVERIFY2(made.has_value(), qPrintable(data::reportText(made)));
    QVERIFY(data::reportText(made).contains(copy));
    QVERIFY(QFile::exists(copy));
    QVERIFY(!QFile::exists(copy + ".partial"));
    // The mask keeps the read bits of group and others, and comparing with an empty set demands
    // that both are off.
    QCOMPARE(QFile::permissions(copy) & (QFileDevice::ReadOther | QFileDevice::ReadGroup),
             QFileDevice::Permissions());
    QVERIFY(working.commit()); // the writer was never held up

    // Restored, the copy holds the committed customer and not the one being written.
    QVERIFY(!m_test->database().run("DELETE FROM customer").failed());
    // Both connections are closed because restore refuses a database in use. The table is empty by
    // now and 'Uncommitted' was committed before the delete, so the one row found after the
    // restore can come only from the copy.
    m_test->database().close();
    writer.close();
    const data::Report back = data::restore(m_test->settings().value, copy, nobodyElse);
    QVERIFY2(back.has_value(), qPrintable(data::reportText(back)));
    const auto names = m_test->database().query("SELECT lastname FROM customer");
    QCOMPARE(names->count(), 1);
    QCOMPARE(names->value(0).toString(), "Kept");
}

void BackupTest::refusesWhatItCannotWriteAndLeavesNothing() {
    const data::ConnectionSettings where = m_test->settings().value;
    const data::Report noFolder = data::backUp(where, path(*m_folder, "missing/copy.db"));
    QVERIFY(!noFolder.has_value());
    QVERIFY(data::reportText(noFolder).contains("does not exist"));
    QVERIFY(!data::backUp(where, QString()).has_value());
    if (sqlite()) {
        // The database file is named as its own backup. Besides the refusal, the count shows that
        // the source still holds its row.
        const data::Report itself = data::backUp(where, where.file);
        QVERIFY(!itself.has_value());
        QCOMPARE(customers(), 1);
    }
    // Hidden files are listed too, so a temporary file under a dot name would also be noticed.
    QCOMPARE(QDir(m_folder->path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

void BackupTest::restoresAndKeepsTheReplacedDatabase() {
    const QString copy = path(*m_folder, "copy.backup");
    QVERIFY(data::backUp(m_test->settings().value, copy).has_value());
    QVERIFY(!m_test->database().run("UPDATE customer SET lastname = 'Changed'").failed());
    m_test->database().close();
    const data::Report back = data::restore(m_test->settings().value, copy, nobodyElse);
    QVERIFY2(back.has_value(), qPrintable(data::reportText(back)));
    QCOMPARE(m_test->database().query("SELECT lastname FROM customer")->value(0).toString(),
             "Kept");
    // The replaced database is kept: as a file beside the database, or dumped beside the backup.
    const QString folder =
        sqlite() ? QFileInfo(m_test->settings().value.file).absolutePath() : m_folder->path();
    // Listed before the second restore, which replaces a database in its turn.
    const QStringList kept = QDir(folder).entryList({"*.before-restore-*"}, QDir::Files);
    QCOMPARE(kept.size(), 1);
    QVERIFY(data::reportText(back).contains(kept.first()));
    m_test->database().close();
    // Restoring the kept file goes back the other way: the name went from 'Kept' to 'Changed', the
    // first restore made it 'Kept', and this one must bring 'Changed' back.
    QVERIFY(data::restore(m_test->settings().value, QDir(folder).filePath(kept.first()), nobodyElse)
                .has_value());
    QCOMPARE(m_test->database().query("SELECT lastname FROM customer")->value(0).toString(),
             "Changed");
}

void BackupTest::refusesABackupItCannotTrust_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");
    // No branch of the test handles "missing", so the file is not created. The message column
    // holds a fragment that the report must contain.
    QTest::newRow("missing") << "missing"
                             << "There is no file";
    QTest::newRow("text") << "text"
                          << "not a";
    QTest::newRow("another program's database") << "foreign"
                                                << "not a";
    QTest::newRow("a newer shop") << "newer"
                                  << "newer version";
    QTest::newRow("a backup cut short") << "damaged"
                                        << "is damaged";
}

void BackupTest::refusesABackupItCannotTrust() {
    QFETCH(QString, kind);
    QFETCH(QString, message);
    const QString file = path(*m_folder, "given.backup");
    if (kind == "text") {
        QFile text(file);
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("Name,Price\nRadio,99.95\n");
    } else if (kind == "foreign" || kind == "newer") {
        // Another program's database, or a shop from a later version.
        TestDatabase scratch;
        // The altered shop is a second scratch database, so the one in m_test stays as init left
        // it and can be counted at the end.
        data::FixedSettings copySettings(scratch.settings().value);
        data::Database copy(copySettings);
        // SQLite has no CASCADE for DROP TABLE; on the other back end it drops the table even when
        // other objects depend on it.
        const QString drop = sqlite() ? "DROP TABLE payment" : "DROP TABLE payment CASCADE";
        QVERIFY(!copy.run(kind == "foreign" ? drop : "UPDATE schema_version SET version = 99")
                     .failed());
        if (sqlite()) {
            // Closed first, so that the plain file copy is not taken under an open connection.
            copy.close();
            QVERIFY(QFile::copy(copySettings.value.file, file));
        } else {
            QVERIFY(data::backUp(copySettings.value, file).has_value());
        }
    }
    if (kind == "damaged") {
        // A whole backup, then its second half lost.
        QVERIFY(data::backUp(m_test->settings().value, file).has_value());
        // The first half is unchanged, so a look at the start of the file alone would not reveal
        // the damage.
        QFile cut(file);
        QVERIFY(cut.resize(cut.size() / 2));
    }
    const data::Report refused = data::restore(m_test->settings().value, file, nobodyElse);
    QVERIFY(!refused.has_value());
    QVERIFY2(data::reportText(refused).contains(message), qPrintable(data::reportText(refused)));
    QVERIFY(data::reportText(refused).contains("Nothing was changed"));
    QCOMPARE(customers(), 1);
}

void BackupTest::refusesWhileTheDatabaseIsOpen() {
    const QString copy = path(*m_folder, "copy.backup");
    QVERIFY(data::backUp(m_test->settings().value, copy).has_value());
    QVERIFY(!m_test->database().run("UPDATE customer SET lastname = 'Changed'").failed());
    // Starts out as a success, so the check below passes only if restore returned a refusal.
    data::Report refused = QString();
    if (sqlite()) {
        // The mark lasts until the end of this block, so it is held throughout the restore.
        const data::InUseMark openHere(m_test->settings().value);
        refused = data::restore(m_test->settings().value, copy, nobodyElse);
    } else {
        refused = data::restore(m_test->settings().value, copy, [] { return 2; });
    }
    QVERIFY(!refused.has_value());
    QVERIFY2(data::reportText(refused).contains("open in Quillbay"),
             qPrintable(data::reportText(refused)));
    QCOMPARE(m_test->database().query("SELECT lastname FROM customer")->value(0).toString(),
             "Changed");
}

void BackupTest::takesAHotJournalWithTheReplacedDatabase() {
    if (!sqlite()) {
        QSKIP("Journals are the embedded database's.");
    }
    const QString shop = m_test->settings().value.file;
    const QString copy = path(*m_folder, "copy.backup");
    QVERIFY(data::backUp(m_test->settings().value, copy).has_value());
    QVERIFY(!m_test->database().run("UPDATE customer SET lastname = 'Changed'").failed());
    m_test->database().close();
    dieWhileWriting(shop);
    // Makes sure the child really left a journal; without one the rest would prove nothing about
    // recovery.
    QVERIFY(QFile::exists(shop + "-journal"));
    const data::Report back = data::restore(m_test->settings().value, copy, nobodyElse);
    QVERIFY2(back.has_value(), qPrintable(data::reportText(back)));
    // The restored shop is whole and holds the backup, with no journal of the old one beside it.
    QVERIFY(!QFile::exists(shop + "-journal"));
    // SQLite matches a journal to a database by file name. An old journal left beside the restored
    // file would be played back into it on the next open and mix old pages with new.
    QCOMPARE(m_test->database().query("PRAGMA integrity_check")->value(0).toString(), "ok");
    QCOMPARE(m_test->database().query("SELECT lastname FROM customer")->value(0).toString(),
             "Kept");
    QCOMPARE(customers(), 1);
    // The one it replaced is whole too, the dead writer's rows undone.
    const QStringList kept =
        QDir(QFileInfo(shop).absolutePath()).entryList({"*.before-restore-*"}, QDir::Files);
    QCOMPARE(kept.size(), 1);
    m_test->database().close();
    QVERIFY(data::restore(m_test->settings().value,
                          QDir(QFileInfo(shop).absolutePath()).filePath(kept.first()), nobodyElse)
                .has_value());
    QCOMPARE(m_test->database().query("SELECT lastname FROM customer")->value(0).toString(),
             "Changed");
    // A count of 1 shows that the 3000 unfinished rows are absent from the kept database.
    QCOMPARE(customers(), 1);
}

void BackupTest::keepsSevenDailyCopies() {
    if (!sqlite()) {
        QSKIP("The daily copies are the embedded database's.");
    }
    const QString folder = path(*m_folder, "backups");
    QVERIFY(QDir().mkpath(folder));
    // Makes empty files for 1 to 8 June. The two-digit day makes sorting by name the same as
    // sorting by date.
    for (int day = 1; day <= 8; ++day) {
        QFile old(QDir(folder).filePath(
            QStringLiteral("quillbay-2026-06-%1.db").arg(day, 2, 10, QChar('0'))));
        QVERIFY(old.open(QIODevice::WriteOnly));
    }
    const data::ConnectionSettings where = m_test->settings().value;
    // The copy of the 10th makes nine files, so the two oldest, the 1st and 2nd, must go. That
    // leaves the 3rd to the 8th and the 10th, which is seven.
    QVERIFY(data::keepDailyCopy(where, folder, QDate(2026, 6, 10)).has_value());
    const QStringList kept = QDir(folder).entryList(QDir::Files, QDir::Name);
    QCOMPARE(kept.size(), 7);
    QCOMPARE(kept.first(), "quillbay-2026-06-03.db");
    QCOMPARE(kept.last(), "quillbay-2026-06-10.db");
    // The prepared files are empty, so a size above zero shows that a real copy was written.
    QVERIFY(QFileInfo(QDir(folder).filePath(kept.last())).size() > 0);
    // The first start of the day makes it; later starts leave it.
    const QDateTime made = QFileInfo(QDir(folder).filePath(kept.last())).lastModified();
    QVERIFY(!m_test->database().run("INSERT INTO customer (lastname) VALUES ('Later')").failed());
    QVERIFY(data::keepDailyCopy(where, folder, QDate(2026, 6, 10)).has_value());
    QCOMPARE(QFileInfo(QDir(folder).filePath(kept.last())).lastModified(), made);
}

// Needs no display, as it sets up a QCoreApplication. The moc output is included below because the
// Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(BackupTest)
#include "tst_backup.moc"
