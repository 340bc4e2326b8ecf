#include "features/printsheets/ChartBlocks.h"

#include "workbook/seatblocks/PrintTemplates.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

using namespace Qt::StringLiterals;

namespace printsheets {
namespace {

using seatblocks::BlockGeometry;
using seatblocks::Side;

// The columns of a print block, from its first: the left seats' lines, then the drawing's strip,
// then the right seats' lines up to the block's edge. The 25-column blocks keep five columns for
// the drawing and give the right seats ten; design 0's block is four columns narrower, and its
// strip of three columns leaves the right seats eight, as wide as the left seats' nine less one
// (a strip of five left them six, and their long names broke inside the name). A block of the
// narrow strip (ChartInputs::narrowDrawing) gives its two columns to the seat lines, one each.
struct BlockColumns {
    int leftLine = 1;
    int drawing = 10;
    int drawingColumns = 5;
    int rightLine() const { return drawing + drawingColumns; }
};

BlockColumns blockColumns(const BlockGeometry& g, bool narrowDrawing) {
    BlockColumns columns;
    const bool narrow = narrowDrawing && g.designCode() != 0;
    const int leftLineColumns = narrow ? 10 : 9;
    const int narrowestRightLine = leftLineColumns - 1;
    columns.drawing = columns.leftLine + leftLineColumns;
    columns.drawingColumns =
        std::min(narrow ? 3 : 5, g.templateColumns() - columns.drawing - narrowestRightLine);
    return columns;
}

QString quotedSheet(const QString& sheet) {
    QString quoted = sheet;
    quoted.replace(u"'"_s, u"''"_s);
    return u"'"_s + quoted + u"'"_s;
}

// The seat lines of one block whose print block stands at `print`: pair i's title line and name
// line on the left and on the right, each reading the matching cell of the seat-input block at
// `seat`.
std::vector<SeatLine> seatLines(const ChartInputs& in, xl::CellPos seat, xl::CellPos print,
                                int pairs) {
    const BlockGeometry& g = in.geometry;
    const int printRows = printPairRows(g.designCode());
    // The print template's pairs are apart as far as the seat-input sheet's, or the formulas
    // carry each pair's row offset.
    const bool explicitRow = printRows != g.pairRows();
    const BlockColumns columns = blockColumns(g, in.narrowDrawing);
    std::vector<SeatLine> lines;
    lines.reserve(std::size_t(pairs) * 4);
    for (int i = 1; i <= pairs; ++i) {
        const int upper = print.row + (printRows == 3 ? 3 * i - 1 : 5 * i - 3);
        const int lower = upper + (printRows == 3 ? 1 : 2);
        const int seatPairRow = seat.row + g.pairRowOffset(i);
        for (Side side : {Side::Left, Side::Right}) {
            const seatblocks::SeatCells cells = g.seatCells(side);
            // The columns of blockColumns, whatever the design: design 0's right seats stand
            // further left on the seat-input sheet, and a line there would run under the
            // drawing. The left seat's line reaches up to the drawing, the right seat's to the
            // block's edge.
            const int column =
                print.column + (side == Side::Left ? columns.leftLine : columns.rightLine());
            const int lastColumn = side == Side::Left ? print.column + columns.drawing - 1
                                                      : print.column + g.templateColumns() - 1;
            const auto line = [&](int row, const seatblocks::BlockOffset& source, LineFont font) {
                const xl::CellPos read{seatPairRow + source.row, seat.column + source.column};
                lines.push_back(
                    {{row, column},
                     seatReference(in.seatSheet, read.row - row, read.column - column, explicitRow),
                     font,
                     std::max(column, lastColumn),
                     read});
            };
            line(upper, cells.title, LineFont::TitleAndReading);
            line(lower, cells.nameLine, LineFont::Name);
        }
    }
    // In the order the cells are written: per pair left upper, left lower, right upper, right
    // lower.
    return lines;
}

// What a grid line's blocks move by: its shift, none beyond the list.
int shiftOf(const std::vector<int>& shifts, int gridLine) {
    const std::size_t i = std::size_t(std::max(0, gridLine - 1));
    return i < shifts.size() ? shifts[i] : 0;
}

ChartPart part(const ChartInputs& in, const PrintTable& table, int k, bool across) {
    const BlockGeometry& g = in.geometry;
    const seatblocks::TableLink link = table.link();
    ChartPart p;
    p.part = k;
    // The seat-input block's origin, and the print block's: at its printed grid place, as far up
    // and left of it as that grid row and column move.
    const xl::CellPos seat = g.blockOrigin(table.place, k, in.oneGridColumn, in.placement);
    const bool moved = in.printedPlaces.contains(table.number);
    const seatblocks::GridPlace at = printedPlace(in, table);
    const xl::CellPos home = moved ? g.blockOrigin(at, k, false, in.placement) : seat;
    p.origin = {home.row - shiftOf(in.rowShifts, at.row),
                home.column - shiftOf(in.columnShifts, at.column)};
    const int pairs = g.seatsPerTable() * (across ? 1 : link.tablesStacked()) / 2;
    const int rows = printPairRows(g.designCode());
    p.source = seatblocks::printtemplates::chartBlock(rows, pairs, g.templateColumns());
    p.name = u"PrintTblArea"_s + QString::number(table.number);
    if (across)
        p.name += u"."_s + QString::number(k);
    p.area = {p.origin.row, p.origin.column, p.origin.row + p.source.rowCount() - 1,
              p.origin.column + p.source.columnCount() - 1};
    p.lines = seatLines(in, seat, p.origin, pairs);
    const BlockGeometry::LinkedName name = g.linkedName(link.partsAcross());
    if (name.part == k) {
        p.heading = {{p.origin.row, p.origin.column + name.columnOffset},
                     seatReference(in.seatSheet, seat.row - p.origin.row,
                                   seat.column - p.origin.column, false),
                     LineFont::Name,
                     0,
                     seat};
    }
    return p;
}

// The drawing row for the row argument R: inside the block, between its two columns of seat
// lines, for every design (three-row templates a quarter of the seats' rows down, five-row ones
// likewise).
int drawingRow(int designCode, int seats, double r) {
    if (printPairRows(designCode) == 3)
        return roundHalfEven(r + 3.0 * seats / 4);
    return roundHalfEven(r + 5.0 * seats / 4 - 1);
}

// The drawing's columns of a block, up to the right seat's line, over the seat lines' rows.
xl::Rect markArea(const BlockGeometry& g, bool narrowDrawing, const ChartPart& part) {
    const xl::Rect& block = part.area;
    const BlockColumns columns = blockColumns(g, narrowDrawing);
    const int column = part.origin.column + columns.drawing;
    return {block.top + 2, column, block.bottom, column + columns.drawingColumns - 1};
}

} // namespace

ChartHeader chartHeader(int rightmostColumn, int highestColumn,
                        const std::vector<ShiftProbe>& tables) {
    ChartHeader h;
    h.gridColumns = rightmostColumn != 0 ? rightmostColumn : highestColumn;
    for (const ShiftProbe& t : tables) {
        if (t.gridColumn == h.gridColumns && t.shifted)
            h.shift = 13;
    }
    h.titleColumn = h.gridColumns <= 2 ? 17 : 13 * h.gridColumns + h.shift - 19;
    h.headColumn = std::max(27, 13 * h.gridColumns + h.shift - 9);
    return h;
}

std::vector<int> closedUpShifts(const std::vector<GridSpan>& tables, int pitch) {
    int last = 0;
    for (const GridSpan& t : tables)
        last = std::max(last, t.last);
    std::vector<int> shifts(std::size_t(std::max(0, last)), 0);
    // Whether grid lines c − 1 and c must stay a whole pitch apart.
    const auto apart = [&](int c) {
        for (const GridSpan& a : tables) {
            if (a.first <= c - 1 && a.last >= c)
                return true;
            if (a.last != c - 1)
                continue;
            for (const GridSpan& b : tables)
                if (b.first == c && a.from <= b.to && b.from <= a.to)
                    return true;
        }
        return false;
    };
    int left = 0; // grid column c's left, from the first's
    for (int c = 2; c <= last; ++c) {
        left += apart(c) ? pitch : pitch / 2;
        shifts[std::size_t(c - 1)] = (c - 1) * pitch - left;
    }
    return shifts;
}

seatblocks::GridPlace printedPlace(const ChartInputs& inputs, const PrintTable& table) {
    const auto printed = inputs.printedPlaces.find(table.number);
    return printed != inputs.printedPlaces.end() ? printed->second : table.place;
}

std::map<int, seatblocks::GridPlace> packedPlaces(const std::vector<PrintTable>& tables,
                                                  int columns, bool fillsHoles) {
    std::vector<const PrintTable*> order;
    for (const PrintTable& t : tables)
        if (t.isBuilt())
            order.push_back(&t);
    std::stable_sort(order.begin(), order.end(), [](const PrintTable* a, const PrintTable* b) {
        return std::pair(a->place.row, a->place.column) < std::pair(b->place.row, b->place.column);
    });
    // The taken grid cells, a row of `columns` flags a grid row.
    std::vector<std::vector<bool>> taken;
    const auto free = [&](int row, int column, int across, int down) {
        for (int r = row; r < row + down; ++r)
            for (int c = column; c < column + across; ++c)
                if (std::size_t(r) < taken.size() && c < int(taken[std::size_t(r)].size()) &&
                    taken[std::size_t(r)][std::size_t(c)])
                    return false;
        return true;
    };
    std::map<int, seatblocks::GridPlace> places;
    int row = 0;
    int column = 0; // the cursor: the place after the last table's, from 0
    for (const PrintTable* t : order) {
        const seatblocks::TableLink link = t->link();
        const int across = link.partsAcross();
        const int down = link.tablesStacked();
        const int width = std::max(columns, across);
        if (fillsHoles)
            row = column = 0;
        while (column + across > width || !free(row, column, across, down)) {
            if (++column + across > width) {
                column = 0;
                ++row;
            }
        }
        if (taken.size() < std::size_t(row + down))
            taken.resize(std::size_t(row + down));
        for (int r = row; r < row + down; ++r) {
            std::vector<bool>& cells = taken[std::size_t(r)];
            cells.resize(std::max(cells.size(), std::size_t(column + across)), false);
            for (int c = column; c < column + across; ++c)
                cells[std::size_t(c)] = true;
        }
        places[t->number] = {row + 1, column + 1, false};
        column += across;
    }
    return places;
}

namespace {

// How a packed grid of `columns` prints: the first of the pages that holds it at a readable scale
// (the pages' count where none does) and the largest scale there, or the largest on any page at
// the readable scale.
struct PackedFit {
    std::size_t page = 0;
    double scale = 0;
    // Where no page holds it: the fewest pages of the planner's paper, either way up, it takes at
    // the readable scale, as their area tells.
    double sheets = 0;
};

PackedFit packedFit(const std::vector<PrintTable>& tables, const PackingRoom& room,
                    const PackedGridHeight& gridHeight, bool lowered, int columns,
                    bool fillsHoles) {
    const std::map<int, seatblocks::GridPlace> places = packedPlaces(tables, columns, fillsHoles);
    int rows = 0;
    int used = 0;
    for (const auto& [number, place] : places) {
        const auto t = std::find_if(tables.begin(), tables.end(),
                                    [n = number](const PrintTable& p) { return p.number == n; });
        rows = std::max(rows, place.row + t->link().tablesStacked() - 1);
        used = std::max(used, place.column + t->link().partsAcross() - 1);
    }
    const double width = std::max(room.headWidth, used * room.cellWidth);
    const std::map<int, double>& cellHeights = lowered ? room.loweredCellHeights : room.cellHeights;
    const auto measured = [&](int zoom) {
        if (gridHeight)
            return room.headHeight + gridHeight(places, zoom, lowered);
        if (cellHeights.empty())
            return room.headHeight + rows * room.cellHeight;
        const auto at = cellHeights.lower_bound(zoom);
        return room.headHeight +
               rows * (at != cellHeights.end() ? at->second : cellHeights.rbegin()->second);
    };
    // Every page asks the height at the same scales: each is measured once.
    std::map<int, double> heights;
    const auto height = [&](int zoom) {
        const auto known = heights.find(zoom);
        return known != heights.end() ? known->second
                                      : heights.emplace(zoom, measured(zoom)).first->second;
    };
    const auto scaleOn = [&](const PageRoom& page, int zoom) {
        return std::min(page.width / width, page.height / height(zoom));
    };
    const PageRoom own{room.pageWidth, room.pageHeight};
    if (room.readableScale <= 0)
        return {0, scaleOn(own, 100)};
    std::vector<PageRoom> pages{own};
    pages.insert(pages.end(), room.otherPages.begin(), room.otherPages.end());
    const int readable = int(std::ceil(room.readableScale * 100 - 1e-9));
    PackedFit fit{pages.size(), 0};
    for (std::size_t i = 0; i < pages.size(); ++i) {
        for (int zoom = 100; zoom >= readable; --zoom) {
            const double scale = scaleOn(pages[i], zoom);
            if (scale * 100 >= zoom)
                return {i, scale};
        }
        fit.scale = std::max(fit.scale, scaleOn(pages[i], readable));
    }
    const double printedWidth = width * readable / 100;
    const double printedHeight = height(readable) * readable / 100;
    const auto sheetsOn = [&](double across, double down) {
        return std::ceil(printedWidth / across - 1e-9) * std::ceil(printedHeight / down - 1e-9);
    };
    fit.sheets = std::min(sheetsOn(own.width, own.height), sheetsOn(own.height, own.width));
    return fit;
}

// The columns packedColumns chooses for the grid packed so, and the page (in the room's order)
// that holds it at the readable scale: the room's page count where none does.
std::pair<int, std::size_t> chosenColumns(const std::vector<PrintTable>& tables,
                                          const PackingRoom& room,
                                          const PackedGridHeight& gridHeight, bool fillsHoles) {
    int widest = 1;
    int sideBySide = 0;
    for (const PrintTable& t : tables) {
        if (!t.isBuilt())
            continue;
        widest = std::max(widest, t.link().partsAcross());
        sideBySide += t.link().partsAcross();
    }
    const auto best = [&](bool lowered) {
        int chosen = widest;
        PackedFit bestFit{SIZE_MAX, 0, 0};
        for (int columns = widest; columns <= std::max(widest, sideBySide); ++columns) {
            const PackedFit fit = packedFit(tables, room, gridHeight, lowered, columns, fillsHoles);
            const bool fewerSheets = fit.page == bestFit.page && fit.sheets < bestFit.sheets;
            const bool asMany = fit.page == bestFit.page && fit.sheets == bestFit.sheets;
            if (fit.page < bestFit.page || fewerSheets ||
                (asMany && fit.scale > bestFit.scale * 1.0001)) {
                bestFit = fit;
                chosen = columns;
            }
        }
        return std::pair(chosen, bestFit);
    };
    const std::size_t pages = 1 + (room.readableScale > 0 ? room.otherPages.size() : 0);
    const auto [columns, fit] = best(false);
    if (fit.page < pages || (room.loweredCellHeights.empty() && !gridHeight))
        return {columns, std::min(fit.page, pages)};
    const auto [lowered, loweredFit] = best(true);
    return loweredFit.page < pages ? std::pair(lowered, loweredFit.page)
                                   : std::pair(columns, pages);
}

} // namespace

int packedColumns(const std::vector<PrintTable>& tables, const PackingRoom& room,
                  const PackedGridHeight& gridHeight) {
    return chosenColumns(tables, room, gridHeight, false).first;
}

PackedGrid packedGrid(const std::vector<PrintTable>& tables, const PackingRoom& room,
                      const PackedGridHeight& gridHeight) {
    const auto [columns, page] = chosenColumns(tables, room, gridHeight, false);
    bool linkedDown = false;
    for (const PrintTable& t : tables)
        linkedDown = linkedDown || (t.isBuilt() && t.link().tablesStacked() > 1);
    if (!linkedDown)
        return {columns, false, page};
    const auto [filled, filledPage] = chosenColumns(tables, room, gridHeight, true);
    return filledPage < page ? PackedGrid{filled, true, filledPage}
                             : PackedGrid{columns, false, page};
}

std::size_t packedGridPage(const std::vector<PrintTable>& tables, const PackingRoom& room,
                           const PackedGridHeight& gridHeight, const PackedGrid& grid) {
    const std::size_t pages = 1 + (room.readableScale > 0 ? room.otherPages.size() : 0);
    std::size_t page =
        packedFit(tables, room, gridHeight, false, grid.columns, grid.fillsHoles).page;
    if (gridHeight || !room.loweredCellHeights.empty())
        page = std::min(
            page, packedFit(tables, room, gridHeight, true, grid.columns, grid.fillsHoles).page);
    return std::min(page, pages);
}

int printPairRows(int designCode) {
    return designCode >= 10 ? 5 : 3;
}

QString seatReference(const QString& seatSheet, int rowOffset, int columnOffset, bool explicitRow) {
    QString text = u"="_s + quotedSheet(seatSheet) + u"!R"_s;
    if (rowOffset != 0 || explicitRow)
        text += u"["_s + QString::number(rowOffset) + u"]"_s;
    text += u"C"_s;
    if (columnOffset != 0)
        text += u"["_s + QString::number(columnOffset) + u"]"_s;
    return text;
}

QString areaReference(const QString& sheet, const xl::Rect& area) {
    return u"="_s + quotedSheet(sheet) +
           u"!R%1C%2:R%3C%4"_s.arg(area.top).arg(area.left).arg(area.bottom).arg(area.right);
}

ChartTable chartTable(const ChartInputs& in, const PrintTable& table) {
    ChartTable t;
    t.number = table.number;
    if (!table.isBuilt())
        return t;
    const BlockGeometry& g = in.geometry;
    const int seats = g.seatsPerTable();
    const seatblocks::TableLink link = table.link();
    if (link.type != seatblocks::LinkType::Across) {
        t.parts.push_back(part(in, table, 1, false));
        const xl::CellPos o = t.parts.front().origin;
        t.drawingCell = {drawingRow(g.designCode(), seats, o.row),
                         o.column + blockColumns(g, in.narrowDrawing).drawing};
        t.markArea = markArea(g, in.narrowDrawing, t.parts.front());
        return t;
    }
    for (int k = 1; k <= link.count; ++k)
        t.parts.push_back(part(in, table, k, true));
    // One drawing for the whole link, half a block's pitch (less one column) further right for
    // each further table, and low in the block.
    const xl::CellPos o = t.parts.front().origin;
    const int column = o.column + (g.columnPitch() / 2 - 1) * (link.count - 1);
    const double rowArgument = printPairRows(g.designCode()) == 3
                                   ? o.row + 3 + 3.0 * seats / 4
                                   : o.row + 3 + double(g.pairRows()) * seats / 2 - 5.0 * seats / 4;
    const int r = roundHalfEven(rowArgument);
    t.drawingCell = {drawingRow(g.designCode(), seats, r),
                     column + blockColumns(g, in.narrowDrawing).drawing};
    // The link's drawing stands below its parts; its copy mark takes the first part's free
    // columns between the seat lines, as wide as a single table's.
    t.markArea = markArea(g, in.narrowDrawing, t.parts.front());
    return t;
}

} // namespace printsheets
