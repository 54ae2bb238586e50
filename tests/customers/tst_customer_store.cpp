/*
 * Checks the customer store directly against a test database, with no widgets: searching, paging
 * by key, counting in the background, and reading and saving records. Rows come from the shop
 * fixture or from SQL, go through the store, and are compared with expected lists or read back.
 * Saving is tested as a comparison of two records, the one first read and the one edited, so tests
 * keep the earlier copy until they save. The store and its database are made before each test and
 * dropped afterwards, the store first.
 */
#include "customers/core/CustomerStore.h"
#include "support/ShopFixture.h"
#include "support/TestDatabase.h"

#include <QTest>

using customers::Customer;
using customers::CustomerFilter;
using customers::CustomerStore;
using testsupport::TestDatabase;

// The customer operations without any window: the search filters, reading, creating and
// saving a record, and the state list.
class CustomerStoreTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs before each data row as well as before each plain test, so the rows of a table do not
    // share a store.
    void init();
    void cleanup();
    void searchesByPrefixes_data();
    void searchesByPrefixes();
    void pagesThroughEveryOrderByKey_data();
    void pagesThroughEveryOrderByKey();
    void countsALongListAwayFromTheKeystrokes();
    void readsWhatWasSaved();
    void readsAnUnknownCustomerAsNotFound();
    void refusesOverLongValuesAndKeepsTheRow();
    void listsTheStatesInOrder();
    void writesOnlyWhatTheClerkChanged();

private:
    // Usable only between init and cleanup, while m_test holds an object.
    data::Database& db() { return m_test->database(); }

    std::unique_ptr<TestDatabase> m_test;
    // Built on the database in m_test, and therefore declared after it so that it is destroyed
    // first.
    std::unique_ptr<CustomerStore> m_store;
};

void CustomerStoreTest::init() {
    m_test = std::make_unique<TestDatabase>();
    if (m_test->unavailable()) {
        // Leaves init without making a store; the test body is then not run, and cleanup resets an
        // empty pointer, which does nothing.
        QSKIP(qPrintable(m_test->problem()));
    }
    QVERIFY2(m_test->ready(), qPrintable(m_test->problem()));
    m_store = std::make_unique<CustomerStore>(db());
}

void CustomerStoreTest::cleanup() {
    m_store.reset();
    m_test.reset();
}

void CustomerStoreTest::searchesByPrefixes_data() {
    QTest::addColumn<QString>("lastName");
    QTest::addColumn<QString>("firstName");
    QTest::addColumn<QString>("phone");
    QTest::addColumn<QStringList>("expected");
    // Must list the fixture's customers in the order in which search returns them, because the
    // test compares whole lists and not just their members.
    const QStringList everyone{"Garcia",    "Garner",   "garrett", "O'Neill",
                               "50% Deals", "500 Club", "a_b",     "axb"};
    QTest::newRow("nothing typed") << ""
                                   << ""
                                   << "" << everyone;
    // Blanks are trimmed before the filter is applied, which leaves nothing to filter by.
    QTest::newRow("blanks alone let everyone through") << "   "
                                                       << ""
                                                       << "" << everyone;
    QTest::newRow("prefix") << "Garc"
                            << ""
                            << "" << QStringList{"Garcia"};
    QTest::newRow("letter case ignored") << "gAR"
                                         << ""
                                         << "" << QStringList{"Garcia", "Garner", "garrett"};
    QTest::newRow("blanks around are trimmed") << "  garn "
                                               << ""
                                               << "" << QStringList{"Garner"};
    QTest::newRow("apostrophe") << "O'N"
                                << ""
                                << "" << QStringList{"O'Neill"};
    // Taken as a LIKE wildcard, the percent sign would let "500 Club" through as well; only "50%
    // Deals" really starts with these characters.
    QTest::newRow("percent is a character") << "50%"
                                            << ""
                                            << "" << QStringList{"50% Deals"};
    // As a wildcard, the underscore would match "axb" too, which is why the fixture's two names
    // differ in just that character.
    QTest::newRow("underscore is a character") << "a_"
                                               << ""
                                               << "" << QStringList{"a_b"};
    QTest::newRow("not inside a name") << "arc"
                                       << ""
                                       << "" << QStringList{};
    QTest::newRow("first name") << ""
                                << "MA"
                                << "" << QStringList{"Garcia"};
    // The boxes narrow one another: "gar" alone finds Garcia, Garner and garrett, and the first
    // name starting with "b" leaves Garner.
    QTest::newRow("boxes combine") << "gar"
                                   << "b"
                                   << "" << QStringList{"Garner"};
    QTest::newRow("phone from its start") << ""
                                          << ""
                                          << "512" << QStringList{"Garcia", "garrett"};
    // No phone starts with these digits, so an empty result shows that the match is tied to the
    // beginning.
    QTest::newRow("phone is not searched inside") << ""
                                                  << ""
                                                  << "555" << QStringList{};
}

void CustomerStoreTest::searchesByPrefixes() {
    QFETCH(QString, lastName);
    QFETCH(QString, firstName);
    QFETCH(QString, phone);
    QFETCH(QStringList, expected);
    // The rows are added here rather than in init, as other tests need different customers.
    testsupport::ShopFixture(db()).searchCustomers();
    const auto found = m_store->search(CustomerFilter{lastName, firstName, phone});
    QVERIFY(found);
    QStringList names;
    for (qsizetype row = 0; row < found->size(); ++row) {
        names.append(found->lastName(row).toString());
        QVERIFY(found->id(row) > 0);
    }
    // Compares order as well as content.
    QCOMPARE(names, expected);
}

namespace {

using Direction = data::KeysetPages::Direction;

// The ids of a list read page by page, each page after (or before) the last row of the one
// before; and whether a key read with `including` starts at its own row every time.
QList<qint64> walk(data::KeysetPages& pages, Direction direction) {
    QList<qint64> ids;
    QVariantList key;
    // The walk normally ends at an empty page. The limit of 100 pages, at most 400 ids, stops it
    // should a key fail to move forward.
    for (int page = 0; page < 100; ++page) {
        // Reads up to four rows strictly beyond the key; with false the key's own row is left out,
        // so the last row of one page is not repeated on the next.
        const auto rows = pages.read(key, direction, 4, false);
        if (!rows || rows->count() == 0) {
            break;
        }
        for (qsizetype row = 0; row < rows->count(); ++row) {
            ids.append(rows->valueAt(row, u"id").toLongLong());
            // Reads one row with the key's own row included, which must give back the row the key
            // was made from. Ties are the hard case: a key that held only the sorted text could
            // land on another customer of the same name.
            const auto again = pages.read(pages.keyOf(*rows, row), direction, 1, true);
            if (!again || again->valueAt(0, u"id") != rows->valueAt(row, u"id")) {
                // An empty list cannot pass for a good walk, since the caller compares its size or
                // content with a list of more than four.
                return {};
            }
        }
        // The page's last row in walking order, so this holds for both directions.
        key = pages.keyOf(*rows, rows->count() - 1);
    }
    return ids;
}

} // namespace

void CustomerStoreTest::pagesThroughEveryOrderByKey_data() {
    // The order travels through the table as an int and is cast back to CustomerOrder in the test.
    QTest::addColumn<int>("order");
    QTest::addColumn<bool>("descending");
    QTest::addColumn<QString>("lastName");
    QTest::addColumn<QString>("firstName");
    QTest::addColumn<QString>("phone");
    using customers::CustomerOrder;
    QTest::newRow("as added") << int(CustomerOrder::Added) << false << ""
                              << ""
                              << "";
    QTest::newRow("as added, filtered") << int(CustomerOrder::Added) << false << "g"
                                        << ""
                                        << "";
    QTest::newRow("as added, filtered, descending") << int(CustomerOrder::Added) << true << "g"
                                                    << ""
                                                    << "";
    QTest::newRow("last name") << int(CustomerOrder::LastName) << false << ""
                               << ""
                               << "";
    QTest::newRow("last name, descending") << int(CustomerOrder::LastName) << true << ""
                                           << ""
                                           << "";
    QTest::newRow("first name, filtered") << int(CustomerOrder::FirstName) << false << "g"
                                          << ""
                                          << "";
    QTest::newRow("last name, filtered") << int(CustomerOrder::LastName) << false << "g"
                                         << ""
                                         << "";
    // Typed in capitals, to check that the paged search ignores letter case in the filter as well
    // as in the sorting.
    QTest::newRow("last name, filtered, descending") << int(CustomerOrder::LastName) << true << "GA"
                                                     << ""
                                                     << "";
    QTest::newRow("as added, both names typed") << int(CustomerOrder::Added) << false << "g"
                                                << "gi"
                                                << "";
    QTest::newRow("as added, both names typed, descending")
        << int(CustomerOrder::Added) << true << "G"
        << "g"
        << "";
    QTest::newRow("last name, both names typed") << int(CustomerOrder::LastName) << false << "g"
                                                 << "gi"
                                                 << "";
    QTest::newRow("first name, both names typed, descending")
        << int(CustomerOrder::FirstName) << true << "g"
        << "G"
        << "";
    // Filters by one column more than it sorts by, so the phone has to be checked while the last
    // name sets the order.
    QTest::newRow("last name, with a phone typed") << int(CustomerOrder::LastName) << false << "g"
                                                   << ""
                                                   << "51";
    QTest::newRow("phone, descending") << int(CustomerOrder::Phone) << true << ""
                                       << ""
                                       << "";
    QTest::newRow("address") << int(CustomerOrder::Address) << false << ""
                             << ""
                             << "";
}

// A long list walked by key gives the same rows as a short one sorted in one query, both ways,
// with letter case ignored, repeated and missing texts, and ties kept in the order added.
void CustomerStoreTest::pagesThroughEveryOrderByKey() {
    QFETCH(int, order);
    QFETCH(bool, descending);
    QFETCH(QString, lastName);
    QFETCH(QString, firstName);
    QFETCH(QString, phone);
    testsupport::ShopFixture shop(db());
    shop.searchCustomers();
    // Three spellings of one name make ties once letter case is ignored. The empty name, and the
    // null one added below, test keys at the bottom of the order, and "Émile" brings in a letter
    // outside ASCII.
    for (const char* name : {"garcia", "GARCIA", "Garcia", "Zed", "", "Émile", "Gomez", "gray"}) {
        shop.customer(QString::fromUtf8(name), QStringLiteral("Gil"), QStringLiteral("512"));
    }
    QVERIFY(!db().run("INSERT INTO customer (lastname) VALUES (NULL)").failed());
    const CustomerFilter filter{lastName, firstName, phone};
    const auto chosen = static_cast<customers::CustomerOrder>(order);
    // The last argument sets how long a list may be and still be counted straight away: under 1000
    // it is, while the same customers with a limit of 3 are too many.
    auto whole = m_store->searchPages(filter, chosen, descending, 1000);
    auto paged = m_store->searchPages(filter, chosen, descending, 3);
    QVERIFY(whole && paged);
    QVERIFY(whole->counted());
    QVERIFY(!paged->counted());
    const QList<qint64> expected = walk(*whole, Direction::Forward);
    QCOMPARE(expected.size(), whole->count());
    // search takes no sort order, so only the number of customers can be compared here.
    const auto found = m_store->search(filter); // the same customers, found in one query
    QVERIFY(found);
    QCOMPARE(found->size(), expected.size());
    // More than four rows means that one page cannot hold the list, so the walks really continue
    // from a key.
    QVERIFY(expected.size() > 4);
    QCOMPARE(walk(*paged, Direction::Forward), expected);
    if (chosen == customers::CustomerOrder::Added && !firstName.isEmpty()) {
        QCOMPARE(paged->count(), expected.size()); // picked through the index: counted at once
    }
    QList<qint64> backwards = walk(*paged, Direction::Backward);
    // The backward walk gives the last row first; turned round, it must equal the forward one
    // exactly, ties included.
    std::reverse(backwards.begin(), backwards.end());
    QCOMPARE(backwards, expected);
    if (chosen == customers::CustomerOrder::LastName && !descending && lastName.isEmpty()) {
        const auto first =
            db().query("SELECT lastname FROM customer WHERE id = ?", {expected.first()});
        // toString turns a null into an empty string, so this accepts either of the two nameless
        // customers in first place.
        QVERIFY(first->value(0).toString().isEmpty()); // missing and empty names come first
    }
}

// A long list's exact count comes later, through the event loop, from a connection of its own;
// a count dropped before it comes is never heard.
void CustomerStoreTest::countsALongListAwayFromTheKeystrokes() {
    testsupport::ShopFixture shop(db());
    for (const char* name : {"garcia", "GARCIA", "Gomez", "Zed", "Gil", "Grant"}) {
        shop.customer(QString::fromUtf8(name), QStringLiteral("Ann"), QStringLiteral("512"));
    }
    // Five of the six last names start with "g" in either case, all but Zed. That is over the
    // limit of 3, so the list comes back uncounted.
    auto paged = m_store->searchPages({QStringLiteral("g"), {}, {}},
                                      customers::CustomerOrder::LastName, false, 3);
    QVERIFY(paged && !paged->counted());
    std::optional<qint64> counted;
    std::optional<qint64> dropped;
    {
        // The returned object keeps the count alive. It is destroyed at the closing brace, before
        // the event loop has run, and its callback must then stay silent.
        const auto gone = paged->countInBackground([&](qint64 count) { dropped = count; });
    }
    // Has to be held in a variable until the result arrives; letting it go would drop this count
    // like the one above.
    const auto pending = paged->countInBackground([&](qint64 count) { counted = count; });
    // Keeps the event loop running while it waits, which is how the result reaches the callback.
    QTRY_VERIFY(counted.has_value());
    QCOMPARE(*counted, 5);
    // Gives the dropped count another 50 ms to turn up, so that its silence is not merely a matter
    // of being slower than the second.
    QTest::qWait(50);
    QVERIFY(!dropped.has_value());
}

void CustomerStoreTest::readsWhatWasSaved() {
    const auto id = m_store->createCustomer();
    QVERIFY(id);
    // Kept unchanged as the record to compare with when saving; the edits go into a copy.
    const Customer before = *m_store->readCustomer(*id);
    Customer customer = before;
    QVERIFY(customer.found);
    QCOMPARE(customer.firstName, "enter name");
    // A new row has a null last name and no preferred phone, and reading keeps both apart from
    // real values.
    QVERIFY(customer.lastName.isNull());
    QVERIFY(!customer.preferPhone);

    // The blanks are trimmed on saving, so "Ana" is read back below.
    customer.firstName = " Ana ";
    customer.lastName = "Ruiz";
    customer.phone3 = "5125550142";
    customer.state = "TX";
    customer.preferPhone = 2;
    QCOMPARE(*m_store->saveChanges(before, customer), CustomerStore::SaveOutcome::Saved);
    // The two records passed in are compared with each other, not with the row: both hold " Ana "
    // while the row holds "Ana", and still nothing counts as changed.
    QCOMPARE(*m_store->saveChanges(customer, customer), CustomerStore::SaveOutcome::NothingChanged);
    const Customer read = *m_store->readCustomer(*id);
    QCOMPARE(read.firstName, "Ana");
    QCOMPARE(read.lastName, "Ruiz");
    QCOMPARE(read.phone3, "5125550142");
    QCOMPARE(read.state, "TX");
    QVERIFY(read.preferPhone == 2);

    // A preferred phone outside the three is not taken for one.
    QVERIFY(!db().run("UPDATE customer SET PreferPhone = 7 WHERE id = ?", {*id}).failed());
    QVERIFY(!m_store->readCustomer(*id)->preferPhone);
}

void CustomerStoreTest::readsAnUnknownCustomerAsNotFound() {
    const auto customer = m_store->readCustomer(424242);
    // The read itself succeeds and reports the absence through found; a failed result is kept for
    // reads that could not be done.
    QVERIFY(customer);
    QVERIFY(!customer->found);
}

void CustomerStoreTest::refusesOverLongValuesAndKeepsTheRow() {
    const qint64 id = testsupport::ShopFixture(db()).customer("Ruiz", "Ana", "5125550142");
    const Customer before = *m_store->readCustomer(id);
    Customer customer = before;
    // One overlong value is enough to have the save refused, with an error kind that callers can
    // test and the text that the record panel shows to the user.
    customer.lastName = QString(51, u'x');
    const auto saved = m_store->saveChanges(before, customer);
    QVERIFY(!saved);
    QCOMPARE(saved.failure().kind, data::ErrorKind::TooLong);
    QCOMPARE(saved.failure().description, "Data length too long for field width in database");
    QCOMPARE(m_store->readCustomer(id)->lastName, "Ruiz");
}

void CustomerStoreTest::listsTheStatesInOrder() {
    const auto states = m_store->states();
    QVERIFY(states);
    QCOMPARE(states->size(), 51);
    QCOMPARE(states->first().code, "AK");
    // The record panel's state box starts on TX, so the list has to contain it.
    QVERIFY(std::any_of(states->begin(), states->end(),
                        [](const customers::StateCode& state) { return state.code == u"TX"; }));
    QVERIFY(std::is_sorted(states->begin(), states->end(),
                           [](const auto& a, const auto& b) { return a.code < b.code; }));
}

void CustomerStoreTest::writesOnlyWhatTheClerkChanged() {
    const qint64 id = testsupport::ShopFixture(db()).customer("Ruiz", "Ana", "5125550142");
    QVERIFY(
        !db().run("UPDATE customer SET city = 'Austin', state = 'TX' WHERE id = ?", {id}).failed());
    // What workstation A has on screen. It is not read again after B's change, so A still believes
    // the city is Austin.
    const Customer shownAtA = *m_store->readCustomer(id);
    // Workstation B moves the customer to Dallas meanwhile.
    QVERIFY(!db().run("UPDATE customer SET city = 'Dallas' WHERE id = ?", {id}).failed());
    Customer typedAtA = shownAtA;
    typedAtA.firstName = "Anna";
    typedAtA.state.clear(); // the state list could not be shown at A
    // With false, the state is left out of the save, so clearing it does not wipe the stored "TX".
    // The city is the same in both of A's records, so it is not written either and B's "Dallas"
    // survives; just the first name goes out.
    QCOMPARE(*m_store->saveChanges(shownAtA, typedAtA, false), CustomerStore::SaveOutcome::Saved);
    const Customer stored = *m_store->readCustomer(id);
    QCOMPARE(stored.firstName, "Anna");
    QCOMPARE(stored.city, "Dallas");
    QCOMPARE(stored.state, "TX");
    QVERIFY(!stored.preferPhone); // never chosen, never written

    QVERIFY(!db().run("DELETE FROM customer WHERE id = ?", {id}).failed());
    // The records have to differ for the save to reach for the row; two equal ones would come back
    // as NothingChanged without revealing that the customer is gone.
    typedAtA.lastName = "Gone";
    const auto gone = m_store->saveChanges(shownAtA, typedAtA);
    // A save that finds no row to update is a failure with a kind of its own, not a quiet success.
    QCOMPARE(gone.failure().kind, data::ErrorKind::Gone);
    QVERIFY(gone.failure().description.contains("no longer in the database"));
}

// A QCoreApplication is enough here: it supplies the event loop that the background count needs,
// and no display is required.
QTEST_GUILESS_MAIN(CustomerStoreTest)
#include "tst_customer_store.moc"
