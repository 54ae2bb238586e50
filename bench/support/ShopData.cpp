#include "ShopData.h"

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
