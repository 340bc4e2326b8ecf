#include "features/rosters/ColumnFit.h"

#include "xl/model/CellStore.h"
#include "xl/model/Constants.h"
#include "xl/model/Range.h"
#include "xl/model/RangeFormat.h"
#include "xl/model/Worksheet.h"

#include <algorithm>

namespace rosters {
namespace {

double characterWidths(const QString& text) {
    double width = 0;
    for (const QChar c : text)
        width += c.unicode() >= 0x2E80 && !(c.unicode() >= 0xFF61 && c.unicode() <= 0xFF9F) ? 2 : 1;
    return width;
}

// A text is cut at its cell's edge once it needs more than the cell's width less this much, in
// character widths (the cell's inner margins).
constexpr double kCellPadding = 0.25;

double textWidth(const xl::Range& cell) {
    return characterWidths(cell.text()) * cell.font().size() / 11.0;
}

} // namespace

void autoFitColumns(xl::Worksheet& sheet, int first, int last) {
    const xl::Range used = sheet.usedRange();
    const int bottom = used.row() + used.rowCount() - 1;
    for (int column = first; column <= last; ++column) {
        double widest = 0;
        for (int row = 1; row <= bottom; ++row) {
            if (sheet.cellValue(row, column).isEmpty())
                continue;
            const xl::Range cell = sheet.cells(row, column);
            const double scale = cell.font().size() / 11.0;
            widest = std::max(widest, characterWidths(cell.text()) * scale);
        }
        if (widest > 0)
            sheet.columns(column).setColumnWidth(std::min(255.0, widest + 1));
    }
}

} // namespace rosters

namespace rosters {

void shrinkOverwideTexts(xl::Worksheet& sheet) {
    const xl::Range used = sheet.usedRange();
    const int bottom = used.row() + used.rowCount() - 1;
    const int right = used.column() + used.columnCount() - 1;
    for (int column = used.column(); column <= right; ++column) {
        const double room = sheet.columnWidth(column) - kCellPadding;
        for (int row = used.row(); row <= bottom; ++row) {
            if (!sheet.cellValue(row, column).isText())
                continue;
            xl::Range cell = sheet.cells(row, column);
            const xl::HAlign align = cell.horizontalAlignment();
            if (align != xl::HAlign::General && align != xl::HAlign::Left)
                continue;
            if (cell.mergeCells() || cell.wrapText() || cell.shrinkToFit())
                continue;
            if (textWidth(cell) > room)
                cell.setShrinkToFit(true);
        }
    }
}

} // namespace rosters
