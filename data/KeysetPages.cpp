#include "KeysetPages.h"

#include "SqlDialect.h"

#include <cmath>
#include <limits>

namespace data {

namespace {

// Rows sampled to estimate how many rows of a long list pass its conditions.
constexpr qint64 sampledIds = 2000;
// The rows of a long list in id order read with its count, which tell how often rows pass its
// conditions and are kept for the list's first page.
constexpr int firstPageRows = 50;

// Up to `count` rows of `rows` from `at` on, one `step` (1 or -1) at a time.
RecordSet takeRows(const RecordSet& rows, qsizetype at, int step, int count) {
    // The values are gathered row after row, as the new set takes them. With 10 rows, at 7, step
    // -1 and count 3, rows 7, 6 and 5 come back in that order; a start outside the rows gives an
    // empty set with the same columns.
    const qsizetype size = rows.count();
    const qsizetype width = rows.columns().size();
    QList<QVariant> values;
    for (int taken = 0; at >= 0 && at < size && taken < count; at += step, ++taken) {
        for (qsizetype column = 0; column < width; ++column) {
            values.append(rows.valueAt(at, column));
        }
    }
    return RecordSet(rows.columns(), std::move(values));
}

// Each condition gets its own parentheses, so that an OR inside one cannot swallow the AND that
// joins it to the next. Placeholders keep the order of the conditions, and the callers must bind
// their values in that order.
QString where(const QStringList& conditions) {
    QStringList used;
    for (const QString& condition : conditions) {
        if (!condition.isEmpty()) {
            used.append(QLatin1Char('(') + condition + QLatin1Char(')'));
        }
    }
    return used.isEmpty() ? QString()
                          : QStringLiteral(" WHERE ") + used.join(QStringLiteral(" AND "));
}

// The first letters after the common beginning of two texts as a number between 0 and 1, so
// that a text part of the way between them can be made.
double textValue(const QString& text, qsizetype from) {
    double value = 0;
    double scale = 1;
    for (qsizetype i = from; i < from + 4; ++i) {
        scale /= 128;
        const int code = i < text.size() ? std::min<int>(text[i].unicode(), 127) : 0;
        value += code * scale;
    }
    return value;
}

// Between "a" and "d" at 0.5 the value is 98.5/128: the first round gives code 98, "b", the second
// turns the remaining 0.5 into 64, "@", and the third finds 0 and stops, giving "b@". The result
// need not be the text of a row.
QString textBetween(QString first, QString last, double fraction) {
    first = first.toLower();
    last = last.toLower();
    qsizetype common = 0;
    while (common < first.size() && common < last.size() && first[common] == last[common]) {
        ++common;
    }
    double value =
        textValue(first, common) + fraction * (textValue(last, common) - textValue(first, common));
    QString text = first.left(common);
    for (int i = 0; i < 4; ++i) {
        value *= 128;
        const int code = static_cast<int>(std::floor(value));
        value -= code;
        // Codes below 32 are control characters, so the text ends before the first of them.
        if (code < 32) {
            break;
        }
        text.append(QChar(code));
    }
    return text;
}

} // namespace

KeysetPages::KeysetPages(Database& database, PagedQuery query, int wholeList)
    : m_database(database)
    , m_query(std::move(query))
    , m_wholeList(wholeList) {
    limitToSortPrefix();
    m_plainTest = m_query.testFilter;
    countRows();
}

// Both forms of the conditions take the range of the order's index that holds the prefix, so
// that both keep taking the same values. The rows are counted through the find form, or along
// the sort column (see countAlongSort).
void KeysetPages::limitToSortPrefix() {
    const QString prefix = m_query.sortPrefix.trimmed();
    const bool limited = !prefix.isEmpty() && !m_query.sortColumn.isEmpty();
    const QString plainTest = m_query.testFilter;
    const QVariantList plainValues = m_query.values;
    if (limited) {
        const QString bound = m_database.backend() == Backend::Postgres ? QStringLiteral("lower(?)")
                                                                        : QStringLiteral("?");
        const QString range = QStringLiteral("%1 >= %2 AND %1 < %2").arg(sortExpression(), bound);
        for (QString* filter : {&m_query.findFilter, &m_query.testFilter}) {
            *filter = filter->isEmpty()
                          ? range
                          : QLatin1Char('(') + *filter + QStringLiteral(") AND ") + range;
        }
        // Every text that begins with the prefix sorts before the prefix followed by the last
        // character there is.
        m_query.values << prefix << prefix + QString::fromUcs4(U"\U0010FFFF");
    }
    m_countFilter = m_query.findFilter;
    m_countValues = m_query.values;
    if (limited && m_query.countAlongSort && m_database.backend() == Backend::Sqlite) {
        // SQLite's planner cannot tell which name's index narrows the list more, and may walk
        // a common first name's; the sort column's own index (both names, say) finds them in a
        // fraction of the time, the other names tested on it.
        const SqlDialect dialect(m_database.backend());
        const QString begins = dialect.beginsWithIgnoringCase(m_query.sortColumn);
        m_countFilter = plainTest.isEmpty()
                            ? begins
                            : QLatin1Char('(') + plainTest + QStringLiteral(") AND ") + begins;
        m_countValues = plainValues;
        m_countValues << dialect.beginsWithValue(prefix);
    }
}

// Reads through the database and keeps the failure, for failure() to tell.
std::optional<RecordSet> KeysetPages::fetch(const QString& query, const QVariantList& values) {
    auto rows = m_database.query(query, values);
    if (!rows) {
        m_failure = rows.failure();
        return std::nullopt;
    }
    return std::move(*rows);
}

void KeysetPages::recount() {
    m_picked = false;
    m_query.testFilter = m_plainTest;
    m_failed = false;
    m_failure = {};
    m_count = 0;
    m_whole.reset();
    m_firstPage.reset();
    m_rowOfId.clear();
    m_firstKey.reset();
    m_lastKey.reset();
    countRows();
}

// On PostgreSQL sortExpression() lowers the text itself and "C" compares it by code; on the other
// backend the collation ignores case while comparing.
QString KeysetPages::sortCollation() const {
    return m_database.backend() == Backend::Postgres ? QStringLiteral(" COLLATE \"C\"")
                                                     : QStringLiteral(" COLLATE NOCASE");
}

// The same expression as the indexes that keep the order: letter case ignored, a missing text
// as an empty one.
QString KeysetPages::sortExpression() const {
    const QString text = QStringLiteral("coalesce(%1, '')").arg(m_query.sortColumn);
    return m_database.backend() == Backend::Postgres
               ? QStringLiteral("lower(%1)").arg(text) + sortCollation()
               : text + sortCollation();
}

QString KeysetPages::idOrder(bool ascending) const {
    const bool sortedAsNumber = m_picked && m_database.backend() == Backend::Postgres;
    return (sortedAsNumber ? QStringLiteral("(%1 + 0)").arg(m_query.id) : m_query.id) +
           (ascending ? QString() : QStringLiteral(" DESC"));
}

void KeysetPages::countRows() {
    // A list that may be picked is counted that far at once.
    const int probeLimit = std::max(m_wholeList, m_query.pickedRows);
    const auto probe =
        fetch(QStringLiteral("SELECT count(*) FROM (SELECT 1 AS one FROM %1%2 LIMIT %3) probe")
                  .arg(m_query.from, where({m_countFilter}))
                  .arg(probeLimit + 1),
              m_countValues);
    // Each end on its own, so that each is one step along the primary key.
    const auto ends =
        fetch(QStringLiteral("SELECT (SELECT min(%1) FROM %2), (SELECT max(%1) FROM %2)")
                  .arg(m_query.id, m_query.from));
    if (!probe || !ends) {
        m_failed = true;
        return;
    }
    m_firstId = ends->value(0).toLongLong();
    m_lastId = ends->value(1).toLongLong();
    if (probe->value(0).toInt() <= m_wholeList) {
        m_whole = readWhole();
        m_failed = !m_whole;
        return;
    }
    const qint64 span = m_lastId - m_firstId + 1;
    if (m_query.testFilter.isEmpty()) {
        m_count = static_cast<int>(std::min<qint64>(span, std::numeric_limits<int>::max()));
        return;
    }
    if (m_query.sortColumn.isEmpty()) {
        if (const int found = probe->value(0).toInt(); found <= m_query.pickedRows) {
            pickFromIndex(found);
        } else {
            estimateFromFirstPage(span);
        }
        return;
    }
    // A long filtered list: the share of a run of ids in the middle that passes.
    const qint64 from = m_firstId + std::max<qint64>(span / 2 - sampledIds / 2, 0);
    QVariantList values = m_query.values;
    values << from << from + sampledIds;
    const auto sample =
        fetch(QStringLiteral("SELECT count(*), sum(CASE WHEN %1 THEN 1 ELSE 0 END) FROM %2 "
                             "WHERE %3 >= ? AND %3 < ?")
                  .arg(m_query.testFilter, m_query.from, m_query.id),
              values);
    if (!sample) {
        m_failed = true;
        return;
    }
    const double share = sample->value(1).toDouble() / std::max(sample->value(0).toDouble(), 1.0);
    m_count = static_cast<int>(
        std::clamp<double>(share * static_cast<double>(span), m_wholeList + 1, span));
}

// A list in id order of some thousands of rows (`found`, counted exactly): its rows are found
// through the find filter's indexes and sorted, rather than met along every id. SQLite takes
// them as a test of each page (and reads them in id order); the server sorts the ids as a
// number rather than walking its id index.
void KeysetPages::pickFromIndex(int found) {
    m_count = found;
    m_picked = true;
    if (m_database.backend() == Backend::Sqlite) {
        m_query.testFilter = QStringLiteral("%1 IN (SELECT %1 FROM %2%3)")
                                 .arg(m_query.id, m_query.from, where({m_query.findFilter}));
    }
}

// A long filtered list in id order: the share of the ids its first page went through that
// passed.
void KeysetPages::estimateFromFirstPage(qint64 span) {
    const bool ascending = !m_query.descending;
    m_firstPage = fetch(select({}, ascending, firstPageRows), m_query.values);
    if (!m_firstPage) {
        m_failed = true;
        return;
    }
    const qsizetype rows = m_firstPage->count();
    // With no row found the walk went through to the far end, so the whole span counts as walked.
    const qint64 last = rows > 0 ? m_firstPage->valueAt(rows - 1, m_query.id).toLongLong()
                                 : (ascending ? m_lastId : m_firstId);
    const qint64 walked = std::abs(last - (ascending ? m_firstId : m_lastId)) + 1;
    const double share =
        static_cast<double>(rows) / static_cast<double>(std::max<qint64>(walked, 1));
    m_count = static_cast<int>(
        std::clamp<double>(share * static_cast<double>(span), m_wholeList + 1, span));
}

PendingCount KeysetPages::countInBackground(std::function<void(qint64)> done) const {
    if (m_whole || m_failed) {
        return {};
    }
    return data::countInBackground(
        m_database,
        QStringLiteral("SELECT count(*) FROM %1%2").arg(m_query.from, where({m_countFilter})),
        m_countValues, std::move(done));
}

std::optional<RecordSet> KeysetPages::readWhole() {
    const bool bySort = !m_query.sortColumn.isEmpty();
    // The ids first, from the indexes alone, then their rows: read with its other columns, the
    // matches would be looked up through whichever index the planner fancies.
    const QString query =
        QStringLiteral("SELECT %8 FROM (SELECT %1%2 FROM %3 WHERE %4 IN (SELECT %4 FROM %3%5 "
                       "LIMIT %6)) whole ORDER BY %7id")
            .arg(m_query.columns,
                 bySort ? QStringLiteral(", ") + sortExpression() + QStringLiteral(" AS sortkey")
                        : QString(),
                 m_query.from, m_query.id, where({m_countFilter}))
            .arg(m_wholeList + 1)
            .arg(bySort ? QStringLiteral("sortkey") + sortCollation() + QStringLiteral(", ")
                        : QString())
            .arg(rowNames());
    auto rows = fetch(query, m_countValues);
    if (!rows) {
        return std::nullopt;
    }
    m_count = static_cast<int>(rows->count());
    const qsizetype id = rows->columnIndex(u"id");
    for (qsizetype row = 0; row < rows->count(); ++row) {
        m_rowOfId.insert(rows->valueAt(row, id).toLongLong(), row);
    }
    return rows;
}

std::optional<RecordSet> KeysetPages::read(const QVariantList& key, Direction direction, int count,
                                           bool including) {
    if (m_failed || count <= 0) {
        return std::nullopt;
    }
    // Backward in a descending list is ascending again, so from here on only the order of the keys
    // matters, not the list's direction.
    const bool ascending = (direction == Direction::Forward) != m_query.descending;
    return m_whole ? readFromHeld(key, ascending, count, including)
                   : readFromList(key, ascending, count, including);
}

std::optional<RecordSet> KeysetPages::readFromHeld(const QVariantList& key, bool ascending,
                                                   int count, bool including) {
    const qsizetype size = m_whole->count();
    const int step = ascending ? 1 : -1;
    qsizetype at = ascending ? 0 : size - 1;
    // Only the id of the key is looked up. An id no longer held gives an empty page rather than a
    // failure.
    if (!key.isEmpty()) {
        const auto found = m_rowOfId.constFind(key.last().toLongLong());
        if (found == m_rowOfId.constEnd()) {
            return RecordSet(m_whole->columns(), {});
        }
        at = *found + (including ? 0 : step);
    }
    return takeRows(*m_whole, at, step, count);
}

// The names of a row's columns, the sort key's among them when the list is sorted.
QString KeysetPages::rowNames() const {
    return m_query.sortColumn.isEmpty() ? m_query.names
                                        : m_query.names + QStringLiteral(", sortkey");
}

// The sort text is selected as "sortkey" so that keyOf() can build keys from the rows. The test
// filter comes before extra, which fixes the order of the bound values. idOrderOnly suits rows
// that all share one text, where sorting by it would add nothing.
QString KeysetPages::select(const QString& extra, bool ascending, int count,
                            bool idOrderOnly) const {
    const QString order = ascending ? QString() : QStringLiteral(" DESC");
    const bool bySort = !m_query.sortColumn.isEmpty();
    return QStringLiteral("SELECT %1%2 FROM %3%4 ORDER BY %5%6 LIMIT %7")
        .arg(m_query.columns,
             bySort ? QStringLiteral(", ") + sortExpression() + QStringLiteral(" AS sortkey")
                    : QString(),
             m_query.from, where({m_query.testFilter, extra}),
             bySort && !idOrderOnly ? sortExpression() + order + QStringLiteral(", ") : QString(),
             idOrder(ascending))
        .arg(count);
}

std::optional<RecordSet> KeysetPages::readFromList(const QVariantList& key, bool ascending,
                                                   int count, bool including) {
    const QString beyond = ascending ? QStringLiteral(">") : QStringLiteral("<");
    const QString idTest = m_query.id + QLatin1Char(' ') + beyond +
                           (including ? QStringLiteral("= ?") : QStringLiteral(" ?"));
    QVariantList values = m_query.values;
    if (key.isEmpty() && m_firstPage && ascending != m_query.descending &&
        count <= m_firstPage->count()) {
        return takeRows(*m_firstPage, 0, 1, count);
    }
    if (key.isEmpty()) {
        return fetch(select({}, ascending, count), values);
    }
    if (m_query.sortColumn.isEmpty()) {
        values << key.last();
        return fetch(select(idTest, ascending, count), values);
    }
    // The rest of the key's own text, then the texts beyond it: each part is one walk along
    // the order's index from the key (within one text, the index runs in id order).
    const QString sameText = sortExpression() + QStringLiteral(" = ? AND ") + idTest;
    const QString laterText = sortExpression() + QLatin1Char(' ') + beyond + QStringLiteral(" ?");
    values << key.first() << key.last() << m_query.values << key.first();
    const QString order = ascending ? QString() : QStringLiteral(" DESC");
    const QString query =
        QStringLiteral("SELECT %6 FROM (SELECT %6 FROM (%1) same UNION ALL SELECT %6 FROM (%2) "
                       "later) page ORDER BY sortkey%3%4, id%4 LIMIT %5")
            .arg(select(sameText, ascending, count, true), select(laterText, ascending, count),
                 sortCollation(), order)
            .arg(count)
            .arg(rowNames());
    return fetch(query, values);
}

QVariantList KeysetPages::keyOf(const RecordSet& rows, qsizetype row) const {
    const QVariant id = rows.valueAt(row, u"id");
    if (m_query.sortColumn.isEmpty()) {
        return {id};
    }
    return {rows.valueAt(row, u"sortkey"), id};
}

std::optional<QVariantList> KeysetPages::endKey(bool ascending) {
    // A reference to the member, so the key found below is kept for later calls. A failed or empty
    // read stores nothing, and the next call tries again.
    std::optional<QVariantList>& known = ascending ? m_firstKey : m_lastKey;
    if (!known) {
        const auto rows = fetch(select({}, ascending, 1), m_query.values);
        if (!rows || rows->count() == 0) {
            return std::nullopt;
        }
        known = keyOf(*rows, 0);
    }
    return known;
}

// An empty key, returned when there is nothing to place it in, makes read() start at an end of the
// list.
QVariantList KeysetPages::keyNear(double fraction) {
    fraction = std::clamp(fraction, 0.0, 1.0);
    // The lookups below run in ascending order, so a quarter of the way down a descending list is
    // 0.75 here.
    if (m_query.descending) {
        fraction = 1 - fraction;
    }
    if (m_whole) {
        if (m_whole->count() == 0) {
            return {};
        }
        const auto row = static_cast<qsizetype>(
            std::lround(fraction * static_cast<double>(m_whole->count() - 1)));
        return keyOf(*m_whole, row);
    }
    // The id may belong to no row; a long list's reads compare against it and carry on from the
    // nearest one.
    if (m_query.sortColumn.isEmpty()) {
        return {m_firstId +
                static_cast<qint64>(fraction * static_cast<double>(m_lastId - m_firstId))};
    }
    const auto first = endKey(true);
    const auto last = endKey(false);
    if (!first || !last) {
        return {};
    }
    // Puts the key ahead of the rows with the same text, when ids are positive: an ascending walk
    // takes ids above 0, a descending one those below the largest number.
    const qint64 id = m_query.descending ? std::numeric_limits<qint64>::max() : 0;
    return {textBetween(first->first().toString(), last->first().toString(), fraction), id};
}

} // namespace data
