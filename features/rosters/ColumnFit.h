#pragma once

namespace xl {
class Worksheet;
}

namespace rosters {

// Column widths fitted to the shown texts of the columns `first` to `last` (EntireColumn.AutoFit
// for the lists these commands write): a full-width character counts two character widths, any
// other one, scaled by the cell's font size against the standard 11 points; an empty column
// keeps its width.
void autoFitColumns(xl::Worksheet& sheet, int first, int last);

} // namespace rosters
