#pragma once

// SUMIF's and AVERAGEIF's cells to add up: the function takes only the top-left cell of the
// reference given for them and the size of its range, so that "=SUMIF(A1:A11,1,B1)" adds up
// B1:B11. Both the evaluation and the dependency links size them so.

#include "xl/core/CellAddress.h"

#include <algorithm>

namespace xl::formula {

// The block from `given`'s top-left cell in `range`'s rows and columns, cut short at the
// sheet's end.
inline Rect cellsToAddUp(const Rect& given, const Rect& range) {
    return {given.top, given.left, std::min(given.top + range.rowCount() - 1, kMaxRows),
            std::min(given.left + range.columnCount() - 1, kMaxColumns)};
}

} // namespace xl::formula
