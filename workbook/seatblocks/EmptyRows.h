#pragma once

// The rows of the seat-input sheet that hold nothing, hidden where they stand between its blocks
// so that a page gathers the blocks an empty grid row kept apart.

#include <functional>
#include <optional>

namespace xl {
class Worksheet;
} // namespace xl

namespace seatblocks {

// Whether a cell prints anything: a value, a formula or a border.
bool cellPrints(const xl::Worksheet& sheet, int row, int column);

// Whether row `row` prints nothing from column `left` to `right`.
bool rowPrintsNothing(const xl::Worksheet& sheet, int row, int left, int right);

// Hides rows `top` to `bottom`, or shows them; left as they are where the sheet's protection
// refuses the change.
void setRowsHidden(xl::Worksheet& sheet, int top, int bottom, bool hidden);

// Gives rows `top` to `bottom` the hidden state `wanted` says (none: as it is), a run of rows at
// a time.
void setRowsHiddenAsWanted(xl::Worksheet& sheet, int top, int bottom,
                           const std::function<std::optional<bool>(int)>& wanted);

// Shows every hidden row of the sheet's used range that prints nothing: the rows the seat-input
// sheet's print hid, which a sheet made from its copy lays out anew.
void showEmptyRows(xl::Worksheet& sheet);
// The same for a copy of `source`, judged by the cells of `source` over its used range: a copy
// made without the cells shows the rows its source's print hid, and keeps those its source hides
// with something in them, as a whole copy would.
void showEmptyRows(xl::Worksheet& sheet, xl::Worksheet& source);

// Hides on `target` the rows `source` hides, from row 1 to the last `source` uses, and shows the
// others: a copy of the seat-input sheet's cells prints the pages its print area lays out.
void copyHiddenRows(xl::Worksheet& source, xl::Worksheet& target);

} // namespace seatblocks
