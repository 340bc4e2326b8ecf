#pragma once

// The printable seating chart's placement rules, as pure functions: the columns of its title and
// head-table blocks, and for each table its print blocks (the template they copy, their names,
// the seat lines' formulas and fonts) and the cell where its drawing lands. A print block stands
// at its table's grid place, or at the place the packed grid gives it, and its seat lines'
// relative formulas reach as far as it moved, so that they read the table's seat-input block.

#include "features/printsheets/PrintLayout.h"
#include "xl/core/CellAddress.h"

#include <QString>
#include <cstddef>
#include <functional>
#include <map>
#include <vector>

namespace printsheets {

// The columns of the chart's fixed blocks from the arrangement's extent.
struct ChartHeader {
    int gridColumns = 1; // R3, or O3 when R3 is 0
    int shift = 0;       // 13 when a table in the last grid column stands on a shifted row
    int titleColumn = 17;
    int headColumn = 27;
};

struct ShiftProbe {
    int gridColumn = 1;
    bool shifted = false;
};
ChartHeader chartHeader(int rightmostColumn, int highestColumn,
                        const std::vector<ShiftProbe>& tables);

enum class LineFont { TitleAndReading, Name };

struct SeatLine {
    xl::CellPos cell;
    QString formulaR1C1;
    LineFont font = LineFont::Name;
    // The line's cells are merged from its cell to this column: the columns its seat has, the left
    // seat's up to the drawing, the right seat's to the block's edge. 0: the cell alone.
    int lastColumn = 0;
    // The seat-input cell the formula reads, and the row the line's cells are merged down to (0:
    // its row alone, as the template's lines stand; the sides form of ChartLattice merges a line
    // over the rows its text needs).
    xl::CellPos source{0, 0};
    int lastRow = 0;
    // Lines are equal where they write the same cells: the source is what the formula reads.
    friend bool operator==(const SeatLine& a, const SeatLine& b) {
        return a.cell == b.cell && a.formulaR1C1 == b.formulaR1C1 && a.font == b.font &&
               a.lastColumn == b.lastColumn && a.lastRow == b.lastRow;
    }
};

struct ChartPart {
    int part = 1;
    xl::CellPos origin; // the block's top-left cell
    xl::Rect source;    // the template on "管理"
    QString name;       // PrintTblArea<n>, or PrintTblArea<n>.<k> for a part linked across
    xl::Rect area;      // what the name covers: the whole pasted block
    // The table's name, read from the seat-input block's name cell; once for a table linked
    // across, in the part that holds the linked name. Empty formula: none in this part.
    SeatLine heading;
    std::vector<SeatLine> lines;
};

struct ChartTable {
    int number = 0;
    std::vector<ChartPart> parts;
    xl::CellPos drawingCell; // the copied drawing's top-left cell
    // Where the table's copy mark may lie: the drawing's columns between the seat lines (five,
    // three in design 0's narrower block), over the rows of the seat lines, which no seat line
    // reaches into; for a table linked across, whose drawing stands below its parts, those of its
    // first part.
    xl::Rect markArea{0, 0, 0, 0};
};

struct ChartInputs {
    seatblocks::BlockGeometry geometry;
    bool oneGridColumn = false; // the arrangement uses one grid column
    QString seatSheet;          // the sheet the seat lines read
    seatblocks::Placement placement;
    // The columns the blocks of each grid column stand left of their seat-input blocks, and the
    // rows those of each grid row stand above theirs (index: grid line − 1; none beyond):
    // closedUpShifts.
    std::vector<int> columnShifts;
    std::vector<int> rowShifts;
    // The grid place a table's print block takes, by table number (packedPlaces); a table not
    // listed prints at its own place. The seat lines read the table's own seat-input block.
    std::map<int, seatblocks::GridPlace> printedPlaces;
    // The drawing's strip between the seat lines three columns wide in place of five, each seat
    // line a column wider (design 0's strip is three columns already).
    bool narrowDrawing = false;
    // The height of the sides form's lattice rows (ChartLattice.h), where the chart takes that
    // form.
    double latticeRow = 0;
    // The sides form's seats stand on one line where their block's width allows, each title
    // beside its name (sidesPart's titleColumns).
    bool seatsOnOneLine = false;
};

// The grid place a table's print block takes: the one printedPlaces gives it, else its own.
seatblocks::GridPlace printedPlace(const ChartInputs& inputs, const PrintTable& table);

// The print block of a table; nothing (no parts) for a link type outside 1 to 3.
ChartTable chartTable(const ChartInputs& inputs, const PrintTable& table);

// The grid lines (columns, or rows) a table covers, and the cells its print block takes across
// them (its rows, or its columns).
struct GridSpan {
    int first = 1;
    int last = 1;
    int from = 0;
    int to = 0;
};

// The grid closed up along one direction: a grid line (a column, or a row) stands half a pitch
// after the one before it where no table of the one lies beside a table of the other (their
// blocks share no cell across) and no table covers both, else a whole pitch. Grid lines two
// apart stay a whole pitch apart at least, so that no two blocks overlap; a grid whose rows stand
// half a block apart on every other column (1, 3, 5 and 2, 4 …) takes the width of its fullest
// row. Returns, for each grid line from the first to the last one a table covers, how many sheet
// columns (or rows) its blocks move back.
std::vector<int> closedUpShifts(const std::vector<GridSpan>& tables, int pitch);

// The grid places of the built tables' print blocks packed into `columns` grid columns, by table
// number. In the tables' reading order on the grid (by row, then column), each takes the first
// place after the one before it, left to right and then down, where every grid cell it covers
// (its parts across, its tables stacked) is free: the grid keeps no empty row or column and its
// tables their order. A table wider than `columns` starts a row of its own. With `fillsHoles`,
// each takes the first such place from the grid's top-left instead, so that a table fills the
// places a table linked down left free beside it, earlier in the grid than its order.
std::map<int, seatblocks::GridPlace> packedPlaces(const std::vector<PrintTable>& tables,
                                                  int columns, bool fillsHoles = false);

// A page's printable width and height, in points.
struct PageRoom {
    double width = 1;
    double height = 1;
};

// What the packed grid's choice of columns measures: a grid cell's size and the head blocks'
// above the grid, in points, and the page's printable proportions.
struct PackingRoom {
    double cellWidth = 1;
    double cellHeight = 1;
    double headWidth = 0;
    double headHeight = 0;
    double pageWidth = 1;
    double pageHeight = 1;
    // The other pages the chart may take, in the order it takes them (the larger papers, then
    // the papers turned), and the scale below which its texts print too small: a grid that a page
    // holds at that scale is chosen over one that only a later page holds, or none. 0: the page
    // above alone counts.
    std::vector<PageRoom> otherPages;
    double readableScale = 0;
    // A grid cell's height where the chart prints at a scale (in percent, from the readable one
    // up; above the last, the last's), its texts taking more lines where one would print too
    // small; and the same with the rows between its seat lines lowered, which the chart takes where
    // no page holds it otherwise. Empty: cellHeight at every scale; none lowered.
    std::map<int, double> cellHeights;
    std::map<int, double> loweredCellHeights;
};

// The grid columns, from the widest table's parts across to all the tables side by side, whose
// packed grid under the head blocks fits the first of the pages at the readable scale, at the
// largest scale there; the fewest columns of those that do equally. Where no page holds any of
// them, the grid with the cells lowered is chosen so; where none holds that either, the one that
// takes the fewest pages of the planner's paper, either way up, at the readable scale (as the
// grid's area tells), and of those the one that prints largest on any page.
// The packed grid's height, in points, where its tables stand at `places` and the chart prints at
// `zoom` (in percent), every row as high as the texts of the blocks that reach it need there;
// `lowered`: the rows that hold no seat line lowered. Given, it measures the grids in place of
// the room's cell heights: blocks whose rows do not line up (a table linked down beside single
// ones) make rows that one cell's height does not tell.
using PackedGridHeight = std::function<double(const std::map<int, seatblocks::GridPlace>& places,
                                              int zoom, bool lowered)>;
int packedColumns(const std::vector<PrintTable>& tables, const PackingRoom& room,
                  const PackedGridHeight& gridHeight = {});

// The packed grid a chart of up to one page's tables takes: its columns (packedColumns) and
// whether its tables fill the holes that tables linked down leave (packedPlaces). The tables keep
// their order but where filling the holes lets an earlier page of the room's (one of the planner's
// paper, then the larger ones and the papers turned) hold the grid at the readable scale.
struct PackedGrid {
    int columns = 1;
    bool fillsHoles = false;
    // The first of the room's pages (the planner's, then the others in the room's order) that
    // holds the grid at the readable scale; their count where none does.
    std::size_t page = 0;
};
PackedGrid packedGrid(const std::vector<PrintTable>& tables, const PackingRoom& room,
                      const PackedGridHeight& gridHeight = {});
// The first of the room's pages that holds `grid` (its columns, its holes filled or not) at the
// readable scale, its rows as they stand or, where the measure tells them, lowered; the pages'
// count where none does. It tells whether a grid chosen on one room's measure still holds the
// page it was chosen for on another's.
std::size_t packedGridPage(const std::vector<PrintTable>& tables, const PackingRoom& room,
                           const PackedGridHeight& gridHeight, const PackedGrid& grid);

// The rows a seat pair takes in the print template: 3 for the designs below 10, else 5.
int printPairRows(int designCode);

// A reference from a print cell to a cell of the seat-input sheet in R1C1 form. With
// `explicitRow` the row offset is written also when it is 0 ("R[0]").
QString seatReference(const QString& seatSheet, int rowOffset, int columnOffset, bool explicitRow);

// The R1C1 reference of a sheet's rectangle: ='sheet'!R1C1:R2C2.
QString areaReference(const QString& sheet, const xl::Rect& area);

} // namespace printsheets
