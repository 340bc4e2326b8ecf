/*
 * Judges row by row whether cells print anything, and shows or hides rows to match. The two public
 * tasks, showing empty rows and copying hidden ones, each hand a rule to setRowsHiddenAsWanted,
 * which passes runs of rows needing the same change to setRowsHidden. The sheet judged and the
 * sheet changed may differ; row numbers link them.
 */
#include "workbook/seatblocks/EmptyRows.h"

#include "xl/model/Format.h"
#include "xl/model/Range.h"
#include "xl/model/StyleTable.h"
#include "xl/model/Worksheet.h"

#include <exception>
#include <optional>

namespace seatblocks {

bool cellPrints(const xl::Worksheet& sheet, int row, int column) {
    if (sheet.cellHasFormula(row, column) || !sheet.cellValue(row, column).isEmpty())
        return true;
    // Only borders count among the formats, so a row with nothing but a fill is taken as printing
    // nothing.
    return sheet.styles().bordersOf(sheet.effectiveFormat(row, column)) != xl::Borders{};
}

bool rowPrintsNothing(const xl::Worksheet& sheet, int row, int left, int right) {
    for (int column = left; column <= right; ++column)
        if (cellPrints(sheet, row, column))
            return false;
    return true;
}

void setRowsHidden(xl::Worksheet& sheet, int top, int bottom, bool hidden) {
    try {
        sheet.range(sheet.cells(top, 1), sheet.cells(bottom, 1)).entireRow().setHidden(hidden);
    } catch (const std::exception&) {
        // a protected sheet keeps its rows as they are; its print takes more pages
    }
}

void setRowsHiddenAsWanted(xl::Worksheet& sheet, int top, int bottom,
                           const std::function<std::optional<bool>(int)>& wanted) {
    for (int row = top; row <= bottom;) {
        const std::optional<bool> hidden = wanted(row);
        if (!hidden || *hidden == sheet.rowHidden(row)) {
            ++row;
            continue;
        }
        int last = row;
        // A row already in the wanted state ends the run: hiding rows 3 to 7 with 5 already hidden
        // makes two calls, 3 to 4 and 6 to 7.
        while (last < bottom && wanted(last + 1) == hidden && sheet.rowHidden(last + 1) != *hidden)
            ++last;
        setRowsHidden(sheet, row, last, *hidden);
        // Advances even after a refused change, so the loop still ends.
        row = last + 1;
    }
}

void showEmptyRows(xl::Worksheet& sheet) {
    showEmptyRows(sheet, sheet);
}

void showEmptyRows(xl::Worksheet& sheet, xl::Worksheet& source) {
    const xl::Rect used = source.usedRange().rect();
    setRowsHiddenAsWanted(sheet, used.top, used.bottom, [&](int row) -> std::optional<bool> {
        if (sheet.rowHidden(row) && rowPrintsNothing(source, row, used.left, used.right))
            return false;
        return std::nullopt;
    });
}

void copyHiddenRows(xl::Worksheet& source, xl::Worksheet& target) {
    const xl::Rect used = source.usedRange().rect();
    // Starting at 1 instead of used.top also covers rows hidden above the first used one.
    setRowsHiddenAsWanted(target, 1, used.bottom,
                          [&](int row) -> std::optional<bool> { return source.rowHidden(row); });
}

} // namespace seatblocks
