#include "workbook/firstsheet/HistoryRows.h"

#include "workbook/firstsheet/SeatBlockCells.h"

#include <gtest/gtest.h>
#include <set>
#include <utility>

using namespace firstsheet;

namespace {

TEST(HistoryRows, LinesRunDownFromRow30AndJumpBelowTheSeatAreaAtTheFirstSeatRow) {
    const std::pair<int, int> cases[] = {
        {29, 30},   {1, 30},     {30, 31},     {61, 62},     {62, 5101},
        {63, 5101}, {200, 5101}, {5100, 5101}, {5101, 5102}, {6000, 6001},
    };
    for (const auto& [lastUsed, next] : cases)
        EXPECT_EQ(nextHistoryRow(lastUsed), next) << "after row " << lastUsed;
}

// Two hundred lines written one after the other and a hundred tables' blocks (every seat, count,
// test and name cell) share no cell; nor would the blocks of the highest table number.
TEST(HistoryRows, TwoHundredLinesAndTheBlocksOfAHundredTablesShareNoCell) {
    std::set<std::pair<int, int>> blocks;
    for (int table : {1, 2, 50, 100, kTableBound}) {
        for (int seat = 1; seat <= kSeatsPerBlock; ++seat) {
            const xl::CellPos c = seatCell(table, seat);
            blocks.insert({c.row, c.column});
        }
        for (xl::CellPos c :
             {adultCountCell(table), childCountCell(table), testCell(table), tableNameCell(table)})
            blocks.insert({c.row, c.column});
    }
    int row = kHistoryHeaderRow;
    for (int line = 0; line < 200; ++line) {
        row = nextHistoryRow(row);
        ASSERT_TRUE(isHistoryRow(row));
        for (int column = 2; column <= 10; ++column) // B to J: date, message (D:I) and user
            EXPECT_FALSE(blocks.contains({row, column})) << "line " << line + 1 << " row " << row;
    }
}

} // namespace
