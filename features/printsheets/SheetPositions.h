#pragma once

// Where a sheet's cells stand, in points from its top-left corner, as xl::Range's left(), top(),
// width() and height() give them, measured once for the many boxes a chart places over its
// tables (a drawing and a copy mark each): each of Range's answers adds up every row or column
// before the cell. Valid while the sheet's rows and columns keep their sizes.

#include "xl/core/CellAddress.h"

#include <vector>

namespace xl {
class Worksheet;
}

namespace printsheets {

class SheetPositions {
public:
    explicit SheetPositions(const xl::Worksheet& sheet);

    double left(const xl::Rect& area) const;
    double top(const xl::Rect& area) const;
    double width(const xl::Rect& area) const;
    double height(const xl::Rect& area) const;

private:
    double columnLeft(int column) const;
    double rowTop(int row) const;

    // The sums are taken in the order the sheet takes them, so that each answer is the sheet's
    // to the last bit: the explicit columns one by one, the standard ones after them; the rows
    // with a record one by one, the rows without one after them.
    std::vector<double> columnLefts_; // the left edge of column i + 1, the explicit ones and one
    double standardColumn_ = 0;
    std::vector<int> recordRows_;    // the rows with a record, ascending
    std::vector<double> recordTops_; // the record rows' heights added up before each of them
    double standardRow_ = 0;
};

} // namespace printsheets
