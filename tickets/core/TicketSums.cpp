/*
 * Adds up the equipment, install work and payments of the tickets a condition picks, in exact
 * cents. One UNION ALL query returns rows of the three kinds; the loop adds each row's amount to
 * its own ticket's totals, and payments are summed a second time by description across all the
 * tickets. A failed query leaves its reason in the error outcome and returns no sums, which keeps
 * it apart from a condition that matched nothing.
 */
#include "TicketSums.h"

#include "data/NumberFormat.h"

namespace tickets {

using data::Money;
using data::Outcome;
using data::RecordSet;

namespace {

// A value that does not read as money counts as 0.00, so its row adds nothing to the sums.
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

// The lines, install work and payments of the tickets in one statement, each row marked with
// its kind: one round trip to the server for a screen of tickets.
std::optional<TicketSums> readTicketSums(data::Database& database, const QString& condition,
                                         const QVariantList& values, int taxRate, Outcome* error) {
    const QString each = QStringLiteral("SELECT %1 AS kind, x.salesid, %2 FROM %3 x JOIN sales s "
                                        "ON s.id = x.salesid WHERE %4");
    const QString statement =
        QStringList{each.arg(QStringLiteral("1"),
                             QStringLiteral("x.price AS amount, x.quantity, NULL AS description"),
                             QStringLiteral("salesitem"), condition),
                    each.arg(QStringLiteral("2"), QStringLiteral("x.charge, x.quantity, NULL"),
                             QStringLiteral("saleslabor"), condition),
                    each.arg(QStringLiteral("3"), QStringLiteral("x.amount, NULL, x.description"),
                             QStringLiteral("payment"), condition)}
            .join(QStringLiteral(" UNION ALL "));
    // The condition stands in all three SELECTs, so its values are bound three times over: a
    // condition with two values binds six.
    RecordSet rows;
    *error = database.run(statement, values + values + values, &rows);
    if (error->failed()) {
        return std::nullopt;
    }
    TicketSums sums;
    for (; !rows.eof(); rows.moveNext()) {
        TicketTotals& totals = sums.totals[rows.value(1).toLongLong()];
        totals.taxRate = taxRate;
        const Money amount = moneyOf(rows.value(2));
        switch (rows.value(0).toInt()) {
        case 1:
            totals.addEquipment(amount, quantityOf(rows.value(3)));
            break;
        case 2:
            totals.addInstall(amount, quantityOf(rows.value(3)));
            break;
        default:
            totals.addPayment(amount);
            sums.paymentsByKind[data::trimSpaces(data::storedText(rows.value(4)))] += amount;
        }
    }
    return sums;
}

} // namespace tickets
