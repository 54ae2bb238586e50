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

bool addCustomers(data::Database& database, int count) {
    QRandomGenerator random(20261214);
    const auto pick = [&random](const QStringList& list) {
        return list[static_cast<qsizetype>(random.bounded(static_cast<quint32>(list.size())))];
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

} // namespace bench
