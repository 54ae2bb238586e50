/*
 * Loads stored shops of older schema versions, upgrades them, and compares the result with a
 * database set up new. The helper oldShop makes an empty database for the backend under test and
 * has loadVersion fill it, by copying a file or by running a script through psql. A test that gets
 * null from oldShop returns at once, since the skip or failure is already recorded. The tests take
 * snapshots with readRows around the calls they check, so lost or added rows show up as a
 * difference.
 */
#include "SchemaVersions.h"
#include "data/Money.h"
#include "data/Schema.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using testsupport::TestDatabase;

// A shop of every schema version, as kept in tests/data/schema-versions, upgrades to the newest:
// its schema is then a new shop's, to every column, constraint, index, trigger and view, and
// every row it held is still there.
class SchemaVersionsTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs the slot with the _data ending first and then calls the test of the same name
    // once for each row it added, so the two names must stay in step.
    void upgradesEveryVersionToANewShopsSchema_data();
    void upgradesEveryVersionToANewShopsSchema();
    void startsAFirstVersionShopsLedgerAndKeepsItsTicket();
    void refusesADatabaseOfALaterVersionAndWritesNothing();

private:
    // The shop of `version` in `test`'s empty database; false with the reason when it is missing.
    bool loadVersion(TestDatabase& test, int version, QString& problem);
    // A new empty database holding the shop of `version`; null (the test skipped or failed)
    // when there is none.
    std::unique_ptr<TestDatabase> oldShop(int version);
};

void SchemaVersionsTest::upgradesEveryVersionToANewShopsSchema_data() {
    QTest::addColumn<int>("version");
    // The newest version is in the table too, so raising currentSchemaVersion adds a row that
    // fails until a stored shop of that version exists. It also covers upgrading a shop that is
    // already up to date.
    for (int version = 1; version <= data::currentSchemaVersion; ++version) {
        QTest::addRow("version %d", version) << version;
    }
}

// Postgres gets an SQL script and the other backend a whole database file, so version 3 is looked
// up as version-3.postgres.sql or version-3.db. When it returns false, problem has been set for
// the caller to report.
bool SchemaVersionsTest::loadVersion(TestDatabase& test, int version, QString& problem) {
    const QDir folder(testsupport::schemaVersionsFolder());
    const bool server = test.database().backend() == data::Backend::Postgres;
    const QString file = folder
                             .filePath(server ? QStringLiteral("version-%1.postgres.sql")
                                              : QStringLiteral("version-%1.db"))
                             .arg(version);
    if (!QFile::exists(file)) {
        problem = file + QStringLiteral(" is missing: scripts/make-schema-versions.sh writes it");
        return false;
    }
    if (!server) {
        const QString copy = test.settings().value.file;
        // QFile::copy does not overwrite, so a file already at the target would make the copy
        // fail. A missing file is no error here, which is why the result of remove is ignored.
        QFile::remove(copy);
        // The copy takes over the permissions of its source. From a read-only checkout it could
        // not be upgraded, so write permission is set explicitly.
        if (!QFile::copy(file, copy) ||
            !QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner)) {
            problem = QStringLiteral("could not copy ") + file;
            return false;
        }
        return true;
    }
    const data::ConnectionSettings where = test.settings().value;
    QProcess restore;
    // With -X psql ignores the user's own startup file, and ON_ERROR_STOP makes a failing
    // statement end the script with a nonzero exit code. Without it psql would carry on and report
    // success for a half-loaded shop.
    restore.start(QStringLiteral("psql"),
                  {QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-v"),
                   QStringLiteral("ON_ERROR_STOP=1"), QStringLiteral("-h"), where.serverName,
                   QStringLiteral("-p"), QString::number(where.port), QStringLiteral("-U"),
                   where.login, QStringLiteral("-d"), where.databaseName, QStringLiteral("-f"),
                   file});
    if (!restore.waitForFinished(60'000) || restore.exitCode() != 0) {
        problem = QString::fromUtf8(restore.readAllStandardError());
        return false;
    }
    return true;
}

std::unique_ptr<TestDatabase> SchemaVersionsTest::oldShop(int version) {
    // The database starts with nothing in it, because the stored shop brings its own tables.
    auto old = std::make_unique<TestDatabase>(testsupport::backendUnderTest(),
                                              TestDatabase::Contents::Nothing);
    if (old->unavailable()) {
        // The QSKIP and QFAIL macros contain a plain return, which does not compile in a function
        // that returns a value. The functions behind them are called directly and null is returned
        // instead.
        QTest::qSkip(qPrintable(old->problem()), __FILE__, __LINE__);
        return nullptr;
    }
    // Starts with the database's own problem, because loadVersion is not called when ready() is
    // false and the failure then needs that text.
    QString problem = old->problem();
    if (!old->ready() || !loadVersion(*old, version, problem)) {
        QTest::qFail(qPrintable(problem), __FILE__, __LINE__);
        return nullptr;
    }
    return old;
}

void SchemaVersionsTest::upgradesEveryVersionToANewShopsSchema() {
    QFETCH(int, version);
    const auto old = oldShop(version);
    if (!old) {
        return;
    }
    data::Database& database = old->database();
    QCOMPARE(data::storedSchemaVersion(database), std::optional<int>(version));
    const testsupport::TableRows before = testsupport::readRows(database);
    // Guards against an empty stored shop, with which the comparison of rows at the end would
    // prove nothing.
    QVERIFY(before.value(QStringLiteral("customer")).lines.size() >= 2);

    const data::Outcome upgraded = data::upgradeDatabase(database);
    QVERIFY2(!upgraded.failed(), qPrintable(upgraded.description));
    QCOMPARE(data::storedSchemaVersion(database), std::optional<int>(data::currentSchemaVersion));

    TestDatabase fresh;
    QVERIFY2(fresh.ready(), qPrintable(fresh.problem()));
    const QStringList now = testsupport::describeSchema(database);
    const QStringList made = testsupport::describeSchema(fresh.database());
    // Runs to the longer of the two lists. QStringList::value gives an empty string past the end,
    // so a surplus line on either side is compared with an empty one and fails the test.
    for (qsizetype line = 0; line < std::max(now.size(), made.size()); ++line) {
        QCOMPARE(now.value(line), made.value(line));
    }
    const testsupport::TableRows after = testsupport::readRows(database, before);
    // Goes through the tables the old shop had, so tables added by the upgrade are not held
    // against it. A table that vanished reads as a default value and fails if it had rows.
    for (auto table = before.cbegin(); table != before.cend(); ++table) {
        QVERIFY2(after.value(table.key()).lines == table->lines, qPrintable(table.key()));
    }
}

// A first version's shop gains a stock ledger that starts from each product's quantity on hand;
// its finalized ticket, lines, payment and tax rate read as before, and starting again finds
// nothing left to do.
void SchemaVersionsTest::startsAFirstVersionShopsLedgerAndKeepsItsTicket() {
    const auto old = oldShop(1);
    if (!old) {
        return;
    }
    data::Database& database = old->database();
    QVERIFY(!data::upgradeDatabase(database).failed());
    const auto opening = database.query(
        QStringLiteral("SELECT m.change, m.reason FROM stockmove m JOIN product p ON p.id = "
                       "m.product WHERE p.partnumber = 'R-1'"));
    QVERIFY(opening);
    QCOMPARE(opening->count(), 1);
    // The ledger must hold a single movement for R-1, whose change is the 7 units the stored shop
    // had on hand.
    QCOMPARE(opening->value(u"change").toInt(), 7);
    QCOMPARE(opening->value(u"reason").toString(), QStringLiteral("opening balance"));
    const auto sold = database.query(
        QStringLiteral("SELECT s.status, s.kind, i.price, i.quantity FROM sales s JOIN salesitem "
                       "i ON i.salesid = s.id WHERE i.partnumber = 'S-65'"));
    QVERIFY(sold && !sold->eof());
    QCOMPARE(sold->value(u"status").toString(), QStringLiteral("Close"));
    QCOMPARE(sold->value(u"kind").toString(), QStringLiteral("sale"));
    QCOMPARE(data::Money::fromVariant(sold->value(u"price"))->cents(), 7999);
    QCOMPARE(sold->value(u"quantity").toInt(), 2);
    const auto tax =
        database.query(QStringLiteral("SELECT value FROM shopsetting WHERE name = 'TaxRate'"));
    QCOMPARE(tax->value(0).toString(), QStringLiteral("8.25"));
    const testsupport::TableRows upgraded = testsupport::readRows(database);
    // The second upgrade must succeed and leave the rows as they were; a repeated opening balance,
    // for example, would show up as an extra stockmove row.
    QVERIFY(!data::upgradeDatabase(database).failed());
    QVERIFY(testsupport::readRows(database) == upgraded);
}

// A database that says it is of a later version is neither upgraded nor set up again.
void SchemaVersionsTest::refusesADatabaseOfALaterVersionAndWritesNothing() {
    const auto old = oldShop(1);
    if (!old) {
        return;
    }
    data::Database& database = old->database();
    const int later = data::currentSchemaVersion + 1;
    QVERIFY(
        !database.run(QStringLiteral("UPDATE schema_version SET version = ?"), {later}).failed());
    // Taken after the version was raised, so that the test's own update does not count as a
    // difference.
    const testsupport::TableRows before = testsupport::readRows(database);
    QCOMPARE(data::upgradeDatabase(database).kind, data::ErrorKind::NewerSchema);
    const data::Outcome refused = data::initialiseDatabase(database, true);
    QCOMPARE(refused.kind, data::ErrorKind::NewerSchema);
    QVERIFY(refused.description.contains(QStringLiteral("newer version")));
    QCOMPARE(data::storedSchemaVersion(database), std::optional<int>(later));
    QVERIFY(testsupport::readRows(database) == before);
    // The previous test reads shopsetting after an upgrade. Here the query has to fail, which
    // shows that neither refused call created the table.
    QVERIFY(database.run(QStringLiteral("SELECT 1 FROM shopsetting")).failed());
}

QTEST_MAIN(SchemaVersionsTest)
#include "tst_schema_versions.moc"
