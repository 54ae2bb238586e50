#pragma once

#include <QString>
#include <QStringView>
#include <QVariant>
#include <optional>

namespace data {

// An exact amount of money in whole cents. Every sum, product and rounding of an amount goes
// through this type, so no amount ever passes through binary floating point.
class Money final {
public:
    constexpr Money() = default;
    static constexpr Money fromCents(qint64 cents) { return Money(cents); }

    // Reads a decimal text ("12.5", "-0.07", " 3 "); more than two decimals round half away
    // from zero. Empty or malformed text gives nothing.
    static std::optional<Money> fromText(QStringView text);
    // Reads a database field: an exact decimal text (PostgreSQL numeric) or a stored number.
    // A null or unreadable value gives nothing.
    static std::optional<Money> fromVariant(const QVariant& value);
    // Rounds a number read from typed text to the cent, halves away from zero.
    static Money fromDouble(double value);

    constexpr qint64 cents() const { return m_cents; }
    // Decimal text with two decimals and no padding, for binding into statements.
    QString toText() const;

    // value × numerator ÷ denominator, rounded half away from zero to the cent.
    Money scaled(qint64 numerator, qint64 denominator) const;

    constexpr Money operator+(Money other) const { return Money(m_cents + other.m_cents); }
    constexpr Money operator-(Money other) const { return Money(m_cents - other.m_cents); }
    constexpr Money operator*(qint64 quantity) const { return Money(m_cents * quantity); }
    constexpr Money& operator+=(Money other) {
        m_cents += other.m_cents;
        return *this;
    }
    // clang-tidy 14 reads the defaulted comparison's result as a literal 0 for a pointer.
    constexpr auto operator<=>(const Money&) const = default; // NOLINT(modernize-use-nullptr)

private:
    constexpr explicit Money(qint64 cents)
        : m_cents(cents) {}
    qint64 m_cents = 0;
};

// Divides with halves rounded away from zero (denominator positive).
qint64 divideRounded(qint64 numerator, qint64 denominator);

} // namespace data
