#include "TicketHistory.h"

#include "data/NumberFormat.h"
#include "data/SqlDialect.h"
#include "data/SqliteFunctions.h"
#include "shop/core/ShopSettings.h"
#include "tickets/core/TicketSums.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace {

// The context the translations of this file's texts are kept under.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(TicketHistory)
};

} // namespace

namespace reports {

using data::Backend;
using data::Outcome;
using data::RecordSet;

namespace {

// Up to this many matching rows, a filter counts as narrow.
constexpr int probeCap = 1000;
// Matches up to this many are still gathered through their indexes, and each ticket met newest
// first is checked against them: fewer tickets than that would be met too rarely, ticket by
// ticket, to fill a page soon.
constexpr int someCap = 20000;
// On SQLite, lines up to this many are picked and sorted by date rather than checked on each
// ticket met newest first; words on more lines have the newest tickets' lines checked.
constexpr int sortedCap = 3000;
// On the server, words each on more lines than this are not counted together: that checks each
// line of the rarest for the others, some milliseconds a thousand.
constexpr int manyWordLines = 3000;
// Gathering a name's customers from its indexes stays cheaper than checking the names kept with
// each ticket, met newest first, up to about this many of them.
constexpr int someCustomersCap = 5000;
// How long the shop's bounds guess lists' lengths before they are read again, in ms.
constexpr qint64 shopBoundsLife = 10000;

// A single letter or digit ("P" of "P-123", or the first key typed) narrows nothing in the
// descriptions and costs the most to look up: words are looked for from two characters on.
QStringList withoutLoneLetters(QStringList words) {
    words.removeIf([](const QString& w) { return w.size() < 2; });
    return words;
}

// On the server: that each word begins a word of line `i`'s description (the words hold letters
// and digits only, nothing LIKE would read as a pattern). The plain search for the letters
// passes over most lines before the dearer regular expression is tried.
std::pair<QString, QVariantList> wordsBegin(const QStringList& words) {
    QStringList each;
    QVariantList values;
    for (const QString& word : words) {
        each.append(QStringLiteral("lower(i.description) LIKE ('%' || lower(?) || '%') AND "
                                   "lower(i.description) ~ ('\\m' || lower(?))"));
        values << word << word;
    }
    return {u'(' + each.join(QStringLiteral(" AND ")) + u')', values};
}

// On the server: that the column is among the matches, gathered once into a hash and checked
// on each ticket met newest first along the sale-date index. "IS TRUE" keeps the planner from
// joining them instead, which would look up every match's ticket and sort them all.
QString walkedIn(const QString& column, const QString& matches) {
    return QStringLiteral("(%1 IN (%2)) IS TRUE").arg(column, matches);
}

// The conditions of a filter, with their values in order.
class Conditions final {
public:
    Conditions(data::Database& database, QHash<QString, int>& counts)
        : m_database(database)
        , m_counts(counts)
        , m_backend(database.backend())
        , m_dialect(m_backend) {}

    void add(const QString& condition, const QVariantList& values) {
        m_conditions.append(condition);
        m_values.append(values);
    }
    void beginsWith(const QString& column, const QString& text) {
        if (!text.trimmed().isEmpty()) {
            add(m_dialect.beginsWithIgnoringCase(column),
                {m_dialect.beginsWithValue(text.trimmed())});
        }
    }
    void customer(const QString& text);
    void year(const QString& text);
    void item(const QString& text);
    void dates(const QDate& from, const QDate& to);
    void status(HistoryFilter::Status status);

    QString sql() const {
        return m_conditions.isEmpty() ? QStringLiteral("1 = 1")
                                      : m_conditions.join(QStringLiteral(" AND "));
    }
    const QVariantList& values() const { return m_values; }
    QString tickets() const;
    // The columns of the tickets' order: their sale date, then their id.
    QString key() const {
        return m_namesWalked ? QStringLiteral("n.saledate, n.salesid")
                             : QStringLiteral("s.saledate, s.id");
    }
    // Newest first, or oldest first. Tickets picked through an index are few and sorted as they
    // are; otherwise the tickets are read in the order of the sale-date index until a page is
    // full.
    QString order(bool newestFirst) const {
        const bool sortPicked = m_fromIds && m_backend == Backend::Sqlite;
        const QString direction = newestFirst ? QStringLiteral("DESC") : QStringLiteral("ASC");
        if (sortPicked) {
            return QStringLiteral("+s.saledate %1, +s.id %1").arg(direction);
        }
        return key().replace(QStringLiteral(","), u' ' + direction + u',') + u' ' + direction;
    }

private:
    // The tickets' ids in `column` of the matches, when there are few.
    std::optional<QVariantList> fewMatches(const QString& matches, const QVariantList& values,
                                           const QString& column) const;
    int matchCount(const QString& matches, const QVariantList& values, int cap = someCap) const;
    int keptCount(const QString& statement, const QVariantList& values, int cap) const;
    void someLines(const QString& lines, const QVariantList& values, int count);
    bool keepHeldWords(QStringList& words, const QString& typed);
    void keptNames(const QString& value);
    void oneOf(const QString& column, const QVariantList& ids);
    QString checked(const QString& column) const;
    QString linesBeginningWith(const QString& column, int limit, bool counted) const;
    QString lineMatches(int limit, bool words) const;
    QString lineCounts(int limit, bool words) const;
    QString wordsMatch(bool counted = false) const;
    std::pair<QString, QVariantList> lineWordsMatch(const QString& typed) const;
    QVariantList wordsValues(const QString& typed) const;
    std::pair<QStringList, int> rarestFirst(QStringList words) const;

    data::Database& m_database;
    QHash<QString, int>& m_counts;
    Backend m_backend;
    data::SqlDialect m_dialect;
    QStringList m_conditions;
    QVariantList m_values;
    bool m_fromIds = false;
    // The tickets are walked in sales_name, which holds their customers' names.
    bool m_namesWalked = false;
    // On the server, the typed words with the one of fewest lines first.
    QStringList m_words;
};

// A filter that matches few rows is best served from its own index: the ids it finds, whose
// tickets are then sorted. One that matches many is best checked ticket by ticket from the
// newest, where the first page is found long before the end. At most `cap` matches are read
// to tell which; nothing comes back when there are more (or the reading failed).
std::optional<QVariantList> Conditions::fewMatches(const QString& matches,
                                                   const QVariantList& values,
                                                   const QString& column) const {
    constexpr int cap = probeCap;
    RecordSet rows;
    const Outcome error = m_database.run(
        QStringLiteral("SELECT %3 FROM (%1 LIMIT %2) probe").arg(matches).arg(cap + 1).arg(column),
        values, &rows);
    if (error.failed() || rows.count() > cap) {
        return std::nullopt;
    }
    QVariantList ids;
    for (; !rows.eof(); rows.moveNext()) {
        if (!ids.contains(rows.value(0))) {
            ids.append(rows.value(0));
        }
    }
    return ids;
}

// How many matches there are, counted up to one more than `cap` (reading no further), so
// as to tell whether they are few enough to be picked and sorted rather than met ticket by
// ticket. A failed count counts as many.
int Conditions::matchCount(const QString& matches, const QVariantList& values, int cap) const {
    return keptCount(
        QStringLiteral("SELECT count(*) FROM (SELECT 1 AS one FROM (%1) found LIMIT %2) probe")
            .arg(matches)
            .arg(cap + 1),
        values, cap);
}

// The number a counting statement gives, or the one it gave before for the same values: a
// count is kept for the searches that follow (as the clerk erases what was typed). It only
// chooses the way, so one a little out of date costs time at most. None is not kept, as a word
// no line holds is left out of the search.
int Conditions::keptCount(const QString& statement, const QVariantList& values, int cap) const {
    QString key = statement;
    for (const QVariant& value : values) {
        key += u'\x1f' + value.toString();
    }
    if (const auto kept = m_counts.constFind(key); kept != m_counts.cend()) {
        return *kept;
    }
    const auto rows = m_database.query(statement, values);
    if (!rows) {
        return cap + 1;
    }
    constexpr qsizetype keptCounts = 500;
    if (m_counts.size() >= keptCounts) {
        m_counts.clear();
    }
    const int found = rows->value(0).toInt();
    if (found > 0) {
        m_counts.insert(key, found);
    }
    return found;
}

// The condition that a column is one of the ids.
void Conditions::oneOf(const QString& column, const QVariantList& ids) {
    m_fromIds = true;
    if (ids.isEmpty()) {
        add(QStringLiteral("1 = 0"), {});
        return;
    }
    add(QStringLiteral("%1 IN (%2)")
            .arg(column, QStringList(ids.size(), QStringLiteral("?")).join(u',')),
        ids);
}

// The lines whose column begins with a text, read in the order of the column's index so that
// no more are read than the probe asks for (when nearly every line matches, "P", the server
// would otherwise read the table itself, lowering each line's column, at twice the cost).
// Counted, only the index is read: the lines' tickets are not looked up.
QString Conditions::linesBeginningWith(const QString& column, int limit, bool counted) const {
    const QString order = m_backend == Backend::Postgres
                              ? QStringLiteral("lower(%1) USING ~<~").arg(column)
                              : QStringLiteral("%1 COLLATE NOCASE").arg(column);
    return QStringLiteral("SELECT %1 FROM salesitem WHERE %2 ORDER BY %3 LIMIT %4")
        .arg(counted ? QStringLiteral("1 AS salesid") : QStringLiteral("salesid"),
             m_dialect.beginsWithIgnoringCase(column), order)
        .arg(limit);
}

// The tickets a page is picked from: the customer is joined in only when a condition asks for
// the customer's names (every ticket has its customer, the database sees to it).
QString Conditions::tickets() const {
    // SQLite would rather sort what another index finds, unless few tickets were picked.
    if (m_namesWalked && m_backend == Backend::Sqlite && !m_fromIds) {
        return QStringLiteral(
            "sales_name n INDEXED BY sales_name_walk CROSS JOIN sales s ON s.id = n.salesid");
    }
    if (m_namesWalked) {
        return QStringLiteral("sales_name n JOIN sales s ON s.id = n.salesid");
    }
    static const QRegularExpression customerColumn(QStringLiteral("\\bc\\."));
    return customerColumn.match(sql()).hasMatch()
               ? QStringLiteral("sales s JOIN customer c ON c.id = s.customerid")
               : QStringLiteral("sales s");
}

// The column of a row checked one by one: on SQLite, not through its index.
QString Conditions::checked(const QString& column) const {
    return m_backend == Backend::Postgres ? column : u'+' + column;
}

void Conditions::customer(const QString& text) {
    const QString name = text.trimmed();
    if (name.isEmpty()) {
        return;
    }
    const QString value = m_dialect.beginsWithValue(name);
    const QString names =
        QStringLiteral(
            "SELECT id FROM customer WHERE %1 UNION ALL SELECT id FROM customer WHERE %2")
            .arg(m_dialect.beginsWithIgnoringCase(QStringLiteral("lastname")),
                 m_dialect.beginsWithIgnoringCase(QStringLiteral("firstname")));
    const int customers = matchCount(names, {value, value}, someCustomersCap);
    if (customers <= probeCap) {
        m_fromIds = true;
        add(QStringLiteral("s.customerid IN (%1)").arg(names), {value, value});
        return;
    }
    // Some thousands of customers: they are gathered once, from their names' indexes, and
    // each ticket met newest first is checked against them, rather than reading each ticket's
    // customer (3 to 6 times faster). Beyond that ("Sm") gathering them costs more than the
    // page.
    if (customers <= someCustomersCap) {
        add(m_backend == Backend::Sqlite ? QStringLiteral("+s.customerid IN (%1)").arg(names)
                                         : walkedIn(QStringLiteral("s.customerid"), names),
            {value, value});
        return;
    }
    keptNames(value);
}

// Each ticket's names are kept beside its sale date, and checked there: folded to lower case on
// the server, as they are on SQLite by its LIKE.
void Conditions::keptNames(const QString& value) {
    m_namesWalked = true;
    add(m_backend == Backend::Postgres
            ? QStringLiteral("(n.lastname LIKE lower(?) ESCAPE '\\' OR n.firstname LIKE lower(?) "
                             "ESCAPE '\\')")
            : QStringLiteral("(n.lastname LIKE ? ESCAPE '\\' OR n.firstname LIKE ? ESCAPE '\\')"),
        {value, value});
}

// A year of few tickets picks them through the year's index; a common one is checked on each
// ticket met newest first, so that a page stops reading once it is full.
void Conditions::year(const QString& text) {
    const QString year = text.trimmed();
    if (year.isEmpty()) {
        return;
    }
    if (const auto ids = fewMatches(QStringLiteral("SELECT id FROM sales WHERE year = ?"), {year},
                                    QStringLiteral("id"))) {
        oneOf(QStringLiteral("s.id"), *ids);
        return;
    }
    add(checked(QStringLiteral("s.year")) + QStringLiteral(" = ?"), {year});
}

// On the server each word of a line's description is a row of salesitem_word, so that the
// lines whose words begin with what was typed are a range of its index, read no further than
// asked for. The lines of the rarest word are picked there and checked for the other words.
QString Conditions::wordsMatch(bool counted) const {
    if (m_backend == Backend::Postgres) {
        const QString picked =
            counted ? QStringLiteral("1 AS salesid") : QStringLiteral("w.salesid");
        if (m_words.size() < 2) {
            return QStringLiteral("SELECT %1 FROM salesitem_word w WHERE w.word LIKE lower(?)")
                .arg(picked);
        }
        return QStringLiteral("SELECT %1 FROM salesitem_word w JOIN salesitem i ON i.id = "
                              "w.salesitemid WHERE w.word LIKE lower(?) AND %2")
            .arg(picked, wordsBegin(m_words.mid(1)).first);
    }
    // Joined rather than "IN", so that the words' index is read only as far as the rows asked
    // for reach.
    if (counted) {
        return QStringLiteral(
            "SELECT 1 AS salesid FROM salesitem_words WHERE salesitem_words MATCH ?");
    }
    return QStringLiteral("SELECT i.salesid FROM salesitem_words w JOIN salesitem i ON i.id = "
                          "w.rowid WHERE salesitem_words MATCH ?");
}

// The same for one line `i` at a time, with its values.
std::pair<QString, QVariantList> Conditions::lineWordsMatch(const QString& typed) const {
    if (m_backend == Backend::Postgres) {
        return wordsBegin(withoutLoneLetters(searchWords(typed)));
    }
    return {QStringLiteral("words_match(i.description, ?)"),
            {withoutLoneLetters(data::searchTokens(typed)).join(u' ')}};
}

// The values of the words' match: on the server the rarest word's prefix, then the others; on
// SQLite the words for the index, each a prefix that must be found. They hold letters and digits
// only, so nothing typed is read as search syntax.
QVariantList Conditions::wordsValues(const QString& typed) const {
    if (m_backend == Backend::Postgres) {
        QVariantList values{m_dialect.beginsWithValue(m_words.value(0))};
        values.append(wordsBegin(m_words.mid(1)).second);
        return values;
    }
    QStringList terms;
    for (const QString& word : withoutLoneLetters(data::searchTokens(typed))) {
        terms.append(u'"' + word + QStringLiteral("\"*"));
    }
    return {terms.join(u' ')};
}

// The words with the one of fewest lines first (each counted up to `manyWordLines`, from its
// index), and how many lines that one has: a lone word is only looked for (0 or 1).
std::pair<QStringList, int> Conditions::rarestFirst(QStringList words) const {
    const QString lines = QStringLiteral("SELECT 1 FROM salesitem_word WHERE word LIKE lower(?)");
    if (words.size() < 2) {
        return {words, matchCount(lines, {m_dialect.beginsWithValue(words.value(0))}, 0)};
    }
    qsizetype rarest = 0;
    int fewest = manyWordLines + 2;
    for (qsizetype i = 0; i < words.size(); ++i) {
        const int found =
            matchCount(lines, {m_dialect.beginsWithValue(words.at(i))}, manyWordLines);
        if (found < fewest) {
            fewest = found;
            rarest = i;
        }
    }
    words.move(rarest, 0);
    return {words, fewest};
}

// The tickets of the lines whose part or model number begins with the text, or whose
// description holds its words; up to `limit` lines of each kind.
QString Conditions::lineMatches(int limit, bool words) const {
    QString lines =
        QStringLiteral("SELECT salesid FROM (%1) parts UNION ALL SELECT salesid FROM (%2) models")
            .arg(linesBeginningWith(QStringLiteral("partnumber"), limit, false),
                 linesBeginningWith(QStringLiteral("modelnumber"), limit, false));
    if (words) {
        lines += QStringLiteral(" UNION ALL SELECT salesid FROM (%1 LIMIT %2) described")
                     .arg(wordsMatch())
                     .arg(limit);
    }
    return lines;
}

// How many lines of each kind there are, up to `limit` each (with the same values): each kind
// is counted on its own, a plain walk along its index.
QString Conditions::lineCounts(int limit, bool words) const {
    QString counts = QStringLiteral("SELECT (SELECT count(*) FROM (%1) parts) + "
                                    "(SELECT count(*) FROM (%2) models)")
                         .arg(linesBeginningWith(QStringLiteral("partnumber"), limit, true),
                              linesBeginningWith(QStringLiteral("modelnumber"), limit, true));
    if (words) {
        counts += QStringLiteral(" + (SELECT count(*) FROM (%1 LIMIT %2) described)")
                      .arg(wordsMatch(true))
                      .arg(limit);
    }
    return counts;
}

// Some thousands of lines: gathered once and checked on each ticket met newest first. On SQLite
// up to a few thousand are rather picked and sorted: for a part sold only long ago the walk
// would read every ticket of the shop (30 ms on a million customers' shop), where sorting
// them costs less; beyond, sorting costs more than that.
void Conditions::someLines(const QString& lines, const QVariantList& values, int count) {
    if (m_backend == Backend::Postgres) {
        add(walkedIn(QStringLiteral("s.id"), lines), values);
        return;
    }
    if (count <= sortedCap) {
        m_fromIds = true;
        add(QStringLiteral("s.id IN (%1)").arg(lines), values);
        return;
    }
    add(QStringLiteral("+s.id IN (%1)").arg(lines), values);
}

// Leaves out the words no line holds together ("12" of "P-12"): they match no description, and
// the lines are then not read for them, ticket by ticket. Tells whether the words' lines are
// too many to gather, so that the newest tickets' lines are checked without counting more: on
// the server, words each on many lines ("kicker amp"), which counting together would check every
// line of the rarest for the others (seconds on a big shop); on SQLite, more than a few thousand
// lines holding them all, which its full-text index finds but which are then looked up one by
// one for their tickets.
bool Conditions::keepHeldWords(QStringList& words, const QString& typed) {
    if (words.isEmpty()) {
        return false;
    }
    if (m_backend == Backend::Postgres) {
        int lines = 0;
        std::tie(m_words, lines) = rarestFirst(words);
        if (lines == 0) {
            words.clear();
        }
        return words.size() > 1 && lines > manyWordLines;
    }
    const int lines = matchCount(wordsMatch(true), wordsValues(typed), sortedCap);
    if (lines == 0) {
        words.clear();
    }
    return lines > sortedCap;
}

void Conditions::item(const QString& text) {
    const QString typed = text.trimmed();
    if (typed.isEmpty()) {
        return;
    }
    const QString value = m_dialect.beginsWithValue(typed);
    QString line =
        QStringLiteral("%1 OR %2")
            .arg(m_dialect.beginsWithIgnoringCase(checked(QStringLiteral("i.partnumber"))),
                 m_dialect.beginsWithIgnoringCase(checked(QStringLiteral("i.modelnumber"))));
    QVariantList listValues{value, value};
    QVariantList lineValues{value, value};
    QStringList words = withoutLoneLetters(searchWords(typed));
    const bool manyLines = keepHeldWords(words, typed);
    if (!words.isEmpty()) {
        const auto [match, values] = lineWordsMatch(typed);
        line += QStringLiteral(" OR ") + match;
        listValues.append(wordsValues(typed));
        lineValues.append(values);
    }
    // Counted first, reading the indexes only, and then picked when few.
    const int found =
        manyLines ? someCap + 1
                  : keptCount(lineCounts(someCap + 1, !words.isEmpty()), listValues, someCap);
    if (found <= probeCap) {
        if (const auto ids = fewMatches(lineMatches(probeCap + 1, !words.isEmpty()), listValues,
                                        QStringLiteral("salesid"))) {
            oneOf(QStringLiteral("s.id"), *ids);
            return;
        }
    }
    // On SQLite the lines of words are gathered from the full-text index and then looked up one
    // by one for their tickets: beyond a few thousand, checking the newest tickets' lines costs
    // less.
    const bool checkLines = m_backend == Backend::Sqlite && !words.isEmpty() && found > sortedCap;
    if (found <= someCap && !checkLines) {
        someLines(lineMatches(someCap + 1, !words.isEmpty()), listValues, found);
        return;
    }
    // "LIMIT 1" keeps the check with each ticket, newest first, rather than joined with
    // every line of the shop.
    add(QStringLiteral("EXISTS (SELECT 1 FROM salesitem i WHERE i.salesid = s.id AND (%1) LIMIT 1)")
            .arg(line),
        lineValues);
}

void Conditions::dates(const QDate& from, const QDate& to) {
    if (from.isValid()) {
        add(QStringLiteral("s.saledate >= ?"), {tickets::dayStart(from)});
    }
    if (to.isValid()) {
        add(QStringLiteral("s.saledate < ?"), {tickets::dayStart(to.addDays(1))});
    }
}

void Conditions::status(HistoryFilter::Status status) {
    if (status == HistoryFilter::Status::Open) {
        add(QStringLiteral("upper(trim(s.status)) = 'OPEN'"), {});
    } else if (status == HistoryFilter::Status::Closed) {
        add(QStringLiteral("upper(trim(s.status)) = 'CLOSE'"), {});
    }
}

HistoryRow historyRow(const RecordSet& rows) {
    HistoryRow row;
    row.id = rows.value(u"id").toLongLong();
    row.customerId = rows.value(u"customerid").toLongLong();
    row.saleDate = rows.value(u"saledate");
    row.lastName = data::storedText(rows.value(u"lastname"));
    row.firstName = data::storedText(rows.value(u"firstname"));
    row.year = data::storedText(rows.value(u"year"));
    row.make = data::storedText(rows.value(u"make"));
    row.model = data::storedText(rows.value(u"model"));
    row.status = data::storedText(rows.value(u"status"));
    row.originalId = rows.value(u"originalid").toLongLong();
    row.firstReturn = rows.value(u"firstreturn").toLongLong();
    row.returns = rows.value(u"returns").toLongLong();
    row.isEstimate = rows.value(u"kind").toString() == u"estimate";
    const QVariant validUntil = rows.value(u"validuntil");
    row.validUntil = validUntil.typeId() == QMetaType::QDate
                         ? validUntil.toDate()
                         : QDate::fromString(validUntil.toString(), Qt::ISODate);
    return row;
}

} // namespace

QStringList searchWords(const QString& text) {
    QStringList words;
    QString word;
    for (const QChar c : text) {
        if (c.isLetterOrNumber()) {
            word += c;
        } else if (!word.isEmpty()) {
            words.append(std::exchange(word, {}));
        }
    }
    if (!word.isEmpty()) {
        words.append(word);
    }
    return words;
}

TicketHistory::TicketHistory(data::Database& database)
    : m_database(database) {}

data::Result<QList<HistoryRow>> TicketHistory::search(const HistoryFilter& filter,
                                                      const HistoryRow* after, int limit) {
    HistoryPage page;
    if (after) {
        page.from = HistoryKey{after->saleDate, after->id};
    }
    page.limit = limit;
    return search(filter, page);
}

data::Result<QList<HistoryRow>> TicketHistory::search(const HistoryFilter& filter,
                                                      const HistoryPage& page) {
    if (!m_last || !(m_last->filter == filter) || (!page.from && !page.sameSearch)) {
        Conditions where(m_database, m_counts);
        where.customer(filter.customer);
        where.year(filter.year);
        where.beginsWith(QStringLiteral("s.make"), filter.make);
        where.beginsWith(QStringLiteral("s.model"), filter.model);
        where.item(filter.item);
        where.dates(filter.from, filter.to);
        where.status(filter.status);
        m_last = Search{filter,
                        where.tickets(),
                        where.key(),
                        where.sql(),
                        where.values(),
                        where.order(true),
                        where.order(false),
                        shop::ShopSettingsStore(m_database).taxRate()};
    }
    QString conditions = m_last->conditions;
    QVariantList values = m_last->values;
    if (page.from) {
        const QString comparison =
            QString(page.newer ? u'>' : u'<') + (page.including ? QStringLiteral("=") : QString());
        conditions =
            QStringLiteral("(%1) AND (%2) %3 (?, ?)").arg(conditions, m_last->key, comparison);
        values << page.from->saleDate << page.from->id;
    }
    // The page's tickets first, then what each shows: its returns and customer are looked up
    // for the page's rows alone, not for every match the sort goes through.
    const QString pageIds = QStringLiteral("SELECT s.id FROM %1 WHERE %2 ORDER BY %3 LIMIT %4")
                                .arg(m_last->tickets, conditions,
                                     page.newer ? m_last->oldestFirst : m_last->newestFirst)
                                .arg(page.limit);
    RecordSet rows;
    const Outcome error = m_database.run(
        QStringLiteral("SELECT s.id, s.customerid, s.saledate, s.year, s.make, s.model, s.status, "
                       "s.originalid, s.kind, s.validuntil, (SELECT min(r.id) FROM sales r WHERE "
                       "r.originalid = s.id) "
                       "AS firstreturn, (SELECT count(*) FROM sales r WHERE r.originalid = s.id) "
                       "AS returns, c.lastname, c.firstname FROM sales s JOIN customer c ON c.id = "
                       "s.customerid WHERE s.id IN (SELECT id FROM (%1) page) "
                       "ORDER BY s.saledate %2, s.id %2")
            .arg(pageIds, page.newer ? QStringLiteral("ASC") : QStringLiteral("DESC")),
        values, &rows);
    if (error.failed()) {
        return searchFailed(error);
    }
    QList<HistoryRow> found;
    found.reserve(rows.count());
    for (; !rows.eof(); rows.moveNext()) {
        found.append(historyRow(rows));
    }
    if (const Outcome totals = addTotals(found, m_last->taxRate); totals.failed()) {
        return totals;
    }
    return found;
}

data::PendingCount TicketHistory::countLastSearch(std::function<void(qint64)> done) const {
    if (!m_last) {
        return {};
    }
    return data::countInBackground(
        m_database,
        QStringLiteral("SELECT count(*) FROM %1 WHERE %2").arg(m_last->tickets, m_last->conditions),
        m_last->values, std::move(done));
}

data::Result<HistoryBounds> TicketHistory::bounds(const HistoryFilter& filter) {
    if (!m_shopBoundsAge.isValid() || m_shopBoundsAge.hasExpired(shopBoundsLife)) {
        if (const Outcome error = readShopBounds(); error.failed()) {
            return searchFailed(error);
        }
    }
    HistoryBounds found = m_shopBounds;
    if (filter.from.isValid() &&
        (!found.oldest.isValid() || filter.from.startOfDay() > found.oldest)) {
        found.oldest = filter.from.startOfDay();
    }
    return found;
}

Outcome TicketHistory::readShopBounds() {
    // Each end on its own, so that each is one step along its index.
    RecordSet ends;
    Outcome error = m_database.run(
        QStringLiteral("SELECT (SELECT min(saledate) FROM sales), (SELECT min(id) FROM sales), "
                       "(SELECT max(id) FROM sales)"),
        {}, &ends);
    if (error.failed()) {
        return error;
    }
    m_shopBounds.oldest = data::storedDateTime(ends.value(0));
    const qint64 ids = ends.value(2).toLongLong() - ends.value(1).toLongLong() + 1;
    m_shopBounds.most =
        static_cast<int>(std::clamp<qint64>(ids, 0, std::numeric_limits<int>::max()));
    m_shopBoundsAge.start();
    return {};
}

Outcome TicketHistory::addTotals(QList<HistoryRow>& rows, int taxRate) {
    if (rows.isEmpty()) {
        return {};
    }
    QStringList marks;
    QVariantList ids;
    for (const HistoryRow& row : rows) {
        marks.append(QStringLiteral("?"));
        ids.append(row.id);
    }
    Outcome error;
    const auto sums = tickets::readTicketSums(
        m_database, QStringLiteral("s.id IN (%1)").arg(marks.join(u',')), ids, taxRate, &error);
    if (!sums) {
        return {error.kind,
                Text::tr("The tickets' totals could not be read: %1").arg(error.description),
                error.detail};
    }
    for (HistoryRow& row : rows) {
        row.totals = sums->totals.value(row.id);
        row.totals.taxRate = taxRate;
    }
    return {};
}

Outcome TicketHistory::searchFailed(const Outcome& error) {
    return {error.kind, Text::tr("The tickets could not be searched: %1").arg(error.description),
            error.detail};
}

} // namespace reports
