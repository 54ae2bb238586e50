#pragma once

#include <QString>
#include <QStringList>

class QSqlDatabase;

namespace data {

// The words of a text as searches compare them: runs of letters and digits, letter case folded
// and accents removed ("Café-Radio" gives "cafe", "radio"), as the embedded database's
// full-text index splits them.
QStringList searchTokens(const QString& text);

// Adds the program's own functions to an embedded database's connection:
// words_match(text, words) is 1 when each of the words (space-separated, as searchTokens()
// gives them) begins some word of the text, else 0.
bool addSearchFunctions(const QSqlDatabase& database);

struct Actor;

// Adds audit_actor(part) to an embedded database's connection: the clerk, approvedby or
// workstation of the actor given (which must outlive the connection), NULL when unnamed. The
// database's audit triggers call it for every row they write.
bool addActorFunction(const QSqlDatabase& database, const Actor* actor);

} // namespace data
