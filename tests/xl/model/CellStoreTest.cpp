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

// A sort of whole rows moves each row's record at once: rows emptied lose their records, the
// extent follows the first and last rows holding cells, and rows with a cell beside the block
// are refused untouched (the sort then moves their segments).
TEST(CellStore, WholeRowsMoveAsRecords) {
    const auto columnsOf = [](const CellStore& store, int row) {
        std::vector<int> columns;
        if (const Row* record = store.row(row))
            for (const Cell& c : record->cells)
                columns.push_back(c.column);
        return columns;
    };
    CellStore store;
    store.ensure(3, 2).value = Value(32);
    store.ensure(3, 4).value = Value(34);
    store.ensure(5, 1).value = Value(51);
    store.ensure(6, 3).value = Value(63);
    store.ensureRow(4).props.height = 20; // a record of no cells keeps its own props
    ASSERT_EQ(store.extent(), (Rect{3, 1, 6, 4}));
    const std::uint64_t before = store.revision();

    // Rows 3…6 take the cells of rows 6, 4, 3 and 5.
    ASSERT_TRUE(store.permuteRows(3, {3, 1, 0, 2}, 1, 4));
    EXPECT_NE(store.revision(), before);
    EXPECT_EQ(columnsOf(store, 3), (std::vector<int>{3}));
    EXPECT_TRUE(store.row(4)->cells.empty());
    EXPECT_EQ(store.row(4)->props.height, 20.0f);
    EXPECT_EQ(columnsOf(store, 5), (std::vector<int>{2, 4}));
    EXPECT_EQ(store.find(5, 4)->value, Value(34));
    EXPECT_EQ(columnsOf(store, 6), (std::vector<int>{1}));
    EXPECT_EQ(store.extent(), (Rect{3, 1, 6, 4}));

    // The last row's cells go up into an empty row: its record goes, the extent shrinks.
    ASSERT_TRUE(store.permuteRows(6, {1, 0}, 1, 4));
    EXPECT_EQ(columnsOf(store, 7), (std::vector<int>{1}));
    ASSERT_TRUE(store.permuteRows(7, {1, 0}, 1, 4));
    EXPECT_EQ(store.nextRow(7), 8) << "row 7 emptied has no record";
    ASSERT_TRUE(store.permuteRows(5, {3, 0, 1, 2}, 1, 4));
    EXPECT_EQ(columnsOf(store, 5), (std::vector<int>{1}));
    EXPECT_EQ(columnsOf(store, 6), (std::vector<int>{2, 4}));
    EXPECT_EQ(store.nextRow(7), 0);
    EXPECT_EQ(store.extent(), (Rect{3, 1, 6, 4}));
    EXPECT_EQ(store.cellCount(), 4u);

    // A cell beside the block: nothing moves, nothing is marked.
    store.ensure(3, 9).value = Value(39);
    const std::uint64_t refused = store.revision();
    EXPECT_FALSE(store.permuteRows(3, {2, 1, 0}, 1, 4));
    EXPECT_EQ(store.revision(), refused);
    EXPECT_EQ(columnsOf(store, 3), (std::vector<int>{3, 9}));
    EXPECT_EQ(columnsOf(store, 5), (std::vector<int>{1}));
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
