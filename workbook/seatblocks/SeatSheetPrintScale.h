#pragma once

#include <QString>
#include <optional>
#include <vector>

namespace xl {
class Worksheet;
} // namespace xl

namespace seatblocks {

// The scale of a seat-input sheet without blocks, as the master installs it.
inline constexpr int kSeatSheetPrintScale = 65;

// The smallest scale at which the sheet's blocks read on paper: the one-row designs' names of
// 12 points print at 8, every other word of the blocks (9 points or more) at 6 or more.
inline constexpr int kReadableScale = 67;

// Lays the sheet's print out in pages that each hold whole blocks at a readable scale, on the
// paper and orientation the sheet has (A3, A4, B4 or Letter). The print area becomes a list of
// areas, each one page:
// - the head rows above the tables (title, guidance, dish summary, head table, gift summary) are
//   the first row of blocks (the title counted by its middle, where its text stands, over its own
//   rows: the panels under it are blocks of their own from the row below it);
// - a block taller than a page is parted between two of its seat pairs, and the parts of a table
//   linked across are whole blocks where a page holds them together, else part by part;
// - the pages are packed as packedPages packs them: each from the highest, then leftmost block not
//   yet printed, gathering the blocks nearest it as far as one page holds their bounding
//   rectangle, so that a page never takes part of a block nor a block another page prints; then a
//   page less than a quarter of its paper used shares its blocks with a page beside it as
//   balancedPages shares them (a column's last block left alone takes the one above it along).
// The page with the title comes first, the others in the order of their first blocks. The scale
// is the one from kReadableScale up to 100 % that parts the fewest blocks, then takes the fewest
// pages counting twice each page little used where the page before has room for it, then the
// fewest such pages, the largest of those (columns counted kWiderColumns wider), or a smaller one
// where a block that cannot be parted is wider than a page at it, as the pages packed from the top
// count them; the pages shared anew choose another scale by the same counts only where it takes
// no more pages than that one; then, of the scales that part no more blocks and take fewer pages,
// the one that leaves the fewest pages under a quarter used that one page holds with an earlier
// page at the smallest scale tried (joinablePages), where it leaves fewer of them and no shrinking
// text would print too small at it. The whole of the current print
// area is laid out anew: its bounds are the sheet's blocks'. Where the list of pages would be too
// long for a name's formula, the sheet prints in bands instead: the rows of blocks in runs (a run
// ending where a shifted grid row would make two rows' blocks overlap into a span wider than a
// page), each run's blocks gathered in bands of columns that hold whole blocks, each band one area
// printed down and broken between the rows of blocks; head rows that make a run of their own print
// each panel that a band below holds atop that band, the others alone. A sheet without print area
// or on other paper prints at kSeatSheetPrintScale. Called after its print area changes.
void fitSeatSheetPrintScale(xl::Worksheet& sheet);

// The sheet's print laid out again after a change of its column widths or row heights made while
// the object lives, where the sheet was laid out by fitSeatSheetPrintScale (not given a scale by
// the page-setup command).
class SeatSheetScaleKept {
public:
    explicit SeatSheetScaleKept(xl::Worksheet& sheet);
    ~SeatSheetScaleKept();
    SeatSheetScaleKept(const SeatSheetScaleKept&) = delete;
    SeatSheetScaleKept& operator=(const SeatSheetScaleKept&) = delete;

private:
    xl::Worksheet& sheet_;
    bool fitted_;
};

// While it lives (on this thread), fitSeatSheetPrintScale remembers the print it lays each sheet
// out in, and SeatSheetScaleKept takes a sheet whose page setup shows that print as laid out by
// it, instead of laying the sheet out once more to tell. A command that lays its sheets out and
// then changes their sizes pays one layout for each, not two.
class SeatSheetFitsRemembered {
public:
    SeatSheetFitsRemembered();
    ~SeatSheetFitsRemembered();
    SeatSheetFitsRemembered(const SeatSheetFitsRemembered&) = delete;
    SeatSheetFitsRemembered& operator=(const SeatSheetFitsRemembered&) = delete;

    // Remembers the print the sheet was laid out in, in every memo of this thread.
    static void remember(const xl::Worksheet& sheet, int scale, const QString& printArea);
    // Whether the innermost memo of this thread remembers the sheet laid out in the print given.
    static bool laidOutIn(const xl::Worksheet& sheet, std::optional<int> scale,
                          const QString& printArea);

private:
    struct Print {
        const xl::Worksheet* sheet;
        int scale;
        QString printArea;
    };
    std::vector<Print> prints_;
    SeatSheetFitsRemembered* outer_;
};

} // namespace seatblocks
