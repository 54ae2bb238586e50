/*
 * Drives tickets, products, settings and imports through the program's stores and through raw SQL,
 * then compares the rows that appear in the audit table with the expected text. A test usually
 * prepares its data, takes the highest audit id as a mark, names an actor on the database, makes
 * its changes and reads back the rows after the mark. The order matters: whatever the fixture
 * writes after the mark counts among the rows under test. A new database and fixture are built
 * before each test and dropped after it, so no test relies on another's rows.
 */
#include "clerks/core/AuditLog.h"
#include "inventory/core/ProductExchange.h"
#include "inventory/core/ProductStore.h"
#include "shop/core/ShopSettings.h"
#include "support/ShopFixture.h"
#include "support/TestDatabase.h"
#include "tickets/core/TicketStore.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

using testsupport::TestDatabase;

// The trail the database writes itself: every change of a ticket, its lines and payments, and
// the products, named after the clerk the workstation gives; and the finalized tickets it keeps
// as they are, whoever writes.
class AuditTrailTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void recordsEachTicketChangeWithItsClerk();
    void recordsOldAndNewPriceCostAndStock();
    void recordsChangedSettingsAndImports();
    void filtersAndPagesTheTrail();
    void refusesChangesToAFinalizedTicket();
    void holdsForThePlainShopLogin();

private:
    // Dereferences m_test, so it may be called only between init() and cleanup().
    data::Database& db() { return m_test->database(); }
    // The audit rows after `after`, oldest first, as "action|clerk|approved|ticket|old|new".
    QStringList trail(qint64 after = 0);
    // The highest audit id so far, used as the mark from which trail() reads.
    qint64 lastAudit();

    // Declared before m_shop and so destroyed after it, as the fixture is built on this database.
    std::unique_ptr<TestDatabase> m_test;
    std::unique_ptr<testsupport::ShopFixture> m_shop;
};

// A database that is unavailable skips the test, while one that is available but not ready fails
// it. The fixture comes last because db() needs m_test.
void AuditTrailTest::init() {
    m_test = std::make_unique<TestDatabase>();
    if (m_test->unavailable()) {
        QSKIP(qPrintable(m_test->problem()));
    }
    QVERIFY2(m_test->ready(), qPrintable(m_test->problem()));
    m_shop = std::make_unique<testsupport::ShopFixture>(db());
}

// The fixture goes first, while the database it was built on still exists.
void AuditTrailTest::cleanup() {
    m_shop.reset();
    m_test.reset();
}

// Joins six fields per row, so an empty one still keeps its place between the bars: a ticket's
// creation reads "ticket created|Carla Clerk||7||customer ...", with no approver and no old value.
// The workstation is left out of the text. A failed query gives an empty list, which the callers'
// size checks catch.
QStringList AuditTrailTest::trail(qint64 after) {
    QStringList rows;
    auto found = db().query(
        "SELECT action, clerk, approvedby, workstation, ticket, oldvalue, newvalue FROM audit "
        "WHERE id > ? ORDER BY id",
        {after});
    for (; found && !found->eof(); found->moveNext()) {
        QStringList fields;
        for (const char16_t* column :
             {u"action", u"clerk", u"approvedby", u"ticket", u"oldvalue", u"newvalue"}) {
            const QVariant value = found->value(column);
            fields.append(value.isNull() ? QString() : value.toString());
        }
        rows.append(fields.join(u'|'));
    }
    return rows;
}

// An empty table gives 0 instead of null, and trail(0) then reads from the first row.
qint64 AuditTrailTest::lastAudit() {
    return db().query("SELECT coalesce(max(id), 0) FROM audit")->value(0).toLongLong();
}

void AuditTrailTest::recordsEachTicketChangeWithItsClerk() {
    // The product and the customer are made before the mark, so that their own rows stay out of
    // the count.
    m_shop->product("R-1", "012345678905", "99.95", 5);
    const qint64 customer = m_shop->customer();
    const qint64 start = lastAudit();
    // The three values are the clerk, the approver and the workstation; an empty approver leaves
    // that field of the row empty.
    db().setActor({QStringLiteral("Carla Clerk"), QString(), QStringLiteral("till-2")});
    tickets::TicketStore store(db());
    const qint64 ticket = *store.createTicket(customer);
    const QString id = QString::number(ticket);
    QVERIFY(!store.addEquipmentByBarcode(ticket, "012345678905").failed());
    // Needs no WHERE, as this test has added just one line.
    const qint64 line = db().query("SELECT id FROM salesitem")->value(0).toLongLong();
    QVERIFY(!store
                 .changeLine(ticket, tickets::LineKind::Equipment, line,
                             tickets::LineField::Quantity, "2")
                 .failed());
    QVERIFY(!store.takePayment(ticket, "Visa", "100").failed());
    // From here an approver is named and the workstation is not, so the rows of finalizing carry
    // both names.
    db().setActor({QStringLiteral("Carla Clerk"), QStringLiteral("Manny Manager"), QString()});
    QVERIFY(!store.finalizeTicket(ticket).failed());

    // Five calls give six rows, because finalizing writes two: the ticket's change from Open to
    // Close, and the stock change of the product sold. The stock row has no ticket number; its old
    // value is the 5 the product began with.
    const QStringList rows = trail(start);
    QCOMPARE(rows.size(), 6);
    QVERIFY2(rows[0].startsWith("ticket created|Carla Clerk||" + id + "||customer "),
             qPrintable(rows[0]));
    QCOMPARE(rows[1], "line added|Carla Clerk||" + id + "||1 x M-1 Product R-1 at 99.95");
    QCOMPARE(rows[2], "line changed|Carla Clerk||" + id +
                          "|1 x M-1 Product R-1 at 99.95|2 x M-1 Product R-1 at 99.95");
    QCOMPARE(rows[3], "payment added|Carla Clerk||" + id + "||Visa 100.00");
    QCOMPARE(rows[4], "ticket finalized|Carla Clerk|Manny Manager|" + id + "|Open|Close");
    QVERIFY2(rows[5].startsWith("stock changed|Carla Clerk|Manny Manager||5|"),
             qPrintable(rows[5]));
    const auto where = db().query("SELECT DISTINCT workstation FROM audit WHERE id > ?", {start});
    QCOMPARE(where->count(), 2); // the workstation named, then this computer's host name
}

void AuditTrailTest::recordsOldAndNewPriceCostAndStock() {
    const qint64 product = m_shop->product("R-1", "012345678905", "10", 5);
    const qint64 start = lastAudit();
    db().setActor({QStringLiteral("Olivia Owner"), QString(), QString()});
    inventory::ProductStore store(db());
    QVERIFY(store.changeField(product, inventory::ProductField::Price, "12.5"));
    QVERIFY(store.changeField(product, inventory::ProductField::Cost, "7"));
    QVERIFY(store.changeField(product, inventory::ProductField::OnHand, "8"));
    QVERIFY(store.changeField(product, inventory::ProductField::Description, "Head unit"));
    const QStringList rows = trail(start);
    QCOMPARE(rows.size(), 4);
    QCOMPARE(rows[0], "price changed|Olivia Owner|||10.00|12.50");
    // The old cost comes from the fixture, so the check covers just the start of the row and the
    // new value, "7" written as 7.00.
    QVERIFY2(rows[1].startsWith("cost changed|Olivia Owner|||") && rows[1].endsWith("|7.00"),
             qPrintable(rows[1]));
    QCOMPARE(rows[2], "stock changed|Olivia Owner|||5|8");
    // The recorded value has bars of its own ("R-1 | "), so this row cannot be split into fields
    // at the bars; its start and the new words are checked instead.
    QVERIFY2(rows[3].startsWith("product changed|Olivia Owner|||R-1 | ") &&
                 rows[3].contains("Head unit"),
             qPrintable(rows[3]));
}

void AuditTrailTest::recordsChangedSettingsAndImports() {
    db().setActor({QStringLiteral("Olivia Owner"), QString(), QString()});
    shop::ShopSettingsStore settings(db());
    shop::ShopSettings changed = settings.read();
    const qint64 start = lastAudit();
    QVERIFY(!settings.save(changed).failed()); // nothing changed, nothing recorded
    QCOMPARE(lastAudit(), start);
    // The rate is held in thousandths of a percent: 7000 is recorded as 7.00.
    changed.taxRate = 7000;
    QVERIFY(!settings.save(changed).failed());
    QCOMPARE(trail(start),
             QStringList{"setting changed|Olivia Owner|||TaxRate: 8.25|TaxRate: 7.00"});

    QTemporaryDir folder;
    const QString file = folder.filePath("stock.csv");
    QFile csv(file);
    QVERIFY(csv.open(QIODevice::WriteOnly));
    csv.write("PartNumber,Description,Price\nR-9,Radio,10\nS-9,Speaker,20\n");
    // Closing writes the buffered text to disk before the import opens the file by its name.
    csv.close();
    const qint64 imported = lastAudit();
    QVERIFY(inventory::importProducts(db(), file, true)); // a dry run writes nothing
    QCOMPARE(lastAudit(), imported);
    QVERIFY(inventory::importProducts(db(), file, false));
    const QStringList rows = trail(imported);
    // One row for each of the two products, then a closing row for the import, with the number of
    // rows as its new value.
    QCOMPARE(rows.size(), 3);
    QCOMPARE(rows.last(), "import product|Olivia Owner||||2 rows");
}

void AuditTrailTest::filtersAndPagesTheTrail() {
    const qint64 radio = m_shop->product("R-1", "1", "10", 5);
    const qint64 customer = m_shop->customer();
    db().setActor({QStringLiteral("Carla Clerk"), QString(), QString()});
    const qint64 ticket = m_shop->ticket(customer);
    for (int i = 0; i < 5; ++i) {
        m_shop->equipment(ticket, "10");
    }
    db().setActor({QStringLiteral("Manny Manager"), QString(), QString()});
    m_shop->ticket(customer);
    // Written past the product store on purpose: the price change must reach the trail from plain
    // SQL too.
    db().run("UPDATE product SET price = 12 WHERE id = ?", {radio});

    const QDate today = QDate::currentDate();
    // Returns the actions in the order read. The limit of 100 lies well above the rows made here,
    // so a filter's result comes in one page.
    const auto ids = [&](const clerks::AuditFilter& filter, std::optional<qint64> before = {},
                         int limit = 100) {
        QStringList actions;
        for (const clerks::AuditRow& row :
             clerks::readAudit(db(), filter, before, limit).value_or(QList<clerks::AuditRow>())) {
            actions.append(row.action);
        }
        return actions;
    };
    // The filter takes the first day, the last day, the clerk, the ticket and the product. The
    // name is given in small letters and must still match. Six rows are one ticket and its five
    // lines; Manny's ticket and price change stay out.
    clerks::AuditFilter byClerk{today, today, QStringLiteral("carla clerk"), {}, {}};
    QCOMPARE(ids(byClerk).size(), 6);
    QCOMPARE(ids(byClerk).constLast(), "ticket created"); // newest first
    clerks::AuditFilter byTicket{today, today, {}, ticket, {}};
    QCOMPARE(ids(byTicket).size(), 6);
    clerks::AuditFilter byPart{today, today, {}, {}, QStringLiteral("r-1")};
    QCOMPARE(ids(byPart), (QStringList{"price changed", "product added"}));
    clerks::AuditFilter byNumber{today, today, {}, {}, QString::number(radio)};
    QCOMPARE(ids(byNumber).size(), 2);
    clerks::AuditFilter yesterday{today.addDays(-1), today.addDays(-1), {}, {}, {}};
    QVERIFY(ids(yesterday).isEmpty());

    // Pages of two, each older than the last row of the one before, add up to the whole.
    clerks::AuditFilter all{today, today, {}, {}, {}};
    QList<qint64> seen;
    std::optional<qint64> last;
    for (;;) {
        const auto page = clerks::readAudit(db(), all, last, 2);
        QVERIFY(page);
        if (page->isEmpty()) {
            break;
        }
        // Ids must fall strictly, across pages too. Were the row given as `last` returned again,
        // the comparison would fail, so no row can be counted twice.
        for (const clerks::AuditRow& row : *page) {
            QVERIFY(seen.isEmpty() || row.id < seen.constLast());
            seen.append(row.id);
        }
        last = seen.constLast();
    }
    QCOMPARE(seen.size(), ids(all).size());
}

void AuditTrailTest::refusesChangesToAFinalizedTicket() {
    // Lines, labour and payment are added before close(), since the finalized ticket takes none
    // afterwards.
    const qint64 ticket = m_shop->ticket(m_shop->customer());
    const qint64 line = m_shop->equipment(ticket, "10");
    const qint64 work = m_shop->install(ticket, "20");
    const qint64 payment = m_shop->payment(ticket, "5");
    m_shop->close(ticket);
    const qint64 start = lastAudit();
    // Raw statements go round the stores, so the refusal has to come from the database. They cover
    // changing, deleting and reopening the ticket, adding to it, touching its parts by their own
    // ids, and rewriting the trail itself.
    const std::pair<const char*, QVariantList> writes[] = {
        {"UPDATE sales SET note = 'x' WHERE id = ?", {ticket}},
        {"DELETE FROM sales WHERE id = ?", {ticket}},
        {"UPDATE sales SET status = 'Open' WHERE id = ?", {ticket}},
        {"INSERT INTO salesitem (salesid, price) VALUES (?, 1)", {ticket}},
        {"UPDATE salesitem SET price = 1 WHERE id = ?", {line}},
        {"DELETE FROM saleslabor WHERE id = ?", {work}},
        {"INSERT INTO payment (salesid, amount) VALUES (?, -5)", {ticket}},
        {"DELETE FROM payment WHERE id = ?", {payment}},
        {"UPDATE audit SET clerk = 'nobody'", {}},
        {"DELETE FROM audit", {}},
    };
    for (const auto& [statement, values] : writes) {
        const data::Outcome outcome = db().run(QString::fromLatin1(statement), values);
        QVERIFY2(outcome.failed(), statement);
        // The wording is checked as well, so that a mistyped statement, which also fails, does not
        // pass for a refusal.
        QVERIFY2(outcome.description.contains("cannot be changed"),
                 qPrintable(outcome.description));
    }
    QCOMPARE(lastAudit(), start);
    // One line, one labour entry and one payment are still there: nothing was added or deleted.
    QCOMPARE(m_shop->count("salesitem") + m_shop->count("saleslabor") + m_shop->count("payment"),
             3);
}

// On a server, a login of the workstations' role may add to the trail but not change it, and
// the triggers hold for it as for the program.
void AuditTrailTest::holdsForThePlainShopLogin() {
    if (db().backend() != data::Backend::Postgres) {
        QSKIP("the server's logins and grants");
    }
    const qint64 ticket = m_shop->ticket(m_shop->customer());
    m_shop->close(ticket);
    // Roles belong to the whole server, not to one database, so the process id keeps test runs at
    // the same time from sharing a name.
    const QString login = QStringLiteral("counter_%1").arg(QCoreApplication::applicationPid());
    db().run(QStringLiteral("DROP ROLE IF EXISTS %1").arg(login));
    QVERIFY(!db().run(QStringLiteral("CREATE ROLE %1 LOGIN IN ROLE quillbay_counter").arg(login))
                 .failed());
    // The block below ends the lives of the connection and its query before removeDatabase(),
    // which Qt requires; otherwise it warns that the connection is still in use.
    const data::ConnectionSettings where = m_test->settings().value;
    {
        QSqlDatabase plain = QSqlDatabase::addDatabase("QPSQL", "plain");
        plain.setHostName(where.serverName);
        plain.setPort(where.port);
        plain.setDatabaseName(where.databaseName);
        plain.setUserName(login);
        QVERIFY2(plain.open(), qPrintable(plain.lastError().text()));
        QSqlQuery query(plain);
        QVERIFY(query.exec("INSERT INTO customer (lastname) VALUES ('Plain')"));
        QVERIFY(query.exec("INSERT INTO audit (action) VALUES ('note')"));
        // Refused by the missing grant, hence "permission denied", and not by the trigger's own
        // message.
        QVERIFY(!query.exec("DELETE FROM audit"));
        QVERIFY(query.lastError().text().contains("permission denied"));
        QVERIFY(!query.exec("UPDATE audit SET clerk = 'nobody'"));
        QVERIFY(!query.exec("TRUNCATE audit"));
        // Here the error names the finalized ticket, so it is the trigger that stops the login,
        // not a missing right.
        QVERIFY(
            !query.exec(QStringLiteral("UPDATE sales SET note = 'x' WHERE id = %1").arg(ticket)));
        QVERIFY(query.lastError().text().contains("finalized"));
        // This new ticket is open and has the highest id, so max(id) below finds it, and its line
        // may be added, changed and deleted.
        QVERIFY(query.exec(QStringLiteral("INSERT INTO sales (customerid) VALUES (1)")));
        // A line's words are kept by a trigger, which works with the login's own rights.
        QVERIFY2(query.exec("INSERT INTO salesitem (salesid, description) SELECT max(id), "
                            "'Remote start' FROM sales"),
                 qPrintable(query.lastError().text()));
        QVERIFY(query.exec("UPDATE salesitem SET description = 'Remote' WHERE description = "
                           "'Remote start'"));
        QVERIFY(query.exec("DELETE FROM salesitem WHERE description = 'Remote'"));
        QVERIFY(!query.exec("UPDATE schema_version SET version = 1"));
    }
    QSqlDatabase::removeDatabase("plain");
    // The newest such row belongs to the ticket the login inserted; the fixture's ticket came
    // earlier.
    const auto written = db().query(
        "SELECT clerk FROM audit WHERE action = 'ticket created' ORDER BY id DESC LIMIT 1");
    QCOMPARE(written->value(0).toString(), login); // who the login is, as nobody was named
    // Postgres does not drop a role that still owns objects or holds privileges, so these go
    // first.
    db().run(QStringLiteral("DROP OWNED BY %1").arg(login));
    db().run(QStringLiteral("DROP ROLE %1").arg(login));
}

// No window is needed, but the SQL drivers are plugins and want an application object, which this
// main provides.
QTEST_GUILESS_MAIN(AuditTrailTest)
#include "tst_audit_trail.moc"
