/*
 * Chooses a language and supplies translated text along two separate paths. For the screen, a code
 * picked from the setting or the system's list goes to useLanguage, which installs translators in
 * the application so that Qt's own lookup finds them. For printed documents, one more translator
 * is kept but never installed; documentText asks it directly, so changing the screen language
 * leaves documents as they were. Both sets live in function-local statics and start out as English
 * with no translator.
 */
#include "Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QTranslator>
#include <memory>

namespace data {

namespace {

const QString english = QStringLiteral("en");

QSettings store() {
    return QSettings(QStringLiteral("Quillbay"), QStringLiteral("Quillbay"));
}

// The translation of the program's texts into `code`; none for English or a missing file.
std::unique_ptr<QTranslator> programTranslation(const QString& code) {
    auto translator = std::make_unique<QTranslator>();
    if (code == english || !translator->load(QStringLiteral(":/i18n/quillbay_%1.qm").arg(code))) {
        return nullptr;
    }
    return translator;
}

std::unique_ptr<QTranslator> qtTranslation(const QString& code) {
    auto translator = std::make_unique<QTranslator>();
    if (code == english || !translator->load(QStringLiteral("qtbase_") + code,
                                             QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        return nullptr;
    }
    return translator;
}

struct Installed {
    std::unique_ptr<QTranslator> program;
    std::unique_ptr<QTranslator> qt;
};

Installed& installed() {
    static Installed translators;
    return translators;
}

struct DocumentTranslation {
    QString code = english;
    std::unique_ptr<QTranslator> translator;
};

DocumentTranslation& documents() {
    static DocumentTranslation translation;
    return translation;
}

// The old translator is taken out of the application while it still exists, then destroyed by the
// move. A null `next` installs nothing, which leaves the source texts showing.
void replace(std::unique_ptr<QTranslator>& kept, std::unique_ptr<QTranslator> next) {
    if (kept) {
        QCoreApplication::removeTranslator(kept.get());
    }
    kept = std::move(next);
    if (kept) {
        QCoreApplication::installTranslator(kept.get());
    }
}

} // namespace

QStringList spokenLanguages() {
    return {english, QStringLiteral("es")};
}

QString languageName(const QString& code) {
    if (code == u"es") {
        return QStringLiteral("Español");
    }
    return code == english ? QStringLiteral("English") : code;
}

QString chosenLanguage(const QString& setting) {
    return chosenLanguage(setting, QLocale::system().uiLanguages());
}

QString chosenLanguage(const QString& setting, const QStringList& systemLanguages) {
    const QStringList spoken = spokenLanguages();
    if (spoken.contains(setting)) {
        return setting;
    }
    for (const QString& wanted : systemLanguages) {
        // Only the part before the first "-" or "_" counts: "es-MX" and "es_MX" both give "es".
        // From "fr-FR", "es-MX", "en-US" the result is "es", as "fr" is passed over.
        QString code = wanted.section(u'-', 0, 0).section(u'_', 0, 0).toLower();
        if (spoken.contains(code)) {
            return code;
        }
    }
    return english;
}

QString languageSetting() {
    return store().value(QStringLiteral("Language")).toString();
}

void keepLanguageSetting(const QString& code) {
    QSettings kept = store();
    kept.setValue(QStringLiteral("Language"), code);
}

void useLanguage(const QString& code) {
    replace(installed().program, programTranslation(code));
    replace(installed().qt, qtTranslation(code));
}

void useDocumentLanguage(const QString& code) {
    DocumentTranslation& kept = documents();
    // A code outside spokenLanguages() counts as English. The file is loaded only when the code
    // changes, so repeated calls cost little.
    const QString next = spokenLanguages().contains(code) ? code : english;
    if (next != kept.code) {
        kept.code = next;
        kept.translator = programTranslation(next);
    }
}

QLocale documentLocale() {
    // English documents keep the dates the program has always printed (the United States').
    return documents().code == english ? QLocale(QLocale::English, QLocale::UnitedStates)
                                       : QLocale(documents().code);
}

QString documentText(const char* context, const char* source, const char* disambiguation, int n) {
    const DocumentTranslation& kept = documents();
    QString text;
    if (kept.translator) {
        text = kept.translator->translate(context, source, disambiguation, n);
    }
    // QTranslator gives an empty text for a source it lacks, so both that case and English, which
    // has no translator, end up here.
    if (text.isEmpty()) {
        text = QString::fromUtf8(source);
    }
    // QTranslator uses `n` to choose the plural form but leaves "%n" in place, so the number is
    // put in here: "%n copies" with 3 gives "3 copies". A negative `n` means no count.
    if (n >= 0) {
        text.replace(QStringLiteral("%n"), QString::number(n));
    }
    return text;
}

} // namespace data
