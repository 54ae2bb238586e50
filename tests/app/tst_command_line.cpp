#include "data/Database.h"
#include "data/Schema.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// The program's own command-line steps, run as a shop owner would run them.
class CommandLineTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initialisesANewFileAtTheCurrentVersion();
    void refusesADatabaseOfALaterVersionAndLeavesIt();

private:
    struct Run {
        int exitCode = -1;
        QString errors;
    };
    static Run runProgram(const QStringList& arguments);
};

namespace {

// An SQLite shop file opened beside the program, for setting up and reading back.
struct ShopFile {
    explicit ShopFile(const QString& file)
        : settings([&] {
            data::ConnectionSettings where;
            where.file = file;
            return where;
        }()) {}
    int storedVersion() { return data::storedSchemaVersion(database).value_or(-1); }

    data::FixedSettings settings;
    data::ScriptedMessages messages;
    data::Database database{settings, messages};
};

} // namespace

CommandLineTest::Run CommandLineTest::runProgram(const QStringList& arguments) {
    QProcess program;
    program.start(QStringLiteral(QUILLBAY_PROGRAM), arguments);
    if (!program.waitForFinished(30000)) {
        program.kill();
        return {};
    }
    return {program.exitCode(), QString::fromUtf8(program.readAllStandardError())};
}

void CommandLineTest::initialisesANewFileAtTheCurrentVersion() {
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("shop.db"));
    const Run run = runProgram({QStringLiteral("--init-db"), QStringLiteral("--database"), file});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(ShopFile(file).storedVersion(), data::currentSchemaVersion);
}

void CommandLineTest::refusesADatabaseOfALaterVersionAndLeavesIt() {
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("shop.db"));
    QCOMPARE(runProgram({QStringLiteral("--init-db"), QStringLiteral("--database"), file}).exitCode,
             0);
    QVERIFY(
        ShopFile(file).database.execute(QStringLiteral("UPDATE schema_version SET version = 99")));
    const Run run = runProgram({QStringLiteral("--init-db"), QStringLiteral("--sample-data"),
                                QStringLiteral("--database"), file});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.errors.contains(QStringLiteral("newer version of Quillbay")),
             qPrintable(run.errors));
    ShopFile shop(file);
    QCOMPARE(shop.storedVersion(), 99);
    QCOMPARE(shop.database.query(QStringLiteral("SELECT count(*) FROM product"))->value(0).toInt(),
             0);
}

QTEST_GUILESS_MAIN(CommandLineTest)
#include "tst_command_line.moc"
