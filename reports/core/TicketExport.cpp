/*
 * Writes the tickets of a range of sale dates to a CSV file, whatever their status or kind.
 * exportTickets checks the dates and the file before it reads anything, then runs one statement
 * for the tickets and has tickets::readTicketSums add up their amounts under the same condition.
 * data::writeCsv asks a lambda for the rows, which steps through the tickets and joins each to its
 * sums by id.
 */
#include "TicketExport.h"

#include "data/NumberFormat.h"
#include "data/OutputFile.h"
#include "shop/core/ShopSettings.h"
#include "tickets/core/TicketSums.h"

#include <QCoreApplication>

namespace {

// The context the translations of this file's texts are kept under.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(TicketExport)
};

} // namespace

namespace reports {

namespace {

const QString soldIn = QStringLiteral("s.saledate >= ? AND s.saledate < ?");

// A null stamp, as of a ticket without a closing date, leaves its cell empty. Text is passed on as
// stored, only trimmed, and not brought into the format used for dates.
QString stampText(const QVariant& stamp) {
    if (stamp.isNull()) {
        return {};
    }
    if (stamp.typeId() == QMetaType::QDateTime) {
        return stamp.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    }
    return data::trimSpaces(stamp.toString());
}

} // namespace

data::Report exportTickets(data::Database& database, const QDate& from, const QDate& to,
                           const QString& file) {
    if (!from.isValid() || !to.isValid() || to < from) {
        return data::Outcome(data::ErrorKind::Other,
                             Text::tr("The export needs a first day on or before its last day."));
    }
    if (const QString problem = data::shopFileProblem(database.where(), file); !problem.isEmpty()) {
        return data::Outcome(data::ErrorKind::Refused, problem);
    }
    const QVariantList range{tickets::dayStart(from), tickets::dayStart(to.addDays(1))};
    data::RecordSet tickets;
    data::Outcome error = database.run(
        QStringLiteral("SELECT s.id, s.saledate, s.closedat, s.status, c.lastname, c.firstname, "
                       "s.year, s.make, s.model, s.kind, s.originalid FROM sales s JOIN customer "
                       "c ON c.id = "
                       "s.customerid WHERE ") +
            soldIn + QStringLiteral(" ORDER BY s.saledate, s.id"),
        range, &tickets);
    const int taxRate = shop::ShopSettingsStore(database).taxRate();
    // Not read when the ticket list failed, so that `error` keeps that failure; the one check
    // below then covers both readings.
    const auto sums = error.failed()
                          ? std::nullopt
                          : tickets::readTicketSums(database, soldIn, range, taxRate, &error);
    if (!sums) {
        return data::Outcome(data::ErrorKind::Other,
                             Text::tr("The export failed: %1").arg(error.description));
    }
    // The names must stay in the order the row is built in: the id, two stamps, six text columns,
    // six amounts, the kind and the original ticket, 17 in all.
    const QStringList header = {
        QStringLiteral("Ticket"), QStringLiteral("Sale Date"),      QStringLiteral("Finalized"),
        QStringLiteral("Status"), QStringLiteral("Last Name"),      QStringLiteral("First Name"),
        QStringLiteral("Year"),   QStringLiteral("Make"),           QStringLiteral("Model"),
        QStringLiteral("Parts"),  QStringLiteral("Labor"),          QStringLiteral("Tax"),
        QStringLiteral("Total"),  QStringLiteral("Payments"),       QStringLiteral("Balance"),
        QStringLiteral("Kind"),   QStringLiteral("Original Ticket")};
    QString problem;
    const qsizetype count = tickets.count();
    const bool written = data::writeCsv(
        file, header,
        [&]() -> std::optional<QStringList> {
            if (tickets.eof()) {
                return std::nullopt;
            }
            tickets::TicketTotals totals = sums->totals.value(tickets.value(0).toLongLong());
            totals.taxRate = taxRate;
            QStringList row{tickets.value(0).toString(), stampText(tickets.value(1)),
                            stampText(tickets.value(2))};
            // Status to model, by their place in the SELECT: a column put in before them there
            // shifts these numbers.
            for (int column = 3; column <= 8; ++column) {
                row.append(data::trimSpaces(data::storedText(tickets.value(column))));
            }
            for (const data::Money amount : {totals.subTotal(), totals.install, totals.tax(),
                                             totals.total(), totals.payments, totals.balance()}) {
                row.append(amount.toText());
            }
            row.append(tickets.value(9).toString());
            row.append(tickets.value(10).isNull() ? QString() : tickets.value(10).toString());
            // Only after the last value is read, as the values come from the current ticket.
            tickets.moveNext();
            return row;
        },
        &problem);
    if (!written) {
        return data::Outcome(data::ErrorKind::Other, problem);
    }
    // The file name goes in last, so that a "%1" within it is not taken for the count's place.
    return data::Report(Text::tr("%1 tickets written to %2.").arg(count).arg(file));
}

} // namespace reports
