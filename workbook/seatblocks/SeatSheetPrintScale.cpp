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
// A last page across filled less than this is nearly empty.
constexpr double kNearlyEmptyShare = 0.25;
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

// The first columns of the pages across, the columns broken onto pages `capacity` points wide
// between columns, and how full the last page is.
struct PagesAcross {
    std::vector<int> starts;
    double lastShare = 0;
};

PagesAcross breakAcross(const std::vector<double>& widths, int firstColumn, double capacity) {
    PagesAcross pages;
    pages.starts.push_back(firstColumn);
    double used = 0;
    for (std::size_t i = 0; i < widths.size(); ++i) {
        if (used > 0 && used + widths[i] > capacity) {
            pages.starts.push_back(firstColumn + int(i));
            used = 0;
        }
        used += widths[i];
    }
    pages.lastShare = used / capacity;
    return pages;
}

// How an application fits the columns on `pages` pages across: the largest whole percent up to
// 100 at which, broken between columns, they take no more pages. An application that prints the
// columns wider fits them at a smaller scale onto the same columns of pages, within a column.
struct Fit {
    double scale;
    PagesAcross across;
};

Fit fitAcross(const std::vector<double>& widths, const PrintedArea& area, int pages) {
    double scale =
        std::min(100.0, std::floor(100 * pages * area.pageWidth / std::max(area.width, 1.0)));
    for (; scale > 10; --scale) {
        PagesAcross across = breakAcross(widths, area.rect.left, area.pageWidth * 100 / scale);
        if (int(across.starts.size()) <= pages)
            return {scale, std::move(across)};
    }
    return {10, breakAcross(widths, area.rect.left, area.pageWidth * 10)};
}

// The columns of the sheet's title block ("式名タイトル３"), which a page across must not cut.
std::optional<std::pair<int, int>> titleColumns(xl::Worksheet& sheet) {
    const xl::Name* title = sheet.parent().names().find(u"式名タイトル３"_s);
    if (title == nullptr)
        return std::nullopt;
    try {
        const xl::Range block = title->refersToRange();
        if (&block.worksheet() != &sheet)
            return std::nullopt;
        return std::pair{block.rect().left, block.rect().right};
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Whether a page across begins inside the columns, or within a column of their ends, where
// another application's fit may move it.
bool cuts(const PagesAcross& across, const std::pair<int, int>& columns) {
    return std::any_of(across.starts.begin() + 1, across.starts.end(), [&](int start) {
        return start >= columns.first && start <= columns.second + 1;
    });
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
    std::vector<double> widths;
    for (int column = area->rect.left; column <= area->rect.right; ++column)
        widths.push_back(sheet.columnHidden(column) ? 0 : sheet.columnWidthPoints(column));
    // The pages across the columns take at the installed scale, else one more, one fewer or two
    // more, whichever first cuts no title and leaves no last page nearly empty.
    const int wide = pagesWide(*area);
    const std::optional<std::pair<int, int>> title = titleColumns(sheet);
    int chosen = wide;
    Fit fit = fitAcross(widths, *area, wide);
    for (int pages : {wide, wide + 1, wide - 1, wide + 2}) {
        if (pages < 1)
            continue;
        Fit candidate = fitAcross(widths, *area, pages);
        if ((pages == 1 || candidate.across.lastShare >= kNearlyEmptyShare) &&
            (!title || !cuts(candidate.across, *title))) {
            chosen = pages;
            fit = std::move(candidate);
            break;
        }
    }
    setup.setZoom(std::nullopt);
    setup.setFitToPagesWide(chosen);
    setup.setFitToPagesTall(std::nullopt);
    breakBetweenBlockRows(sheet, *area, fit.scale);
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
