#include "features/printsheets/ThreePageChart.h"

#include "features/printsheets/GridPlaces.h"
#include "workbook/printing/PrintedPage.h"
#include "workbook/seatblocks/PrintTemplates.h"
#include "xl/model/PageLayout.h"
#include "xl/model/Worksheet.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace printsheets {

namespace {

// The first grid row's top row, below the head blocks.
constexpr int kFirstGridRow = 19;
// The sheet columns of a grid column, and of the title block.
constexpr int kGridColumnWidth = 9;
constexpr int kTitleColumns = 17;
// The chart's margins, in inches.
constexpr double kMarginInches = 0.3;

// The grid rows stand as far apart as three-row pairs for the designs 0 to 3, else five.
int pitchFactor(const seatblocks::BlockGeometry& g) {
    return g.designCode() >= 0 && g.designCode() <= 3 ? 3 : 5;
}

// The sheet rows of one grid row.
int gridRowPitch(const seatblocks::BlockGeometry& g) {
    return g.seatsPerTable() / 2 * pitchFactor(g) + 4;
}

} // namespace

JoinedChartHeader joinedChartHeader(int layoutColumns, int shift) {
    JoinedChartHeader h;
    h.layoutColumns = layoutColumns;
    h.shift = shift;
    const int centre = layoutColumns * 9 / 2 + 3 + shift;
    h.titleColumn = layoutColumns <= 2 ? 8 : centre - 8;
    h.principalsColumn = std::max(9, centre - 5);
    return h;
}

JoinedChartHeader joinedChartHeader(const Arrangement& arrangement) {
    // With more than one page in use, O3 is the highest joined column (the opening joined O).
    const int width = arrangement.rightmostColumn != 0 && arrangement.highestPage <= 1
                          ? arrangement.rightmostColumn
                          : arrangement.highestColumn;
    int shift = 0;
    for (const PrintTable& t : arrangement.tables) {
        if (t.place.column == width && t.place.shifted)
            shift = 5;
    }
    JoinedChartHeader header = joinedChartHeader(width, shift);
    if (int(arrangement.tables.size()) > kPackedJoinedTables) {
        // A chart of several pages: its title and principals over the first two grid columns, on
        // the first page.
        const JoinedChartHeader left = joinedChartHeader(2, 0);
        header.titleColumn = left.titleColumn;
        header.principalsColumn = left.principalsColumn;
    }
    return header;
}

PackingRoom joinedPackingRoom(const seatblocks::BlockGeometry& geometry) {
    const double column =
        xl::columnWidthPixels(kJoinedColumnWidth) * xl::kPointsPerPixel * printing::kWiderColumns;
    const printing::PaperSides a4 = *printing::paperSides(xl::paper::kA4);
    const double margins = 2 * kMarginInches * 72;
    PackingRoom room;
    room.cellWidth = kGridColumnWidth * column;
    room.cellHeight = gridRowPitch(geometry) * kJoinedRowHeight;
    room.headWidth = kTitleColumns * column;
    room.headHeight = (kFirstGridRow - 1) * kJoinedRowHeight;
    room.pageWidth = a4.longSide - margins;
    room.pageHeight = a4.shortSide - margins;
    return room;
}

Arrangement closedUpJoinedArrangement(const Arrangement& arrangement) {
    Arrangement closed = arrangement;
    if (!arrangement.geometry) {
        closed.tables = closedUpPlaces(arrangement.tables);
        if (const int width = closedUpWidth(arrangement.tables); width > 0)
            closed.rightmostColumn = closed.highestColumn = width;
        return closed;
    }
    const int columns = packedColumns(arrangement.tables, joinedPackingRoom(*arrangement.geometry));
    const std::map<int, seatblocks::GridPlace> places = packedPlaces(arrangement.tables, columns);
    int width = 0;
    for (PrintTable& t : closed.tables) {
        if (const auto packed = places.find(t.number); packed != places.end()) {
            t.place = packed->second;
            width = std::max(width, t.place.column + t.link().partsAcross() - 1);
        }
    }
    if (width > 0)
        closed.rightmostColumn = closed.highestColumn = width;
    return closed;
}

xl::Rect joinedChartTemplate(int designCode, int pairs) {
    return seatblocks::printtemplates::joinedChartBlock(printPairRows(designCode), pairs);
}

QString blockLookup(const QString& block, int row, int column) {
    const QString index = u"INDEX(%1,%2,%3)"_s.arg(block).arg(row).arg(column);
    return u"=IF(ISERROR(%1),\"\",%1)"_s.arg(index);
}

xl::CellPos joinedDrawingCell(int designCode, int seats, double row, int column) {
    // About halfway down the seat rows of a three-row template, or of a five-row one.
    const double down = printPairRows(designCode) == 3 ? seats * 3 / 4.0 : seats * 5 / 4.0 - 1;
    return {roundHalfEven(row + down), column + 4};
}

namespace {

// The seat lines of one print block: pair i's title line and name line, left seats in the
// block's second column, right seats in its sixth.
std::vector<SeatLine> joinedSeatLines(const seatblocks::BlockGeometry& g, const QString& block,
                                      xl::CellPos origin, int pairs) {
    const int printRows = printPairRows(g.designCode());
    std::vector<SeatLine> lines;
    lines.reserve(std::size_t(pairs) * 4);
    for (int i = 1; i <= pairs; ++i) {
        const int upper = origin.row + (printRows == 3 ? 3 * i - 1 : 5 * i - 3);
        const int lower = upper + (printRows == 3 ? 1 : 2);
        const int pairRow = g.pairRowOffset(i) + 1; // counted from 1, as INDEX counts
        for (seatblocks::Side side : {seatblocks::Side::Left, seatblocks::Side::Right}) {
            const seatblocks::SeatCells cells = g.seatCells(side);
            const bool left = side == seatblocks::Side::Left;
            const int column = origin.column + (left ? 1 : 5);
            // The left seat's line reaches up to the drawing's column, the right seat's to the
            // block's edge.
            const int lastColumn = origin.column + (left ? 3 : 8);
            lines.push_back({{upper, column},
                             blockLookup(block, pairRow + cells.title.row, cells.title.column + 1),
                             LineFont::TitleAndReading,
                             lastColumn});
            lines.push_back(
                {{lower, column},
                 blockLookup(block, pairRow + cells.nameLine.row, cells.nameLine.column + 1),
                 LineFont::Name,
                 lastColumn});
        }
    }
    return lines;
}

} // namespace

ChartTable joinedChartTable(const JoinedChartInputs& in, const PrintTable& table) {
    ChartTable t;
    t.number = table.number;
    if (!table.isBuilt())
        return t;
    const seatblocks::BlockGeometry& g = in.geometry;
    const seatblocks::TableLink link = table.link();
    const int seats = g.seatsPerTable();
    const int top = (table.place.row - 1) * gridRowPitch(g) + kFirstGridRow;
    const int gridLeft =
        (table.place.column - 1) * kGridColumnWidth + (table.place.shifted ? 8 : 3);
    const bool across = link.type == seatblocks::LinkType::Across;
    const int pairs = g.seatsPerTable() * (across ? 1 : link.tablesStacked()) / 2;
    for (int k = 1; k <= link.partsAcross(); ++k) {
        ChartPart p;
        p.part = k;
        // Every part of a link, design 0's too, stands in its own nine columns.
        p.origin = {top, in.layoutColumns == 1 ? 10 : gridLeft + (k - 1) * 9};
        p.source = joinedChartTemplate(g.designCode(), pairs);
        p.name = u"PrintTblArea"_s + QString::number(table.number);
        if (across)
            p.name += u"."_s + QString::number(k);
        p.area = {p.origin.row, p.origin.column, p.origin.row + p.source.rowCount() - 1,
                  p.origin.column + p.source.columnCount() - 1};
        const QString block = u"TblArea"_s + QString::number(table.number) +
                              (across && k > 1 ? u"."_s + QString::number(k) : QString());
        p.lines = joinedSeatLines(g, block, p.origin, pairs);
        t.parts.push_back(std::move(p));
    }
    // The drawing's argument: the block's top-left cell, or for a side-by-side link a row and a
    // column for the whole link, below and between its parts.
    double row = top;
    int column = t.parts.front().origin.column;
    if (across) {
        row = top + 3 + roundHalfEven(seats * pitchFactor(g) / 4.0);
        column = gridLeft + 4 * (link.count - 1);
    }
    t.drawingCell = joinedDrawingCell(g.designCode(), seats, row, column);
    return t;
}

} // namespace printsheets
