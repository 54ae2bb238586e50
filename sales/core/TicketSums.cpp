/*
 * Sums equipment, install work and payments for a whole set of tickets in three reads, one per
 * line table, each joined to the sales row so that one condition picks the tickets. Rows add into
 * a single entry per ticket id, and payments also into a map by kind. The first read that fails
 * ends the work: the caller then gets no sums, and the error holds the reason.
 */
#include "TicketSums.h"

#include "data/NumberFormat.h"

namespace sales {

using data::Money;
using data::Outcome;
using data::RecordSet;

namespace {

// An amount that cannot be read as money counts as 0.00, so one such row does not stop the sum.
Money moneyOf(const QVariant& value) {
    return Money::fromVariant(value).value_or(Money());
}

qint64 quantityOf(const QVariant& value) {
    return value.isNull() ? 0 : value.toLongLong();
}

} // namespace

QString dayStart(const QDate& day) {
    return day.startOfDay().toString(QStringLiteral("yyyy-MM-dd 00:00:00"));
}

std::optional<TicketSums> readTicketSums(data::Database& database, const QString& condition,
                                         const QVariantList& values, int taxRate, Outcome* error) {
    TicketSums sums;
    const auto read = [&](const QString& columns, const char* table, auto add) {
        RecordSet rows;
        *error = database.run(QStringLiteral("SELECT x.salesid, %1 FROM %2 x JOIN sales s ON "
                                             "s.id = x.salesid WHERE %3")
                                  .arg(columns, QLatin1String(table), condition),
                              values, &rows);
        for (; !error->failed() && !rows.eof(); rows.moveNext()) {
            // The first row met for a ticket creates its entry at the default rate, so the
            // caller's rate is put in with every row.
            TicketTotals& totals = sums.totals[rows.value(0).toLongLong()];
            totals.taxRate = taxRate;
            add(totals, rows);
        }
        return !error->failed();
    };
    const bool readAll =
        read(QStringLiteral("x.price, x.quantity"), "salesitem",
             [](TicketTotals& totals, const RecordSet& row) {
                 totals.addEquipment(moneyOf(row.value(1)), quantityOf(row.value(2)));
             }) &&
        read(QStringLiteral("x.charge, x.quantity"), "saleslabor",
             [](TicketTotals& totals, const RecordSet& row) {
                 totals.addInstall(moneyOf(row.value(1)), quantityOf(row.value(2)));
             }) &&
        read(QStringLiteral("x.amount, x.description"), "payment",
             [&sums](TicketTotals& totals, const RecordSet& row) {
                 const Money amount = moneyOf(row.value(1));
                 totals.addPayment(amount);
                 sums.paymentsByKind[data::trimSpaces(data::storedText(row.value(2)))] += amount;
             });
    if (!readAll) {
        return std::nullopt;
    }
    return sums;
}

} // namespace sales
