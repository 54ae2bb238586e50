#pragma once

#include <QString>
#include <optional>
#include <utility>

namespace data {

enum class ErrorKind {
    None,
    NoConnection, // the database could not be reached or refused the login
    TooLong,      // a text is longer than its column
    NotANumber,   // a text where a money or number column wants a number
    NewerSchema,  // the database was made by a later version of the program
    NotAShop,     // the database is missing, or holds no shop (another program's tables)
    Busy,         // another writer holds the embedded database; a later try may go through
    Refused,      // a rule of the shop refused the clerk's value; nothing was written
    NotFound,     // nothing of the kind asked for is there; nothing was written
    Gone,         // what the action was for was closed or removed meanwhile
    Other,
};

// What an action came to: done, or a failure with a sentence for the clerk (empty when there is
// nothing to tell, as for a bar code that matches no product) and the technical detail for the
// log. The cores and data/ hand it back; only windows and app/ tell the clerk.
struct Outcome {
    Outcome() = default;
    Outcome(ErrorKind kind, QString description, QString detail = {})
        : kind(kind)
        , description(std::move(description))
        , detail(std::move(detail)) {}

    ErrorKind kind = ErrorKind::None;
    QString description; // for the clerk, in plain words
    QString detail;      // the database's own text, for the log
    bool failed() const { return kind != ErrorKind::None; }
};

// A value, or the outcome that kept the action from giving one.
template <typename T> class Result final {
public:
    Result(T value)
        : m_value(std::move(value)) {}
    Result(Outcome failure)
        : m_failure(std::move(failure)) {}

    explicit operator bool() const { return m_value.has_value(); }
    bool has_value() const { return m_value.has_value(); }
    const T& operator*() const& { return *m_value; }
    T& operator*() & { return *m_value; }
    T&& operator*() && { return std::move(*m_value); }
    const T* operator->() const { return &*m_value; }
    T* operator->() { return &*m_value; }
    const T& value() const { return *m_value; }
    T value_or(T fallback) const { return m_value.value_or(std::move(fallback)); }
    // Why there is no value (done when there is one).
    const Outcome& failure() const { return m_failure; }

private:
    std::optional<T> m_value;
    Outcome m_failure;
};

// What a step that reports to the owner came to (a backup, an import, an export): the report of
// what it did, or the failure that stopped it.
using Report = Result<QString>;

// The text the owner reads either way.
inline QString reportText(const Report& report) {
    return report ? *report : report.failure().description;
}

} // namespace data
