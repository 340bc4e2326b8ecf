#pragma once

// The sheets made from the seat-input sheet "3.席次入力" (the print sheets, the seat-named
// layout) start as its copy, so that one cell address names the same place on both: the copy
// stands before a given sheet, unprotected, without the sheet-level copies of the workbook's names
// that a sheet copy carries, so that formulas on it read the blocks of the seat-input sheet, and
// without merged areas, which its users' clearing of their columns would cut.

#include <QString>
#include <memory>

namespace xl {
class Worksheet;
}

namespace seatblocks {

// The copy, under the name the engine gives it; `password` is the seat-input sheet's role
// password, with which the copy's protection is taken off. The print area and print titles, the
// sheet's page setup, stay the copy's own. Without `withCells` the copy takes the rows' and
// columns' sizes and formats but no cell, as a copy all of whose cells are cleared.
std::shared_ptr<xl::Worksheet> copySeatInputSheet(xl::Worksheet& seatInput, xl::Worksheet& before,
                                                  const QString& password, bool withCells = true);

} // namespace seatblocks
