#include "features/printsheets/PrintPages.h"

#include "workbook/printing/CellLine.h"
#include "workbook/printing/PagePartition.h"
#include "workbook/printing/PrintArea.h"
#include "workbook/printing/PrintedPage.h"
#include "xl/model/CellStore.h"
#include "xl/model/Constants.h"
#include "xl/model/PageSetup.h"
#include "xl/model/Range.h"
#include "xl/model/RangeFormat.h"
#include "xl/model/Worksheet.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <unordered_map>
#include <unordered_set>

using namespace Qt::StringLiterals;

namespace printsheets {
namespace {

// A line of text takes this much of its font size in height, with the room around it that makes
// the lines read apart (a text higher than its row is cut off in print); a character of a text
// written downwards this much.
constexpr double kLineHeight = 1.4;
constexpr double kStackedHeight = 1.1;
// A sheet of one page grows its rows by this much at most to spread over the page, and leaves this
// share of the page's height free of it at least.
constexpr double kMostStretch = 1.5;
constexpr double kFilledShare = 0.98;
// What a cell that shrinks its text keeps free of its width.
constexpr double kCellPadding = 4;

// A text wrapped over several lines takes this much more width than its characters, for the
// places a line may not break at; what an application gives a text in its cells is estimated from
// the columns this much wider than the engine measures them (less than they print, kWiderColumns).
constexpr double kWrapSlack = 1.15;
constexpr double kNarrowColumns = 1.15;

// The papers a one-page sheet may take, smallest first.
constexpr int kPapers[] = {xl::paper::kA4, xl::paper::kB4, xl::paper::kA3};

// The print sheets' pages take the page's whole height, the seat-input sheet's and the drawings'
// 99 % of it (printing::kUsableShare): see decisions.md, "The place cards keep 3 % of a page free,
// the other prints 1 %".
constexpr double kWholePage = 1.0;

// The points of rows and of columns one page of `paper` holds at `zoom` per cent.
double pageHeightAt(const PrintablePaper& paper, int zoom) {
    return printing::rowsPerPage(paper.height, zoom, kWholePage);
}
double pageWidthAt(const PrintablePaper& paper, int zoom) {
    return printing::columnsPerPage(paper.width, zoom);
}

// The points of all of `sizes`.
double lengthOf(const std::vector<double>& sizes) {
    return printing::cellsOfSizes(0, sizes).span(0, int(sizes.size()) - 1);
}

// How many spans [a, b] hold both i − 1 and i, before each index i (0 … count): a strip is cut
// cleanly before i where none does.
std::vector<int> crossings(int count, const std::vector<std::pair<int, int>>& spans) {
    return printing::cutsAcross(count, spans);
}

// A page that carries less than this share of its length is one the measures call sparse.
constexpr double kLeastPageShare = 0.25;
// A row that holds no text, lowered to let a heading share a page with the blocks below it.
constexpr double kHeadingEmptyRow = 4.5;
// A strip that cannot end where no span crosses, cut sparing the spans beside the long one, is
// cut in its later half, where the fewest spans cross.
constexpr double kSparedCutsPast = 0.5;
// A clean end between rows this share of a page away or nearer is one every parting finds (it
// weighs capacities of half a page at least), whatever the rounding of its sums.
constexpr double kNearCleanEnd = 0.45;

// The strips of the cells of `line` (0 … count − 1): each as long as fits `capacity` and ends where
// no span crosses (`crossed`, one place more than the cells); a span longer than the capacity is
// cut where the strip is full, or, `sparing` the spans beside it, in the strip's later half where
// the fewest spans cross, the latest such place, or, `footSpared`, above the spans that its last
// tenth begins where that cuts fewer (a name line above its table's guests). With `fillShort`, a
// strip whose clean end leaves it under a quarter of the capacity, before spans that no strip
// holds whole (they are cut wherever the strip after it ends), takes its full length instead: a
// heading above tables taller than a page shares its page with their first rows.
std::vector<std::pair<int, int>> strips(const printing::CellLine& line,
                                        const std::vector<int>& crossed, double capacity,
                                        bool sparing, bool fillShort, bool footSpared = false) {
    printing::CutsOfLine rules;
    rules.cuts = crossed;
    if (sparing)
        rules.weighedPast = kSparedCutsPast;
    rules.leastShare = fillShort ? kLeastPageShare : 0;
    rules.sparesFootStarts = footSpared;
    const std::vector<int> starts = printing::pageStarts(line, capacity, rules);
    std::vector<std::pair<int, int>> result;
    result.reserve(starts.size() + 1);
    int first = 0;
    for (const int start : starts) {
        result.push_back({first, start - 1});
        first = start;
    }
    if (first <= line.last())
        result.push_back({first, line.last()});
    return result;
}

// How many spans the ends of the strips cut: those longer than the capacity.
int forcedCuts(const std::vector<std::pair<int, int>>& parts, const std::vector<int>& crossed) {
    int forced = 0;
    for (const auto& [first, last] : parts)
        forced += crossed[std::size_t(last + 1)];
    return forced;
}

// The strips of `strips` (`best`), as many, on the smallest capacity down to half the given one
// that parts the cells into no more strips and cuts no more spans, each cut sparing the spans
// beside a span longer than the capacity.
std::vector<std::pair<int, int>> narrowestStrips(const printing::CellLine& line,
                                                 const std::vector<int>& crossed, double capacity,
                                                 std::vector<std::pair<int, int>> best,
                                                 bool fillShort) {
    const int forced = forcedCuts(best, crossed);
    const std::size_t count = best.size();
    double low = capacity / 2;
    double high = capacity;
    for (int step = 0; step < 24; ++step) {
        const double middle = (low + high) / 2;
        std::vector<std::pair<int, int>> tried = strips(line, crossed, middle, true, fillShort);
        if (tried.size() <= count && forcedCuts(tried, crossed) <= forced) {
            best = std::move(tried);
            high = middle;
        } else {
            low = middle;
        }
    }
    return best;
}

std::vector<std::pair<int, int>> narrowestStrips(const std::vector<double>& sizes,
                                                 const std::vector<int>& crossed, double capacity,
                                                 std::vector<std::pair<int, int>> best,
                                                 bool fillShort) {
    return narrowestStrips(printing::cellsOfSizes(0, sizes), crossed, capacity, std::move(best),
                           fillShort);
}

// The strips of `strips`, each as long as fits; where they cut a span longer than the capacity,
// cut where they spare the spans beside it, where that takes no more strips and cuts fewer (a page
// that ended where it was full, where a table taller than a page is cut anyway, cut the tables of
// the next grid row too, below their names); then ended above the spans their last tenth begins,
// on the same condition. Both are weighed over all the strips, not a strip at a time: a strip
// ended higher may leave the next one short of its clean end, cutting more there than it spared
// (a heading's rows lowered to share the first tables' page then found no page fewer).
std::vector<std::pair<int, int>> sparingStrips(const printing::CellLine& line,
                                               const std::vector<int>& crossed, double capacity,
                                               bool fillShort) {
    std::vector<std::pair<int, int>> best = strips(line, crossed, capacity, false, fillShort);
    if (best.size() < 2 || forcedCuts(best, crossed) == 0)
        return best;
    bool sparing = false;
    const auto takeWhereFewerCut = [&](std::vector<std::pair<int, int>> tried) {
        if (tried.size() > best.size() || forcedCuts(tried, crossed) >= forcedCuts(best, crossed))
            return false;
        best = std::move(tried);
        return true;
    };
    if (takeWhereFewerCut(strips(line, crossed, capacity, true, fillShort)))
        sparing = true;
    if (forcedCuts(best, crossed) > 0)
        takeWhereFewerCut(strips(line, crossed, capacity, sparing, fillShort, true));
    return best;
}

// The strips of `sparingStrips`, as many, made as even as they can be: the smallest capacity,
// down to half the given one, that parts the sizes into no more strips and cuts no more spans. The
// last strip of a sheet then carries its share of the rows (or columns), not the one left over.
// Strips that cut a span longer than the capacity stay so, unless the last one would carry under
// a quarter of a page.
std::vector<std::pair<int, int>> evenStrips(const std::vector<double>& sizes,
                                            const std::vector<int>& crossed, double capacity,
                                            bool fillShort = false) {
    const printing::CellLine line = printing::cellsOfSizes(0, sizes);
    std::vector<std::pair<int, int>> best = sparingStrips(line, crossed, capacity, fillShort);
    if (best.size() < 2)
        return best;
    const int forced = forcedCuts(best, crossed);
    if (forced > 0 &&
        line.span(best.back().first, best.back().second) >= kLeastPageShare * capacity)
        return best;
    return narrowestStrips(line, crossed, capacity, std::move(best), fillShort);
}

// The strips of `parts` (none cut where a span crosses), as many, re-parted where no span crosses
// so that the shortest is as long as it can be, each within `capacity`: the narrowest capacity
// alone may leave the last strip a fraction of the others (three grid columns of tables on each
// of three pages across and one on the fourth, where three, three, two and two print as many
// pages more evenly used). Kept where no parting makes the shortest longer.
std::vector<std::pair<int, int>> balancedStrips(const printing::CellLine& line,
                                                const std::vector<int>& crossed, double capacity,
                                                std::vector<std::pair<int, int>> parts) {
    const std::size_t count = parts.size();
    if (count < 2 || forcedCuts(parts, crossed) > 0)
        return parts;
    const int cells = line.last() + 1;
    // Where a strip may begin: the first cell and every clean cut.
    std::vector<int> starts{0};
    for (int i = 1; i < cells; ++i)
        if (crossed[std::size_t(i)] == 0)
            starts.push_back(i);
    const std::size_t places = starts.size();
    constexpr double none = -1;
    // shortest[j][e]: the longest shortest strip of j + 1 strips from cell 0 to just before
    // starts[e] (e == places: to the last cell); from[j][e] the start of the last of them.
    std::vector<std::vector<double>> shortest(count, std::vector<double>(places + 1, none));
    std::vector<std::vector<std::size_t>> from(count, std::vector<std::size_t>(places + 1, 0));
    const auto endOf = [&](std::size_t e) {
        return e == places ? cells : starts[e];
    };
    for (std::size_t e = 1; e <= places; ++e) {
        const double length = line.span(0, endOf(e) - 1);
        if (length <= capacity)
            shortest[0][e] = length;
    }
    for (std::size_t j = 1; j < count; ++j)
        for (std::size_t e = j + 1; e <= places; ++e)
            for (std::size_t b = e - 1; b >= j; --b) {
                const double length = line.span(starts[b], endOf(e) - 1);
                if (length > capacity)
                    break;
                if (shortest[j - 1][b] == none)
                    continue;
                const double least = std::min(shortest[j - 1][b], length);
                if (least > shortest[j][e]) {
                    shortest[j][e] = least;
                    from[j][e] = b;
                }
            }
    double now = std::numeric_limits<double>::max();
    for (const auto& [first, last] : parts)
        now = std::min(now, line.span(first, last));
    // A point longer at least: rounding alone re-parts nothing.
    if (shortest[count - 1][places] <= now + 1)
        return parts;
    std::vector<std::pair<int, int>> balanced(count);
    std::size_t e = places;
    for (std::size_t j = count; j-- > 0;) {
        const std::size_t b = j == 0 ? 0 : from[j][e];
        balanced[j] = {starts[b], endOf(e) - 1};
        e = b;
    }
    return balanced;
}

std::int64_t cellKey(int row, int column) {
    return std::int64_t(row) << 20 | column;
}

// A sheet on one page that leaves the page's lower part empty: its rows grow alike, up to
// kMostStretch, so that it spreads over the page at the same scale.
void fillThePage(xl::Worksheet& sheet, const xl::Rect& area, const PageInputs& in,
                 const PagePlan& plan) {
    const double height = lengthOf(in.rowHeights);
    double pageHeight = 0;
    for (const PrintablePaper& p : in.papers)
        if (p.size == plan.paper && p.turned == plan.turned)
            pageHeight = pageHeightAt(p, plan.zoom);
    const double stretch = std::min(kMostStretch, pageHeight * kFilledShare / height);
    if (stretch <= 1.01)
        return;
    std::map<double, std::vector<int>> rowsOfHeight;
    for (int r = area.top; r <= area.bottom; ++r)
        if (!sheet.rowHidden(r))
            rowsOfHeight[sheet.rowHeight(r)].push_back(r);
    for (const auto& [h, rows] : rowsOfHeight) {
        const double grown = std::floor(h * stretch * 4) / 4;
        for (std::size_t i = 0; i < rows.size();) {
            std::size_t j = i;
            while (j + 1 < rows.size() && rows[j + 1] == rows[j] + 1)
                ++j;
            sheet.rows(u"%1:%2"_s.arg(rows[i]).arg(rows[j])).setRowHeight(grown);
            i = j + 1;
        }
    }
}

// The columns that no block reaches hidden, but for the first of each run.
void hideEmptyColumns(xl::Worksheet& sheet, const xl::Rect& area,
                      const std::vector<xl::Rect>& blocks) {
    for (const auto& [first, last] : columnsToHide(area, blocks))
        sheet.columns(u"%1:%2"_s.arg(xl::columnLetters(first), xl::columnLetters(last)))
            .setHidden(true);
}

// The rows likewise: columnsToHide over the area and blocks turned on their side.
void hideEmptyRows(xl::Worksheet& sheet, const xl::Rect& area,
                   const std::vector<xl::Rect>& blocks) {
    const auto turned = [](const xl::Rect& r) {
        return xl::Rect{r.left, r.top, r.right, r.bottom};
    };
    std::vector<xl::Rect> turnedBlocks;
    for (const xl::Rect& b : blocks)
        turnedBlocks.push_back(turned(b));
    for (const auto& [first, last] : columnsToHide(turned(area), turnedBlocks))
        sheet.rows(u"%1:%2"_s.arg(first).arg(last)).setHidden(true);
}

// The sheet's printed rows and columns over `area` and the papers it may take: the planner's (an
// unknown one counts as A4), then the larger ones, in the sheet's orientation; with `turning`,
// then the same papers turned.
PageInputs pageInputs(xl::Worksheet& sheet, const xl::Rect& area,
                      const std::vector<xl::Rect>& blocks, bool turning = false) {
    const xl::PageSetup setup = sheet.pageSetup();
    PageInputs in;
    in.area = area;
    for (int c = area.left; c <= area.right; ++c)
        in.columnWidths.push_back(printing::printedColumnWidth(sheet, c));
    for (int r = area.top; r <= area.bottom; ++r)
        in.rowHeights.push_back(printing::printedRowHeight(sheet, r));
    in.blocks = blocks;
    const int* own = std::find(std::begin(kPapers), std::end(kPapers), setup.paperSize());
    if (own == std::end(kPapers))
        own = std::begin(kPapers);
    for (const int* p = own; p != std::end(kPapers); ++p) {
        const printing::PrintedPage page = printing::printedPage(setup, *printing::paperSides(*p));
        in.papers.push_back({*p, page.width, page.height, false});
    }
    if (!turning)
        return in;
    const double across = setup.leftMargin() + setup.rightMargin();
    const double down = setup.topMargin() + setup.bottomMargin();
    const std::size_t untouched = in.papers.size();
    for (std::size_t i = 0; i < untouched; ++i) {
        const PrintablePaper p = in.papers[i];
        in.papers.push_back({p.size, p.height + down - across, p.width + across - down, true});
    }
    return in;
}

// A text's place in the scale's choice: the width it shrinks or wraps in, the scale below which it
// prints too small on one line, and whether it may take more lines.
struct FittedText {
    const ShownText* text = nullptr;
    double width = 0;      // what the cells leave it, as narrow as an application prints them
    double ems = 0;        // its width in ems
    double minimum = 0;    // the smallest size it may print at on paper
    double singleLine = 0; // the size it prints at on one line
    bool mayWrap = false;
};

// The size and the lines a text that may wrap takes at `zoom` where one line prints too small:
// the smallest size that prints readably, as large as its lines allow, its own size at most.
struct WrappedText {
    double size = 0;
    int lines = 1;
    double height() const { return std::ceil(size * kLineHeight * lines * 4) / 4; }
};

WrappedText wrapped(const FittedText& t, int zoom) {
    const double smallest = std::ceil(t.minimum * 100 / zoom * 2) / 2;
    // The lines are as narrow as the application may fit them.
    const double ems = t.ems * kWrapSlack * t.text->shrinkSlack;
    const int lines = int(std::ceil(ems * smallest / t.width));
    const double size = std::floor(std::min(t.text->size, t.width * lines / ems) * 2) / 2;
    return {std::max(size, smallest), lines};
}

bool needsWrapping(const FittedText& t, int zoom) {
    return t.mayWrap && t.singleLine * zoom / 100 < t.minimum;
}

// The sheet's texts as the choice of its scale sees them, and the scales they allow.
class TextFitting {
public:
    TextFitting(const xl::Worksheet& sheet, const std::vector<ShownText>& texts,
                const std::vector<xl::Rect>& names) {
        std::unordered_set<std::int64_t> nameCells;
        for (const xl::Rect& n : names)
            nameCells.insert(cellKey(n.top, n.left));
        double keeping = 10;
        double oneLine = 10;
        for (const ShownText& t : texts) {
            FittedText f{&t};
            for (int c = t.area.left; c <= t.area.right; ++c)
                f.width += sheet.columnHidden(c) ? 0 : sheet.columnWidthPoints(c) * kNarrowColumns;
            f.width = std::max(1.0, f.width - kCellPadding);
            f.ems = std::max(0.5, printing::textEms(t.text));
            const bool name = nameCells.contains(cellKey(t.area.top, t.area.left));
            f.minimum = kSizeMargin *
                        (name ? printing::kSmallestNamePoints : printing::kSmallestPrintedPoints);
            f.singleLine = t.shrinks ? std::min(t.size, f.width / (f.ems * t.shrinkSlack)) : t.size;
            f.mayWrap = t.shrinks && !t.downwards && (t.area.rowCount() == 1 || t.heldByItsRows);
            keeping = std::max(keeping, 100 * f.minimum / (f.mayWrap ? t.size : f.singleLine));
            oneLine = std::max(oneLine, 100 * f.minimum / f.singleLine);
            fitted_.push_back(f);
        }
        lowest_ = std::min(100, int(std::ceil(keeping - 1e-9)));
        oneLine_ = std::clamp(int(std::ceil(oneLine - 1e-9)), lowest_, 100);
    }

    const std::vector<FittedText>& texts() const { return fitted_; }
    int lowest() const { return lowest_; }

    // The inputs as the sheet prints at `zoom`: the rows of the texts that take more lines there
    // grown.
    PageInputs atZoom(PageInputs in, int zoom) const {
        in.rowHeights = heightsAt(in, zoom);
        in.readableZoom = zoom;
        return in;
    }

    // The largest scale at which the blocks fit one page of the first paper that holds them.
    std::optional<int> onePage(const PageInputs& in) const {
        const double width = std::max(1.0, lengthOf(in.columnWidths));
        HeightsByZoom heights(*this, in);
        for (const PrintablePaper& paper : in.papers)
            for (int zoom = 100; zoom >= lowest_; --zoom) {
                // A scale at which the blocks are wider than the paper needs no heights.
                if (100 * (paper.width / width) < zoom)
                    continue;
                const double height = heights.at(zoom);
                if (100 * std::min(paper.width / width, paper.height / height) >= zoom)
                    return zoom;
            }
        return std::nullopt;
    }

    // The scale, from the one every text reads at on one line down to the smallest, whose pages
    // of the planner's paper are the fewest (the largest of those). With `joinsCounted` the
    // pages are counted as planPages joins those carrying little; else before the joins (the
    // chart's drawings, placed after, may part them again), and of scales of as many pages the
    // one whose joins leave the fewest.
    int fewestPages(PageInputs in, bool joinsCounted) const {
        const std::vector<PrintablePaper> papers = in.papers;
        in.papers = {papers.front()};
        int best = oneLine_;
        std::pair<std::size_t, std::size_t> fewest{SIZE_MAX, SIZE_MAX};
        for (int zoom = oneLine_; zoom >= lowest_; --zoom) {
            PageInputs at = in;
            at.rowHeights = heightsAt(in, zoom);
            at.readableZoom = zoom;
            at.joinsPages = false;
            const std::size_t parted = joinsCounted ? 0 : planPages(at).pages.size();
            if (parted > fewest.first)
                continue;
            at.joinsPages = true;
            const std::pair pages{parted, planPages(at).pages.size()};
            if (pages < fewest) {
                fewest = pages;
                best = zoom;
            }
        }
        return best;
    }

private:
    // The blocks' whole height at each scale, each measured once whatever the paper.
    class HeightsByZoom {
    public:
        HeightsByZoom(const TextFitting& fitting, const PageInputs& in)
            : fitting_(fitting)
            , in_(in)
            , heights_(101, -1) {}
        double at(int zoom) {
            double& height = heights_[std::size_t(zoom)];
            if (height < 0)
                height = std::max(1.0, lengthOf(fitting_.heightsAt(in_, zoom)));
            return height;
        }

    private:
        const TextFitting& fitting_;
        const PageInputs& in_;
        std::vector<double> heights_;
    };

    // The rows' heights at a scale: those of the texts that take more lines there grown.
    std::vector<double> heightsAt(const PageInputs& in, int zoom) const {
        std::vector<double> heights = in.rowHeights;
        for (const FittedText& f : fitted_) {
            if (!needsWrapping(f, zoom) || f.text->heldByItsRows)
                continue;
            const int row = f.text->area.top - in.area.top;
            if (row < 0 || row >= int(heights.size()))
                continue;
            double& h = heights[std::size_t(row)];
            if (h > 0)
                h = std::max(h, wrapped(f, zoom).height());
        }
        return heights;
    }

    std::vector<FittedText> fitted_;
    int lowest_ = 10;  // below it a text that keeps its size or a line prints too small
    int oneLine_ = 10; // from it up every text reads on one line
};

} // namespace

xl::Rect boundsOf(const std::vector<xl::Rect>& rects) {
    xl::Rect bounds = rects.front();
    for (const xl::Rect& r : rects) {
        bounds.top = std::min(bounds.top, r.top);
        bounds.left = std::min(bounds.left, r.left);
        bounds.bottom = std::max(bounds.bottom, r.bottom);
        bounds.right = std::max(bounds.right, r.right);
    }
    return bounds;
}

SheetGrid::SheetGrid(xl::Worksheet& sheet) {
    // Far enough for any box on the sheet: its used cells and as much again.
    const xl::Rect used = sheet.usedRange().rect();
    const int columns = std::min(xl::kMaxColumns, 2 * used.right + 30);
    const int rows = std::min(xl::kMaxRows, 2 * used.bottom + 100);
    double x = 0;
    for (int c = 1; c <= columns; ++c) {
        columnLefts_.push_back(x);
        x += sheet.columnWidthPoints(c);
    }
    columnLefts_.push_back(x);
    double y = 0;
    for (int r = 1; r <= rows; ++r) {
        rowTops_.push_back(y);
        y += sheet.rowHeight(r);
    }
    rowTops_.push_back(y);
}

xl::Rect SheetGrid::cellsUnder(double left, double top, double width, double height) const {
    // The index of the band that holds a point: the last edge at or before it.
    const auto at = [](const std::vector<double>& edges, double point) {
        const auto it = std::upper_bound(edges.begin(), edges.end() - 1, point);
        return int(std::max<std::ptrdiff_t>(1, it - edges.begin()));
    };
    const auto through = [](const std::vector<double>& edges, double point) {
        const auto it = std::lower_bound(edges.begin(), edges.end() - 1, point);
        return int(std::max<std::ptrdiff_t>(1, it - edges.begin()));
    };
    return {at(rowTops_, top), at(columnLefts_, left), through(rowTops_, top + height),
            through(columnLefts_, left + width)};
}

namespace {

// The bounds of the parts of `blocks` within `region`; none where none meets it.
std::optional<xl::Rect> partsWithin(const std::vector<xl::Rect>& blocks, const xl::Rect& region) {
    std::optional<xl::Rect> bounds;
    for (const xl::Rect& b : blocks)
        if (const std::optional<xl::Rect> part = b.intersected(region))
            bounds = bounds ? bounds->united(*part) : *part;
    return bounds;
}

// Whether the cells `r` cover less than kLeastPageShare of a page `pageWidth` by `pageHeight`.
bool carriesLittlePaper(const printing::CellLine& rows, const printing::CellLine& columns,
                        double pageWidth, double pageHeight, const xl::Rect& r) {
    return rows.span(r.top, r.bottom) / pageHeight * columns.span(r.left, r.right) / pageWidth <
           kLeastPageShare;
}

// Pages of `paper` at the readable scale, and how many of their lower edges cut blocks taller
// than a page.
struct PartedPages {
    PagePlan plan;
    int cutBlocks = 0;
    int cut = 0;       // blocks a page edge cuts
    int sparse = 0;    // pages under a quarter used
    int partsOnly = 0; // pages holding no block across its whole width
};

// The even strips of sizes already parted once by a parting, found again: the bands of a sheet
// whose blocks repeat (tables of one size in rows and columns) ask for the strips of the same
// sizes, crossings and capacity many times, each a search of 24 partings (narrowestStrips).
// A strip is found again only for the same numbers bit for bit, so that it is the one made.
class RememberedStrips {
public:
    using Strips = std::vector<std::pair<int, int>>;

    template <typename Make>
    Strips find(const std::vector<double>& sizes, const std::vector<int>& crossed, double capacity,
                bool fillShort, Make make) {
        Key key{sizes, crossed, std::bit_cast<std::uint64_t>(capacity), fillShort};
        if (const auto it = made_.find(key); it != made_.end())
            return it->second;
        Strips made = make();
        made_.emplace(std::move(key), made);
        return made;
    }

private:
    struct Key {
        std::vector<double> sizes;
        std::vector<int> crossed;
        std::uint64_t capacity = 0;
        bool fillShort = false;
        bool operator==(const Key& other) const {
            return capacity == other.capacity && fillShort == other.fillShort &&
                   crossed == other.crossed &&
                   std::equal(sizes.begin(), sizes.end(), other.sizes.begin(), other.sizes.end(),
                              [](double a, double b) {
                                  return std::bit_cast<std::uint64_t>(a) ==
                                         std::bit_cast<std::uint64_t>(b);
                              });
        }
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const {
            std::uint64_t h = key.capacity ^ (key.fillShort ? 0x9E3779B97F4A7C15u : 0);
            const auto mix = [&h](std::uint64_t v) {
                h = (h ^ v) * 0x100000001B3u;
            };
            for (const double size : key.sizes)
                mix(std::bit_cast<std::uint64_t>(size));
            for (const int n : key.crossed)
                mix(std::uint64_t(std::uint32_t(n)));
            return std::size_t(h ^ (h >> 29));
        }
    };
    std::unordered_map<Key, Strips, KeyHash> made_;
};

// Which bands of rows under a quarter of a page, above blocks taller than a page, take the page's
// full height (strips): none, every one, or only the first of the sheet's rows (a heading), the
// rows after its page parted as they fall.
enum class FillShort { None, Every, First };

// The sheet parted into pages of one paper: bands of rows, each parted across between columns no
// block of it crosses (rows first), or, where that leaves more pages or more pages under a quarter
// used, columns no block crosses, each parted down on its own (columns first).
class Parting {
public:
    Parting(const PageInputs& in, const PrintablePaper& paper, bool even, FillShort fillShort)
        : in_(in)
        , area_(in.area)
        , even_(even)
        , fillShort_(fillShort)
        , rows_(printing::cellsOfSizes(0, in.rowHeights))
        , columns_(printing::cellsOfSizes(0, in.columnWidths)) {
        zoom_ = std::clamp(in.readableZoom, 10, 100);
        pageWidth_ = pageWidthAt(paper, zoom_);
        pageHeight_ = pageHeightAt(paper, zoom_);
        std::vector<std::pair<int, int>> rowSpans;
        for (const xl::Rect& b : in.blocks)
            rowSpans.push_back({b.top - area_.top, b.bottom - area_.top});
        rowCrossed_ = crossings(area_.rowCount(), rowSpans);
        byTop_.resize(in.blocks.size());
        for (std::size_t i = 0; i < byTop_.size(); ++i) {
            byTop_[i] = i;
            tallest_ = std::max(tallest_, in.blocks[i].bottom - in.blocks[i].top);
        }
        std::stable_sort(byTop_.begin(), byTop_.end(), [&](std::size_t a, std::size_t b) {
            return in.blocks[a].top < in.blocks[b].top;
        });
    }

    // Whether a band of rows may take a page's full height (`fillShort`) anywhere: where a page
    // may begin at a row from which no page ends cleanly, some cut between rows nearer than half a
    // page. A page ends cleanly wherever no block crosses, and the rows a parting weighs are
    // those of the area or of a run of its blocks (their crossings no more than the area's), on
    // a capacity of half a page at least (narrowestStrips): where every row has a clean end so
    // near, filling short bands changes no page, and the parting with it is the one without.
    bool mayFillShort() const {
        const int count = area_.rowCount();
        // Below half a page by a margin, for the sums of a run measured from its own first row.
        const double near = pageHeight_ * kNearCleanEnd;
        int clean = count; // the first place after `p` where no block crosses
        for (int p = count - 1; p >= 0; --p) {
            if (rowCrossed_[std::size_t(p + 1)] == 0)
                clean = p + 1;
            if (clean > p + 1 && rows_.span(p, clean - 1) > near)
                return true;
        }
        return false;
    }

    PartedPages pages(const PrintablePaper& paper) {
        const Pages parted = part(0, area_.rowCount() - 1);
        PartedPages result;
        result.plan.paper = paper.size;
        result.plan.turned = paper.turned;
        result.plan.zoom = zoom_;
        result.plan.pages = parted.rects;
        result.cutBlocks = parted.cutEdges;
        result.cut = parted.cut;
        result.sparse = parted.sparse;
        result.partsOnly = parted.partsOnly;
        return result;
    }

private:
    struct Pages {
        std::vector<xl::Rect> rects;
        int cut = 0;       // blocks a page edge cuts
        int cutEdges = 0;  // pages' lower edges that cut a block
        int sparse = 0;    // pages under a quarter used
        int partsOnly = 0; // pages holding no block across its whole width
        bool operator<(const Pages& other) const {
            return std::tuple(cut, rects.size(), partsOnly, sparse) <
                   std::tuple(other.cut, other.rects.size(), other.partsOnly, other.sparse);
        }
    };

    // A band's blocks and its pages across, and whether a page edge cuts a block of it that a
    // page could hold whole.
    struct Band {
        std::vector<xl::Rect> blocks;
        std::vector<std::pair<int, int>> columns;
        int forced = 0; // blocks wider than a page its pages cut
        bool cutsABlock = false;
    };

    std::vector<std::pair<int, int>> stripsOf(const std::vector<double>& sizes,
                                              const std::vector<int>& crossed, double capacity,
                                              bool fillShort = false) const {
        if (!even_)
            return sparingStrips(printing::cellsOfSizes(0, sizes), crossed, capacity, fillShort);
        return remembered_.find(sizes, crossed, capacity, fillShort,
                                [&] { return evenStrips(sizes, crossed, capacity, fillShort); });
    }

    // The strips of the rows from `first` to `last`, as indices of the area's rows.
    std::vector<std::pair<int, int>> rowStrips(int first, int last, const std::vector<int>& crossed,
                                               bool mayFill = true) const {
        const std::vector<double> sizes(in_.rowHeights.begin() + first,
                                        in_.rowHeights.begin() + last + 1);
        const std::vector<int> own(crossed.begin() + first, crossed.begin() + last + 2);
        const bool fill = mayFill && (fillShort_ == FillShort::Every ||
                                      (fillShort_ == FillShort::First && first == 0));
        std::vector<std::pair<int, int>> parts = stripsOf(sizes, own, pageHeight_, fill);
        for (auto& [a, b] : parts)
            a += first, b += first;
        // Only the first band fills its page: the rows after it part as they fall.
        if (fill && fillShort_ == FillShort::First && parts.size() > 1) {
            std::vector<std::pair<int, int>> rest =
                rowStrips(parts.front().second + 1, last, crossed, false);
            parts.resize(1);
            parts.insert(parts.end(), rest.begin(), rest.end());
        }
        return parts;
    }

    // The blocks that meet the rows from `firstRow` to `lastRow`, in the order given: those
    // whose first row lies from the tallest block's height above the band to its last row.
    std::vector<std::size_t> blocksMeeting(int firstRow, int lastRow) const {
        const int top = area_.top + firstRow;
        const int bottom = area_.top + lastRow;
        const auto topOf = [&](std::size_t i) {
            return in_.blocks[i].top;
        };
        auto it = std::lower_bound(byTop_.begin(), byTop_.end(), top - tallest_,
                                   [&](std::size_t i, int row) { return topOf(i) < row; });
        std::vector<std::size_t> meeting;
        for (; it != byTop_.end() && topOf(*it) <= bottom; ++it)
            if (in_.blocks[*it].bottom >= top)
                meeting.push_back(*it);
        std::sort(meeting.begin(), meeting.end());
        return meeting;
    }

    // The pages across of a band whose blocks cross the columns so: the columns' widths and the
    // page's are the parting's own, so that the crossings alone tell them apart.
    std::vector<std::pair<int, int>> columnStrips(const std::vector<int>& crossed) const {
        auto it = columnStrips_.find(crossed);
        if (it == columnStrips_.end())
            it = columnStrips_.emplace(crossed, pagesAcross(crossed)).first;
        return it->second;
    }

    // The even parting's pages across as even as their count allows (balancedStrips); the greedy
    // one's as they fall.
    std::vector<std::pair<int, int>> pagesAcross(const std::vector<int>& crossed) const {
        std::vector<std::pair<int, int>> strips = stripsOf(in_.columnWidths, crossed, pageWidth_);
        if (!even_)
            return strips;
        return balancedStrips(columns_, crossed, pageWidth_, std::move(strips));
    }

    Band band(int firstRow, int lastRow) const {
        Band b;
        std::vector<std::pair<int, int>> columnSpans;
        for (const std::size_t i : blocksMeeting(firstRow, lastRow)) {
            const xl::Rect& block = in_.blocks[i];
            b.blocks.push_back(block);
            columnSpans.push_back({block.left - area_.left, block.right - area_.left});
        }
        const std::vector<int> crossed = crossings(area_.columnCount(), columnSpans);
        b.columns = columnStrips(crossed);
        b.forced = forcedCuts(b.columns, crossed);
        // A block wider than a page, cut where the page ends, may leave its last columns on a
        // page holding no block whole (a heading's summary beside no table): the pages across
        // are then made as narrow as they go on as many, the cut where the fewest blocks cross.
        if (b.forced > 0 && wholeLess(b.columns, b.blocks) > 0) {
            std::vector<std::pair<int, int>> narrowest =
                narrowestStrips(in_.columnWidths, crossed, pageWidth_, b.columns, false);
            if (forcedCuts(narrowest, crossed) <= b.forced &&
                wholeLess(narrowest, b.blocks) < wholeLess(b.columns, b.blocks))
                b.columns = std::move(narrowest);
        }
        for (std::size_t i = 1; i < b.columns.size(); ++i) {
            const int edge = area_.left + b.columns[i].first;
            for (const xl::Rect& block : b.blocks)
                b.cutsABlock |=
                    block.left < edge && block.right >= edge &&
                    columns_.span(block.left - area_.left, block.right - area_.left) <= pageWidth_;
        }
        return b;
    }

    // How many of the pages across, `columns`, holding a part of `blocks`, hold none of them
    // whole.
    int wholeLess(const std::vector<std::pair<int, int>>& columns,
                  const std::vector<xl::Rect>& blocks) const {
        int count = 0;
        for (const auto& [first, last] : columns) {
            const int left = area_.left + first;
            const int right = area_.left + last;
            bool some = false;
            bool whole = false;
            for (const xl::Rect& block : blocks) {
                some |= block.left <= right && block.right >= left;
                whole |= block.left >= left && block.right <= right;
            }
            count += some && !whole ? 1 : 0;
        }
        return count;
    }

    // The page of `tile`: its blocks' parts within it, none where it holds none.
    void addPage(Pages& pages, const xl::Rect& tile, const std::vector<xl::Rect>& blocks) const {
        std::vector<xl::Rect> onPage;
        bool wholeAcross = false;
        for (const xl::Rect& b : blocks) {
            if (!b.intersects(tile))
                continue;
            onPage.push_back({std::max(b.top, tile.top), std::max(b.left, tile.left),
                              std::min(b.bottom, tile.bottom), std::min(b.right, tile.right)});
            wholeAcross |= tile.left <= b.left && b.right <= tile.right;
        }
        if (onPage.empty())
            return;
        const xl::Rect page = boundsOf(onPage);
        pages.rects.push_back(page);
        if (!wholeAcross)
            ++pages.partsOnly;
        if (rows_.span(page.top - area_.top, page.bottom - area_.top) <
            kLeastPageShare * pageHeight_)
            ++pages.sparse;
    }

    void addBand(Pages& pages, int firstRow, int lastRow, const Band& here) const {
        for (const auto& [firstColumn, lastColumn] : here.columns)
            addPage(pages,
                    {area_.top + firstRow, area_.left + firstColumn, area_.top + lastRow,
                     area_.left + lastColumn},
                    here.blocks);
        const int below = rowCrossed_[std::size_t(lastRow + 1)];
        pages.cut += here.forced + below;
        pages.cutEdges += below > 0 ? 1 : 0;
    }

    // The rows from `first` to `last` (cut cleanly above and below), the better parted of the two
    // ways.
    Pages part(int first, int last, bool apart = true) const {
        Pages rows = rowsFirst(first, last, apart);
        if (std::optional<Pages> columns = columnsFirst(first, last); columns && *columns < rows)
            return std::move(*columns);
        return rows;
    }

    // The bands of rows, each parted into pages between columns no block of it crosses. A band
    // whose blocks leave no such parting where a page ends (blocks of rows half a block apart)
    // is parted between its rows first, where a cut between rows allows, and the rows below the
    // cut are parted anew.
    Pages rowsFirst(int first, int last, bool apart) const {
        Pages pages;
        for (const auto& [firstRow, lastRow] : rowStrips(first, last, rowCrossed_)) {
            const Band here = band(firstRow, lastRow);
            if (here.blocks.empty())
                continue;
            if (here.cutsABlock) {
                // The band ends at the last cut between rows above which it parts cleanly.
                int split = -1;
                for (int r = lastRow; r > firstRow && split < 0; --r)
                    if (rowCrossed_[std::size_t(r)] == 0 && !band(firstRow, r - 1).cutsABlock)
                        split = r;
                if (split > 0) {
                    addBand(pages, firstRow, split - 1, band(firstRow, split - 1));
                    append(pages, part(split, last, apart));
                    return pages;
                }
            }
            // Blocks that a page holds whole, overlapping down past a page's length (a table
            // linked down beside the tables of two grid rows): the rows to the next clean cut
            // are parted down in runs of columns, where that cuts none of them, taken where the
            // rows then take no more pages and cut fewer blocks.
            if (apart && rowCrossed_[std::size_t(firstRow)] == 0 &&
                cutsAHoldableBlock(lastRow + 1)) {
                int end = lastRow + 2;
                while (end <= last && rowCrossed_[std::size_t(end)] > 0)
                    ++end;
                if (std::optional<Pages> parted = runsApart(firstRow, end - 1)) {
                    append(pages, *parted);
                    if (end <= last)
                        append(pages, part(end, last));
                    Pages together = rowsFirst(first, last, false);
                    return pages.cut < together.cut && pages.rects.size() <= together.rects.size()
                               ? pages
                               : together;
                }
            }
            addBand(pages, firstRow, lastRow, here);
        }
        return pages;
    }

    // `more` added after `pages`: their pages and counts.
    static void append(Pages& pages, const Pages& more) {
        pages.rects.insert(pages.rects.end(), more.rects.begin(), more.rects.end());
        pages.cut += more.cut;
        pages.cutEdges += more.cutEdges;
        pages.sparse += more.sparse;
        pages.partsOnly += more.partsOnly;
    }

    bool holdable(const xl::Rect& block) const {
        return rows_.span(block.top - area_.top, block.bottom - area_.top) <= pageHeight_;
    }

    // Whether the cut before the area's row `edge` crosses a block that a page holds whole.
    bool cutsAHoldableBlock(int edge) const {
        if (edge >= area_.rowCount() || rowCrossed_[std::size_t(edge)] == 0)
            return false;
        for (const std::size_t i : blocksMeeting(edge - 1, edge)) {
            const xl::Rect& b = in_.blocks[i];
            if (b.top - area_.top < edge && b.bottom - area_.top >= edge && holdable(b))
                return true;
        }
        return false;
    }

    // The rows from `first` to `last` (cut cleanly above and below) parted into runs of columns
    // that no block crosses, neighbouring runs sharing pages across as far as their width allows
    // and their rows part cutting no block that a page holds whole, each group then parted down
    // on its own blocks' rows; none where a run is wider than a page or a group cuts such a block.
    std::optional<Pages> runsApart(int first, int last) const {
        std::vector<xl::Rect> blocks;
        std::vector<std::pair<int, int>> columnSpans;
        for (const std::size_t i : blocksMeeting(first, last)) {
            blocks.push_back(in_.blocks[i]);
            columnSpans.push_back(
                {in_.blocks[i].left - area_.left, in_.blocks[i].right - area_.left});
        }
        // The runs: each block's columns joined with those of the blocks they overlap.
        std::vector<std::pair<int, int>> runs = columnSpans;
        std::sort(runs.begin(), runs.end());
        std::vector<std::pair<int, int>> joined;
        for (const auto& r : runs) {
            if (!joined.empty() && r.first <= joined.back().second)
                joined.back().second = std::max(joined.back().second, r.second);
            else
                joined.push_back(r);
        }
        // The pages of one group of runs, from column `left` to `right`, and the holdable blocks
        // they cut.
        const auto down = [&](int left, int right, Pages& into) {
            std::vector<xl::Rect> inGroup;
            std::vector<std::pair<int, int>> rowSpans;
            int top = last, bottom = first;
            for (const xl::Rect& b : blocks)
                if (b.left - area_.left >= left && b.right - area_.left <= right) {
                    inGroup.push_back(b);
                    rowSpans.push_back({b.top - area_.top, b.bottom - area_.top});
                    top = std::min(top, std::max(first, b.top - area_.top));
                    bottom = std::max(bottom, std::min(last, b.bottom - area_.top));
                }
            const std::vector<int> rowsCrossed = crossings(area_.rowCount(), rowSpans);
            const std::vector<std::pair<int, int>> strips = rowStrips(top, bottom, rowsCrossed);
            int holdableCut = 0;
            for (const auto& [firstRow, lastRow] : strips) {
                const int edge = lastRow + 1;
                if (rowsCrossed[std::size_t(edge)] == 0)
                    continue;
                ++into.cutEdges;
                for (const xl::Rect& b : inGroup)
                    if (b.top - area_.top < edge && b.bottom - area_.top >= edge) {
                        ++into.cut;
                        holdableCut += holdable(b) ? 1 : 0;
                    }
            }
            for (const auto& [firstRow, lastRow] : strips)
                addPage(into,
                        {area_.top + firstRow, area_.left + left, area_.top + lastRow,
                         area_.left + right},
                        inGroup);
            return holdableCut;
        };
        Pages pages;
        for (std::size_t i = 0; i < joined.size();) {
            if (columns_.span(joined[i].first, joined[i].second) > pageWidth_)
                return std::nullopt;
            std::size_t j = i;
            while (j + 1 < joined.size() &&
                   columns_.span(joined[i].first, joined[j + 1].second) <= pageWidth_) {
                Pages tried;
                if (down(joined[i].first, joined[j + 1].second, tried) > 0)
                    break;
                ++j;
            }
            Pages group;
            if (down(joined[i].first, joined[j].second, group) > 0)
                return std::nullopt;
            append(pages, group);
            i = j + 1;
        }
        // In reading order: by their first rows, then left to right.
        std::stable_sort(pages.rects.begin(), pages.rects.end(),
                         [](const xl::Rect& a, const xl::Rect& b) {
                             return std::pair(a.top, a.left) < std::pair(b.top, b.left);
                         });
        return pages;
    }

    // The rows from `first` to `last` parted between columns no block of them crosses first, each
    // run of columns then parted between its own blocks' rows; none where a page edge would cut a
    // block that a page holds whole, or where the rows take one page's height.
    std::optional<Pages> columnsFirst(int first, int last) const {
        if (rows_.span(first, last) <= pageHeight_)
            return std::nullopt;
        const Band across = band(first, last);
        if (across.cutsABlock || across.columns.size() < 2)
            return std::nullopt;
        Pages pages;
        pages.cut = across.forced;
        for (const auto& [firstColumn, lastColumn] : across.columns) {
            // The run's own blocks, and the rows from its first block to its last.
            std::vector<xl::Rect> inStrip;
            std::vector<std::pair<int, int>> rowSpans;
            int top = last, bottom = first;
            for (const xl::Rect& b : across.blocks)
                if (b.right >= area_.left + firstColumn && b.left <= area_.left + lastColumn) {
                    inStrip.push_back(b);
                    rowSpans.push_back({b.top - area_.top, b.bottom - area_.top});
                    top = std::min(top, std::max(first, b.top - area_.top));
                    bottom = std::max(bottom, std::min(last, b.bottom - area_.top));
                }
            if (inStrip.empty())
                continue;
            const std::vector<int> crossed = crossings(area_.rowCount(), rowSpans);
            const std::vector<std::pair<int, int>> down = rowStrips(top, bottom, crossed);
            pages.cut += forcedCuts(down, crossed);
            for (const auto& [firstRow, lastRow] : down)
                pages.cutEdges += crossed[std::size_t(lastRow + 1)] > 0 ? 1 : 0;
            for (const auto& [firstRow, lastRow] : down)
                addPage(pages,
                        {area_.top + firstRow, area_.left + firstColumn, area_.top + lastRow,
                         area_.left + lastColumn},
                        inStrip);
        }
        // In reading order: by their first rows, then left to right.
        std::stable_sort(pages.rects.begin(), pages.rects.end(),
                         [](const xl::Rect& a, const xl::Rect& b) {
                             return std::pair(a.top, a.left) < std::pair(b.top, b.left);
                         });
        return pages;
    }

    const PageInputs& in_;
    const xl::Rect& area_;
    bool even_ = false;
    FillShort fillShort_ = FillShort::None;
    int zoom_ = 100;
    double pageWidth_ = 0;
    double pageHeight_ = 0;
    printing::CellLine rows_;    // the area's rows, from its first (0)
    printing::CellLine columns_; // its columns likewise
    std::vector<int> rowCrossed_;
    std::vector<std::size_t> byTop_; // the blocks' indices by their first rows
    int tallest_ = 0;                // the most rows a block spans below its first
    mutable RememberedStrips remembered_;
    struct CrossingsHash {
        std::size_t operator()(const std::vector<int>& crossed) const {
            std::uint64_t h = 0xCBF29CE484222325u;
            for (const int n : crossed)
                h = (h ^ std::uint64_t(std::uint32_t(n))) * 0x100000001B3u;
            return std::size_t(h ^ (h >> 29));
        }
    };
    mutable std::unordered_map<std::vector<int>, std::vector<std::pair<int, int>>, CrossingsHash>
        columnStrips_;
};

PartedPages pagesOn(const PageInputs& in, const PrintablePaper& paper, bool even,
                    FillShort fillShort = FillShort::None) {
    return Parting(in, paper, even, fillShort).pages(paper);
}

// Whether filling short bands (Parting's `fillShort`) may change the pages of `paper`.
bool mayFillShort(const PageInputs& in, const PrintablePaper& paper) {
    return Parting(in, paper, false, FillShort::Every).mayFillShort();
}

// A page that carries little (under a quarter of a page's length or width), joined with another
// into one page where the two fit one together: a drawing reaching a row past its table's band,
// a total or a heading left on a page of its own. The joined page is the smallest area holding
// both; it is taken only where every block it meets lies whole in it and prints on no third page,
// or is one an edge of the two pages already cuts and prints no more of it, so that no block is
// cut or printed twice. The smallest join first, the joined page in the place of the earlier of
// the two, until no page joins another.
void joinSmallPages(std::vector<xl::Rect>& pages, const PageInputs& in, const PrintablePaper& paper,
                    int zoom) {
    const xl::Rect& area = in.area;
    const double pageWidth = pageWidthAt(paper, zoom);
    const double pageHeight = pageHeightAt(paper, zoom);
    const printing::CellLine rows = printing::cellsOfSizes(area.top, in.rowHeights);
    const printing::CellLine columns = printing::cellsOfSizes(area.left, in.columnWidths);
    const auto height = [&](const xl::Rect& r) {
        return rows.span(r.top, r.bottom);
    };
    const auto width = [&](const xl::Rect& r) {
        return columns.span(r.left, r.right);
    };
    const auto small = [&](const xl::Rect& r) {
        return height(r) < kLeastPageShare * pageHeight || width(r) < kLeastPageShare * pageWidth;
    };
    // The part of a block within a page.
    const auto within = [](const xl::Rect& block, const xl::Rect& page) {
        return xl::Rect{std::max(block.top, page.top), std::max(block.left, page.left),
                        std::min(block.bottom, page.bottom), std::min(block.right, page.right)};
    };
    const auto joinable = [&](std::size_t a, std::size_t b, const xl::Rect& joined) {
        for (const xl::Rect& block : in.blocks) {
            if (!block.intersects(joined))
                continue;
            // A block an edge of the two pages already cuts (one taller or wider than a page)
            // keeps the part it prints on one of them.
            if (!joined.contains(block)) {
                const xl::Rect part = within(block, joined);
                if ((block.intersects(pages[a]) && part == within(block, pages[a])) ||
                    (block.intersects(pages[b]) && part == within(block, pages[b])))
                    continue;
                return false;
            }
            for (std::size_t i = 0; i < pages.size(); ++i)
                if (i != a && i != b && pages[i].intersects(block))
                    return false;
        }
        return true;
    };
    for (bool joined = true; joined;) {
        joined = false;
        // The joins that fit one page, smallest first.
        std::vector<std::tuple<double, std::size_t, std::size_t>> fitting;
        for (std::size_t a = 0; a < pages.size(); ++a) {
            if (!small(pages[a]))
                continue;
            for (std::size_t b = 0; b < pages.size(); ++b) {
                const xl::Rect both = boundsOf({pages[a], pages[b]});
                if (b != a && width(both) <= pageWidth && height(both) <= pageHeight)
                    fitting.emplace_back(width(both) * height(both), a, b);
            }
        }
        std::sort(fitting.begin(), fitting.end());
        for (const auto& [size, a, b] : fitting) {
            const xl::Rect both = boundsOf({pages[a], pages[b]});
            if (!joinable(a, b, both))
                continue;
            pages[std::min(a, b)] = both;
            pages.erase(pages.begin() + std::ptrdiff_t(std::max(a, b)));
            joined = true;
            break;
        }
    }
}

} // namespace

void shareLittlePages(std::vector<xl::Rect>& pages, const PageInputs& in,
                      const PrintablePaper& paper, int zoom) {
    const xl::Rect& area = in.area;
    const double pageWidth = pageWidthAt(paper, zoom);
    const double pageHeight = pageHeightAt(paper, zoom);
    const printing::CellLine rows = printing::cellsOfSizes(area.top, in.rowHeights);
    const printing::CellLine columns = printing::cellsOfSizes(area.left, in.columnWidths);
    const auto little = [&](const xl::Rect& r) {
        return carriesLittlePaper(rows, columns, pageWidth, pageHeight, r);
    };
    // A part that meets no name the sheet lists is a page of a heading or of the empty rows of
    // tall tables, however much of the page its cells take.
    const auto listsSomeone = [&](const xl::Rect& r) {
        return in.listed.empty() ||
               std::any_of(in.listed.begin(), in.listed.end(),
                           [&](const xl::Rect& name) { return name.intersects(r); });
    };
    struct Share {
        int cuts = 0;
        double smaller = 0;
        xl::Rect first, second;
    };
    // The best cut of `both` across its rows (`down`) or its columns.
    const auto bestCut = [&](const xl::Rect& both, const std::vector<xl::Rect>& blocks,
                             bool down) -> std::optional<Share> {
        const printing::CellLine& line = down ? rows : columns;
        const double capacity = down ? pageHeight : pageWidth;
        const int from = down ? both.top : both.left;
        const int to = down ? both.bottom : both.right;
        std::vector<std::pair<int, int>> all;
        std::vector<std::pair<int, int>> longer; // the blocks no page holds whole this way
        for (const xl::Rect& b : blocks) {
            const std::pair span = down ? std::pair(b.top - from, b.bottom - from)
                                        : std::pair(b.left - from, b.right - from);
            all.push_back(span);
            if (line.span(span.first + from, span.second + from) > capacity)
                longer.push_back(span);
        }
        const int count = to - from + 1;
        const std::vector<int> crossed = printing::cutsAcross(count, all);
        const std::vector<int> cutLonger = printing::cutsAcross(count, longer);
        std::optional<Share> best;
        for (int i = 1; i < count; ++i) {
            const int place = from + i;
            if (crossed[std::size_t(i)] != cutLonger[std::size_t(i)] ||
                line.span(from, place - 1) > capacity || line.span(place, to) > capacity)
                continue;
            xl::Rect before = both;
            xl::Rect after = both;
            (down ? before.bottom : before.right) = place - 1;
            (down ? after.top : after.left) = place;
            const std::optional<xl::Rect> first = partsWithin(blocks, before);
            const std::optional<xl::Rect> second = partsWithin(blocks, after);
            if (!first || !second || little(*first) || little(*second) || !listsSomeone(*first) ||
                !listsSomeone(*second))
                continue;
            const double smaller = std::min(line.span(from, place - 1), line.span(place, to));
            const Share share{crossed[std::size_t(i)], smaller, *first, *second};
            if (!best ||
                std::pair(share.cuts, -share.smaller) < std::pair(best->cuts, -best->smaller))
                best = share;
        }
        return best;
    };
    for (bool shared = true; shared;) {
        shared = false;
        for (std::size_t a = 0; a < pages.size() && !shared; ++a) {
            if (!little(pages[a]))
                continue;
            for (std::size_t b = 0; b < pages.size() && !shared; ++b) {
                if (b == a)
                    continue;
                const xl::Rect both = pages[a].united(pages[b]);
                const bool narrow = columns.span(both.left, both.right) <= pageWidth;
                const bool low = rows.span(both.top, both.bottom) <= pageHeight;
                if (!narrow && !low)
                    continue;
                bool meetsAnother = false;
                for (std::size_t k = 0; k < pages.size() && !meetsAnother; ++k)
                    meetsAnother = k != a && k != b && pages[k].intersects(both);
                if (meetsAnother)
                    continue;
                // A block that an edge of the two pages already cuts (a table taller than a page,
                // its upper part on the page above) keeps the part they print, whole.
                std::vector<xl::Rect> blocks;
                bool whole = true;
                for (const xl::Rect& block : in.blocks) {
                    const std::optional<xl::Rect> part = block.intersected(both);
                    if (!part)
                        continue;
                    whole = whole && (both.contains(block) || part == block.intersected(pages[a]) ||
                                      part == block.intersected(pages[b]));
                    blocks.push_back(*part);
                }
                if (!whole)
                    continue;
                std::optional<Share> share;
                if (narrow)
                    share = bestCut(both, blocks, true);
                if (!share && low)
                    share = bestCut(both, blocks, false);
                if (!share)
                    continue;
                pages[std::min(a, b)] = share->first;
                pages[std::max(a, b)] = share->second;
                shared = true;
            }
        }
    }
}

namespace {

// Where a page lists nobody (meets no cell of `in.listed`: tables nobody sits at, a drawing
// alone), the run of pages along its line that holds it (pages whose rows meet its rows, parted
// across, or whose columns meet its columns, parted down), the fewest first, whose bounds meet no
// other page, fit a page the other way and hold every block they meet whole (or a block's part
// between the edges of the run that the line runs along, the rest printed by the pages past them
// as before), parted anew into as many pages between those blocks: each page fits, holds a block
// and lists someone, no more pages carry under a quarter of a page than before, and of such
// partings the one whose longest page is the shortest. No block is cut or printed twice that was
// not before, and the pages keep their count; each parting leaves fewer pages listing nobody.
void spreadBarePages(std::vector<xl::Rect>& pages, const PageInputs& in,
                     const PrintablePaper& paper, int zoom) {
    if (in.listed.empty())
        return;
    const xl::Rect& area = in.area;
    const double pageWidth = pageWidthAt(paper, zoom);
    const double pageHeight = pageHeightAt(paper, zoom);
    const printing::CellLine rows = printing::cellsOfSizes(area.top, in.rowHeights);
    const printing::CellLine columns = printing::cellsOfSizes(area.left, in.columnWidths);
    const auto bare = [&](const xl::Rect& r) {
        return std::none_of(in.listed.begin(), in.listed.end(),
                            [&](const xl::Rect& n) { return n.intersects(r); });
    };
    const auto little = [&](const xl::Rect& r) {
        return carriesLittlePaper(rows, columns, pageWidth, pageHeight, r);
    };
    // The run of pages `run` (along the line, in its order) parted anew; none where no parting
    // serves.
    const auto partedAnew = [&](const std::vector<std::size_t>& run,
                                bool down) -> std::optional<std::vector<xl::Rect>> {
        xl::Rect bounds = pages[run.front()];
        for (const std::size_t k : run)
            bounds = bounds.united(pages[k]);
        for (std::size_t k = 0; k < pages.size(); ++k)
            if (std::find(run.begin(), run.end(), k) == run.end() && pages[k].intersects(bounds))
                return std::nullopt;
        if (down ? columns.span(bounds.left, bounds.right) > pageWidth
                 : rows.span(bounds.top, bounds.bottom) > pageHeight)
            return std::nullopt;
        // A block that reaches past the run's edges along the line (a tall table that the pages
        // above or below cut, parting across) keeps printing its part within the run whole.
        std::vector<xl::Rect> blocks;
        for (const xl::Rect& b : in.blocks)
            if (const std::optional<xl::Rect> part = b.intersected(bounds)) {
                const bool along = down ? b.top >= bounds.top && b.bottom <= bounds.bottom
                                        : b.left >= bounds.left && b.right <= bounds.right;
                if (along) {
                    blocks.push_back(*part);
                    continue;
                }
                if (!bounds.contains(b))
                    return std::nullopt;
                blocks.push_back(b);
            }
        const printing::CellLine& line = down ? rows : columns;
        const double capacity = down ? pageHeight : pageWidth;
        const int from = down ? bounds.top : bounds.left;
        const int to = down ? bounds.bottom : bounds.right;
        std::vector<std::pair<int, int>> spans;
        for (const xl::Rect& b : blocks)
            spans.push_back(down ? std::pair(b.top - from, b.bottom - from)
                                 : std::pair(b.left - from, b.right - from));
        const int count = to - from + 1;
        const std::vector<int> crossed = printing::cutsAcross(count, spans);
        // The places a page may begin at (no block crosses them), and the end past the last.
        std::vector<int> places{0};
        for (int i = 1; i < count; ++i)
            if (crossed[std::size_t(i)] == 0)
                places.push_back(i);
        places.push_back(count);
        const std::size_t n = places.size();
        // pieces[a][b]: the page from place `a` up to place `b`, trimmed to its blocks, where it
        // serves.
        std::vector<std::vector<std::optional<xl::Rect>>> pieces(
            n, std::vector<std::optional<xl::Rect>>(n));
        for (std::size_t a = 0; a < n; ++a)
            for (std::size_t b = a + 1; b < n; ++b) {
                const int first = from + places[a];
                const int last = from + places[b] - 1;
                if (line.span(first, last) > capacity)
                    break;
                xl::Rect region = bounds;
                (down ? region.top : region.left) = first;
                (down ? region.bottom : region.right) = last;
                const std::optional<xl::Rect> held = partsWithin(blocks, region);
                if (held && !bare(*held))
                    pieces[a][b] = held;
            }
        int littleBefore = 0;
        for (const std::size_t k : run)
            littleBefore += little(pages[k]) ? 1 : 0;
        // best[j][b]: the parting of the places before `b` into `j` pages, by its pages carrying
        // little, then its longest page.
        struct Best {
            int little = 0;
            double longest = 0;
            std::size_t from = 0;
            bool found = false;
        };
        const std::size_t want = run.size();
        std::vector<std::vector<Best>> best(want + 1, std::vector<Best>(n));
        best[0][0].found = true;
        for (std::size_t j = 1; j <= want; ++j)
            for (std::size_t b = 1; b < n; ++b)
                for (std::size_t a = 0; a < b; ++a) {
                    if (!best[j - 1][a].found)
                        continue;
                    const std::optional<xl::Rect>& p = pieces[a][b];
                    if (!p)
                        continue;
                    const Best& before = best[j - 1][a];
                    const Best tried{
                        before.little + (little(*p) ? 1 : 0),
                        std::max(before.longest, down ? rows.span(p->top, p->bottom)
                                                      : columns.span(p->left, p->right)),
                        a, true};
                    Best& here = best[j][b];
                    if (!here.found || std::pair(tried.little, tried.longest) <
                                           std::pair(here.little, here.longest))
                        here = tried;
                }
        const Best& whole = best[want][n - 1];
        if (!whole.found || whole.little > littleBefore)
            return std::nullopt;
        std::vector<xl::Rect> parted(want);
        std::size_t b = n - 1;
        for (std::size_t j = want; j > 0; --j) {
            const std::size_t a = best[j][b].from;
            parted[j - 1] = *pieces[a][b];
            b = a;
        }
        return parted;
    };
    for (bool spread = true; spread;) {
        spread = false;
        for (std::size_t a = 0; a < pages.size() && !spread; ++a) {
            if (!bare(pages[a]))
                continue;
            for (const bool down : {false, true}) {
                // The pages of a's line, in the line's order.
                std::vector<std::size_t> line;
                for (std::size_t k = 0; k < pages.size(); ++k) {
                    const xl::Rect& p = pages[k];
                    const bool meets = down ? p.left <= pages[a].right && p.right >= pages[a].left
                                            : p.top <= pages[a].bottom && p.bottom >= pages[a].top;
                    if (meets)
                        line.push_back(k);
                }
                std::stable_sort(line.begin(), line.end(), [&](std::size_t x, std::size_t y) {
                    return down ? pages[x].top < pages[y].top : pages[x].left < pages[y].left;
                });
                const auto at = std::size_t(std::find(line.begin(), line.end(), a) - line.begin());
                // Runs holding a, the fewest pages first.
                for (std::size_t length = 2; length <= line.size() && !spread; ++length)
                    for (std::size_t first = at + 1 >= length ? at + 1 - length : 0;
                         first <= at && first + length <= line.size() && !spread; ++first) {
                        std::vector<std::size_t> run(line.begin() + std::ptrdiff_t(first),
                                                     line.begin() + std::ptrdiff_t(first + length));
                        const std::optional<std::vector<xl::Rect>> parted = partedAnew(run, down);
                        if (!parted)
                            continue;
                        // The run's places in the pages' order, taken in the line's order.
                        std::vector<std::size_t> slots = run;
                        std::sort(slots.begin(), slots.end());
                        for (std::size_t i = 0; i < slots.size(); ++i)
                            pages[slots[i]] = (*parted)[i];
                        spread = true;
                    }
                if (spread)
                    break;
            }
        }
    }
}

} // namespace

PagePlan planPages(const PageInputs& in) {
    const xl::Rect& area = in.area;
    const double width = std::max(1.0, lengthOf(in.columnWidths));
    const double height = std::max(1.0, lengthOf(in.rowHeights));
    for (const PrintablePaper& paper : in.papers) {
        const int fit = std::min(
            100, int(std::floor(100 * std::min(paper.width / width, paper.height / height))));
        if (fit >= in.readableZoom)
            return {paper.size, paper.turned, fit, {area}};
    }
    // The even parting, unless its bands, parted across, take more pages than the greedy one, or
    // as many with more holding no block across its whole width (a heading's last columns);
    // the same with short bands above blocks taller than a page filling their pages, where that
    // cuts no more blocks on no more pages and leaves fewer pages under a quarter used.
    const auto parting = [&](const PrintablePaper& paper) {
        const auto chosen = [&](FillShort fillShort) {
            PartedPages even = pagesOn(in, paper, true, fillShort);
            PartedPages greedy = pagesOn(in, paper, false, fillShort);
            const auto rank = [](const PartedPages& p) {
                return std::pair(p.plan.pages.size(), p.partsOnly);
            };
            return rank(even) <= rank(greedy) ? even : greedy;
        };
        PartedPages plain = chosen(FillShort::None);
        // Where no band may fill its page, the pages filled are the plain ones, no fewer sparse.
        if (!mayFillShort(in, paper))
            return plain;
        PartedPages filled = chosen(FillShort::Every);
        const bool better = filled.cut <= plain.cut &&
                            filled.plan.pages.size() <= plain.plan.pages.size() &&
                            filled.sparse < plain.sparse;
        PartedPages best = better ? std::move(filled) : std::move(plain);
        // The first band alone filled (a heading sharing its page with the first rows of tall
        // tables, the bands below it cut where they fall, not where the pages after it would
        // end), where that takes fewer pages and cuts no more blocks.
        if (!in.fillsFirstBand)
            return best;
        PartedPages first = chosen(FillShort::First);
        if (first.cut <= best.cut && first.plan.pages.size() < best.plan.pages.size())
            best = std::move(first);
        return best;
    };
    PartedPages parted = parting(in.papers.front());
    // Blocks taller than the planner's page print whole, where they can, on its paper turned.
    const auto turned = std::find_if(in.papers.begin(), in.papers.end(), [&](const auto& p) {
        return p.turned && p.size == in.papers.front().size;
    });
    if (parted.cutBlocks > 0 && turned != in.papers.end()) {
        PartedPages other = parting(*turned);
        if (other.cutBlocks < parted.cutBlocks &&
            other.plan.pages.size() <= parted.plan.pages.size())
            parted = std::move(other);
    }
    const auto paper = std::find_if(in.papers.begin(), in.papers.end(), [&](const auto& p) {
        return p.size == parted.plan.paper && p.turned == parted.plan.turned;
    });
    if (in.joinsPages) {
        joinSmallPages(parted.plan.pages, in, *paper, parted.plan.zoom);
        shareLittlePages(parted.plan.pages, in, *paper, parted.plan.zoom);
        spreadBarePages(parted.plan.pages, in, *paper, parted.plan.zoom);
    }
    return parted.plan;
}

std::vector<std::pair<int, int>> columnsToHide(const xl::Rect& area,
                                               const std::vector<xl::Rect>& blocks) {
    std::vector<bool> used(std::size_t(area.columnCount()), false);
    for (const xl::Rect& b : blocks)
        for (int c = std::max(b.left, area.left); c <= std::min(b.right, area.right); ++c)
            used[std::size_t(c - area.left)] = true;
    std::vector<std::pair<int, int>> hidden;
    for (int i = 0; i < area.columnCount();) {
        if (used[std::size_t(i)]) {
            ++i;
            continue;
        }
        int end = i;
        while (end + 1 < area.columnCount() && !used[std::size_t(end + 1)])
            ++end;
        if (end > i)
            hidden.push_back({area.left + i + 1, area.left + end});
        i = end + 1;
    }
    return hidden;
}

namespace {

// Whether a stored cell may show a text: a cell without a value or formula (a format alone, as
// a pasted block leaves most) shows none, whatever its format.
bool mayShowText(const xl::Cell& cell) {
    return cell.formula != 0 || (cell.flags & xl::Cell::PendingFormula) || !cell.value.isEmpty();
}

} // namespace

std::vector<ShownText> shownTexts(xl::Worksheet& sheet, const std::vector<xl::Rect>& blocks) {
    // The merged areas by their top-left cells, looked up once.
    std::unordered_map<std::int64_t, xl::Rect> merged;
    for (const xl::Rect& m : sheet.merges())
        merged.emplace(cellKey(m.top, m.left), m);
    std::unordered_set<std::int64_t> seen;
    std::vector<ShownText> texts;
    for (const xl::Rect& block : blocks) {
        std::vector<xl::CellPos> cells;
        sheet.cellStore().forEach(block, [&](int row, const xl::Cell& cell) {
            if (mayShowText(cell) && seen.insert(cellKey(row, cell.column)).second)
                cells.push_back({row, cell.column});
        });
        for (const xl::CellPos& p : cells) {
            const xl::Range cell = sheet.cells(p.row, p.column);
            const QString text = cell.text().trimmed();
            if (text.isEmpty())
                continue;
            const auto area = merged.find(cellKey(p.row, p.column));
            texts.push_back({area != merged.end() ? area->second : xl::Rect::cell(p), text,
                             cell.font().size(), cell.shrinkToFit() && !cell.wrapText(),
                             cell.orientation() == int(xl::Orientation::Vertical)});
        }
    }
    return texts;
}

int readableZoom(xl::Worksheet& sheet, const std::vector<ShownText>& texts,
                 const std::vector<xl::Rect>& names) {
    std::unordered_set<std::int64_t> nameCells;
    for (const xl::Rect& n : names)
        nameCells.insert(cellKey(n.top, n.left));
    double zoom = 10;
    for (const ShownText& t : texts) {
        double size = t.size;
        if (t.shrinks) {
            double width = 0;
            for (int c = t.area.left; c <= t.area.right; ++c)
                width += printing::printedColumnWidth(sheet, c);
            size = std::min(size, std::max(1.0, width - kCellPadding) / printing::textEms(t.text));
        }
        const bool name = nameCells.contains(cellKey(t.area.top, t.area.left));
        zoom = std::max(
            zoom,
            100 * (name ? printing::kSmallestNamePoints : printing::kSmallestPrintedPoints) / size);
    }
    return int(std::ceil(zoom - 1e-9));
}

double rowHeightAt(const xl::Worksheet& sheet, const ShownText& text, bool name, int zoom) {
    const std::vector<ShownText> one{text};
    const TextFitting fitting(sheet, one,
                              name ? std::vector<xl::Rect>{text.area} : std::vector<xl::Rect>{});
    const FittedText& f = fitting.texts().front();
    return needsWrapping(f, zoom) ? wrapped(f, zoom).height() : textLineHeight(text.size);
}

double textLineHeight(double size) {
    return size * kLineHeight;
}

void fitRowsToText(xl::Worksheet& sheet, const std::vector<ShownText>& texts) {
    std::map<int, double> needed;
    for (const ShownText& t : texts) {
        // A text written downwards stacks its characters, each about its size high.
        const double need =
            t.downwards ? t.size * kStackedHeight * double(t.text.size()) : textLineHeight(t.size);
        if (t.area.rowCount() == 1) {
            needed[t.area.top] = std::max(needed[t.area.top], need);
            continue;
        }
        // A text over merged rows: the rows share what they lack.
        double total = 0;
        for (int r = t.area.top; r <= t.area.bottom; ++r)
            total += sheet.rowHeight(r);
        if (total >= need)
            continue;
        for (int r = t.area.top; r <= t.area.bottom; ++r)
            needed[r] =
                std::max(needed[r], sheet.rowHeight(r) + (need - total) / t.area.rowCount());
    }
    // Runs of rows that take the same height are set at once.
    auto it = needed.begin();
    while (it != needed.end()) {
        if (it->second <= sheet.rowHeight(it->first) + 0.01) {
            ++it;
            continue;
        }
        const int first = it->first;
        const double height = std::ceil(it->second * 4) / 4;
        int last = first;
        auto next = std::next(it);
        while (next != needed.end() && next->first == last + 1 &&
               std::ceil(next->second * 4) / 4 == height &&
               next->second > sheet.rowHeight(next->first) + 0.01) {
            last = next->first;
            ++next;
        }
        // The rows as one range, without an address to write and read back for each run.
        sheet.range(sheet.rows(first), sheet.rows(last)).setRowHeight(height);
        it = next;
    }
}

std::vector<std::pair<int, double>> lowerTextlessRows(xl::Worksheet& sheet, int first, int last,
                                                      const std::vector<ShownText>& texts,
                                                      double height) {
    std::vector<bool> holdsText(std::size_t(std::max(0, last - first + 1)), false);
    for (const ShownText& t : texts)
        for (int r = std::max(first, t.area.top); r <= std::min(last, t.area.bottom); ++r)
            holdsText[std::size_t(r - first)] = true;
    std::vector<std::pair<int, double>> lowered;
    for (int r = first; r <= last; ++r)
        if (!holdsText[std::size_t(r - first)] && !sheet.rowHidden(r) &&
            sheet.rowHeight(r) > height)
            lowered.push_back({r, sheet.rowHeight(r)});
    // Runs of rows are set at once.
    for (std::size_t i = 0; i < lowered.size();) {
        std::size_t j = i;
        while (j + 1 < lowered.size() && lowered[j + 1].first == lowered[j].first + 1)
            ++j;
        sheet.rows(u"%1:%2"_s.arg(lowered[i].first).arg(lowered[j].first)).setRowHeight(height);
        i = j + 1;
    }
    return lowered;
}

std::optional<int> onePageZoom(xl::Worksheet& sheet, const std::vector<xl::Rect>& blocks,
                               const std::vector<ShownText>& texts,
                               const std::vector<xl::Rect>& names, bool mayTurn) {
    return TextFitting(sheet, texts, names)
        .onePage(pageInputs(sheet, boundsOf(blocks), blocks, mayTurn));
}

int lowestReadableZoom(const xl::Worksheet& sheet, const std::vector<ShownText>& texts,
                       const std::vector<xl::Rect>& names) {
    return TextFitting(sheet, texts, names).lowest();
}

double oneLineSize(const xl::Worksheet& sheet, const xl::Rect& area, const QString& text) {
    return oneLineSizeOfEms(sheet, area, printing::textEms(text));
}

double oneLineSizeOfEms(const xl::Worksheet& sheet, const xl::Rect& area, double ems) {
    double width = 0;
    for (int c = area.left; c <= area.right; ++c)
        width += sheet.columnHidden(c) ? 0 : sheet.columnWidthPoints(c) * kNarrowColumns;
    return std::max(1.0, width - kCellPadding) / std::max(0.5, ems);
}

namespace {

// Whether the first page of `plan` is a band of rows on its own (no page beside it) carrying
// under a quarter of a page's length once its rows that hold no text are lowered to
// kHeadingEmptyRow (`holdsText`: one a row of the inputs' area): a heading above blocks that fill
// the page after it, however much room its lines leave between them.
bool firstPageAlone(const PageInputs& in, const PagePlan& plan,
                    const std::vector<bool>& holdsText) {
    if (plan.pages.size() < 2 || plan.pages[1].top <= plan.pages[0].bottom)
        return false;
    const auto paper = std::find_if(in.papers.begin(), in.papers.end(), [&](const auto& p) {
        return p.size == plan.paper && p.turned == plan.turned;
    });
    const xl::Rect& first = plan.pages.front();
    double lowered = 0;
    for (int r = first.top - in.area.top; r <= first.bottom - in.area.top; ++r) {
        const double height = in.rowHeights[std::size_t(r)];
        lowered += holdsText[std::size_t(r)] ? height : std::min(height, kHeadingEmptyRow);
    }
    return paper != in.papers.end() && lowered < kLeastPageShare * pageHeightAt(*paper, plan.zoom);
}

// Whether a page of `plan` carries under a quarter of a page: its share of a page's length times
// its share of the page's width, as a page's ink is measured (a band of two blocks where the
// others hold four carries half a page's length and half its width).
bool carriesLittle(const PageInputs& in, const PagePlan& plan) {
    const auto paper = std::find_if(in.papers.begin(), in.papers.end(), [&](const auto& p) {
        return p.size == plan.paper && p.turned == plan.turned;
    });
    if (paper == in.papers.end() || plan.pages.size() < 2)
        return false;
    const printing::CellLine rows = printing::cellsOfSizes(in.area.top, in.rowHeights);
    const printing::CellLine columns = printing::cellsOfSizes(in.area.left, in.columnWidths);
    const double length = pageHeightAt(*paper, plan.zoom);
    const double width = pageWidthAt(*paper, plan.zoom);
    return std::any_of(plan.pages.begin(), plan.pages.end(), [&](const xl::Rect& page) {
        return rows.span(page.top, page.bottom) / length *
                   std::min(1.0, columns.span(page.left, page.right) / width) <
               kLeastPageShare;
    });
}

// Where the sheet's first page at `zoom` holds a heading alone (firstPageAlone), the rows of the
// heading and of the row below it that hold no text lowered to kHeadingEmptyRow where the sheet
// then takes fewer pages at `zoom` (as they join, and no more before the joins) of the same paper
// in the same orientation, the heading no longer alone on its page; else the rows of
// the blocks too. With `littlePages`, a sheet with a page carrying under a quarter of a page
// (carriesLittle) lowers the rows of its blocks on the same condition (the little page then joins
// another). Where none takes fewer pages, the rows keep their heights. `rowsAt` gives the inputs'
// rows as they print at the scale. Returns whether rows were lowered.
template <typename RowsAt>
bool lowerHeadingRows(xl::Worksheet& sheet, const std::vector<xl::Rect>& blocks,
                      const std::vector<ShownText>& texts, bool mayTurn, int zoom,
                      const RowsAt& rowsAt, bool littlePages = false) {
    const xl::Rect area = boundsOf(blocks);
    // The pages before are weighed without the first band filling its page: a heading that the
    // rows lowered bring onto the first tables' page whole is not taken for one that shares it.
    const auto pages = [&](bool joins, bool fillsFirstBand = true) {
        PageInputs at = rowsAt(pageInputs(sheet, area, blocks, mayTurn));
        at.readableZoom = zoom;
        at.joinsPages = joins;
        at.fillsFirstBand = fillsFirstBand;
        return planPages(at);
    };
    std::vector<bool> holdsText(std::size_t(area.rowCount()), false);
    for (const ShownText& t : texts)
        for (int r = std::max(area.top, t.area.top); r <= std::min(area.bottom, t.area.bottom); ++r)
            holdsText[std::size_t(r - area.top)] = true;
    const auto alone = [&](const PagePlan& plan) {
        return firstPageAlone(rowsAt(pageInputs(sheet, area, blocks, mayTurn)), plan, holdsText);
    };
    const PagePlan before = pages(true, false);
    const bool headingAlone = alone(before);
    if (!headingAlone &&
        !(littlePages && carriesLittle(rowsAt(pageInputs(sheet, area, blocks, mayTurn)), before)))
        return false;
    const std::size_t parted = pages(false, false).pages.size();
    std::vector<std::pair<int, double>> lowered;
    std::vector<int> lasts{area.bottom};
    if (headingAlone)
        lasts.insert(lasts.begin(), before.pages[1].top - 1);
    for (const int last : lasts) {
        const std::vector<std::pair<int, double>> more =
            lowerTextlessRows(sheet, area.top, last, texts, kHeadingEmptyRow);
        lowered.insert(lowered.end(), more.begin(), more.end());
        const PagePlan after = pages(true);
        if (after.pages.size() < before.pages.size() && after.paper == before.paper &&
            after.turned == before.turned && !alone(after) && pages(false).pages.size() <= parted)
            return true;
    }
    for (const auto& [row, height] : lowered)
        sheet.rows(u"%1:%1"_s.arg(row)).setRowHeight(height);
    return false;
}

// The scale chosen for the sheet, `chosen`, with the heading's rows lowered where it holds the
// first page alone (lowerHeadingRows): the larger one at which one page then holds the sheet,
// if any.
int headingWithFirstBlocks(xl::Worksheet& sheet, const TextFitting& fitting,
                           const std::vector<ShownText>& texts, const std::vector<xl::Rect>& blocks,
                           bool mayTurn, int chosen) {
    const auto rowsAt = [&](const PageInputs& in) {
        return fitting.atZoom(in, chosen);
    };
    if (!lowerHeadingRows(sheet, blocks, texts, mayTurn, chosen, rowsAt))
        return chosen;
    return fitting.onePage(pageInputs(sheet, boundsOf(blocks), blocks, mayTurn)).value_or(chosen);
}

} // namespace

int fitTextsToPaper(xl::Worksheet& sheet, const std::vector<xl::Rect>& blocks,
                    const std::vector<ShownText>& texts, const std::vector<xl::Rect>& names,
                    bool mayTurn, bool joinsCounted) {
    const xl::Rect area = boundsOf(blocks);
    hideEmptyColumns(sheet, area, blocks);
    const TextFitting fitting(sheet, texts, names);
    PageInputs in = pageInputs(sheet, area, blocks, mayTurn);
    std::optional<int> zoom = fitting.onePage(in);
    // The rows between the blocks are hidden only where the blocks need their room.
    if (!zoom) {
        hideEmptyRows(sheet, area, blocks);
        in = pageInputs(sheet, area, blocks, mayTurn);
        zoom = fitting.onePage(in);
    }
    const int chosen = zoom ? *zoom
                            : headingWithFirstBlocks(sheet, fitting, texts, blocks, mayTurn,
                                                     fitting.fewestPages(in, joinsCounted));

    // The texts that take more lines at the chosen scale, and their rows.
    std::map<int, double> grown;
    for (const FittedText& f : fitting.texts()) {
        if (!needsWrapping(f, chosen))
            continue;
        const WrappedText w = wrapped(f, chosen);
        xl::Range cell = sheet.cells(f.text->area.top, f.text->area.left);
        cell.setShrinkToFit(false);
        cell.setWrapText(true);
        cell.font().setSize(w.size);
        if (f.text->heldByItsRows)
            continue;
        double& h = grown[f.text->area.top];
        h = std::max(h, w.height());
    }
    for (const auto& [row, height] : grown)
        if (height > sheet.rowHeight(row))
            sheet.rows(u"%1:%1"_s.arg(row)).setRowHeight(height);
    return chosen;
}

bool headingOnFirstBlocksPage(xl::Worksheet& sheet, const std::vector<xl::Rect>& blocks,
                              const std::vector<ShownText>& texts, int zoom) {
    hideEmptyColumns(sheet, boundsOf(blocks), blocks);
    return lowerHeadingRows(
        sheet, blocks, texts, false, zoom, [](const PageInputs& in) { return in; }, true);
}

PagePlan planOnPaper(xl::Worksheet& sheet, const std::vector<xl::Rect>& blocks, int zoom,
                     bool mayTurn) {
    const xl::Rect area = boundsOf(blocks);
    hideEmptyColumns(sheet, area, blocks);
    PageInputs in = pageInputs(sheet, area, blocks, mayTurn);
    in.readableZoom = zoom;
    return planPages(in);
}

namespace {

// The pages as one print area, their bounds, with a manual break before each row and each column
// a page begins at: a print area of an area a page holds too many to name (printing::setPageAreas).
// Every page's cells print, a page the plan made perhaps parted further by the breaks of others.
void printPagesInOneArea(xl::Worksheet& sheet, const std::vector<xl::Rect>& pages) {
    const xl::Rect bounds = boundsOf(pages);
    std::set<int> rows;
    std::set<int> columns;
    for (const xl::Rect& page : pages) {
        if (page.top > bounds.top)
            rows.insert(page.top);
        if (page.left > bounds.left)
            columns.insert(page.left);
    }
    printing::setPageAreas(sheet, printing::areaAddresses(sheet, {bounds}));
    printing::breakBeforeRows(sheet, {rows.begin(), rows.end()});
    printing::breakBeforeColumns(sheet, {columns.begin(), columns.end()});
}

} // namespace

PagePlan layOnPaper(xl::Worksheet& sheet, const std::vector<xl::Rect>& blocks, int zoom,
                    bool fillPage, bool mayTurn, const std::vector<xl::Rect>& listed) {
    xl::PageSetup setup = sheet.pageSetup();
    const xl::Rect area = boundsOf(blocks);
    hideEmptyColumns(sheet, area, blocks);
    PageInputs in = pageInputs(sheet, area, blocks, mayTurn);
    in.readableZoom = zoom;
    in.listed = listed;
    const PagePlan plan = planPages(in);

    if (fillPage && plan.pages.size() == 1)
        fillThePage(sheet, area, in, plan);

    setup.setPaperSize(plan.paper);
    if (plan.turned)
        setup.setOrientation(setup.orientation() == xl::PageOrientation::Landscape
                                 ? xl::PageOrientation::Portrait
                                 : xl::PageOrientation::Landscape);
    setup.setZoom(plan.zoom);
    setup.setOrder(xl::PageOrder::OverThenDown);
    setup.setPrintTitleRows(QString());
    setup.setPrintTitleColumns(QString());
    printing::removeAllBreaks(sheet);
    if (!printing::setPageAreas(sheet, printing::areaAddresses(sheet, plan.pages)))
        printPagesInOneArea(sheet, plan.pages);
    return plan;
}

} // namespace printsheets
