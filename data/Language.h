#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

namespace data {

// The languages the program speaks, by their code: "en", the texts as the program writes them,
// and each translation it ships.
QStringList spokenLanguages();

// A language's own name ("English", "Español").
QString languageName(const QString& code);

// The language a workstation shows: its setting when it is one the program speaks, else the
// first of the system's languages ("es-MX", "en-US") that it speaks, else English.
QString chosenLanguage(const QString& setting, const QStringList& systemLanguages);
QString chosenLanguage(const QString& setting);

// The workstation's setting ("" for the system's language), kept in the settings store.
QString languageSetting();
void keepLanguageSetting(const QString& code);

// Shows the program's texts, and Qt's own (standard buttons, dialogs), in `code` from now on.
void useLanguage(const QString& code);

// Printed documents speak the shop's language, whatever language each workstation shows.
void useDocumentLanguage(const QString& code);

// The locale a document writes its dates and numbers in: the shop's language, the same on
// every workstation.
QLocale documentLocale();

// A document's text in the shop's language: `source` as written when that is English or when
// the translation lacks it.
QString documentText(const char* context, const char* source, const char* disambiguation = nullptr,
                     int n = -1);

} // namespace data
