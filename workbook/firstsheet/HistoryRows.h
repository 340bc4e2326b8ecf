#pragma once

// Where the change history of sheet 1 (RirekiLine) stands. Lines run down from row 30 under the
// history's header; the seat blocks begin in row 63, so the 34th line would land in a seat row
// and later lines on the count cells in column J. A line that would fall into the seat area goes
// below it instead: the history goes on from the first row after the blocks of the highest table
// number any arrangement holds, so that no cell is shared by both whatever the table count.
// The history's writer and every reader of the history (the history dialog, the imports) take
// its rows from here.

namespace firstsheet {

inline constexpr int kHistoryHeaderRow = 29;
inline constexpr int kFirstHistoryRow = 30;
// The last row of the history's first part, right above the first seat row.
int lastUpperHistoryRow();
// The first row of the history's continuation below the seat area.
int historyContinuationRow();
// The last row of the continuation that the installation lays out (as many rows as the history
// had above the seat area before the blocks took their place); lines go on below it as needed.
int lastLaidOutHistoryRow();
// The row of the next history line when the last used cell of column B is in `lastUsedRow`
// (the header row or above when there is no line yet).
int nextHistoryRow(int lastUsedRow);
// Whether `row` may hold a history line.
bool isHistoryRow(int row);

} // namespace firstsheet
