#pragma once

#include "data/Money.h"
#include "data/NumberFormat.h"
#include "data/RecordSet.h"

namespace inventory {

// A text column of the row, trimmed of spaces.
inline QString rowText(const data::RecordSet& rows, QStringView column) {
    return data::trimSpaces(rows.value(column).toString());
}

// An amount column of the row; 0.00 when it has none.
inline data::Money rowMoney(const QVariant& value) {
    return data::Money::fromVariant(value).value_or(data::Money());
}

} // namespace inventory
