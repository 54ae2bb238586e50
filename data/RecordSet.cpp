/*
 * Keeps a query's rows in one flat list and finds fields by arithmetic on row and column. Names
 * are resolved through a lower-case index; an unknown name becomes -1, which the range checks turn
 * into an invalid value.
 */
#include "RecordSet.h"

namespace data {

RecordSet::RecordSet(const QStringList& columns, QList<QVariant> values)
    : m_columns(columns)
    , m_values(std::move(values))
    , m_rowCount(columns.isEmpty() ? 0 : m_values.size() / columns.size()) {
    for (qsizetype i = 0; i < columns.size(); ++i) {
        // When two columns share a name, the later one replaces the earlier in the index.
        m_index.insert(columns[i].toLower(), i);
    }
}

qsizetype RecordSet::columnIndex(QStringView column) const {
    return m_index.value(column.toString().toLower(), -1);
}

QVariant RecordSet::value(qsizetype column) const {
    if (eof() || column < 0 || column >= m_columns.size()) {
        return {};
    }
    // With 3 columns, row 2 and column 1 lie at 2 * 3 + 1 = 7.
    return m_values[m_position * m_columns.size() + column];
}

QVariant RecordSet::valueAt(qsizetype row, QStringView column) const {
    return valueAt(row, columnIndex(column));
}

QVariant RecordSet::valueAt(qsizetype row, qsizetype column) const {
    if (row < 0 || row >= m_rowCount || column < 0 || column >= m_columns.size()) {
        return {};
    }
    return m_values[row * m_columns.size() + column];
}

RowList::RowList(RecordSet rows, std::initializer_list<QStringView> columns)
    : m_rows(std::move(rows)) {
    m_columns.reserve(columns.size());
    for (const QStringView column : columns) {
        // A missing column is kept as -1, so the places of the others do not shift.
        m_columns.push_back(m_rows.columnIndex(column));
    }
}

} // namespace data
