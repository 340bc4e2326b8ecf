#include "xl/model/CellStore.h"

#include <gtest/gtest.h>

using namespace xl;
using namespace Qt::StringLiterals;

TEST(CellStore, KeepsCellsInColumnOrderAndFindsThem) {
    CellStore store;
    for (int c : {5, 1, 3, 16384})
        store.ensure(7, c).value = Value(c);
    const Row* row = store.row(7);
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->cells.size(), 4u);
    EXPECT_EQ(row->cells[0].column, 1);
    EXPECT_EQ(row->cells[3].column, 16384);
    EXPECT_EQ(store.find(7, 3)->value, Value(3));
    EXPECT_EQ(store.find(7, 4), nullptr);
    EXPECT_EQ(store.find(8, 3), nullptr);
}

TEST(CellStore, FindsCellsOfRowsWithAndWithoutGaps) {
    // Row 1 without a gap from its first cell, row 2 the same with one, row 3 with gaps between
    // all: each cell is found where it is, and a column without a cell is not.
    CellStore store;
    for (int c = 3; c <= 40; ++c) {
        store.ensure(1, c).value = Value(c);
        if (c != 20)
            store.ensure(2, c).value = Value(c);
        store.ensure(3, c * 7).value = Value(c * 7);
    }
    const auto stored = [](int row, int column) {
        if (row == 3)
            return column % 7 == 0 && column >= 21 && column <= 280;
        return column >= 3 && column <= 40 && (row == 1 || column != 20);
    };
    for (int row = 1; row <= 3; ++row)
        for (int column = 1; column <= 300; ++column) {
            const Cell* cell = store.find(row, column);
            ASSERT_EQ(cell != nullptr, stored(row, column)) << row << "," << column;
            if (cell) {
                EXPECT_EQ(cell->value, Value(column));
            }
        }
    // Filling the gap puts the cell in its place.
    store.ensure(2, 20).value = Value(20);
    for (int c = 3; c <= 40; ++c)
        EXPECT_EQ(store.row(2)->cells[std::size_t(c - 3)].column, c);
    EXPECT_EQ(store.find(2, 20)->value, Value(20));
}

TEST(CellStore, WalksRowsAcrossPagesBothWays) {
    CellStore store;
    const int rows[] = {1, 63, 64, 65, 1023, 1024, 1025, 2048, 500000, kMaxRows};
    for (int r : rows)
        store.ensure(r, 2);
    std::vector<int> forward;
    for (int r = store.nextRow(1); r != 0; r = r < kMaxRows ? store.nextRow(r + 1) : 0)
        forward.push_back(r);
    EXPECT_EQ(forward, std::vector<int>(std::begin(rows), std::end(rows)));
    std::vector<int> backward;
    for (int r = store.previousRow(kMaxRows); r != 0; r = r > 1 ? store.previousRow(r - 1) : 0)
        backward.push_back(r);
    EXPECT_EQ(backward, std::vector<int>(std::rbegin(rows), std::rend(rows)));
    EXPECT_EQ(store.nextRow(66, 1000), 0);
    EXPECT_EQ(store.previousRow(62, 2), 0);
}

TEST(CellStore, ExtentGrowsAndShrinksWithTheCells) {
    CellStore store;
    EXPECT_FALSE(store.extent());
    store.ensure(3, 4);
    store.ensure(10, 2);
    EXPECT_EQ(store.extent(), (Rect{3, 2, 10, 4}));
    store.erase(10, 2);
    EXPECT_EQ(store.extent(), (Rect{3, 4, 3, 4}));
    store.erase(3, 4);
    EXPECT_FALSE(store.extent());
    EXPECT_EQ(store.cellCount(), 0u);
}

TEST(CellStore, ForEachVisitsOnlyRecordsInsideTheRectangle) {
    CellStore store;
    for (int r = 1; r <= 5; ++r)
        for (int c = 1; c <= 5; ++c)
            store.ensure(r, c).value = Value(r * 10 + c);
    std::vector<int> seen;
    store.forEach(Rect{2, 3, 3, 4}, [&](int, const Cell& cell) {
        seen.push_back(static_cast<int>(cell.value.number()));
    });
    EXPECT_EQ(seen, (std::vector<int>{23, 24, 33, 34}));
}

TEST(CellStore, ASegmentOfARowLeavesAndEntersAtOnce) {
    CellStore store;
    for (int c : {1, 3, 4, 6, 9})
        store.ensure(2, c).value = Value(c);
    store.ensure(5, 4).value = Value(u"only"_s);
    std::vector<Cell> middle = store.takeCells(2, 2, 6);
    ASSERT_EQ(middle.size(), 3u);
    EXPECT_EQ(middle.front().value, Value(3));
    EXPECT_EQ(store.row(2)->cells.size(), 2u);
    std::vector<Cell> lone = store.takeCells(5, 1, 10);
    EXPECT_EQ(store.nextRow(3), 0) << "a row left empty has no record";
    EXPECT_EQ(store.extent(), (Rect{2, 1, 2, 9}));
    EXPECT_TRUE(store.takeCells(7, 1, 10).empty());

    // Into the emptied row, and back between the cells left in row 2.
    store.putCells(5, std::move(middle));
    store.putCells(2, std::move(lone));
    EXPECT_EQ(store.extent(), (Rect{2, 1, 5, 9}));
    std::vector<int> row2, row5;
    for (const Cell& c : store.row(2)->cells)
        row2.push_back(c.column);
    for (const Cell& c : store.row(5)->cells)
        row5.push_back(c.column);
    EXPECT_EQ(row2, (std::vector<int>{1, 4, 9}));
    EXPECT_EQ(row5, (std::vector<int>{3, 4, 6}));
    EXPECT_EQ(store.find(2, 4)->value, Value(u"only"_s));
    EXPECT_EQ(store.find(5, 6)->value, Value(6));
}

TEST(CellStore, BlankRecordsOfABlockAreDroppedAtOnce) {
    CellStore store;
    for (int c = 1; c <= 6; ++c) {
        Cell& cell = store.ensure(1, c); // a blank record where c is even
        if (c % 2)
            cell.value = Value(c);
        store.ensure(2, c); // blank records only
    }
    store.ensure(2, 9).value = Value(9);
    store.eraseBlanks(Rect{1, 2, 2, 6});
    std::vector<int> row1;
    for (const Cell& c : store.row(1)->cells)
        row1.push_back(c.column);
    EXPECT_EQ(row1, (std::vector<int>{1, 3, 5}));
    ASSERT_EQ(store.row(2)->cells.size(), 2u) << "column 1 lies outside the block";
    EXPECT_EQ(store.row(2)->cells.back().column, 9);
    store.eraseBlanks(Rect{2, 1, 2, 1});
    store.find(2, 9)->value = Value();
    store.eraseBlanks(Rect{1, 1, 3, 16384});
    EXPECT_EQ(store.nextRow(2), 0) << "a row left empty has no record";
    EXPECT_EQ(store.extent(), (Rect{1, 1, 1, 5}));
}
