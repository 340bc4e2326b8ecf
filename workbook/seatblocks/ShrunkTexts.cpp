#include "workbook/seatblocks/ShrunkTexts.h"

#include "workbook/printing/PrintedPage.h"
#include "xl/formula/TextResults.h"
#include "xl/model/CellStore.h"
#include "xl/model/Format.h"
#include "xl/model/FormulaTable.h"
#include "xl/model/Range.h"
#include "xl/model/RangeFormat.h"
#include "xl/model/StyleTable.h"
#include "xl/model/Workbook.h"
#include "xl/model/WorkbookCalculation.h"
#include "xl/model/Worksheet.h"

#include <QHash>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace seatblocks {

namespace {

// The room a cell keeps free around its text, in points.
constexpr double kCellPadding = 3;
// A little above the smallest size, for the applications' rounding of a shrunk text.
constexpr double kSizeMargin = 1.05;
// LibreOffice shrinks a text about a tenth further than the width it prints its cells at needs.
constexpr double kFurtherShrink = 1.1;

// The least size a text prints readably at `zoom`, in half points.
double leastAt(int zoom) {
    return std::ceil(2 * printing::kSmallestPrintedPoints * kSizeMargin * 100 / zoom - 1e-9) / 2;
}

// The texts of `area` that print too small at `zoom`, made readable where `apply` is set; whether
// there is any. With `readableAt`, only the texts that read at that scale count.
bool raiseUnreadableTexts(xl::Worksheet& sheet, const xl::Rect& area, int zoom, bool apply,
                          std::optional<int> readableAt = std::nullopt) {
    if (zoom <= 0)
        return false;
    bool any = false;
    // The merged areas read through the const list, which keeps the sheet's index of them.
    const std::vector<xl::Rect>& merges = std::as_const(sheet).merges();
    QHash<std::int64_t, xl::Rect> merged;
    merged.reserve(qsizetype(merges.size()));
    for (const xl::Rect& m : merges)
        if (m.intersects(area))
            merged.insert(std::int64_t(m.top) << 20 | m.left, m);
    // The columns' printed widths, each read once: from the area's left to its merges' right.
    int right = area.right;
    for (const xl::Rect& m : merged)
        right = std::max(right, m.right);
    std::vector<double> printedWidths;
    for (int column = area.left; column <= right; ++column)
        printedWidths.push_back(printing::printedColumnWidth(sheet, column));
    const double least = leastAt(zoom);
    const double leastThere = readableAt && *readableAt > 0 ? leastAt(*readableAt) : 0;
    // The cells that may hold a text, row by row in column order, taken before any is raised
    // (a raised text's format may add records to the rows): a cell without a record holds none,
    // nor a constant that is no text, told from its record without looking the cell up. Each
    // keeps the format its record holds, its format unless a text raised over it changed it, and
    // its formula's number (a raise changes formats alone), which tells whether the formula can
    // give a text without looking the cell up again.
    struct Recorded {
        int row;
        int column;
        std::uint32_t format;
        std::uint32_t formula; // 0 for a constant text, kPending for a formula not linked yet
    };
    constexpr std::uint32_t kPending = std::numeric_limits<std::uint32_t>::max();
    std::vector<Recorded> recorded;
    sheet.storedCells().forEach(area, [&](int row, const xl::Cell& cell) {
        if (cell.flags & xl::Cell::PendingFormula)
            recorded.push_back({row, cell.column, cell.format, kPending});
        else if (cell.formula || cell.value.isText())
            recorded.push_back({row, cell.column, cell.format, cell.formula});
    });
    const xl::FormulaTable& formulas = sheet.parent().calculation().formulas();
    // What Worksheet::cellMayHoldText tells, from the record (a pending formula's from the sheet).
    const auto mayHoldText = [&](const Recorded& cell) {
        if (cell.formula == kPending)
            return sheet.cellMayHoldText(cell.row, cell.column);
        if (!cell.formula)
            return true;
        const xl::formula::FormulaPtr& f = formulas.at(cell.formula);
        return !f || xl::formula::mayGiveText(*f);
    };
    // What a format tells of the texts in it, looked up once a format (a format's number names
    // the same format for as long as the workbook lives).
    struct Traits {
        bool known = false;
        bool passed = false; // turned or stacked, or read at its size whatever it says
        bool shrinks = false;
        double size = 0;
    };
    std::vector<Traits> traits;
    const auto traitsOf = [&](std::uint32_t format) -> const Traits& {
        if (format >= traits.size())
            traits.resize(std::size_t(format) + 1);
        Traits& t = traits[format];
        if (!t.known) {
            const xl::Alignment& alignment = sheet.styles().format(format).alignment;
            t.known = true;
            t.shrinks = alignment.shrinkToFit;
            t.size = sheet.styles().font(format).size;
            // A stacked or turned text takes its size from its cells' height (PrincipalNames); a
            // text that does not shrink and prints at `least` or more reads whatever it says.
            t.passed = alignment.textRotation != 0 || (!t.shrinks && t.size >= least);
        }
        return t;
    };
    std::vector<xl::Rect> raised; // the cells whose formats a raised text changed
    const auto formatOf = [&](const Recorded& cell) {
        const bool changed = std::any_of(raised.begin(), raised.end(), [&](const xl::Rect& r) {
            return r.contains(cell.row, cell.column);
        });
        return changed ? sheet.effectiveFormat(cell.row, cell.column) : cell.format;
    };
    int lastRow = 0;
    bool rowHidden = false;
    for (const Recorded& cell : recorded) {
        const int row = cell.row, column = cell.column;
        if (row != lastRow) {
            lastRow = row;
            rowHidden = sheet.rowHidden(row);
        }
        if (rowHidden)
            continue;
        // The format first, which passes most cells over at less cost than what they hold: a
        // passed cell's value (a formula's, computed to be read) is not asked.
        const Traits& format = traitsOf(formatOf(cell));
        if (format.passed)
            continue;
        const bool shrinks = format.shrinks;
        const double size = format.size;
        // A cell that can hold no text (empty, a count, a sum) has none to keep readable.
        if (!mayHoldText(cell))
            continue;
        const xl::Value value = sheet.cellValue(row, column);
        if (!value.isText() || std::all_of(value.text().begin(), value.text().end(),
                                           [](QChar c) { return c.isSpace(); }))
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
        const auto readsAt = [&](double leastSize) {
            return shrinks ? std::min(fitting, size) >= leastSize
                           : size >= leastSize || fitting >= size;
        };
        if (readsAt(least) || (readableAt && !readsAt(leastThere)))
            continue;
        if (!apply)
            return true;
        any = true;
        raised.push_back(cells);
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

bool shrunkTextsUnreadableAt(xl::Worksheet& sheet, const xl::Rect& area, int zoom, int readableAt) {
    return raiseUnreadableTexts(sheet, area, zoom, false, readableAt);
}

} // namespace seatblocks
