#pragma once

#include "data/Database.h"
#include "data/Money.h"

#include <QDate>
#include <QList>

namespace reports {

// Takings of one bar of the chart: a day, or a month when the range is long.
struct Takings {
    QDate start;
    QString label;
    data::Money total;
};

// The returns finalized in the days: how many, what they took back (below zero), and how the
// refunds were paid, by kind.
struct ReturnFigures {
    int count = 0;
    data::Money parts;
    data::Money install;
    data::Money tax;
    data::Money total;
    QList<std::pair<QString, data::Money>> refundsByKind;
};

// The day's takings, or a range of days': the tickets finalized in it (a ticket finalized
// before finalizing was dated counts on its sale date), what they came to and how they were
// paid, and the tickets opened in it that are still open. Each ticket's totals are its
// invoice's, to the cent.
struct DayReport {
    QDate from;
    QDate to;
    int finalized = 0;
    data::Money parts;
    data::Money install;
    data::Money tax;
    data::Money total;
    data::Money payments;
    data::Money balance; // still owed on the finalized tickets (total less payments)
    QList<std::pair<QString, data::Money>> paymentsByKind;
    int stillOpen = 0;
    data::Money stillOpenTotal;
    QList<Takings> takings; // one per day, or per month over 62 days; empty for one day
    int taxRate = 0;
    ReturnFigures returns; // apart from the sales above; the chart nets them in
    // The sales' total and the returns' (below zero) together.
    data::Money netTakings() const { return total + returns.total; }
};

// Reads the report for the dates, both included.
data::Result<DayReport> readDayReport(data::Database& database, const QDate& from, const QDate& to);

} // namespace reports
