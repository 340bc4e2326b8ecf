#pragma once

#include <QString>

namespace xl {
class Range;
}

namespace firstsheet {

// A cell's value as text, as a program reads a cell's value into a text: a date in the short
// date form ("2026/05/01", with the time after it when it has one), a number by its digits, an
// empty cell as the empty text. Not the cell's shown text, which its number format makes.
QString cellValueText(const xl::Range& cell);

} // namespace firstsheet
