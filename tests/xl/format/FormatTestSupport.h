#pragma once

#include "support/TextPrinting.h"
#include "xl/format/SerialDate.h"

#include <QString>
#include <ostream>

inline QString qs(const char16_t* text) {
    return QString::fromUtf16(text);
}

// The serial number of a date that is known to be valid.
inline double serialOf(int year, int month, int day) {
    return *xl::serialFromDate(year, month, day);
}
