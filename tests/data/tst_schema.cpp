#include "data/NumberFormat.h"
#include "data/Schema.h"
#include "support/TestDatabase.h"

#include <QTest>

using data::ErrorKind;
using testsupport::TestDatabase;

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
    void upgradesAFirstVersionDatabaseKeepingItsRows();
    void reportsABusyFileAtOnceAtStart();
    void refusesNotANumberInNumberColumns_data();
    void refusesNotANumberInNumberColumns();
    void refusesADatabaseOfALaterVersionAndWritesNothing();

private:
    qint64 insert(const QString& statement, const QVariantList& values = {});
    qint64 count(const QString& table);
    int storedVersion();
    // Takes the database back to the first version of the schema, as a shop made it then.
    void makeFirstVersion();

    std::unique_ptr<TestDatabase> m_test;
    data::Database& db() { return m_test->database(); }
};

void SchemaTest::init() {
    m_test = std::make_unique<TestDatabase>();
    if (m_test->unavailable()) {
        QSKIP(qPrintable(m_test->problem()));
    }
    QVERIFY2(m_test->ready(), qPrintable(m_test->problem()));
}

void SchemaTest::cleanup() {
    m_test.reset();
}

qint64 SchemaTest::insert(const QString& statement, const QVariantList& values) {
    return db().insert(statement + QStringLiteral(" RETURNING id"), values).value_or(0);
}

qint64 SchemaTest::count(const QString& table) {
    const auto rows = db().query(QStringLiteral("SELECT count(*) AS n FROM ") + table);
    return rows ? rows->value(u"n").toLongLong() : -1;
}

int SchemaTest::storedVersion() {
    const auto rows = db().query(QStringLiteral("SELECT version FROM schema_version"));
    return rows && !rows->eof() ? rows->value(0).toInt() : -1;
}

void SchemaTest::makeFirstVersion() {
    QStringList undo;
    if (db().backend() == data::Backend::Postgres) {
        undo << "DROP FUNCTION sales_name_row, sales_name_customer CASCADE";
    } else {
        undo << "DROP TRIGGER sales_name_insert"
             << "DROP TRIGGER sales_name_update"
             << "DROP TRIGGER sales_name_delete"
             << "DROP TRIGGER sales_name_customer";
    }
    undo << "DROP TABLE sales_name";
    if (db().backend() == data::Backend::Postgres) {
        undo << "DROP FUNCTION salesitem_word_rows CASCADE"
             << "DROP TABLE salesitem_word";
    }
    if (db().backend() == data::Backend::Sqlite) {
        undo << "DROP TRIGGER salesitem_return_limit_insert"
             << "DROP TRIGGER salesitem_return_limit_update"
             << "DROP TRIGGER saleslabor_return_limit_insert"
             << "DROP TRIGGER saleslabor_return_limit_update";
    } else {
        undo << "DROP FUNCTION check_return_line CASCADE";
    }
    undo << "DROP INDEX sales_finalized"
         << "DROP INDEX customer_last_first"
         << "DROP INDEX customer_first_last"
         << "DROP TABLE appointment"
         << "DROP VIEW vw_product_available"
         << "DROP INDEX sales_originalid"
         << "DROP INDEX sales_estimateid"
         << "ALTER TABLE sales DROP COLUMN validuntil"
         << "ALTER TABLE sales DROP COLUMN estimateid"
         << "ALTER TABLE labor DROP COLUMN minutes"
         << "ALTER TABLE saleslabor DROP COLUMN minutes"
         << "DROP INDEX salesitem_returnof"
         << "DROP INDEX saleslabor_returnof"
         << "ALTER TABLE sales DROP COLUMN kind"
         << "ALTER TABLE sales DROP COLUMN originalid"
         << "ALTER TABLE salesitem DROP COLUMN returnof"
         << "ALTER TABLE salesitem DROP COLUMN restock"
         << "ALTER TABLE saleslabor DROP COLUMN returnof";
    undo << "DROP TABLE purchaseorderline"
         << "DROP TABLE purchaseorder"
         << "DROP INDEX product_supplierid"
         << "ALTER TABLE product DROP COLUMN supplierid"
         << "ALTER TABLE product DROP COLUMN reorderpoint"
         << "ALTER TABLE product DROP COLUMN reorderqty"
         << "DROP TABLE supplier";
    if (db().backend() == data::Backend::Sqlite) {
        undo << "DROP TRIGGER product_opening_balance";
    } else {
        undo << "DROP FUNCTION stockmove_onhand, product_opening_balance CASCADE";
    }
    undo << "DROP TABLE stockmove";
    if (db().backend() == data::Backend::Sqlite) {
        const auto triggers = db().query(QStringLiteral(
            "SELECT name FROM sqlite_master WHERE type = 'trigger' AND (name LIKE '%_closed_%' OR "
            "name LIKE '%_audit_%')"));
        QVERIFY(triggers);
        for (data::RecordSet rows = *triggers; !rows.eof(); rows.moveNext()) {
            undo << QStringLiteral("DROP TRIGGER ") + rows.value(0).toString();
        }
    } else {
        undo << "DROP FUNCTION audit_sales, audit_ticket_row, audit_product CASCADE"
             << "DROP FUNCTION refuse_closed_ticket, audit_write, ticket_text, item_text, "
                "labor_text, payment_text, product_text";
    }
    undo << "DROP TABLE audit"
         << "DROP TABLE rolepermission"
         << "DROP TABLE clerk"
         << "DROP TABLE shoplogo"
         << "DROP TABLE shopsetting"
         << "DROP INDEX sales_saledate"
         << "DROP INDEX sales_year"
         << "DROP INDEX sales_closedat"
         << "DROP INDEX customer_lastname_order"
         << "DROP INDEX customer_firstname_order"
         << "DROP INDEX customer_phone1_order"
         << "DROP INDEX customer_address1_order";
    if (db().backend() == data::Backend::Sqlite) {
        undo << "DROP TRIGGER salesitem_words_insert"
             << "DROP TRIGGER salesitem_words_delete"
             << "DROP TRIGGER salesitem_words_update"
             << "DROP TABLE salesitem_words"
             << "DROP INDEX salesitem_partnumber_nocase"
             << "DROP INDEX salesitem_modelnumber_nocase";
    } else {
        undo << "DROP FUNCTION audit_unchangeable()"
             << "DROP INDEX salesitem_partnumber_lower"
             << "DROP INDEX salesitem_modelnumber_lower";
    }
    undo << "ALTER TABLE sales DROP COLUMN closedat"
         << "ALTER TABLE sales DROP COLUMN openedby"
         << "ALTER TABLE sales DROP COLUMN finalizedby";
    for (const QString& statement : undo) {
        QVERIFY2(!db().run(statement).failed(), qPrintable(statement));
    }
    QVERIFY(!db().run(QStringLiteral("UPDATE schema_version SET version = 1")).failed());
}

void SchemaTest::startsEmptyButForTheStateList() {
    for (const char* table :
         {"customer", "sales", "salesitem", "saleslabor", "payment", "product", "labor"}) {
        QCOMPARE(count(QString::fromLatin1(table)), 0);
    }
    auto states = db().query(QStringLiteral("SELECT code FROM State ORDER BY code"));
    QCOMPARE(states->count(), 51);
    QCOMPARE(states->value(u"code").toString(), QStringLiteral("AK"));
    bool texas = false;
    for (; !states->eof(); states->moveNext()) {
        texas = texas || states->value(u"CODE").toString() == u"TX";
    }
    QVERIFY(texas);
}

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
        QTest::addRow("%s.%s", entry.table, entry.column)
            << QString::fromLatin1(entry.table) << QString::fromLatin1(entry.column) << entry.width;
    }
}

void SchemaTest::refusesTextWiderThanItsColumn() {
    QFETCH(QString, table);
    QFETCH(QString, column);
    QFETCH(int, width);
    const qint64 customer = insert(QStringLiteral("INSERT INTO customer (lastname) VALUES ('x')"));
    const QString statement =
        table == u"sales" ? QStringLiteral("INSERT INTO sales (customerid, %1) VALUES (%2, ?)")
                                .arg(column)
                                .arg(customer)
                          : QStringLiteral("INSERT INTO %1 (%2) VALUES (?)").arg(table, column);
    QVERIFY(!db().run(statement, {QString(width, u'9')}).failed());
    const data::Outcome error = db().run(statement, {QString(width + 1, u'9')});
    QCOMPARE(error.kind, ErrorKind::TooLong);
}

void SchemaTest::refusesTextInNumberColumns_data() {
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("column");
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
    QCOMPARE(db().run(statement, {QStringLiteral("twelve")}).kind, ErrorKind::NotANumber);
    QVERIFY(!db().run(statement, {QStringLiteral("12")}).failed());
    QCOMPARE(count(table), 1);
}

void SchemaTest::newLinesCountOnceAndNewTicketsAreOpen() {
    const qint64 customer = insert(QStringLiteral("INSERT INTO customer (lastname) VALUES ('x')"));
    const qint64 ticket =
        insert(QStringLiteral("INSERT INTO sales (customerid) VALUES (?)"), {customer});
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
    QCOMPARE(data::fieldText(sale->value(u"status")).toUpper(), QStringLiteral("OPEN"));
    QVERIFY(!data::fieldText(sale->value(u"saledate")).trimmed().isEmpty());
    for (const char16_t* column : {u"year", u"make", u"model", u"note"}) {
        QCOMPARE(data::fieldText(sale->value(column)), QStringLiteral("   "));
    }
}

void SchemaTest::linesNeedAnExistingTicket() {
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
    for (const qint64 ticket : {doomed, kept}) {
        insert(QStringLiteral("INSERT INTO salesitem (salesid) VALUES (?)"), {ticket});
        insert(QStringLiteral("INSERT INTO saleslabor (salesid) VALUES (?)"), {ticket});
        insert(QStringLiteral("INSERT INTO payment (salesid, amount) VALUES (?, 5)"), {ticket});
    }
    QVERIFY(!db().run(QStringLiteral("DELETE FROM sales WHERE id = ?"), {doomed}).failed());
    QCOMPARE(count(QStringLiteral("salesitem")), 1);
    QCOMPARE(count(QStringLiteral("saleslabor")), 1);
    QCOMPARE(count(QStringLiteral("payment")), 1);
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
    insert(QStringLiteral("INSERT INTO salesitem (salesid, partnumber) VALUES (?, 'R-1')"), {open});
    insert(QStringLiteral(
               "INSERT INTO salesitem (salesid, partnumber, quantity) VALUES (?, 'R-1', 2)"),
           {open});
    insert(QStringLiteral("INSERT INTO salesitem (salesid, partnumber) VALUES (?, 'R-1')"),
           {closed});
    QVERIFY(!db().run(QStringLiteral("UPDATE sales SET status = 'Close' WHERE id = ?"), {closed})
                 .failed());
    auto rows = db().query(QStringLiteral("SELECT * FROM vw_product_available ORDER BY id"));
    QCOMPARE(rows->count(), 2);
    QCOMPARE(rows->value(u"id").toLongLong(), radio);
    QCOMPARE(rows->value(u"PartNumber").toString(), QStringLiteral("R-1"));
    QCOMPARE(rows->value(u"QOH").toInt(), 10);
    QCOMPARE(rows->value(u"Available").toInt(), 7);
    QCOMPARE(data::Money::fromVariant(rows->value(u"Price"))->cents(), 9995);
    rows->moveNext();
    QCOMPARE(rows->value(u"id").toLongLong(), other);
    QCOMPARE(rows->value(u"Available").toInt(), 4);
}

void SchemaTest::initialisingTwiceChangesNothing() {
    QVERIFY(!data::initialiseDatabase(db(), false).failed());
    QCOMPARE(count(QStringLiteral("State")), 51);
    QVERIFY(data::isInitialised(db()));
}

void SchemaTest::addsTheSampleShopOnce() {
    QVERIFY(!data::initialiseDatabase(db(), true).failed());
    const qint64 products = count(QStringLiteral("product"));
    QVERIFY(products >= 10);
    QVERIFY(count(QStringLiteral("customer")) >= 3);
    auto rows = db().query(QStringLiteral("SELECT * FROM product"));
    for (; !rows->eof(); rows->moveNext()) {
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
    QVERIFY(logo->value(u"picture").toByteArray().startsWith("\x89PNG"));
    QVERIFY(!data::initialiseDatabase(db(), true).failed());
    QCOMPARE(count(QStringLiteral("product")), products);
}

void SchemaTest::upgradesAFirstVersionDatabaseKeepingItsRows() {
    QCOMPARE(storedVersion(), data::currentSchemaVersion);
    makeFirstVersion();
    const qint64 customer =
        insert(QStringLiteral("INSERT INTO customer (firstname, lastname, state) "
                              "VALUES ('Ana', 'Ruiz', 'TX')"));
    const qint64 ticket = insert(
        QStringLiteral("INSERT INTO sales (customerid, status, make) VALUES (?, 'Close', 'Ford')"),
        {customer});
    insert(QStringLiteral("INSERT INTO salesitem (salesid, partnumber, price, quantity) "
                          "VALUES (?, 'R-1', 199.99, 2)"),
           {ticket});
    const qint64 product =
        insert(QStringLiteral("INSERT INTO product (partnumber, qoh) VALUES ('R-1', 7)"));
    insert(QStringLiteral("INSERT INTO payment (salesid, description, amount) "
                          "VALUES (?, 'Visa', 433.00)"),
           {ticket});

    const data::Outcome upgraded = data::upgradeDatabase(db());
    QVERIFY2(!upgraded.failed(), qPrintable(upgraded.detail));
    QCOMPARE(storedVersion(), data::currentSchemaVersion);
    // The stock ledger starts from the quantity on hand, and moves it from then on.
    const auto opening = db().query(
        QStringLiteral("SELECT change, reason FROM stockmove WHERE product = ?"), {product});
    QCOMPARE(opening->count(), 1);
    QCOMPARE(opening->value(u"change").toInt(), 7);
    QCOMPARE(opening->value(u"reason").toString(), QStringLiteral("opening balance"));
    const auto rows = db().query(
        QStringLiteral("SELECT c.lastname, c.state, s.status, s.make, i.partnumber, i.price, "
                       "i.quantity, p.amount FROM customer c JOIN sales s ON s.customerid = c.id "
                       "JOIN salesitem i ON i.salesid = s.id JOIN payment p ON p.salesid = s.id"));
    QVERIFY(rows && !rows->eof());
    QCOMPARE(rows->value(u"lastname").toString(), QStringLiteral("Ruiz"));
    QCOMPARE(rows->value(u"state").toString(), QStringLiteral("TX"));
    QCOMPARE(rows->value(u"status").toString(), QStringLiteral("Close"));
    QCOMPARE(rows->value(u"make").toString(), QStringLiteral("Ford"));
    QCOMPARE(rows->value(u"quantity").toInt(), 2);
    QCOMPARE(data::Money::fromVariant(rows->value(u"price"))->cents(), 19999);
    QCOMPARE(data::Money::fromVariant(rows->value(u"amount"))->cents(), 43300);
    const auto tax =
        db().query(QStringLiteral("SELECT value FROM shopsetting WHERE name = 'TaxRate'"));
    QCOMPARE(tax->value(0).toString(), QStringLiteral("8.25"));

    // Starting again finds nothing left to do.
    QVERIFY(!data::upgradeDatabase(db()).failed());
    QCOMPARE(count(QStringLiteral("shopsetting")), 1);
    QCOMPARE(count(QStringLiteral("schema_version")), 1);
}

void SchemaTest::refusesADatabaseOfALaterVersionAndWritesNothing() {
    makeFirstVersion();
    const int later = data::currentSchemaVersion + 1;
    QVERIFY(!db().run(QStringLiteral("UPDATE schema_version SET version = ?"), {later}).failed());
    QCOMPARE(data::upgradeDatabase(db()).kind, ErrorKind::NewerSchema);
    const data::Outcome refused = data::initialiseDatabase(db(), true);
    QCOMPARE(refused.kind, ErrorKind::NewerSchema);
    QVERIFY(refused.description.contains(QStringLiteral("newer version")));
    QCOMPARE(storedVersion(), later);
    QCOMPARE(count(QStringLiteral("product")), 0);
    QVERIFY(db().run(QStringLiteral("SELECT * FROM shopsetting")).failed());
}

void SchemaTest::refusesNotANumberInNumberColumns_data() {
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("value");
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
    const bool onTicket = table == u"salesitem" || table == u"saleslabor" || table == u"payment";
    const QString statement =
        onTicket ? QStringLiteral("INSERT INTO %1 (salesid, %2) VALUES (?, ?)").arg(table, column)
                 : QStringLiteral("INSERT INTO %1 (%2) VALUES (?)").arg(table, column);
    const QVariantList values = onTicket ? QVariantList{ticket, value} : QVariantList{value};
    QVERIFY(db().run(statement, values).failed());
    QCOMPARE(count(table), 0);
}

void SchemaTest::reportsABusyFileAtOnceAtStart() {
    if (m_test->settings().value.backend != data::Backend::Sqlite) {
        QSKIP("the embedded file only");
    }
    // Another program holds the file for writing, readers shut out.
    QVERIFY(!db().run(QStringLiteral("BEGIN EXCLUSIVE")).failed());
    QVERIFY(!db().run(QStringLiteral("INSERT INTO customer (lastname) VALUES ('x')")).failed());
    testsupport::ScriptedMessages messages;
    data::ConnectionSettings other = m_test->settings().value;
    other.busyTimeoutMs = 100;
    const data::FixedSettings source(other);
    data::Database second(source);
    const data::Outcome error =
        second.run(QStringLiteral("INSERT INTO customer (lastname) VALUES ('y')"));
    QCOMPARE(error.kind, ErrorKind::Busy);
    QVERIFY(error.description.startsWith(QStringLiteral("The database is busy")));
    QCOMPARE(data::prepareSqliteFile(other.file).kind, ErrorKind::Busy);
    QVERIFY(!db().run(QStringLiteral("ROLLBACK")).failed());
    QVERIFY(!data::prepareSqliteFile(other.file).failed());
}

QTEST_GUILESS_MAIN(SchemaTest)
#include "tst_schema.moc"
