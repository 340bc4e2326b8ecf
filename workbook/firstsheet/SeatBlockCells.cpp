#include "workbook/firstsheet/SeatBlockCells.h"

namespace firstsheet {

namespace {

// Rows count from the base row b = 8 (t − 1) + 62: seat k of a column lies in row b + k.
int baseRow(int table) {
    return 8 * (table - 1) + 62;
}

} // namespace

int firstSeatRow(int table) {
    return baseRow(table) + 1;
}

int lastSeatRow(int table) {
    return baseRow(table) + kSeatsPerColumn;
}

xl::CellPos seatCell(int table, int seat) {
    if (seat <= kSeatsPerColumn)
        return {baseRow(table) + seat, kLeftSeatColumn};
    return {baseRow(table) + seat - kSeatsPerColumn, kRightSeatColumn};
}

xl::CellPos adultCountCell(int table) {
    return {baseRow(table) + 4, kCountColumn};
}

xl::CellPos childCountCell(int table) {
    return {baseRow(table) + 5, kCountColumn};
}

xl::CellPos testCell(int table) {
    return {baseRow(table) + 6, kCountColumn};
}

xl::CellPos tableNameCell(int table) {
    return {59 + table, kTableNameColumn};
}

int lastSeatAreaRow() {
    return lastSeatRow(kTableBound);
}

} // namespace firstsheet
