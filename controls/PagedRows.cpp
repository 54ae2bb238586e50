#include "PagedRows.h"

#include <algorithm>
#include <limits>

namespace controls {

namespace {

// Pages held at most, around the rows last asked for.
constexpr int heldPages = 6;

} // namespace

KeysetRows::KeysetRows(std::unique_ptr<data::KeysetPages> pages, Cells cells, Messages& messages)
    : m_pages(std::move(pages))
    , m_cells(std::move(cells))
    , m_messages(messages) {}

std::optional<std::vector<PagedRow>> KeysetRows::read(const QVariantList& key, Direction direction,
                                                      int count, bool including) {
    const auto rows =
        m_pages->read(key,
                      direction == Direction::Forward ? data::KeysetPages::Direction::Forward
                                                      : data::KeysetPages::Direction::Backward,
                      count, including);
    if (!rows) {
        m_messages.tell(m_pages->failure());
        return std::nullopt;
    }
    std::vector<PagedRow> paged(static_cast<size_t>(rows->count()));
    for (qsizetype row = 0; row < rows->count(); ++row) {
        paged[static_cast<size_t>(row)] = {m_pages->keyOf(*rows, row), m_cells(*rows, row)};
    }
    return paged;
}

int KeysetRows::estimatedCount() {
    return m_pages->count();
}

bool KeysetRows::countIsExact() {
    return m_pages->counted();
}

QVariantList KeysetRows::keyNear(double fraction) {
    return m_pages->keyNear(fraction);
}

data::PendingCount KeysetRows::countExactly(const std::function<void(int)>& done) {
    return m_pages->countInBackground([done](qint64 count) {
        done(static_cast<int>(std::clamp<qint64>(count, 0, std::numeric_limits<int>::max())));
    });
}

void KeysetRows::refresh() {
    m_pages->recount();
    if (m_pages->failed()) {
        m_messages.tell(m_pages->failure());
    }
}

RowWindow::RowWindow(std::unique_ptr<RowSource> source, int pageSize)
    : m_source(std::move(source))
    , m_pageSize(std::max(pageSize, 1))
    , m_count(std::max(m_source->estimatedCount(), 0))
    , m_countExact(m_source->countIsExact()) {
    countExactly();
}

void RowWindow::countExactly() {
    m_exactCount = {};
    if (!m_countExact) {
        m_exactCount = m_source->countExactly([this](int count) { takeExactCount(count); });
    }
}

// The count made away from the keystrokes: rows placed at the list's end by a guess move to
// where it really ends, and rows held past it are taken in.
void RowWindow::takeExactCount(int count) {
    if (m_countExact) {
        return;
    }
    m_countExact = true;
    m_changes.countChanged = true;
    setCount(count);
    if (!m_rows.empty() && !m_placed && (m_atEnd || end() > count)) {
        shift(count - end());
        m_placed = m_atEnd;
    }
    if (end() > m_count) {
        setCount(end());
    }
    tell();
}

bool RowWindow::holds(int position) const {
    return position >= m_first && position < end();
}

const PagedRow* RowWindow::row(int position) {
    if (position < 0 || position >= m_count) {
        return nullptr;
    }
    if (!holds(position) && !m_failed) {
        // A row of the last page of a guessed count, not next to the rows held, was jumped to:
        // it is read from the list's real end.
        const bool toEnd = !m_countExact && !m_rows.empty() && position > end() &&
                           position >= m_count - m_pageSize;
        const bool afterRun = !m_rows.empty() && position >= end() &&
                              position < end() + m_pageSize && !m_atEnd && !toEnd;
        const bool beforeRun =
            !m_rows.empty() && position < m_first && position >= m_first - m_pageSize && !m_atStart;
        if (afterRun) {
            while (position >= end() && !m_atEnd && !m_failed) {
                readAfter(m_pageSize);
            }
        } else if (beforeRun) {
            while (position < m_first && !m_atStart && !m_failed) {
                readBefore();
            }
        } else {
            startAt(position);
        }
        trim(position);
        tell();
    }
    if (!holds(position)) {
        return nullptr;
    }
    PagedRow& held = m_rows[static_cast<size_t>(position - m_first)];
    if (m_numberColumn >= 0 && static_cast<size_t>(m_numberColumn) < held.cells.size()) {
        held.cells[static_cast<size_t>(m_numberColumn)].text = QString::number(position + 1);
    }
    return &held;
}

void RowWindow::readAhead(int position) {
    if (m_rows.empty() || m_atEnd || m_failed || !holds(position) ||
        end() - position > m_pageSize / 2) {
        return;
    }
    // Half a page at a time: reading ahead happens between two screens, where a long pause
    // would show.
    readAfter(std::max(m_pageSize / 2, 1));
    trim(position);
    tell();
}

void RowWindow::readAfter(int count) {
    const auto ended = appendAfter(count);
    if (!ended || *ended) {
        return;
    }
    if (end() >= m_count) {
        // The rows reach the count: the next read tells whether the list ends here.
        const auto endsHere = appendAfter(count);
        if (endsHere && !*endsHere) {
            m_countExact = false;
            setCount(end() + m_pageSize);
        }
    }
}

// Appends up to `count` rows after the held ones; whether the list ended with them (its end
// then taken in), nothing when they could not be read.
std::optional<bool> RowWindow::appendAfter(int count) {
    auto rows = m_source->read(m_rows.back().key, RowSource::Direction::Forward, count, false);
    if (!rows) {
        m_failed = true;
        return std::nullopt;
    }
    const bool ended = static_cast<int>(rows->size()) < count;
    std::move(rows->begin(), rows->end(), std::back_inserter(m_rows));
    if (ended) {
        reachEnd();
    }
    return ended;
}

void RowWindow::readBefore() {
    auto rows =
        m_source->read(m_rows.front().key, RowSource::Direction::Backward, m_pageSize, false);
    if (!rows) {
        m_failed = true;
        return;
    }
    const int read = static_cast<int>(rows->size());
    std::reverse(rows->begin(), rows->end());
    m_rows.insert(m_rows.begin(), std::make_move_iterator(rows->begin()),
                  std::make_move_iterator(rows->end()));
    m_first -= read;
    if (read < m_pageSize) {
        reachStart();
    } else if (m_first < 0) {
        // More rows before the run than its position left room for.
        shift(m_pageSize - m_first);
    }
}

void RowWindow::startAt(int position) {
    m_rows.clear();
    m_atStart = false;
    m_atEnd = false;
    m_placed = false;
    if (!m_refreshKey.isEmpty()) {
        const QVariantList key = std::exchange(m_refreshKey, {});
        if (auto rows = m_source->read(key, RowSource::Direction::Forward, m_pageSize, true)) {
            m_rows = std::move(*rows);
            if (heldRows() < m_pageSize) {
                reachEnd();
            }
            if (holds(position)) {
                return;
            }
        }
        m_rows.clear();
        m_atEnd = false;
    }
    if (position < m_pageSize) {
        const int first = std::exchange(m_firstRead, false) ? m_source->firstPageSize() : 0;
        const int asked = first > position ? first : m_pageSize;
        if (auto rows = m_source->read({}, RowSource::Direction::Forward, asked, false)) {
            placeAtStart(std::move(*rows), asked);
            return;
        }
    } else if (position >= m_count - m_pageSize) {
        if (auto rows = m_source->read({}, RowSource::Direction::Backward, m_pageSize, false)) {
            placeAtEnd(std::move(*rows));
            return;
        }
    } else {
        const QVariantList key =
            m_source->keyNear(static_cast<double>(position) / std::max(m_count - 1, 1));
        auto rows = m_source->read(key, RowSource::Direction::Forward, m_pageSize, true);
        if (rows && static_cast<int>(rows->size()) == m_pageSize) {
            m_rows = std::move(*rows);
            m_first = position; // a guess, put right when an end is reached
            return;
        }
        // The guess fell near or past the end: the last page is read instead.
        if (rows) {
            if (auto last = m_source->read({}, RowSource::Direction::Backward, m_pageSize, false)) {
                placeAtEnd(std::move(*last));
                return;
            }
        }
    }
    m_failed = true;
}

void RowWindow::placeAtStart(std::vector<PagedRow> rows, int asked) {
    m_rows = std::move(rows);
    m_first = 0;
    m_atStart = true;
    m_placed = true;
    if (heldRows() < asked) {
        reachEnd();
    } else if (end() > m_count) {
        m_countExact = false;
        setCount(end() + m_pageSize);
    }
}

void RowWindow::placeAtEnd(std::vector<PagedRow> rows) {
    std::reverse(rows.begin(), rows.end());
    m_rows = std::move(rows);
    m_atEnd = true;
    m_first = m_count - heldRows();
    m_placed = m_countExact; // counted back from a known end
    if (heldRows() < m_pageSize) {
        reachStart();
    } else if (m_first < 0) {
        shift(m_pageSize - m_first);
    }
}

// The first row is held: positions are counted from it from now on.
void RowWindow::reachStart() {
    m_atStart = true;
    shift(-m_first);
    m_placed = true;
    if (m_atEnd) {
        m_countExact = true;
        setCount(end());
    }
}

// The last row is held. With a counted length, rows placed by a guess are moved to end where
// the list does; otherwise the length is where the rows end.
void RowWindow::reachEnd() {
    m_atEnd = true;
    if (m_countExact && !m_placed) {
        shift(m_count - end());
        m_placed = true;
        return;
    }
    setCount(end());
    m_countExact = m_placed;
}

void RowWindow::trim(int position) {
    const int most = heldPages * m_pageSize;
    const int extra = heldRows() - most;
    if (extra <= 0) {
        return;
    }
    if (position - m_first > end() - position) {
        m_rows.erase(m_rows.begin(), m_rows.begin() + extra);
        m_first += extra;
        m_atStart = false;
    } else {
        m_rows.erase(m_rows.end() - extra, m_rows.end());
        m_atEnd = false;
    }
}

void RowWindow::refresh() {
    if (!m_rows.empty()) {
        m_refreshKey = m_rows.front().key;
    }
    m_rows.clear();
    m_failed = false;
    m_atStart = false;
    m_atEnd = false;
    m_placed = false;
    m_source->refresh();
    setCount(std::max(m_source->estimatedCount(), 0));
    m_countExact = m_source->countIsExact();
    countExactly();
}

void RowWindow::setCount(int count) {
    if (count != m_count) {
        m_count = count;
        m_changes.countChanged = true;
    }
}

void RowWindow::shift(int by) {
    if (by == 0) {
        return;
    }
    m_first += by;
    m_changes.shift += by;
    // A counted length stays; a guessed one keeps its rows after the held ones.
    const int count = m_countExact ? m_count : m_count + by;
    if (end() > count) {
        m_countExact = false;
    }
    setCount(std::max(count, end()));
}

RowWindow::Changes RowWindow::changes() {
    return std::exchange(m_changes, {});
}

void RowWindow::tell() {
    if ((m_changes.shift != 0 || m_changes.countChanged) && m_listener) {
        m_listener();
    }
}

} // namespace controls
