#include "workbook/seatblocks/SeatSheetPrintScale.h"

#include "xl/model/Names.h"
#include "xl/model/PageBreaks.h"
#include "xl/model/PageSetup.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <optional>
#include <set>

using namespace Qt::StringLiterals;

namespace seatsheet {

namespace {

// A paper's short and long sides, in points.
struct Paper {
    double shortSide;
    double longSide;
};

std::optional<Paper> paperOf(int size) {
    switch (size) {
    case xl::paper::kA4:
        return Paper{595.28, 841.89};
    case xl::paper::kA3:
        return Paper{841.89, 1190.55};
    case xl::paper::kB4:
        return Paper{728.50, 1031.81};
    case xl::paper::kLetter:
        return Paper{612, 792};
    default:
        return std::nullopt;
    }
}

// The share of a page at which the last page across counts as a page of its own.
constexpr double kLastPageShare = 0.5;
// A little of each page down kept free: rows without a height of their own take their font's.
constexpr double kUsableShare = 0.97;

struct PrintedArea {
    xl::Rect rect;
    double pageWidth;  // in points
    double pageHeight; // in points
    double width;      // of the area's columns at 100 %, in points
};

std::optional<PrintedArea> printedArea(xl::Worksheet& sheet) {
    const xl::PageSetup setup = sheet.pageSetup();
    const QString address = setup.printArea();
    const std::optional<Paper> paper = paperOf(setup.paperSize());
    if (address.isEmpty() || !paper)
        return std::nullopt;
    const bool landscape = setup.orientation() == xl::PageOrientation::Landscape;
    PrintedArea area;
    area.rect = sheet.range(address).rect();
    area.pageWidth =
        (landscape ? paper->longSide : paper->shortSide) - setup.leftMargin() - setup.rightMargin();
    area.pageHeight =
        (landscape ? paper->shortSide : paper->longSide) - setup.topMargin() - setup.bottomMargin();
    area.width = 0;
    for (int column = area.rect.left; column <= area.rect.right; ++column)
        if (!sheet.columnHidden(column))
            area.width += sheet.columnWidthPoints(column);
    return area;
}

// The pages across the area's columns take at kSeatSheetPrintScale, the last counted where it
// would be filled to kLastPageShare at least.
int pagesWide(const PrintedArea& area) {
    const double pages = area.width * kSeatSheetPrintScale / 100 / area.pageWidth;
    const int whole = int(pages);
    return std::max(1, pages - whole >= kLastPageShare ? whole + 1 : whole);
}

// The scale an application fits the columns on `pages` pages across at, as the engine measures
// them: whole percents, never above 100. An application that prints them wider fits them at a
// smaller scale, so that its pages down hold more than the breaks give them, never less.
double fittedScale(const PrintedArea& area, int pages) {
    const double fits = 100 * pages * area.pageWidth / std::max(area.width, 1.0);
    return std::clamp(std::floor(fits), 10.0, 100.0);
}

// The first rows of the rows of table blocks on the sheet, below the area's first row.
std::set<int> blockRowTops(xl::Worksheet& sheet, const xl::Rect& area) {
    static const QRegularExpression blockName(u"^TblArea\\d+(\\.\\d+)?$"_s,
                                              QRegularExpression::CaseInsensitiveOption);
    std::set<int> tops;
    for (const std::unique_ptr<xl::Name>& name : sheet.parent().names().all()) {
        if (name->scope() || !blockName.match(name->localName()).hasMatch())
            continue;
        try {
            const xl::Range block = name->refersToRange();
            if (&block.worksheet() == &sheet && block.rect().top > area.top &&
                block.rect().top <= area.bottom)
                tops.insert(block.rect().top);
        } catch (const std::exception&) {
            // a name that refers to no range is no block's
        }
    }
    return tops;
}

double rowsHeight(const xl::Worksheet& sheet, int first, int last) {
    double height = 0;
    for (int row = first; row <= last; ++row)
        if (!sheet.rowHidden(row))
            height += sheet.rowHeight(row);
    return height;
}

// Manual breaks where a page down would otherwise cut a row of blocks: each page starts at a row
// of blocks and takes as many whole rows of blocks as it holds at `scale`; a row of blocks taller
// than a page is left to the printing application's own breaks.
void breakBetweenBlockRows(xl::Worksheet& sheet, const PrintedArea& area, double scale) {
    xl::PageBreaks breaks = sheet.hPageBreaks();
    while (breaks.count() > 0)
        breaks.remove(1);
    const double capacity = area.pageHeight * kUsableShare * 100 / scale;
    std::vector<int> starts(1, area.rect.top);
    for (int top : blockRowTops(sheet, area.rect))
        starts.push_back(top);
    starts.push_back(area.rect.bottom + 1);
    int pageStart = area.rect.top;
    for (std::size_t i = 1; i + 1 < starts.size(); ++i) {
        // The page from pageStart would cut the next row of blocks: it ends before this one.
        if (starts[i] > pageStart && rowsHeight(sheet, pageStart, starts[i + 1] - 1) > capacity) {
            breaks.add(sheet.cells(starts[i], area.rect.left));
            pageStart = starts[i];
        }
    }
}

} // namespace

int seatSheetPagesWide(xl::Worksheet& sheet) {
    const std::optional<PrintedArea> area = printedArea(sheet);
    return area ? pagesWide(*area) : 0;
}

void fitSeatSheetPrintScale(xl::Worksheet& sheet) {
    const std::optional<PrintedArea> area = printedArea(sheet);
    xl::PageSetup setup = sheet.pageSetup();
    if (!area) {
        setup.setZoom(kSeatSheetPrintScale);
        return;
    }
    const int wide = pagesWide(*area);
    setup.setZoom(std::nullopt);
    setup.setFitToPagesWide(wide);
    setup.setFitToPagesTall(std::nullopt);
    breakBetweenBlockRows(sheet, *area, fittedScale(*area, wide));
}

SeatSheetScaleKept::SeatSheetScaleKept(xl::Worksheet& sheet)
    : sheet_(sheet)
    , fitted_(!sheet.pageSetup().zoom()) {}

SeatSheetScaleKept::~SeatSheetScaleKept() {
    if (!fitted_)
        return;
    try {
        fitSeatSheetPrintScale(sheet_);
    } catch (const std::exception&) {
        // the sizes stand; the scale stays as it was
    }
}

} // namespace seatsheet
