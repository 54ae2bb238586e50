/*
 * Turns money, whole numbers, dates and raw field values into display text, and prepares text for
 * storing. Both number formatters parse their pattern on each call, split the value into sign,
 * whole part and fraction, and hand these to one shared joining step. The date functions build on
 * the field functions: a value that does not read as a date falls back to plain field text.
 */
#include "NumberFormat.h"

#include <QDateTime>
#include <QLocale>
#include <cstdlib>

namespace data {

namespace {

struct Pattern {
    QString prefix;
    int integerDigits = 1;
    int decimals = 0;
};

// Whatever precedes the first 0 is copied as a literal prefix. "-0.00" gives the prefix "-", 1
// integer digit and 2 decimals; "0000" gives no prefix, 4 digits and 0 decimals.
Pattern parsePattern(QStringView pattern) {
    Pattern result;
    qsizetype pos = 0;
    while (pos < pattern.size() && pattern[pos] != u'0') {
        result.prefix += pattern[pos++];
    }
    const qsizetype point = pattern.indexOf(u'.', pos);
    const qsizetype integerEnd = point < 0 ? pattern.size() : point;
    result.integerDigits = static_cast<int>(std::max<qsizetype>(integerEnd - pos, 1));
    result.decimals = point < 0 ? 0 : static_cast<int>(pattern.size() - point - 1);
    return result;
}

QString compose(const Pattern& pattern, bool negative, qint64 whole, qint64 fraction) {
    QString text = pattern.prefix;
    if (negative) {
        text += u'-';
    }
    text += QString::number(whole).rightJustified(pattern.integerDigits, u'0');
    if (pattern.decimals > 0) {
        text += u'.';
        // The fraction holds two digits at most: 5 cents become "05", and decimals beyond the
        // second are filled with zeros.
        text += QString::number(fraction).rightJustified(std::min(pattern.decimals, 2), u'0');
        text += QString(std::max(pattern.decimals - 2, 0), u'0');
    }
    return text;
}

} // namespace

QString formatNumber(Money value, QStringView pattern) {
    const Pattern parsed = parsePattern(pattern);
    qint64 cents = value.cents();
    if (parsed.decimals < 2) {
        const qint64 step = parsed.decimals == 1 ? 10 : 100;
        // Rounding before the split lets a carry reach the whole part: 196 cents at one decimal
        // become 200 and show as 2.0. The sign is read afterwards, so -4 cents round to 0 and lose
        // their minus.
        cents = divideRounded(cents, step) * step;
    }
    const qint64 magnitude = std::llabs(cents);
    const qint64 fraction = parsed.decimals == 1 ? (magnitude % 100) / 10 : magnitude % 100;
    return compose(parsed, cents < 0, magnitude / 100, fraction);
}

QString formatNumber(qint64 value, QStringView pattern) {
    return compose(parsePattern(pattern), value < 0, value < 0 ? -value : value, 0);
}

QString trimSpaces(QStringView text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] == u' ') {
        ++begin;
    }
    while (end > begin && text[end - 1] == u' ') {
        --end;
    }
    return text.sliced(begin, end - begin).toString();
}

QDateTime storedDateTime(const QVariant& value) {
    if (value.typeId() == QMetaType::QDateTime) {
        return value.toDateTime();
    }
    if (value.isNull()) {
        return {};
    }
    // The format is 19 characters long, so fractions of a second after it are cut off before
    // parsing.
    return QDateTime::fromString(trimSpaces(value.toString()).left(19),
                                 QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QString dateTimeText(const QVariant& value) {
    const QDateTime stamp = storedDateTime(value);
    if (!stamp.isValid()) {
        return fieldText(value);
    }
    return QLocale().toString(stamp, QLocale::ShortFormat);
}

QString fieldText(const QVariant& value) {
    if (value.isNull() || !value.isValid()) {
        return QStringLiteral("   ");
    }
    if (value.typeId() == QMetaType::QDateTime) {
        return value.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    }
    return trimSpaces(value.toString());
}

QString storedText(const QVariant& value) {
    return value.isNull() ? QString() : value.toString();
}

QVariant textOrNull(const QString& text, qsizetype longest) {
    // The null still carries the string type, unlike a default QVariant.
    return text.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(text.left(longest));
}

QString fieldText(const QString& text) {
    return text.isNull() ? QStringLiteral("   ") : trimSpaces(text);
}

} // namespace data
