#pragma once

#include "Grid.h"
#include "Messages.h"
#include "data/KeysetPages.h"

#include <QVariantList>
#include <functional>
#include <optional>
#include <vector>

namespace controls {

// One row of a list read a page at a time: its cells, and the key that places it in the list's
// order (the ordered columns, then whatever makes the key unique).
struct PagedRow {
    QVariantList key;
    std::vector<CellData> cells;
};

// Where a list too long to hold reads its rows: pages in the list's order, next to a row's key.
class RowSource {
public:
    enum class Direction { Forward, Backward };
    virtual ~RowSource() = default;
    // At most `count` rows after `key` in the list's order (from the first row when the key is
    // empty), or with Backward the rows before it, nearest first (from the last row when the
    // key is empty). With `including`, the row of the key itself comes first when it is there.
    // Nothing when the rows could not be read.
    virtual std::optional<std::vector<PagedRow>> read(const QVariantList& key, Direction direction,
                                                      int count, bool including) = 0;
    // How many rows the list has, counted or estimated.
    virtual int estimatedCount() = 0;
    // Whether estimatedCount() was counted rather than estimated.
    virtual bool countIsExact() { return false; }
    // A key about `fraction` of the way through the list (0 its first row, 1 its last), for a
    // jump to the middle of it; empty when there is no guess.
    virtual QVariantList keyNear(double fraction) = 0;
    // Forgets whatever it keeps of the rows, so that the next reads see them as they are now.
    virtual void refresh() {}
    // How many rows a new list's first read asks for: those the source already holds from the
    // list's start (a first screen read with the search), or 0 for a page.
    virtual int firstPageSize() const { return 0; }
    // Counts the rows exactly, away from the clerk's keystrokes, when estimatedCount() is an
    // estimate; `done` hears the count while the count given back lives.
    virtual data::PendingCount countExactly(const std::function<void(int)>& /*done*/) { return {}; }
};

// The rows of a query read by key, made into cells by the function given. A read or count that
// fails is told through the messages.
class KeysetRows final : public RowSource {
public:
    using Cells = std::function<std::vector<CellData>(const data::RecordSet& rows, qsizetype row)>;
    KeysetRows(std::unique_ptr<data::KeysetPages> pages, Cells cells, Messages& messages);

    std::optional<std::vector<PagedRow>> read(const QVariantList& key, Direction direction,
                                              int count, bool including) override;
    int estimatedCount() override;
    bool countIsExact() override;
    QVariantList keyNear(double fraction) override;
    void refresh() override;
    data::PendingCount countExactly(const std::function<void(int)>& done) override;

private:
    std::unique_ptr<data::KeysetPages> m_pages;
    Cells m_cells;
    Messages& m_messages;
};

// The rows of a paged list that are held: one run of consecutive rows, read by key next to the
// rows already held, and a fresh run for a jump elsewhere. At most a few pages are held, so
// memory stays the same however far the list is scrolled. When a jump has placed rows by an
// estimate, or the estimated count was off, the positions are put right when the list's real
// start or end is reached, or when the exact count the source makes away from the keystrokes
// comes in; the listener hears of it and asks changes() what moved.
class RowWindow final {
public:
    RowWindow(std::unique_ptr<RowSource> source, int pageSize);

    int count() const { return m_count; }
    int pageSize() const { return m_pageSize; }
    // Whether count() is the list's real length: counted by the source, or found by reading
    // from one end of the list to the other.
    bool countIsExact() const { return m_countExact; }
    // The cells of this column (0-based) show the row's position, counted from 1.
    void setNumberColumn(int column) { m_numberColumn = column; }
    // The row at the position (0-based), read when it is not held; null past the list's end or
    // when it could not be read.
    const PagedRow* row(int position);
    // Reads the page after the held rows, when `position` is near their end.
    void readAhead(int position);
    // Forgets the held rows and the count, keeping the run's first key, so that the next rows
    // shown are read again from there.
    void refresh();

    struct Changes {
        int shift = 0;             // rows the held rows moved by (negative: towards the start)
        bool countChanged = false; // or it became exact
    };
    // What changed since the last call, and forgets it.
    Changes changes();
    void setListener(std::function<void()> listener) { m_listener = std::move(listener); }

    int firstHeld() const { return m_first; }
    int heldRows() const { return static_cast<int>(m_rows.size()); }

private:
    bool holds(int position) const;
    int end() const { return m_first + heldRows(); }
    void readAfter(int count);
    std::optional<bool> appendAfter(int count);
    void readBefore();
    void startAt(int position);
    void placeAtStart(std::vector<PagedRow> rows, int asked);
    void placeAtEnd(std::vector<PagedRow> rows);
    void reachStart();
    void reachEnd();
    void trim(int position);
    void setCount(int count);
    void shift(int by);
    void tell();
    void countExactly();
    void takeExactCount(int count);

    std::unique_ptr<RowSource> m_source;
    std::vector<PagedRow> m_rows;
    std::function<void()> m_listener;
    QVariantList m_refreshKey;
    int m_pageSize;
    int m_numberColumn = -1;
    int m_count = 0;
    int m_first = 0;
    bool m_atStart = false;
    bool m_atEnd = false;
    bool m_failed = false;
    bool m_firstRead = true;
    bool m_countExact = false;
    bool m_placed = false; // the positions of the held rows are known, not guessed
    Changes m_changes;
    data::PendingCount m_exactCount; // last, so that it is dropped before the rest goes
};

} // namespace controls
