// Many workstations at once on one shop: N processes, each with its own connection and the
// program's own cores (no windows), each a clerk doing the counter's day in a loop: a customer
// found by a few keystrokes (or a new one), a new ticket, 5 to 20 scans, install work, a payment
// of the balance and the ticket finalized; now and then a history search, an inventory edit and
// a day report. Run against a PostgreSQL server and, for comparison, on one embedded file.
//
// Per action it reports the median, 99th percentile and slowest time, the sales per minute and
// the errors by kind; at the end of each run it checks that no write was lost or doubled: every
// product's stock against the lines of the tickets finalized, and every ticket's lines and
// payments against what its workstation wrote.
//
// QB_SMALL=1 makes a small shop; QB_WORKSTATIONS=1,5,10,20 and QB_SECONDS=60 say how many
// workstations work at once and for how long; QB_PAUSE_MS=250 is a clerk's pause between two
// actions (0: as fast as they go). "bench_counters --workstation BACKEND WHERE ..." is one
// workstation, as the benchmark starts it.

#include "customers/core/CustomerStore.h"
#include "data/Schema.h"
#include "inventory/core/ProductStore.h"
#include "reports/core/DayReport.h"
#include "reports/core/TicketHistory.h"
#include "support/Backends.h"
#include "support/ShopData.h"
#include "support/Timing.h"
#include "tickets/core/TicketStore.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QHash>
#include <QMap>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>
#include <map>

namespace {

// Only the presence of the variable counts, so QB_SMALL=0 also makes the small shop. It has to
// stay above chain, which reads it while both are set up before main. Workstation processes
// inherit the environment and so work out the same chain.products as the process that filled the
// shop.
const bool small = qEnvironmentVariableIsSet("QB_SMALL");
const bench::ShopSize chain = small ? bench::ShopSize{2000, 2000, 1000, 3000}
                                    : bench::ShopSize{1'000'000, 500'000, 300'000, 2'000'000};

// The fallback covers both an unset variable and one that isn't a whole number. A written 0 is
// kept, which is how QB_PAUSE_MS=0 turns the pauses off.
int setting(const char* name, int fallback) {
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

const QStringList surnames = {"Smith", "Johnson", "Garcia", "Nguyen", "Brown", "Miller",
                              "Davis", "Lopez",   "Kim",    "Patel",  "Reyes", "Turner",
                              "Baker", "Adams",   "Moore",  "Harris", "Gray",  "Cole"};

// One workstation's day: what each action took and what went wrong, and the sales it made.
class Workstation final {
public:
    // The seed depends only on the workstation's number: 1 gives 7920, 2 gives 15839. Workstations
    // in one run therefore draw different numbers, while a given number draws the same sequence in
    // every run.
    Workstation(data::Database& database, int number)
        : m_database(database)
        , m_customers(database)
        , m_tickets(database)
        , m_products(database)
        , m_history(database)
        , m_random(static_cast<quint32>(number * 7919 + 1)) {
        m_database.setActor(
            {QStringLiteral("Load %1").arg(number), {}, QStringLiteral("counter-%1").arg(number)});
        m_tickets.setClerk(QStringLiteral("Load %1").arg(number));
    }

    // The clock is looked at only between rounds, so a sale begun just before endMs is carried
    // through to its finalizing and the process ends a little late.
    void workUntil(qint64 endMs, int pauseMs) {
        int sales = 0;
        while (QDateTime::currentMSecsSinceEpoch() < endMs) {
            sell(pauseMs);
            ++sales;
            // The remainders place the side jobs after different sales: searches after 3, 13, 23,
            // edits after 6, 16, 26, and day reports after 9, 34, 59. A report falls on a count
            // ending in 9 or 4, so no two of them share a round. Abandoned sales count here too.
            if (sales % 10 == 3) {
                timed("history search", [&] { return searchHistory(); });
            }
            if (sales % 10 == 6) {
                timed("inventory edit", [&] { return editProduct(); });
            }
            if (sales % 25 == 9) {
                timed("day report", [&] {
                    const QDate today = QDate::currentDate();
                    return reports::readDayReport(m_database, today, today).failure();
                });
            }
        }
    }

    // "time ACTION ms ms ...", "error KIND text" and "sale TICKET LINES WORK PAIDCENTS" lines.
    void print(QTextStream& out) const {
        // The reader splits each line at spaces, so an action's name has to be a single word here,
        // and timed stores it that way.
        for (auto it = m_times.cbegin(); it != m_times.cend(); ++it) {
            out << "time " << it.key();
            for (const double ms : it.value()) {
                out << ' ' << QString::number(ms, 'f', 3);
            }
            out << '\n';
        }
        for (auto it = m_errors.cbegin(); it != m_errors.cend(); ++it) {
            // The count comes first, before the kind and the text, as in "error 3 busy scan: ...".
            // The text may hold spaces, so it has to be last on the line.
            out << "error " << it.value() << ' ' << it.key() << '\n';
        }
        for (const QString& sale : m_sales) {
            out << "sale " << sale << '\n';
        }
    }

private:
    // Runs one action and files its duration under its name. Failed actions are timed as well, so
    // their waits show in the percentiles. The result tells the caller whether to go on; nothing
    // is tried again.
    template <typename Action> bool timed(const QString& name, Action&& action) {
        QElapsedTimer timer;
        timer.start();
        const data::Outcome outcome = action();
        m_times[QString(name).replace(u' ', u'_')].append(
            static_cast<double>(timer.nsecsElapsed()) / 1e6);
        if (outcome.failed()) {
            const QString detail = outcome.detail.toLower();
            // The text is tested before the kind, so a deadlock that the database layer reports as
            // Busy is still counted as a deadlock.
            const QString kind = detail.contains(u"deadlock") ? QStringLiteral("deadlock")
                                 : outcome.kind == data::ErrorKind::Busy ? QStringLiteral("busy")
                                                                         : QStringLiteral("other");
            // Equal failures share one key and are only counted. Cutting the description to 80
            // characters keeps the keys short.
            ++m_errors[kind + u' ' + name + QStringLiteral(": ") + outcome.description.left(80)];
        }
        return !outcome.failed();
    }

    // Waits between half and one and a half times pauseMs, so that clerks don't move in step: 250
    // gives 125 plus 0 to 249, that is 125 to 374 ms. The generator is mutable because drawing
    // from it changes it inside this const method.
    void pause(int pauseMs) const {
        if (pauseMs > 0) {
            QThread::msleep(static_cast<unsigned long>(pauseMs / 2) +
                            static_cast<unsigned long>(m_random.bounded(pauseMs)));
        }
    }

    // One sale from customer to finalized ticket. Without a customer or a ticket there is nothing
    // to work on and the round ends; a later step that fails is recorded by timed and the sale
    // goes on.
    void sell(int pauseMs) {
        const qint64 customer = findCustomer(pauseMs);
        qint64 ticket = 0;
        if (customer == 0 || !timed("new ticket", [&] { return newTicket(customer, ticket); })) {
            return;
        }
        int lines = 0;
        // bounded(16) gives 0 to 15, hence 5 to 20 scans.
        for (int scan = 5 + static_cast<int>(m_random.bounded(16)); scan > 0; --scan) {
            pause(pauseMs);
            const qint64 product = 1 + m_random.bounded(chain.products);
            // Product 42 is scanned as "100000000042". Ids start at 1, and the same product may
            // come up twice on one ticket; each successful scan counts as one line, to be matched
            // against the rows of salesitem.
            const QString upc = QString::number(100000000000 + product);
            lines += timed("scan",
                           [&] {
                               return reloaded(ticket, [&] {
                                   return m_tickets.addEquipmentByBarcode(ticket, upc);
                               });
                           })
                         ? 1
                         : 0;
        }
        pause(pauseMs);
        const bool work = timed("install work", [&] { return addWork(ticket); });
        pause(pauseMs);
        qint64 paid = 0;
        timed("payment", [&] { return pay(ticket, paid); });
        pause(pauseMs);
        // Only a finalized ticket is reported as a sale, because checkWrites reads only tickets
        // with status 'Close'. The text must have the same form as the one built there: "812 7 1
        // 45210" is ticket 812 with 7 lines, one work entry and 45210 cents paid.
        if (timed("finalize", [&] { return m_tickets.finalizeTicket(ticket); })) {
            m_sales.append(
                QStringLiteral("%1 %2 %3 %4").arg(ticket).arg(lines).arg(work ? 1 : 0).arg(paid));
        }
    }

    // A few keystrokes of a surname, each reading the list's first screen; then one of the
    // customers shown, or now and then a new one.
    qint64 findCustomer(int pauseMs) {
        // For "Smith" the three searches are "S", "Sm" and "Smi".
        const QString& name = surnames[m_random.bounded(surnames.size())];
        qint64 chosen = 0;
        for (int letters = 1; letters <= 3; ++letters) {
            pause(pauseMs / 2);
            timed("customer keystroke", [&] {
                auto pages = m_customers.searchPages({name.left(letters), {}, {}},
                                                     customers::CustomerOrder::LastName, false);
                if (pages->failed()) {
                    return pages->failure();
                }
                const auto rows = pages->read({}, data::KeysetPages::Direction::Forward, 40, false);
                if (!rows) {
                    return pages->failure();
                }
                if (rows->count() > 0) {
                    // Each search that finds rows replaces the earlier choice, and one that finds
                    // none leaves it. The choice thus comes from the longest prefix that matched,
                    // and stays 0 if none did.
                    chosen = rows->valueAt(m_random.bounded(rows->count()), u"id").toLongLong();
                }
                return data::Outcome();
            });
        }
        pause(pauseMs);
        // About one customer in five is new, and a search that found nobody always leads to a new
        // one. If creating fails, chosen keeps what the search gave, so the sale continues with
        // that customer, or ends in sell when it is 0.
        if (m_random.bounded(5) == 0 || chosen == 0) {
            timed("new customer", [&] { return newCustomer(name, chosen); });
        } else {
            timed("open customer", [&] { return m_customers.readCustomer(chosen).failure(); });
        }
        return chosen;
    }

    // A customer is created first and filled in afterwards, by handing saveChanges the record as
    // read and the changed copy.
    data::Outcome newCustomer(const QString& name, qint64& id) {
        const auto made = m_customers.createCustomer();
        if (!made) {
            return made.failure();
        }
        customers::Customer before = *m_customers.readCustomer(*made);
        customers::Customer after = before;
        after.lastName = name;
        after.firstName = QStringLiteral("Walk-in");
        after.phone1 =
            QStringLiteral("555-%1").arg(m_random.bounded(10000), 4, 10, QLatin1Char('0'));
        // Set before saving, so the caller has the new customer even when filling in the details
        // fails.
        id = *made;
        return m_customers.saveChanges(before, after, false).failure();
    }

    data::Outcome newTicket(qint64 customer, qint64& ticket) {
        // The list itself isn't used; reading it is part of the time measured for a new ticket,
        // and a failure here stops before a ticket is created.
        if (const auto earlier = m_tickets.listTickets(customer); !earlier) {
            return earlier.failure();
        }
        const auto made = m_tickets.createTicket(customer);
        if (!made) {
            return made.failure();
        }
        ticket = *made;
        return m_tickets.readTicket(ticket).failure();
    }

    // A change to the ticket and the ticket read again, as the window shows it.
    template <typename Change> data::Outcome reloaded(qint64 ticket, Change&& change) {
        // A failed change is returned as it is, without reading the ticket. Otherwise the time
        // measured covers both the change and the reading.
        if (data::Outcome error = change(); error.failed()) {
            return error;
        }
        return m_tickets.readTicket(ticket).failure();
    }

    data::Outcome addWork(qint64 ticket) {
        const auto work = m_tickets.searchInstallWork(QStringLiteral("install"));
        // A failed search and an empty one are told apart: the first passes on its own error, the
        // second becomes NotFound. The labor rows that run() adds, each beginning with "Install",
        // give this search something to find.
        if (!work || work->isEmpty()) {
            return work ? data::Outcome(data::ErrorKind::NotFound, QStringLiteral("no work"))
                        : work.failure();
        }
        const qint64 id = work->at(m_random.bounded(work->size())).id;
        return reloaded(ticket, [&] {
            return m_tickets.addInstallWork(ticket, id, tickets::ChargeColumn::Ours);
        });
    }

    data::Outcome pay(qint64 ticket, qint64& paid) {
        const auto read = m_tickets.readTicket(ticket);
        if (!read) {
            return read.failure();
        }
        const data::Money balance = read->totals.balance();
        // The amount goes back in whole cents, so 452.10 is reported as 45210 and can be compared
        // exactly with the sum in checkWrites.
        paid = balance.cents();
        if (paid == 0) {
            return {}; // nothing is due: the counter takes no payment of nothing
        }
        return reloaded(ticket, [&] {
            return m_tickets.takePayment(ticket, QStringLiteral("Cash"), balance.toText());
        });
    }

    data::Outcome searchHistory() {
        reports::HistoryFilter filter;
        filter.customer = surnames[m_random.bounded(surnames.size())].left(2);
        // A screen and a page ahead, as the window reads them.
        return m_history.search(filter, nullptr, 50).failure();
    }

    data::Outcome editProduct() {
        const qint64 product = 1 + m_random.bounded(chain.products);
        // Prices run from 10.00 to 409.99, with the cents padded to two digits: 37 and 5 make
        // "37.05". The edit names the price field and not the stock, which checkWrites compares.
        const QString price = QStringLiteral("%1.%2")
                                  .arg(10 + m_random.bounded(400))
                                  .arg(m_random.bounded(100), 2, 10, QLatin1Char('0'));
        return m_products.changeField(product, inventory::ProductField::Price, price).failure();
    }

    // Held by reference and shared by all the stores below, so the database must outlive the
    // workstation.
    data::Database& m_database;
    customers::CustomerStore m_customers;
    tickets::TicketStore m_tickets;
    inventory::ProductStore m_products;
    reports::TicketHistory m_history;
    mutable QRandomGenerator m_random;
    // Milliseconds by action name, with underscores in place of spaces.
    QMap<QString, QList<double>> m_times;
    // How often each "KIND ACTION: text" occurred.
    QMap<QString, int> m_errors;
    QStringList m_sales;
};

// The process started with --workstation: BACKEND WHERE NUMBER START_MS END_MS PAUSE_MS.
int workOnItsOwn(const QStringList& arguments) {
    // The positions match the list that runWorkstations passes, counted from the program's own
    // name at 0 and --workstation at 1; change both together.
    data::FixedSettings settings(bench::shopFor(arguments.value(2), arguments.value(3)));
    data::Database database(settings);
    Workstation workstation(database, arguments.value(4).toInt());
    const qint64 start = arguments.value(5).toLongLong();
    // The workstation is built before this wait, so its setup isn't timed. The start is a
    // wall-clock time because that is the clock separate processes share, and it lets them begin
    // together to within a few milliseconds.
    while (QDateTime::currentMSecsSinceEpoch() < start) {
        QThread::msleep(5);
    }
    workstation.workUntil(arguments.value(6).toLongLong(), arguments.value(7).toInt());
    // Results are written only once the work is over, so printing takes no time from the actions
    // measured.
    QTextStream out(stdout);
    workstation.print(out);
    return 0;
}

// The results of all workstations of one run, merged. Sales stay a list, not a set, so that a
// ticket reported twice can still be noticed.
struct RunResult {
    QMap<QString, std::vector<double>> times;
    QMap<QString, int> errors;
    QStringList sales;
};

// Starts the workstations as copies of this program, waits for them in turn and merges the lines
// they print.
RunResult runWorkstations(testsupport::TestDatabase& test, int count, int seconds, int pauseMs) {
    const data::ConnectionSettings where = test.settings().value;
    const bool server = where.backend == data::Backend::Postgres;
    // Three seconds for the processes to start and open their connections before the common start.
    const qint64 start = QDateTime::currentMSecsSinceEpoch() + 3000;
    std::vector<std::unique_ptr<QProcess>> children;
    for (int number = 1; number <= count; ++number) {
        auto child = std::make_unique<QProcess>();
        // Error output goes straight to the console, which keeps it out of the lines parsed below.
        child->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child->start(QCoreApplication::applicationFilePath(),
                     {QStringLiteral("--workstation"),
                      server ? QStringLiteral("postgres") : QStringLiteral("sqlite"),
                      server ? where.databaseName : where.file, QString::number(number),
                      QString::number(start), QString::number(start + qint64{seconds} * 1000),
                      QString::number(pauseMs)});
        children.push_back(std::move(child));
    }
    RunResult result;
    for (auto& child : children) {
        // The limit is the run's length plus ten minutes, 660,000 ms for a 60 second run, since
        // sales under way at the end are still completed.
        child->waitForFinished(seconds * 1000 + 600'000);
        const QStringList lines = QString::fromUtf8(child->readAllStandardOutput()).split(u'\n');
        for (const QString& line : lines) {
            const QStringList words = line.split(u' ');
            // Splitting gives at least one word even for the empty text after the last newline, so
            // first() has something to read. Lines with another first word are passed over.
            if (words.first() == u"time") {
                auto& times = result.times[words.value(1)];
                for (qsizetype i = 2; i < words.size(); ++i) {
                    times.push_back(words[i].toDouble());
                }
            } else if (words.first() == u"error") {
                // Word 1 is the count and the rest is the key, joined again with its spaces. The
                // same error from several workstations adds up.
                result.errors[words.mid(2).join(u' ')] += words.value(1).toInt();
            } else if (words.first() == u"sale") {
                result.sales.append(words.mid(1).join(u' '));
            }
        }
    }
    return result;
}

// The stock of every product before the run, to check against the lines finalized since.
bool rememberStock(data::Database& database) {
    // Both tables are made anew before each run, so a run is checked only against its own sales.
    // Tickets of earlier runs have ids up to lastticket and are left out; with no tickets yet,
    // coalesce makes that 0. The first statement that fails ends the chain.
    return !database.run("DROP TABLE IF EXISTS loadstock").failed() &&
           !database.run("CREATE TABLE loadstock AS SELECT id, partnumber, qoh FROM product")
                .failed() &&
           !database.run("DROP TABLE IF EXISTS loadbefore").failed() &&
           !database
                .run("CREATE TABLE loadbefore AS SELECT coalesce(max(id), 0) AS lastticket "
                     "FROM sales")
                .failed();
}

// What was lost or doubled: products whose stock is not what the finalized lines left, and
// tickets whose lines, work or payments are not what their workstation wrote.
QStringList checkWrites(data::Database& database, const QStringList& sales) {
    QStringList problems;
    // Counts products whose stock isn't the remembered stock less the units sold: 12 before and
    // lines of 1 and 2 units must leave 9. The LEFT JOIN keeps unsold products, whose stock must
    // not have moved. Missing values are read as 0, because a comparison with NULL would let the
    // product slip through uncounted.
    const auto stock = database.query(
        "SELECT count(*) FROM product p JOIN loadstock s ON s.id = p.id LEFT JOIN (SELECT "
        "trim(i.partnumber) AS part, sum(i.quantity) AS units FROM salesitem i JOIN sales t ON "
        "t.id = i.salesid WHERE t.status = 'Close' AND t.id > (SELECT lastticket FROM loadbefore) "
        "GROUP BY trim(i.partnumber)) sold ON sold.part = p.partnumber WHERE "
        "coalesce(p.qoh, 0) <> coalesce(s.qoh, 0) - coalesce(sold.units, 0)");
    // A query that fails is reported as a problem too, with a question mark for the number, so it
    // can't pass for a good result.
    if (!stock || stock->value(0).toLongLong() != 0) {
        problems.append(QStringLiteral("%1 products with stock off")
                            .arg(stock ? stock->value(0).toString() : QStringLiteral("?")));
    }
    // Lines, work and payments are each counted in their own subquery; joined together they would
    // multiply one another's rows. Each payment is rounded to whole cents before adding, so 19.99
    // becomes 1999 and no fraction disturbs the comparison.
    const auto written = database.query(
        "SELECT t.id, (SELECT count(*) FROM salesitem i WHERE i.salesid = t.id), (SELECT count(*) "
        "FROM saleslabor l WHERE l.salesid = t.id), (SELECT coalesce(sum(CAST(round(p.amount * "
        "100) AS bigint)), 0) FROM payment p WHERE p.salesid = t.id) FROM sales t WHERE t.status "
        "= 'Close' AND t.id > (SELECT lastticket FROM loadbefore)");
    if (!written) {
        problems.append(QStringLiteral("tickets not read"));
        return problems;
    }
    QSet<QString> inDatabase;
    for (qsizetype row = 0; row < written->count(); ++row) {
        inDatabase.insert(QStringLiteral("%1 %2 %3 %4")
                              .arg(written->valueAt(row, 0).toLongLong())
                              .arg(written->valueAt(row, 1).toLongLong())
                              .arg(written->valueAt(row, 2).toLongLong())
                              .arg(written->valueAt(row, 3).toLongLong()));
    }
    const QSet<QString> reported(sales.cbegin(), sales.cend());
    // Comparing the sets finds tickets that are missing, unexpected or different. The sizes are
    // compared as well because a set would hide a sale reported twice.
    if (inDatabase != reported || reported.size() != sales.size()) {
        // A ticket known to one side only counts once; one that both sides have with different
        // figures counts twice, once from each.
        problems.append(QStringLiteral("%1 finalized tickets differ from what was written")
                            .arg((inDatabase - reported).size() + (reported - inDatabase).size()));
    }
    return problems;
}

void report(const QString& name, int count, int seconds, const RunResult& result,
            const QStringList& problems) {
    QTextStream out(stdout);
    // The rate uses the set length of the run: 150 sales in 60 seconds are 150.0 a minute, and 150
    // in 120 seconds are 75.0.
    out << name << ", " << count << " workstation" << (count == 1 ? "" : "s") << ": "
        << QString::number(result.sales.size() * 60.0 / seconds, 'f', 1) << " sales a minute\n";
    for (auto it = result.times.cbegin(); it != result.times.cend(); ++it) {
        bench::report(QStringLiteral("  ") + QString(it.key()).replace(u'_', u' '),
                      bench::summarise(it.value()),
                      QStringLiteral("%1 times").arg(it.value().size()));
    }
    for (auto it = result.errors.cbegin(); it != result.errors.cend(); ++it) {
        out << "  error x" << it.value() << ": " << it.key() << '\n';
    }
    if (result.errors.isEmpty()) {
        out << "  no errors\n";
    }
    out << "  writes: "
        << (problems.isEmpty() ? QStringLiteral("none lost or doubled")
                               : problems.join(QStringLiteral("; ")))
        << "\n";
    out.flush();
}

// Fills one backend's shop once, then measures each number of workstations in turn on that same
// database, so later runs also find the tickets of earlier ones.
void run(testsupport::TestDatabase& test, const QString& name) {
    data::Database& database = test.database();
    QElapsedTimer timer;
    timer.start();
    // The steps run in this order and stop at the first failure. The labor rows come from products
    // with ids up to 40: id 7 gets OURS 47 and COG 27. ANALYZE comes last so that the planner's
    // statistics include all the rows added.
    if (!bench::growShop(database, chain) ||
        database
            .run("INSERT INTO labor (Category, description, OURS, COG) SELECT 'Audio', "
                 "'Install ' || partnumber, 40 + id % 60, 20 + id % 30 FROM product WHERE "
                 "id <= 40")
            .failed() ||
        database.run("ANALYZE").failed()) {
        QTextStream(stdout) << name
                            << ": could not fill the database: " << database.lastError().description
                            << "\n";
        return;
    }
    if (database.backend() == data::Backend::Postgres) {
        // Run separately because SQLite doesn't have this form of the command. Its outcome isn't
        // looked at, so a failure here doesn't end the benchmark.
        database.run("VACUUM ANALYZE");
    }
    QTextStream(stdout) << name << ": shop made in " << timer.elapsed() / 1000 << " s\n";
    const int seconds = setting("QB_SECONDS", 60);
    const int pauseMs = setting("QB_PAUSE_MS", 250);
    for (const QString& count :
         qEnvironmentVariable("QB_WORKSTATIONS", QStringLiteral("1,5,10,20")).split(u',')) {
        // The stock has to be noted before any workstation starts, or sales already made would be
        // missing from the comparison.
        if (!rememberStock(database)) {
            QTextStream(stdout) << name << ": could not note the stock\n";
            return;
        }
        database.close(); // the workstations have the file to themselves
        const RunResult result = runWorkstations(test, count.toInt(), seconds, pauseMs);
        // runWorkstations has waited for its processes by now, so the check looks at the database
        // after their work and not during it.
        report(name, count.toInt(), seconds, result, checkWrites(database, result.sales));
    }
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    // A workstation leaves here and never reaches the benchmark below, which would otherwise start
    // further processes from each one.
    if (QCoreApplication::arguments().value(1) == u"--workstation") {
        return workOnItsOwn(QCoreApplication::arguments());
    }
    bench::forEachBackend(run);
    return 0;
}
