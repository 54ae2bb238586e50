/*
 * Extends an SQLite connection opened through Qt with two SQL functions, one that matches search
 * words against a text and one that tells who is making a change. Both registrations take the raw
 * handle from the Qt driver and give false when there is none or SQLite refuses. Matching splits
 * the text with searchTokens(), so its words are already folded when the prefixes are tried.
 */
#include "SqliteFunctions.h"

#include "Database.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QVariant>
#include <sqlite3.h>

namespace data {

namespace {

QString withoutAccents(const QString& word) {
    // Decomposition splits a letter such as é into e and a combining mark, so dropping the
    // nonspacing marks leaves the bare letter.
    const QString decomposed = word.normalized(QString::NormalizationForm_D);
    QString plain;
    plain.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (c.category() != QChar::Mark_NonSpacing) {
            plain += c;
        }
    }
    return plain;
}

void wordsMatch(sqlite3_context* context, int, sqlite3_value** arguments) {
    const auto* text = sqlite3_value_text(arguments[0]);
    const auto* wanted = sqlite3_value_text(arguments[1]);
    // NULL on either side is no match, while an empty list of words has no prefix that could fail
    // and so gives 1.
    if (!text || !wanted) {
        sqlite3_result_int(context, 0);
        return;
    }
    const QStringList words = searchTokens(QString::fromUtf8(reinterpret_cast<const char*>(text)));
    // The prefixes are compared as given: "Caf" would not match the folded word "cafe".
    const QStringList prefixes =
        QString::fromUtf8(reinterpret_cast<const char*>(wanted)).split(u' ', Qt::SkipEmptyParts);
    for (const QString& prefix : prefixes) {
        const bool found = std::any_of(words.cbegin(), words.cend(), [&](const QString& word) {
            return word.startsWith(prefix);
        });
        if (!found) {
            sqlite3_result_int(context, 0);
            return;
        }
    }
    sqlite3_result_int(context, 1);
}

void actorPart(sqlite3_context* context, int, sqlite3_value** arguments) {
    const auto* actor = static_cast<const Actor*>(sqlite3_user_data(context));
    const auto* part = reinterpret_cast<const char*>(sqlite3_value_text(arguments[0]));
    const QString* value = nullptr;
    if (part && qstrcmp(part, "clerk") == 0) {
        value = &actor->clerk;
    } else if (part && qstrcmp(part, "approvedby") == 0) {
        value = &actor->approvedBy;
    } else if (part && qstrcmp(part, "workstation") == 0) {
        value = &actor->workstation;
    }
    if (!value || value->isEmpty()) {
        sqlite3_result_null(context);
        return;
    }
    const QByteArray text = value->toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, since the array is destroyed on return.
    sqlite3_result_text(context, text.constData(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

sqlite3* handleOf(const QSqlDatabase& database) {
    const QVariant handle = database.driver()->handle();
    if (qstrcmp(handle.typeName(), "sqlite3*") != 0) {
        return nullptr;
    }
    return *static_cast<sqlite3* const*>(handle.data());
}

} // namespace

QStringList searchTokens(const QString& text) {
    QStringList words;
    QString word;
    const auto finish = [&] {
        if (!word.isEmpty()) {
            words.append(withoutAccents(word).toCaseFolded());
            word.clear();
        }
    };
    for (const QChar c : text) {
        // Combining marks belong to the word, else decomposed text would break at each accent.
        if (c.isLetterOrNumber() || c.isMark()) {
            word += c;
        } else {
            finish();
        }
    }
    // A word that ends the text has no separator after it to finish it.
    finish();
    return words;
}

bool addSearchFunctions(const QSqlDatabase& database) {
    sqlite3* connection = handleOf(database);
    return connection &&
           sqlite3_create_function_v2(connection, "words_match", 2,
                                      SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS,
                                      nullptr, wordsMatch, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Not marked deterministic: actorPart reads the actor at each call, so a later change to it shows
// in the next result.
bool addActorFunction(const QSqlDatabase& database, const Actor* actor) {
    sqlite3* connection = handleOf(database);
    return connection &&
           sqlite3_create_function_v2(connection, "audit_actor", 1, SQLITE_UTF8 | SQLITE_INNOCUOUS,
                                      const_cast<Actor*>(actor), actorPart, nullptr, nullptr,
                                      nullptr) == SQLITE_OK;
}

} // namespace data
