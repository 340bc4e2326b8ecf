#include "workbook/seatblocks/ShrunkTexts.h"

#include "workbook/printing/PrintedPage.h"
#include "xl/model/CellStore.h"
#include "xl/model/Format.h"
#include "xl/model/Range.h"
#include "xl/model/RangeFormat.h"
#include "xl/model/StyleTable.h"
#include "xl/model/Worksheet.h"

#include <QHash>
#include <algorithm>
#include <cmath>
#include <vector>

namespace seatblocks {

namespace {

// The room a cell keeps free around its text, in points.
constexpr double kCellPadding = 3;
// A little above the smallest size, for the applications' rounding of a shrunk text.
constexpr double kSizeMargin = 1.05;
// LibreOffice shrinks a text about a tenth further than the width it prints its cells at needs.
constexpr double kFurtherShrink = 1.1;

// The texts of `area` that print too small at `zoom`, made readable where `apply` is set; whether
// there is any.
bool raiseUnreadableTexts(xl::Worksheet& sheet, const xl::Rect& area, int zoom, bool apply) {
    if (zoom <= 0)
        return false;
    bool any = false;
    QHash<std::int64_t, xl::Rect> merged;
    for (const xl::Rect& m : sheet.merges())
        if (m.intersects(area))
            merged.insert(std::int64_t(m.top) << 20 | m.left, m);
    // The columns' printed widths, each read once: from the area's left to its merges' right.
    int right = area.right;
    for (const xl::Rect& m : merged)
        right = std::max(right, m.right);
    std::vector<double> printedWidths;
    for (int column = area.left; column <= right; ++column)
        printedWidths.push_back(printing::printedColumnWidth(sheet, column));
    const double least =
        std::ceil(2 * printing::kSmallestPrintedPoints * kSizeMargin * 100 / zoom - 1e-9) / 2;
    // The cells that may hold a text, row by row in column order, taken before any is raised
    // (a raised text's format may add records to the rows): a cell without a record holds none,
    // nor a constant that is no text, told from its record without looking the cell up.
    std::vector<xl::CellPos> recorded;
    sheet.storedCells().forEach(area, [&](int row, const xl::Cell& cell) {
        if (cell.formula || (cell.flags & xl::Cell::PendingFormula) || cell.value.isText())
            recorded.push_back({row, cell.column});
    });
    int lastRow = 0;
    bool rowHidden = false;
    for (const auto [row, column] : recorded) {
        if (row != lastRow) {
            lastRow = row;
            rowHidden = sheet.rowHidden(row);
        }
        if (rowHidden)
            continue;
        // The format first, which passes most cells over at less cost than what they hold.
        const std::uint32_t format = sheet.effectiveFormat(row, column);
        const xl::Alignment& alignment = sheet.styles().format(format).alignment;
        // A stacked or turned text takes its size from its cells' height (PrincipalNames).
        if (alignment.textRotation != 0)
            continue;
        const double size = sheet.styles().font(format).size;
        // A text that does not shrink and prints at `least` or more reads whatever it says:
        // its value (a formula's, computed to be read) is not asked.
        if (!alignment.shrinkToFit && size >= least)
            continue;
        // A cell that can hold no text (empty, a count, a sum) has none to keep readable.
        if (!sheet.cellMayHoldText(row, column))
            continue;
        const xl::Value value = sheet.cellValue(row, column);
        if (!value.isText() || value.text().trimmed().isEmpty())
            continue;
        const xl::Rect cells =
            merged.value(std::int64_t(row) << 20 | column, xl::Rect{row, column, row, column});
        double width = 0;
        for (int c = cells.left; c <= cells.right; ++c)
            width += printedWidths[std::size_t(c - area.left)];
        const double fitting =
            std::max(1.0, width - kCellPadding) / printing::textEms(value.text()) / kFurtherShrink;
        // A text that does not shrink is taken only where it prints too small and its cells
        // cut it: one that a layout at a larger scale stopped shrinking.
        const bool readable = alignment.shrinkToFit ? std::min(fitting, size) >= least
                                                    : size >= least || fitting >= size;
        if (readable)
            continue;
        if (!apply)
            return true;
        any = true;
        xl::Range range(sheet.cells(row, column).sheetHandle(), cells);
        if (fitting < least) {
            range.setShrinkToFit(false);
            range.setHorizontalAlignment(xl::HAlign::Left);
        }
        range.font().setSize(least);
    }
    return any;
}

} // namespace

void keepShrunkTextsReadable(xl::Worksheet& sheet, const xl::Rect& area, int zoom) {
    raiseUnreadableTexts(sheet, area, zoom, true);
}

bool shrunkTextsUnreadableAt(xl::Worksheet& sheet, const xl::Rect& area, int zoom) {
    return raiseUnreadableTexts(sheet, area, zoom, false);
}

} // namespace seatblocks
