/*
 * Gives an SQLite connection two SQL functions: one tells whether search words begin words of a
 * text, the other names a part of who is acting. Registration takes the raw connection from the Qt
 * driver and hands SQLite a callback, which SQLite runs while statements execute. The matcher
 * splits the search words, keeps them with the statement and compares ASCII texts byte by byte;
 * other texts go through searchTokens(). Its result depends on its arguments alone, while the
 * actor callback reads the caller's Actor afresh at each call.
 */
#include "SqliteFunctions.h"

#include "Database.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QVariant>
#include <algorithm>
#include <cctype>
#include <sqlite3.h>
#include <string_view>

namespace data {

namespace {

// Form D splits an accented letter into its base letter and combining marks, so dropping the
// nonspacing marks leaves the base: "é" becomes "e" plus an accent, then "e". A letter without
// such a decomposition, like "ø", stays as it is.
QString withoutAccents(const QString& word) {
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

// The words asked for, split once per statement: the same value is given for every row.
struct WantedWords {
    QStringList prefixes;
    QList<QByteArray> asciiPrefixes; // empty when one of them is not plain ASCII
};

WantedWords parsedWords(const char* text) {
    WantedWords wanted;
    wanted.prefixes = QString::fromUtf8(text).split(u' ', Qt::SkipEmptyParts);
    for (const QString& prefix : std::as_const(wanted.prefixes)) {
        const QByteArray bytes = prefix.toUtf8();
        // A character beyond ASCII takes more bytes in UTF-8 than units in UTF-16 ("é" is 2 bytes,
        // 1 unit), so equal sizes prove plain ASCII. Clearing the list makes its size differ from
        // that of prefixes, which is the sign wordsMatchText() looks for.
        if (bytes.size() != prefix.size()) {
            wanted.asciiPrefixes.clear();
            break;
        }
        wanted.asciiPrefixes.append(bytes);
    }
    return wanted;
}

const WantedWords& wantedWords(sqlite3_context* context, sqlite3_value* value) {
    // SQLite keeps auxiliary data only for an argument that is constant through the statement, so
    // a kept split cannot belong to another value.
    if (const auto* kept = static_cast<const WantedWords*>(sqlite3_get_auxdata(context, 1))) {
        return *kept;
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
    sqlite3_set_auxdata(context, 1, new WantedWords(parsedWords(text)),
                        [](void* kept) { delete static_cast<WantedWords*>(kept); });
    // SQLite may discard the data during the set call itself and delete it at once, so the object
    // is asked for again rather than used through its first pointer.
    if (const auto* kept = static_cast<const WantedWords*>(sqlite3_get_auxdata(context, 1))) {
        return *kept;
    }
    // Not kept (out of memory): split for this row alone.
    static thread_local WantedWords once;
    // The reference returned holds until this thread comes here again, which is long enough for
    // the row being matched.
    once = parsedWords(text);
    return once;
}

bool isAsciiAlnum(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// Whether some word of a plain ASCII text begins with the prefix (lower case, as folded).
bool asciiWordBegins(std::string_view text, const QByteArray& prefix) {
    const auto length = static_cast<size_t>(prefix.size());
    for (size_t at = 0; at < text.size();) {
        if (!isAsciiAlnum(text[at])) {
            ++at;
            continue;
        }
        size_t end = at;
        while (end < text.size() && isAsciiAlnum(text[end])) {
            ++end;
        }
        // A word shorter than the prefix is skipped, which also keeps text[at + i] inside the
        // word. In "Radio Set" the prefix "se" fails on "Radio" at its first letter and then
        // matches "Set".
        if (end - at >= length) {
            size_t i = 0;
            while (i < length && std::tolower(static_cast<unsigned char>(text[at + i])) ==
                                     static_cast<unsigned char>(prefix[qsizetype(i)])) {
                ++i;
            }
            if (i == length) {
                return true;
            }
        }
        at = end;
    }
    return false;
}

bool isAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Most descriptions are plain ASCII: their words are then compared where they lie, without
// being copied, folded or stripped of accents one by one.
bool wordsMatchText(std::string_view text, const WantedWords& wanted) {
    if (isAscii(text)) {
        if (wanted.asciiPrefixes.size() != wanted.prefixes.size()) {
            return false; // a word with a letter beyond ASCII begins no word of this text
        }
        // With no words wanted both lists are empty and all_of() is true, so a blank search
        // matches any text; the path below does the same.
        return std::all_of(wanted.asciiPrefixes.cbegin(), wanted.asciiPrefixes.cend(),
                           [&](const QByteArray& prefix) { return asciiWordBegins(text, prefix); });
    }
    const QStringList words =
        searchTokens(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    return std::all_of(
        wanted.prefixes.cbegin(), wanted.prefixes.cend(), [&](const QString& prefix) {
            return std::any_of(words.cbegin(), words.cend(),
                               [&](const QString& word) { return word.startsWith(prefix); });
        });
}

void wordsMatch(sqlite3_context* context, int, sqlite3_value** arguments) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(arguments[0]));
    // A NULL in either argument counts as no match rather than giving NULL, and keeps a null text
    // from reaching wantedWords().
    if (!text || !sqlite3_value_text(arguments[1])) {
        sqlite3_result_int(context, 0);
        return;
    }
    // The length is asked for after sqlite3_value_text(), so it counts the bytes of the UTF-8 form
    // that call produced.
    const std::string_view view(text, static_cast<size_t>(sqlite3_value_bytes(arguments[0])));
    sqlite3_result_int(context, wordsMatchText(view, wantedWords(context, arguments[1])) ? 1 : 0);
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
    // A NULL or unknown part ends here just like an empty name. Parts are compared with their
    // letter case, so "Clerk" gives NULL.
    if (!value || value->isEmpty()) {
        sqlite3_result_null(context);
        return;
    }
    const QByteArray text = value->toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes before returning, which it must, as the local
    // array dies with this call.
    sqlite3_result_text(context, text.constData(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

sqlite3* handleOf(const QSqlDatabase& database) {
    const QVariant handle = database.driver()->handle();
    // The cast below is valid only for a variant that holds this pointer type. Another driver's
    // handle gives null, and the registration then returns false.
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
        // Marks belong to the word, so an accent stored as a character of its own does not cut the
        // word in two; withoutAccents() drops it later.
        if (c.isLetterOrNumber() || c.isMark()) {
            word += c;
        } else {
            finish();
        }
    }
    // A word that runs to the end of the text has no separator after it to finish it.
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

bool addActorFunction(const QSqlDatabase& database, const Actor* actor) {
    sqlite3* connection = handleOf(database);
    // Not marked deterministic, unlike words_match: the same part can give another name once the
    // Actor changes, so SQLite must not reuse a result. No destructor is passed, so the Actor
    // stays the caller's.
    return connection &&
           sqlite3_create_function_v2(connection, "audit_actor", 1, SQLITE_UTF8 | SQLITE_INNOCUOUS,
                                      const_cast<Actor*>(actor), actorPart, nullptr, nullptr,
                                      nullptr) == SQLITE_OK;
}

} // namespace data
