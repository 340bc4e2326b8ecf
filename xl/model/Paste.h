#pragma once

#include "xl/core/CellAddress.h"
#include "xl/model/Constants.h"

#include <initializer_list>
#include <memory>
#include <optional>

namespace xl {

class Range;
class Worksheet;

// The cells a paste of a block of `rows` × `columns` cells covers when `destination` is selected:
// in each direction the block repeats as often as it fits a selection of a multiple of its size,
// and stands once otherwise (a single cell, or a selection of another size).
Rect pastedArea(const Rect& destination, int rows, int columns);

// Worksheet.Paste: what the application's clipboard holds, pasted onto `sheet` at `destination`
// (by default the active cell): cells copied with Copy (all of them) or moved with Cut, or shapes.
void pasteOnSheet(Worksheet& sheet, const std::optional<Range>& destination);

// Range.PasteSpecial with each of `types` in turn onto `destination`: the same cells as one
// PasteSpecial after another, the copied cells read once for all of them where no paste can change
// them (on another sheet, with at most one of the types pasting contents).
void pasteSpecialInTurn(const Range& destination, std::initializer_list<PasteType> types);

// A block of cells copied once and pasted again and again (a generator's templates): each paste
// gives the cells that copying `source` and pasteSpecialInTurn with `types` would, without
// reading the copied cells and translating their formats into the other workbook each time. The
// copy holds the cells as they were when it was made: whoever changes them makes it again.
// Pastes of values, or of contents more than once, read the cells afresh each time (a result may
// change between two pastes), as on the copied cells' own sheet. Copies share what they hold.
class CopiedCells {
public:
    CopiedCells(const Range& source, std::initializer_list<PasteType> types);
    ~CopiedCells();

    void pasteInTurn(const Range& destination) const;

private:
    struct Kept;
    std::shared_ptr<Kept> kept_;
};

} // namespace xl
