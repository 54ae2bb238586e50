/*
 * Checks the ticket search and the day report against a real test database that each test fills
 * itself. The helpers customer(), ticket() and line() insert rows; ticket() enters each ticket as
 * open and notes its final status, which settle() applies later. Search tests go through found(),
 * which settles first and then returns the ids in the order the search gives them, newest first.
 * The report tests share dayFixture(), which settles on its own because they call readDayReport()
 * directly. Money is compared in cents.
 */
#include "reports/core/DayReport.h"
#include "reports/core/TicketHistory.h"
#include "support/ShopFixture.h"
#include "support/TestDatabase.h"
#include "tickets/core/TicketStore.h"

#include <QTest>

using namespace testsupport;
using data::Money;
using reports::HistoryFilter;

// Lets a whole filter be stored in a test data column, which keeps its values by meta type.
Q_DECLARE_METATYPE(HistoryFilter)

// Finding tickets for the vehicle history, and summing a day's takings.
class HistoryReportTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void findsTicketsByEveryFilter_data();
    void findsTicketsByEveryFilter();
    void pagesAfterTheLastRowShown();
    void findsTheSameWhenManyLinesMatch();
    void findsTheSameWhenManyCustomersShareAName();
    void findsLinesByTheirWordsAsTheyAreNow();
    void showsEachTicketsInvoiceTotal();
    void sumsTheDayAsTheInvoicesDo();
    void chartsARangeByDay();
    void refusesAReversedRange();

private:
    qint64 customer(const QString& last, const QString& first);
    qint64 ticket(qint64 customer, const QString& vehicle, const QString& status,
                  const QString& saleDate, const QVariant& closedAt = {});
    void line(qint64 ticket, const QString& part, const QString& model, const QString& words,
              const QString& price, int quantity = 1);
    QList<qint64> found(const HistoryFilter& filter, int limit = 100);
    void dayFixture();

    std::unique_ptr<TestDatabase> m_test;
    std::unique_ptr<ShopFixture> m_shop;
    std::unique_ptr<reports::TicketHistory> m_history;
    // Ids in the order the tickets were made, so expected results can name a ticket by its place.
    QList<qint64> m_tickets;
    // The status each ticket ends with; set by settle() once its lines are on it, as the
    // database refuses lines on a closed ticket.
    QList<std::pair<qint64, QString>> m_statuses;
    void settle();
};

void HistoryReportTest::init() {
    m_test = std::make_unique<TestDatabase>();
    // Without a database the tests are skipped; a database that is there but not ready makes them
    // fail.
    if (m_test->unavailable()) {
        QSKIP(qPrintable(m_test->problem()));
    }
    QVERIFY2(m_test->ready(), qPrintable(m_test->problem()));
    m_shop = std::make_unique<ShopFixture>(m_test->database());
    m_history = std::make_unique<reports::TicketHistory>(m_test->database());
    // The same test object runs every test, so ids and statuses left by the test before have to
    // go.
    m_tickets.clear();
    m_statuses.clear();
}

void HistoryReportTest::cleanup() {
    // The history and the shop fixture were built on the database of m_test, so they go before it.
    // After a skip in init() they are still null, and reset() on null does nothing.
    m_history.reset();
    m_shop.reset();
    m_test.reset();
}

qint64 HistoryReportTest::customer(const QString& last, const QString& first) {
    return *m_test->database().insert(
        "INSERT INTO customer (lastname, firstname) VALUES (?, ?) RETURNING id", {last, first});
}

// vehicle: "year make model"
qint64 HistoryReportTest::ticket(qint64 customer, const QString& vehicle, const QString& status,
                                 const QString& saleDate, const QVariant& closedAt) {
    // "2019 Ford F-150" gives the year 2019, the make Ford and the model F-150. Words after the
    // second are joined again, so a model may contain spaces; a part that is left out becomes an
    // empty string.
    const QStringList parts = vehicle.split(u' ');
    // The row goes in as Open whatever status was asked for, so that line() can still add to it.
    // Without a closing time a null string is bound.
    const qint64 id = *m_test->database().insert(
        "INSERT INTO sales (customerid, year, make, model, status, saledate, closedat) VALUES "
        "(?, ?, ?, ?, ?, ?, ?) RETURNING id",
        {customer, parts.value(0), parts.value(1), parts.mid(2).join(u' '), QStringLiteral("Open"),
         saleDate, closedAt.isValid() ? closedAt : QVariant(QMetaType::fromType<QString>())});
    m_tickets.append(id);
    m_statuses.append({id, status});
    return id;
}

void HistoryReportTest::settle() {
    for (const auto& [id, status] : std::as_const(m_statuses)) {
        // QVERIFY leaves only the function it stands in. A failure here marks the test as failed,
        // but the caller goes on after settle() returns; the same holds for line().
        QVERIFY(!m_test->database()
                     .run("UPDATE sales SET status = ? WHERE id = ?", {status, id})
                     .failed());
    }
    // Each status is applied once. Later calls of found() in the same test then leave alone what
    // the test has changed since.
    m_statuses.clear();
}

void HistoryReportTest::line(qint64 ticket, const QString& part, const QString& model,
                             const QString& words, const QString& price, int quantity) {
    QVERIFY(!m_test->database()
                 .run("INSERT INTO salesitem (salesid, partnumber, modelnumber, description, "
                      "price, quantity) "
                      "VALUES (?, ?, ?, ?, ?, ?)",
                      {ticket, part, model, words, price, quantity})
                 .failed());
}

QList<qint64> HistoryReportTest::found(const HistoryFilter& filter, int limit) {
    // Lines for a ticket that ends closed have to be added before the first call of found(), since
    // this closes it.
    settle();
    QList<qint64> ids;
    // The null pointer means no row to continue after, so the search starts at the newest ticket.
    // A search that fails gives an empty list below.
    const auto rows = m_history->search(filter, nullptr, limit);
    for (const reports::HistoryRow& row : rows.value_or(QList<reports::HistoryRow>())) {
        ids.append(row.id);
    }
    return ids;
}

void HistoryReportTest::findsTicketsByEveryFilter_data() {
    QTest::addColumn<HistoryFilter>("filter");
    QTest::addColumn<QList<int>>("expected"); // fixture tickets 1..4, newest first
    // Starts from an empty filter and lets the row set only the fields it is about.
    const auto with = [](auto set) {
        HistoryFilter filter;
        set(filter);
        return filter;
    };
    using F = HistoryFilter&;
    QTest::newRow("nothing typed") << HistoryFilter() << QList<int>{4, 3, 2, 1};
    QTest::newRow("name with a quote") << with([](F f) { f.customer = "o'N"; }) << QList<int>{1};
    QTest::newRow("first name, upper case")
        << with([](F f) { f.customer = "JAMES"; }) << QList<int>{1};
    // As a wildcard, % would also find ticket 4, whose customer is "100 Audio Club".
    QTest::newRow("% is a character") << with([](F f) { f.customer = "100%"; }) << QList<int>{3};
    // As a wildcard, _ would match the character after 100 in two names. Taken literally it
    // matches neither, as one goes on with % and the other with a space.
    QTest::newRow("_ is a character") << with([](F f) { f.customer = "100_"; }) << QList<int>{};
    QTest::newRow("make, letter case") << with([](F f) { f.make = "FORD"; }) << QList<int>{3, 2};
    QTest::newRow("model from its start") << with([](F f) { f.model = "f-1"; }) << QList<int>{2};
    QTest::newRow("whole year") << with([](F f) { f.year = "2019"; }) << QList<int>{1};
    // Unlike a name or model, a year is matched whole: 201 begins both 2018 and 2019 but finds
    // neither.
    QTest::newRow("part of a year") << with([](F f) { f.year = "201"; }) << QList<int>{};
    QTest::newRow("part number") << with([](F f) { f.item = "cdr-2"; }) << QList<int>{1};
    QTest::newRow("model number") << with([](F f) { f.item = "TS-g"; }) << QList<int>{2};
    QTest::newRow("a word") << with([](F f) { f.item = "Remote"; }) << QList<int>{3};
    // Each typed word has to begin some word of the line, in any order: "sta" finds start and
    // "rem" finds remote, though remote comes first in the text.
    QTest::newRow("starts of two words") << with([](F f) { f.item = "sta rem"; }) << QList<int>{3};
    QTest::newRow("a word inside a line") << with([](F f) { f.item = "blue"; }) << QList<int>{1};
    // Two lines hold this word, once with a capital; the newer ticket comes first.
    QTest::newRow("hyphenated words") << with([](F f) { f.item = "two-way"; }) << QList<int>{3, 2};
    // Folded as the database folds what it keeps, on either back end.
    QTest::newRow("name with a dotted capital I")
        << with([](F f) { f.customer = "İlker"; }) << QList<int>{4};
    QTest::newRow("word with a dotted capital I")
        << with([](F f) { f.item = "İzmir"; }) << QList<int>{4};
    // Signs without letters or digits find nothing, where a wildcard would have found all tickets
    // with lines.
    QTest::newRow("a quote alone") << with([](F f) { f.item = "'"; }) << QList<int>{};
    QTest::newRow("a wildcard alone") << with([](F f) { f.item = "%"; }) << QList<int>{};
    // The quote, star and bracket have no effect as syntax: the result is that of "remote" alone.
    QTest::newRow("search syntax typed")
        << with([](F f) { f.item = "remote\" *("; }) << QList<int>{3};
    // Ticket 3 was sold at 17:30 on the last day and is still found, so the end date covers its
    // whole day. Ticket 4, sold the next morning, is not.
    QTest::newRow("dates, both ends kept") << with([](F f) {
        f.from = QDate(2026, 4, 2);
        f.to = QDate(2026, 5, 20);
    }) << QList<int>{3, 2};
    QTest::newRow("open") << with([](F f) { f.status = HistoryFilter::Status::Open; })
                          << QList<int>{4, 1};
    QTest::newRow("closed") << with([](F f) { f.status = HistoryFilter::Status::Closed; })
                            << QList<int>{3, 2};
    // The conditions narrow each other: ford leaves tickets 3 and 2, and "speak" keeps only the
    // one with speakers.
    QTest::newRow("everything at once") << with([](F f) {
        f.make = "ford";
        f.item = "speak";
        f.status = HistoryFilter::Status::Closed;
        f.from = QDate(2026, 1, 1);
    }) << QList<int>{2};
}

void HistoryReportTest::findsTicketsByEveryFilter() {
    QFETCH(HistoryFilter, filter);
    QFETCH(QList<int>, expected);
    const qint64 james = customer("O'Neill", "James");
    const qint64 maria = customer("Garcia", "Maria");
    const qint64 percent = customer("100%_Audio", "Shop");
    const qint64 club = customer("100 Audio Club", "İlker");
    const qint64 first = ticket(james, "2019 Chevrolet Silverado", "Open", "2026-03-10 10:00:00");
    line(first, "CDR-2100", "KD-R690S", "Single-DIN CD receiver with Bluetooth", "99.95");
    const qint64 second = ticket(maria, "2021 Ford F-150", "Close", "2026-04-02 09:00:00");
    line(second, "SPK-6520", "TS-G1620F", "6.5in two-way coaxial speakers", "59.99");
    const qint64 third = ticket(percent, "2018 ford Ranger", "Close", "2026-05-20 17:30:00");
    line(third, "RS-5706", "RS-5706", "Two-way remote start system", "299.99");
    const qint64 fourth = ticket(club, "2020 Toyota Tacoma", "Open", "2026-05-21 08:00:00");
    line(fourth, "TNT-35", "", "Window tint, İzmir shade", "10.00");

    QList<qint64> ids;
    for (const int number : expected) {
        // The table counts tickets from 1, the list from 0.
        ids.append(m_tickets[number - 1]);
    }
    QCOMPARE(found(filter), ids);
}

void HistoryReportTest::pagesAfterTheLastRowShown() {
    const qint64 james = customer("O'Neill", "James");
    // Two tickets share a sale date: the number decides between them.
    for (const char* date : {"2026-01-01 10:00:00", "2026-02-01 10:00:00", "2026-02-01 10:00:00",
                             "2026-03-01 10:00:00", "2026-04-01 10:00:00"}) {
        ticket(james, "2019 Ford F-150", "Open", QString::fromLatin1(date));
    }
    QList<qint64> seen;
    std::optional<reports::HistoryRow> last;
    // Five tickets at two a page give pages of 2, 2 and 1, and the fourth round meets the empty
    // page that ends the loop.
    for (int page = 0; page < 4; ++page) {
        const auto rows = m_history->search({}, last ? &*last : nullptr, 2);
        QVERIFY(rows);
        for (const reports::HistoryRow& row : *rows) {
            seen.append(row.id);
        }
        if (rows->isEmpty()) {
            break;
        }
        // A copy is kept, so the pointer passed to the next search stays valid after this page's
        // rows are gone.
        last = rows->constLast();
    }
    // The third ticket comes before the second: they share a sale date, and the higher number
    // counts as newer.
    QCOMPARE(seen,
             (QList<qint64>{m_tickets[4], m_tickets[3], m_tickets[2], m_tickets[1], m_tickets[0]}));
}

// Past a thousand matching lines the tickets are checked one by one from the newest instead of
// read through the index; the answer is the same.
void HistoryReportTest::findsTheSameWhenManyLinesMatch() {
    const qint64 who = customer("Ruiz", "Ana");
    const qint64 old = ticket(who, "2019 Ford F-150", "Close", "2025-01-01 10:00:00");
    const qint64 other = ticket(who, "2019 Ford F-150", "Close", "2025-06-01 10:00:00");
    const qint64 recent = ticket(who, "2019 Ford F-150", "Open", "2026-01-01 10:00:00");
    // Puts 1100 lines on the oldest ticket in one statement, numbered KW-1 to KW-1100. The ticket
    // still counts as open at this point, because nothing has been settled yet.
    QVERIFY(
        !m_test->database()
             .run("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1100) "
                  "INSERT INTO salesitem (salesid, partnumber, modelnumber, description, price, "
                  "quantity) "
                  "SELECT ?, 'KW-' || i, 'KDC-' || i, 'Kenwood CD radio', 10, 1 FROM n",
                  {old})
             .failed());
    line(other, "SUB-1", "TS-W1", "Subwoofer box", "50.00");
    line(recent, "AMP-1", "R-4", "Two-way radio amplifier, café edition", "99.00");
    const auto search = [&](const QString& item) {
        HistoryFilter filter;
        filter.item = item;
        return found(filter);
    };
    QCOMPARE(search("radio"), (QList<qint64>{recent, old}));
    // Both words have to be met: the newest ticket has a radio too, but no word that begins with
    // "ken".
    QCOMPARE(search("RAD ken"), QList<qint64>{old});
    QCOMPARE(search("kw-"), QList<qint64>{old});
    // Many part lines match here, KDC-10 as well as KDC-100 and KDC-1099, but their ticket is
    // listed once.
    QCOMPARE(search("kdc-10"), QList<qint64>{old});
    QCOMPARE(search("two-way ra"), QList<qint64>{recent});
    QCOMPARE(search("sub"), QList<qint64>{other});
    QCOMPARE(search("xyz"), QList<qint64>{});
    // So many lines that each ticket is checked in turn, newest first.
    QVERIFY(
        !m_test->database()
             .run("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < "
                  "20100) INSERT INTO salesitem (salesid, partnumber, modelnumber, description, "
                  "price, quantity) SELECT ?, 'ZZ-' || i, 'ZZM-' || i, 'Fleet kit', 10, 1 FROM n",
                  {recent})
             .failed());
    // The 20100 lines went on the ticket that stays open, as the searches above have already
    // closed the other two.
    QCOMPARE(search("zz-"), QList<qint64>{recent});
    QCOMPARE(search("kw-"), QList<qint64>{old});
    QCOMPARE(search("fleet"), QList<qint64>{recent});
}

// A name shared by more than a thousand customers is gathered once and each ticket checked
// against it; one shared by more than 30,000 is checked on each ticket's customer. The
// answer is the same.
void HistoryReportTest::findsTheSameWhenManyCustomersShareAName() {
    const qint64 other = customer("Lopez", "Smit");
    const qint64 smithers = customer("Smithers", "Ann");
    const qint64 older = ticket(smithers, "2019 Ford F-150", "Open", "2025-01-01 10:00:00");
    const qint64 notFound = ticket(other, "2019 Ford F-150", "Open", "2025-06-01 10:00:00");
    const auto addCustomers = [&](const QString& last, int count) {
        QVERIFY(!m_test->database()
                     .run("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE "
                          "i < ?) INSERT INTO customer (lastname, firstname) SELECT ?, 'Al' FROM n",
                          {count, last})
                     .failed());
    };
    addCustomers("Smith", 1500);
    const qint64 newer =
        ticket(customer("Smith", "Bo"), "2020 Kia Soul", "Open", "2026-01-01 10:00:00");
    const auto search = [&](const QString& name) {
        HistoryFilter filter;
        filter.customer = name;
        // The whole list in one call is the measure for the paged one.
        const QList<qint64> whole = found(filter);
        // Page by page, one ticket at a time, the same tickets come in the same order.
        QList<qint64> paged;
        std::optional<reports::HistoryRow> last;
        while (const auto page = m_history->search(filter, last ? &*last : nullptr, 1)) {
            // An empty page is the normal end. The size check stops a paging that repeats rows and
            // would otherwise never end.
            if (page->isEmpty() || paged.size() > whole.size()) {
                break;
            }
            last = page->first();
            paged.append(last->id);
        }
        // If the pages differ from the whole list, -1 is returned, which is no ticket's id, so the
        // caller's comparison fails.
        return paged == whole ? whole : QList<qint64>{-1};
    };
    QCOMPARE(search("smith"), (QList<qint64>{newer, older}));
    QCOMPARE(search("Smithe"), QList<qint64>{older});
    // "smit" also finds the ticket of Smit Lopez, because first names count as well as last names.
    QCOMPARE(search("smit"), (QList<qint64>{newer, notFound, older}));
    // The customers added in bulk have no tickets, so the same tickets have to come back although
    // far more names now match.
    addCustomers("Smit", 30100);
    QCOMPARE(search("smit"), (QList<qint64>{newer, notFound, older}));
    QCOMPARE(search("smith"), (QList<qint64>{newer, older}));
    // A ticket's new date, a customer's new name and a ticket moved to another customer are
    // found as they are now.
    auto& db = m_test->database();
    QVERIFY(!db.run("UPDATE sales SET saledate = '2026-06-01 10:00:00' WHERE id = ?", {older})
                 .failed());
    // The new sale date moves the oldest ticket to the front; a search that kept the old date
    // would leave it last.
    QCOMPARE(search("smit"), (QList<qint64>{older, newer, notFound}));
    QVERIFY(!db.run("UPDATE customer SET lastname = 'Jones' WHERE id = ?", {smithers}).failed());
    QCOMPARE(search("smit"), (QList<qint64>{newer, notFound}));
    QVERIFY(
        !db.run("UPDATE sales SET customerid = ? WHERE id = ?", {customer("Brown", "Cy"), notFound})
             .failed());
    // Two of the three tickets have left the name: one customer is now called Jones, and one
    // ticket belongs to Brown.
    QCOMPARE(search("smit"), QList<qint64>{newer});
    QCOMPARE(search("jones"), QList<qint64>{older});
    // With a year of few tickets too.
    HistoryFilter both;
    both.customer = "smit";
    both.year = "2020";
    QCOMPARE(found(both), QList<qint64>{newer});
    // Both 2019 tickets now belong to Jones and Brown, so name and year together match none.
    both.year = "2019";
    QCOMPARE(found(both), QList<qint64>{});
}

// A line's words are found as the line now reads: after its description is changed, and not
// at all once it is removed.
void HistoryReportTest::findsLinesByTheirWordsAsTheyAreNow() {
    const qint64 id =
        ticket(customer("Ruiz", "Ana"), "2019 Ford F-150", "Open", "2026-03-01 10:00:00");
    line(id, "R-1", "M-1", "Blue radio", "99.95");
    const auto search = [&](const QString& item) {
        HistoryFilter filter;
        filter.item = item;
        return found(filter);
    };
    QCOMPARE(search("blue ra"), QList<qint64>{id});
    // Words no line held a moment ago are found as soon as one does.
    QCOMPARE(search("red amp"), QList<qint64>{});
    QCOMPARE(search("amp"), QList<qint64>{});
    data::Database& database = m_test->database();
    // There is no WHERE, so the change covers every line in the table; the test has added just
    // one.
    QVERIFY(!database.run("UPDATE salesitem SET description = 'Red amplifier'").failed());
    QCOMPARE(search("blue"), QList<qint64>{});
    QCOMPARE(search("red amp"), QList<qint64>{id});
    QCOMPARE(search("amp"), QList<qint64>{id});
    // A part number is found whatever its digits begin in the descriptions.
    QCOMPARE(search("R-1"), QList<qint64>{id});
    QVERIFY(!database.run("DELETE FROM salesitem").failed());
    // With its line gone the ticket still exists, but no item search can reach it.
    QCOMPARE(search("red"), QList<qint64>{});
}

void HistoryReportTest::showsEachTicketsInvoiceTotal() {
    const qint64 id =
        ticket(customer("Ruiz", "Ana"), "2019 Ford F-150", "Open", "2026-03-01 10:00:00");
    line(id, "R-1", "M-1", "Radio", "99.95", 2);
    m_shop->install(id, "45.50");
    m_shop->payment(id, "100.00");
    const auto rows = m_history->search({});
    QCOMPARE(rows->size(), 1);
    const auto invoice = tickets::TicketStore(m_test->database()).readTicket(id);
    // The search has to show the same total as the ticket read in full, where the figures come by
    // another call.
    QCOMPARE(rows->first().totals.total(), invoice->totals.total());
    // 2 x 99.95 + 45.50 = 245.40. The tax on it, 20.2455, rounds to 20.25, which makes 265.65;
    // less the payment of 100.00 the balance is 165.65.
    QCOMPARE(rows->first().totals.total().cents(), 26565); // 245.40 and 8.25 % tax
    QCOMPARE(rows->first().totals.balance().cents(), 16565);
    QCOMPARE(rows->first().lastName, "Ruiz");
}

// June 1st: two tickets finalized (one on a later day than it was opened, one finalized
// before finalizing was dated), a refund and a zero-priced line among them; one ticket still
// open; one finalized the next day.
void HistoryReportTest::dayFixture() {
    const qint64 who = customer("Ruiz", "Ana");
    // 150.00 plus 12.38 tax is 162.38, which the two payments below cover exactly.
    const qint64 a =
        ticket(who, "2019 Ford F-150", "Close", "2026-05-30 11:00:00", "2026-06-01 15:00:00");
    line(a, "R-1", "M-1", "Radio", "100.00");
    line(a, "K-1", "M-2", "Free dash kit", "0.00", 3);
    m_shop->install(a, "50.00");
    m_shop->payment(a, "100.00", "Cash");
    m_shop->payment(a, "62.38", "Visa");
    // Has no closing time, so the report has to place it by its sale date. 19.99 plus 1.65 tax is
    // 21.64, and 30.00 less the change of 8.36 pays just that.
    const qint64 b = ticket(who, "2020 Kia Soul", "Close", "2026-06-01 09:00:00");
    line(b, "H-1", "M-3", "Harness", "19.99");
    m_shop->payment(b, "30.00", "Cash");
    m_shop->payment(b, "-8.36", "Cash"); // change given back
    const qint64 open = ticket(who, "2021 Kia Rio", "Open", "2026-06-01 12:00:00");
    line(open, "R-2", "M-4", "Speakers", "10.00");
    const qint64 next =
        ticket(who, "2022 Kia Niro", "Close", "2026-06-01 16:00:00", "2026-06-02 10:00:00");
    line(next, "R-3", "M-5", "Amplifier", "200.00");
    m_shop->payment(next, "100.00", "Coupon");
    // The report tests read the database without found(), so the tickets have to be closed here.
    settle();
}

void HistoryReportTest::sumsTheDayAsTheInvoicesDo() {
    dayFixture();
    const QDate day(2026, 6, 1);
    const auto report = reports::readDayReport(m_test->database(), day, day);
    QVERIFY(report);
    QCOMPARE(report->finalized, 2);
    QCOMPARE(report->parts.cents(), 11999);
    QCOMPARE(report->install.cents(), 5000);
    // Tax is rounded on each ticket and then added: 12.38 + 1.65 = 14.03. Taken once on the sum of
    // 169.99 it would be 14.02, a cent off the invoices.
    QCOMPARE(report->tax.cents(), 1238 + 165);
    QCOMPARE(report->total.cents(), 16238 + 2164);
    QCOMPARE(report->payments.cents(), 16238 + 2164);
    QCOMPARE(report->balance.cents(), 0);
    using Kinds = QList<std::pair<QString, Money>>;
    // The change given back is taken off its kind: 100.00 + 30.00 - 8.36 = 121.64 in cash.
    QCOMPARE(report->paymentsByKind,
             (Kinds{{"Cash", Money::fromCents(12164)}, {"Visa", Money::fromCents(6238)}}));
    QCOMPARE(report->stillOpen, 1);
    // 10.00 and 0.83 tax. Open tickets are counted apart and stay out of the totals above.
    QCOMPARE(report->stillOpenTotal.cents(), 1083);
    // A single day has no chart, so there are no takings by date.
    QVERIFY(report->takings.isEmpty());

    // The same figures as the invoices of the same tickets.
    tickets::TicketStore store(m_test->database());
    const Money invoices = store.readTicket(m_tickets[0])->totals.total() +
                           store.readTicket(m_tickets[1])->totals.total();
    QCOMPARE(report->total, invoices);
}

void HistoryReportTest::chartsARangeByDay() {
    dayFixture();
    const auto report =
        reports::readDayReport(m_test->database(), QDate(2026, 5, 31), QDate(2026, 6, 2));
    QVERIFY(report);
    QCOMPARE(report->finalized, 3);
    QCOMPARE(report->takings.size(), 3);
    // May 31st has an entry although nothing was finalized then: days without sales are kept in
    // the chart.
    QCOMPARE(report->takings[0].total.cents(), 0);
    QCOMPARE(report->takings[1].total.cents(), 16238 + 2164);
    QCOMPARE(report->takings[2].total.cents(), 21650);
    // Only the ticket of June 2nd still owes money: 216.50 less the coupon of 100.00.
    QCOMPARE(report->balance.cents(), 21650 - 10000);

    const auto quarter =
        reports::readDayReport(m_test->database(), QDate(2026, 4, 15), QDate(2026, 7, 10));
    // A longer range is charted by month, and a month that is only partly inside it gets an entry
    // too.
    QCOMPARE(quarter->takings.size(), 4); // April to July, by month
    QCOMPARE(quarter->takings[2].start, QDate(2026, 6, 1));
    // Everything in the range was finalized in June, so that month alone equals the whole total.
    QCOMPARE(quarter->takings[2].total, quarter->total);
}

void HistoryReportTest::refusesAReversedRange() {
    const auto report =
        reports::readDayReport(m_test->database(), QDate(2026, 6, 2), QDate(2026, 6, 1));
    QVERIFY(!report);
    // A reversed range is a refusal with a reason to show, not an empty report.
    QCOMPARE(report.failure().kind, data::ErrorKind::Refused);
    QVERIFY(report.failure().description.contains("first day on or before its last day"));
}

// Nothing here draws, so a core application without a GUI is enough.
QTEST_GUILESS_MAIN(HistoryReportTest)
#include "tst_history_report.moc"
