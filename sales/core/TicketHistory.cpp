/*
 * Finds sales tickets by a filter and returns them a page at a time, newest first, with their
 * totals. search() lets Conditions collect SQL fragments and their bound values side by side, runs
 * one query for the page, and turns each record into a HistoryRow. addTotals() then reads the sums
 * of just those tickets in a second query. A failure in either is told through the messages and
 * gives nullopt, while a search that matches nothing gives an empty list. Typed text reaches the
 * database as bound values and not as part of the SQL.
 */
#include "TicketHistory.h"

#include "ShopSettings.h"
#include "TicketSums.h"
#include "data/NumberFormat.h"
#include "data/SqlDialect.h"

namespace sales {

using data::Backend;
using data::DbError;
using data::RecordSet;

namespace {

// The zeros are not format letters and are written as they stand, so a formatted date is always
// that day's midnight.
const QString dateFormat = QStringLiteral("yyyy-MM-dd 00:00:00");

// The conditions of a filter, with their values in order.
class Conditions final {
public:
    explicit Conditions(Backend backend)
        : m_backend(backend)
        , m_dialect(backend) {}

    // The condition must hold as many question marks as there are values, in the same order: sql()
    // and values() are bound together by position alone.
    void add(const QString& condition, const QVariantList& values) {
        m_conditions.append(condition);
        m_values.append(values);
    }
    // The column goes into the SQL as it stands, so it must be a name from the code; only the text
    // is bound. A blank text sets no condition.
    void beginsWith(const QString& column, const QString& text) {
        if (!text.trimmed().isEmpty()) {
            add(m_dialect.beginsWithIgnoringCase(column),
                {m_dialect.beginsWithValue(text.trimmed())});
        }
    }
    void customer(const QString& text);
    void item(const QString& text);
    void dates(const QDate& from, const QDate& to);
    void status(HistoryFilter::Status status);

    // Without conditions the WHERE still needs an expression, and 1 = 1 lets every ticket through.
    QString sql() const {
        return m_conditions.isEmpty() ? QStringLiteral("1 = 1")
                                      : m_conditions.join(QStringLiteral(" AND "));
    }
    const QVariantList& values() const { return m_values; }

private:
    QString wordsMatch() const;
    QString wordsValue(const QStringList& words) const;

    Backend m_backend;
    data::SqlDialect m_dialect;
    QStringList m_conditions;
    QVariantList m_values;
};

// The whole text is one prefix, tried on the last name and on the first name. "Ann Lee" therefore
// does not find a customer stored as Ann and Lee in separate columns.
void Conditions::customer(const QString& text) {
    const QString name = text.trimmed();
    if (name.isEmpty()) {
        return;
    }
    const QString value = m_dialect.beginsWithValue(name);
    add(QStringLiteral("s.customerid IN (SELECT id FROM customer WHERE %1 UNION SELECT id FROM "
                       "customer WHERE %2)")
            .arg(m_dialect.beginsWithIgnoringCase(QStringLiteral("lastname")),
                 m_dialect.beginsWithIgnoringCase(QStringLiteral("firstname"))),
        {value, value});
}

// Both forms take exactly one value, the one wordsValue() builds for the same backend. Outside
// Postgres the word table's rowid is the id of the ticket line.
QString Conditions::wordsMatch() const {
    if (m_backend == Backend::Postgres) {
        return QStringLiteral("SELECT salesid FROM salesitem WHERE to_tsvector('simple', "
                              "coalesce(description, '')) @@ to_tsquery('simple', ?)");
    }
    return QStringLiteral("SELECT salesid FROM salesitem WHERE id IN (SELECT rowid FROM "
                          "salesitem_words WHERE salesitem_words MATCH ?)");
}

// Each word a prefix that must be found; the words hold letters and digits only, so nothing
// typed is read as search syntax.
QString Conditions::wordsValue(const QStringList& words) const {
    // "brake" and "pad" become brake:* & pad:* for Postgres and "brake"* "pad"* otherwise, where
    // the space also asks for both.
    QStringList terms;
    for (const QString& word : words) {
        terms.append(m_backend == Backend::Postgres ? word.toLower() + QStringLiteral(":*")
                                                    : u'"' + word + QStringLiteral("\"*"));
    }
    return terms.join(m_backend == Backend::Postgres ? QStringLiteral(" & ") : QStringLiteral(" "));
}

// Matches ticket lines and collects their tickets. The words must all be in the description of one
// line; two lines of a ticket holding one word each do not match.
void Conditions::item(const QString& text) {
    const QString typed = text.trimmed();
    if (typed.isEmpty()) {
        return;
    }
    const QString value = m_dialect.beginsWithValue(typed);
    QString lines = QStringLiteral("SELECT salesid FROM salesitem WHERE %1 UNION SELECT salesid "
                                   "FROM salesitem WHERE %2")
                        .arg(m_dialect.beginsWithIgnoringCase(QStringLiteral("partnumber")),
                             m_dialect.beginsWithIgnoringCase(QStringLiteral("modelnumber")));
    QVariantList values{value, value};
    // A text such as "--" holds no words, and an empty word search is left out along with its
    // value; the two number searches still run.
    if (const QStringList words = searchWords(typed); !words.isEmpty()) {
        lines += QStringLiteral(" UNION ") + wordsMatch();
        values.append(wordsValue(words));
    }
    add(QStringLiteral("s.id IN (%1)").arg(lines), values);
}

// The range includes both days. An invalid date leaves its side open.
void Conditions::dates(const QDate& from, const QDate& to) {
    if (from.isValid()) {
        add(QStringLiteral("s.saledate >= ?"), {from.startOfDay().toString(dateFormat)});
    }
    if (to.isValid()) {
        // The end is the next day's midnight, excluded: up to 2026-12-28 becomes before 2026-12-29
        // 00:00:00, so a sale at 23:59:59 on the 28th is found.
        add(QStringLiteral("s.saledate < ?"), {to.addDays(1).startOfDay().toString(dateFormat)});
    }
}

// The stored word for a closed ticket is CLOSE, compared without regard to case or outer spaces.
// Any other choice adds no condition.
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
    // Kept as the database gave it, because search() binds it again to find the page after this
    // row.
    row.saleDate = rows.value(u"saledate");
    row.lastName = data::storedText(rows.value(u"lastname"));
    row.firstName = data::storedText(rows.value(u"firstname"));
    row.year = data::storedText(rows.value(u"year"));
    row.make = data::storedText(rows.value(u"make"));
    row.model = data::storedText(rows.value(u"model"));
    row.status = data::storedText(rows.value(u"status"));
    return row;
}

} // namespace

// Cuts at everything that is not a letter or digit: "A-12 brake" gives A, 12 and brake.
QStringList searchWords(const QString& text) {
    QStringList words;
    QString word;
    for (const QChar c : text) {
        if (c.isLetterOrNumber()) {
            word += c;
        } else if (!word.isEmpty()) {
            // Takes the word and leaves an empty one for the next; a run of separators thus adds
            // no empty words.
            words.append(std::exchange(word, {}));
        }
    }
    // The last word has no separator behind it to end it.
    if (!word.isEmpty()) {
        words.append(word);
    }
    return words;
}

TicketHistory::TicketHistory(data::Database& database, data::Messages& messages)
    : m_database(database)
    , m_messages(messages) {}

// `after` is the last row of the page before, or null for the first page.
std::optional<QList<HistoryRow>> TicketHistory::search(const HistoryFilter& filter,
                                                       const HistoryRow* after, int limit) {
    Conditions where(m_database.backend());
    where.customer(filter.customer);
    // The year must match whole, unlike make and model, which match by their beginning.
    if (!filter.year.trimmed().isEmpty()) {
        where.add(QStringLiteral("s.year = ?"), {filter.year.trimmed()});
    }
    where.beginsWith(QStringLiteral("s.make"), filter.make);
    where.beginsWith(QStringLiteral("s.model"), filter.model);
    where.item(filter.item);
    where.dates(filter.from, filter.to);
    where.status(filter.status);
    // Compares date first, then id, like the ORDER BY. After ticket 57, ticket 56 with the same
    // sale date still follows and 58 does not, so tickets sharing a date are neither repeated nor
    // skipped between pages.
    if (after) {
        where.add(QStringLiteral("(s.saledate, s.id) < (?, ?)"), {after->saleDate, after->id});
    }
    RecordSet rows;
    // The inner join leaves out a ticket whose customer record does not exist.
    const DbError error = m_database.run(
        QStringLiteral("SELECT s.id, s.customerid, s.saledate, s.year, s.make, s.model, s.status, "
                       "c.lastname, c.firstname FROM sales s JOIN customer c ON c.id = "
                       "s.customerid WHERE %1 ORDER BY s.saledate DESC, s.id DESC LIMIT %2")
            .arg(where.sql())
            .arg(limit),
        where.values(), &rows);
    if (error.failed()) {
        m_messages.inform(QStringLiteral("The tickets could not be searched: ") +
                          error.description);
        return std::nullopt;
    }
    QList<HistoryRow> found;
    found.reserve(rows.count());
    for (; !rows.eof(); rows.moveNext()) {
        found.append(historyRow(rows));
    }
    // Rows without totals are not handed out; addTotals() has already told the reason.
    if (!addTotals(found)) {
        return std::nullopt;
    }
    return found;
}

bool TicketHistory::addTotals(QList<HistoryRow>& rows) {
    // No rows would make an empty IN list, which is not valid SQL everywhere.
    if (rows.isEmpty()) {
        return true;
    }
    // One mark for each id, so three rows give s.id IN (?,?,?).
    QStringList marks;
    QVariantList ids;
    for (const HistoryRow& row : rows) {
        marks.append(QStringLiteral("?"));
        ids.append(row.id);
    }
    const int taxRate = ShopSettingsStore(m_database, m_messages).taxRate();
    DbError error;
    const auto sums = readTicketSums(
        m_database, QStringLiteral("s.id IN (%1)").arg(marks.join(u',')), ids, taxRate, &error);
    if (!sums) {
        m_messages.inform(QStringLiteral("The tickets' totals could not be read: ") +
                          error.description);
        return false;
    }
    for (HistoryRow& row : rows) {
        // A ticket missing from the sums gets default totals, and the tax rate is set on it all
        // the same.
        row.totals = sums->totals.value(row.id);
        row.totals.taxRate = taxRate;
    }
    return true;
}

} // namespace sales
