#pragma once

#include "data/Database.h"

class QRandomGenerator;

namespace bench {

// One of the texts, chosen by the generator.
const QString& pick(QRandomGenerator& random, const QStringList& list);

// Made-up history is written as it stands, without an audit row per line: while this lives,
// the database's audit and finalized-ticket triggers are set aside (in the transaction under
// way, where there is one); they are put back when it goes.
class TrailSetAside final {
public:
    explicit TrailSetAside(data::Database& database);
    ~TrailSetAside();
    Q_DISABLE_COPY_MOVE(TrailSetAside)

private:
    void alterTriggers(const QString& how);

    data::Database& m_database;
    QStringList m_sqliteTriggers;
};

// Adds `count` generated customers with realistic names, phones and addresses, in batches.
bool addCustomers(data::Database& database, int count);
// Adds `count` generated products (part numbers "P-1", "P-2", ...), and open tickets that carry
// `openLines` equipment lines of them, so the stock list has units to take off.
bool addProducts(data::Database& database, int count, int openLines);

// Adds `count` tickets of the customers there are, sold over three years with their vehicles,
// most finalized, with `lines` equipment lines among them in all (part numbers "P-n",
// descriptions from a car-audio vocabulary).
bool addTickets(data::Database& database, int count, int lines);

// Grows the shop in the database itself, a statement per table, so that a chain's data (a
// million customers) is made in seconds: customers with the same names, phones and addresses as
// addCustomers(), products "P-n" as addProducts() (without open tickets), and tickets with their
// equipment lines as addTickets().
struct ShopSize {
    int customers = 0;
    int products = 0;
    int tickets = 0;
    int lines = 0;
};
bool growShop(data::Database& database, const ShopSize& size);

} // namespace bench
