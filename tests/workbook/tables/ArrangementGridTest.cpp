/*
 * Checks where tables may stand on a grid of nine boxes to a row, numbered from 1 row by row, so
 * that box b + 9 lies right below box b. The parameterised test asks whether a single or linked
 * table fits at a box, and the plain tests change the list of tables and read back numbers,
 * covered boxes and chair totals. Tests that need a grid build their own, so no table passes from
 * one to the next.
 */
#include "workbook/tables/ArrangementGrid.h"

#include <gtest/gtest.h>

using namespace tables;

namespace {

struct FitCase {
    // Ends up in the gtest name, so it must be unique within the suite and hold only letters,
    // digits and underscores.
    const char* name;
    int box;
    LinkType link;
    int count;
    std::vector<int> shiftedRows;
    std::vector<int> occupiedBoxes;
    Fit expected;
};

class FitTest : public ::testing::TestWithParam<FitCase> {};

} // namespace

TEST_P(FitTest, LinkedTableFitsOnlyWithinTheGridAndOnEmptyUnevenFreeBoxes) {
    const FitCase& c = GetParam();
    ArrangementGrid grid;
    for (int row : c.shiftedRows)
        grid.setRowShifted(row, true);
    for (int box : c.occupiedBoxes)
        grid.append(box, LinkType::Single, 1);
    EXPECT_EQ(grid.fits(c.box, c.link, c.count), c.expected);
}

// Box 6 across four ends at box 9, the last of its row, where box 7 would need box 10. Box 109
// opens row 13, so three down end in row 15; from box 118 in row 14 they would need a row 16. A
// down link also wants its rows shifted alike: row 2 shifted alone refuses it, rows 1 and 2
// together allow it.
INSTANTIATE_TEST_SUITE_P(
    Cases, FitTest,
    ::testing::Values(
        FitCase{"SingleAlwaysFits", 135, LinkType::Single, 1, {}, {}, Fit::Fits},
        FitCase{"AcrossFourFromColumn6", 6, LinkType::Across, 4, {}, {}, Fit::Fits},
        FitCase{"AcrossFourFromColumn7", 7, LinkType::Across, 4, {}, {}, Fit::NoRoomRight},
        FitCase{"AcrossOverATable", 1, LinkType::Across, 3, {}, {3}, Fit::NoRoomRight},
        FitCase{"DownThreeFromRow13", 109, LinkType::Down, 3, {}, {}, Fit::Fits},
        FitCase{"DownThreeFromRow14", 118, LinkType::Down, 3, {}, {}, Fit::NoRoomBelow},
        FitCase{"DownOverATable", 1, LinkType::Down, 2, {}, {10}, Fit::NoRoomBelow},
        FitCase{"DownAcrossShiftedRow", 1, LinkType::Down, 2, {2}, {}, Fit::NoRoomBelow},
        FitCase{"DownWithinShiftedRows", 1, LinkType::Down, 2, {1, 2}, {}, Fit::Fits}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(ArrangementGridTest, InsertRenumbersTheLaterTablesAndRemoveCloseTheGap) {
    ArrangementGrid grid;
    grid.append(1, LinkType::Single, 1);
    grid.append(2, LinkType::Single, 1);
    grid.append(3, LinkType::Single, 1);
    // Takes number 1 and boxes 20 to 22; with ten chairs per box the total is then (3 + 1 + 1 + 1)
    // * 10 = 60.
    grid.insert(1, 20, LinkType::Across, 3);

    ASSERT_EQ(grid.tableCount(), 4);
    EXPECT_EQ(grid.table(1), (GridTable{20, LinkType::Across, 3}));
    EXPECT_EQ(grid.table(2).box, 1);
    EXPECT_EQ(grid.table(4).box, 3);
    EXPECT_EQ(grid.tableAt(22), 1) << "a covered box belongs to its table";
    EXPECT_EQ(grid.chairTotal(10), 60);

    grid.remove(1);
    EXPECT_EQ(grid.tableCount(), 3);
    EXPECT_FALSE(grid.covered(20));
    EXPECT_EQ(grid.chairTotal(10), 30);
    EXPECT_THROW(grid.insert(5, 40, LinkType::Single, 1), std::out_of_range);
}

TEST(ArrangementGridTest, LiftedTableKeepsItsNumberOffTheGridUntilPlacedOrPutBack) {
    ArrangementGrid grid;
    grid.append(1, LinkType::Single, 1);
    grid.append(10, LinkType::Down, 2);
    // The lifted table still counts in tableCount, but its boxes 10 and 19 come free and its 20
    // chairs leave the total.
    grid.lift(2);

    EXPECT_EQ(grid.tableCount(), 2);
    EXPECT_EQ(grid.placedCount(), 1);
    EXPECT_FALSE(grid.covered(19));
    EXPECT_EQ(grid.chairTotal(10), 10);

    grid.putBackLifted();
    EXPECT_EQ(grid.tableAt(19), 2);

    grid.lift(2);
    grid.placeLifted(5, LinkType::Across, 2);
    EXPECT_FALSE(grid.lifted());
    EXPECT_EQ(grid.table(2), (GridTable{5, LinkType::Across, 2}));
    EXPECT_EQ(grid.tableAt(6), 2);
}

TEST(ArrangementGridTest, FormsCycleThroughTheFormalTypesBackToRows) {
    EXPECT_EQ(nextForm(ArrangementForm::Rows), ArrangementForm::Formal1);
    EXPECT_EQ(nextForm(ArrangementForm::Formal1), ArrangementForm::Formal2);
    EXPECT_EQ(nextForm(ArrangementForm::Formal2), ArrangementForm::Rows);
    EXPECT_TRUE(formShiftsRow(ArrangementForm::Formal1, 15));
    EXPECT_FALSE(formShiftsRow(ArrangementForm::Formal1, 2));
    EXPECT_TRUE(formShiftsRow(ArrangementForm::Formal2, 2));
    EXPECT_FALSE(formShiftsRow(ArrangementForm::Rows, 1));
}

TEST(ArrangementGridTest, DownLinksAreFoundInEveryRowTheyCover) {
    ArrangementGrid grid;
    // Three down from box 10 cover boxes 10, 19 and 28, which are rows 2 to 4.
    grid.append(10, LinkType::Down, 3);
    EXPECT_FALSE(grid.rowHasDownLink(1));
    EXPECT_TRUE(grid.rowHasDownLink(2));
    EXPECT_TRUE(grid.rowHasDownLink(4));
    EXPECT_TRUE(grid.anyDownLink());
}
