#pragma once

#include "xl/core/CellAddress.h"

#include <QString>
#include <memory>
#include <optional>

namespace xl {
class Workbook;
class Worksheet;
} // namespace xl

namespace ui {

// Where the address box of a workbook window goes: a sheet and the block to select on it.
struct AddressTarget {
    std::shared_ptr<xl::Worksheet> sheet;
    xl::Rect area;
};

// What the user typed into the address box, as the spreadsheet application's name box takes it:
// a cell or a block ("C8", "C8:F27", "$A$1", whole columns "B:D" or rows "3:5"), the same on
// another sheet ("2.招待者一覧!C8", "'Sheet 1'!A1:B2"), or a defined name, the shown sheet's own
// first, of a block (its first area). Nothing for a text that is none of them, a name of no block
// or a sheet that is not shown (hidden).
std::optional<AddressTarget> addressTarget(xl::Workbook& book, xl::Worksheet& shown,
                                           const QString& typed);

} // namespace ui
