#pragma once

// The seat blocks of sheet 1 (KihonSeatBlock): one block of twelve seat cells per table, in which
// the seat plan editor records the guest number it registered in each seat, beside the table's
// adult and child counts and its test cell, and the list of table names the editor offers. Every
// cell is found from the table number t alone, the same in both modes:
//
//   seats 1 to 6    C(8t + 55) … C(8t + 60)      adults      J(8t + 58)
//   seats 7 to 12   L(8t + 55) … L(8t + 60)      children    J(8t + 59)
//   table name      X(59 + t)                    test cell   J(8t + 60)
//
// The editor, the main window's copy to the guest file and the installation take their cells
// from here.

#include "xl/core/CellAddress.h"

namespace firstsheet {

inline constexpr int kSeatsPerBlock = 12;
inline constexpr int kSeatsPerColumn = 6;
inline constexpr int kLeftSeatColumn = 3;   // C
inline constexpr int kCountColumn = 10;     // J
inline constexpr int kRightSeatColumn = 12; // L
inline constexpr int kTableNameColumn = 24; // X
// The first seat row of the sheet (table 1, seats 1 and 7).
inline constexpr int kFirstSeatRow = 63;
// The highest table number any arrangement holds (the 27-column grid's bound); blocks of higher
// numbers are never written, so the seat area ends with this table's block.
inline constexpr int kTableBound = 630;
// The tables whose names, counts and test cells the installed sheet carries: the planner's table
// names in column R of "6.式場・料理他" hold 135 tables.
inline constexpr int kListedTables = 135;

// The first and last seat rows of table t: 8t + 55 and 8t + 60.
int firstSeatRow(int table);
int lastSeatRow(int table);
// The seat cell of seat k (1 to 12) of table t: C for seats 1 to 6, L for seats 7 to 12, seat k
// and seat k + 6 sharing a row.
xl::CellPos seatCell(int table, int seat);
xl::CellPos adultCountCell(int table);
xl::CellPos childCountCell(int table);
// Compared with 0 by the copy to the guest file: a table whose test cell is 0 or empty is skipped.
xl::CellPos testCell(int table);
xl::CellPos tableNameCell(int table);
// The last row of the seat area: the last seat row of the highest table.
int lastSeatAreaRow();

} // namespace firstsheet
