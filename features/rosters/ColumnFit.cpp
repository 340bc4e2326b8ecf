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
#include <cmath>
#include <optional>
#include <vector>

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

namespace {

// An entry text of a roster: its cell, the width it needs at its size and that size.
struct EntryText {
    int row;
    int column;
    double need;
    double size;
};

// The entry texts of the roster's pages: those of the entry rows in single cells of the general
// or left alignment that neither wrap nor shrink already.
std::vector<EntryText> entryTexts(xl::Worksheet& sheet, const RosterLayout& layout, int right) {
    const xl::Range used = sheet.usedRange();
    const int bottom = used.row() + used.rowCount() - 1;
    std::vector<EntryText> texts;
    for (int column = used.column(); column <= right; ++column)
        for (int row = layout.firstEntryRow; row <= bottom; ++row) {
            const int pageRow = (row - 1) % layout.pageLength + 1;
            if (pageRow < layout.firstEntryRow ||
                pageRow >= layout.firstEntryRow + layout.entriesPerPage ||
                !sheet.cellValue(row, column).isText())
                continue;
            const xl::Range cell = sheet.cells(row, column);
            const xl::HAlign align = cell.horizontalAlignment();
            if (align != xl::HAlign::General && align != xl::HAlign::Left)
                continue;
            if (cell.mergeCells() || cell.wrapText() || cell.shrinkToFit())
                continue;
            texts.push_back({row, column, textWidth(cell), cell.font().size()});
        }
    return texts;
}

// The least size a text takes, shrunk, at the scale the roster prints at.
double leastSize(xl::Worksheet& sheet, int right) {
    return printing::kSmallestPrintedPoints * kSizeMargin / printScale(sheet, right);
}

// Whether the roster's columns print within its page's width (a roster at a zoom of its own).
bool printsWithinPageWidth(xl::Worksheet& sheet, int right) {
    const xl::PageSetup setup = sheet.pageSetup();
    const std::optional<int> zoom = setup.zoom();
    const std::optional<printing::PrintedPage> page = printing::printedPage(setup);
    if (!zoom || !page)
        return true; // fitted to the page's width, or on a paper of its own
    double width = 0;
    for (int column = 1; column <= right; ++column)
        width += printing::printedColumnWidth(sheet, column);
    return width * *zoom / 100.0 <= page->width;
}

// Widens each column whose entry texts cannot shrink readably in it (a reading of eleven kana) as
// far as they then can, the texts the longest first given up where the roster would print a text
// of its entries under the least size, or (at a zoom of its own) wider than its page.
void widenForOverwideTexts(xl::Worksheet& sheet, const std::vector<EntryText>& texts, int right) {
    if (texts.empty())
        return;
    double smallest = texts.front().size;
    for (const EntryText& t : texts)
        smallest = std::min(smallest, t.size);
    std::vector<double> installed;
    for (int column = 1; column <= right; ++column)
        installed.push_back(sheet.columnWidth(column));
    const auto setWidths = [&](const std::vector<double>& widths) {
        for (int column = 1; column <= right; ++column)
            if (sheet.columnWidth(column) != widths[std::size_t(column - 1)])
                sheet.columns(column).setColumnWidth(widths[std::size_t(column - 1)]);
    };
    // The texts that would shrink under the least size at the installed widths, the longest
    // (by the width they need shrunk) first.
    const double least = leastSize(sheet, right);
    std::vector<EntryText> overwide;
    for (const EntryText& t : texts) {
        const double room = installed[std::size_t(t.column - 1)] - kCellPadding;
        if (t.need > room && t.size * room / t.need < least)
            overwide.push_back(t);
    }
    std::sort(overwide.begin(), overwide.end(), [](const EntryText& a, const EntryText& b) {
        return a.need / a.size > b.need / b.size;
    });
    for (std::size_t from = 0; from < overwide.size(); ++from) {
        // The widths at which the texts from `from` on shrink readably: each column as wide as
        // its widest of them needs at the least size, which the wider roster's scale raises.
        std::vector<double> widths = installed;
        for (int round = 0; round < 20; ++round) {
            setWidths(widths);
            const double size = leastSize(sheet, right);
            std::vector<double> wanted = installed;
            for (std::size_t i = from; i < overwide.size(); ++i) {
                double& w = wanted[std::size_t(overwide[i].column - 1)];
                // In eighths of a character, as the column widths are kept.
                w = std::max(
                    w,
                    std::ceil((overwide[i].need * size / overwide[i].size + kCellPadding) * 8) / 8);
            }
            if (wanted == widths)
                break;
            widths = std::move(wanted);
        }
        setWidths(widths);
        const double size = leastSize(sheet, right);
        const bool readable = std::all_of(
            overwide.begin() + std::ptrdiff_t(from), overwide.end(), [&](const EntryText& t) {
                const double room = sheet.columnWidth(t.column) - kCellPadding;
                return t.size * room / t.need >= size;
            });
        if (readable && smallest >= size && printsWithinPageWidth(sheet, right))
            return;
    }
    setWidths(installed);
}

} // namespace

void shrinkOverwideTexts(xl::Worksheet& sheet, const RosterLayout& layout) {
    const xl::Range used = sheet.usedRange();
    const int right = used.column() + used.columnCount() - 1;
    const std::vector<EntryText> texts = entryTexts(sheet, layout, right);
    widenForOverwideTexts(sheet, texts, right);
    const double least = leastSize(sheet, right);
    for (const EntryText& t : texts) {
        const double room = sheet.columnWidth(t.column) - kCellPadding;
        if (t.need > room && t.size * room / t.need >= least)
            sheet.cells(t.row, t.column).setShrinkToFit(true);
    }
}

} // namespace rosters
