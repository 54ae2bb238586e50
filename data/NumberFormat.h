#pragma once

#include "Money.h"

#include <QDateTime>
#include <QString>
#include <QStringView>
#include <QVariant>

namespace data {

// The program's number patterns: "00.00" and "0.00" (at least that many digits before the
// point, exactly that many after, a leading "-" for negative values), "-0.00" (the same with a
// literal "-" in front, so -5 gives "--5.00") and "0000" (whole numbers padded to four digits).
// Values are rounded half away from zero to the pattern's decimals.
QString formatNumber(Money value, QStringView pattern);
QString formatNumber(qint64 value, QStringView pattern);

// A field as display text: trimmed of spaces at both ends, or three blanks when it is null.
QString fieldText(const QVariant& value);
// A field's text as stored, with null kept as a null QString.
QString storedText(const QVariant& value);
// A text to store: null when empty, else its first `longest` characters (all of it for -1).
QVariant textOrNull(const QString& text, qsizetype longest = -1);
// fieldText for a text read with null kept as a null QString.
QString fieldText(const QString& text);

// A stored date and time (a date-time value, or the text "yyyy-MM-dd HH:mm:ss" an embedded
// database keeps) in the system's ordinary short form; other values as fieldText gives them.
QString dateTimeText(const QVariant& value);
// The same as a date and time; invalid when the value is none.
QDateTime storedDateTime(const QVariant& value);

// Trims space characters only; tabs and line breaks stay.
QString trimSpaces(QStringView text);

} // namespace data
