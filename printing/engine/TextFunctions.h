#pragma once

#include <QString>

namespace printing {

// Carriage returns and line feeds turned into spaces, pass by pass: a CR LF pair becomes one
// space, a lone CR or LF one space, and a line feed at the very start disappears.
QString removeLineBreaks(const QString& text);

} // namespace printing
