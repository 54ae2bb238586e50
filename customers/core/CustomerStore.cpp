#include "CustomerStore.h"

#include "data/NumberFormat.h"
#include "data/SqlDialect.h"

namespace customers {

using data::DbError;
using data::RecordSet;

namespace {

std::optional<int> preferredPhone(const QVariant& stored) {
    bool isNumber = false;
    const int choice = stored.toInt(&isNumber);
    if (stored.isNull() || !isNumber || choice < 0 || choice > 2) {
        return std::nullopt;
    }
    return choice;
}

Customer customerOf(qint64 id, const RecordSet& record) {
    Customer customer;
    customer.id = id;
    if (record.eof()) {
        return customer;
    }
    customer.found = true;
    customer.firstName = data::storedText(record.value(u"firstname"));
    customer.lastName = data::storedText(record.value(u"lastname"));
    customer.phone1 = data::storedText(record.value(u"phone1"));
    customer.phone2 = data::storedText(record.value(u"phone2"));
    customer.phone3 = data::storedText(record.value(u"phone3"));
    customer.address1 = data::storedText(record.value(u"address1"));
    customer.address2 = data::storedText(record.value(u"address2"));
    customer.city = data::storedText(record.value(u"city"));
    customer.state = data::storedText(record.value(u"state"));
    customer.zipCode = data::storedText(record.value(u"zipcode"));
    customer.email = data::storedText(record.value(u"email"));
    customer.preferPhone = preferredPhone(record.value(u"PreferPhone"));
    return customer;
}

} // namespace

CustomerList::CustomerList(data::RecordSet rows)
    : m_rows(std::move(rows))
    , m_id(m_rows.columnIndex(u"id"))
    , m_lastName(m_rows.columnIndex(u"lastname"))
    , m_firstName(m_rows.columnIndex(u"firstname"))
    , m_phone(m_rows.columnIndex(u"phone1"))
    , m_address(m_rows.columnIndex(u"address1"))
    , m_zipCode(m_rows.columnIndex(u"zipcode")) {}

CustomerStore::CustomerStore(data::Database& database, data::Messages& messages)
    : m_database(database)
    , m_messages(messages) {}

std::optional<CustomerList> CustomerStore::search(const CustomerFilter& filter) {
    const data::SqlDialect dialect(m_database.backend());
    const struct {
        const QString& text;
        const char* column;
        bool ignoreCase;
    } fields[] = {{filter.lastName, "lastname", true},
                  {filter.firstName, "firstname", true},
                  {filter.phone, "phone1", false}};
    QStringList conditions;
    QVariantList values;
    for (const auto& field : fields) {
        const QString text = field.text.trimmed();
        if (text.isEmpty()) {
            continue;
        }
        const QString column = QLatin1String(field.column);
        conditions.append(field.ignoreCase ? dialect.beginsWithIgnoringCase(column)
                                           : dialect.beginsWith(column));
        values.append(field.ignoreCase ? dialect.beginsWithValue(text)
                                       : data::SqlDialect::beginsWithExactValue(text));
    }
    if (!m_database.checkConnection()) {
        return std::nullopt; // the connection failure has been shown
    }
    QString query =
        QStringLiteral("SELECT id, lastname, firstname, phone1, address1, zipcode FROM customer");
    if (!conditions.isEmpty()) {
        query += QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
    }
    query += QStringLiteral(" ORDER BY id");
    RecordSet rows;
    if (const DbError error = m_database.run(query, values, &rows); error.failed()) {
        m_messages.inform(error.description);
        return std::nullopt;
    }
    return CustomerList(std::move(rows));
}

std::optional<Customer> CustomerStore::readCustomer(qint64 id) {
    const QString routine = QStringLiteral("LoadCustomerInfo: ");
    if (!m_database.checkConnection()) {
        m_messages.inform(routine + QStringLiteral("No connection to the database."));
        return std::nullopt;
    }
    RecordSet record;
    if (const DbError error =
            m_database.run(QStringLiteral("SELECT * FROM customer WHERE id = ?"), {id}, &record);
        error.failed()) {
        m_messages.inform(routine + error.description);
        return std::nullopt;
    }
    return customerOf(id, record);
}

std::optional<qint64> CustomerStore::createCustomer() {
    const auto id = m_database.insert(
        QStringLiteral("INSERT INTO customer (firstname) VALUES ('enter name') RETURNING id"));
    if (!id || *id <= 0) {
        m_messages.inform(QStringLiteral("Error creating new customer"));
        return std::nullopt;
    }
    return id;
}

bool CustomerStore::saveCustomer(const Customer& customer) {
    if (!m_database.checkConnection()) {
        return false;
    }
    const auto trimmed = [](const QString& text) {
        return data::trimSpaces(text);
    };
    const DbError error = m_database.run(
        QStringLiteral("UPDATE customer SET FirstName = ?, lastname = ?, Phone1 = ?, phone2 = ?, "
                       "phone3 = ?, address1 = ?, address2 = ?, city = ?, state = ?, "
                       "zipcode = ?, email = ?, PreferPhone = ? WHERE id = ?"),
        {trimmed(customer.firstName), trimmed(customer.lastName), trimmed(customer.phone1),
         trimmed(customer.phone2), trimmed(customer.phone3), trimmed(customer.address1),
         trimmed(customer.address2), trimmed(customer.city), trimmed(customer.state),
         trimmed(customer.zipCode), trimmed(customer.email), customer.preferPhone.value_or(0),
         customer.id});
    if (error.kind == data::ErrorKind::TooLong) {
        m_messages.inform(QStringLiteral("Data length too long for field width in database"));
    } else if (error.failed()) {
        m_messages.inform(error.description);
    }
    return !error.failed();
}

std::optional<QList<StateCode>> CustomerStore::states() {
    const QString routine = QStringLiteral("Load State: ");
    if (!m_database.checkConnection()) {
        m_messages.inform(routine + QStringLiteral("No connection to the database."));
        return std::nullopt;
    }
    RecordSet rows;
    if (const DbError error =
            m_database.run(QStringLiteral("SELECT * FROM State ORDER BY code"), {}, &rows);
        error.failed()) {
        m_messages.inform(routine + error.description);
        return std::nullopt;
    }
    QList<StateCode> codes;
    for (; !rows.eof(); rows.moveNext()) {
        codes.append({rows.value(u"id").toLongLong(), data::fieldText(rows.value(u"code"))});
    }
    return codes;
}

} // namespace customers
