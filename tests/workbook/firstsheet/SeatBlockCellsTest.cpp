#include "workbook/firstsheet/SeatBlockCells.h"

#include <gtest/gtest.h>

using namespace firstsheet;

namespace {

QString a1(xl::CellPos cell) {
    return xl::columnLetters(cell.column) + QString::number(cell.row);
}

struct SeatCase {
    int table;
    int seat;
    const char* cell;
};

TEST(SeatBlockCells, SeatCellsStandInCAndLSixRowsATableEightRowsApart) {
    const SeatCase cases[] = {
        {1, 1, "C63"},    {1, 6, "C68"},     {1, 7, "L63"},      {1, 12, "L68"},
        {2, 1, "C71"},    {2, 9, "L73"},     {3, 4, "C82"},      {10, 1, "C135"},
        {10, 12, "L140"}, {135, 6, "C1140"}, {630, 12, "L5100"},
    };
    for (const SeatCase& c : cases)
        EXPECT_EQ(a1(seatCell(c.table, c.seat)), QString::fromLatin1(c.cell))
            << "table " << c.table << " seat " << c.seat;
}

TEST(SeatBlockCells, SeatKAndSeatKPlusSixShareARowAndTheTestCellSharesSeatSixsRow) {
    for (int table : {1, 7, 135})
        for (int seat = 1; seat <= 6; ++seat) {
            EXPECT_EQ(seatCell(table, seat).row, seatCell(table, seat + 6).row);
            EXPECT_EQ(seatCell(table, seat).row, firstSeatRow(table) + seat - 1);
        }
    EXPECT_EQ(testCell(4).row, seatCell(4, 6).row);
    EXPECT_EQ(adultCountCell(4).row, seatCell(4, 10).row);
    EXPECT_EQ(childCountCell(4).row, seatCell(4, 11).row);
}

struct TableCase {
    int table;
    const char* adults;
    const char* children;
    const char* test;
    const char* name;
};

TEST(SeatBlockCells, CountTestAndNameCellsOfATable) {
    const TableCase cases[] = {
        {1, "J66", "J67", "J68", "X60"},          {2, "J74", "J75", "J76", "X61"},
        {3, "J82", "J83", "J84", "X62"},          {10, "J138", "J139", "J140", "X69"},
        {135, "J1138", "J1139", "J1140", "X194"},
    };
    for (const TableCase& c : cases) {
        EXPECT_EQ(a1(adultCountCell(c.table)), QString::fromLatin1(c.adults));
        EXPECT_EQ(a1(childCountCell(c.table)), QString::fromLatin1(c.children));
        EXPECT_EQ(a1(testCell(c.table)), QString::fromLatin1(c.test));
        EXPECT_EQ(a1(tableNameCell(c.table)), QString::fromLatin1(c.name));
    }
}

TEST(SeatBlockCells, BlocksLeaveTwoRowsFreeBetweenThemAndTheAreaEndsWithTheHighestTable) {
    for (int table = 1; table < 20; ++table)
        EXPECT_EQ(firstSeatRow(table + 1) - lastSeatRow(table), 3);
    EXPECT_EQ(firstSeatRow(1), kFirstSeatRow);
    EXPECT_EQ(lastSeatAreaRow(), 5100);
}

} // namespace
