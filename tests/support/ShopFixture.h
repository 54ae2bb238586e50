#pragma once

#include "data/Database.h"

namespace testsupport {

// Rows for window tests, written straight into a test database.
class ShopFixture final {
public:
    explicit ShopFixture(data::Database& database)
        : m_database(database) {}

    qint64 customer(const QString& lastName = QStringLiteral("Garcia"));
    // Eight customers whose names and phones try the search: letter case, an apostrophe,
    // "%" and "_" as characters, phones that share their start. Each lives at "1 Main St", 78701.
    void searchCustomers();
    qint64 customer(const QString& lastName, const QString& firstName, const QString& phone);
    qint64 ticket(qint64 customerId, const QString& status = QStringLiteral("Open"),
                  const QString& saleDate = QStringLiteral("2026-12-01 10:00:00"));
    // Finalizes the ticket as it stands: lines and payments go on a ticket before, as the
    // database refuses them on a closed one.
    void close(qint64 ticketId);
    qint64 equipment(qint64 ticketId, const QString& price, int quantity = 1,
                     const QString& partNumber = QStringLiteral("R-1"));
    qint64 install(qint64 ticketId, const QString& charge, int quantity = 1);
    qint64 payment(qint64 ticketId, const QString& amount,
                   const QString& payType = QStringLiteral("Cash"));
    qint64 product(const QString& partNumber, const QString& barcode, const QString& price,
                   int onHand = 10);
    qint64 count(const QString& table);

private:
    qint64 insert(const QString& statement, const QVariantList& values);
    data::Database& m_database;
};

} // namespace testsupport
