/*
 * Moves customers between CSV files and the customer table by handing a description of the data to
 * the shared CSV routines. Import works from a column table that pairs database columns with the
 * headings a file may use; export pairs a fixed heading list with a query. Both sides must agree,
 * so that an exported file can be read back in.
 */
#include "CustomerExchange.h"

namespace customers {

using Kind = data::ImportColumn::Kind;

// An entry gives the database column, the headings accepted for it, its kind and a number. The
// numbers for names, address lines, city, zip and email equal the lengths the record panel sets on
// its boxes, and a phone's 10 is its 3 + 3 + 4 boxes.
QList<data::ImportColumn> customerColumns() {
    return {{QStringLiteral("lastname"),
             {QStringLiteral("Last Name"), QStringLiteral("Surname")},
             Kind::Text,
             50},
            {QStringLiteral("firstname"), {QStringLiteral("First Name")}, Kind::Text, 50},
            {QStringLiteral("phone1"),
             {QStringLiteral("Phone"), QStringLiteral("Home Phone"), QStringLiteral("Phone 1")},
             Kind::Phone,
             10},
            {QStringLiteral("phone2"),
             {QStringLiteral("Work Phone"), QStringLiteral("Phone 2")},
             Kind::Phone,
             10},
            {QStringLiteral("phone3"),
             {QStringLiteral("Cell Phone"), QStringLiteral("Phone 3")},
             Kind::Phone,
             10},
            {QStringLiteral("address1"),
             {QStringLiteral("Address"), QStringLiteral("Address 1")},
             Kind::Text,
             50},
            {QStringLiteral("address2"), {QStringLiteral("Address 2")}, Kind::Text, 50},
            {QStringLiteral("city"), {QStringLiteral("City")}, Kind::Text, 50},
            {QStringLiteral("state"), {QStringLiteral("State")}, Kind::Text, 2},
            {QStringLiteral("zipcode"),
             {QStringLiteral("Zip"), QStringLiteral("Zip Code")},
             Kind::Text,
             10},
            {QStringLiteral("email"),
             {QStringLiteral("Email"), QStringLiteral("E-mail")},
             Kind::Text,
             100}};
}

data::Report importCustomers(data::Database& database, const QString& file, bool dryRun,
                             const std::function<void(qsizetype, qsizetype)>& progress) {
    return data::importCsv(database, file, QStringLiteral("customer"), customerColumns(), dryRun,
                           progress);
}

// Headings and selected columns pair up by position, eleven of each, so a change to one list needs
// the same change in the other. The headings used are all accepted by customerColumns.
data::Report exportCustomers(data::Database& database, const QString& file) {
    return data::exportCsv(
        database, file,
        {QStringLiteral("Last Name"), QStringLiteral("First Name"), QStringLiteral("Phone"),
         QStringLiteral("Work Phone"), QStringLiteral("Cell Phone"), QStringLiteral("Address"),
         QStringLiteral("Address 2"), QStringLiteral("City"), QStringLiteral("State"),
         QStringLiteral("Zip"), QStringLiteral("Email")},
        QStringLiteral("SELECT lastname, firstname, phone1, phone2, phone3, address1, address2, "
                       "city, state, zipcode, email FROM customer ORDER BY id"));
}

} // namespace customers
