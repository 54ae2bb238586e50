/*
 * Puts a clerk store to work on a test database and checks its answers against what the tables
 * then hold: role permissions, secret hashes, lock-outs, approvals and the audit trail. Qt Test
 * runs init and cleanup around each test function, and around each row of a data-driven one, so a
 * test starts with its own database and a store built on it. The store takes its time from m_now,
 * so a test moves the clock by adding seconds and never sleeps. Some tests open a second
 * connection from the same settings to act as another workstation.
 */
#include "clerks/core/AuditLog.h"
#include "clerks/core/ClerkStore.h"
#include "clerks/core/Secrets.h"
#include "data/Csv.h"
#include "support/TestDatabase.h"

#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <thread>
#include <vector>

using clerks::Permission;
using clerks::Role;
using clerks::SignIn;
using testsupport::TestDatabase;

// The shop's clerks: their secrets, their roles and what each may do.
class ClerksTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    // Qt Test pairs a function with its _data twin by name: the twin fills the table, then the
    // test runs once for each row.
    void givesEachRoleItsActions_data();
    void givesEachRoleItsActions();
    void keepsSecretsOnlyAsSaltedHashes();
    void refusesWeakSecrets_data();
    void refusesWeakSecrets();
    void locksANameAfterFiveWrongTries();
    void countsEveryWrongTryWhenTheyArriveAtOnce();
    void approvesOneActionWithAManagersPin();
    void keepsTheTrailAsWritten();
    void exportsTheTrailOfTheDays();
    void keepsTheLastOwner();

private:
    // A failed add gives back an empty Clerk and does not stop the test, so the mistake shows only
    // in the checks that follow. Tests about refusals call addClerk themselves.
    clerks::Clerk add(const QString& name, Role role, const QString& secret) {
        const auto added = m_store->addClerk(name, role, secret);
        return added ? *added : clerks::Clerk{};
    }

    // Declared before the store because members are destroyed in reverse order: the store must go
    // before the database it works on.
    std::unique_ptr<TestDatabase> m_test;
    std::unique_ptr<clerks::ClerkStore> m_store;
    // Seconds. Nothing sets it back between tests, so expected times are written relative to m_now
    // and not to this number.
    qint64 m_now = 1'800'000'000;
};

// A database that is unavailable skips the test, while one that is available but not ready fails
// it, so a broken setup is not mistaken for a missing server.
void ClerksTest::init() {
    m_test = std::make_unique<TestDatabase>();
    if (m_test->unavailable()) {
        QSKIP(qPrintable(m_test->problem()));
    }
    QVERIFY2(m_test->ready(), qPrintable(m_test->problem()));
    // The lambda holds this, not a copy of the time, so the store sees each later change of m_now.
    m_store = std::make_unique<clerks::ClerkStore>(m_test->database(), [this] { return m_now; });
}

// The store goes first, while its database still exists. Resetting an empty pointer does nothing,
// so this also works when init left before making the store.
void ClerksTest::cleanup() {
    m_store.reset();
    m_test.reset();
}

void ClerksTest::givesEachRoleItsActions_data() {
    QTest::addColumn<Role>("role");
    QTest::addColumn<QList<Permission>>("allowed"); // every other action needs an approval
    // The owner's row is built from the full list, so a newly added permission is expected of the
    // owner at once, but of the other roles only when it is listed for them.
    const QList<Permission> all(clerks::allPermissions().begin(), clerks::allPermissions().end());
    QTest::newRow("owner") << Role::Owner << all;
    // ManageClerks is not in this list; approvesOneActionWithAManagersPin counts on that when it
    // expects Maria to be refused.
    QTest::newRow("manager") << Role::Manager
                             << QList<Permission>{
                                    Permission::RemoveOpenTicket, Permission::Finalize,
                                    Permission::Returns,          Permission::PriceBelowCost,
                                    Permission::EditProducts,     Permission::AdjustStock,
                                    Permission::ReceiveStock,     Permission::DayReport,
                                    Permission::Import,           Permission::BackUp};
    QTest::newRow("clerk") << Role::Clerk
                           << QList<Permission>{Permission::Finalize, Permission::ReceiveStock};
}

void ClerksTest::givesEachRoleItsActions() {
    QFETCH(Role, role);
    QFETCH(QList<Permission>, allowed);
    // Goes through every permission, not only the allowed ones, so a right too many fails as
    // surely as a missing one: for the clerk, Returns must answer false.
    for (const Permission action : clerks::allPermissions()) {
        const auto answer = m_store->allows(role, action);
        QVERIFY(answer);
        QVERIFY2(*answer == allowed.contains(action),
                 qPrintable(clerks::permissionCaption(action)));
    }
    // The table is the shop's: the owner may change it.
    QVERIFY(!m_test->database()
                 .run("INSERT INTO rolepermission (role, permission) VALUES ('clerk', "
                      "'day-report')")
                 .failed());
    // The row was added by plain SQL behind the store's back. In the clerk run the same store has
    // already answered false for this pair, so an answer kept from then would fail here.
    QCOMPARE(*m_store->allows(Role::Clerk, Permission::DayReport), true);
}

void ClerksTest::keepsSecretsOnlyAsSaltedHashes() {
    add("Ana", Role::Clerk, "4821");
    add("Ben", Role::Clerk, "4821");
    // Ordered by id, so row 0 is Ana and row 1 is Ben. Both have the same PIN, which is what makes
    // the comparison of the two hashes mean something.
    const auto rows = m_test->database().query("SELECT secret FROM clerk ORDER BY id");
    const QByteArray first = rows->valueAt(0, 0).toString().toLatin1();
    const QByteArray second = rows->valueAt(1, 0).toString().toLatin1();
    QVERIFY(first.startsWith("$argon2id$"));
    QVERIFY(!first.contains("4821"));
    QVERIFY(first != second); // each with its own salt
    QVERIFY(clerks::verifySecret(first, "4821"));
    QVERIFY(!clerks::verifySecret(first, "4822"));
    // Text that is no hash at all counts as a mismatch, not as a match or a crash.
    QVERIFY(!clerks::verifySecret("not a hash", "4821"));
    // The name is typed in lower case, yet the trail below must show "Ana": the stored spelling is
    // recorded, not the typed one.
    QCOMPARE(m_store->signIn("ana", "4821")->result, SignIn::Result::SignedIn);
    QCOMPARE(m_store->signIn("Nobody", "4821")->result, SignIn::Result::Wrong);
    QCOMPARE(m_store->signIn("4821", "")->result, SignIn::Result::Wrong); // a PIN in the name box
    // The tries are in the trail, a name only when it is a clerk's, and no row holds the PIN.
    const auto trail = m_test->database().query(
        "SELECT action, clerk FROM audit WHERE action LIKE '%sign-in' ORDER BY id");
    // One row for each of the three signIn calls; the pattern takes in both "sign-in" and "failed
    // sign-in". Here value(n) reads column n of the first row and valueAt(row, column) a given
    // row, both from zero.
    QCOMPARE(trail->count(), 3);
    QCOMPARE(trail->value(0).toString(), "sign-in");
    QCOMPARE(trail->value(1).toString(), "Ana");
    QCOMPARE(trail->valueAt(1, 0).toString(), "failed sign-in");
    QCOMPARE(trail->valueAt(1, 1).toString(), "unknown name");
    QCOMPARE(trail->valueAt(2, 1).toString(), "unknown name");
    QCOMPARE(m_test->database()
                 .query("SELECT count(*) FROM audit WHERE oldvalue LIKE '%4821%' OR newvalue "
                        "LIKE '%4821%' OR clerk LIKE '%4821%'")
                 ->value(0)
                 .toInt(),
             0);
}

void ClerksTest::keepsTheTrailAsWritten() {
    // The row gives both statements below something to hit, and its values show afterwards that
    // neither had any effect.
    QVERIFY(!clerks::recordAudit(m_test->database(),
                                 {"price change", "Ana", {}, {}, 7, "19.99", "24.99", {}})
                 .failed());
    // A plain SQL connection with the shop's login may add rows, but change or remove none.
    data::Database plain(m_test->settings());
    // Neither statement has a WHERE, so each aims at the whole table. Checking the wording as well
    // as the failure keeps a lost connection or a mistyped statement from passing as a refusal.
    for (const char* statement : {"UPDATE audit SET newvalue = '1.00'", "DELETE FROM audit"}) {
        const data::Outcome refused = plain.run(statement);
        QVERIFY2(refused.failed(), statement);
        QVERIFY2(refused.detail.contains("cannot be changed"), qPrintable(refused.detail));
    }
    const auto row = plain.query("SELECT action, product, oldvalue, newvalue FROM audit");
    QCOMPARE(row->count(), 1);
    QCOMPARE(row->value(1).toLongLong(), 7);
    QCOMPARE(row->value(2).toString(), "19.99");
    QCOMPARE(row->value(3).toString(), "24.99");
}

// The rows draw the line between the two kinds of secret: digits alone need four, anything else
// needs eight characters. The empty text counts as the second kind, and "abc1234" falls one short
// at seven.
void ClerksTest::refusesWeakSecrets_data() {
    QTest::addColumn<QString>("secret");
    QTest::addColumn<QString>("message"); // empty: taken
    QTest::newRow("four digits") << "0000"
                                 << "";
    QTest::newRow("three digits") << "123"
                                  << "at least 4 digits";
    QTest::newRow("empty") << ""
                           << "at least 8 characters";
    QTest::newRow("short password") << "abc1234"
                                    << "at least 8 characters";
    QTest::newRow("password") << "counter-2026"
                              << "";
    // Each sign is one character but two UTF-16 units, so the QString has a size of 16 for eight
    // characters, and it must be taken.
    QTest::newRow("eight characters of two units each") << QString("\U0001F511").repeated(8) << "";
}

void ClerksTest::refusesWeakSecrets() {
    QFETCH(QString, secret);
    QFETCH(QString, message);
    const auto added = m_store->addClerk("Ana", Role::Clerk, secret);
    QCOMPARE(bool(added), message.isEmpty());
    // The wording matters because it shows which rule refused: "123" turned away with the password
    // message would be wrong. A refused clerk must leave no row either.
    if (!added) {
        QVERIFY2(added.failure().description.contains(message),
                 qPrintable(added.failure().description));
        QCOMPARE(m_store->clerks()->size(), 0);
    }
}

void ClerksTest::locksANameAfterFiveWrongTries() {
    add("Ana", Role::Clerk, "4821");
    // Tries one to four are merely wrong; the fifth, below, sets the lock.
    for (int i = 1; i < 5; ++i) {
        QCOMPARE(m_store->signIn("Ana", "1111")->result, SignIn::Result::Wrong);
    }
    const SignIn fifth = *m_store->signIn("Ana", "1111");
    QCOMPARE(fifth.result, SignIn::Result::Locked);
    QCOMPARE(fifth.lockedUntil, m_now + 60);
    // Locked, even the right PIN is turned away until the minute is over.
    m_now += 59;
    // This try must neither add to the count nor clear it. The next wrong one is therefore the
    // sixth and gives 120 seconds; had this one been counted, it would be the seventh and give
    // 240.
    QCOMPARE(m_store->signIn("Ana", "4821")->result, SignIn::Result::Locked);
    // Now exactly at lockedUntil, where the lock is already over: the end second itself is free
    // again.
    m_now += 1;
    // One more wrong try after the lock doubles it; each further one doubles it again.
    QCOMPARE(m_store->signIn("Ana", "1111")->lockedUntil, m_now + 120);
    m_now += 120;
    QCOMPARE(m_store->signIn("Ana", "1111")->lockedUntil, m_now + 240);
    m_now += 240;
    QCOMPARE(m_store->signIn("Ana", "4821")->result, SignIn::Result::SignedIn);
    // The right PIN starts the count again.
    QCOMPARE(m_store->signIn("Ana", "1111")->result, SignIn::Result::Wrong);
    // Four failures are below the limit, and 0 stands for no lock rather than for a time.
    QCOMPARE(clerks::lockedUntil(4, m_now), 0);
}

// Ten wrong tries for one name at once, from ten workstations: every one is counted (the count
// is one atomic step, not read and written back), so the name is locked and the right PIN then
// turned away.
void ClerksTest::countsEveryWrongTryWhenTheyArriveAtOnce() {
    add("Ana", Role::Clerk, "4821");
    // Copied before the threads start, so all ten stores see the same fixed second and no lock can
    // run out during the test.
    const qint64 now = m_now;
    std::vector<std::thread> workstations;
    workstations.reserve(10);
    // Counts workstations that got no proper answer, not wrong PINs. It is atomic because the
    // threads share it.
    std::atomic<int> failed{0};
    for (int i = 0; i < 10; ++i) {
        workstations.emplace_back([&] {
            // Each thread has its own connection and its own store, as a separate workstation
            // would, so only the database can keep the count right.
            data::Database database(m_test->settings());
            clerks::ClerkStore store(database, [now] { return now; });
            for (int attempt = 0; attempt < 50; ++attempt) { // a busy file: that try again
                const auto tried = store.signIn("Ana", "1111");
                // Anything but Busy ends this workstation's turn: an answer adds 0, another error
                // adds 1. Trying again after a real answer would count the same clerk twice.
                if (tried || tried.failure().kind != data::ErrorKind::Busy) {
                    failed += tried ? 0 : 1;
                    return;
                }
            }
            // Reached only when all 50 attempts found the file busy.
            ++failed;
        });
    }
    // Joined before any check, because a failing QCOMPARE returns at once: the threads use this
    // function's locals, and destroying a std::thread that is still joinable ends the program.
    for (std::thread& workstation : workstations) {
        workstation.join();
    }
    QCOMPARE(failed.load(), 0);
    QCOMPARE(
        m_test->database().query("SELECT failures FROM clerk WHERE name = 'Ana'")->value(0).toInt(),
        10);
    // All ten failures are counted although five already lock the name, and m_now has not moved,
    // so the lock is still running.
    QCOMPARE(m_store->signIn("Ana", "4821")->result, SignIn::Result::Locked);
}

void ClerksTest::approvesOneActionWithAManagersPin() {
    add("Ana", Role::Clerk, "4821");
    add("Maria", Role::Manager, "7310");
    const auto approved = m_store->approve("Maria", "7310", Permission::RemoveOpenTicket, "Ana");
    QVERIFY(approved);
    QCOMPARE(approved->name, "Maria");
    // Recorded with both names, and the approver's PIN is no sign-in.
    const auto trail = m_test->database().query(
        "SELECT action, clerk, approvedby, newvalue, workstation FROM audit WHERE action = "
        "'approval' ORDER BY id");
    // Read before the refusals below are tried, so the one row can only come from Maria's
    // approval.
    QCOMPARE(trail->count(), 1);
    QCOMPARE(trail->value(0).toString(), "approval");
    QCOMPARE(trail->value(1).toString(), "Ana");
    QCOMPARE(trail->value(2).toString(), "Maria");
    QCOMPARE(trail->value(3).toString(), "remove-open-ticket");
    QVERIFY(!trail->value(4).toString().isEmpty());
    // Three grounds for a refusal, told apart by the message: a wrong PIN, a right PIN whose role
    // lacks the action, and a manager asked for something outside the manager's own list.
    const struct {
        const char* name;
        const char* secret;
        Permission action;
        const char* message;
    } refusals[] = {
        {"Maria", "0000", Permission::RemoveOpenTicket, "do not match"},
        {"Ana", "4821", Permission::RemoveOpenTicket, "may not approve"},
        {"Maria", "7310", Permission::ManageClerks, "may not approve"},
    };
    for (const auto& refusal : refusals) {
        const auto refused = m_store->approve(refusal.name, refusal.secret, refusal.action, "Ana");
        QVERIFY(!refused);
        QVERIFY2(refused.failure().description.contains(refusal.message),
                 qPrintable(refused.failure().description));
    }
}

void ClerksTest::keepsTheLastOwner() {
    // The name set here is the one the trail later gives as the maker of the change.
    m_store->setActor("Olga");
    const clerks::Clerk owner = add("Olga", Role::Owner, "owner-pass-1");
    const clerks::Clerk second = add("Oscar", Role::Owner, "owner-pass-2");
    // Two owners: one may go; then the other is the last and stays.
    QVERIFY(!m_store->setRole(owner.id, Role::Manager).failed());
    const data::Outcome demoted = m_store->setRole(second.id, Role::Clerk);
    QCOMPARE(demoted.kind, data::ErrorKind::Refused);
    QVERIFY(demoted.description.contains("last owner"));
    QVERIFY(m_store->remove(second.id).failed());
    // From another workstation's connection, after the first change, the same holds.
    data::Database other(m_test->settings());
    clerks::ClerkStore elsewhere(other);
    QVERIFY(elsewhere.remove(second.id).failed());
    // With Olga an owner again there are two, so the removal of Oscar that was refused twice now
    // goes through.
    QVERIFY(!elsewhere.setRole(owner.id, Role::Owner).failed());
    QVERIFY(!m_store->remove(second.id).failed());
    // Each change is in the trail with who made it and the role before and after.
    const auto changes = m_test->database().query(
        "SELECT clerk, oldvalue, newvalue FROM audit WHERE action = 'role changed' ORDER BY id");
    // The first row is Olga's own step from owner to manager; the refused change of Oscar's role
    // must not stand before it.
    QCOMPARE(changes->value(0).toString(), "Olga");
    QCOMPARE(changes->value(1).toString(), "Olga: owner");
    QCOMPARE(changes->value(2).toString(), "Olga: manager");
    const auto left = m_store->clerks();
    QCOMPARE(left->size(), 1);
    QCOMPARE(left->first().name, "Olga");
    QCOMPARE(left->first().role, Role::Owner);
}

void ClerksTest::exportsTheTrailOfTheDays() {
    // The action begins with an equals sign, so the check below shows that such a text comes back
    // from the CSV as it went in.
    QVERIFY(!clerks::recordAudit(m_test->database(),
                                 {"=price change", "Ana", {}, {}, 7, "19.99", "24.99", {}})
                 .failed());
    QTemporaryDir folder;
    const QString file = folder.filePath("audit.csv");
    // The real date, not m_now: recordAudit is given neither the store nor its clock.
    const QDate today = QDate::currentDate();
    // Both ends of the range count, so today to today takes in today's row.
    QVERIFY(clerks::exportAudit(m_test->database(), today, today, file));
    QString problem;
    const auto table = data::readCsv(file, &problem);
    QCOMPARE(table->rows.size(), 1);
    // The comparison starts at the fifth column and leaves the first four out.
    QCOMPARE(table->rows[0].mid(4), (QStringList{"=price change", "", "7", "19.99", "24.99"}));
    // Days without entries are no error. The same file is written anew, so the earlier row must be
    // gone.
    QVERIFY(clerks::exportAudit(m_test->database(), today.addDays(1), today.addDays(2), file));
    QCOMPARE(data::readCsv(file, &problem)->rows.size(), 0);
    // A range that ends before it starts is refused instead of giving an empty file.
    QVERIFY(!clerks::exportAudit(m_test->database(), today, today.addDays(-1), file));
}

// No widgets are used here, so a core application is enough and no display is needed.
QTEST_GUILESS_MAIN(ClerksTest)
#include "tst_clerks.moc"
