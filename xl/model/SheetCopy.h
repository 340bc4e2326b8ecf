#pragma once

#include <memory>

namespace xl {

class Workbook;
class Worksheet;

// Copies a sheet into `target` (its own workbook or another) at a 0-based position, as
// Worksheet.Copy does: the copy is named "名前 (2)" where the name is taken, takes the cells,
// formats, sizes, merged areas, protection and view, and local copies of the names that refer
// to the source sheet. Without `withCells` the copy takes no cell: the rows' and columns' sizes
// and formats, and everything else, as a copy whose cells were all cleared has them, without
// compiling and linking formulas that a clear takes away again.
std::shared_ptr<Worksheet> copyWorksheet(Worksheet& source, Workbook& target, int position,
                                         bool withCells = true);

} // namespace xl
