#include "tools/printdemos/SheetPrinting.h"

#include "support/LibreOffice.h"
#include "xl/drawing/GridGeometry.h"
#include "xl/drawing/Shape.h"
#include "xl/drawing/Shapes.h"
#include "xl/io/XlsxFileHandler.h"
#include "xl/model/Application.h"
#include "xl/model/PageBreaks.h"
#include "xl/model/PageSetup.h"
#include "xl/model/StyleTable.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <exception>
#include <limits>
#include <numeric>
#include <set>
#include <vector>

using namespace Qt::StringLiterals;

namespace printdemos {
namespace {

// What a sheet shows and prints, so that the next copy can show it again.
struct SheetPrint {
    xl::SheetVisibility visibility;
    QString area, titleRows, titleColumns;
};

SheetPrint printOf(xl::Worksheet& sheet) {
    xl::PageSetup page = sheet.pageSetup();
    return {sheet.visible(), page.printArea(), page.printTitleRows(), page.printTitleColumns()};
}

void showAndPrint(xl::Worksheet& sheet, const SheetPrint& print) {
    sheet.setVisibleUnchecked(print.visibility);
    xl::PageSetup page = sheet.pageSetup();
    page.setPrintArea(print.area);
    page.setPrintTitleRows(print.titleRows);
    page.setPrintTitleColumns(print.titleColumns);
}

// The cells a drawing stands over, a far edge on a cell's edge reaching no further.
xl::Rect cellsUnder(const xl::drawing::GridGeometry& grid, const xl::drawing::Shape& shape) {
    const auto last = [](xl::drawing::SheetGeometry::Position p) {
        return p.offset > 0 || p.index == 1 ? p.index : p.index - 1;
    };
    const int top = grid.rowAt(shape.top()).index, left = grid.columnAt(shape.left()).index;
    return {top, left, std::max(top, last(grid.rowAt(shape.top() + shape.height()))),
            std::max(left, last(grid.columnAt(shape.left() + shape.width())))};
}

// The points across that a line of `text` takes at `points` of type: a full-width character
// as wide as the type is high, any other at most six tenths of that.
double textWidth(const QString& text, double points) {
    double width = 0;
    for (const QChar c : text)
        width += (c.unicode() >= 0x1100 && !(c.unicode() >= 0xff61 && c.unicode() <= 0xff9f))
                     ? points
                     : points * 0.6;
    return width;
}

// Whether what stands left of the area runs over into it: a merged area begun left of it that
// reaches into it, or a line of text running over the empty cells beside it (the nearest value
// left of the area in one of its rows, a text neither wrapped, shrunk nor merged, aligned from its
// left or its middle, reaching past the area's first column).
bool textRunsInFromTheLeft(xl::Worksheet& sheet, const xl::Rect& area) {
    // A merged area begun left of it and reaching into it prints there.
    for (const xl::Rect& merge : sheet.merges())
        if (merge.left < area.left && merge.right >= area.left && merge.top <= area.bottom &&
            merge.bottom >= area.top)
            return true;
    const auto left = [&](int column) {
        double x = 0;
        for (int c = 1; c < column; ++c)
            x += sheet.columnHidden(c) ? 0 : sheet.columnWidthPoints(c);
        return x;
    };
    std::optional<double> areaLeft;
    for (int row = area.top; row <= area.bottom; ++row) {
        int column = area.left - 1;
        while (column >= 1 && sheet.cellValue(row, column).isEmpty())
            --column;
        if (column < 1 || sheet.mergeHolding({row, column}))
            continue;
        const xl::Value value = sheet.cellValue(row, column);
        const std::uint32_t format = sheet.effectiveFormat(row, column);
        const xl::Alignment& align = sheet.styles().format(format).alignment;
        const bool fromLeft =
            align.horizontal == xl::HAlign::General || align.horizontal == xl::HAlign::Left;
        const bool fromMiddle = align.horizontal == xl::HAlign::Center ||
                                align.horizontal == xl::HAlign::CenterAcrossSelection;
        if (!value.isText() || align.wrapText || align.shrinkToFit || !(fromLeft || fromMiddle))
            continue;
        const double width = textWidth(value.toString(), sheet.styles().font(format).size);
        const double x0 = left(column), x1 = x0 + sheet.columnWidthPoints(column);
        const double reach = fromLeft ? x0 + width : (x0 + x1 + width) / 2;
        if (!areaLeft)
            areaLeft = left(area.left);
        if (reach > *areaLeft)
            return true;
    }
    return false;
}

} // namespace

bool printsNothing(xl::Worksheet& sheet, const xl::Rect& area,
                   const std::vector<xl::Rect>& drawings) {
    for (const xl::Rect& drawing : drawings)
        if (drawing.intersects(area))
            return false;
    const xl::StyleTable& styles = sheet.styles();
    for (int row = area.top; row <= area.bottom; ++row)
        for (int column = area.left; column <= area.right; ++column) {
            if (sheet.cellHasFormula(row, column) || !sheet.cellValue(row, column).isEmpty())
                return false;
            const xl::Borders& b = styles.bordersOf(sheet.effectiveFormat(row, column));
            if (!b.left.isNone() || !b.right.isNone() || !b.top.isNone() || !b.bottom.isNone())
                return false;
        }
    return !textRunsInFromTheLeft(sheet, area);
}

std::optional<AreaPages> areaPagesOf(xl::Worksheet& sheet) {
    const xl::PageSetup page = sheet.pageSetup();
    const QStringList parts = page.printArea().split(u',', Qt::SkipEmptyParts);
    const std::optional<int> zoom = page.zoom();
    // Fitted to pages (no zoom), the pages are the printing application's.
    if (parts.size() < 2 || !zoom)
        return std::nullopt;
    AreaPages pages;
    int right = 0, bottom = 0;
    // The rows that start a page: an area taller than a page prints down, parted at them.
    std::vector<int> breaks;
    xl::PageBreaks rowBreaks = sheet.hPageBreaks();
    try {
        for (int i = 1; i <= rowBreaks.count(); ++i)
            breaks.push_back(rowBreaks.location(i).row());
        std::sort(breaks.begin(), breaks.end());
        for (const QString& part : parts) {
            xl::Rect area = sheet.range(part).rect();
            right = std::max(right, area.right);
            bottom = std::max(bottom, area.bottom);
            for (const int row : breaks)
                if (row > area.top && row <= area.bottom) {
                    pages.areas.push_back({area.top, area.left, row - 1, area.right});
                    area.top = row;
                }
            pages.areas.push_back(area);
        }
    } catch (const std::exception&) {
        return std::nullopt; // an area the engine does not read
    }
    // What no page may part: the merged areas and the drawings, by the cells they stand over.
    pages.wholes = sheet.merges();
    std::vector<xl::Rect> drawings;
    const xl::drawing::GridGeometry grid = sheet.geometry();
    for (int i = 1; i <= sheet.shapes().count(); ++i)
        drawings.push_back(cellsUnder(grid, sheet.shapes().item(i)));
    pages.wholes.insert(pages.wholes.end(), drawings.begin(), drawings.end());
    // LibreOffice prints no page for an area that prints nothing.
    std::erase_if(pages.areas,
                  [&](const xl::Rect& area) { return printsNothing(sheet, area, drawings); });
    const double scale = *zoom / 100.0;
    pages.columnEnds.push_back(0);
    for (int column = 1; column <= right; ++column)
        pages.columnEnds.push_back(
            pages.columnEnds.back() +
            (sheet.columnHidden(column) ? 0 : sheet.columnWidthPoints(column) * scale));
    pages.rowEnds.push_back(0);
    for (int row = 1; row <= bottom; ++row)
        pages.rowEnds.push_back(pages.rowEnds.back() +
                                (sheet.rowHidden(row) ? 0 : sheet.rowHeight(row) * scale));
    return pages;
}

void measureBlockColumns(AreaPages& pages) {
    std::set<int> starts;
    for (const xl::Rect& area : pages.areas)
        starts.insert(area.left);
    if (starts.empty())
        return;
    int spacer = std::numeric_limits<int>::max();
    for (const xl::Rect& area : pages.areas)
        if (const auto next = starts.upper_bound(area.right); next != starts.end())
            spacer = std::min(spacer, *next - area.right - 1);
    spacer = spacer == std::numeric_limits<int>::max() ? 0 : spacer;
    // The blocks' pitch: the greatest common divisor of the distances between the first columns
    // of the pages that begin where a page ends (a piece of a drawing on a page of its own begins
    // off the pitch and would make it too fine).
    std::set<int> afterPages;
    for (const xl::Rect& area : pages.areas)
        afterPages.insert(area.right + 1 + spacer);
    int pitch = 0;
    for (const xl::Rect& area : pages.areas)
        if (afterPages.contains(area.left))
            pitch = std::gcd(pitch, area.left - *starts.begin());
    const int last = *starts.rbegin();
    if (pitch > 0)
        for (int column = *starts.begin(); column < last; column += pitch)
            starts.insert(column);
    pages.pageStarts.assign(starts.begin(), starts.end());
    pages.spacerColumns = spacer;
}

QStringList oneSheetCopies(const QString& workbookPath, const QList<SheetToPrint>& sheets,
                           const QString& copyFolder, QList<std::optional<AreaPages>>* areas) {
    QDir().mkpath(copyFolder);
    const auto engine = xl::io::makeApplication();
    const auto book = engine->open(workbookPath);
    std::vector<SheetPrint> prints;
    for (int i = 1; i <= book->sheetCount(); ++i)
        prints.push_back(printOf(*book->sheet(i)));
    if (areas)
        for (const SheetToPrint& printed : sheets)
            *areas << areaPagesOf(*book->sheet(printed.sheet));
    QStringList copies;
    for (const SheetToPrint& printed : sheets) {
        for (int i = 1; i <= book->sheetCount(); ++i) {
            xl::Worksheet& sheet = *book->sheet(i);
            if (sheet.name() == printed.sheet) {
                showAndPrint(sheet, prints[std::size_t(i - 1)]);
                sheet.setVisibleUnchecked(xl::SheetVisibility::Visible);
                book->setActiveSheet(sheet);
            } else {
                // LibreOffice prints a hidden sheet's print area.
                showAndPrint(sheet, {xl::SheetVisibility::Hidden, {}, {}, {}});
            }
        }
        copies << QDir(copyFolder).filePath(printed.fileName + u".xlsx"_s);
        book->saveAs(copies.back());
    }
    book->close();
    return copies;
}

QStringList printCopies(const QStringList& copies, const QString& pdfFolder, int jobs) {
    QDir().mkpath(pdfFolder);
    const QString log = testsupport::printInParallel(copies, pdfFolder, jobs);
    QStringList unprinted;
    for (const QString& copy : copies)
        if (!QFile::exists(
                QDir(pdfFolder).filePath(QFileInfo(copy).completeBaseName() + u".pdf"_s)))
            unprinted << copy;
    if (!unprinted.isEmpty())
        unprinted << log;
    return unprinted;
}

} // namespace printdemos
