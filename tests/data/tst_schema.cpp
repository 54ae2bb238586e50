/*
 * Checks what the schema itself guarantees, whichever backend the fixture uses: column widths,
 * number checks, defaults, links between tables, the stock view and the set-up routines. Each test
 * gets a new, already initialised database from init() and writes plain SQL through db(), so a
 * refusal comes from the database layer and its tables and not from any form. Data-driven tests
 * build their statements from table and column names listed in the matching _data slot. Tickets
 * need a customer and lines need a ticket, which is why most tests insert from the top down.
 */
#include "data/NumberFormat.h"
#include "data/Schema.h"
#include "support/TestDatabase.h"

#include <QTest>

using data::ErrorKind;
using testsupport::TestDatabase;

// Qt Test pairs a slot with the one of the same name ending in _data and runs it once per row,
// with init() and cleanup() each time. Counts in a test therefore start from an empty table.
class SchemaTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void startsEmptyButForTheStateList();
    void refusesTextWiderThanItsColumn_data();
    void refusesTextWiderThanItsColumn();
    void refusesTextInNumberColumns_data();
    void refusesTextInNumberColumns();
    void newLinesCountOnceAndNewTicketsAreOpen();
    void linesNeedAnExistingTicket();
    void removingATicketTakesItsRows();
    void availableLeavesOutUnitsOnOpenTickets();
    void initialisingTwiceChangesNothing();
    void addsTheSampleShopOnce();
    void reportsABusyFileAtOnceAtStart();
    void refusesNotANumberInNumberColumns_data();
    void refusesNotANumberInNumberColumns();

private:
    qint64 insert(const QString& statement, const QVariantList& values = {});
    qint64 count(const QString& table);
    int storedVersion();

    // Owns the test's database and settings; null outside the span from init() to cleanup(), so
    // db() must not be used there.
    std::unique_ptr<TestDatabase> m_test;
    data::Database& db() { return m_test->database(); }
};

void SchemaTest::init() {
    m_test = std::make_unique<TestDatabase>();
    // A backend that isn't available skips the test; one that is there but fails to get ready is a
    // real failure. Hence the two separate checks in this order.
    if (m_test->unavailable()) {
        QSKIP(qPrintable(m_test->problem()));
    }
    QVERIFY2(m_test->ready(), qPrintable(m_test->problem()));
}

void SchemaTest::cleanup() {
    m_test.reset();
}

// Adds RETURNING id itself, so pass the statement without it and without a closing semicolon. A
// failed insert gives 0, which the next insert that uses it as a ticket or customer would then
// trip over.
qint64 SchemaTest::insert(const QString& statement, const QVariantList& values) {
    return db().insert(statement + QStringLiteral(" RETURNING id"), values).value_or(0);
}

// Returns -1 on failure, so a missing table can't pass for an empty one. The name becomes part of
// the SQL and must be a fixed one.
qint64 SchemaTest::count(const QString& table) {
    const auto rows = db().query(QStringLiteral("SELECT count(*) AS n FROM ") + table);
    return rows ? rows->value(u"n").toLongLong() : -1;
}

// Gives -1 both when the query fails and when the version table has no row.
int SchemaTest::storedVersion() {
    const auto rows = db().query(QStringLiteral("SELECT version FROM schema_version"));
    return rows && !rows->eof() ? rows->value(0).toInt() : -1;
}

void SchemaTest::startsEmptyButForTheStateList() {
    for (const char* table :
         {"customer", "sales", "salesitem", "saleslabor", "payment", "product", "labor"}) {
        QCOMPARE(count(QString::fromLatin1(table)), 0);
    }
    auto states = db().query(QStringLiteral("SELECT code FROM State ORDER BY code"));
    // The count is taken without moving the cursor, so the next check still reads the first row in
    // code order, AK.
    QCOMPARE(states->count(), 51);
    QCOMPARE(states->value(u"code").toString(), QStringLiteral("AK"));
    bool texas = false;
    for (; !states->eof(); states->moveNext()) {
        texas = texas || states->value(u"CODE").toString() == u"TX";
    }
    QVERIFY(texas);
}

// Widths are written out here and not read from the schema, so a change to a column has to be made
// in both places on purpose.
void SchemaTest::refusesTextWiderThanItsColumn_data() {
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("column");
    QTest::addColumn<int>("width");
    const struct {
        const char* table;
        const char* column;
        int width;
    } widths[] = {
        {"customer", "firstname", 50}, {"customer", "lastname", 50}, {"customer", "phone1", 10},
        {"customer", "phone3", 10},    {"customer", "address1", 50}, {"customer", "city", 50},
        {"customer", "zipcode", 10},   {"customer", "email", 100},   {"sales", "year", 4},
        {"sales", "make", 20},         {"sales", "model", 30},       {"product", "partnumber", 30}};
    for (const auto& entry : widths) {
        // Names each row table.column, such as customer.phone1, so that a failure points to the
        // column at fault.
        QTest::addRow("%s.%s", entry.table, entry.column)
            << QString::fromLatin1(entry.table) << QString::fromLatin1(entry.column) << entry.width;
    }
}

void SchemaTest::refusesTextWiderThanItsColumn() {
    QFETCH(QString, table);
    QFETCH(QString, column);
    QFETCH(int, width);
    const qint64 customer = insert(QStringLiteral("INSERT INTO customer (lastname) VALUES ('x')"));
    // A ticket can't exist without a customer, so sales needs the extra column; the other tables
    // take the tested column alone. Names and the customer id are filled in as text, while the
    // value under test stays a bound parameter.
    const QString statement =
        table == u"sales" ? QStringLiteral("INSERT INTO sales (customerid, %1) VALUES (%2, ?)")
                                .arg(column)
                                .arg(customer)
                          : QStringLiteral("INSERT INTO %1 (%2) VALUES (?)").arg(table, column);
    // Tries both sides of the limit: for sales.year, 9999 must be stored and 99999 refused. A
    // width that is too narrow fails the first check, one that is too wide the second.
    QVERIFY(!db().run(statement, {QString(width, u'9')}).failed());
    const data::Outcome error = db().run(statement, {QString(width + 1, u'9')});
    QCOMPARE(error.kind, ErrorKind::TooLong);
}

void SchemaTest::refusesTextInNumberColumns_data() {
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("column");
    // The columns cover prices as well as the whole-number qoh. OURS, COG and PreferPhone below
    // keep their mixed spelling, which the SQL must accept unquoted.
    for (const char* column : {"msrp", "price", "cost", "gm", "qoh"}) {
        QTest::addRow("product.%s", column) << "product" << QString::fromLatin1(column);
    }
    QTest::newRow("labor.OURS") << "labor"
                                << "OURS";
    QTest::newRow("labor.COG") << "labor"
                               << "COG";
    QTest::newRow("customer.PreferPhone") << "customer"
                                          << "PreferPhone";
}

void SchemaTest::refusesTextInNumberColumns() {
    QFETCH(QString, table);
    QFETCH(QString, column);
    const QString statement = QStringLiteral("INSERT INTO %1 (%2) VALUES (?)").arg(table, column);
    // Both values are sent as text, so it is the content that decides: "twelve" is refused and
    // "12" is taken as a number. The count of 1 shows that the refused row left nothing behind.
    QCOMPARE(db().run(statement, {QStringLiteral("twelve")}).kind, ErrorKind::NotANumber);
    QVERIFY(!db().run(statement, {QStringLiteral("12")}).failed());
    QCOMPARE(count(table), 1);
}

void SchemaTest::newLinesCountOnceAndNewTicketsAreOpen() {
    const qint64 customer = insert(QStringLiteral("INSERT INTO customer (lastname) VALUES ('x')"));
    const qint64 ticket =
        insert(QStringLiteral("INSERT INTO sales (customerid) VALUES (?)"), {customer});
    // Quantity is left out on purpose in both inserts, so the 1 read back below can only be the
    // column's default.
    insert(QStringLiteral("INSERT INTO salesitem (salesid, price) VALUES (?, 10)"), {ticket});
    insert(QStringLiteral("INSERT INTO saleslabor (salesid, charge) VALUES (?, 10)"), {ticket});
    QCOMPARE(db().query(QStringLiteral("SELECT * FROM salesitem WHERE salesid = ? ORDER BY id"),
                        {ticket})
                 ->value(u"quantity")
                 .toInt(),
             1);
    QCOMPARE(db().query(QStringLiteral("SELECT * FROM saleslabor WHERE salesid = ? ORDER BY id"),
                        {ticket})
                 ->value(u"quantity")
                 .toInt(),
             1);
    const auto sale = db().query(QStringLiteral("SELECT * FROM sales WHERE id = ?"), {ticket});
    // Compared in upper case, so the test fixes the word and not its spelling.
    QCOMPARE(data::fieldText(sale->value(u"status")).toUpper(), QStringLiteral("OPEN"));
    // trimmed() is essential here: fieldText() gives three blanks for an unset field, and without
    // trimming a missing date would count as present.
    QVERIFY(!data::fieldText(sale->value(u"saledate")).trimmed().isEmpty());
    // These columns have no default and must read as unset, which fieldText() shows as three
    // blanks.
    for (const char16_t* column : {u"year", u"make", u"model", u"note"}) {
        QCOMPARE(data::fieldText(sale->value(column)), QStringLiteral("   "));
    }
}

void SchemaTest::linesNeedAnExistingTicket() {
    // The tables are empty, so 999 can't be a real id. SQLite by default leaves foreign keys
    // unchecked until a connection turns them on, so this also proves that the connection does so.
    QVERIFY(db().run(QStringLiteral("INSERT INTO salesitem (salesid) VALUES (999)")).failed());
    QVERIFY(db().run(QStringLiteral("INSERT INTO payment (salesid) VALUES (999)")).failed());
    QVERIFY(db().run(QStringLiteral("INSERT INTO sales (customerid) VALUES (999)")).failed());
    QCOMPARE(count(QStringLiteral("salesitem")) + count(QStringLiteral("payment")), 0);
}

void SchemaTest::removingATicketTakesItsRows() {
    const qint64 customer = insert(QStringLiteral("INSERT INTO customer (lastname) VALUES ('x')"));
    const qint64 doomed =
        insert(QStringLiteral("INSERT INTO sales (customerid) VALUES (?)"), {customer});
    const qint64 kept =
        insert(QStringLiteral("INSERT INTO sales (customerid) VALUES (?)"), {customer});
    // Two tickets with the same rows make the check work both ways: too little removed leaves a
    // count of 2, too much leaves 0.
    for (const qint64 ticket : {doomed, kept}) {
        insert(QStringLiteral("INSERT INTO salesitem (salesid) VALUES (?)"), {ticket});
        insert(QStringLiteral("INSERT INTO saleslabor (salesid) VALUES (?)"), {ticket});
        insert(QStringLiteral("INSERT INTO payment (salesid, amount) VALUES (?, 5)"), {ticket});
    }
    QVERIFY(!db().run(QStringLiteral("DELETE FROM sales WHERE id = ?"), {doomed}).failed());
    QCOMPARE(count(QStringLiteral("salesitem")), 1);
    QCOMPARE(count(QStringLiteral("saleslabor")), 1);
    QCOMPARE(count(QStringLiteral("payment")), 1);
    // The counts alone don't say whose rows survived, so this confirms that the remaining item
    // belongs to the ticket that was kept.
    QVERIFY(
        !db().query(QStringLiteral("SELECT * FROM salesitem WHERE salesid = ? ORDER BY id"), {kept})
             ->eof());
}

void SchemaTest::availableLeavesOutUnitsOnOpenTickets() {
    const qint64 radio = insert(QStringLiteral("INSERT INTO product (partnumber, description, "
                                               "price, qoh) VALUES ('R-1', 'Radio', 99.95, 10)"));
    const qint64 other = insert(QStringLiteral("INSERT INTO product (partnumber, description, "
                                               "price, qoh) VALUES ('S-2', 'Speaker', 20, 4)"));
    const qint64 customer = insert(QStringLiteral("INSERT INTO customer (lastname) VALUES ('x')"));
    const qint64 open =
        insert(QStringLiteral("INSERT INTO sales (customerid) VALUES (?)"), {customer});
    const qint64 closed =
        insert(QStringLiteral("INSERT INTO sales (customerid) VALUES (?)"), {customer});
    // No quantity is given, so this line counts as one unit. With the two on the next line, the
    // open ticket holds three radios.
    insert(QStringLiteral("INSERT INTO salesitem (salesid, partnumber) VALUES (?, 'R-1')"), {open});
    insert(QStringLiteral(
               "INSERT INTO salesitem (salesid, partnumber, quantity) VALUES (?, 'R-1', 2)"),
           {open});
    insert(QStringLiteral("INSERT INTO salesitem (salesid, partnumber) VALUES (?, 'R-1')"),
           {closed});
    // The status changes after the line was added, so the view has to look at the ticket's present
    // state. The radio on this ticket no longer counts as held.
    QVERIFY(!db().run(QStringLiteral("UPDATE sales SET status = 'Close' WHERE id = ?"), {closed})
                 .failed());
    auto rows = db().query(QStringLiteral("SELECT * FROM vw_product_available ORDER BY id"));
    QCOMPARE(rows->count(), 2);
    QCOMPARE(rows->value(u"id").toLongLong(), radio);
    QCOMPARE(rows->value(u"PartNumber").toString(), QStringLiteral("R-1"));
    // The stock figure itself stays at 10; open tickets lower Available alone. That is 10 - (1 +
    // 2) = 7, and counting the closed ticket as well would give 6.
    QCOMPARE(rows->value(u"QOH").toInt(), 10);
    QCOMPARE(rows->value(u"Available").toInt(), 7);
    QCOMPARE(data::Money::fromVariant(rows->value(u"Price"))->cents(), 9995);
    rows->moveNext();
    QCOMPARE(rows->value(u"id").toLongLong(), other);
    // The speaker is on no ticket at all. It must still be listed, with its full stock of 4, and
    // not vanish or turn null for want of lines.
    QCOMPARE(rows->value(u"Available").toInt(), 4);
}

void SchemaTest::initialisingTwiceChangesNothing() {
    // The fixture's database is already set up, so this is a repeat run. It must report success
    // and leave the state list at 51 rows instead of doubling it. The false asks for no sample
    // data.
    QVERIFY(!data::initialiseDatabase(db(), false).failed());
    QCOMPARE(count(QStringLiteral("State")), 51);
    QVERIFY(data::isInitialised(db()));
}

void SchemaTest::addsTheSampleShopOnce() {
    // Passing true adds the sample shop to a database that is set up but holds no products yet.
    QVERIFY(!data::initialiseDatabase(db(), true).failed());
    const qint64 products = count(QStringLiteral("product"));
    // The lower bounds leave room to extend the sample data without touching the test.
    QVERIFY(products >= 10);
    QVERIFY(count(QStringLiteral("customer")) >= 3);
    auto rows = db().query(QStringLiteral("SELECT * FROM product"));
    for (; !rows->eof(); rows->moveNext()) {
        // Each sample product needs a barcode of exactly 12 characters; an unset one would read as
        // three blanks and fail.
        QCOMPARE(data::fieldText(rows->value(u"barcode")).size(), 12);
        QVERIFY(data::Money::fromVariant(rows->value(u"price"))->cents() > 0);
    }
    auto tasks = db().query(QStringLiteral("SELECT * FROM labor"));
    QVERIFY(tasks->count() >= 5);
    QVERIFY(data::Money::fromVariant(tasks->value(u"OURS")).has_value());
    QVERIFY(data::Money::fromVariant(tasks->value(u"cog")).has_value());
    // The demo shop keeps its logo in the database, where every workstation finds it.
    auto logo = db().query(QStringLiteral("SELECT name, picture FROM shoplogo"));
    QCOMPARE(logo->value(u"name").toString(), QStringLiteral("Demo logo"));
    // PNG data begins with the byte 0x89 followed by the letters PNG. The hex escape ends before
    // the P, which is no hex digit.
    QVERIFY(logo->value(u"picture").toByteArray().startsWith("\x89PNG"));
    // A second request for the sample shop succeeds but adds nothing, so the product count stays
    // what it was after the first.
    QVERIFY(!data::initialiseDatabase(db(), true).failed());
    QCOMPARE(count(QStringLiteral("product")), products);
}

void SchemaTest::refusesNotANumberInNumberColumns_data() {
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("value");
    // Eight columns with three values each make 24 rows. The type of a column may not be enough:
    // PostgreSQL's numeric accepts NaN as a value, so the refusal has to come from an extra check.
    const char* columns[][2] = {{"salesitem", "price"}, {"saleslabor", "charge"},
                                {"payment", "amount"},  {"product", "msrp"},
                                {"product", "price"},   {"product", "cost"},
                                {"product", "gm"},      {"labor", "OURS"}};
    for (const auto& [table, column] : columns) {
        for (const char* value : {"NaN", "Infinity", "-Infinity"}) {
            QTest::addRow("%s.%s %s", table, column, value) << table << column << value;
        }
    }
}

void SchemaTest::refusesNotANumberInNumberColumns() {
    QFETCH(QString, table);
    QFETCH(QString, column);
    QFETCH(QString, value);
    const qint64 customer = insert(QStringLiteral("INSERT INTO customer (lastname) VALUES ('x')"));
    const qint64 ticket =
        insert(QStringLiteral("INSERT INTO sales (customerid) VALUES (?)"), {customer});
    // These three tables hold lines of a ticket and need a valid salesid. Without one, the insert
    // would fail for the missing ticket and the test would pass for the wrong reason.
    const bool onTicket = table == u"salesitem" || table == u"saleslabor" || table == u"payment";
    const QString statement =
        onTicket ? QStringLiteral("INSERT INTO %1 (salesid, %2) VALUES (?, ?)").arg(table, column)
                 : QStringLiteral("INSERT INTO %1 (%2) VALUES (?)").arg(table, column);
    const QVariantList values = onTicket ? QVariantList{ticket, value} : QVariantList{value};
    // Asks for a failure of whatever kind, as opposed to the tests for plain text, which insist on
    // NotANumber.
    QVERIFY(db().run(statement, values).failed());
    QCOMPARE(count(table), 0);
}

void SchemaTest::reportsABusyFileAtOnceAtStart() {
    if (m_test->settings().value.backend != data::Backend::Sqlite) {
        QSKIP("the embedded file only");
    }
    // Another program holds the file for writing, readers shut out.
    QVERIFY(!db().run(QStringLiteral("BEGIN EXCLUSIVE")).failed());
    // The holder can still write inside its own transaction. The row stays uncommitted and goes
    // away with the ROLLBACK.
    QVERIFY(!db().run(QStringLiteral("INSERT INTO customer (lastname) VALUES ('x')")).failed());
    testsupport::ScriptedMessages messages;
    data::ConnectionSettings other = m_test->settings().value;
    // Shortens the wait for the lock to 100 ms, so the second connection gives up quickly. The
    // change is made on a copy and leaves the fixture's settings alone.
    other.busyTimeoutMs = 100;
    const data::FixedSettings source(other);
    data::Database second(source);
    const data::Outcome error =
        second.run(QStringLiteral("INSERT INTO customer (lastname) VALUES ('y')"));
    QCOMPARE(error.kind, ErrorKind::Busy);
    QVERIFY(error.description.startsWith(QStringLiteral("The database is busy")));
    // Preparing the file must report the lock with the same kind as an ordinary statement does, so
    // a caller can treat both alike.
    QCOMPARE(data::prepareSqliteFile(other.file).kind, ErrorKind::Busy);
    QVERIFY(!db().run(QStringLiteral("ROLLBACK")).failed());
    // The same call succeeds once the lock is gone, which shows that the lock was the sole reason
    // for the refusal.
    QVERIFY(!data::prepareSqliteFile(other.file).failed());
}

QTEST_GUILESS_MAIN(SchemaTest)
#include "tst_schema.moc"
