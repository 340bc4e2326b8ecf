#pragma once

// The fixed blocks of the three-page layout's seating chart: every grid column of the joined
// layout takes 9 sheet columns, and the title and the principals' block are centred over the
// layout's width, moved right when a table of the rightmost column stands on a shifted grid row.

#include "features/printsheets/ChartBlocks.h"
#include "features/printsheets/PrintBook.h"

namespace printsheets {

// The three-page chart's column width (3.5 × 4.2: the seat-input sheet's, 4.2 times) and row
// height.
inline constexpr double kJoinedColumnWidth = 14.7;
inline constexpr double kJoinedRowHeight = 15;
// A three-page chart of this many tables at most is meant for one page; one of more prints its
// title and principals over its first grid columns.
inline constexpr int kPackedJoinedTables = 15;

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
// tables on more than one page, O3, the highest of the columns the opening joined. A chart of more
// than kPackedJoinedTables tables, which takes several pages, puts its title and principals as over
// two grid columns, on its first page.
JoinedChartHeader joinedChartHeader(const Arrangement& arrangement);

// The arrangement as the three-page chart lays it out: its tables packed (packedPlaces) into the
// grid columns that print them largest on a page of the chart's proportions (joinedPackingRoom),
// the layout as wide as the grid columns they then cover; without a recorded geometry, its joined
// grid closed up (closedUpPlaces). The printed tables keep their reading order, and each block
// reads its own seat-input block by name wherever it stands.
Arrangement closedUpJoinedArrangement(const Arrangement& arrangement);

// The sizes the packing of the three-page chart weighs, in points at 100 %: a grid cell of nine
// columns and one grid row of `geometry`'s seat pairs, the head blocks above the first grid row
// (as wide as the title block), and the printable part of an A4 page across, the chart's paper.
PackingRoom joinedPackingRoom(const seatblocks::BlockGeometry& geometry);

struct JoinedChartInputs {
    seatblocks::BlockGeometry geometry;
    int layoutColumns = 1; // of the joined layout (JoinedChartHeader)
};

// The table block template on "管理" of `pairs` seat pairs: two header rows, then 3 rows a pair
// (DP1750:DX, design codes below 10) or 5 (DZ1750:EH), 9 columns wide.
xl::Rect joinedChartTemplate(int designCode, int pairs);

// A table's print blocks on the joined chart: 9 sheet columns a grid column, 5 more on a shifted
// grid row; every grid row as far apart as the seat-input sheet's three- or five-row pairs make
// it; the parts of a side-by-side link 9 columns apart; every block at column 10 when the layout
// is one grid column wide. Each seat line reads its seat's title and name through the seat-input
// block's workbook name (TblArea<n>, TblArea<n>.<k>), on whichever page sheet the table
// stands, at the rows and columns of the block's own design. Nothing for a link type outside 1
// to 3.
ChartTable joinedChartTable(const JoinedChartInputs& inputs, const PrintTable& table);

// The cell of a table's drawing copy from the row and column the chart hands over: the middle
// column of the nine, and about halfway down the seat rows (3S/4 rows for the three-row templates,
// 5S/4 − 1 for the five-row ones), a half going to the even row.
xl::CellPos joinedDrawingCell(int designCode, int seats, double row, int column);

// The lookup of block cell (row, column), both counted from 1, of the workbook name `block`:
// empty when the name or the cell is missing.
QString blockLookup(const QString& block, int row, int column);

} // namespace printsheets
