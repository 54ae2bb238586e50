#pragma once

#include "controls/PagedRows.h"
#include "reports/core/TicketHistory.h"

namespace reports {

// The tickets a history filter finds, newest first, as rows of the history list: read a page
// at a time next to a row's sale date and number. Their number is guessed from how far back
// in time the first page reaches, between the newest ticket and the oldest the filter allows;
// a jump into the list is placed by sale date the same way.
class HistoryRows final : public controls::RowSource {
public:
    // The rows, with their first `firstPage` read; nothing when they could not be read. Every
    // failure, then and later, is told through the messages.
    static std::unique_ptr<HistoryRows> open(TicketHistory& history, const HistoryFilter& filter,
                                             int firstPage, controls::Messages& messages);

    std::optional<std::vector<controls::PagedRow>>
    read(const QVariantList& key, Direction direction, int count, bool including) override;
    int estimatedCount() override { return m_count; }
    bool countIsExact() override { return m_exact; }
    QVariantList keyNear(double fraction) override;
    void refresh() override;
    int firstPageSize() const override { return m_firstPageSize; }
    data::PendingCount countExactly(const std::function<void(int)>& done) override;

private:
    HistoryRows(TicketHistory& history, const HistoryFilter& filter, int firstPage,
                controls::Messages& messages);
    bool readFirstPage();
    bool estimate(const QList<HistoryRow>& first);

    TicketHistory& m_history;
    controls::Messages& m_messages;
    HistoryFilter m_filter;
    int m_firstPageSize;
    std::vector<controls::PagedRow> m_firstPage; // kept for the list's first read
    QDateTime m_newest;
    QDateTime m_oldest;
    int m_count = 0;
    bool m_exact = false;
};

// The cells of a ticket's row: number, date, customer, vehicle, status and total. The number's
// cell carries the ticket's id, the customer's cell the customer's.
std::vector<controls::CellData> historyCells(const HistoryRow& row);

} // namespace reports
