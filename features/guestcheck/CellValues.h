#pragma once

#include "xl/core/Value.h"

#include <QString>
#include <QStringView>
#include <optional>

namespace xl {
class Worksheet;
}

// How the check reads the cells of the guest list and the seat sheets. An error value satisfies
// no test: it is neither empty nor filled, equals no text and converts to no number.
namespace guestcheck {

// A whole number as the runtime's 16-bit conversion gives it (empty 0, halves to the even
// number, numeric text converts); nullopt for anything else and for values past ±32767.
std::optional<int> smallIntegerOf(const xl::Value& value);

// The cell's text; nullopt for an error value.
std::optional<QString> textOf(const xl::Value& value);
// The text of a sheet's cell; empty for an error value.
QString cellText(xl::Worksheet& sheet, int row, int column);

bool isBlank(const xl::Value& value);  // empty, or an empty text
bool isFilled(const xl::Value& value); // holds something other than an error value
bool equalsText(const xl::Value& value, QStringView text);

// A fault counter of the check: 16 bits, it stops at 32767.
inline void countUp(int& counter) {
    if (counter < 32767)
        ++counter;
}

} // namespace guestcheck
