#pragma once

// The "sides" form of the chart's print blocks, for a chart of up to one page's tables that no
// page holds in the template's form: every seat pair of the template shares its rows with the
// pairs of every block beside it, so that a seat nobody takes is as high as the fullest seat of
// its grid row. In the sides form each grid row keeps the template's two head rows (the table's
// name line) and lays its seat lines on a fine lattice of sheet rows below them: each side's
// seats stacked alone, every seat line merged over as many lattice rows as its own text needs,
// the block as deep as its deeper side. The seat lines keep reading their seat-input cells.

#include "features/printsheets/ChartBlocks.h"

#include <vector>

namespace printsheets {

// The form a chart's print blocks take: the template's, or the sides form, which a chart of up to
// one page's tables takes only where no page holds it in the template's form and one page holds
// it in the sides form.
enum class ChartForm { Template, Sides };
// Whether a chart may take the sides form at all: on, the charts it was measured on printed and
// seen in it.
inline constexpr bool kSidesFormTaken = true;
// Whether a chart that no sides chart holds on one page tries its seats on one line, each title
// beside its name where both read whole in LibreOffice's narrower room (SeatOnOneLine): on, the
// charts it was measured on printed and seen in it.
inline constexpr bool kSeatsOnOneLineTaken = true;

// The sheet rows a page of the chart may span: LibreOffice 7.4 draws the cell texts of no more
// than about 1,022 rows of a page (a one-page sheet of 1,200 rows 2.75 points high printed the
// texts of rows 1 to 1,022 and none below, its drawings all), so that a sides chart of 1,439 rows
// printed its lowest tables' drawings without their names. A few rows' margin kept.
inline constexpr int kPrintedPageRows = 1000;
// Whether a one-page chart over `printArea` prints every text of its rows.
bool printsEveryRow(const xl::Rect& printArea);
// The coarser lattice row, in points, on which a one-page sides chart whose print area spans
// `rows` sheet rows on lattice rows `row` high spans no more than kPrintedPageRows: its lattice
// rows fewer by as much as they are higher, a few hundredths spared for the rows the lattice does
// not hold (the head rows), in quarter points as the sheet keeps row heights.
double coarserLatticeRow(double row, int rows);

// A lattice row, in points: the sheet keeps row heights in quarter points, so that rows set to 2.8
// (of which a title's line, 26 points × 1.4, is 13 and a name's, 36 × 1.4, 18) stood 2.75 high and
// every merged line lacked nearly 2 % of the height it was measured for. A title's line takes 14.
// The finest lattice row: a chart whose rows it makes too many for its page takes a coarser one
// (coarserLatticeRow).
inline constexpr double kLatticeRow = 2.75;
// The template's rows a block keeps above its seat lines: its name line and the row below it.
inline constexpr int kLatticeHeadRows = 2;
// The lattice rows between two seats of a side.
inline constexpr int kLatticeSeatGap = 1;

// The lattice rows a text `points` high takes on a lattice of rows `row` high: at least one.
int latticeRows(double points, double row = kLatticeRow);

// A part's print block in the sides form: its head rows as the template's, then each side's seat
// lines stacked from the row below, line i merged down over depths[i] lattice rows (ChartPart::
// lines' order; at least one each), a lattice row between two seats of a side; each formula
// reading the seat-input cell it read. The part's area ends at its deeper side. Seat j (lines 2j,
// its title, and 2j + 1, its name) whose titleColumns[j] is above 0 stands on one line: its title
// in that many of the line's first columns, its name in the rest, both over its name's depth.
ChartPart sidesPart(const ChartPart& part, const QString& seatSheet, const std::vector<int>& depths,
                    const std::vector<int>& titleColumns = {});

// The lattice rows of each seat line of a table's sides form, by part, and each seat's title
// columns where it stands on one line (sidesPart).
struct SidesDepths {
    std::vector<std::vector<int>> depths;
    std::vector<std::vector<int>> titleColumns;
};

// A table's print block in the sides form (sidesPart by part), its drawing as far down its
// block's rows as the template's stands down the template's, its copy mark's area over its first
// part's seat lines.
ChartTable sidesTable(const ChartTable& plan, const QString& seatSheet, const SidesDepths& depths);

// A block of the sides form: the grid rows it covers and its rows on the sheet.
struct LatticeSpan {
    int firstGridRow = 1;
    int lastGridRow = 1;
    int rows = 1;
};

// The sheet row each grid row's blocks start at, from grid row 1 at `top` up to the last grid row
// a block covers: each below the blocks that end on the grid row above it and one empty row, and
// below the head rows of the one above (index: grid row − 1).
std::vector<int> latticeGridTops(const std::vector<LatticeSpan>& blocks, int top);

} // namespace printsheets
