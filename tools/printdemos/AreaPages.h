#pragma once

#include "xl/core/CellAddress.h"

#include <cstddef>
#include <vector>

namespace printdemos {

// Where a sheet prints from a list of areas, each on a page of its own (the seat-input sheet): the
// area of each page, and what the sheet's columns and rows measure on paper at its scale, so that
// the rectangle of cells one page would print for two pages' areas can be measured.
struct AreaPages {
    std::vector<xl::Rect> areas;    // the area of each page, in print order
    std::vector<double> columnEnds; // [c]: the points columns 1 to c print across ([0] is 0)
    std::vector<double> rowEnds;    // [r]: the points rows 1 to r print down
    // Where the sheet's print chooses where its pages part a band of blocks standing in a row
    // (the chart), the columns a page may begin at (where a page of the sheet begins: a block
    // begins there), in order, a page ending `spacerColumns` before the next (the empty columns
    // between blocks). Empty: the pages' areas are the only partition the sheet's cells allow.
    std::vector<int> pageStarts;
    int spacerColumns = 0;
    // The cells of what no page may part across (the sheet's drawings and merged areas): a page
    // parted anew begins at no column inside one of them.
    std::vector<xl::Rect> wholes;

    double widthOf(const xl::Rect& r) const {
        return columnEnds[std::size_t(r.right)] - columnEnds[std::size_t(r.left - 1)];
    }
    double heightOf(const xl::Rect& r) const {
        return rowEnds[std::size_t(r.bottom)] - rowEnds[std::size_t(r.top - 1)];
    }
};

} // namespace printdemos
