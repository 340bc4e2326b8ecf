#include "workbook/seatblocks/SeatSheetPrintScale.h"

#include "workbook/printing/CellLine.h"
#include "workbook/printing/PagePartition.h"
#include "workbook/printing/PrintArea.h"
#include "workbook/printing/PrintedPage.h"
#include "workbook/seatblocks/EmptyRows.h"
#include "workbook/seatblocks/GeometryRecord.h"
#include "workbook/seatblocks/JoinablePages.h"
#include "workbook/seatblocks/PagePacking.h"
#include "workbook/seatblocks/ShrunkTexts.h"
#include "xl/core/CellAddress.h"
#include "xl/model/Format.h"
#include "xl/model/Names.h"
#include "xl/model/PageBreaks.h"
#include "xl/model/PageLayout.h"
#include "xl/model/PageSetup.h"
#include "xl/model/Range.h"
#include "xl/model/StyleTable.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace seatblocks {

namespace {

// A merged area of the head rows at least this wide is the title, whose text stands centred in
// it: only its middle kTitleCore columns must not be cut.
constexpr int kTitleColumns = 30;
constexpr int kTitleCore = 23;
// The share of a page's areas that the box around their ink covers: a block's outer columns and
// rows print none, and another application prints the columns narrower than kWiderColumns counts.
constexpr double kInkOfArea = 0.88;
// The least share of its areas that a page's ink covers on paper: blocks of one design print 86
// to 89 % of their areas inked, by what their outer columns and rows hold. A page that a readable
// scale prints with an earlier one is counted little used where its ink may cover under a quarter
// of the paper so.
constexpr double kLeastInkOfArea = 0.85;
// The columns of a block where no geometry is recorded: its name's.
constexpr int kNameColumns = 25;

// The rectangle around every area of the sheet's print area.
std::optional<xl::Rect> printBounds(xl::Worksheet& sheet) {
    const QString address = sheet.pageSetup().printArea();
    if (address.isEmpty())
        return std::nullopt;
    std::optional<xl::Rect> bounds;
    try {
        for (const QString& part : address.split(u','))
            bounds = bounds ? bounds->united(sheet.range(part).rect()) : sheet.range(part).rect();
    } catch (const std::exception&) {
        return std::nullopt; // an area in another reference style: left as it is
    }
    return bounds;
}

// Columns `left` to `right`.
struct Span {
    int left;
    int right;
};

// The spans, sorted, with every two that overlap made one.
std::vector<Span> joined(std::vector<Span> spans) {
    std::sort(spans.begin(), spans.end(),
              [](const Span& a, const Span& b) { return a.left < b.left; });
    std::vector<Span> result;
    for (const Span& s : spans) {
        if (!result.empty() && s.left <= result.back().right)
            result.back().right = std::max(result.back().right, s.right);
        else
            result.push_back(s);
    }
    return result;
}

using printing::CellLine;

// The widths of the sheet's columns, in points as the engine measures them: a page's capacity
// across counts them printing::kWiderColumns wider.
class ColumnWidths {
public:
    ColumnWidths(const xl::Worksheet& sheet, int first, int last)
        : line_(printing::measuredColumns(sheet, first, last)) {}
    double of(const Span& s) const { return line_.span(s.left, s.right); }
    double widest(const std::vector<Span>& spans) const {
        double widest = 0;
        for (const Span& s : spans)
            widest = std::max(widest, of(s));
        return widest;
    }

private:
    CellLine line_;
};

// Bands of columns, each gathering the spans left to right as far as `capacity` points hold
// them, as pages part a line of cells (printing::pageStarts, the spans its cells); a span wider
// than that is a band of its own.
std::vector<Span> bands(const std::vector<Span>& spans, const ColumnWidths& widths,
                        double capacity) {
    if (spans.empty())
        return {};
    const printing::PageFit fits = [&](int first, int last) {
        return widths.of({spans[std::size_t(first)].left, spans[std::size_t(last)].right}) <=
               capacity;
    };
    std::vector<int> starts =
        printing::pageStarts(0, int(spans.size()) - 1, fits, printing::cutAnywhere);
    starts.push_back(int(spans.size()));
    std::vector<Span> result;
    int first = 0;
    for (int next : starts) {
        result.push_back({spans[std::size_t(first)].left, spans[std::size_t(next - 1)].right});
        first = next;
    }
    return result;
}

// What a page prints whole where a page holds it: a table's block or a block of the head rows.
// A block taller than a page parts between its seat pairs, which start `pairRows` apart from row
// `firstPairRow` (none where `pairRows` is 0).
struct Piece {
    xl::Rect rect;
    int firstPairRow = 0;
    int pairRows = 0;

    // What a page starting at `row` costs the piece: nothing where it passes the piece by, a
    // little where it parts the piece between two seat pairs (the closing row stays with the last
    // pair), much where it cuts through a seat's lines or a head block.
    int cutAt(int row) const {
        if (row <= rect.top || row > rect.bottom)
            return 0;
        const bool betweenPairs = pairRows > 0 && row > firstPairRow && row < rect.bottom &&
                                  (row - firstPairRow) % pairRows == 0;
        return betweenPairs ? kPartedBlock : kCutLines;
    }
    static constexpr int kPartedBlock = 1;
    static constexpr int kCutLines = 1000;
};

// The blocks of the sheet's tables (the names TblArea…) inside the bounds, each as wide as the
// recorded design's blocks.
std::vector<Piece> blocksOf(xl::Worksheet& sheet, const xl::Rect& bounds) {
    static const QRegularExpression blockName(u"^TblArea\\d+(\\.\\d+)?$"_s,
                                              QRegularExpression::CaseInsensitiveOption);
    int columns = kNameColumns;
    int firstPairOffset = 0, pairRows = 0;
    if (const std::shared_ptr<xl::Worksheet> record =
            sheet.parent().findSheet(record::kSheetName.toString()))
        if (const std::optional<BlockGeometry> geometry = readRecordedGeometry(*record)) {
            columns = geometry->templateColumns();
            firstPairOffset = geometry->pairRowOffset(1);
            pairRows = geometry->pairRows();
        }
    std::vector<Piece> blocks;
    for (const std::unique_ptr<xl::Name>& name : sheet.parent().names().all()) {
        if (name->scope() || !blockName.match(name->localName()).hasMatch())
            continue;
        try {
            const xl::Range block = name->refersToRange();
            xl::Rect rect = block.rect();
            if (&block.worksheet() != &sheet || rect.top < bounds.top || rect.top > bounds.bottom)
                continue;
            rect.right = std::min({rect.right, rect.left + columns - 1, bounds.right});
            rect.bottom = std::min(rect.bottom, bounds.bottom);
            rect.left = std::max(rect.left, bounds.left);
            blocks.push_back({rect, rect.top + firstPairOffset, pairRows});
        } catch (const std::exception&) {
            // a name that refers to no range is no block's
        }
    }
    return blocks;
}

// The blocks of the head rows (title, guidance, summaries, head table): the title by its middle
// over the title's rows, the others as the spans of columns they print in, those under the
// title's middle from the row below the title, so that the title never joins the panels beside
// one another into a span a page cannot hold; and the title's span and the last row that prints.
struct HeadBlocks {
    std::vector<xl::Rect> pieces;
    std::optional<Span> title;
    int lastRow = 0;
};

HeadBlocks headBlocks(const xl::Worksheet& sheet, const xl::Rect& rows) {
    HeadBlocks head;
    std::vector<bool> printing(std::size_t(rows.columnCount()), false);
    const auto mark = [&](int left, int right, int bottom) {
        for (int c = std::max(left, rows.left); c <= std::min(right, rows.right); ++c)
            printing[std::size_t(c - rows.left)] = true;
        head.lastRow = std::max(head.lastRow, std::min(bottom, rows.bottom));
    };
    std::vector<xl::Rect> merged;
    int titleBottom = rows.top - 1;
    for (const xl::Rect& m : sheet.merges()) {
        if (!m.intersects(rows))
            continue;
        merged.push_back(m);
        if (m.columnCount() >= kTitleColumns) {
            const int core = m.left + (m.columnCount() - kTitleCore) / 2;
            head.title =
                Span{std::max(core, rows.left), std::min(core + kTitleCore - 1, rows.right)};
            titleBottom = std::min(m.bottom, rows.bottom);
            head.lastRow = std::max(head.lastRow, titleBottom);
        } else if (cellPrints(sheet, m.top, m.left)) {
            mark(m.left, m.right, m.bottom);
        }
    }
    // The head rows' cells that a merged area takes, marked once.
    std::vector<bool> inMerged(std::size_t(rows.rowCount()) * std::size_t(rows.columnCount()));
    for (const xl::Rect& m : merged)
        for (int row = std::max(m.top, rows.top); row <= std::min(m.bottom, rows.bottom); ++row)
            for (int column = std::max(m.left, rows.left); column <= std::min(m.right, rows.right);
                 ++column)
                inMerged[std::size_t(row - rows.top) * std::size_t(rows.columnCount()) +
                         std::size_t(column - rows.left)] = true;
    const auto inMerge = [&](int row, int column) {
        return inMerged[std::size_t(row - rows.top) * std::size_t(rows.columnCount()) +
                        std::size_t(column - rows.left)];
    };
    for (int row = rows.top; row <= rows.bottom; ++row)
        for (int column = rows.left; column <= rows.right; ++column)
            if (!inMerge(row, column) && cellPrints(sheet, row, column))
                mark(column, column, row);
    std::vector<Span> spans;
    for (int column = rows.left; column <= rows.right; ++column) {
        if (!printing[std::size_t(column - rows.left)])
            continue;
        if (!spans.empty() && spans.back().right == column - 1)
            spans.back().right = column;
        else
            spans.push_back({column, column});
    }
    if (head.title)
        head.pieces.push_back({rows.top, head.title->left, titleBottom, head.title->right});
    for (const Span& s : spans) {
        const bool underTitle =
            head.title && s.left <= head.title->right && head.title->left <= s.right;
        const int top = underTitle ? std::min(titleBottom + 1, head.lastRow) : rows.top;
        head.pieces.push_back({top, s.left, head.lastRow, s.right});
    }
    return head;
}

// Rows of blocks: blocks whose rows overlap, with the spans of their columns. The head rows'
// blocks are the first row.
struct BlockRow {
    int top;
    int bottom;
    std::vector<Span> spans;
    std::vector<Piece> pieces;
};

std::vector<BlockRow> blockRows(std::vector<Piece> blocks) {
    std::sort(blocks.begin(), blocks.end(),
              [](const Piece& a, const Piece& b) { return a.rect.top < b.rect.top; });
    std::vector<BlockRow> rows;
    for (const Piece& b : blocks) {
        if (rows.empty() || b.rect.top > rows.back().bottom)
            rows.push_back({b.rect.top, b.rect.bottom, {}, {}});
        rows.back().bottom = std::max(rows.back().bottom, b.rect.bottom);
        rows.back().spans.push_back({b.rect.left, b.rect.right});
        rows.back().pieces.push_back(b);
    }
    for (BlockRow& row : rows)
        row.spans = joined(row.spans);
    return rows;
}

// Consecutive rows of blocks printed in the same bands of columns: a row joins the run before it
// unless its blocks would overlap the run's column-wise into a span wider than either's widest
// and than a page (a grid row shifted by half a block).
struct Run {
    std::vector<BlockRow> rows;
    std::vector<Span> spans;
};

std::vector<Run> runsOf(const std::vector<BlockRow>& rows, const ColumnWidths& widths,
                        double capacity) {
    std::vector<Run> runs;
    for (const BlockRow& row : rows) {
        if (!runs.empty()) {
            Run& run = runs.back();
            std::vector<Span> all = run.spans;
            all.insert(all.end(), row.spans.begin(), row.spans.end());
            all = joined(all);
            const double limit =
                std::max({capacity, widths.widest(run.spans), widths.widest(row.spans)});
            if (widths.widest(all) <= limit) {
                run.rows.push_back(row);
                run.spans = std::move(all);
                continue;
            }
        }
        runs.push_back({{row}, row.spans});
    }
    return runs;
}

// The pieces, each taller than a page parted into pieces a page holds: between two of its seat
// pairs where a page holds the pairs before, else (a pair taller than a page) where the page ends.
// `cost` grows by what the partings cost.
std::vector<Piece> partedForPages(const std::vector<Piece>& pieces, const CellLine& rows,
                                  double pageRows, int& cost) {
    const printing::PageFit fits = printing::fitsIn(rows, pageRows);
    std::vector<Piece> parted;
    for (const Piece& p : pieces) {
        // Most pieces fit a page whole: their rows are not walked one by one.
        if (rows.span(p.rect.top, p.rect.bottom) <= pageRows) {
            parted.push_back(p);
            continue;
        }
        Piece part = p;
        const printing::CutRule cut = [&p](int row) -> std::optional<int> {
            return p.cutAt(row);
        };
        for (int start : printing::pageStarts(p.rect.top, p.rect.bottom, fits, cut)) {
            cost += p.cutAt(start);
            part.rect.bottom = start - 1;
            parted.push_back(part);
            part.rect.top = start;
        }
        part.rect.bottom = p.rect.bottom;
        parted.push_back(part);
    }
    return parted;
}

// What the sheet's print is laid out from.
struct Content {
    xl::Rect bounds;
    printing::PrintedPage page;
    printing::PrintedPage paper; // the whole paper by the page's orientation
    double topMargin = 0;
    HeadBlocks head;
    int headTop = 0;
    std::vector<BlockRow> rows; // the head rows' blocks first
};

// The sheet's blocks within its print area's bounds and the head rows above them, found once for
// the rows hidden between the blocks and for the print (hiding rows changes neither).
struct SheetBlocks {
    std::optional<xl::Rect> bounds;
    std::vector<Piece> blocks;
    int firstBlockRow = 0;
    HeadBlocks head; // where there are rows above the first block
};

SheetBlocks sheetBlocksOf(xl::Worksheet& sheet) {
    SheetBlocks found;
    found.bounds = printBounds(sheet);
    if (!found.bounds)
        return found;
    const xl::Rect& bounds = *found.bounds;
    found.blocks = blocksOf(sheet, bounds);
    found.firstBlockRow = bounds.bottom + 1;
    for (const Piece& b : found.blocks)
        found.firstBlockRow = std::min(found.firstBlockRow, b.rect.top);
    if (found.firstBlockRow > bounds.top)
        found.head =
            headBlocks(sheet, {bounds.top, bounds.left, found.firstBlockRow - 1, bounds.right});
    return found;
}

std::optional<Content> contentOf(xl::Worksheet& sheet, const SheetBlocks& found) {
    const std::optional<xl::Rect>& bounds = found.bounds;
    const std::optional<printing::PrintedPage> page = printing::printedPage(sheet.pageSetup());
    if (!bounds || !page)
        return std::nullopt;
    const printing::PaperSides sides = *printing::paperSides(sheet.pageSetup().paperSize());
    const bool landscape = sheet.pageSetup().orientation() == xl::PageOrientation::Landscape;
    const printing::PrintedPage paper{landscape ? sides.longSide : sides.shortSide,
                                      landscape ? sides.shortSide : sides.longSide};
    Content content{*bounds, *page, paper, sheet.pageSetup().topMargin(), {}, bounds->top, {}};
    const std::vector<Piece>& blocks = found.blocks;
    content.head = found.head;
    if (!content.head.pieces.empty()) {
        BlockRow head{bounds->top, content.head.lastRow, {}, {}};
        for (const xl::Rect& piece : content.head.pieces) {
            head.spans.push_back({piece.left, piece.right});
            head.pieces.push_back({piece});
        }
        head.spans = joined(head.spans);
        content.rows.push_back(std::move(head));
    }
    for (BlockRow& row : blockRows(blocks))
        content.rows.push_back(std::move(row));
    return content;
}

// The print at one scale: its areas in print order, the first rows of its pages down, and how
// many pages print something. The areas are kept as rectangles: only the print chosen among the
// scales tried is written as addresses.
struct Print {
    int scale = 100;
    std::vector<xl::Rect> pageAreas; // every page, the one with the title first, then over and down
    std::vector<xl::Rect> strips;    // or the bands, each printed down
    std::vector<int> breaks;
    std::vector<int> stripBreaks;
    int pages = 0;
    int cost = 0;        // what the partings of pieces by pages cost
    int sparse = 0;      // pages little used whose content the page before has room for
    int packedPages = 0; // the pages and spare pages as packed, before they are shared anew
    int packedSparse = 0;
    int joinable = 0; // pages little used that one page could print with an earlier one
};

// The print's areas written out, and whether they are its bands.
struct PrintAreas {
    QString printArea;
    bool strips = false;
};

// The print area: a page an area, unless a print area cannot hold their list
// (printing::printAreaHolds), where each band prints its pages down.
PrintAreas printAreasOf(xl::Worksheet& sheet, const Print& print) {
    const QStringList pages = printing::areaAddresses(sheet, print.pageAreas);
    if (printing::printAreaHolds(pages, sheet.name()))
        return {pages.join(u','), false};
    return {printing::areaAddresses(sheet, print.strips).join(u','), true};
}

// Whether a page at `scale` holds the rectangle of cells.
bool pageHolds(const Content& content, const ColumnWidths& widths, const CellLine& heights,
               int scale, const xl::Rect& r) {
    const double capacity = content.page.width * 100 / (scale * printing::kWiderColumns);
    return widths.of({r.left, r.right}) <= capacity &&
           heights.span(r.top, r.bottom) <= printing::rowsPerPage(content.page.height, scale);
}

// A packing of the pieces into pages and the bounds of what its questions to `fits` asked, so
// that a packing at another scale is taken as it is where every question would get the same
// answer: a packing asks only `fits`, and asks the same questions of the same pieces where the
// answers are the same. An answer that held stays held where the page is at least as wide as
// the widest and as tall as the tallest that held; one that was refused stays refused where the
// page is narrower than the narrowest refused for its width and shorter than the shortest
// refused for its height.
struct KeptPacking {
    std::vector<xl::Rect> pieces;
    std::vector<xl::Rect> pages;
    double widestHeld = 0;
    double tallestHeld = 0;
    double narrowestTooWide = std::numeric_limits<double>::infinity();
    double shortestTooTall = std::numeric_limits<double>::infinity();

    bool answersAlike(const std::vector<xl::Rect>& others, double capacity, double pageRows) const {
        return widestHeld <= capacity && tallestHeld <= pageRows && capacity < narrowestTooWide &&
               pageRows < shortestTooTall && pieces == others;
    }
};

// The pages packedPages makes of `rects` on a page `capacity` points wide and `pageRows` tall,
// taken from `kept` where its answers would be the same, else packed and kept there.
std::vector<xl::Rect> packedOrKept(const std::vector<xl::Rect>& rects, const ColumnWidths& widths,
                                   const CellLine& heights, double capacity, double pageRows,
                                   KeptPacking& kept) {
    if (kept.answersAlike(rects, capacity, pageRows))
        return kept.pages;
    KeptPacking fresh{rects, {}};
    const auto fits = [&](const xl::Rect& r) {
        const double width = widths.of({r.left, r.right});
        const double height = heights.span(r.top, r.bottom);
        const bool held = width <= capacity && height <= pageRows;
        if (held) {
            fresh.widestHeld = std::max(fresh.widestHeld, width);
            fresh.tallestHeld = std::max(fresh.tallestHeld, height);
        } else if (width > capacity) {
            fresh.narrowestTooWide = std::min(fresh.narrowestTooWide, width);
        } else {
            fresh.shortestTooTall = std::min(fresh.shortestTooTall, height);
        }
        return held;
    };
    fresh.pages = packedPages(rects, fits);
    kept = std::move(fresh);
    return kept.pages;
}

Print printAt(const Content& content, const ColumnWidths& widths, const CellLine& heights,
              int scale, int leastScale, KeptPacking& kept) {
    Print print;
    print.scale = scale;
    // The columns a page holds at the scale where they print the widest, and the rows.
    const double capacity = content.page.width * 100 / (scale * printing::kWiderColumns);
    const double pageRows = printing::rowsPerPage(content.page.height, scale);
    std::vector<Piece> pieces;
    for (const BlockRow& row : content.rows)
        pieces.insert(pieces.end(), row.pieces.begin(), row.pieces.end());
    std::vector<xl::Rect> rects;
    for (const Piece& p : partedForPages(pieces, heights, pageRows, print.cost))
        rects.push_back(p.rect);
    const auto fits = [&](const xl::Rect& r) {
        return widths.of({r.left, r.right}) <= capacity &&
               heights.span(r.top, r.bottom) <= pageRows;
    };
    const auto paperUse = [&](const xl::Rect& page) {
        const double width =
            std::min(widths.of({page.left, page.right}) * scale * printing::kWiderColumns / 100,
                     content.page.width);
        const double height =
            std::min(heights.span(page.top, page.bottom) * scale / 100, content.page.height);
        const double top = content.topMargin / content.paper.height;
        return PaperUse{width * height * kInkOfArea / (content.paper.width * content.paper.height),
                        top, top + height / content.paper.height};
    };
    const std::optional<Span>& title = content.head.title;
    const auto titlePageOf = [&](const std::vector<xl::Rect>& list) -> std::optional<qsizetype> {
        for (std::size_t i = 0; i < list.size(); ++i)
            if (title && list[i].top == content.headTop && list[i].left <= title->left &&
                title->right <= list[i].right)
                return qsizetype(i);
        return std::nullopt;
    };
    // The spare pages of a list of pages printed with the title's page first.
    const auto spareOf = [&](std::vector<xl::Rect> list) {
        if (const std::optional<qsizetype> t = titlePageOf(list); t && *t > 0)
            std::rotate(list.begin(), list.begin() + *t, list.begin() + *t + 1);
        std::vector<PaperUse> uses;
        for (const xl::Rect& page : list)
            uses.push_back(paperUse(page));
        return sparePages(uses);
    };
    const std::vector<xl::Rect> packed =
        packedOrKept(rects, widths, heights, capacity, pageRows, kept);
    print.packedPages = int(packed.size());
    print.packedSparse = spareOf(packed);
    const std::vector<xl::Rect> pages = balancedPages(
        packed, rects, fits, [&](const xl::Rect& page) { return paperUse(page).span; });
    const std::optional<qsizetype> titlePage = titlePageOf(pages);
    print.pageAreas = pages;
    print.pages = int(print.pageAreas.size());
    if (titlePage && *titlePage > 0)
        std::rotate(print.pageAreas.begin(), print.pageAreas.begin() + *titlePage,
                    print.pageAreas.begin() + *titlePage + 1);
    print.sparse = spareOf(pages);
    print.joinable = joinablePages(
        print.pageAreas,
        [&](const xl::Rect& page) { return paperUse(page).span * kLeastInkOfArea / kInkOfArea; },
        [&](const xl::Rect& both) {
            return pageHolds(content, widths, heights, leastScale, both);
        });
    return print;
}

// The page breaks of the print chosen, and its bands where the list of its pages is too long.
void breakPages(Print& print, const Content& content, const ColumnWidths& widths,
                const CellLine& heights) {
    const double capacity = content.page.width * 100 / (print.scale * printing::kWiderColumns);
    const double pageRows = printing::rowsPerPage(content.page.height, print.scale);
    // Where the list of pages is too long: each band of a run printed down, its pages broken
    // between the rows of blocks where a page is full, alike for every band of the run.
    std::vector<Run> runs = runsOf(content.rows, widths, capacity);
    // The head rows' panels that a run of their own would print on pages of their own where a
    // panel stands across two bands of the blocks below (a gift summary over two grid columns):
    // those that a band below holds print atop it, from the head rows down, the others alone.
    std::vector<Span> headHeld;
    if (!content.head.pieces.empty() && runs.size() > 1 && runs.front().rows.size() == 1) {
        const BlockRow& head = runs.front().rows.front();
        Run& below = runs[1];
        BlockRow rest{head.top, head.bottom, {}, {}};
        for (const Span& span : head.spans) {
            const bool held =
                std::any_of(below.spans.begin(), below.spans.end(), [&](const Span& b) {
                    return b.left <= span.left && span.right <= b.right;
                });
            (held ? headHeld : rest.spans).push_back(span);
        }
        if (!headHeld.empty()) {
            below.rows.insert(below.rows.begin(), head);
            // The panels no band holds print after the bands that print the others.
            runs.front() = {{rest}, rest.spans};
            std::swap(runs[0], runs[1]);
            if (rest.spans.empty())
                runs.erase(runs.begin() + 1);
        }
    }
    for (const Run& run : runs) {
        // The rows of blocks are the line of cells the pages part: a page holds whole rows of
        // blocks, as far as their rows, from the first one's top down, fit on it.
        const printing::PageFit fits = [&](int first, int last) {
            return heights.span(run.rows[std::size_t(first)].top,
                                run.rows[std::size_t(last)].bottom) <= pageRows;
        };
        for (int start :
             printing::pageStarts(0, int(run.rows.size()) - 1, fits, printing::cutAnywhere))
            print.stripBreaks.push_back(run.rows[std::size_t(start)].top);
        const bool withHead = !headHeld.empty() && run.rows.size() > 1 &&
                              run.rows.front().top == content.rows.front().top;
        for (const Span& band : bands(run.spans, widths, capacity)) {
            // A band of the blocks below the head rows prints from them only where it holds a
            // panel of theirs.
            const bool holdsHead =
                !withHead || std::any_of(headHeld.begin(), headHeld.end(), [&](const Span& h) {
                    return band.left <= h.left && h.right <= band.right;
                });
            const int top = holdsHead ? run.rows.front().top : run.rows[1].top;
            print.strips.push_back({top, band.left, run.rows.back().bottom, band.right});
        }
    }
    // The band with the title prints first, as the page with the title does.
    if (const std::optional<Span>& title = content.head.title) {
        const auto titleBand =
            std::find_if(print.strips.begin(), print.strips.end(), [&](const xl::Rect& strip) {
                return strip.top == content.headTop && strip.left <= title->left &&
                       title->right <= strip.right;
            });
        if (titleBand != print.strips.end())
            std::rotate(print.strips.begin(), titleBand, titleBand + 1);
    }
    // The pages' first rows that no other page prints across, breaking pages where an
    // application prints the areas in one: a row that no page begins above and ends on or below.
    std::vector<std::pair<int, int>> ranges;
    for (const xl::Rect& page : print.pageAreas)
        ranges.emplace_back(page.top, page.bottom);
    std::sort(ranges.begin(), ranges.end());
    std::vector<int> lowestBefore; // the lowest bottom of the ranges before each
    int lowest = std::numeric_limits<int>::min();
    for (const auto& range : ranges) {
        lowestBefore.push_back(lowest);
        lowest = std::max(lowest, range.second);
    }
    for (std::size_t i = 0; i < ranges.size(); ++i) {
        const int top = ranges[i].first;
        // The ranges beginning above `top` are those before the first that begins at it.
        const std::size_t above =
            std::size_t(std::lower_bound(ranges.begin(), ranges.end(),
                                         std::pair(top, std::numeric_limits<int>::min())) -
                        ranges.begin());
        if (above > 0 && lowestBefore[above] < top)
            print.breaks.push_back(top);
    }
    print.breaks.erase(std::unique(print.breaks.begin(), print.breaks.end()), print.breaks.end());
}

// The widest that a page must hold whole: a head panel (the panels side by side under the title
// are pieces of their own), or the blocks of a row that overlap column-wise.
double widestUnparted(const Content& content, const ColumnWidths& widths) {
    double widest = 0;
    for (std::size_t i = 0; i < content.rows.size(); ++i) {
        const BlockRow& row = content.rows[i];
        if (i == 0 && !content.head.pieces.empty()) {
            for (const Piece& p : row.pieces)
                widest = std::max(widest, widths.of({p.rect.left, p.rect.right}));
        } else {
            widest = std::max(widest, widths.widest(row.spans));
        }
    }
    return widest;
}

// The print that parts the fewest pieces and then takes the fewest pages at a scale from the
// readable one up to 100 %, the largest scale of those; below the readable scale only where a
// block that cannot be parted is wider than a page at it. The scale is the one the pages packed
// from the top choose; their pages shared anew choose another only where it takes no more pages,
// so that fewer little-used pages never cost more paper.
std::optional<Print> bestPrint(xl::Worksheet& sheet, const SheetBlocks& blocks) {
    const std::optional<Content> content = contentOf(sheet, blocks);
    if (!content)
        return std::nullopt;
    const ColumnWidths widths(sheet, content->bounds.left, content->bounds.right);
    const CellLine heights =
        printing::printedRows(sheet, content->bounds.top, content->bounds.bottom);
    const double widest = widestUnparted(*content, widths);
    const int fitting =
        std::clamp(int(std::floor(content->page.width * 100 /
                                  (std::max(widest, 1.0) * printing::kWiderColumns))),
                   10, 100);
    std::vector<Print> prints;
    KeptPacking kept; // the scales next to one another often pack the pieces alike
    for (int scale = fitting; scale >= std::min(fitting, kReadableScale); --scale)
        prints.push_back(
            printAt(*content, widths, heights, scale, std::min(fitting, kReadableScale), kept));
    // The first of the least, the largest scale of those.
    const auto least = [&](const auto& score, int mostPages) -> const Print* {
        const Print* found = nullptr;
        for (const Print& print : prints)
            if (print.pages <= mostPages && (!found || score(print) < score(*found)))
                found = &print;
        return found;
    };
    const Print* packed = least(
        [](const Print& p) {
            return std::tuple(p.cost, p.packedPages + p.packedSparse, p.packedPages);
        },
        std::numeric_limits<int>::max());
    if (!packed)
        return std::nullopt;
    const Print* best =
        least([](const Print& p) { return std::tuple(p.cost, p.pages + p.sparse, p.pages); },
              packed->packedPages);
    // A page little used that one page could print with an earlier one at the readable scale
    // reads as paper spent: a scale that leaves fewer such pages is taken where it parts no more
    // blocks and takes fewer pages, and where no text that shrinks to fit its cells and reads at
    // the scale chosen would print too small at it. A text raised to read at a smaller scale keeps
    // its size when a later layout (after the sheet's sizes change) prints it at a larger one, cut
    // by its cells; one raised at both scales is raised whichever the sheet takes.
    const Print* fewer = least(
        [&](const Print& p) {
            return std::tuple(p.cost > best->cost, p.joinable, p.cost, p.pages + p.sparse, p.pages);
        },
        best->pages - 1);
    if (fewer && fewer->cost <= best->cost && fewer->joinable < best->joinable &&
        !shrunkTextsUnreadableAt(sheet, content->bounds, fewer->scale, best->scale))
        best = fewer;
    if (best->pageAreas.empty())
        return std::nullopt;
    Print chosen = *best;
    breakPages(chosen, *content, widths, heights);
    return chosen;
}

// Hides the rows below the head rows where no block stands and nothing prints (an empty grid row
// across the whole sheet), but the first of each run, which keeps the blocks on either side
// apart; shows every other row of the print, and the empty rows outside it. A page is one
// rectangle of cells: hidden, the empty rows no longer keep the blocks above and below them on
// pages of their own.
void hideEmptyRowsBetweenBlocks(xl::Worksheet& sheet, const SheetBlocks& found) {
    const std::optional<xl::Rect>& bounds = found.bounds;
    const std::vector<Piece>& blocks = found.blocks;
    if (blocks.empty()) {
        showEmptyRows(sheet);
        return;
    }
    const int firstBlockRow = found.firstBlockRow;
    int from = firstBlockRow;
    if (firstBlockRow > bounds->top && !found.head.pieces.empty())
        from = std::min(found.head.lastRow + 1, firstBlockRow);
    const int to = bounds->bottom;
    std::vector<bool> empty(std::size_t(to - from + 1), true);
    for (const Piece& b : blocks)
        for (int row = std::max(b.rect.top, from); row <= std::min(b.rect.bottom, to); ++row)
            empty[std::size_t(row - from)] = false;
    for (int row = from; row <= to; ++row)
        if (empty[std::size_t(row - from)] &&
            !rowPrintsNothing(sheet, row, bounds->left, bounds->right))
            empty[std::size_t(row - from)] = false;
    const xl::Rect used = sheet.usedRange().rect();
    setRowsHiddenAsWanted(
        sheet, std::min(used.top, from), std::max(used.bottom, to),
        [&](int row) -> std::optional<bool> {
            if (row > from && row <= to)
                return empty[std::size_t(row - from)] && empty[std::size_t(row - from - 1)];
            if (row == from)
                return false;
            if (sheet.rowHidden(row) && rowPrintsNothing(sheet, row, used.left, used.right))
                return false;
            return std::nullopt;
        });
}

} // namespace

void fitSeatSheetPrintScale(xl::Worksheet& sheet) {
    const SheetBlocks found = sheetBlocksOf(sheet);
    hideEmptyRowsBetweenBlocks(sheet, found);
    const std::optional<Print> print = bestPrint(sheet, found);
    xl::PageSetup setup = sheet.pageSetup();
    printing::removeBreaks(sheet.hPageBreaks());
    if (!print) {
        setup.setZoom(kSeatSheetPrintScale);
        return;
    }
    const PrintAreas areas = printAreasOf(sheet, *print);
    setup.setPrintArea(areas.printArea);
    setup.setZoom(print->scale);
    SeatSheetFitsRemembered::remember(sheet, print->scale, areas.printArea);
    keepShrunkTextsReadable(sheet, *printBounds(sheet), print->scale);
    printing::breakBeforeRows(sheet, areas.strips ? print->stripBreaks : print->breaks);
}

SeatSheetScaleKept::SeatSheetScaleKept(xl::Worksheet& sheet)
    : sheet_(sheet)
    , fitted_(false) {
    // The print a memo remembers is the one bestPrint gave when the sheet was laid out.
    const xl::PageSetup shown = sheet.pageSetup();
    if (SeatSheetFitsRemembered::laidOutIn(sheet, shown.zoom(), shown.printArea())) {
        fitted_ = true;
        return;
    }
    // Laid out by fitSeatSheetPrintScale where the print is the one it lays out now, not an area
    // and scale that the page-setup command set.
    const std::optional<Print> print = bestPrint(sheet, sheetBlocksOf(sheet));
    const xl::PageSetup setup = sheet.pageSetup();
    fitted_ = print && setup.zoom() == print->scale &&
              setup.printArea() == printAreasOf(sheet, *print).printArea;
}

SeatSheetScaleKept::~SeatSheetScaleKept() {
    if (!fitted_)
        return;
    try {
        fitSeatSheetPrintScale(sheet_);
    } catch (const std::exception&) {
        // the sizes stand; the print stays as it was
    }
}

namespace {
thread_local SeatSheetFitsRemembered* innermostMemo = nullptr;
} // namespace

SeatSheetFitsRemembered::SeatSheetFitsRemembered()
    : outer_(std::exchange(innermostMemo, this)) {}

SeatSheetFitsRemembered::~SeatSheetFitsRemembered() {
    // Memos end innermost first.
    innermostMemo = outer_;
}

void SeatSheetFitsRemembered::remember(const xl::Worksheet& sheet, int scale,
                                       const QString& printArea) {
    for (SeatSheetFitsRemembered* memo = innermostMemo; memo; memo = memo->outer_) {
        std::erase_if(memo->prints_, [&](const Print& p) { return p.sheet == &sheet; });
        memo->prints_.push_back({&sheet, scale, printArea});
    }
}

bool SeatSheetFitsRemembered::laidOutIn(const xl::Worksheet& sheet, std::optional<int> scale,
                                        const QString& printArea) {
    if (!innermostMemo)
        return false;
    return std::any_of(innermostMemo->prints_.begin(), innermostMemo->prints_.end(),
                       [&](const Print& p) {
                           return p.sheet == &sheet && scale == p.scale && printArea == p.printArea;
                       });
}

} // namespace seatblocks
