/*
 * Exercises the database layer through its public calls, against SQLite or PostgreSQL as the
 * fixture is configured. For each test, init() builds a new TestDatabase, the test sends
 * statements through db() and inspects the rows or the Outcome that comes back, and cleanup()
 * drops the fixture. Several tests edit the fixture's settings in place and rely on the next
 * database call to follow the change, so they put the good settings back before they go on.
 * Failures come back as values, and a test must hand them to the message recorder itself before
 * anything counts as shown. Tests that make sense for one backend skip on the other.
 */
#include "data/Database.h"
#include "data/ErrorLog.h"
#include "data/Money.h"
#include "data/NumberFormat.h"
#include "data/SqliteFunctions.h"
#include "support/TestDatabase.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

using data::Backend;
using data::ErrorKind;
using testsupport::TestDatabase;
using namespace Qt::StringLiterals;

namespace {

// Gives the id that RETURNING hands back, or 0 when the insert fails. That is why callers test for
// a result above 0 where the insert itself matters.
qint64 addCustomer(data::Database& db, const QString& lastName) {
    return db
        .insert(QStringLiteral("INSERT INTO customer (firstname, lastname) VALUES (?, ?) "
                               "RETURNING id"),
                {QStringLiteral("enter name"), lastName})
        .value_or(0);
}

// The table name is joined into the statement because a placeholder can't stand for an identifier,
// so pass fixed names only. A failed query gives -1, which keeps a broken connection from passing
// as an empty table when a test expects 0.
qint64 count(data::Database& db, const QString& table) {
    const auto rows = db.query(QStringLiteral("SELECT count(*) AS n FROM ") + table);
    return rows ? rows->value(u"n").toLongLong() : -1;
}

// Settings of a database that can't be reached: a port where nothing listens, or a file in a
// folder that does not exist.
data::ConnectionSettings unreachable(data::ConnectionSettings settings) {
    // Just the address changes. Backend, login and database name stay as they were, so a failure
    // comes from reaching the database and not from some other setting.
    if (settings.backend == Backend::Postgres) {
        settings.serverName = QStringLiteral("127.0.0.1");
        settings.port = 1;
    } else {
        settings.file = QStringLiteral("/nonexistent-folder/shop.db");
    }
    return settings;
}

} // namespace

// Qt Test runs the private slots in the order they are declared, with init() and cleanup() around
// each test and around each row of a data-driven one. No test may depend on rows that another left
// behind.
class DatabaseTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void storesTypedTextLiterally();
    void findsFieldsWithoutRegardToCase();
    void givesTheNewIdFromTheInsert();
    void handlesIdsBeyondSixteenBits();
    void tellsAConnectionFailureOnceAndWritesNothing();
    void saysWhichLoginOrDatabaseTheServerDoesNotKnow();
    void readsABusyFileWithoutWaitingWhenAskedTo();
    void tellsFailuresInPlainWordsAndLogsTheDetail();
    void refusesOverLongTextWithOneErrorKind();
    void refusesTextInMoneyColumns();
    void keepsMoneyExact();
    void reusesOneConnection();
    void followsAChangedServerAtTheNextAction();
    void reopensADroppedConnection();
    void rollsBackAnUncommittedTransaction();
    void matchesTheBeginningsOfWords_data();
    void matchesTheBeginningsOfWords();

private:
    // Owns the database, its settings and the recorded messages for one test. It is null outside
    // the span from init() to cleanup().
    std::unique_ptr<TestDatabase> m_test;
    // Dereferences m_test without a check, so call it between init() and cleanup() only.
    data::Database& db() { return m_test->database(); }
};

void DatabaseTest::init() {
    m_test = std::make_unique<TestDatabase>();
    // The order matters: a backend that isn't available skips the test, while one that is
    // available but could not be made ready fails it. Asking for ready() first would turn a
    // missing server into a failure.
    if (m_test->unavailable()) {
        QSKIP(qPrintable(m_test->problem()));
    }
    QVERIFY2(m_test->ready(), qPrintable(m_test->problem()));
}

void DatabaseTest::cleanup() {
    m_test.reset();
}

void DatabaseTest::storesTypedTextLiterally() {
    // Each text holds something SQL could misread: a quote, the LIKE wildcards % and _, and a
    // string that closes the literal and adds a second statement. Bound through placeholders, they
    // must arrive as plain data.
    const QStringList typed = {QStringLiteral("O'Neill"), QStringLiteral("50% off"),
                               QStringLiteral("a_b"),
                               QStringLiteral("x'); DELETE FROM customer;--")};
    for (const QString& text : typed) {
        QVERIFY(addCustomer(db(), text) > 0);
    }
    const auto rows = db().query(QStringLiteral("SELECT lastname FROM customer WHERE lastname = ?"),
                                 {typed.last()});
    QVERIFY(rows && !rows->eof());
    QCOMPARE(rows->value(u"lastname").toString(), typed.last());
    // Four texts give four rows. Had the DELETE inside the last one been run, the count would be
    // lower, even if that text could still be read back.
    QCOMPARE(count(db(), QStringLiteral("customer")), typed.size());
}

void DatabaseTest::findsFieldsWithoutRegardToCase() {
    const qint64 id = addCustomer(db(), QStringLiteral("Garcia"));
    // Table and column names are deliberately written in another case than elsewhere, so the
    // statement as well as the later field lookups must ignore case.
    QVERIFY(!db().run(QStringLiteral("UPDATE Customer SET State = ?, PREFERPHONE = 2 WHERE ID = ?"),
                      {QStringLiteral("TX"), id})
                 .failed());
    auto rows = db().query(QStringLiteral("SELECT * FROM customer"));
    QVERIFY(rows && !rows->eof());
    QCOMPARE(rows->value(u"STATE").toString(), QStringLiteral("TX"));
    QCOMPARE(rows->value(u"state").toString(), QStringLiteral("TX"));
    QCOMPARE(rows->value(u"PreferPhone").toInt(), 2);
    // City was never set. fieldText() turns such a field into three blanks, not an empty string,
    // and callers that test for emptiness must allow for that.
    QCOMPARE(data::fieldText(rows->value(u"City")), QStringLiteral("   "));
    // An unknown column yields an invalid QVariant and not a failure, so a misspelt name shows up
    // as a missing value.
    QVERIFY(!rows->value(u"nosuchcolumn").isValid());
    // With one row in the table, a single step reaches the end. moveFirst() must then bring the
    // same row back, which means the result can be walked more than once.
    rows->moveNext();
    QVERIFY(rows->eof());
    rows->moveFirst();
    QVERIFY(!rows->eof());
}

void DatabaseTest::givesTheNewIdFromTheInsert() {
    const qint64 first = addCustomer(db(), QStringLiteral("A"));
    const qint64 second = addCustomer(db(), QStringLiteral("B"));
    QVERIFY(first > 0);
    QVERIFY(second > first);
    // Looks the row up by the second id to show that the id belongs to the row just inserted, and
    // not merely that the two numbers rise.
    const auto rows =
        db().query(QStringLiteral("SELECT lastname FROM customer WHERE id = ?"), {second});
    QCOMPARE(rows->value(u"lastname").toString(), QStringLiteral("B"));
}

void DatabaseTest::handlesIdsBeyondSixteenBits() {
    // Five billion is past the largest 32-bit value, 4,294,967,295 even when unsigned. An id cut
    // down anywhere between the bound value, the column and the row read back would therefore
    // differ.
    const qint64 big = 5'000'000'000;
    QVERIFY(
        !db().run(QStringLiteral("INSERT INTO customer (id, lastname) VALUES (?, 'Big')"), {big})
             .failed());
    // The ticket takes 5,000,000,001 as its own id and 5,000,000,000 as its customer, so mixing up
    // the two can't go unnoticed. The customer must exist first, since a ticket for an unknown
    // customer is refused.
    QVERIFY(!db().run(QStringLiteral(
                          "INSERT INTO sales (id, customerid, status) VALUES (?, ?, 'Open')"),
                      {big + 1, big})
                 .failed());
    QVERIFY(!db().run(QStringLiteral(
                          "INSERT INTO salesitem (salesid, description) VALUES (?, 'Radio')"),
                      {big + 1})
                 .failed());
    const auto lines = db().query(
        QStringLiteral("SELECT * FROM salesitem WHERE salesid = ? ORDER BY id"), {big + 1});
    QVERIFY(lines && !lines->eof());
    QCOMPARE(lines->value(u"salesid").toLongLong(), big + 1);
    QCOMPARE(lines->value(u"description").toString(), QStringLiteral("Radio"));
}

void DatabaseTest::tellsAConnectionFailureOnceAndWritesNothing() {
    const data::ConnectionSettings good = m_test->settings().value;
    // The database reads its settings again at the next action, so this assignment is enough to
    // cut it off. No reconnect call is needed.
    m_test->settings().value = unreachable(good);

    // One failure, one message: the write and the reload right after it are told once.
    const data::Outcome written = db().run(
        QStringLiteral("INSERT INTO customer (lastname) VALUES (?)"), {QStringLiteral("Lost")});
    const auto reread = db().query(QStringLiteral("SELECT * FROM customer"));
    QCOMPARE(written.kind, ErrorKind::NoConnection);
    QVERIFY(!reread);
    QCOMPARE(reread.failure().kind, ErrorKind::NoConnection);
    // Both outcomes describe the same outage. The recorder shows the first and swallows the
    // second, which leaves one message for two failed calls.
    m_test->messages.tell(written);
    m_test->messages.tell(reread.failure());
    QCOMPARE(m_test->messages.shown.size(), 1);
    // Text with a technical prefix, in the form of "Execute: ...", would be caught by its colon.
    QVERIFY(!m_test->messages.shown[0].contains(u':'));

    m_test->settings().value = good;
    m_test->messages.shown.clear();
    // Zero proves two things at once: the database is reachable again, as count() would give -1
    // otherwise, and the failed insert was not kept and written later.
    QCOMPARE(count(db(), QStringLiteral("customer")), 0);
    // Reached again: the next outage is told at once.
    m_test->messages.tell({});
    // The successful outcome told just before ends the earlier outage for the recorder. Without
    // it, this failure would count as more of the same and the list would stay empty.
    m_test->settings().value = unreachable(good);
    m_test->messages.tell(db().run(QStringLiteral("SELECT 1")));
    QCOMPARE(m_test->messages.shown.size(), 1);
    m_test->settings().value = good;
}

// A login or database the server does not know is said as such, not as a server out of reach.
void DatabaseTest::saysWhichLoginOrDatabaseTheServerDoesNotKnow() {
    if (m_test->settings().value.backend != data::Backend::Postgres) {
        QSKIP("a server's logins and databases");
    }
    const data::ConnectionSettings good = m_test->settings().value;
    // Everything but the login stays valid, so the server answers and turns the login down. The
    // kind is still NoConnection; the description alone tells this case from a server that can't
    // be reached.
    m_test->settings().value.login = QStringLiteral("no_such_login");
    const auto asStranger = db().query(QStringLiteral("SELECT 1"));
    QVERIFY(!asStranger);
    QCOMPARE(asStranger.failure().kind, ErrorKind::NoConnection);
    QVERIFY2(asStranger.failure().description.contains(QStringLiteral("no login no_such_login")),
             qPrintable(asStranger.failure().description));
    // The good login must be back before the database name is spoiled, or the login would be
    // refused again and the second message never reached.
    m_test->settings().value = good;
    m_test->settings().value.databaseName = QStringLiteral("no_such_shop");
    const auto elsewhere = db().query(QStringLiteral("SELECT 1"));
    QVERIFY2(!elsewhere && elsewhere.failure().description.contains(
                               QStringLiteral("no database no_such_shop")),
             qPrintable(elsewhere ? QString() : elsewhere.failure().description));
    m_test->settings().value = good;
}

void DatabaseTest::readsABusyFileWithoutWaitingWhenAskedTo() {
    if (m_test->settings().value.backend != Backend::Sqlite) {
        QSKIP("only an embedded file is held by another writer");
    }
    const data::FixedSettings source(m_test->settings().value);
    data::Database other(source);
    // An exclusive transaction on a second connection keeps others from reading as well as
    // writing, so even the plain SELECT below runs into the lock. It stays in force until the
    // ROLLBACK.
    QVERIFY(!other.run(QStringLiteral("BEGIN EXCLUSIVE")).failed());

    // The start builds its window without waiting on a file another program holds.
    data::Database database(source);
    // A wait of 0 makes a locked file fail at once. The limit of 1000 ms below is generous so that
    // a slow machine doesn't fail the test, yet a wait of a second or more would show.
    database.setBusyWait(0);
    QElapsedTimer waited;
    waited.start();
    const auto read = database.query(QStringLiteral("SELECT count(*) FROM customer"));
    QCOMPARE(read.failure().kind, ErrorKind::Busy);
    QVERIFY2(waited.elapsed() < 1000, qPrintable(QString::number(waited.elapsed())));
    // An empty value takes the override away again, as opposed to 0, which means no waiting at
    // all.
    database.setBusyWait(std::nullopt);
    QVERIFY(!other.run(QStringLiteral("ROLLBACK")).failed());

    // A busy file is told once, and not at all while the start holds it back.
    m_test->messages.tell(read.failure());
    m_test->messages.tell(read.failure());
    QCOMPARE(m_test->messages.shown.size(), 1);
    // A new recorder has no outage noted, so its silence here comes from holdOutage() and not from
    // the two calls made on the other recorder.
    testsupport::ScriptedMessages starting;
    starting.holdOutage(read.failure());
    starting.tell(read.failure());
    QVERIFY(starting.shown.isEmpty());
}

void DatabaseTest::tellsFailuresInPlainWordsAndLogsTheDetail() {
    // Test mode moves the standard paths away from the user's own folders. It has to be set before
    // logFilePath() is asked for, and the old log is removed so that what is read later was
    // written by this run.
    QStandardPaths::setTestModeEnabled(true);
    QFile::remove(data::logFilePath());
    const qint64 customer = addCustomer(db(), QStringLiteral("Pay"));
    const qint64 ticket = *db().insert(
        QStringLiteral("INSERT INTO sales (customerid) VALUES (?) RETURNING id"), {customer});
    // Three kinds of trouble: a value that is no plain number because of its thousands comma, a
    // table that doesn't exist and a column that doesn't exist. Both run() and query() are
    // covered, as each must report in the same manner.
    const data::Outcome failures[] = {
        db().run(QStringLiteral("INSERT INTO payment (salesid, amount) VALUES (?, ?)"),
                 {ticket, QStringLiteral("1,000.00")}),
        db().run(QStringLiteral("UPDATE nosuchtable SET x = ?"), {1}),
        db().query(QStringLiteral("SELECT nosuchcolumn FROM customer")).failure()};
    QCOMPARE(failures[0].description, QStringLiteral("A value must be a number, like 1000.00."));
    for (const data::Outcome& failure : failures) {
        QVERIFY(failure.failed());
        // The two texts serve different readers: detail must hold something for diagnosis, while
        // description must be fit to show to a user.
        QVERIFY(!failure.detail.isEmpty());
        const QString& shown = failure.description;
        QVERIFY(!shown.isEmpty());
        QVERIFY2(!shown.startsWith(QStringLiteral("Execute:")) &&
                     !shown.startsWith(QStringLiteral("GetRS:")),
                 qPrintable(shown));
        // Looks for traces of driver text: the server's ERROR: prefix, line breaks, the names Qt
        // gives prepared PostgreSQL statements, and a five-character state code in brackets such
        // as (42P01).
        QVERIFY2(!shown.contains(QStringLiteral("ERROR:")) && !shown.contains(u'\n') &&
                     !shown.contains(QStringLiteral("qpsqlpstmt")) &&
                     !shown.contains(QRegularExpression(QStringLiteral("\\([0-9A-Z]{5}\\)"))),
                 qPrintable(shown));
    }
    QFile log(data::logFilePath());
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QString logged = QString::fromUtf8(log.readAll());
    QVERIFY(logged.contains(QStringLiteral("INSERT INTO payment")));
    QVERIFY(logged.contains(QStringLiteral("nosuchtable")));
    // The log repeats statements, so reading is kept to its owner. Masking with the group and
    // other read bits must leave nothing; the owner's bits drop out of the comparison.
    QCOMPARE(log.permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
}

void DatabaseTest::refusesOverLongTextWithOneErrorKind() {
    // Fifty characters is the widest last name the column takes. The exact limit is accepted
    // first, so that the refusal of 51 shows where the border lies.
    const QString fifty(50, u'x');
    QVERIFY(addCustomer(db(), fifty) > 0);
    const auto error =
        db().run(QStringLiteral("INSERT INTO customer (lastname) VALUES (?)"), {fifty + u'x'});
    QCOMPARE(error.kind, ErrorKind::TooLong);
    QVERIFY(!error.description.isEmpty());

    // Eleven digits for a column of ten. The update needs the customer row inserted above, since
    // with no row to change there would be nothing to refuse.
    QCOMPARE(
        db().run(QStringLiteral("UPDATE customer SET phone1 = ?"), {QStringLiteral("51255501421")})
            .kind,
        ErrorKind::TooLong);
    QVERIFY(m_test->messages.shown.isEmpty()); // the database tells nobody
    // One row remains, the one with fifty characters, and its phone number is still unset. A
    // refused value is neither stored nor cut to fit.
    QCOMPARE(count(db(), QStringLiteral("customer")), 1);
    QCOMPARE(data::fieldText(
                 db().query(QStringLiteral("SELECT phone1 FROM customer"))->value(u"phone1")),
             QStringLiteral("   "));
}

void DatabaseTest::refusesTextInMoneyColumns() {
    const qint64 customer = addCustomer(db(), QStringLiteral("Pay"));
    const qint64 ticket = *db().insert(
        QStringLiteral("INSERT INTO sales (customerid) VALUES (?) RETURNING id"), {customer});
    const QString insert =
        QStringLiteral("INSERT INTO payment (salesid, description, amount) VALUES (?, 'Cash', ?)");
    QCOMPARE(db().run(insert, {ticket, QStringLiteral("abc")}).kind, ErrorKind::NotANumber);
    // The line must exist before the UPDATE below, as an update that meets no rows checks no
    // values and would succeed.
    db().run(QStringLiteral("INSERT INTO salesitem (salesid) VALUES (?)"), {ticket});
    QCOMPARE(
        db().run(QStringLiteral("UPDATE salesitem SET quantity = ?"), {QStringLiteral("2x")}).kind,
        ErrorKind::NotANumber);
    // A well-formed number is refused here too, because qoh holds whole units: 2.5 is neither
    // rounded nor cut.
    QCOMPARE(
        db().run(QStringLiteral("INSERT INTO product (qoh) VALUES (?)"), {QStringLiteral("2.5")})
            .kind,
        ErrorKind::NotANumber);
    QCOMPARE(count(db(), QStringLiteral("payment")), 0);
    // The same statement with good text goes through, so the earlier refusal was down to the
    // value. The text 12.50 comes back as 1250 cents.
    QVERIFY(!db().run(insert, {ticket, QStringLiteral("12.50")}).failed());
    QCOMPARE(data::Money::fromVariant(
                 db().query(QStringLiteral("SELECT * FROM payment WHERE salesid = ? ORDER BY id"),
                            {ticket})
                     ->value(u"amount"))
                 ->cents(),
             1250);
}

void DatabaseTest::keepsMoneyExact() {
    const qint64 customer = addCustomer(db(), QStringLiteral("Exact"));
    const qint64 ticket = *db().insert(
        QStringLiteral("INSERT INTO sales (customerid) VALUES (?) RETURNING id"), {customer});
    // 0.10 and 0.20 have no exact binary form, the third amount is large enough to strain
    // rounding, and the last is negative. Any detour through an imprecise type risks a wrong cent
    // in the sum.
    const QStringList amounts = {QStringLiteral("0.10"), QStringLiteral("0.20"),
                                 QStringLiteral("99999999.99"), QStringLiteral("-5.00")};
    for (const QString& amount : amounts) {
        db().run(QStringLiteral(
                     "INSERT INTO payment (salesid, description, amount) VALUES (?, 'Cash', ?)"),
                 {ticket, amount});
    }
    auto rows =
        db().query(QStringLiteral("SELECT * FROM payment WHERE salesid = ? ORDER BY id"), {ticket});
    data::Money total;
    for (; !rows->eof(); rows->moveNext()) {
        total += *data::Money::fromVariant(rows->value(u"amount"));
    }
    // 0.10 + 0.20 + 99999999.99 - 5.00 is 99999995.29, or 9,999,999,529 cents. That is more than
    // 32 bits hold, hence the qint64.
    QCOMPARE(total.cents(), qint64(9999999529));
}

void DatabaseTest::reusesOneConnection() {
    // On PostgreSQL the process id names the session, so equal ids mean one connection. SQLite has
    // no such id, and its count of attached databases could match across separate connections; the
    // temporary table below settles the matter there.
    const QString whoAmI = m_test->settings().value.backend == Backend::Postgres
                               ? QStringLiteral("SELECT pg_backend_pid() AS who")
                               : QStringLiteral("SELECT count(*) AS who FROM pragma_database_list");
    const auto first = db().query(whoAmI);
    addCustomer(db(), QStringLiteral("Between"));
    const auto second = db().query(whoAmI);
    QCOMPARE(first->value(u"who"), second->value(u"who"));
    if (m_test->settings().value.backend == Backend::Sqlite) {
        // A temporary table lives only as long as its connection.
        QVERIFY(!db().run(QStringLiteral("CREATE TEMP TABLE scratch (x INTEGER)")).failed());
        QVERIFY(db().query(QStringLiteral("SELECT count(*) FROM scratch")));
    }
}

void DatabaseTest::followsAChangedServerAtTheNextAction() {
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir folder;
    // Has to come before the first QSettings object, since objects that already exist keep their
    // old path.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
    const data::ConnectionSettings good = m_test->settings().value;
    {
        // The block matters: the store writes its pending values when it is destroyed, so they are
        // in place before the database reads them.
        QSettings store(QStringLiteral("Quillbay"), QStringLiteral("Quillbay"));
        store.clear();
        store.beginGroup(QStringLiteral("Database"));
        const bool postgres = good.backend == Backend::Postgres;
        store.setValue(QStringLiteral("Backend"),
                       postgres ? QStringLiteral("PostgreSQL") : QStringLiteral("SQLite"));
        store.setValue(QStringLiteral("Servername"), good.serverName);
        store.setValue(QStringLiteral("Port"), good.port);
        store.setValue(QStringLiteral("DatabaseName"), good.databaseName);
        store.setValue(QStringLiteral("Login"), good.login);
        store.setValue(QStringLiteral("File"), good.file);
    }
    const data::StoredSettings stored;
    data::Database database(stored);
    QVERIFY(database.query(QStringLiteral("SELECT count(*) FROM customer")));

    const data::ConnectionSettings elsewhere = unreachable(good);
    {
        QSettings store(QStringLiteral("Quillbay"), QStringLiteral("Quillbay"));
        // Now the same keys are changed behind the back of a database that is already connected.
        // It must notice at its next query and not carry on with the open connection.
        store.setValue(QStringLiteral("Database/Servername"), elsewhere.serverName);
        store.setValue(QStringLiteral("Database/Port"), elsewhere.port);
        store.setValue(QStringLiteral("Database/File"), elsewhere.file);
    }
    QCOMPARE(database.query(QStringLiteral("SELECT count(*) FROM customer")).failure().kind,
             ErrorKind::NoConnection);
    {
        QSettings store(QStringLiteral("Quillbay"), QStringLiteral("Quillbay"));
        store.setValue(QStringLiteral("Database/Servername"), good.serverName);
        store.setValue(QStringLiteral("Database/Port"), good.port);
        store.setValue(QStringLiteral("Database/File"), good.file);
    }
    // Succeeds with the same Database object, so a failed attempt leaves nothing behind that
    // blocks a later one.
    QVERIFY(database.query(QStringLiteral("SELECT count(*) FROM customer")));
}

void DatabaseTest::reopensADroppedConnection() {
    if (m_test->settings().value.backend != Backend::Postgres) {
        QSKIP("an embedded database has no connection to lose");
    }
    // Asking for the process id also opens the connection that is about to be ended.
    const auto pid = db().query(QStringLiteral("SELECT pg_backend_pid() AS pid"))->value(u"pid");
    // A second session ends the first one's server process.
    const data::FixedSettings source(m_test->settings().value);
    data::Database killer(source);
    QVERIFY(!killer.run(QStringLiteral("SELECT pg_terminate_backend(?)"), {pid}).failed());

    // The first statement after the drop must succeed by itself, through a new connection. The
    // count of 1 below shows that the insert was carried out once and not twice.
    QVERIFY(addCustomer(db(), QStringLiteral("After the drop")) > 0);
    QVERIFY2(m_test->messages.shown.isEmpty(), qPrintable(m_test->messages.shown.join(u'\n')));
    QCOMPARE(count(db(), QStringLiteral("customer")), 1);
}

void DatabaseTest::rollsBackAnUncommittedTransaction() {
    {
        data::Database::Transaction transaction(db());
        // Checked so that the empty table below is due to a rollback and not to an insert that
        // never ran inside a transaction.
        QVERIFY(transaction.active());
        addCustomer(db(), QStringLiteral("Gone"));
    }
    // Leaving the block destroys the transaction without commit(), and that alone undoes the
    // insert. Early returns therefore discard their work.
    QCOMPARE(count(db(), QStringLiteral("customer")), 0);
    {
        data::Database::Transaction transaction(db());
        addCustomer(db(), QStringLiteral("Kept"));
        QVERIFY(transaction.commit());
    }
    QCOMPARE(count(db(), QStringLiteral("customer")), 1);
}

void DatabaseTest::matchesTheBeginningsOfWords_data() {
    // The column names must equal the names given to QFETCH in the test, and the types must match
    // as well.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("words");
    QTest::addColumn<bool>("matches");
    const auto row = [](const char* name, const QString& text, const QString& words, bool matches) {
        QTest::newRow(name) << text << words << matches;
    };
    // Every search word has to begin some word of the text, in any order: "sub" finds Sub-Woofer
    // because the hyphen separates words.
    row("each word begins one", "Kicker 10in Sub-Woofer", "kick sub", true);
    row("letter case", "KICKER AMP", "kicker amp", true);
    row("one word missing", "Kicker 10in sub", "kick amp", false);
    row("inside a word only", "Subwoofer", "woof", false);
    row("longer than the word", "amp", "ampl", false);
    row("digits", "Radio 2-way, 12V", "12v 2", true);
    row("accented text, plain words", u"Café édition"_s, "cafe edi", true);
    row("accented words, plain text", "Cafe", u"café"_s, true);
    // Accents are dropped, so é equals e, but ß is not spelled out as ss. In the next row the
    // capital ẞ and the small ß do meet, as they differ in case alone.
    row("a letter beyond ASCII, plain text", "Strasse", u"straße"_s, false);
    row("a letter beyond ASCII in both", u"Straßenradio"_s, u"STRAẞE"_s, true);
    row("accented both", u"Crème brûlée"_s, "creme brul", true);
    row("empty text", "", "a", false);
}

// The embedded database's own search function, on plain and accented descriptions.
void DatabaseTest::matchesTheBeginningsOfWords() {
    if (db().backend() != Backend::Sqlite) {
        QSKIP("the server's search runs on its own index");
    }
    QFETCH(QString, text);
    QFETCH(QString, words);
    QFETCH(bool, matches);
    // The words pass through searchTokens() first, as the SQL function expects them split and
    // joined by single blanks. Three dummy rows make the function run repeatedly within one
    // statement.
    auto rows =
        db().query(QStringLiteral("SELECT words_match(?, ?) AS m FROM (VALUES (1), (2), (3)) n"),
                   {text, data::searchTokens(words).join(u' ')});
    QVERIFY(rows && !rows->eof());
    // Each of the three rows must give the same answer, so nothing remembered from one call may
    // spoil the next.
    for (int i = 0; i < 3; ++i, rows->moveNext()) {
        QCOMPARE(rows->value(u"m").toBool(), matches);
    }
}

// Runs the tests under a QCoreApplication, without a display.
QTEST_GUILESS_MAIN(DatabaseTest)
#include "tst_database.moc"
