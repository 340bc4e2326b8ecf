#include "features/rosters/ColumnFit.h"

#include "workbook/printing/PrintedPage.h"
#include "xl/model/CellStore.h"
#include "xl/model/Constants.h"
#include "xl/model/PageLayout.h"
#include "xl/model/PageSetup.h"
#include "xl/model/Range.h"
#include "xl/model/RangeFormat.h"
#include "xl/model/Worksheet.h"

#include <algorithm>
#include <optional>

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

// The shrunk size kept above the least printed size, for the rounding of the printing fonts.
constexpr double kSizeMargin = 1.05;

// The scale the sheet prints at: its zoom, or where it is fitted to the page's width, the scale
// at which its columns up to `right` take that width (never above 100 %).
double printScale(xl::Worksheet& sheet, int right) {
    const xl::PageSetup setup = sheet.pageSetup();
    if (const std::optional<int> zoom = setup.zoom())
        return *zoom / 100.0;
    const printing::PrintedPage page = printing::printedPage(setup).value_or(
        printing::printedPage(setup, *printing::paperSides(xl::paper::kA4)));
    double width = 0;
    for (int column = 1; column <= right; ++column)
        width += printing::printedColumnWidth(sheet, column);
    return width > page.width ? page.width / width : 1.0;
}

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

void shrinkOverwideTexts(xl::Worksheet& sheet, const RosterLayout& layout) {
    const xl::Range used = sheet.usedRange();
    const int bottom = used.row() + used.rowCount() - 1;
    const int right = used.column() + used.columnCount() - 1;
    const double least = printing::kSmallestPrintedPoints * kSizeMargin / printScale(sheet, right);
    for (int column = used.column(); column <= right; ++column) {
        const double room = sheet.columnWidth(column) - kCellPadding;
        for (int row = layout.firstEntryRow; row <= bottom; ++row) {
            const int pageRow = (row - 1) % layout.pageLength + 1;
            if (pageRow < layout.firstEntryRow ||
                pageRow >= layout.firstEntryRow + layout.entriesPerPage ||
                !sheet.cellValue(row, column).isText())
                continue;
            xl::Range cell = sheet.cells(row, column);
            const xl::HAlign align = cell.horizontalAlignment();
            if (align != xl::HAlign::General && align != xl::HAlign::Left)
                continue;
            if (cell.mergeCells() || cell.wrapText() || cell.shrinkToFit())
                continue;
            const double need = textWidth(cell);
            if (need > room && cell.font().size() * room / need >= least)
                cell.setShrinkToFit(true);
        }
    }
}

} // namespace rosters
