#include "workbook/seatblocks/ReadableScale.h"

#include "workbook/printing/PrintedPage.h"
#include "xl/model/Format.h"
#include "xl/model/StyleTable.h"
#include "xl/model/Worksheet.h"

#include <QString>
#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

namespace seatblocks {

namespace {

// The room a cell keeps free around its text, in points, and the widest number a seat's cells show.
constexpr double kCellPadding = 3;
constexpr QStringView kWidestNumber = u"0000";
// LibreOffice shrinks a text about a tenth further than the width it prints its cells at needs.
constexpr double kFurtherShrink = 1.1;

} // namespace

int readableScaleOf(const xl::Worksheet& sheet, const std::vector<xl::Rect>& areas, int ceiling) {
    std::vector<xl::Rect> merged;
    for (const xl::Rect& m : sheet.merges())
        if (std::any_of(areas.begin(), areas.end(),
                        [&](const xl::Rect& area) { return m.intersects(area); }))
            merged.push_back(m);
    const auto cellsOf = [&](int row, int column) {
        for (const xl::Rect& m : merged)
            if (m.top == row && m.left == column)
                return m;
        return xl::Rect{row, column, row, column};
    };
    double smallest = std::numeric_limits<double>::max();
    for (const xl::Rect& area : areas)
        for (int row = area.top; row <= area.bottom; ++row) {
            if (sheet.rowHidden(row))
                continue;
            for (int column = area.left; column <= area.right; ++column) {
                if (!sheet.cellHasFormula(row, column) && sheet.cellValue(row, column).isEmpty())
                    continue;
                const std::uint32_t format = sheet.effectiveFormat(row, column);
                const xl::Alignment& alignment = sheet.styles().format(format).alignment;
                if (alignment.textRotation != 0)
                    continue;
                double size = sheet.styles().font(format).size;
                if (alignment.shrinkToFit) {
                    if (sheet.cellMayHoldText(row, column))
                        continue;
                    const xl::Rect cells = cellsOf(row, column);
                    double width = 0;
                    for (int c = cells.left; c <= cells.right; ++c)
                        width += printing::printedColumnWidth(sheet, c);
                    size = std::min(size, std::max(1.0, width - kCellPadding) /
                                              printing::textEms(kWidestNumber.toString()) /
                                              kFurtherShrink);
                }
                smallest = std::min(smallest, size);
            }
        }
    if (smallest == std::numeric_limits<double>::max())
        return ceiling;
    return std::min(ceiling, printing::scaleToPrintAt(smallest, printing::kSmallestPrintedPoints));
}

} // namespace seatblocks
