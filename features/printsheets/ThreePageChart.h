#pragma once

// The fixed blocks of the three-page layout's seating chart: every grid column of the joined
// layout takes 9 sheet columns, and the title and the principals' block are centred over the
// layout's width, moved right when a table of the rightmost column stands on a shifted grid row.

#include "features/printsheets/PrintBook.h"

namespace printsheets {

struct JoinedChartHeader {
    int layoutColumns = 1;    // the width of the joined layout in grid columns
    int shift = 0;            // 5 when a table of the rightmost column stands on a shifted row
    int titleColumn = 8;      // the title block's left column (17 columns wide)
    int principalsColumn = 9; // the principals' block's left column (11 columns wide)
};

// From the width of the layout and the shift: the title starts 8 columns left of the centre,
// at column 8 at least for a layout of 2 columns or fewer; the principals' block 5 columns left
// of it, at column 9 at least.
JoinedChartHeader joinedChartHeader(int layoutColumns, int shift);

// The layout's width read from an arrangement of joined pages: R3, or O3 when R3 is 0; with
// tables on more than one page, the rightmost joined column of its tables.
JoinedChartHeader joinedChartHeader(const Arrangement& arrangement);

} // namespace printsheets
