/*
 * Adds up a range of days into one DayReport: the finalized sales, the returns apart from them,
 * the tickets still open and the chart's bars. readDayReport checks the dates and has a
 * ReportReader fill its report step by step. Each step runs one statement for the tickets and has
 * tickets::readTicketSums add up the amounts under the same conditions, then matches the two by
 * id. The chart is laid out before the finalized tickets are read, as their totals go into its
 * bars. The first step to fail ends the reading with its error.
 */
#include "DayReport.h"

#include "data/NumberFormat.h"
#include "shop/core/ShopSettings.h"
#include "tickets/core/TicketSums.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>

namespace {

// The context the translations of this file's texts are kept under.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(DayReport)
};

} // namespace

namespace reports {

using data::Money;
using data::Outcome;
using data::RecordSet;

namespace {

// Counts both end days, while emptyChart compares daysTo: 1 January to 3 March of a common year is
// 62 days, daysTo gives 61 and the bars are daily; one day more gives 62 and they are monthly.
constexpr int longestDailyChart = 62;

const QString finalizedIn =
    QStringLiteral("upper(trim(s.status)) = 'CLOSE' AND coalesce(s.closedat, s.saledate) >= ? "
                   "AND coalesce(s.closedat, s.saledate) < ?");
// Goes by the sale date alone, and keeps out estimates but not returns that are still open.
const QString openedIn =
    QStringLiteral("upper(trim(s.status)) = 'OPEN' AND s.kind <> 'estimate' AND s.saledate >= ? "
                   "AND s.saledate < ?");

// A stamp may come as a date and time or as text. Of text only the first ten characters are read,
// "2024-03-05 14:20:00" giving 5 March 2024; anything but an ISO date there gives an invalid
// QDate.
QDate dayOf(const QVariant& stamp) {
    if (stamp.typeId() == QMetaType::QDateTime) {
        return stamp.toDateTime().date();
    }
    return QDate::fromString(data::trimSpaces(stamp.toString()).left(10), Qt::ISODate);
}

// The bars rise by start date, which addToChart counts on. Monthly bars begin on the first of the
// month even when the range does not: 15 January to 20 April gives bars from 1 January, 1
// February, 1 March and 1 April.
QList<Takings> emptyChart(const QDate& from, const QDate& to) {
    QList<Takings> bars;
    const bool daily = from.daysTo(to) < longestDailyChart;
    QDate start = daily ? from : QDate(from.year(), from.month(), 1);
    while (start <= to) {
        const QString label = daily ? QLocale().toString(start, QStringLiteral("d MMM"))
                                    : QLocale().toString(start, QStringLiteral("MMM yyyy"));
        bars.append({start, label, Money()});
        start = daily ? start.addDays(1) : start.addMonths(1);
    }
    return bars;
}

// Looks from the last bar back for one that starts on or before the day: with bars from 1 March
// and 1 April, 10 March passes the second and lands in the first. Without bars, nothing is added.
void addToChart(QList<Takings>& bars, const QDate& day, Money total) {
    for (auto bar = bars.rbegin(); bar != bars.rend(); ++bar) {
        if (bar->start <= day) {
            bar->total += total;
            return;
        }
    }
}

class ReportReader final {
public:
    // The range ends before the start of the day after `to`, so that the whole last day counts,
    // whatever the hour.
    ReportReader(data::Database& database, const QDate& from, const QDate& to)
        : m_database(database)
        , m_range{tickets::dayStart(from), tickets::dayStart(to.addDays(1))} {
        m_report.from = from;
        m_report.to = to;
    }

    Outcome read(int taxRate);
    DayReport& report() { return m_report; }

private:
    Outcome readFinalized(int taxRate);
    void addSale(const tickets::TicketTotals& totals);
    void addReturn(const tickets::TicketTotals& totals);
    Outcome readStillOpen(int taxRate);

    data::Database& m_database;
    QVariantList m_range;
    // Figures are added to it and never reset, so a reader serves for one read only.
    DayReport m_report;
};

Outcome ReportReader::read(int taxRate) {
    m_report.taxRate = taxRate;
    if (m_report.from < m_report.to) {
        m_report.takings = emptyChart(m_report.from, m_report.to);
    }
    if (Outcome error = readFinalized(taxRate); error.failed()) {
        return error;
    }
    return readStillOpen(taxRate);
}

Outcome ReportReader::readFinalized(int taxRate) {
    RecordSet tickets;
    if (Outcome error = m_database.run(
            QStringLiteral("SELECT s.id, coalesce(s.closedat, s.saledate), s.kind FROM sales s "
                           "WHERE ") +
                finalizedIn,
            m_range, &tickets);
        error.failed()) {
        return error;
    }
    Outcome error;
    const auto sales =
        tickets::readTicketSums(m_database, finalizedIn + QStringLiteral(" AND s.kind <> 'return'"),
                                m_range, taxRate, &error);
    // Skipped once the sales have failed, so that `error` still holds that failure when it is
    // returned below.
    const auto returns =
        sales ? tickets::readTicketSums(m_database,
                                        finalizedIn + QStringLiteral(" AND s.kind = 'return'"),
                                        m_range, taxRate, &error)
              : std::nullopt;
    if (!sales || !returns) {
        return error;
    }
    for (; !tickets.eof(); tickets.moveNext()) {
        const qint64 id = tickets.value(0).toLongLong();
        const bool isReturn = tickets.value(2).toString() == u"return";
        tickets::TicketTotals totals = (isReturn ? returns : sales)->totals.value(id);
        totals.taxRate = taxRate;
        if (isReturn) {
            addReturn(totals);
        } else {
            addSale(totals);
        }
        // Done for both kinds: a sale of 500 and a return of -120 on one day leave 380 in its bar.
        addToChart(m_report.takings, dayOf(tickets.value(1)), totals.total());
    }
    for (auto kind = sales->paymentsByKind.cbegin(); kind != sales->paymentsByKind.cend(); ++kind) {
        m_report.paymentsByKind.append({kind.key(), kind.value()});
    }
    for (auto kind = returns->paymentsByKind.cbegin(); kind != returns->paymentsByKind.cend();
         ++kind) {
        m_report.returns.refundsByKind.append({kind.key(), kind.value()});
    }
    return {};
}

void ReportReader::addSale(const tickets::TicketTotals& totals) {
    ++m_report.finalized;
    m_report.parts += totals.subTotal();
    m_report.install += totals.install;
    m_report.tax += totals.tax();
    m_report.total += totals.total();
    m_report.payments += totals.payments;
    m_report.balance += totals.balance();
}

// Amounts are added with the sign they have, not turned around, so that netTakings can simply add
// the two totals. Refunds are not summed here but listed by kind in readFinalized.
void ReportReader::addReturn(const tickets::TicketTotals& totals) {
    ReturnFigures& returns = m_report.returns;
    ++returns.count;
    returns.parts += totals.subTotal();
    returns.install += totals.install;
    returns.tax += totals.tax();
    returns.total += totals.total();
}

Outcome ReportReader::readStillOpen(int taxRate) {
    RecordSet tickets;
    if (Outcome error = m_database.run(QStringLiteral("SELECT s.id FROM sales s WHERE ") + openedIn,
                                       m_range, &tickets);
        error.failed()) {
        return error;
    }
    Outcome error;
    const auto sums = tickets::readTicketSums(m_database, openedIn, m_range, taxRate, &error);
    if (!sums) {
        return error;
    }
    for (; !tickets.eof(); tickets.moveNext()) {
        tickets::TicketTotals totals = sums->totals.value(tickets.value(0).toLongLong());
        totals.taxRate = taxRate;
        ++m_report.stillOpen;
        m_report.stillOpenTotal += totals.total();
    }
    return {};
}

} // namespace

data::Result<DayReport> readDayReport(data::Database& database, const QDate& from,
                                      const QDate& to) {
    if (!from.isValid() || !to.isValid() || to < from) {
        return Outcome(data::ErrorKind::Refused,
                       Text::tr("The report needs a first day on or before its last day."));
    }
    ReportReader reader(database, from, to);
    if (const Outcome error = reader.read(shop::ShopSettingsStore(database).taxRate());
        error.failed()) {
        return Outcome(error.kind,
                       Text::tr("The day report could not be read: %1").arg(error.description),
                       error.detail);
    }
    return reader.report();
}

} // namespace reports
