/*
 * Checks the arithmetic that turns a table's index or grid cell into a point, with plain numbers
 * and no workbook or shapes. The batch tests go from a running index straight to a point, or for
 * staggered rows first to a row and place and then to a point. The chart tests start from tables
 * that already hold their row and column, and also cover links, shifted rows and the head table's
 * centring. The expected points are worked out by hand from one shared frame.
 */
#include "features/layout/Placement.h"

#include <gtest/gtest.h>

namespace layout {
namespace {

// Origin (100, 50), pitch 80 across and 60 down, slope step 7: all different, so a swapped axis or
// a stray slope changes the result.
constexpr BatchFrame kFrame{100, 50, 80, 60, 7};

TEST(Placement, GridRowByRowSlopesEachColumn) {
    EXPECT_EQ(gridPosition(0, Placement::Rows, 3, 3, kFrame), QPointF(100, 50));
    // k = 4 with three columns: column 1 of row 1, lowered by one slope step.
    EXPECT_EQ(gridPosition(4, Placement::Rows, 3, 3, kFrame), QPointF(180, 50 + 60 + 7));
}

TEST(Placement, GridColumnByColumnHasNoSlope) {
    // k = 3 with two rows: column 1, row 1.
    EXPECT_EQ(gridPosition(3, Placement::Columns, 3, 2, kFrame), QPointF(180, 110));
}

using Slots = std::vector<StaggeredSlot>;

TEST(Placement, StaggeredRowsAlternateFullAndShort) {
    const auto rowLengths = [](const Slots& slots) {
        std::vector<int> lengths;
        for (const auto& slot : slots) {
            // Place 1 opens a new row's count. The slots must therefore come in row order and
            // begin at place 1, or back() would be called on an empty vector.
            if (slot.place == 1)
                lengths.push_back(0);
            ++lengths.back();
        }
        return lengths;
    };
    // Ten tables fill 4 + 3, and the last full row keeps the 3 left over.
    EXPECT_EQ(rowLengths(staggeredSlots(10, 4, Placement::StaggeredFullFirst)),
              (std::vector<int>{4, 3, 3}));
    EXPECT_EQ(rowLengths(staggeredSlots(10, 4, Placement::StaggeredShortFirst)),
              (std::vector<int>{3, 4, 3}));
}

TEST(Placement, StaggeredRowsOfOneTable) {
    // Full rows of one make short rows of none, which never end: every later table in row 2.
    EXPECT_EQ(staggeredSlots(3, 1, Placement::StaggeredFullFirst), (Slots{{1, 1}, {2, 1}, {2, 2}}));
    // Here the short row of none comes first, so all three tables stay in row 1.
    EXPECT_EQ(staggeredSlots(3, 1, Placement::StaggeredShortFirst),
              (Slots{{1, 1}, {1, 2}, {1, 3}}));
}

TEST(Placement, ShortRowsStandHalfAPitchRight) {
    EXPECT_EQ(staggeredPosition({1, 1}, Placement::StaggeredFullFirst, kFrame), QPointF(100, 50));
    // Half of the 80 pitch: 100 + 40. With short rows first, row 1 takes this offset instead, so
    // its place 2 is at 100 + 40 + 80.
    EXPECT_EQ(staggeredPosition({2, 1}, Placement::StaggeredFullFirst, kFrame), QPointF(140, 110));
    EXPECT_EQ(staggeredPosition({1, 2}, Placement::StaggeredShortFirst, kFrame), QPointF(220, 50));
    EXPECT_EQ(staggeredPosition({2, 1}, Placement::StaggeredShortFirst, kFrame), QPointF(100, 110));
}

Arrangement arrangementOf(std::vector<ArrangedTable> tables) {
    Arrangement arrangement;
    arrangement.tables = std::move(tables);
    for (auto& table : arrangement.tables) {
        // Only a zero is filled in, so a test can set its own value. A table linked across from
        // column 2 over 3 cells ends at 2 + 3 - 1 = 4.
        if (table.rightmostColumn == 0)
            table.rightmostColumn = table.link == Link::Across
                                        ? table.gridColumn + table.linkCount - 1
                                        : table.gridColumn;
    }
    return arrangement;
}

TEST(Placement, ChartTableAtItsGridCell) {
    const ArrangedTable table{{}, 2, 3};
    Arrangement arrangement = arrangementOf({table});
    EXPECT_EQ(chartGridPosition(table, arrangement, kFrame), QPointF(100 + 2 * 80, 50 + 60));
    // The flags count from 0, the tables' rows from 1: index 1 is row 2.
    arrangement.shiftedRows[1] = true;
    EXPECT_EQ(chartGridPosition(table, arrangement, kFrame), QPointF(100 + 2.5 * 80, 50 + 60));
    // Staggered: row 2 is even and not shifted, whatever the row's flag says.
    EXPECT_EQ(chartStaggeredPosition(table, kFrame), QPointF(100 + 2 * 80, 50 + 60));
    EXPECT_EQ(chartStaggeredPosition({{}, 1, 3}, kFrame), QPointF(100 + 2.5 * 80, 50));
}

TEST(Placement, LinkedTablesCentreOnTheCellsTheyCover) {
    const ArrangedTable across{{}, 1, 2, Link::Across, 3};
    const ArrangedTable down{{}, 1, 1, Link::Down, 2};
    const Arrangement arrangement = arrangementOf({across, down});
    // Columns 2 to 4 centre on column 3, two pitches from the origin; rows 1 and 2 centre half a
    // row pitch down.
    EXPECT_EQ(chartGridPosition(across, arrangement, kFrame).x(), 100 + 2 * 80);
    EXPECT_EQ(chartGridPosition(down, arrangement, kFrame).y(), 50 + 60 / 2);
}

TEST(Placement, HeadTableCentresOverTheOccupiedColumns) {
    const float pitch = 40;
    Arrangement arrangement = arrangementOf({{{}, 1, 1}, {{}, 2, 2, Link::Across, 3}, {{}, 3, 4}});
    EXPECT_EQ(arrangement.lastColumn(), 4);
    // Columns 1 to 4 centre 1.5 pitches along, by the pitch passed in (40) and not the frame's 80.
    EXPECT_EQ(headTablePosition(arrangement, false, pitch, kFrame), QPointF(100 + 1.5 * 40, 50));
    // A table of column 4 in a shifted row carries the head table half a pitch further.
    arrangement.shiftedRows[2] = true;
    EXPECT_EQ(headTablePosition(arrangement, false, pitch, kFrame).x(), 100 + 2 * 40);
    // Staggered placement: row 3 is odd, so it is shifted whatever its flag.
    arrangement.shiftedRows[2] = false;
    EXPECT_EQ(headTablePosition(arrangement, true, pitch, kFrame).x(), 100 + 2 * 40);
}

TEST(Placement, TwentySevenColumnTypesCountPlainGridColumns) {
    Arrangement arrangement = arrangementOf({{{}, 1, 1}, {{}, 1, 2, Link::Across, 3}});
    EXPECT_EQ(arrangement.lastColumn(), 4);
    // The link no longer counts: the last column is the largest grid column, 2, not the linked
    // table's end at 4.
    arrangement.layoutType27 = 2;
    EXPECT_EQ(arrangement.lastColumn(), 2);
    arrangement.layoutType27 = 1;
    // Zeroed after building, since arrangementOf replaces zeros.
    for (auto& table : arrangement.tables)
        table.rightmostColumn = 0; // R3 = 0 falls back on O3
    EXPECT_EQ(arrangement.lastColumn(), 2);
}

} // namespace
} // namespace layout
