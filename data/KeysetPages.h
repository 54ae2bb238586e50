#pragma once

#include "BackgroundCount.h"
#include "Database.h"
#include "RecordSet.h"

#include <QHash>
#include <optional>

namespace data {

// A list of rows read a page at a time in a fixed order: by a text (letter case ignored) and
// then the id, or by the id alone. Every page is found through the key of a row next to it (the
// text and id of its last or first row), never by counting rows from the start, so the page at
// the end of a million rows costs what the first one does.
struct PagedQuery {
    QString columns; // the select list; the rows carry these columns and "sortkey"
    QString names;   // the names the select list gives its columns, in its order
    QString from;    // the table, with its alias when the columns use one
    QString id = QStringLiteral("id");
    // The rows' conditions twice: as the database best finds few matching rows through their
    // indexes, and as plain tests applied to rows met while walking the list's order. Both
    // take the same values.
    QString findFilter;
    QString testFilter;
    QVariantList values;
    QString sortColumn; // a text column to order by first; empty: the id alone
    bool descending = false;
    // What the sort column begins with (letter case ignored), when a condition says so: every
    // walk along the order's index then starts where the prefix does and stops where it ends.
    QString sortPrefix;
    // With a sort prefix on SQLite: an index led by the sort column also holds every column the
    // other conditions test (both names, say), so the rows are counted along it.
    bool countAlongSort = false;
    // In id order: a list of up to this many rows (0: none) is picked through the find filter's
    // indexes and read from them in id order, rather than met along every id (its matches are
    // too sparse there for a page to fill soon). Its count is then exact at once.
    int pickedRows = 0;
};

class KeysetPages final {
public:
    // Lists of at most this many rows are read whole at once, through the indexes that find
    // them fastest, and counted exactly.
    static constexpr int wholeListRows = 300;

    // Counts the rows (or, for a long list, estimates them). failed() tells whether that
    // failed, and failure() why.
    KeysetPages(Database& database, PagedQuery query, int wholeList = wholeListRows);

    // Counts again, and reads a short list again.
    void recount();
    bool failed() const { return m_failed; }
    // Why the last count or read failed (done when none did).
    const Outcome& failure() const { return m_failure; }
    int count() const { return m_count; }
    bool counted() const { return m_whole.has_value(); }
    // Counts a long list exactly away from the clerk's keystrokes; nothing for a list counted
    // already.
    PendingCount countInBackground(std::function<void(qint64)> done) const;

    enum class Direction { Forward, Backward };
    // At most `count` rows after the key in the list's order (from the first when the key is
    // empty), or before it, nearest first (from the last when it is empty). With `including`,
    // the key's own row comes first when it is still there.
    std::optional<RecordSet> read(const QVariantList& key, Direction direction, int count,
                                  bool including);
    // The key of a row read.
    QVariantList keyOf(const RecordSet& rows, qsizetype row) const;
    // A key about `fraction` of the way through the list.
    QVariantList keyNear(double fraction);

private:
    std::optional<RecordSet> fetch(const QString& query, const QVariantList& values = {});
    void countRows();
    void estimateFromFirstPage(qint64 span);
    std::optional<RecordSet> readWhole();
    std::optional<RecordSet> readFromList(const QVariantList& key, bool ascending, int count,
                                          bool including);
    std::optional<RecordSet> readFromHeld(const QVariantList& key, bool ascending, int count,
                                          bool including);
    QString select(const QString& extra, bool ascending, int count, bool idOrderOnly = false) const;
    QString sortExpression() const;
    QString sortCollation() const;
    void limitToSortPrefix();
    void pickFromIndex(int found);
    QString idOrder(bool ascending) const;
    std::optional<QVariantList> endKey(bool ascending);

    Database& m_database;
    QString rowNames() const;

    PagedQuery m_query;
    // How the list's rows are found to count them (and to read a short list whole): the find
    // filter, or on SQLite, with a sort prefix, the test filter with the prefix as a plain
    // "begins with" on the sort column, so that an index led by that column finds them.
    QString m_countFilter;
    QVariantList m_countValues;
    int m_wholeList;
    bool m_failed = false;
    Outcome m_failure;
    int m_count = 0;
    bool m_picked = false;            // a list in id order picked through the find filter's indexes
    QString m_plainTest;              // the test filter as given, before a pick takes its place
    std::optional<RecordSet> m_whole; // a short list, held whole
    std::optional<RecordSet> m_firstPage; // a long list's first rows, read with its count
    QHash<qint64, qsizetype> m_rowOfId;
    std::optional<QVariantList> m_firstKey;
    std::optional<QVariantList> m_lastKey;
    qint64 m_firstId = 0;
    qint64 m_lastId = 0;
};

} // namespace data
