/*
 * Turns texts and database fields into whole cents and back, and scales amounts with integer
 * arithmetic where the product fits 64 bits. Text is parsed digit by digit, so a decimal field
 * read as text reaches cents without passing through a double.
 */
#include "Money.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace data {

qint64 divideRounded(qint64 numerator, qint64 denominator) {
    // Integer division cuts toward zero and the remainder takes the numerator's sign. For -250 /
    // 100 that is -2 and -50; twice 50 reaches 100, so the result moves away from zero to -3.
    const qint64 quotient = numerator / denominator;
    const qint64 remainder = numerator % denominator;
    if (2 * std::llabs(remainder) >= denominator) {
        return quotient + (numerator < 0 ? -1 : 1);
    }
    return quotient;
}

std::optional<Money> Money::fromText(QStringView text) {
    const QStringView trimmed = text.trimmed();
    qsizetype pos = 0;
    bool negative = false;
    if (pos < trimmed.size() && (trimmed[pos] == u'-' || trimmed[pos] == u'+')) {
        negative = trimmed[pos] == u'-';
        ++pos;
    }
    qint64 cents = 0;
    int decimals = -1; // -1 until the point is seen
    int digits = 0;
    int roundDigit = -1;
    for (; pos < trimmed.size(); ++pos) {
        const QChar c = trimmed[pos];
        if (c == u'.' && decimals < 0) {
            decimals = 0;
            continue;
        }
        // isDigit() also accepts digits of other scripts, for which subtracting '0' would not give
        // their value.
        if (!c.isDigit() || c.unicode() > 127) {
            return std::nullopt;
        }
        ++digits;
        const int digit = c.unicode() - u'0';
        // The third decimal alone settles the rounding; later ones are checked to be digits and
        // dropped. "2.675" leaves 267 and a round digit of 5, giving 268.
        if (decimals >= 2) {
            if (decimals == 2) {
                roundDigit = digit;
            }
            ++decimals;
            continue;
        }
        // Leaves room for the multiplication by 10 and a digit of up to 9.
        if (cents > (std::numeric_limits<qint64>::max() - 9) / 10) {
            return std::nullopt;
        }
        cents = cents * 10 + digit;
        if (decimals >= 0) {
            ++decimals;
        }
    }
    if (digits == 0) {
        return std::nullopt;
    }
    // Fills up to two decimals: "12.5" goes from 125 to 1250, and "3", with no point, from 3 to
    // 300.
    for (int d = std::max(decimals, 0); d < 2; ++d) {
        cents *= 10;
    }
    if (roundDigit >= 5) {
        ++cents;
    }
    return Money(negative ? -cents : cents);
}

std::optional<Money> Money::fromVariant(const QVariant& value) {
    if (value.isNull() || !value.isValid()) {
        return std::nullopt;
    }
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return fromDouble(value.toDouble());
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        // A stored whole number counts units, not cents: 12 becomes 1200.
        return Money(value.toLongLong() * 100);
    default:
        return fromText(value.toString());
    }
}

Money Money::fromDouble(double value) {
    return Money(static_cast<qint64>(std::llround(value * 100.0)));
}

QString Money::toText() const {
    const qint64 whole = std::llabs(m_cents) / 100;
    const qint64 part = std::llabs(m_cents) % 100;
    // The sign is written apart because -7 cents has a whole part of 0, which could not carry it:
    // "-0.07".
    return QStringLiteral("%1%2.%3")
        .arg(m_cents < 0 ? QStringLiteral("-") : QString())
        .arg(whole)
        .arg(part, 2, 10, QLatin1Char('0'));
}

Money Money::scaled(qint64 numerator, qint64 denominator) const {
    qint64 product = 0;
    // The builtin returns true on overflow, so this branch is exact: 1999 scaled by 15/100 is
    // 29985/100, rounded to 300.
    if (!__builtin_mul_overflow(m_cents, numerator, &product)) {
        return Money(divideRounded(product, denominator));
    }
    // Beyond 64 bits only for absurd amounts; long double keeps them close.
    const long double exact = static_cast<long double>(m_cents) * numerator / denominator;
    return Money(static_cast<qint64>(std::llroundl(exact)));
}

} // namespace data
