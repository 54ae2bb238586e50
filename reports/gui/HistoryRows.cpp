/*
 * Feeds a paged list with history tickets, turning rows into cells with a key of sale date and
 * number. open() reads the first page before handing the object out, and from that page estimates
 * the list's length. Later reads ask TicketHistory for pages next to a key, as part of the same
 * search. The search state lives in the shared TicketHistory, so countExactly counts whatever was
 * searched there last.
 */
#include "HistoryRows.h"

#include "data/NumberFormat.h"
#include "tickets/core/Ticket.h"

#include <limits>

namespace reports {

namespace {

QString vehicleText(const HistoryRow& row) {
    QStringList parts;
    for (const QString& part : {row.year, row.make, row.model}) {
        if (!data::trimSpaces(part).isEmpty()) {
            parts.append(data::trimSpaces(part));
        }
    }
    return parts.join(u' ');
}

QString customerText(const HistoryRow& row) {
    const QString last = data::trimSpaces(row.lastName);
    const QString first = data::trimSpaces(row.firstName);
    return first.isEmpty() ? last : last + QStringLiteral(", ") + first;
}

std::vector<controls::PagedRow> pagedRows(const QList<HistoryRow>& rows) {
    std::vector<controls::PagedRow> paged;
    paged.reserve(static_cast<size_t>(rows.size()));
    for (const HistoryRow& row : rows) {
        // The key's order, date and then number, is the one read() takes apart again.
        paged.push_back({{row.saleDate, row.id}, historyCells(row)});
    }
    return paged;
}

} // namespace

std::vector<controls::CellData> historyCells(const HistoryRow& row) {
    std::vector<controls::CellData> cells(6);
    // A ticket with an original is a return, so a number other than zero there marks it as one.
    cells[0].text = tickets::ticketNumberText(row.id, row.originalId != 0, row.isEstimate);
    cells[0].itemData = row.id;
    cells[1].text = data::dateTimeText(row.saleDate);
    cells[2].text = customerText(row);
    cells[2].itemData = row.customerId;
    cells[3].text = vehicleText(row);
    cells[4].text =
        row.isEstimate
            ? tickets::estimateStatusText(row.status, row.validUntil, QDate::currentDate())
            : tickets::statusText(row.status, row.originalId, row.firstReturn, row.returns);
    cells[5].text = data::formatNumber(row.totals.total(), u"0.00");
    cells[5].flags = controls::CellFlag::AlignRight;
    return cells;
}

HistoryRows::HistoryRows(TicketHistory& history, const HistoryFilter& filter, int firstPage,
                         controls::Messages& messages)
    : m_history(history)
    , m_messages(messages)
    , m_filter(filter)
    , m_firstPageSize(firstPage) {}

std::unique_ptr<HistoryRows> HistoryRows::open(TicketHistory& history, const HistoryFilter& filter,
                                               int firstPage, controls::Messages& messages) {
    std::unique_ptr<HistoryRows> rows(new HistoryRows(history, filter, firstPage, messages));
    if (!rows->readFirstPage()) {
        return nullptr;
    }
    return rows;
}

bool HistoryRows::readFirstPage() {
    // sameSearch stays false here, so the search chooses its conditions afresh; the pages in
    // read() then keep them.
    HistoryPage page;
    page.limit = m_firstPageSize;
    const auto first = m_history.search(m_filter, page);
    if (!first) {
        m_messages.tell(first.failure());
        return false;
    }
    if (!estimate(*first)) {
        return false;
    }
    m_firstPage = pagedRows(*first);
    return true;
}

// A short first page is the whole list. Otherwise the tickets are taken to be spread over time
// as the first page is: as many as fit between the newest and the oldest date at its pace.
bool HistoryRows::estimate(const QList<HistoryRow>& first) {
    m_exact = first.size() < m_firstPageSize;
    m_count = static_cast<int>(first.size());
    if (m_exact) {
        return true;
    }
    const auto bounds = m_history.bounds(m_filter);
    if (!bounds) {
        m_messages.tell(bounds.failure());
        return false;
    }
    m_newest = data::storedDateTime(first.constFirst().saleDate);
    m_oldest = bounds->oldest;
    const QDateTime last = data::storedDateTime(first.constLast().saleDate);
    // Never below the page size, as std::clamp needs its lower limit to be no greater than its
    // upper one.
    const int most = std::max(bounds->most, m_firstPageSize);
    const qint64 seen = m_newest.isValid() && last.isValid() ? last.secsTo(m_newest) : 0;
    const qint64 span = m_newest.isValid() && m_oldest.isValid() ? m_oldest.secsTo(m_newest) : 0;
    // No pace can be worked out when the page's tickets share one second or a date is not valid,
    // and seen would be a zero divisor. The upper bound then serves as the count.
    if (seen <= 0 || span < seen) {
        m_count = most;
        return true;
    }
    // A page of 100 tickets covering 10 days, with the oldest 365 days back, gives 100 * 365 / 10
    // = 3650.
    const double guess = static_cast<double>(m_firstPageSize) * static_cast<double>(span) /
                         static_cast<double>(seen);
    m_count = static_cast<int>(
        std::clamp(guess, static_cast<double>(m_firstPageSize), static_cast<double>(most)));
    return true;
}

std::optional<std::vector<controls::PagedRow>>
HistoryRows::read(const QVariantList& key, Direction direction, int count, bool including) {
    const bool fromNewest = key.isEmpty() && direction == Direction::Forward;
    // The first page serves the list's first read, and any read from the start of a list it
    // holds whole.
    if (fromNewest && !m_firstPage.empty() &&
        (count <= static_cast<int>(m_firstPage.size()) || m_exact)) {
        // The kept page is handed out once and emptied, so a later read from the top asks the
        // database and sees new tickets.
        std::vector<controls::PagedRow> rows = std::exchange(m_firstPage, {});
        rows.resize(std::min(rows.size(), static_cast<size_t>(count)));
        return rows;
    }
    HistoryPage page;
    if (key.size() == 2) {
        page.from = HistoryKey{key[0], key[1].toLongLong()};
    }
    page.newer = direction == Direction::Backward;
    page.including = including;
    // Keeps the conditions chosen at the first page, so that the pages fit together.
    page.sameSearch = true;
    page.limit = count;
    const auto rows = m_history.search(m_filter, page);
    if (!rows) {
        m_messages.tell(rows.failure());
        return std::nullopt;
    }
    return pagedRows(*rows);
}

// The tickets of the date as far back from the newest as the fraction says, and older.
QVariantList HistoryRows::keyNear(double fraction) {
    // The dates are not set for a list whose first page was all of it; an empty key then stands
    // for no place.
    if (!m_newest.isValid() || !m_oldest.isValid()) {
        return {};
    }
    // Fraction 0 is the newest date and 1 the oldest; 0.25 of a span of 400 days goes 100 days
    // back.
    const auto back =
        static_cast<qint64>(fraction * static_cast<double>(m_oldest.secsTo(m_newest)));
    // The highest possible number puts the key ahead of all tickets of that same second, so none
    // of them is skipped.
    return {m_newest.addSecs(-back).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
            std::numeric_limits<qint64>::max()};
}

data::PendingCount HistoryRows::countExactly(const std::function<void(int)>& done) {
    return m_history.countLastSearch([done](qint64 count) {
        // Capped at the largest int, so a greater count cannot overflow in the cast.
        done(static_cast<int>(std::min<qint64>(count, std::numeric_limits<int>::max())));
    });
}

void HistoryRows::refresh() {
    // Emptied first, so a failed read leaves no old rows to serve. The result is not needed, as
    // readFirstPage has told the clerk of a failure itself.
    m_firstPage.clear();
    readFirstPage();
}

} // namespace reports
