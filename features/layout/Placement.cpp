/*
 * Computes where tables stand, as points offset from a frame's left and top by its pitches. Simple
 * batches are placed from a running index, directly on a grid or through staggered slots that are
 * then turned into points. Seating charts are placed from the grid row and column stored with each
 * table, and the head table is centred over the chart's columns.
 */
#include "features/layout/Placement.h"

#include <algorithm>

namespace layout {
namespace {

// With the full row first the even rows are the short ones; with any other placement the odd rows
// are.
bool isShortRow(int row, Placement placement) {
    const bool even = row % 2 == 0;
    return placement == Placement::StaggeredFullFirst ? even : !even;
}

} // namespace

// The index counts from 0. With 3 rows, index 4 falls in the second column, second row when
// filling by columns. Only row-wise filling applies the slope, which lowers each column a step
// further than the one before. A row or column count below 1 is taken as 1 to avoid dividing by
// zero.
QPointF gridPosition(int index, Placement placement, int columns, int rows,
                     const BatchFrame& frame) {
    if (placement == Placement::Columns) {
        const int column = index / std::max(rows, 1);
        const int row = index % std::max(rows, 1);
        return {frame.left + float(column) * frame.columnPitch,
                frame.top + float(row) * frame.rowPitch};
    }
    const int column = index % std::max(columns, 1);
    const int row = index / std::max(columns, 1);
    const float slope = float(column) * frame.slope;
    return {frame.left + float(column) * frame.columnPitch,
            frame.top + float(row) * frame.rowPitch + slope};
}

// Rows and places count from 1. Five tables with a full row of 3, full row first, give (1,1),
// (1,2), (1,3), (2,1), (2,2).
std::vector<StaggeredSlot> staggeredSlots(int tables, int fullRow, Placement placement) {
    std::vector<StaggeredSlot> slots;
    slots.reserve(std::size_t(std::max(tables, 0)));
    int row = 0;
    int place = 0;
    for (int i = 0; i < tables; ++i) {
        if (++place == 1)
            ++row;
        slots.push_back({row, place});
        const int length = isShortRow(row, placement) ? fullRow - 1 : fullRow;
        if (place == length)
            place = 0;
    }
    return slots;
}

QPointF staggeredPosition(const StaggeredSlot& slot, Placement placement, const BatchFrame& frame) {
    float x = frame.left + float(slot.place - 1) * frame.columnPitch;
    // Half a pitch sets a short row's tables midway between those of the full rows.
    if (isShortRow(slot.row, placement))
        x += frame.columnPitch / 2;
    return {x, frame.top + float(slot.row - 1) * frame.rowPitch};
}

// Grid rows count from 1; a row outside the grid counts as unshifted and never indexes the array.
bool Arrangement::isShifted(int gridRow) const {
    return gridRow >= 1 && gridRow <= kGridRows && shiftedRows[std::size_t(gridRow - 1)];
}

int Arrangement::lastColumn() const {
    int lastColumnCovered = 0;
    int lastGridColumn = 0;
    for (const auto& table : tables) {
        lastColumnCovered = std::max(lastColumnCovered, table.rightmostColumn);
        lastGridColumn = std::max(lastGridColumn, table.gridColumn);
    }
    // The covered columns decide unless none is recorded or layoutType27 is above 1; then the grid
    // columns do. Without tables the result is 0.
    return lastColumnCovered == 0 || layoutType27 > 1 ? lastGridColumn : lastColumnCovered;
}

QPointF chartGridPosition(const ArrangedTable& table, const Arrangement& arrangement,
                          const BatchFrame& frame) {
    const float shift = arrangement.isShifted(table.gridRow) ? frame.columnPitch / 2 : 0;
    float x = frame.left + float(table.gridColumn - 1) * frame.columnPitch + shift;
    float y = frame.top + float(table.gridRow - 1) * frame.rowPitch;
    // A linked table is centred over the cells it joins: two cells across at a pitch of 100 move
    // it 50 to the right.
    if (table.link == Link::Across)
        x += float(table.linkCount - 1) * frame.columnPitch / 2;
    else if (table.link == Link::Down)
        y += float(table.linkCount - 1) * frame.rowPitch / 2;
    return {x, y};
}

QPointF chartStaggeredPosition(const ArrangedTable& table, const BatchFrame& frame) {
    float x = frame.left + float(table.gridColumn - 1) * frame.columnPitch;
    // Here the odd rows are always the shifted ones, whatever shiftedRows says.
    if (table.gridRow % 2 == 1)
        x += frame.columnPitch / 2;
    return {x, frame.top + float(table.gridRow - 1) * frame.rowPitch};
}

// Centres on the middle of columns 1 to the last, measured in the guests' pitch rather than the
// frame's. With left 50, pitch 100 and 5 columns x is 250, or 300 when a table in the last column
// stands in a shifted row.
QPointF headTablePosition(const Arrangement& arrangement, bool staggered, float guestPitch,
                          const BatchFrame& frame) {
    const int lastColumn = arrangement.lastColumn();
    const bool shifted =
        std::any_of(arrangement.tables.begin(), arrangement.tables.end(), [&](const auto& t) {
            if (t.gridColumn != lastColumn)
                return false;
            return staggered ? t.gridRow % 2 == 1 : arrangement.isShifted(t.gridRow);
        });
    const float x =
        frame.left + float(lastColumn - 1) / 2.0f * guestPitch + (shifted ? guestPitch / 2 : 0.0f);
    return {x, frame.top};
}

} // namespace layout
