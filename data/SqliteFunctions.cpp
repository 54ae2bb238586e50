#include "SqliteFunctions.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QVariant>
#include <sqlite3.h>

namespace data {

namespace {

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

void wordsMatch(sqlite3_context* context, int, sqlite3_value** arguments) {
    const auto* text = sqlite3_value_text(arguments[0]);
    const auto* wanted = sqlite3_value_text(arguments[1]);
    if (!text || !wanted) {
        sqlite3_result_int(context, 0);
        return;
    }
    const QStringList words = searchTokens(QString::fromUtf8(reinterpret_cast<const char*>(text)));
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
        if (c.isLetterOrNumber() || c.isMark()) {
            word += c;
        } else {
            finish();
        }
    }
    finish();
    return words;
}

bool addSearchFunctions(const QSqlDatabase& database) {
    const QVariant handle = database.driver()->handle();
    if (qstrcmp(handle.typeName(), "sqlite3*") != 0) {
        return false;
    }
    auto* connection = *static_cast<sqlite3* const*>(handle.data());
    return connection &&
           sqlite3_create_function_v2(connection, "words_match", 2,
                                      SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS,
                                      nullptr, wordsMatch, nullptr, nullptr, nullptr) == SQLITE_OK;
}

} // namespace data
