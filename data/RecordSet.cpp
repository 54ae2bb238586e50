#include "RecordSet.h"

namespace data {

RecordSet::RecordSet(const QStringList& columns, QList<QVariantList> rows)
    : m_columns(columns)
    , m_rows(std::move(rows)) {
    for (qsizetype i = 0; i < columns.size(); ++i) {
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
    return m_rows[m_position][column];
}

QVariant RecordSet::valueAt(qsizetype row, QStringView column) const {
    const qsizetype index = columnIndex(column);
    if (row < 0 || row >= m_rows.size() || index < 0) {
        return {};
    }
    return m_rows[row][index];
}

} // namespace data
