#pragma once

#include "TicketTotals.h"
#include "data/Database.h"

#include <QDate>
#include <QHash>
#include <QMap>

namespace tickets {

// Exact totals of many tickets at once, summed line by line in cents as a single ticket's
// are, so that every list and report agrees to the cent with the invoices.
struct TicketSums {
    QHash<qint64, TicketTotals> totals;
    // Every payment of the tickets, summed by its description as typed (trimmed).
    QMap<QString, data::Money> paymentsByKind;
};

// The start of a day as sale and finalize dates are compared with: "2026-06-01 00:00:00".
QString dayStart(const QDate& day);

// The sums of the tickets a condition on the sales row `s` picks (its values bound in order).
// A ticket without lines or payments has no entry: its totals are all 0.00.
std::optional<TicketSums> readTicketSums(data::Database& database, const QString& condition,
                                         const QVariantList& values, int taxRate,
                                         data::Outcome* error);

} // namespace tickets
