#pragma once

#include "data/BackgroundCount.h"
#include "data/Database.h"
#include "tickets/core/TicketTotals.h"

#include <QDate>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QVariant>

namespace reports {

// What the clerk looks for: every box left empty matches everything. Names, make, model, part
// and model numbers match from their start and ignore letter case; the year matches whole;
// words of two characters or more match the start of words of an equipment line's description;
// dates include both ends.
struct HistoryFilter {
    enum class Status { Any, Open, Closed };

    QString customer; // last or first name
    QString year;
    QString make;
    QString model;
    QString item; // a part or model number, or words of a line's description
    QDate from;
    QDate to;
    Status status = Status::Any;

    bool operator==(const HistoryFilter&) const = default;
};

struct HistoryRow {
    qint64 id = 0;
    qint64 customerId = 0;
    QVariant saleDate;
    QString lastName;
    QString firstName;
    QString year;
    QString make;
    QString model;
    QString status;
    qint64 originalId = 0;  // a return's original
    qint64 firstReturn = 0; // a sale's first return, and how many it has
    qint64 returns = 0;
    bool isEstimate = false;
    QDate validUntil;
    tickets::TicketTotals totals;
};

// Where a page of the history starts: next to the ticket with this sale date and number.
struct HistoryKey {
    QVariant saleDate;
    qint64 id = 0;
};

// A page of the history, newest first: up to `limit` tickets older than the key (from the
// newest when there is none), or with `newer` the tickets newer than it, nearest first (from
// the oldest when there is no key). With `including`, the key's own ticket comes first when
// it is there. A later page of the same search (`sameSearch`, or any page with a key) keeps the
// conditions its first page chose; a first page without it chooses them afresh.
struct HistoryPage {
    std::optional<HistoryKey> from;
    bool newer = false;
    bool including = false;
    bool sameSearch = false;
    int limit = 100;
};

// What bounds the tickets a filter can find, for a guess at their number and place: the sale
// date of the oldest (no earlier than the filter's first day) and how many tickets there are
// at most.
struct HistoryBounds {
    QDateTime oldest;
    int most = 0;
};

// Finds tickets for the vehicle history, newest first, a page at a time: the next page starts
// after the last row of the one before (by sale date and number), so a page costs the same
// wherever it is in the list. A failure comes back with its sentence for the clerk.
class TicketHistory final {
public:
    explicit TicketHistory(data::Database& database);

    // Up to `limit` tickets after `after` (from the newest when none).
    data::Result<QList<HistoryRow>> search(const HistoryFilter& filter,
                                           const HistoryRow* after = nullptr, int limit = 100);
    data::Result<QList<HistoryRow>> search(const HistoryFilter& filter, const HistoryPage& page);
    data::Result<HistoryBounds> bounds(const HistoryFilter& filter);
    // Counts, away from the clerk's keystrokes, the tickets the last search's filter finds
    // (its page aside).
    data::PendingCount countLastSearch(std::function<void(qint64)> done) const;

private:
    data::Outcome addTotals(QList<HistoryRow>& rows, int taxRate);
    data::Outcome readShopBounds();
    static data::Outcome searchFailed(const data::Outcome& error);

    // The last search's conditions, built (with the probes that choose them) at its first page
    // and kept for its other pages, with the tax rate its totals are worked out at.
    struct Search {
        HistoryFilter filter;
        QString tickets;
        QString key;
        QString conditions;
        QVariantList values;
        QString newestFirst;
        QString oldestFirst;
        int taxRate = 0;
    };

    data::Database& m_database;
    std::optional<Search> m_last;
    // Counts of matches, by statement and values, that chose how a search picks its pages.
    QHash<QString, int> m_counts;
    // The shop's oldest ticket and its span of numbers, read again after a few seconds: they
    // only guess a list's length until it is counted.
    HistoryBounds m_shopBounds;
    QElapsedTimer m_shopBoundsAge;
};

// The words of a search text: runs of letters and digits, in order.
QStringList searchWords(const QString& text);

} // namespace reports
