/*
 * Turns typed text into a scaled 64-bit integer without going through floating point. Blanks are
 * dropped first; a &H or &O prefix then sends the rest to readRadix, and everything else is split
 * by readDecimal into sign, digit string and exponent. scaledRounded applies the requested
 * decimals by adding or cutting digits of that string, so rounding is exact. Values too large stop
 * at the largest qint64 instead of wrapping.
 */
#include "tickets/core/LeadingNumber.h"

#include <QString>
#include <limits>

namespace tickets {

namespace {

constexpr qint64 largest = std::numeric_limits<qint64>::max();

QString withoutBlanks(QStringView text) {
    QString kept;
    kept.reserve(text.size());
    for (const QChar c : text) {
        if (c != u' ' && c != u'\t' && c != u'\n' && c != u'\r') {
            kept += c;
        }
    }
    return kept;
}

int digitValue(QChar c) {
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9') {
        return u - u'0';
    }
    if (u >= u'a' && u <= u'f') {
        return u - u'a' + 10;
    }
    if (u >= u'A' && u <= u'F') {
        return u - u'A' + 10;
    }
    // Higher than either radix in use, so readRadix stops at such a character.
    return 99;
}

qint64 readRadix(QStringView digits, int radix, int decimals) {
    qint64 value = 0;
    for (const QChar c : digits) {
        const int digit = digitValue(c);
        if (digit >= radix) {
            break;
        }
        // Tested before multiplying, because signed overflow is undefined in C++.
        if (value > (largest - digit) / radix) {
            return largest;
        }
        value = value * radix + digit;
    }
    // The digits are a whole number, so scaling only appends zeros: &H1F with 2 decimals gives 31,
    // then 3100.
    for (int i = 0; i < decimals; ++i) {
        value = value > largest / 10 ? largest : value * 10;
    }
    return value;
}

// The digits of a decimal number and the power of ten of its last digit.
struct Decimal {
    bool negative = false;
    QString digits;
    int exponent = 0;
};

Decimal readDecimal(QStringView text) {
    Decimal number;
    qsizetype pos = 0;
    if (pos < text.size() && (text[pos] == u'+' || text[pos] == u'-')) {
        number.negative = text[pos] == u'-';
        ++pos;
    }
    bool point = false;
    for (; pos < text.size(); ++pos) {
        const QChar c = text[pos];
        if (c == u'.' && !point) {
            point = true;
        } else if (c >= u'0' && c <= u'9') {
            number.digits += c;
            // "12.345" is kept as digits 12345 with exponent -3.
            if (point) {
                --number.exponent;
            }
        } else {
            break;
        }
    }
    if (number.digits.isEmpty() || pos >= text.size()) {
        return number;
    }
    const QChar mark = text[pos].toUpper();
    if (mark != u'E' && mark != u'D') {
        return number;
    }
    qsizetype at = pos + 1;
    bool negativeExponent = false;
    if (at < text.size() && (text[at] == u'+' || text[at] == u'-')) {
        negativeExponent = text[at] == u'-';
        ++at;
    }
    int exponent = 0;
    for (; at < text.size() && text[at] >= u'0' && text[at] <= u'9'; ++at) {
        // The cap keeps a long run of exponent digits from overflowing int.
        exponent = std::min(exponent * 10 + (text[at].unicode() - u'0'), 10000);
    }
    number.exponent += negativeExponent ? -exponent : exponent;
    return number;
}

qint64 scaledRounded(const Decimal& number, int decimals) {
    const int shift = number.exponent + decimals;
    QString digits = number.digits;
    bool roundUp = false;
    if (shift >= 0) {
        // A nonzero digit moved 20 or more places exceeds 64 bits, so no long string of zeros is
        // built; "0E500" still gives 0.
        if (shift > 19) {
            return digits.count(u'0') == digits.size() ? 0 : largest;
        }
        digits += QString(shift, u'0');
    } else {
        // "12.345" with 2 decimals has shift -1 and keep 4: the fifth digit, 5, rounds 1234 up to
        // 1235. A negative keep means the value is below a tenth of a unit, which gives 0.
        const qsizetype keep = digits.size() + shift;
        roundUp = keep >= 0 && keep < digits.size() && digits[keep] >= u'5';
        digits = keep > 0 ? digits.left(keep) : QString();
    }
    bool fits = true;
    qint64 value = digits.isEmpty() ? 0 : digits.toLongLong(&fits);
    if (!fits) {
        value = largest;
    } else if (roundUp && value < largest) {
        ++value;
    }
    return value;
}

} // namespace

qint64 readLeadingNumber(QStringView typed, int decimals) {
    const QString text = withoutBlanks(typed);
    if (text.size() >= 2 && text[0] == u'&') {
        const QChar radix = text[1].toUpper();
        if (radix == u'H') {
            return readRadix(QStringView(text).mid(2), 16, decimals);
        }
        if (radix == u'O') {
            return readRadix(QStringView(text).mid(2), 8, decimals);
        }
    }
    const Decimal number = readDecimal(text);
    const qint64 magnitude = scaledRounded(number, decimals);
    // The sign is applied after rounding, so -0.5 with no decimals becomes -1. The magnitude is at
    // most largest, so negating it cannot overflow.
    return number.negative ? -magnitude : magnitude;
}

} // namespace tickets
