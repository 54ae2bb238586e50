#pragma once

#include "data/Database.h"
#include "data/KeysetPages.h"

#include <QList>
#include <QString>
#include <memory>
#include <optional>

namespace customers {

// A customer's record. Texts keep null as a null QString; the phones are the stored digits.
struct Customer {
    qint64 id = 0;
    bool found = false; // false when no customer has the id
    QString firstName;
    QString lastName;
    QString phone1;
    QString phone2;
    QString phone3;
    QString address1;
    QString address2;
    QString city;
    QString state;
    QString zipCode;
    QString email;
    std::optional<int> preferPhone; // 0 home, 1 work, 2 cell; nothing when not stored or unreadable
};

// What the clerk typed into the search boxes; each text, trimmed, is a prefix the field must
// begin with (names ignoring letter case); an empty text lets every customer through.
struct CustomerFilter {
    QString lastName;
    QString firstName;
    QString phone;
};

// The orders the customer list can be shown in: as added, or by one of its columns (letter
// case ignored, then as added).
enum class CustomerOrder { Added, LastName, FirstName, Phone, Address };

struct StateCode {
    qint64 id = 0;
    QString code;
};

// The customers a search found, in the order they were added, read without copying.
class CustomerList final : public data::RowList {
public:
    CustomerList() = default;
    explicit CustomerList(data::RecordSet rows);

    QVariant lastName(qsizetype row) const { return value(row, LastName); }
    QVariant firstName(qsizetype row) const { return value(row, FirstName); }
    QVariant phone(qsizetype row) const { return value(row, Phone); }
    QVariant address(qsizetype row) const { return value(row, Address); }
    QVariant zipCode(qsizetype row) const { return value(row, ZipCode); }

private:
    enum Column { Id, LastName, FirstName, Phone, Address, ZipCode };
};

// The shop's customer operations, for any front end. Each hands back what came of it, a failure
// with the sentence to tell the clerk. The caller owns the store; it holds a reference to the
// database.
class CustomerStore final {
public:
    explicit CustomerStore(data::Database& database);
    Q_DISABLE_COPY_MOVE(CustomerStore)

    data::Result<CustomerList> search(const CustomerFilter& filter);
    // The same customers, read a page at a time in the order asked for; its failed() and
    // failure() tell when the search could not be counted.
    std::unique_ptr<data::KeysetPages>
    searchPages(const CustomerFilter& filter, CustomerOrder order, bool descending,
                int wholeList = data::KeysetPages::wholeListRows);
    // found = false for an unknown id.
    data::Result<Customer> readCustomer(qint64 id);
    // A new customer named "enter name", ready for the clerk to fill in.
    data::Result<qint64> createCustomer();
    enum class SaveOutcome { Saved, NothingChanged };
    // Writes the fields of `after` that differ from `before` (texts compared and written trimmed
    // of spaces), and nothing else: a change made meanwhile at another workstation to another
    // field stays. The state is left out unless withState (when the state list could not be
    // shown, the clerk cannot have chosen one). A customer gone meanwhile fails as Gone.
    data::Result<SaveOutcome> saveChanges(const Customer& before, const Customer& after,
                                          bool withState = true);
    // The state codes in alphabetical order.
    data::Result<QList<StateCode>> states();

private:
    data::Database& m_database;
};

} // namespace customers
