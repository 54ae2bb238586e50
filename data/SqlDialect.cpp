#include "SqlDialect.h"

namespace data {

QString escapeLike(QStringView text) {
    QString escaped;
    escaped.reserve(text.size() + 4);
    for (const QChar c : text) {
        if (c == u'\\' || c == u'%' || c == u'_') {
            escaped += u'\\';
        }
        escaped += c;
    }
    return escaped;
}

QString SqlDialect::beginsWithIgnoringCase(const QString& column) const {
    // SQLite's LIKE ignores letter case and uses a NOCASE index; PostgreSQL's index is on
    // lower(column), and the server folds what was typed the same way ("İzmir" as "izmir").
    if (m_backend == Backend::Postgres) {
        return QStringLiteral("lower(%1) LIKE lower(?) ESCAPE '\\'").arg(column);
    }
    return beginsWith(column);
}

QString SqlDialect::beginsWithValue(QStringView text) const {
    return escapeLike(text) + u'%';
}

QString SqlDialect::containsIgnoringCase(const QString& column) const {
    if (m_backend == Backend::Postgres) {
        return QStringLiteral("%1 ILIKE ?").arg(column);
    }
    return QStringLiteral("%1 LIKE ?").arg(column);
}

QString SqlDialect::unindexed(const QString& column) const {
    // The server's planner weighs each index by its statistics and walks the order's index
    // itself when the matches are many; a column it cannot see through only spoils its
    // estimate (it then reads every row to sort the few it expects).
    if (m_backend == Backend::Postgres) {
        return column;
    }
    return QStringLiteral("+%1").arg(column);
}

QString SqlDialect::beginsWith(const QString& column) const {
    return QStringLiteral("%1 LIKE ? ESCAPE '\\'").arg(column);
}

QString SqlDialect::beginsWithExactValue(QStringView text) {
    return escapeLike(text) + u'%';
}

} // namespace data
