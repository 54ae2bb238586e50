/*
 * Checks that commands which write files never cost the owner the shop: a restore is killed part
 * way, outputs are aimed at the shop's own files, and writing steps are started while a lock is
 * held. Before every test and every data row, init() makes a new folder with a shop holding one
 * customer, named Before. That name is the marker the tests follow: setName() changes it, and
 * customerName() reads it back after checking the file's integrity, which tells which state of the
 * shop survived. The locking test uses POSIX flock, so it needs a Unix-like system.
 */
#include "data/Database.h"
#include "data/Schema.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

// The steps that write files, run as the owner runs them: killed at chosen moments, aimed at
// the shop's own files, or started while another step holds the shop.
class FileSafetyTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before each test function and again before each data row, so no row sees
    // what another did to the shop.
    void init();
    void keepsAShopWhereverARestoreIsKilled_data();
    void keepsAShopWhereverARestoreIsKilled();
    void refusesOutputsOverTheShopsFiles_data();
    void refusesOutputsOverTheShopsFiles();
    void replacesAFileOfAnotherKindOnlyWhenForced();
    void waitsForARestoreBeforeWriting();
    void tellsOfAMissingShopBesideItsData();

private:
    struct Run {
        int exitCode = -1;
        // True only when the process ended abnormally. An ordinary refusal with an exit code
        // leaves it false, and so does a run that timed out.
        bool crashed = false;
        QString errors;
    };
    Run runProgram(const QStringList& arguments, const QString& faultPoint = {});
    QString customerName();
    void setName(const QString& name);
    // Hidden files are listed too, and sorted by name, so two lists taken at different times can
    // be compared directly.
    QStringList files() const {
        return QDir(m_folder->path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    std::unique_ptr<QTemporaryDir> m_folder;
    QString m_shop;
};

void FileSafetyTest::init() {
    m_folder = std::make_unique<QTemporaryDir>();
    m_shop = m_folder->filePath("shop.db");
    QCOMPARE(runProgram({"--init-db", "--database", m_shop}).exitCode, 0);
    setName("Before");
}

// Names a fault point through an environment variable when one is given, and the program then dies
// at that moment. The rest of the environment is passed on unchanged. After a timeout the default
// Run is returned, with exit code -1.
FileSafetyTest::Run FileSafetyTest::runProgram(const QStringList& arguments,
                                               const QString& faultPoint) {
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!faultPoint.isEmpty()) {
        environment.insert("QUILLBAY_FAULT_POINT", faultPoint);
    }
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(QUILLBAY_PROGRAM), arguments);
    if (!program.waitForFinished(30000)) {
        program.kill();
        return {};
    }
    return {program.exitCode(), program.exitStatus() == QProcess::CrashExit,
            QString::fromUtf8(program.readAllStandardError())};
}

namespace {

data::ConnectionSettings fileSettings(const QString& file) {
    data::ConnectionSettings where;
    where.file = file;
    return where;
}

} // namespace

// Opens the shop afresh on each call, so it sees the file as it is on disk. It gives "damaged"
// when the integrity check does not answer ok, an empty string when there is no customer, and
// otherwise the first customer's name.
QString FileSafetyTest::customerName() {
    const data::FixedSettings settings(fileSettings(m_shop));
    data::Database database(settings);
    const auto check = database.query("PRAGMA integrity_check");
    if (!check || check->value(0).toString() != "ok") {
        return "damaged";
    }
    const auto rows = database.query("SELECT lastname FROM customer");
    return rows && !rows->eof() ? rows->value(0).toString() : QString();
}

// Leaves exactly one customer, so the first row that customerName() reads is the one set here. A
// failed check here ends only this helper, though the test is still marked as failed.
void FileSafetyTest::setName(const QString& name) {
    const data::FixedSettings settings(fileSettings(m_shop));
    data::Database database(settings);
    QVERIFY(!database.run("DELETE FROM customer").failed());
    QVERIFY(!database.run("INSERT INTO customer (lastname) VALUES (?)", {name}).failed());
}

void FileSafetyTest::keepsAShopWhereverARestoreIsKilled_data() {
    QTest::addColumn<QString>("faultPoint");
    QTest::addColumn<QString>("name"); // what the shop holds after the kill
    // The kill comes before the copy takes the shop's place, so the shop still has its later name.
    // In the second row the copy is already in place, and the name is the one it was made with.
    QTest::newRow("after the set-aside") << "restore-set-aside"
                                         << "After";
    QTest::newRow("after the rename") << "restore-replaced"
                                      << "Before";
}

// The copy is made while the customer is called Before, and the shop is then changed to After, so
// the name alone tells the old shop from the restored one.
void FileSafetyTest::keepsAShopWhereverARestoreIsKilled() {
    QFETCH(QString, faultPoint);
    QFETCH(QString, name);
    const QString copy = m_folder->filePath("copy.db");
    QCOMPARE(runProgram({"--database", m_shop, "--backup", copy}).exitCode, 0);
    setName("After");
    const Run killed = runProgram({"--database", m_shop, "--restore", copy}, faultPoint);
    // Proves that the fault point was reached. A restore that was merely refused would also leave
    // the name After, and the first row would pass without testing anything.
    QVERIFY(killed.crashed);
    // The shop is whole at every moment: the old one or the restored one, never missing.
    QCOMPARE(customerName(), name);
    // And the restore can be done again.
    QCOMPARE(runProgram({"--database", m_shop, "--restore", copy}).exitCode, 0);
    QCOMPARE(customerName(), "Before");
}

// The rows reach the shop's files in different ways: by path, through a link, by another spelling
// of the path, and by the names of the journal and the in-use mark. Some add --force, which must
// not lift this refusal.
void FileSafetyTest::refusesOutputsOverTheShopsFiles_data() {
    QTest::addColumn<QStringList>("arguments"); // SHOP and DIR stand for the shop and its folder
    QTest::newRow("invoice over the shop") << QStringList{"--print-invoice", "1", "--pdf", "SHOP"};
    QTest::newRow("day report over a link to the shop")
        << QStringList{"--day-report", "2026-06-01", "--pdf", "DIR/link.db"};
    QTest::newRow("export over the journal") << QStringList{"--export-customers", "SHOP-journal"};
    QTest::newRow("export over the in-use mark")
        << QStringList{"--export-products", "SHOP.inuse", "--force"};
    QTest::newRow("tickets over the shop by another name")
        << QStringList{"--export-tickets", "2026-06-01", "2026-06-02", "DIR/./shop.db"};
    QTest::newRow("backup over the shop") << QStringList{"--backup", "DIR/link.db", "--force"};
}

void FileSafetyTest::refusesOutputsOverTheShopsFiles() {
    QFETCH(QStringList, arguments);
    // The link is made before the files are listed, so it is part of the list that must stay the
    // same.
    QVERIFY(QFile::link(m_shop, m_folder->filePath("link.db")));
    for (QString& argument : arguments) {
        argument.replace("SHOP", m_shop).replace("DIR", m_folder->path());
    }
    const QStringList before = files();
    const Run run = runProgram(QStringList{"--database", m_shop} + arguments);
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.errors.contains("is the shop database or one of its working files"),
             qPrintable(run.errors));
    QCOMPARE(files(), before);
    QCOMPARE(customerName(), "Before");
}

// The backup serves as a file of the wrong kind for an export and for a report. Without --force
// both must name the kind they expected and mention the option.
void FileSafetyTest::replacesAFileOfAnotherKindOnlyWhenForced() {
    const QString copy = m_folder->filePath("copy.db");
    QCOMPARE(runProgram({"--database", m_shop, "--backup", copy}).exitCode, 0);
    const struct {
        QStringList arguments;
        const char* kind;
    } steps[] = {{{"--export-customers", copy}, "not a CSV text file"},
                 {{"--day-report", "2026-06-01", "--pdf", copy}, "not a PDF"}};
    for (const auto& step : steps) {
        const Run refused = runProgram(QStringList{"--database", m_shop} + step.arguments);
        QCOMPARE(refused.exitCode, 1);
        QVERIFY2(refused.errors.contains(step.kind) && refused.errors.contains("--force"),
                 qPrintable(refused.errors));
        QVERIFY(QFile(copy).open(QIODevice::ReadOnly));
        QFile kept(copy);
        kept.open(QIODevice::ReadOnly);
        // An SQLite file begins with these 15 characters, so the backup has not been overwritten.
        QVERIFY(kept.read(15) == "SQLite format 3");
    }
    // A file of the same kind is replaced as before, and --force replaces any other.
    QCOMPARE(runProgram({"--database", m_shop, "--backup", copy}).exitCode, 0);
    // Has to come last, because it turns copy.db into a CSV file, and the backup above needs an
    // SQLite file to replace.
    QCOMPARE(runProgram({"--database", m_shop, "--export-customers", copy, "--force"}).exitCode, 0);
}

void FileSafetyTest::waitsForARestoreBeforeWriting() {
    QFile list(m_folder->filePath("customers.csv"));
    QVERIFY(list.open(QIODevice::WriteOnly));
    list.write("Last Name\nNew\n");
    list.close();
    // A restore holds the shop alone, as it does from its check to its rename.
    const int restoring = ::open(QFile::encodeName(m_shop + ".inuse").constData(), O_RDWR);
    QVERIFY(restoring >= 0);
    // LOCK_NB makes the call fail at once if another process still holds the mark, instead of
    // hanging the test.
    QCOMPARE(::flock(restoring, LOCK_EX | LOCK_NB), 0);
    for (const QStringList& step :
         {QStringList{"--import-customers", list.fileName()}, QStringList{"--init-db"}}) {
        const Run refused = runProgram(QStringList{"--database", m_shop} + step);
        QCOMPARE(refused.exitCode, 1);
        QVERIFY2(refused.errors.contains("being restored"), qPrintable(refused.errors));
    }
    ::close(restoring);
    QCOMPARE(customerName(), "Before");
    // Each writing step holds the shop while it works, so a restore waits for it in turn.
    const int importing = ::open(QFile::encodeName(m_shop + ".inuse").constData(), O_RDWR);
    // A shared lock can be held by several writing steps at once, but it keeps out the exclusive
    // lock that a restore takes.
    QCOMPARE(::flock(importing, LOCK_SH | LOCK_NB), 0);
    const Run restore = runProgram({"--database", m_shop, "--restore", m_shop + ".none"});
    QCOMPARE(restore.exitCode, 1);
    ::close(importing);
    // The same import is accepted once the locks are gone, so it was the lock and not the list
    // that caused the refusal above.
    QCOMPARE(runProgram({"--database", m_shop, "--import-customers", list.fileName()}).exitCode, 0);
}

void FileSafetyTest::tellsOfAMissingShopBesideItsData() {
    const QString kept = m_shop + ".before-restore-20261201-101500";
    QVERIFY(QFile::rename(m_shop, kept));
    // Called directly and not through the program. Although it may create a missing file, it must
    // refuse here and name the file that was set aside, because an empty new shop would hide the
    // owner's data.
    const data::Outcome refused = data::prepareSqliteFile(m_shop, data::FileUse::CreateIfMissing);
    QVERIFY(refused.failed());
    QVERIFY2(refused.description.contains("is missing") && refused.description.contains(kept),
             qPrintable(refused.description));
    QVERIFY(!QFile::exists(m_shop));
    // Asked for in so many words, a new shop is made all the same.
    QCOMPARE(runProgram({"--init-db", "--database", m_shop}).exitCode, 0);
    QVERIFY(QFile::exists(m_shop));
}

QTEST_GUILESS_MAIN(FileSafetyTest)
#include "tst_file_safety.moc"
