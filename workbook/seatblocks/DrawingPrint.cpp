#include "workbook/seatblocks/DrawingPrint.h"

#include "workbook/printing/CellLine.h"
#include "workbook/printing/PagePartition.h"
#include "workbook/printing/PrintArea.h"
#include "workbook/printing/PrintedPage.h"
#include "workbook/seatblocks/PagePacking.h"
#include "xl/drawing/GridGeometry.h"
#include "xl/drawing/ShapeData.h"
#include "xl/drawing/Shapes.h"
#include "xl/model/PageLayout.h"
#include "xl/model/PageSetup.h"
#include "xl/model/Range.h"
#include "xl/model/Worksheet.h"

#include <QStringList>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <utility>

using namespace Qt::StringLiterals;

namespace seatblocks {

namespace {

// How far beyond its edges a shape prints: half the widest outline the drawings give a shape.
constexpr double kStrokeReach = 1;
// How far beside a shape's ink its cell lines pass, so that another application's rounding of
// the cells' sizes keeps the line off the ink.
constexpr double kCellLineGap = 0.75;
// Shapes that nearly touch share their cells.
constexpr double kNarrowestCell = 1.5;
// The longest cell laid out between two shapes' edges, well within a row's and a column's limits.
constexpr double kTallestCell = 96;

using printing::CellLine;

// Cells `first` to `last` of a piece in one direction.
struct Extent {
    int first;
    int last;
};

// What a page that starts at a cell of a line `last` cells long cuts: the pieces that reach
// across to the cell from the one before.
printing::CutRule piecesCutAt(const std::vector<Extent>& pieces, int last) {
    std::vector<std::pair<int, int>> spans;
    spans.reserve(pieces.size());
    for (const Extent& e : pieces)
        spans.emplace_back(e.first, e.last);
    // The line's cells are 1 … last; cutsAcross counts from cell 0, which no piece holds.
    return [across = printing::cutsAcross(last + 1, spans)](int place) -> std::optional<int> {
        return across[std::size_t(place)];
    };
}

// The first cell of every page after the first along a line of cells, each page holding as many
// cells as `capacity` points take and ending before a cell that no piece reaches across to, where
// the page holds one, else before the cell the fewest pieces reach across to.
// With `skipEmpty`, a page after the first starts at the first cell from there that a piece
// covers, the cells between that none covers printing on no page.
std::vector<int> pageStarts(const CellLine& line, const std::vector<Extent>& pieces,
                            double capacity, bool skipEmpty = false) {
    const int last = line.last();
    const printing::PageFit fits = printing::fitsIn(line, capacity);
    const printing::CutRule cut = piecesCutAt(pieces, last);
    if (!skipEmpty)
        return printing::pageStarts(1, last, fits, cut);
    std::vector<int> starts;
    for (std::optional<int> next = printing::nextPageStart(1, last, fits, cut); next;
         next = printing::nextPageStart(starts.back(), last, fits, cut)) {
        int covered = last + 1;
        for (const Extent& e : pieces)
            if (e.last >= *next)
                covered = std::min(covered, std::max(*next, e.first));
        if (covered > last)
            break;
        starts.push_back(covered);
    }
    return starts;
}

// The band (0 for the first page) that cell `cell` prints on.
int bandOf(const std::vector<int>& starts, int cell) {
    return int(std::upper_bound(starts.begin(), starts.end(), cell) - starts.begin());
}

struct Pages {
    int scale = 100;
    std::vector<int> rowStarts;
    std::vector<int> columnStarts;  // over all the rows, for pages broken by manual breaks
    std::vector<xl::Rect> printing; // the pages that print a piece, across, then down
    bool whole = false;             // every piece printed whole on one page
    int spare = 0;                  // pages little used where the page before has room for them

    // Better: every piece whole before a piece cut, then fewer pages counting each little-used
    // page twice (a page saved that leaves two pages little used reads no better), then fewer
    // pages, then a larger scale on a tie (as the scales are tried upwards).
    bool atLeastAsGoodAs(const Pages& other) const {
        if (whole != other.whole)
            return whole;
        const std::size_t weighed = printing.size() + std::size_t(spare);
        const std::size_t otherWeighed = other.printing.size() + std::size_t(other.spare);
        if (weighed != otherWeighed)
            return weighed < otherWeighed;
        return printing.size() <= other.printing.size();
    }
};

// A page of the print: the part inside the margins and the paper around it, in points, in the
// orientation it prints in.
struct PrintedPaper {
    printing::PrintedPage page;
    double width = 0;
    double height = 0;
    double topMargin = 0;
};

std::vector<Extent> acrossOf(const std::vector<xl::Rect>& pieces) {
    std::vector<Extent> across;
    for (const xl::Rect& p : pieces)
        across.push_back({p.left, p.right});
    return across;
}

// The cells of band `i` of a line parted at `starts`.
Extent bandCells(const std::vector<int>& starts, std::size_t i, int last) {
    return {i == 0 ? 1 : starts[i - 1], i < starts.size() ? starts[i] - 1 : last};
}

// The pieces that a page starting at one of `starts` cuts.
int piecesCut(const std::vector<int>& starts, const std::vector<xl::Rect>& pieces) {
    return int(std::count_if(pieces.begin(), pieces.end(), [&](const xl::Rect& p) {
        const auto next = std::upper_bound(starts.begin(), starts.end(), p.left);
        return next != starts.end() && *next <= p.right;
    }));
}

// The pages of rows `rowBand` that print `pieces` (those in the rows), parted across.
struct PageRow {
    Extent rows;
    std::vector<int> starts;
    std::vector<xl::Rect> pieces;
};

PageRow pageRowOf(const Extent& rowBand, const std::vector<xl::Rect>& pieces,
                  const CellLine& columns, double pageWidth) {
    PageRow row{rowBand, {}, {}};
    for (const xl::Rect& p : pieces)
        if (p.top <= rowBand.last && p.bottom >= rowBand.first)
            row.pieces.push_back(p);
    row.starts = pageStarts(columns, acrossOf(row.pieces), pageWidth);
    return row;
}

// The rows of pages of a band of rows: the band's pieces parted across together, or where that
// cuts a piece, each run of pieces that share rows (the title, the guidance panel, a row of
// tables) parted on its own where that cuts fewer.
std::vector<PageRow> pageRowsOf(const Extent& rowBand, const std::vector<xl::Rect>& pieces,
                                const CellLine& columns, double pageWidth) {
    const PageRow together = pageRowOf(rowBand, pieces, columns, pageWidth);
    const int cut = piecesCut(together.starts, together.pieces);
    if (cut == 0)
        return {together};
    std::vector<xl::Rect> sorted = together.pieces;
    std::sort(sorted.begin(), sorted.end(),
              [](const xl::Rect& a, const xl::Rect& b) { return a.top < b.top; });
    std::vector<Extent> runs;
    for (const xl::Rect& p : sorted) {
        if (!runs.empty() && p.top <= runs.back().last)
            runs.back().last = std::max(runs.back().last, std::min(p.bottom, rowBand.last));
        else
            runs.push_back({std::max(p.top, rowBand.first), std::min(p.bottom, rowBand.last)});
    }
    std::vector<PageRow> apart;
    int cutApart = 0;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const Extent rows{i == 0 ? rowBand.first : runs[i - 1].last + 1,
                          i + 1 < runs.size() ? runs[i].last : rowBand.last};
        apart.push_back(pageRowOf(rows, pieces, columns, pageWidth));
        cutApart += piecesCut(apart.back().starts, apart.back().pieces);
    }
    return cutApart < cut ? apart : std::vector<PageRow>{together};
}

xl::Rect transposed(const xl::Rect& r) {
    return {r.left, r.top, r.right, r.bottom};
}

// The pages gathered around their pieces (PagePacking.h), each from the leftmost piece not yet
// printed (then the highest), in reading order.
std::vector<xl::Rect> columnsFirstPackedPages(const std::vector<xl::Rect>& pieces,
                                              const std::function<bool(const xl::Rect&)>& fits) {
    std::vector<xl::Rect> across;
    for (const xl::Rect& p : pieces)
        across.push_back(transposed(p));
    std::vector<xl::Rect> pages =
        packedPages(across, [&](const xl::Rect& r) { return fits(transposed(r)); });
    for (xl::Rect& page : pages)
        page = transposed(page);
    // Printed in reading order all the same.
    std::sort(pages.begin(), pages.end(), [](const xl::Rect& a, const xl::Rect& b) {
        return std::pair(a.top, a.left) < std::pair(b.top, b.left);
    });
    return pages;
}

// A page under this share of its paper reads as little used.
constexpr double kLeastPaperShare = 0.25;
// The most parts of a drawing that cutPages weighs before it gives up (a part is the rectangle
// around some of the pieces): a few thousand for the largest plans.
constexpr std::size_t kMostCutParts = 20000;

// The pages of `pieces` cut by lines that cross no piece, each part cut again until one page
// holds it: of all such cuttings, the one of the fewest pages, then of the fewest pages under a
// quarter of their paper (`paperShare`), then whose least-used page takes the most paper, so that
// a wide drawing's last strip of columns does not hold one column of tables where the strips
// could share them out. The pages in reading order (by their tops, then their lefts); nothing
// where some part can be neither cut nor held by a page, or where there are too many parts to
// weigh.
class CutPlanner {
public:
    CutPlanner(const std::vector<xl::Rect>& pieces, std::function<bool(const xl::Rect&)> fits,
               std::function<double(const xl::Rect&)> paperShare)
        : pieces_(pieces)
        , fits_(std::move(fits))
        , paperShare_(std::move(paperShare)) {}

    std::optional<std::vector<xl::Rect>> pages() {
        std::vector<std::size_t> all(pieces_.size());
        for (std::size_t i = 0; i < all.size(); ++i)
            all[i] = i;
        if (all.empty() || !solve(all).cost.held || tooMany_)
            return std::nullopt;
        std::vector<xl::Rect> pages;
        collect(all, pages);
        std::sort(pages.begin(), pages.end(), [](const xl::Rect& a, const xl::Rect& b) {
            return std::pair(a.top, a.left) < std::pair(b.top, b.left);
        });
        return pages;
    }

private:
    struct Cost {
        bool held = false; // every piece whole on a page
        int pages = 0;
        int littleUsed = 0;
        double least = 0; // the share of its paper the least-used page takes

        bool betterThan(const Cost& other) const {
            if (held != other.held)
                return held;
            if (pages != other.pages)
                return pages < other.pages;
            if (littleUsed != other.littleUsed)
                return littleUsed < other.littleUsed;
            return least > other.least;
        }
        Cost with(const Cost& other) const {
            return {held && other.held, pages + other.pages, littleUsed + other.littleUsed,
                    std::min(least, other.least)};
        }
    };
    enum class Cut { None, Rows, Columns };
    struct Choice {
        Cost cost;
        Cut cut = Cut::None;
        std::size_t after = 0; // how many of the part's pieces, sorted along the cut, go first
    };

    xl::Rect around(const std::vector<std::size_t>& part) const {
        xl::Rect r = pieces_[part.front()];
        for (std::size_t i : part)
            r = r.united(pieces_[i]);
        return r;
    }
    static std::array<int, 4> keyOf(const xl::Rect& r) {
        return {r.top, r.left, r.bottom, r.right};
    }
    // The part's pieces in the order a cut across `cut` parts them.
    std::vector<std::size_t> sortedFor(std::vector<std::size_t> part, Cut cut) const {
        std::sort(part.begin(), part.end(), [&](std::size_t a, std::size_t b) {
            return cut == Cut::Rows ? pieces_[a].top < pieces_[b].top
                                    : pieces_[a].left < pieces_[b].left;
        });
        return part;
    }

    // The best way to print `part`: a page of its own where one holds it, else the best cut.
    // A part cut by lines is the set of the pieces inside the rectangle around it, which names it.
    Choice solve(const std::vector<std::size_t>& part) {
        const xl::Rect box = around(part);
        if (const auto known = choices_.find(keyOf(box)); known != choices_.end())
            return known->second;
        Choice best;
        if (fits_(box)) {
            const double share = paperShare_(box);
            best.cost = {true, 1, share < kLeastPaperShare ? 1 : 0, share};
        } else if (choices_.size() >= kMostCutParts) {
            tooMany_ = true;
        } else {
            for (const Cut cut : {Cut::Rows, Cut::Columns}) {
                const std::vector<std::size_t> sorted = sortedFor(part, cut);
                int reach = 0; // the last cell the pieces before the next one reach
                for (std::size_t k = 0; k + 1 < sorted.size() && !tooMany_; ++k) {
                    const xl::Rect& p = pieces_[sorted[k]];
                    reach = std::max(reach, cut == Cut::Rows ? p.bottom : p.right);
                    const xl::Rect& next = pieces_[sorted[k + 1]];
                    if (reach >= (cut == Cut::Rows ? next.top : next.left))
                        continue;
                    const Cost cost =
                        solve({sorted.begin(), sorted.begin() + std::ptrdiff_t(k) + 1})
                            .cost.with(
                                solve({sorted.begin() + std::ptrdiff_t(k) + 1, sorted.end()}).cost);
                    if (best.cut == Cut::None || cost.betterThan(best.cost))
                        best = {cost, cut, k + 1};
                }
            }
        }
        choices_[keyOf(box)] = best;
        return best;
    }

    void collect(const std::vector<std::size_t>& part, std::vector<xl::Rect>& pages) const {
        const Choice& choice = choices_.at(keyOf(around(part)));
        if (choice.cut == Cut::None) {
            pages.push_back(around(part));
            return;
        }
        const std::vector<std::size_t> sorted = sortedFor(part, choice.cut);
        const auto middle = sorted.begin() + std::ptrdiff_t(choice.after);
        collect({sorted.begin(), middle}, pages);
        collect({middle, sorted.end()}, pages);
    }

    const std::vector<xl::Rect>& pieces_;
    std::function<bool(const xl::Rect&)> fits_;
    std::function<double(const xl::Rect&)> paperShare_;
    std::map<std::array<int, 4>, Choice> choices_;
    bool tooMany_ = false;
};

// How the pages of a print at `scale` take their paper.
struct PaperMeasure {
    const CellLine& columns;
    const CellLine& rows;
    const PrintedPaper& paper;
    int scale;

    // Whether one page holds the cells of `r`.
    bool fits(const xl::Rect& r) const {
        return columns.span(r.left, r.right) <= paper.page.width * 100 / scale &&
               rows.span(r.top, r.bottom) <= printing::rowsPerPage(paper.page.height, scale);
    }
    // Where the cells of `r` stand on their paper.
    PaperUse use(const xl::Rect& r) const {
        const double wide = columns.span(r.left, r.right) * scale / 100 / paper.width;
        const double high = rows.span(r.top, r.bottom) * scale / 100 / paper.height;
        const double top = paper.topMargin / paper.height;
        return PaperUse{wide * high, top, top + high};
    }
    // The pages of `printed` little used where the page before has room for them (sparePages).
    int spare(const std::vector<xl::Rect>& printed) const {
        std::vector<PaperUse> uses;
        for (const xl::Rect& r : printed)
            uses.push_back(use(r));
        return sparePages(uses);
    }
    // The share of its paper that the least-used page of `printed` takes.
    double least(const std::vector<xl::Rect>& printed) const {
        double least = 1;
        for (const xl::Rect& r : printed)
            least = std::min(least, use(r).span);
        return least;
    }
};

// The pages down parted first; then each row of pages across by the pieces it holds, so that
// the head rows and the rows of tables each part their own columns.
Pages pagesAt(int scale, const CellLine& columns, const CellLine& rows,
              const std::vector<xl::Rect>& pieces, const PrintedPaper& paper) {
    const printing::PrintedPage& page = paper.page;
    const double pageWidth = page.width * 100 / scale;
    std::vector<Extent> down;
    for (const xl::Rect& p : pieces)
        down.push_back({p.top, p.bottom});
    Pages pages;
    pages.scale = scale;
    const double pageHeight = printing::rowsPerPage(page.height, scale);
    pages.rowStarts = pageStarts(rows, down, pageHeight);
    pages.columnStarts = pageStarts(columns, acrossOf(pieces), pageWidth);
    // The pages that print: rows without a piece between two pages left out.
    const std::vector<int> printedRowStarts = pageStarts(rows, down, pageHeight, true);
    for (std::size_t r = 0; r <= printedRowStarts.size(); ++r)
        for (const PageRow& row :
             pageRowsOf(bandCells(printedRowStarts, r, rows.last()), pieces, columns, pageWidth)) {
            std::vector<bool> printing(row.starts.size() + 1, false);
            for (const xl::Rect& p : row.pieces)
                for (int c = bandOf(row.starts, p.left); c <= bandOf(row.starts, p.right); ++c)
                    printing[std::size_t(c)] = true;
            for (std::size_t c = 0; c < printing.size(); ++c)
                if (printing[c]) {
                    const Extent columnBand = bandCells(row.starts, c, columns.last());
                    // The page's rows from its first piece's to its last one's.
                    Extent printed{row.rows.last, row.rows.first};
                    for (const xl::Rect& p : row.pieces)
                        if (p.left <= columnBand.last && p.right >= columnBand.first) {
                            printed.first =
                                std::min(printed.first, std::max(p.top, row.rows.first));
                            printed.last =
                                std::max(printed.last, std::min(p.bottom, row.rows.last));
                        }
                    pages.printing.push_back(
                        {printed.first, columnBand.first, printed.last, columnBand.last});
                }
        }
    // Pages gathered around their pieces wherever these stand, where they print every piece
    // whole and take no more pages, or where the rows and columns parted one after the other cut
    // a piece.
    const PaperMeasure measure{columns, rows, paper, scale};
    const auto fits = [&](const xl::Rect& r) {
        return measure.fits(r);
    };
    // Gathered from the highest piece, and from the leftmost: a floor plan's tables may stand
    // nearer each other down its columns than across its rows.
    bool gathered = false;
    for (std::vector<xl::Rect> packed :
         {packedPages(pieces, fits), columnsFirstPackedPages(pieces, fits)}) {
        const bool parted = printsEveryPieceWholeOnce(pages.printing, pieces);
        if (printsEveryPieceWholeOnce(packed, pieces) &&
            (!parted || packed.size() < pages.printing.size() ||
             (!gathered && packed.size() == pages.printing.size()))) {
            pages.printing = std::move(packed);
            gathered = true;
        }
    }
    // Where a page's cells take a little of its paper, it is shared with a page near it where
    // one page holds both, or the two are parted anew (PagePacking.h): a last row or column of
    // tables does not stand alone on a page the one before had room for.
    pages.spare = measure.spare(pages.printing);
    if (pages.spare > 0 && printsEveryPieceWholeOnce(pages.printing, pieces)) {
        std::vector<xl::Rect> balanced = balancedPages(
            pages.printing, pieces, fits, [&](const xl::Rect& r) { return measure.use(r).span; });
        const int spare = measure.spare(balanced);
        if (printsEveryPieceWholeOnce(balanced, pieces) &&
            (balanced.size() < pages.printing.size() ||
             (balanced.size() == pages.printing.size() && spare < pages.spare))) {
            pages.printing = std::move(balanced);
            pages.spare = spare;
        }
    }
    pages.whole = printsEveryPieceWholeOnce(pages.printing, pieces);
    return pages;
}

// `pages` cut anew through the drawing by lines between its pieces (CutPlanner), where they are
// still little used and the cut pages print every piece whole on no more pages, leaving fewer of
// them little used, or as many whose least-used page takes more of its paper.
void cutAnew(Pages& pages, const std::vector<xl::Rect>& pieces, const PaperMeasure& measure) {
    if (pages.spare == 0 && measure.least(pages.printing) >= kLeastPaperShare)
        return;
    std::optional<std::vector<xl::Rect>> cut =
        CutPlanner(
            pieces, [&](const xl::Rect& r) { return measure.fits(r); },
            [&](const xl::Rect& r) { return measure.use(r).span; })
            .pages();
    if (!cut || !printsEveryPieceWholeOnce(*cut, pieces))
        return;
    const int spare = measure.spare(*cut);
    const bool better =
        !pages.whole || cut->size() < pages.printing.size() ||
        (cut->size() == pages.printing.size() &&
         (spare < pages.spare ||
          (spare == pages.spare && measure.least(*cut) > measure.least(pages.printing))));
    if (better) {
        pages.printing = std::move(*cut);
        pages.spare = spare;
        pages.whole = true;
    }
}

// Whether a shape puts ink on the paper: a fill, an outline, a picture or a text that is not
// blank (a name box of free seats shows none of these).
bool printsInk(const xl::drawing::ShapeNode& node) {
    bool ink = false;
    xl::drawing::forEachLeaf(node, [&](const xl::drawing::ShapeNode& leaf) {
        if (!leaf.visible)
            return;
        const bool text = leaf.text && std::any_of(leaf.text->runs.begin(), leaf.text->runs.end(),
                                                   [](const xl::drawing::TextRun& run) {
                                                       return !run.text.trimmed().isEmpty();
                                                   });
        ink = ink || leaf.fill.visible || leaf.line.visible || text ||
              leaf.kind == xl::drawing::NodeKind::Picture;
    });
    return ink;
}

void printOnOnePage(xl::PageSetup& setup) {
    setup.setZoom(std::nullopt);
    setup.setFitToPagesWide(1);
    setup.setFitToPagesTall(1);
}

// Where the top-level shapes that print something put ink, their outlines' strokes included.
std::vector<xl::drawing::Box> inkedShapeBoxes(const xl::Worksheet& sheet) {
    const xl::drawing::Shapes& shapes = sheet.shapes();
    std::vector<xl::drawing::Box> boxes;
    for (int i = 1; i <= shapes.count(); ++i) {
        const xl::drawing::Shape shape = shapes.item(i);
        if (!shape.visible() || !printsInk(shape.data()))
            continue;
        const xl::drawing::Box box = shape.visualBounds();
        boxes.push_back({box.left - kStrokeReach, box.top - kStrokeReach,
                         box.width + 2 * kStrokeReach, box.height + 2 * kStrokeReach});
    }
    return boxes;
}

// The cell lines, in points from the sheet's edge, that pass beside every box's two edges along
// one direction (`low` and `high` give a box's edges), no cell narrower than kNarrowestCell nor
// wider than `widest`.
std::vector<double> cellLinesBeside(const std::vector<xl::drawing::Box>& boxes,
                                    double (*low)(const xl::drawing::Box&),
                                    double (*high)(const xl::drawing::Box&), double widest) {
    std::vector<double> edges;
    for (const xl::drawing::Box& box : boxes) {
        edges.push_back(low(box) - kCellLineGap);
        edges.push_back(high(box) + kCellLineGap);
    }
    std::sort(edges.begin(), edges.end());
    std::vector<double> lines;
    double last = 0;
    for (const double edge : edges) {
        if (edge < last + kNarrowestCell)
            continue;
        const int parts = int(std::ceil((edge - last) / widest));
        for (int k = 1; k <= parts; ++k)
            lines.push_back(last + (edge - last) * k / parts);
        last = edge;
    }
    return lines;
}

// The cells between `lines` in whole pixels, each line on the pixel nearest to it so that the
// roundings do not add up, no cell under a pixel.
std::vector<int> cellPixels(const std::vector<double>& lines) {
    std::vector<int> pixels;
    int last = 0;
    for (const double line : lines) {
        const int at = std::max(last + 1, int(std::lround(line / xl::kPointsPerPixel)));
        pixels.push_back(at - last);
        last = at;
    }
    return pixels;
}

// The cells (from 1) of each size in `pixels`, as the address of their runs that `run` writes.
std::map<int, QString> cellsBySize(const std::vector<int>& pixels,
                                   const std::function<QString(int, int)>& run) {
    std::map<int, QStringList> runs;
    for (std::size_t i = 0; i < pixels.size();) {
        std::size_t end = i + 1;
        while (end < pixels.size() && pixels[end] == pixels[i])
            ++end;
        runs[pixels[i]] << run(int(i) + 1, int(end));
        i = end;
    }
    std::map<int, QString> addresses;
    for (const auto& [size, list] : runs)
        addresses[size] = list.join(u',');
    return addresses;
}

} // namespace

void alignCellLinesWithShapes(xl::Worksheet& sheet) {
    const std::vector<xl::drawing::Box> boxes = inkedShapeBoxes(sheet);
    if (boxes.empty())
        return;
    const std::vector<int> rowPixels = cellPixels(cellLinesBeside(
        boxes, [](const xl::drawing::Box& b) { return b.top; },
        [](const xl::drawing::Box& b) { return b.bottom(); }, kTallestCell));
    const std::vector<int> columnPixels = cellPixels(cellLinesBeside(
        boxes, [](const xl::drawing::Box& b) { return b.left; },
        [](const xl::drawing::Box& b) { return b.right(); }, kTallestCell));
    // The shapes stay where they stand while their cells change size.
    xl::drawing::Shapes& shapes = sheet.shapes();
    std::vector<xl::drawing::Placement> placements;
    for (int i = 1; i <= shapes.count(); ++i) {
        xl::drawing::Shape shape = shapes.item(i);
        placements.push_back(shape.placement());
        shape.setPlacement(xl::drawing::Placement::FreeFloating);
    }
    // One change for all the cells of a size: each change carries every shape's anchors.
    for (const auto& [pixels, address] :
         cellsBySize(rowPixels, [](int from, int to) { return u"%1:%2"_s.arg(from).arg(to); }))
        sheet.range(address).setRowHeight(pixels * xl::kPointsPerPixel);
    for (const auto& [pixels, address] : cellsBySize(columnPixels, [](int from, int to) {
             return xl::columnLetters(from) + u':' + xl::columnLetters(to);
         }))
        sheet.range(address).setColumnWidth(xl::columnCharactersFromPixels(pixels));
    for (int i = 1; i <= shapes.count(); ++i)
        shapes.item(i).setPlacement(placements[std::size_t(i) - 1]);
}

std::vector<xl::Rect> shapePieces(const xl::Worksheet& sheet) {
    const xl::drawing::GridGeometry geometry = sheet.geometry();
    std::vector<xl::Rect> pieces;
    for (const xl::drawing::Box& box : inkedShapeBoxes(sheet)) {
        // The cell a right or bottom edge ends in, not the one it touches.
        const double inside = std::min(0.01, std::min(box.width, box.height) / 2);
        const auto column = [&](double x) {
            return std::max(1, geometry.columnAt(std::max(0.0, x)).index);
        };
        const auto row = [&](double y) {
            return std::max(1, geometry.rowAt(std::max(0.0, y)).index);
        };
        pieces.push_back({row(box.top), column(box.left), row(box.bottom() - inside),
                          column(box.right() - inside)});
    }
    return pieces;
}

std::optional<double> smallestShapeText(const xl::Worksheet& sheet) {
    std::optional<double> smallest;
    const xl::drawing::Shapes& shapes = sheet.shapes();
    for (int i = 1; i <= shapes.count(); ++i) {
        const xl::drawing::Shape shape = shapes.item(i);
        if (!shape.visible())
            continue;
        xl::drawing::forEachLeaf(shape.data(), [&](const xl::drawing::ShapeNode& leaf) {
            if (!leaf.visible || !leaf.text)
                return;
            for (const xl::drawing::TextRun& run : leaf.text->runs)
                if (!run.text.trimmed().isEmpty())
                    smallest = std::min(smallest.value_or(run.font.size), run.font.size);
        });
    }
    return smallest;
}

std::vector<int> onePagePapers() {
    return {xl::paper::kB4, xl::paper::kA3};
}

void fitDrawingPrint(xl::Worksheet& sheet, const std::vector<xl::Rect>& pieces, int readableScale,
                     const std::vector<int>& largerPapers) {
    xl::PageSetup setup = sheet.pageSetup();
    printing::removeAllBreaks(sheet);
    if (pieces.empty()) {
        setup.setPrintArea(QString());
        printOnOnePage(setup);
        return;
    }
    int lastRow = 1, lastColumn = 1;
    for (const xl::Rect& p : pieces) {
        lastRow = std::max(lastRow, p.bottom);
        lastColumn = std::max(lastColumn, p.right);
    }
    setup.setPrintArea(sheet.range(sheet.cells(1, 1), sheet.cells(lastRow, lastColumn)).address());
    const std::optional<printing::PaperSides> paper = printing::paperSides(setup.paperSize());
    if (!paper) {
        printOnOnePage(setup);
        return;
    }
    const CellLine columns = printing::printedColumns(sheet, 1, lastColumn);
    const CellLine rows = printing::printedRows(sheet, 1, lastRow);
    const int readable = std::clamp(readableScale, printing::kLeastScale, printing::kLargestScale);
    // The sheet's own orientation first, the other one where it prints on fewer pages: a floor
    // plan taller than wide takes half the landscape pages in portrait.
    const xl::PageOrientation own = setup.orientation();
    const xl::PageOrientation other = own == xl::PageOrientation::Landscape
                                          ? xl::PageOrientation::Portrait
                                          : xl::PageOrientation::Landscape;
    // The sides of the paper swapped print the page in the other orientation.
    const auto pageIn = [&](xl::PageOrientation orientation) {
        return printing::printedPage(
            setup,
            orientation == own ? *paper : printing::PaperSides{paper->longSide, paper->shortSide});
    };
    const auto fitsOnOnePage = [&](const printing::PrintedPage& page) {
        return std::min(100 * page.width / std::max(1.0, columns.span(1, lastColumn)),
                        100 * page.height * printing::kUsableShare /
                            std::max(1.0, rows.span(1, lastRow))) >= readable;
    };
    for (const xl::PageOrientation orientation : {own, other})
        if (fitsOnOnePage(pageIn(orientation))) {
            setup.setOrientation(orientation);
            printOnOnePage(setup);
            return;
        }
    // A plan a little larger than its paper reads whole on one page of a larger one, before it
    // is parted over pages of its own.
    for (const int larger : largerPapers) {
        const std::optional<printing::PaperSides> sides = printing::paperSides(larger);
        if (!sides || sides->longSide <= paper->longSide)
            continue;
        for (const xl::PageOrientation orientation : {own, other})
            if (fitsOnOnePage(printing::printedPage(
                    setup, orientation == own
                               ? *sides
                               : printing::PaperSides{sides->longSide, sides->shortSide}))) {
                setup.setPaperSize(larger);
                setup.setOrientation(orientation);
                printOnOnePage(setup);
                return;
            }
    }
    const auto paperIn = [&](xl::PageOrientation orientation) {
        const printing::PrintedPage page = pageIn(orientation);
        return PrintedPaper{page, page.width + setup.leftMargin() + setup.rightMargin(),
                            page.height + setup.topMargin() + setup.bottomMargin(),
                            setup.topMargin()};
    };
    const auto fewestPages = [&](const PrintedPaper& printed) {
        Pages best;
        for (int scale = readable; scale <= 100; ++scale) {
            Pages pages = pagesAt(scale, columns, rows, pieces, printed);
            if (best.printing.empty() || pages.atLeastAsGoodAs(best))
                best = std::move(pages);
        }
        cutAnew(best, pieces, {columns, rows, printed, best.scale});
        return best;
    };
    Pages best = fewestPages(paperIn(own));
    if (Pages turned = fewestPages(paperIn(other)); !best.atLeastAsGoodAs(turned)) {
        best = std::move(turned);
        setup.setOrientation(other);
    }
    setup.setZoom(best.scale);
    setup.setOrder(xl::PageOrder::OverThenDown);
    // A page an area, so that no page without a piece prints, in reading order; where the list
    // would pass the length of a name's formula the spreadsheet application reads, one area
    // broken into its pages.
    if (printing::setPageAreas(sheet, printing::areaAddresses(sheet, best.printing)))
        return;
    printing::breakBeforeColumns(sheet, best.columnStarts);
    printing::breakBeforeRows(sheet, best.rowStarts);
}

} // namespace seatblocks
