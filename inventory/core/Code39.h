#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace inventory {

// Code 39 bar codes. Each character is nine elements (five bars, four spaces), three of them
// wide; here a narrow element is one module, a wide one three, and one space module follows as
// the gap between characters: 16 modules a character. "*" starts and stops every code.
namespace code39 {

constexpr int modulesPerCharacter = 16;
// The 44 characters, in the order of the pattern table.
inline constexpr char alphabet[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%*";

// The character's 16 modules, the first in the most significant bit (a set bit is a bar);
// nothing for a character outside the alphabet.
std::optional<quint16> pattern(QChar character);

// The code in upper case between a start and a stop "*", adding each only when missing.
QString framed(const QString& code);

// The first character of a framed code's content (between its start and stop) that Code 39
// cannot carry, if any: one outside the alphabet, or a "*", which only starts and stops a code
// (a reader would stop there).
std::optional<QChar> firstUnencodable(const QString& framedCode);

// Whether the code carries anything at all: a code of blanks has nothing to scan.
bool hasContent(const QString& code);

// The bars of a framed code, as runs of adjacent bar modules: where each starts and how many
// modules wide it is. Empty when a character cannot be encoded.
struct Bar {
    int start = 0;
    int width = 0;
};
QList<Bar> bars(const QString& framedCode);
int moduleCount(const QString& framedCode);

// The readable line under the bars: the code without its start and stop characters, " - " and
// the caption.
QString readableLine(const QString& framedCode, const QString& caption);

// The clerk's words for a code that cannot be drawn, and for a product without a code.
QString unencodableMessage(QChar character);
QString noCodeMessage();

} // namespace code39
} // namespace inventory
