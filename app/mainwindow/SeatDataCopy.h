#pragma once

namespace xl {
class Worksheet;
}

namespace app::mainwindow {

// Where the guest list keeps what the seat copy reads: the columns of the guest ID, the table
// number and the seat number, and the first guest row (entries 1, 9, 10 and 20 of the guest-list
// field map).
struct GuestListColumns {
    int id = 0;
    int tableNumber = 0;
    int seatNumber = 0;
    int firstRow = 0;
};

// The seat blocks on sheet 1 that the seat plan editor fills: table t in rows 8t + 55 to
// 8t + 60, the guest numbers of seats 1 to 6 in column C and of seats 7 to 12 in column L, and
// the table's marker in J(8t + 60), empty or 0 for a table without seat data.
int seatBlockFirstRow(int table);

// Whether the guest list names at least one guest: the first guest row's ID is neither empty
// nor 0.
bool hasGuests(xl::Worksheet& guestList, const GuestListColumns& columns);

// Copies the seat data of tables 1 to `tableCount` from one seating-plan workbook to another of
// the same layout: for each table with a marker its twelve seat cells, in column C then L, to
// the same cells of the target's sheet 1, and for each seated guest the table and seat numbers
// of the guest's row, found by the guest's number, to the row of the target's guest list that
// carries the number (the source's row when none does). A free seat (empty or 0), or a number
// no guest carries, copies the seat cell only. A seat cell that is not a number fails. Returns
// the number of tables copied; a failing cell fails to the caller with the cells before it
// written.
int copySeatData(xl::Worksheet& sourceSheet1, xl::Worksheet& sourceGuests,
                 xl::Worksheet& targetSheet1, xl::Worksheet& targetGuests, int tableCount,
                 const GuestListColumns& columns);

} // namespace app::mainwindow
