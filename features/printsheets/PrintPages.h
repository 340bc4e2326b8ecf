#pragma once

// How a print sheet is laid on paper. The chart, the serving table and the gift order are pictures
// of the hall's tables made of blocks (a table's block, the title, the guidance, the head table)
// that a page edge must never cut. A sheet prints on one page of the planner's paper, or of a
// larger one up to A3, at the largest scale that fits, as long as its words stay readable there;
// otherwise on as many pages of the planner's paper as it takes, at the smallest readable scale,
// each page a print area of whole blocks, in reading order (left to right, then down). Columns
// that hold no block are hidden, but for one that keeps its neighbours apart.

#include "xl/core/CellAddress.h"
#include "xl/model/PageLayout.h"

#include <QString>
#include <optional>
#include <utility>
#include <vector>

namespace xl {
class Worksheet;
}

namespace printsheets {

// The smallest sizes a sheet's texts are given are kept this much above the bounds they must
// print at, for the rounding of the fonts an application prints them in.
inline constexpr double kSizeMargin = 1.03;

// A paper's printable width and height in points (its size less the margins), in the sheet's
// orientation.
struct PrintablePaper {
    int size = xl::paper::kA4;
    double width = 0;
    double height = 0;
    bool turned = false; // in the other orientation than the sheet's
};

struct PageInputs {
    xl::Rect area;                    // the rows and columns measured, from their top-left cell
    std::vector<double> columnWidths; // printed widths at 100 %, one a column of `area` (0: hidden)
    std::vector<double> rowHeights;   // one a row of `area` (0: hidden)
    std::vector<xl::Rect> blocks;     // what a page edge never cuts
    // The planner's paper first, then the larger papers a sheet of one page may take.
    std::vector<PrintablePaper> papers;
    int readableZoom = 100; // below this percent a word or a name prints too small
    // Whether a page carrying little joins another (planPages); fitTextsToPaper may count a
    // scale's pages without the joins.
    bool joinsPages = true;
    // Whether the first band of rows alone may take a page's full length (planPages).
    bool fillsFirstBand = true;
    // The cells of the names the sheet lists (a guest's seat line that holds a name): a page that
    // meets none of them lists nobody (planPages parts its line of pages anew where it can).
    // None: every page is taken to list someone.
    std::vector<xl::Rect> listed;
};

struct PagePlan {
    int paper = xl::paper::kA4;
    bool turned = false; // the page turned to the other orientation
    int zoom = 100;
    std::vector<xl::Rect> pages; // each page's print area, in reading order
};

// One page of the first paper it fits on at the readable scale or more (at most 100 %); else pages
// of the first paper at the readable scale: bands of whole rows of blocks, each cut between
// columns no block crosses, the bands and the pages across a band as even as their count allows,
// every page trimmed to its blocks and pages without a block left out. Where a band's blocks part
// across only between rows, the rows below are parted anew; where runs of columns that no block
// crosses, each parted down on its own, take fewer pages or fewer pages under a quarter used, the
// rows are parted so. A block larger than a page is cut where the page ends (or in the page's
// later half where the fewest other blocks cross, where that takes no more pages; and evenly
// where the last page would be under a quarter used), unless the first paper turned (when it is
// among the papers) cuts fewer blocks on no more pages: then the pages are of the paper turned.
// A block wider than a page (a heading) is cut where each of the band's pages across still holds a
// block whole, where that takes no more pages and cuts no more blocks: no page holds only a part
// of it. Blocks that a page holds whole but that overlap down past a page's length (a table
// linked down beside the tables of two grid rows) are parted in runs of columns that no block
// crosses, each run parted down on its own, where no page edge then cuts such a block and the
// rows take no more pages.
// A band of rows that a clean cut leaves under a quarter of a page, above blocks that no page
// holds whole, takes the page's full length instead (a heading shares its page with the first rows
// of tall tables), where that cuts no more blocks on no more pages with fewer pages under a
// quarter used; the first band alone so, the rows below it parted as they fall, where that cuts
// no more blocks on fewer pages (unless `fillsFirstBand` is off). A page then carrying under a
// quarter of a page's length or width joins another where the two fit one page and the page holding
// both cuts no block and prints none twice; a page then under a quarter used (its length's share
// times its width's) and a page beside it that together hold their blocks whole and meet no other
// page are parted anew between their blocks where neither page is then under a quarter used (a
// block that an edge of the two pages already cuts counted as the part they print; unless
// `joinsPages` is off). Last, a page that lists nobody (`listed`) and the pages of its line (those
// beside it across, or above and below it down) that together meet no other page and hold their
// blocks whole (or, across the line, the part of a block the pages past the line's edges cut) are
// parted anew between those blocks into as many pages, none listing nobody and no more carrying
// under a quarter of a page, where such a parting exists (a table nobody sits at shares a page
// with one that has guests). Unless `joinsPages` is off.
PagePlan planPages(const PageInputs& inputs);

// Part of planPages, once its pages are joined: where two pages of `pages` (at `zoom` on `paper`),
// one carrying little (its share of a page's length times its share of the page's width under a
// quarter, as a page's ink is measured), together take a rectangle that meets no other page and
// holds every block it meets whole, or the part of it that an edge of the two pages already cuts
// (a table taller than a page, its upper part on the page above), that rectangle parted anew
// between its rows (or its columns) into two pages of which neither carries little: the tail of
// tables taller than a page cut where the page ends, a block standing alone past its band's pages.
// The cut is placed where it crosses no block that a page holds whole, each part fits a page, the
// fewest blocks are cut, and of those where the smaller part is the largest. Each share leaves
// fewer pages carrying little, so the pass ends; the pages keep their count.
void shareLittlePages(std::vector<xl::Rect>& pages, const PageInputs& in,
                      const PrintablePaper& paper, int zoom);

// The runs of columns of `area` that no block reaches, less the first column of each: the columns
// a sheet hides.
std::vector<std::pair<int, int>> columnsToHide(const xl::Rect& area,
                                               const std::vector<xl::Rect>& blocks);

// A text a sheet shows: the cell or merged area it stands in (a merged area shows its top-left
// cell's text), its font size, whether it shrinks to fit its cells and whether it runs downwards.
struct ShownText {
    xl::Rect area;
    QString text;
    double size = 11;
    bool shrinks = false;
    bool downwards = false;
    // How much narrower than estimated an application may fit the line of a text that shrinks:
    // the choice of a scale gives the text that much less room on one line, and on each line
    // where it takes more (1: as estimated).
    double shrinkSlack = 1;
    // The text's merged rows were made as high as the lines it takes at the readable scale (the
    // chart's sides form): it may take more lines in them, which need no row grown.
    bool heldByItsRows = false;
};

// Every text the cells of `blocks` show, each once.
std::vector<ShownText> shownTexts(xl::Worksheet& sheet, const std::vector<xl::Rect>& blocks);

// The percent below which the sheet's texts print too small: every text at
// seatblocks::kSmallestPrintedPoints, those whose area's top-left cell is that of one of `names` at
// seatblocks::kSmallestNamePoints, each at its font size or the size a text that shrinks to fit
// prints at in its cells' printed width.
int readableZoom(xl::Worksheet& sheet, const std::vector<ShownText>& texts,
                 const std::vector<xl::Rect>& names);

// The smallest scale fitTextsToPaper may choose for these texts: every text that shrinks to fit
// one row's cells and is no name taking more lines at a smaller size, every name and every text
// that keeps its size reading on one line (at most 100).
int lowestReadableZoom(const xl::Worksheet& sheet, const std::vector<ShownText>& texts,
                       const std::vector<xl::Rect>& names);

// The largest size at which `text` fits one line of the cells of `area`, as narrow as an
// application prints them (the width the choice of a scale gives a text that shrinks).
double oneLineSize(const xl::Worksheet& sheet, const xl::Rect& area, const QString& text);
// The same for a text `ems` wide (printing::textEms), measured once for a text weighed often.
double oneLineSizeOfEms(const xl::Worksheet& sheet, const xl::Rect& area, double ems);

// The scale at which the sheet's blocks print on one page of the planner's paper, or of a larger
// one up to A3, once every text that shrinks to fit one row's cells and is no name may take more
// lines at a smaller size instead (down to seatblocks::kSmallestPrintedPoints on paper), its row
// growing to hold them; where no page holds the blocks so, the smallest scale its texts read at.
// A name shrinks in its own cells, down to seatblocks::kSmallestNamePoints on paper, and a text
// that does not shrink keeps its size: theirs is the smallest scale. The texts that take more lines
// at the scale returned are set to wrap at their new size and their rows made as high as they need;
// the columns no block reaches are hidden first (columnsToHide). Called after fitRowsToText, with
// the blocks and texts that layOnPaper is given next.
// With `mayTurn`, a sheet that no page of its orientation holds may take one of the papers turned
// (layOnPaper's). With `joinsCounted`, a sheet of several pages counts each scale's pages as
// planPages joins those carrying little (a sheet that places nothing over its blocks after);
// else before the joins, which then decide only between scales of as many pages.
// Where the first page of a sheet of several then holds a short band of rows alone (a heading
// above blocks that fill the next page; short once its rows that hold no text are lowered), the
// rows of that band that hold no text are lowered, and
// then those of the blocks too, where the sheet so takes fewer pages at the scale chosen: the
// heading shares the page of the first blocks.
int fitTextsToPaper(xl::Worksheet& sheet, const std::vector<xl::Rect>& blocks,
                    const std::vector<ShownText>& texts, const std::vector<xl::Rect>& names,
                    bool mayTurn = false, bool joinsCounted = false);

// Where the sheet laid on paper at `zoom` as it stands holds a short band of rows alone on its
// first page (a heading above blocks that fill the page after it; short once its rows that hold
// no text are lowered), the rows of the band and the row below it that hold no text lowered, then
// those of the blocks too, where the sheet so takes fewer pages at `zoom`; and where a page
// carries under a quarter of a page (its length's share times its width's), the rows of the blocks
// that hold no text lowered where the sheet so takes fewer pages (the page joins another); else
// every row keeps its height. Returns whether rows were lowered. For a sheet whose scale is settled
// after fitTextsToPaper.
bool headingOnFirstBlocksPage(xl::Worksheet& sheet, const std::vector<xl::Rect>& blocks,
                              const std::vector<ShownText>& texts, int zoom);

// The height the row of `text` takes where the sheet prints at `zoom`: its line's, or, where one
// line of the text that shrinks prints too small there, the lines fitTextsToPaper gives it
// (`name`: it is a guest's name).
double rowHeightAt(const xl::Worksheet& sheet, const ShownText& text, bool name, int zoom);

// The height a line of text of `size` points takes in its row, with the room that makes the
// lines read apart: fitRowsToText makes a row so high.
double textLineHeight(double size);

// Every row of the texts as high as the largest of them needs (a text higher than its row is cut
// off in print), never lower than it is.
void fitRowsToText(xl::Worksheet& sheet, const std::vector<ShownText>& texts);

// The rows from `first` to `last` that no text of `texts` stands in, higher than `height`, made
// that high: a sheet whose blocks no page holds lowers the room between its lines. Returns each
// lowered row with the height it had.
std::vector<std::pair<int, double>> lowerTextlessRows(xl::Worksheet& sheet, int first, int last,
                                                      const std::vector<ShownText>& texts,
                                                      double height);

// The scale at which fitTextsToPaper would lay the blocks on one page of the papers, as the sheet
// stands, without changing it; none where no page holds them.
std::optional<int> onePageZoom(xl::Worksheet& sheet, const std::vector<xl::Rect>& blocks,
                               const std::vector<ShownText>& texts,
                               const std::vector<xl::Rect>& names, bool mayTurn = false);

// Lays the sheet on paper: hides the columns no block reaches, plans the pages on the sheet's
// paper and orientation, and sets the paper, the scale and the pages' print areas (no manual
// breaks, no print titles, pages over then down). With `fillPage`, a sheet of one page that
// leaves the page's lower part empty grows its rows alike to spread over the page. With `mayTurn`,
// a sheet that no page of its orientation holds at the readable scale takes one page of the
// papers turned to the other orientation where one holds it, and the sheet that orientation.
// Returns the plan.
// `listed` are the cells of the names the sheet lists (PageInputs::listed).
PagePlan layOnPaper(xl::Worksheet& sheet, const std::vector<xl::Rect>& blocks, int readableZoom,
                    bool fillPage = false, bool mayTurn = false,
                    const std::vector<xl::Rect>& listed = {});

// The pages layOnPaper would plan for the sheet as it stands (its empty columns hidden), without
// setting them.
PagePlan planOnPaper(xl::Worksheet& sheet, const std::vector<xl::Rect>& blocks, int readableZoom,
                     bool mayTurn = false);

// The bounding rectangle of rectangles.
xl::Rect boundsOf(const std::vector<xl::Rect>& rects);

// The cells under boxes given in points on a sheet, as its rows and columns stand when it is made.
class SheetGrid {
public:
    explicit SheetGrid(xl::Worksheet& sheet);
    xl::Rect cellsUnder(double left, double top, double width, double height) const;

private:
    std::vector<double> columnLefts_; // the left edge of column i + 1, then the last's right edge
    std::vector<double> rowTops_;
};

} // namespace printsheets
