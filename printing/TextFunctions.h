#pragma once

#include <QString>

namespace printing {

// Carriage returns and line feeds turned into spaces, pass by pass: a CR LF pair becomes one
// space, a lone CR or LF one space, and a line feed at the very start disappears.
QString removeLineBreaks(const QString& text);

// A name in formal case: first letter and every letter after a space, full stop, "Mc", "O'" or
// hyphen in capitals, the rest in small letters, leading spaces removed.
QString formalCase(const QString& text);

// The text without a double quote at its start and without one at its end.
QString stripQuotes(const QString& text);

} // namespace printing
