#include "features/printsheets/ChartLattice.h"

#include <algorithm>
#include <cmath>

namespace printsheets {

int latticeRows(double points, double row) {
    // A line's height that the lattice comes within a few hundredths of takes no further row.
    return std::max(1, int(std::ceil(points / row - 0.05)));
}

bool printsEveryRow(const xl::Rect& printArea) {
    return printArea.rowCount() <= kPrintedPageRows;
}

double coarserLatticeRow(double row, int rows) {
    // gen-23-40's 1,439 rows at 2.75 points came to 1,022 at 4 points, 945 at 4.25.
    constexpr double kSpared = 0.97;
    const double quarters = std::ceil(4 * row * rows / (kSpared * kPrintedPageRows) - 1e-9);
    return std::max(quarters, 4 * row + 1) / 4;
}

namespace {

// A seat line at `row` over `depth` rows, its formula reading the seat-input cell it read.
void placeLine(SeatLine& line, const QString& seatSheet, int row, int depth) {
    line.cell.row = row;
    line.lastRow = depth > 1 ? row + depth - 1 : 0;
    line.formulaR1C1 = seatReference(seatSheet, line.source.row - line.cell.row,
                                     line.source.column - line.cell.column, false);
}

} // namespace

ChartPart sidesPart(const ChartPart& part, const QString& seatSheet, const std::vector<int>& depths,
                    const std::vector<int>& titleColumns) {
    ChartPart p = part;
    const int first = part.origin.row + kLatticeHeadRows;
    const auto depthOf = [&](std::size_t i) {
        return std::max(1, i < depths.size() ? depths[i] : 1);
    };
    // The next free row of each side; a side's seats are its pairs' title and name lines, the
    // left ones first in each pair.
    int next[2] = {first, first};
    for (std::size_t i = 0; i < p.lines.size(); ++i) {
        SeatLine& line = p.lines[i];
        const int side = int(i / 2 % 2);
        const std::size_t seat = i / 2;
        const int beside = i % 2 == 0 && seat < titleColumns.size() && i + 1 < p.lines.size()
                               ? titleColumns[seat]
                               : 0;
        if (beside > 0) {
            // The title in the line's first columns, the name in the rest, on the name's rows.
            SeatLine& name = p.lines[i + 1];
            const int depth = depthOf(i + 1);
            line.lastColumn = beside > 1 ? line.cell.column + beside - 1 : 0;
            name.cell.column = line.cell.column + beside;
            if (name.lastColumn <= name.cell.column)
                name.lastColumn = 0;
            placeLine(line, seatSheet, next[side], depth);
            placeLine(name, seatSheet, next[side], depth);
            next[side] += depth + kLatticeSeatGap;
            ++i;
            continue;
        }
        const int depth = depthOf(i);
        placeLine(line, seatSheet, next[side], depth);
        next[side] += depth;
        // A seat's title line, then its name line; a gap below the name.
        if (i % 2 == 1)
            next[side] += kLatticeSeatGap;
    }
    const int deepest = std::max(next[0], next[1]) - (p.lines.empty() ? 0 : kLatticeSeatGap);
    p.area.bottom = std::max(first, deepest) - 1;
    return p;
}

ChartTable sidesTable(const ChartTable& plan, const QString& seatSheet, const SidesDepths& depths) {
    ChartTable t = plan;
    if (t.parts.empty())
        return t;
    const ChartPart template0 = plan.parts.front();
    const auto ofPart = [](const std::vector<std::vector<int>>& byPart, std::size_t k) {
        return k < byPart.size() ? byPart[k] : std::vector<int>{};
    };
    for (std::size_t k = 0; k < t.parts.size(); ++k)
        t.parts[k] = sidesPart(plan.parts[k], seatSheet, ofPart(depths.depths, k),
                               ofPart(depths.titleColumns, k));
    int templateBottom = template0.area.bottom;
    int bottom = t.parts.front().area.bottom;
    for (std::size_t k = 0; k < t.parts.size(); ++k) {
        templateBottom = std::max(templateBottom, plan.parts[k].area.bottom);
        bottom = std::max(bottom, t.parts[k].area.bottom);
    }
    // The drawing as far down the block as it stands down the template's (below a link's parts
    // where it stands below them there).
    const int top = template0.origin.row;
    const double share = double(plan.drawingCell.row - top) / (templateBottom - top + 1);
    t.drawingCell.row = top + int(std::lround(share * (bottom - top + 1)));
    if (t.markArea.top != 0)
        t.markArea.bottom = t.parts.front().area.bottom;
    return t;
}

std::vector<int> latticeGridTops(const std::vector<LatticeSpan>& blocks, int top) {
    int last = 1;
    for (const LatticeSpan& b : blocks)
        last = std::max(last, b.lastGridRow);
    std::vector<int> tops(std::size_t(last), top);
    for (int r = 1; r < last; ++r) {
        const int above = tops[std::size_t(r - 1)];
        int next = above + kLatticeHeadRows + 1;
        for (const LatticeSpan& b : blocks)
            if (b.lastGridRow == r)
                next = std::max(next, tops[std::size_t(b.firstGridRow - 1)] + b.rows + 1);
        tops[std::size_t(r)] = next;
    }
    return tops;
}

} // namespace printsheets
