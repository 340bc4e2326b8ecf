#pragma once

#include "xl/core/CellAddress.h"

#include <vector>

namespace xl {
class Worksheet;
}

namespace seatblocks {

// The smallest scale at which the words that `areas` of the sheet print read on paper: every word
// at printing::kSmallestPrintedPoints or more. A text that shrinks to fit its cells does not count
// (keepShrunkTextsReadable gives it the size that reads at the scale chosen), nor a stacked or
// turned one (sized by its cells); a number that shrinks counts at the size its cells hold four
// digits at (a guest's number), every other word at its own size. `ceiling` where that scale is
// larger, or where the areas print no word.
int readableScaleOf(const xl::Worksheet& sheet, const std::vector<xl::Rect>& areas, int ceiling);

} // namespace seatblocks
