#pragma once

#include <QStringView>

namespace tickets {

// Reads the number at the start of a typed text, as the cell editor takes it: blanks, tabs and
// line breaks are ignored wherever they stand; then an optional sign, digits with at most one
// decimal point and an optional exponent (E or D); or &H / &O and a hexadecimal or octal
// number. Reading stops at the first other character; a text without a number reads as 0.
// The value is given times 10^decimals, rounded half away from zero, and held within 64 bits.
qint64 readLeadingNumber(QStringView typed, int decimals);

} // namespace tickets
