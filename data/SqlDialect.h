#pragma once

#include "ConnectionSettings.h"

#include <QString>
#include <QStringView>

namespace data {

// The few places where SQLite and PostgreSQL need different SQL.
class SqlDialect final {
public:
    explicit SqlDialect(Backend backend)
        : m_backend(backend) {}

    // A condition, with one value marker, that the column begins with a text, letter case
    // ignored. Its value is beginsWithValue(text). An index on the column serves it.
    QString beginsWithIgnoringCase(const QString& column) const;
    QString beginsWithValue(QStringView text) const;
    // The same with letter case kept (digits and codes).
    QString beginsWith(const QString& column) const;
    // The column in a form no index serves, so that SQLite tests the condition on the rows it
    // meets walking another index instead of reading every match to sort it; on the server,
    // the column itself.
    QString unindexed(const QString& column) const;
    static QString beginsWithExactValue(QStringView text);
    // A condition that the column contains a LIKE pattern, letter case ignored; the pattern's
    // wildcards keep their meaning.
    QString containsIgnoringCase(const QString& column) const;

private:
    Backend m_backend;
};

// The text with LIKE's wildcards and escape character escaped by a backslash, so that it
// matches itself.
QString escapeLike(QStringView text);

} // namespace data
