/*
 * Fills a shop database with made-up customers, products, tickets and equipment lines for the
 * benchmarks. There are two ways: the add functions draw values here from fixed seeds and send
 * them in batches of bound rows, while growShop() has the database draw them itself, one statement
 * per table. Both use the same word lists and work in a transaction, and those that write products
 * or tickets also hold a TrailSetAside so that triggers don't fire for each row. Customers must be
 * there before tickets, and tickets before their lines, because ids are drawn from the range
 * already in the table.
 */
#include "ShopData.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QStringList>

namespace bench {

namespace {

// The add functions choose from these lists by index, so adding, removing or moving a word changes
// the data that a fixed seed gives.
const QStringList lastNames = {
    "Smith",    "Johnson",   "Williams",   "Brown",     "Jones",    "Garcia",   "Miller",
    "Davis",    "Rodriguez", "Martinez",   "Hernandez", "Lopez",    "Gonzalez", "Wilson",
    "Anderson", "Thomas",    "Taylor",     "Moore",     "Jackson",  "Martin",   "Lee",
    "Perez",    "Thompson",  "White",      "Harris",    "Sanchez",  "Clark",    "Ramirez",
    "Lewis",    "Robinson",  "Walker",     "Young",     "Allen",    "King",     "Wright",
    "Scott",    "Torres",    "Nguyen",     "Hill",      "Flores",   "Green",    "Adams",
    "Nelson",   "Baker",     "Hall",       "Rivera",    "Campbell", "Mitchell", "Carter",
    "Roberts",  "Gomez",     "Phillips",   "Evans",     "Turner",   "Diaz",     "Parker",
    "Cruz",     "Edwards",   "Collins",    "Reyes",     "Stewart",  "Morris",   "Morales",
    "Murphy",   "Cook",      "Rogers",     "Gutierrez", "Ortiz",    "Morgan",   "Cooper",
    "Peterson", "Bailey",    "Reed",       "Kelly",     "Howard",   "Ramos",    "Kim",
    "Cox",      "Ward",      "Richardson", "Watson",    "Brooks",   "Chavez",   "Wood",
    "James",    "Bennett",   "Gray",       "Mendoza",   "Ruiz",     "Hughes",   "Price",
    "Alvarez",  "Castillo",  "Sanders",    "Patel",     "Myers",    "Long",     "Ross",
    "Foster",   "O'Neill"};
const QStringList firstNames = {"James",   "Mary",  "Robert", "Patricia",  "John",    "Jennifer",
                                "Michael", "Linda", "David",  "Elizabeth", "William", "Barbara",
                                "Richard", "Susan", "Joseph", "Jessica",   "Thomas",  "Sarah",
                                "Carlos",  "Maria", "Daniel", "Nancy",     "Matthew", "Lisa",
                                "Anthony", "Betty", "Mark",   "Sandra",    "Jose",    "Ashley",
                                "Luis",    "Ana",   "Kevin",  "Emily",     "Brian",   "Donna"};
const QStringList areaCodes = {"512", "214", "713", "210", "817", "915", "254", "361"};
const QStringList cities = {"Austin", "Dallas", "Houston", "San Antonio", "Fort Worth", "El Paso"};

const QStringList makes = {"Ford",   "Chevrolet", "Toyota",     "Honda",   "Nissan",
                           "Dodge",  "Jeep",      "GMC",        "Hyundai", "Kia",
                           "Subaru", "Ram",       "Volkswagen", "Mazda"};
const QStringList models = {"F-150",    "Silverado", "Camry",   "Civic",  "Altima",  "Charger",
                            "Wrangler", "Sierra",    "Elantra", "Soul",   "Outback", "1500",
                            "Jetta",    "CX-5",      "Tacoma",  "Accord", "Rogue",   "Explorer"};
const QStringList kinds = {"radio",          "receiver",
                           "speakers",       "amplifier",
                           "subwoofer",      "remote start",
                           "alarm",          "dash kit",
                           "wiring harness", "backup camera",
                           "tweeters",       "antenna adapter",
                           "sound deadener", "line output converter"};
const QStringList brands = {"Kenwood",   "Pioneer", "Alpine", "JBL",  "Kicker", "Rockford",
                            "Compustar", "Viper",   "Metra",  "Sony", "Focal",  "Audison"};

} // namespace

// The upper bound of bounded() is left out, so the index stays inside the list, which must not be
// empty. The result refers into the list and is good only as long as the list is.
const QString& pick(QRandomGenerator& random, const QStringList& list) {
    return list[static_cast<qsizetype>(random.bounded(static_cast<quint32>(list.size())))];
}

bool addCustomers(data::Database& database, int count) {
    // A fixed seed gives the same customers on every run and on both back ends, so their times can
    // be compared.
    QRandomGenerator random(20261214);
    const auto pick = [&random](const QStringList& list) {
        return bench::pick(random, list);
    };
    // Each row binds six values, so a full batch binds 3,000 in one statement. Both databases
    // limit the bound values of a statement, which matters when raising this or adding columns.
    constexpr int batch = 500;
    data::Database::Transaction transaction(database);
    for (int done = 0; done < count; done += batch) {
        // The last batch may be short: 1,200 customers go in as 500, 500 and 200.
        const int rows = std::min(batch, count - done);
        QStringList markers;
        QVariantList values;
        for (int i = 0; i < rows; ++i) {
            markers.append(QStringLiteral("(?, ?, ?, ?, ?, 'TX', ?, 0)"));
            // The values must follow the order of the markers; state and PreferPhone are written
            // into the marker text and take none. The number after the area code lies between
            // 2000000 and 9999998, so a phone always has ten digits.
            values << pick(firstNames) << pick(lastNames)
                   << pick(areaCodes) + QString::number(random.bounded(2000000, 9999999))
                   << QStringLiteral("%1 %2 St").arg(random.bounded(1, 9999)).arg(pick(lastNames))
                   << pick(cities) << QString::number(random.bounded(73301, 79999));
        }
        if (database
                .run(QStringLiteral("INSERT INTO customer (firstname, lastname, phone1, address1, "
                                    "city, state, zipcode, PreferPhone) VALUES ") +
                         markers.join(QStringLiteral(", ")),
                     values)
                .failed()) {
            return false;
        }
    }
    return transaction.commit();
}

namespace {

// Runs one multi-row insert of the rows' values.
bool insertRows(data::Database& database, const QString& head, const QString& marker,
                const QVariantList& values, int rows) {
    // Repeats the marker once per row, so values must hold the rows one after the other, with as
    // many values each as the marker has question marks. Two rows of "(?, ?)" become "(?, ?), (?,
    // ?)" and take four values.
    return !database.run(head + QStringList(rows, marker).join(QStringLiteral(", ")), values)
                .failed();
}

} // namespace

// PostgreSQL can switch triggers off by table. On SQLite they are dropped instead, and the text
// that created them is kept, since sqlite_master forgets it with the drop. In LIKE an underscore
// stands for any one character, so the patterns ask for some character on both sides of "audit" or
// "closed".
TrailSetAside::TrailSetAside(data::Database& database)
    : m_database(database) {
    if (database.backend() == data::Backend::Postgres) {
        alterTriggers(QStringLiteral("DISABLE"));
        return;
    }
    const auto triggers = database.query(
        QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'trigger' AND (name LIKE "
                       "'%_audit_%' OR name LIKE '%_closed_%')"));
    for (data::RecordSet rows = triggers.value_or(data::RecordSet()); !rows.eof();
         rows.moveNext()) {
        m_sqliteTriggers.append(rows.value(1).toString());
        database.run(QStringLiteral("DROP TRIGGER ") + rows.value(0).toString());
    }
}

// In the functions here this object is declared after the transaction, so it goes first. When they
// succeed, commit() has already run by then and the triggers come back after it; when they return
// early, this runs while the transaction object still stands. On PostgreSQL the list of kept
// triggers is empty and the loop does nothing.
TrailSetAside::~TrailSetAside() {
    if (m_database.backend() == data::Backend::Postgres) {
        alterTriggers(QStringLiteral("ENABLE"));
    }
    for (const QString& trigger : std::as_const(m_sqliteTriggers)) {
        m_database.run(trigger);
    }
}

// USER leaves out the triggers PostgreSQL makes for its own constraints, so foreign keys are still
// checked while the rows go in. A table missing from this list keeps its triggers firing.
void TrailSetAside::alterTriggers(const QString& how) {
    for (const char* table : {"sales", "salesitem", "saleslabor", "payment", "product"}) {
        m_database.run(
            QStringLiteral("ALTER TABLE %1 %2 TRIGGER USER").arg(QLatin1String(table), how));
    }
}

bool addTickets(data::Database& database, int count, int lines) {
    QRandomGenerator random(20261216);
    const auto customers = database.query(QStringLiteral("SELECT min(id), max(id) FROM customer"));
    // min() and max() over an empty table still give one row, with nulls in it, so a shop without
    // customers shows as a null and not as a missing row.
    if (!customers || customers->value(0).isNull()) {
        return false;
    }
    const qint64 firstCustomer = customers->value(0).toLongLong();
    // Customers are drawn from the whole span between the lowest and highest id, which counts on
    // ids without gaps: ids 11 to 20 give 10, and a draw of 0 to 9 is added to 11.
    const qint64 customerCount = customers->value(1).toLongLong() - firstCustomer + 1;
    const QDateTime start(QDate(2024, 1, 1), QTime(8, 0));
    constexpr int batch = 500;
    data::Database::Transaction transaction(database);
    const TrailSetAside quiet(database);
    for (int done = 0; done < count; done += batch) {
        const int rows = std::min(batch, count - done);
        QVariantList values;
        for (int i = 0; i < rows; ++i) {
            // Spreads the sales evenly over three years of 94,608,000 seconds. Of 1,000 tickets,
            // number 500 is sold 47,304,000 seconds (547.5 days) after the start. The product is
            // made in 64 bits and before the division: 32 bits would overflow at ticket 23, and
            // dividing first would lose the fraction.
            const QDateTime sold =
                start.addSecs(static_cast<qint64>(done + i) * (3LL * 365 * 86400) / count);
            // About one ticket in twenty stays open. It gets a null closing time, typed as text
            // like the others; a closed one is closed three hours after its sale.
            const bool open = random.bounded(20) == 0;
            values
                << firstCustomer + static_cast<qint64>(random.bounded(customerCount))
                << sold.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                << (open ? QStringLiteral("Open") : QStringLiteral("Close"))
                << QString::number(random.bounded(1998, 2027)) << pick(random, makes)
                << pick(random, models)
                << (open
                        ? QVariant(QMetaType::fromType<QString>())
                        : sold.addSecs(3LL * 3600).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
        }
        if (!insertRows(
                database,
                QStringLiteral("INSERT INTO sales (customerid, saledate, status, year, make, "
                               "model, closedat) VALUES "),
                QStringLiteral("(?, ?, ?, ?, ?, ?, ?)"), values, rows)) {
            return false;
        }
    }
    // Read after the inserts, so the range takes in the new tickets and any that were there
    // before; the lines are scattered over all of them, and a ticket may get none.
    const auto tickets = database.query(QStringLiteral("SELECT min(id), max(id) FROM sales"));
    const qint64 firstTicket = tickets->value(0).toLongLong();
    const qint64 ticketCount = tickets->value(1).toLongLong() - firstTicket + 1;
    for (int done = 0; done < lines; done += batch) {
        const int rows = std::min(batch, lines - done);
        QVariantList values;
        for (int i = 0; i < rows; ++i) {
            // Gives 1 to 49,999, as the upper bound is left out. It is drawn once so that part and
            // model number agree; whether such a product is in stock is not looked up.
            const int part = random.bounded(1, 50000);
            values
                << firstTicket + static_cast<qint64>(random.bounded(ticketCount))
                << QStringLiteral("P-%1").arg(part) << QStringLiteral("M-%1").arg(part)
                << pick(random, brands) + u' ' + pick(random, kinds)
                << QStringLiteral("%1.%2").arg(random.bounded(5, 900)).arg(random.bounded(10, 99))
                << random.bounded(1, 4);
        }
        if (!insertRows(database,
                        QStringLiteral("INSERT INTO salesitem (salesid, partnumber, modelnumber, "
                                       "description, price, quantity) VALUES "),
                        QStringLiteral("(?, ?, ?, ?, ?, ?)"), values, rows)) {
            return false;
        }
    }
    return transaction.commit();
}

bool addProducts(data::Database& database, int count, int openLines) {
    QRandomGenerator random(20261215);
    constexpr int batch = 500;
    data::Database::Transaction transaction(database);
    // Declared after the transaction so that the triggers are set aside inside it.
    const TrailSetAside quiet(database);
    for (int done = 0; done < count; done += batch) {
        const int rows = std::min(batch, count - done);
        QStringList markers;
        QVariantList values;
        for (int i = done + 1; i <= done + rows; ++i) {
            markers.append(QStringLiteral("(?, ?, ?, ?, ?, ?, ?)"));
            // Products are numbered from 1 on every call, whatever is in stock already. Product 7
            // is "P-7" with barcode "0100000000007". The cents are drawn from 10 to 98, so they
            // always have two digits.
            values
                << QStringLiteral("P-%1").arg(i) << QStringLiteral("0%1").arg(100000000000 + i)
                << QStringLiteral("M-%1").arg(i)
                << QStringLiteral("%1 %2 item").arg(pick(random, cities)).arg(i)
                << QStringLiteral("%1.%2").arg(random.bounded(5, 900)).arg(random.bounded(10, 99))
                << QStringLiteral("%1.00").arg(random.bounded(1, 400)) << random.bounded(0, 40);
        }
        if (database
                .run(QStringLiteral("INSERT INTO product (partnumber, barcode, modelnumber, "
                                    "description, price, cost, qoh) VALUES ") +
                         markers.join(QStringLiteral(", ")),
                     values)
                .failed()) {
            return false;
        }
    }
    const auto customer = database.insert(
        QStringLiteral("INSERT INTO customer (lastname) VALUES ('Bench') RETURNING id"));
    for (int line = 0; customer && line < openLines; ++line) {
        if (line % 10 == 0 &&
            database
                .run(QStringLiteral("INSERT INTO sales (customerid, status) VALUES (?, 'Open')"),
                     {*customer})
                .failed()) {
            return false;
        }
        // max(id) finds the ticket opened last, which relies on ids rising. The bound count + 1 is
        // left out of the draw, so the part is always one of the products added above.
        if (database
                .run(QStringLiteral("INSERT INTO salesitem (salesid, partnumber, price, quantity) "
                                    "SELECT max(id), ?, 10, 1 FROM sales"),
                     {QStringLiteral("P-%1").arg(random.bounded(1, count + 1))})
                .failed()) {
            return false;
        }
    }
    return transaction.commit();
}

} // namespace bench

namespace bench {

namespace {

// SQL pieces that differ between the back ends: numbers 1..n, a random whole number below n, a
// random word of a list bound as a JSON array, and a time some seconds after a start.
class Generator {
public:
    explicit Generator(data::Database& database)
        : m_postgres(database.backend() == data::Backend::Postgres) {}

    // Gives a FROM item named n with a column i, which the statements below use as n.i. For a
    // count of 0 the SQLite form would still give the row 1 while PostgreSQL gives none, so the
    // callers return early for counts below 1.
    QString numbers(int count) const {
        return m_postgres
                   ? QStringLiteral("(SELECT i FROM generate_series(1, %1) AS g(i)) n").arg(count)
                   : QStringLiteral("(WITH RECURSIVE g(i) AS (SELECT 1 UNION ALL SELECT "
                                    "i + 1 FROM g WHERE i < %1) SELECT i FROM g) n")
                         .arg(count);
    }
    // Gives 0 to n - 1, so n must be above zero. Each place the text is used in a statement is a
    // draw of its own. The space after the SQLite remainder sign matters: in later arg() calls "%
    // 895" is left alone, while "%895" would be taken for a place marker.
    QString below(qint64 n) const {
        return m_postgres ? QStringLiteral("CAST(floor(random() * %1) AS bigint)").arg(n)
                          : QStringLiteral("(abs(random()) % %1)").arg(n);
    }
    // Appends the list to the bound values, so calls must be made in the order in which their
    // question marks stand in the finished statement. Binding also means that a quote, as in
    // "O'Neill", needs no escaping. Both forms count array elements from 0, as below() does.
    QString word(const QStringList& words, QVariantList& values) const {
        values << QString::fromUtf8(
            QJsonDocument(QJsonArray::fromStringList(words)).toJson(QJsonDocument::Compact));
        return m_postgres
                   ? QStringLiteral("(CAST(? AS jsonb) ->> CAST(%1 AS int))")
                         .arg(below(words.size()))
                   : QStringLiteral("json_extract(?, '$[' || %1 || ']')").arg(below(words.size()));
    }
    QString text(const QString& number) const {
        return QStringLiteral("CAST(%1 AS TEXT)").arg(number);
    }
    // The start is written into the SQL between quotes, so it must be a plain timestamp text;
    // seconds is an SQL expression worked out for each row.
    QString secondsAfter(const QString& start, const QString& seconds) const {
        return m_postgres ? QStringLiteral("timestamp '%1' + (%2) * interval '1 second'")
                                .arg(start, seconds)
                          : QStringLiteral("datetime('%1', '+' || (%2) || ' seconds')")
                                .arg(start, seconds);
    }

private:
    bool m_postgres;
};

// An empty table or a failed query gives {0, -1}, a last id below the first, which callers test
// for before they draw from the range.
std::pair<qint64, qint64> idRange(data::Database& database, const QString& table) {
    const auto rows = database.query(QStringLiteral("SELECT min(id), max(id) FROM ") + table);
    if (!rows || rows->value(0).isNull()) {
        return {0, -1};
    }
    return {rows->value(0).toLongLong(), rows->value(1).toLongLong()};
}

bool growCustomers(data::Database& database, const Generator& make, int count) {
    if (count <= 0) {
        return true;
    }
    // The word() calls below follow the statement's order: first name, last name, area code,
    // street, city. The ranges match addCustomers(): 2000000 + below(7999999) also ends at
    // 9999998, and 73301 + below(6698) at 79998.
    QVariantList values;
    const QString first = make.word(firstNames, values);
    const QString last = make.word(lastNames, values);
    const QString area = make.word(areaCodes, values);
    const QString street = make.word(lastNames, values);
    const QString city = make.word(cities, values);
    const QString statement =
        QStringLiteral("INSERT INTO customer (firstname, lastname, phone1, address1, city, state, "
                       "zipcode, PreferPhone) SELECT %1, %2, %3 || %4, %5 || ' ' || %6 || ' St', "
                       "%7, 'TX', %8, 0 FROM %9")
            .arg(first, last, area, make.text(QStringLiteral("2000000 + ") + make.below(7999999)),
                 make.text(QStringLiteral("1 + ") + make.below(9998)), street, city,
                 make.text(QStringLiteral("73301 + ") + make.below(6698)), make.numbers(count));
    return !database.run(statement, values).failed();
}

bool growProducts(data::Database& database, const Generator& make, int count) {
    if (count <= 0) {
        return true;
    }
    QVariantList values;
    const QString city = make.word(cities, values);
    const auto [firstId, lastId] = idRange(database, QStringLiteral("product"));
    // Numbering goes on after the highest product id: with 500 the new parts are P-501, P-502 and
    // so on, and an empty table's -1 becomes 0, so they start at P-1. This keeps part numbers
    // apart as long as they keep step with the ids.
    const qint64 from = std::max<qint64>(lastId, 0);
    const QString number = QStringLiteral("(n.i + %1)").arg(from);
    const QString statement =
        QStringLiteral("INSERT INTO product (partnumber, barcode, modelnumber, description, "
                       "price, cost, qoh) SELECT 'P-' || %1, %2, 'M-' || %1, %3 || ' ' || %1 || "
                       "' item', 5 + %4, 1 + %5, %6 FROM %7")
            .arg(make.text(number), make.text(QStringLiteral("100000000000 + ") + number), city,
                 make.below(895), make.below(399), make.below(40), make.numbers(count));
    Q_UNUSED(firstId);
    return !database.run(statement, values).failed();
}

bool growTickets(data::Database& database, const Generator& make, int count) {
    if (count <= 0) {
        return true;
    }
    const auto [firstCustomer, lastCustomer] = idRange(database, QStringLiteral("customer"));
    if (lastCustomer < firstCustomer) {
        return false;
    }
    QVariantList values;
    const QString makeName = make.word(makes, values);
    const QString model = make.word(models, values);
    // The cast comes before the multiplication because PostgreSQL would otherwise work in 32-bit
    // integers, and 23 * 94,608,000 is already too large for them.
    const QString seconds =
        QStringLiteral("CAST(n.i AS bigint) * %1 / %2").arg(3LL * 365 * 86400).arg(count);
    const QString sold = make.secondsAfter(QStringLiteral("2024-01-01 08:00:00"), seconds);
    // Uses the same seconds from a start three hours later, so each ticket closes exactly three
    // hours after its sale.
    const QString closed = make.secondsAfter(QStringLiteral("2024-01-01 11:00:00"), seconds);
    // Here every twentieth ticket is open, not a random one: 1,000 tickets leave 50 open. Both
    // CASE tests must stay the same, so that an open ticket has no closing time and a closed one
    // has.
    const QString statement =
        QStringLiteral("INSERT INTO sales (customerid, saledate, status, year, make, model, "
                       "closedat) SELECT %1 + %2, %3, CASE WHEN n.i % 20 = 0 THEN 'Open' ELSE "
                       "'Close' END, %4, %5, %6, CASE WHEN n.i % 20 = 0 THEN NULL ELSE %7 END "
                       "FROM %8")
            .arg(firstCustomer)
            .arg(make.below(lastCustomer - firstCustomer + 1), sold,
                 make.text(QStringLiteral("1998 + ") + make.below(29)), makeName, model, closed,
                 make.numbers(count));
    return !database.run(statement, values).failed();
}

// Part numbers run from P-1 to P-parts. A count of 0 is taken as 1, because a remainder by zero
// has no value.
bool growLines(data::Database& database, const Generator& make, int count, int parts) {
    if (count <= 0) {
        return true;
    }
    // The range covers tickets that were there before this call too, so new lines can land on any
    // of them.
    const auto [firstTicket, lastTicket] = idRange(database, QStringLiteral("sales"));
    if (lastTicket < firstTicket) {
        return false;
    }
    QVariantList values;
    const QString brand = make.word(brands, values);
    const QString kind = make.word(kinds, values);
    // Each line's part number is drawn once and written twice, as part and model number.
    const QString statement =
        QStringLiteral("INSERT INTO salesitem (salesid, partnumber, modelnumber, description, "
                       "price, quantity) SELECT ticket, 'P-' || part, 'M-' || part, %1 || ' ' || "
                       "%2, 5 + %3, 1 + %4 FROM (SELECT %5 + %6 AS ticket, %7 AS part FROM %8) "
                       "drawn")
            .arg(brand, kind, make.below(895), make.below(3))
            .arg(firstTicket)
            .arg(make.below(lastTicket - firstTicket + 1),
                 make.text(QStringLiteral("1 + ") + make.below(std::max(parts, 1))),
                 make.numbers(count));
    return !database.run(statement, values).failed();
}

} // namespace

bool growShop(data::Database& database, const ShopSize& size) {
    const Generator make(database);
    data::Database::Transaction transaction(database);
    const TrailSetAside quiet(database);
    // The order matters: tickets draw on the customer ids and lines on the ticket ids. The first
    // step that fails stops the rest, and commit() is then not reached. A size of 0 leaves that
    // table as it is and counts as done.
    const bool grown = growCustomers(database, make, size.customers) &&
                       growProducts(database, make, size.products) &&
                       growTickets(database, make, size.tickets) &&
                       growLines(database, make, size.lines, size.products);
    return grown && transaction.commit();
}

} // namespace bench
