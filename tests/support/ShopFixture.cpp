/*
 * Inserts shop rows with literal SQL and hands back the new row's id, which the next call takes as
 * its parent: a customer, then a ticket, then lines and payments, and close() last. Columns the
 * caller cannot choose get fixed values or are left to the database. Failures come back as values,
 * id 0 or count -1, so a test that depends on a row should check for them.
 */
#include "ShopFixture.h"

namespace testsupport {

qint64 ShopFixture::insert(const QString& statement, const QVariantList& values) {
    // The clause is glued to the end, so a statement must not finish with a semicolon and its
    // table needs an `id` column. No returned id becomes 0.
    return m_database.insert(statement + QStringLiteral(" RETURNING id"), values).value_or(0);
}

qint64 ShopFixture::customer(const QString& lastName) {
    return insert(QStringLiteral("INSERT INTO customer (firstname, lastname) VALUES ('Maria', ?)"),
                  {lastName});
}

qint64 ShopFixture::customer(const QString& lastName, const QString& firstName,
                             const QString& phone) {
    return insert(QStringLiteral("INSERT INTO customer (lastname, firstname, phone1, address1, "
                                 "zipcode) VALUES (?, ?, ?, '1 Main St', '78701')"),
                  {lastName, firstName, phone});
}

void ShopFixture::searchCustomers() {
    // The columns are last name, first name, phone. The last four rows work in pairs: if "%" acted
    // as a wildcard, "50%" would also find "500 Club", and if "_" did, "a_b" would also find
    // "axb".
    const char* const people[][3] = {{"Garcia", "Maria", "5125550142"},
                                     {"Garner", "Bob", "2145550100"},
                                     {"garrett", "Ann", "5125559999"},
                                     {"O'Neill", "James", "7135550000"},
                                     {"50% Deals", "Shop", ""},
                                     {"500 Club", "Ray", ""},
                                     {"a_b", "Under", ""},
                                     {"axb", "Letter", ""}};
    for (const auto& person : people) {
        customer(QString::fromUtf8(person[0]), QString::fromUtf8(person[1]),
                 QString::fromUtf8(person[2]));
    }
}

qint64 ShopFixture::ticket(qint64 customerId, const QString& status, const QString& saleDate) {
    return insert(
        QStringLiteral("INSERT INTO sales (customerid, status, saledate) VALUES (?, ?, ?)"),
        {customerId, status, saleDate});
}

void ShopFixture::close(qint64 ticketId) {
    // The outcome is dropped, so a test sees a refusal only by reading the status back.
    m_database.run(QStringLiteral("UPDATE sales SET status = 'Close' WHERE id = ?"), {ticketId});
}

qint64 ShopFixture::equipment(qint64 ticketId, const QString& price, int quantity,
                              const QString& partNumber) {
    // The price travels as text, so "19.99" is not rounded through a double on its way to the
    // database.
    return insert(QStringLiteral("INSERT INTO salesitem (salesid, partnumber, barcode, "
                                 "modelnumber, description, price, quantity) "
                                 "VALUES (?, ?, '012345678905', 'KD-1', 'Car radio', ?, ?)"),
                  {ticketId, partNumber, price, quantity});
}

qint64 ShopFixture::install(qint64 ticketId, const QString& charge, int quantity) {
    return insert(QStringLiteral("INSERT INTO saleslabor (salesid, description, charge, quantity) "
                                 "VALUES (?, 'Install radio', ?, ?)"),
                  {ticketId, charge, quantity});
}

qint64 ShopFixture::payment(qint64 ticketId, const QString& amount, const QString& payType) {
    // The payment type is stored in the `description` column.
    return insert(
        QStringLiteral("INSERT INTO payment (salesid, description, amount) VALUES (?, ?, ?)"),
        {ticketId, payType, amount});
}

qint64 ShopFixture::product(const QString& partNumber, const QString& barcode, const QString& price,
                            int onHand) {
    return insert(QStringLiteral("INSERT INTO product (partnumber, barcode, modelnumber, "
                                 "description, price, qoh) VALUES (?, ?, 'M-1', ?, ?, ?)"),
                  {partNumber, barcode, QStringLiteral("Product ") + partNumber, price, onHand});
}

qint64 ShopFixture::count(const QString& table) {
    // A table name cannot be a bound value, so it is joined into the SQL as given.
    const auto rows = m_database.query(QStringLiteral("SELECT count(*) AS n FROM ") + table);
    // -1 tells a failed query from an empty table, which gives 0.
    return rows ? rows->value(u"n").toLongLong() : -1;
}

} // namespace testsupport
