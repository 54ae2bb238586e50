/*
 * Finds, reads, adds and updates rows of the customer table, and lists the states. A search goes
 * one of two ways: search() fetches all matches at once in id order, while searchPages() describes
 * its query to data::KeysetPages; both get their WHERE conditions from conditionsOf(). An edit
 * compares two Customer values, so saveChanges() writes just the columns that differ between them.
 * Failures come back as an Outcome inside the Result, in some cases with a translated text put in
 * place of the database's own.
 */
#include "CustomerStore.h"

#include "data/NumberFormat.h"
#include "data/SqlDialect.h"

#include <QCoreApplication>

namespace {

// The context the translations of this file's texts are kept under.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(CustomerStore)
};

} // namespace

namespace customers {

using data::Outcome;
using data::RecordSet;

namespace {

// Accepts 0, 1 or 2 and turns anything else into no preference: a stored 3, a text that is not a
// number, or null. Null is tested separately because a null QVariant of a number type can still
// convert to 0, which would pass for a real choice.
std::optional<int> preferredPhone(const QVariant& stored) {
    bool isNumber = false;
    const int choice = stored.toInt(&isNumber);
    if (stored.isNull() || !isNumber || choice < 0 || choice > 2) {
        return std::nullopt;
    }
    return choice;
}

// Reads the record's current row. Without a row the result carries just the id and found is not
// set, so callers must look at found before using the other fields.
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

// These are the six columns, in the same order, that search() selects; a change to one list has to
// be made in the other and in searchPages() as well.
CustomerList::CustomerList(data::RecordSet rows)
    : RowList(std::move(rows),
              {u"id", u"lastname", u"firstname", u"phone1", u"address1", u"zipcode"}) {}

CustomerStore::CustomerStore(data::Database& database)
    : m_database(database) {}

namespace {

// Refers to the filter's text without copying it, so it must not outlive the CustomerFilter it was
// made from.
struct FilterField {
    const QString& text;
    const char* column;
    bool ignoreCase;
};

// The filter's conditions, as indexes serve them or as tests of rows met in another order.
struct FilterConditions {
    // Both lists hold the same conditions in the same order and share the one list of values, so
    // either can be bound with it.
    QStringList find;
    QStringList test;
    QVariantList values;
};

// A name the list is ordered by is left out: the list then holds the range of its order that
// begins with the text (the same names, letter case ignored), which the database reads straight
// from the order's index.
// `indexedName`, when given, is the one name whose index finds the rows; the other name is then
// tested on that index's entries (both names' indexes hold both names).
FilterConditions conditionsOf(const CustomerFilter& filter, const data::SqlDialect& dialect,
                              const QString& orderedBy = {}, const QString& indexedName = {}) {
    const FilterField fields[] = {{filter.lastName, "lastname", true},
                                  {filter.firstName, "firstname", true},
                                  {filter.phone, "phone1", false}};
    FilterConditions conditions;
    for (const auto& field : fields) {
        const QString text = field.text.trimmed();
        const QString column = QLatin1String(field.column);
        // The phone stays a condition even when the list is ordered by it, because only the names
        // ignore case. Ordered by last name with "Smi" and phone "555" typed, the phone condition
        // alone is left.
        if (text.isEmpty() || (field.ignoreCase && column == orderedBy)) {
            continue;
        }
        const auto condition = [&](const QString& form) {
            return field.ignoreCase ? dialect.beginsWithIgnoringCase(form)
                                    : dialect.beginsWith(form);
        };
        // Without an indexedName this is false for both names, and each may then use its own
        // index. With "lastname" given, the first name is wrapped by unindexed() in the find list
        // too.
        const bool otherName = field.ignoreCase && !indexedName.isEmpty() && column != indexedName;
        conditions.find.append(condition(otherName ? dialect.unindexed(column) : column));
        conditions.test.append(condition(dialect.unindexed(column)));
        conditions.values.append(field.ignoreCase ? dialect.beginsWithValue(text)
                                                  : data::SqlDialect::beginsWithExactValue(text));
    }
    return conditions;
}

// The order added has no column here and gives an empty string, which equals no column name, so
// conditionsOf() then keeps both names as conditions.
QString orderColumn(CustomerOrder order) {
    switch (order) {
    case CustomerOrder::LastName:
        return QStringLiteral("lastname");
    case CustomerOrder::FirstName:
        return QStringLiteral("firstname");
    case CustomerOrder::Phone:
        return QStringLiteral("phone1");
    case CustomerOrder::Address:
        return QStringLiteral("address1");
    case CustomerOrder::Added:
        break;
    }
    return {};
}

} // namespace

// Passes no order to conditionsOf(), so every field typed becomes a condition. A blank filter has
// no WHERE and returns all customers.
data::Result<CustomerList> CustomerStore::search(const CustomerFilter& filter) {
    const FilterConditions conditions =
        conditionsOf(filter, data::SqlDialect(m_database.backend()));
    QString query =
        QStringLiteral("SELECT id, lastname, firstname, phone1, address1, zipcode FROM customer");
    if (!conditions.find.isEmpty()) {
        query += QStringLiteral(" WHERE ") + conditions.find.join(QStringLiteral(" AND "));
    }
    query += QStringLiteral(" ORDER BY id");
    RecordSet rows;
    if (const Outcome error = m_database.run(query, conditions.values, &rows); error.failed()) {
        return error;
    }
    return CustomerList(std::move(rows));
}

namespace {

// With both names typed and the list in the order added, SQLite's planner cannot tell which
// name's index narrows the list more, and may walk a common first name's. The last name leads:
// a shop's surnames spread far wider than its first names ("Mar", "Jo" begin a tenth of them).
QString narrowerName(const CustomerFilter& filter, CustomerOrder order, data::Backend backend) {
    // An empty result means no name is preferred. Both names must be typed, as with one there is
    // nothing to choose between.
    if (backend != data::Backend::Sqlite || order != CustomerOrder::Added ||
        filter.lastName.trimmed().isEmpty() || filter.firstName.trimmed().isEmpty()) {
        return {};
    }
    return QStringLiteral("lastname");
}

} // namespace

std::unique_ptr<data::KeysetPages> CustomerStore::searchPages(const CustomerFilter& filter,
                                                              CustomerOrder order, bool descending,
                                                              int wholeList) {
    const QString orderedBy = orderColumn(order);
    const QString narrower = narrowerName(filter, order, m_database.backend());
    FilterConditions conditions =
        conditionsOf(filter, data::SqlDialect(m_database.backend()), orderedBy, narrower);
    data::PagedQuery query;
    query.columns = QStringLiteral("id, lastname, firstname, phone1, address1, zipcode");
    query.names = query.columns;
    query.from = QStringLiteral("customer");
    query.findFilter = conditions.find.join(QStringLiteral(" AND "));
    query.testFilter = conditions.test.join(QStringLiteral(" AND "));
    query.values = std::move(conditions.values);
    query.sortColumn = orderedBy;
    query.descending = descending;
    // This goes together with the name conditionsOf() left out: without the prefix that name would
    // no longer narrow the list. Ordered by last name with "Smi" and "Jo" typed, "Smi" travels
    // here and the conditions hold only the first name.
    query.sortPrefix = order == CustomerOrder::LastName    ? filter.lastName
                       : order == CustomerOrder::FirstName ? filter.firstName
                       : order == CustomerOrder::Phone     ? filter.phone
                                                           : QString();
    // Both names are in the indexes led by either name; a phone is not.
    query.countAlongSort = filter.phone.trimmed().isEmpty() &&
                           (order == CustomerOrder::LastName || order == CustomerOrder::FirstName);
    // Both names typed in the order added: their matches are sparse among the ids, and few
    // enough to be picked.
    const bool bothNames =
        !filter.lastName.trimmed().isEmpty() && !filter.firstName.trimmed().isEmpty();
    // Unlike narrowerName(), this applies on every backend; with one name, or in another order, it
    // is 0.
    query.pickedRows = bothNames && order == CustomerOrder::Added ? 5000 : 0;
    return std::make_unique<data::KeysetPages>(m_database, std::move(query), wholeList);
}

// An id with no row is not a failure: the result is then a Customer whose found was not set.
data::Result<Customer> CustomerStore::readCustomer(qint64 id) {
    RecordSet record;
    if (const Outcome error =
            m_database.run(QStringLiteral("SELECT firstname, lastname, phone1, phone2, phone3, "
                                          "address1, address2, city, state, zipcode, email, "
                                          "PreferPhone FROM customer WHERE id = ?"),
                           {id}, &record);
        error.failed()) {
        return error;
    }
    return customerOf(id, record);
}

// The row exists from this call on, with a placeholder first name that is meant to be overwritten.
// On failure the kind and detail are kept and the description is set into a translated sentence.
data::Result<qint64> CustomerStore::createCustomer() {
    auto id = m_database.insert(
        QStringLiteral("INSERT INTO customer (firstname) VALUES ('enter name') RETURNING id"));
    if (!id) {
        return Outcome(
            id.failure().kind,
            Text::tr("The new customer could not be made: %1").arg(id.failure().description),
            id.failure().detail);
    }
    return id;
}

// Texts are compared and written trimmed, so "Ann " against "Ann" is no change. If only the city
// goes from "Rome" to "Paris", the statement is UPDATE customer SET city = ? WHERE id = ?
// RETURNING id, bound with "Paris" and the id.
data::Result<CustomerStore::SaveOutcome>
CustomerStore::saveChanges(const Customer& before, const Customer& after, bool withState) {
    // Column names are joined into the SQL as text, so they come from this fixed table, while what
    // was typed is always bound as a value.
    const struct {
        const char* column;
        QString Customer::*field;
    } texts[] = {{"firstname", &Customer::firstName}, {"lastname", &Customer::lastName},
                 {"phone1", &Customer::phone1},       {"phone2", &Customer::phone2},
                 {"phone3", &Customer::phone3},       {"address1", &Customer::address1},
                 {"address2", &Customer::address2},   {"city", &Customer::city},
                 {"state", &Customer::state},         {"zipcode", &Customer::zipCode},
                 {"email", &Customer::email}};
    QStringList assignments;
    QVariantList values;
    for (const auto& text : texts) {
        const QString now = data::trimSpaces(after.*text.field);
        // Without withState a changed state is passed over silently; if nothing else differs, the
        // outcome is NothingChanged.
        const bool isState = text.field == &Customer::state;
        if ((isState && !withState) || now == data::trimSpaces(before.*text.field)) {
            continue;
        }
        assignments.append(QLatin1String(text.column) + QStringLiteral(" = ?"));
        values.append(now);
    }
    if (after.preferPhone != before.preferPhone) {
        assignments.append(QStringLiteral("PreferPhone = ?"));
        // An empty choice is written as 0, so it reads back as 0 and not as empty.
        values.append(after.preferPhone.value_or(0));
    }
    // Has to come before the statement is built, since an UPDATE with an empty SET list is not
    // valid SQL.
    if (assignments.isEmpty()) {
        return SaveOutcome::NothingChanged;
    }
    // The id is appended last because its placeholder, in the WHERE clause, follows those of the
    // assignments.
    values.append(after.id);
    RecordSet written;
    const Outcome error = m_database.run(QStringLiteral("UPDATE customer SET ") +
                                             assignments.join(QStringLiteral(", ")) +
                                             QStringLiteral(" WHERE id = ? RETURNING id"),
                                         values, &written);
    // Tested ahead of the general failure, which would otherwise return the database's own
    // description.
    if (error.kind == data::ErrorKind::TooLong) {
        return Outcome(error.kind, Text::tr("Data length too long for field width in database"),
                       error.detail);
    }
    if (error.failed()) {
        return error;
    }
    // RETURNING gives back one row for the customer updated; none means the id matched nothing,
    // which the statement itself does not report as an error.
    if (written.eof()) {
        return Outcome(data::ErrorKind::Gone,
                       Text::tr("This customer is no longer in the database; the changes "
                                "were not saved."));
    }
    return SaveOutcome::Saved;
}

data::Result<QList<StateCode>> CustomerStore::states() {
    RecordSet rows;
    if (const Outcome error =
            m_database.run(QStringLiteral("SELECT id, code FROM State ORDER BY code"), {}, &rows);
        error.failed()) {
        return error;
    }
    QList<StateCode> codes;
    for (; !rows.eof(); rows.moveNext()) {
        codes.append({rows.value(u"id").toLongLong(), data::fieldText(rows.value(u"code"))});
    }
    return codes;
}

} // namespace customers
