#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <initializer_list>
#include <vector>

namespace data {

// The rows of one query, read whole into memory. Fields are found by column name without regard
// to case ("STATE" and "state" name the same column); a name the query does not have gives an
// invalid value.
class RecordSet final {
public:
    RecordSet() = default;
    // values: the rows one after another, each with one value per column.
    RecordSet(const QStringList& columns, QList<QVariant> values);

    bool eof() const { return m_position >= m_rowCount; }
    void moveNext() { ++m_position; }
    void moveFirst() { m_position = 0; }
    qsizetype count() const { return m_rowCount; }

    // The current row's field.
    QVariant value(QStringView column) const { return valueAt(m_position, column); }
    QVariant value(qsizetype column) const;
    QVariant valueAt(qsizetype row, QStringView column) const;
    // By column index; an invalid value for an index the query does not have.
    QVariant valueAt(qsizetype row, qsizetype column) const;
    // -1 when the query has no such column.
    qsizetype columnIndex(QStringView column) const;
    const QStringList& columns() const { return m_columns; }

private:
    QStringList m_columns;
    QHash<QString, qsizetype> m_index;
    QList<QVariant> m_values;
    qsizetype m_rowCount = 0;
    qsizetype m_position = 0;
};

// A list of one kind of record over the rows a query read, without copying them: its columns
// are found once by name, in the order given, and read by their place in that order. The first
// column given is the record's id.
class RowList {
public:
    RowList() = default;
    RowList(RecordSet rows, std::initializer_list<QStringView> columns);

    qsizetype size() const { return m_rows.count(); }
    qint64 id(qsizetype row) const { return value(row, 0).toLongLong(); }

protected:
    QVariant value(qsizetype row, int column) const {
        return m_rows.valueAt(row, m_columns[static_cast<size_t>(column)]);
    }

private:
    RecordSet m_rows;
    std::vector<qsizetype> m_columns;
};

} // namespace data
