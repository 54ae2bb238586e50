#include "ShopData.h"

#include <QDateTime>
#include <QRandomGenerator>
#include <QStringList>

namespace bench {

namespace {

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

const QString& pick(QRandomGenerator& random, const QStringList& list) {
    return list[static_cast<qsizetype>(random.bounded(static_cast<quint32>(list.size())))];
}

bool addCustomers(data::Database& database, int count) {
    QRandomGenerator random(20261214);
    const auto pick = [&random](const QStringList& list) {
        return bench::pick(random, list);
    };
    constexpr int batch = 500;
    data::Database::Transaction transaction(database);
    for (int done = 0; done < count; done += batch) {
        const int rows = std::min(batch, count - done);
        QStringList markers;
        QVariantList values;
        for (int i = 0; i < rows; ++i) {
            markers.append(QStringLiteral("(?, ?, ?, ?, ?, 'TX', ?, 0)"));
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
    return !database.run(head + QStringList(rows, marker).join(QStringLiteral(", ")), values)
                .failed();
}

} // namespace

bool addTickets(data::Database& database, int count, int lines) {
    QRandomGenerator random(20261216);
    const auto customers = database.query(QStringLiteral("SELECT min(id), max(id) FROM customer"));
    if (!customers || customers->value(0).isNull()) {
        return false;
    }
    const qint64 firstCustomer = customers->value(0).toLongLong();
    const qint64 customerCount = customers->value(1).toLongLong() - firstCustomer + 1;
    const QDateTime start(QDate(2024, 1, 1), QTime(8, 0));
    constexpr int batch = 500;
    data::Database::Transaction transaction(database);
    for (int done = 0; done < count; done += batch) {
        const int rows = std::min(batch, count - done);
        QVariantList values;
        for (int i = 0; i < rows; ++i) {
            const QDateTime sold =
                start.addSecs(static_cast<qint64>(done + i) * (3 * 365 * 86400LL) / count);
            const bool open = random.bounded(20) == 0;
            values << firstCustomer + static_cast<qint64>(random.bounded(customerCount))
                   << sold.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                   << (open ? QStringLiteral("Open") : QStringLiteral("Close"))
                   << QString::number(random.bounded(1998, 2027)) << pick(random, makes)
                   << pick(random, models)
                   << (open ? QVariant(QMetaType::fromType<QString>())
                            : sold.addSecs(3 * 3600).toString(
                                  QStringLiteral("yyyy-MM-dd HH:mm:ss")));
        }
        if (!insertRows(
                database,
                QStringLiteral("INSERT INTO sales (customerid, saledate, status, year, make, "
                               "model, closedat) VALUES "),
                QStringLiteral("(?, ?, ?, ?, ?, ?, ?)"), values, rows)) {
            return false;
        }
    }
    const auto tickets = database.query(QStringLiteral("SELECT min(id), max(id) FROM sales"));
    const qint64 firstTicket = tickets->value(0).toLongLong();
    const qint64 ticketCount = tickets->value(1).toLongLong() - firstTicket + 1;
    for (int done = 0; done < lines; done += batch) {
        const int rows = std::min(batch, lines - done);
        QVariantList values;
        for (int i = 0; i < rows; ++i) {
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
    for (int done = 0; done < count; done += batch) {
        const int rows = std::min(batch, count - done);
        QStringList markers;
        QVariantList values;
        for (int i = done + 1; i <= done + rows; ++i) {
            markers.append(QStringLiteral("(?, ?, ?, ?, ?, ?, ?)"));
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
