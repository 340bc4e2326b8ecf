#pragma once

namespace xl {
class Worksheet;
}

namespace seatsheet {

// The scale of a seat-input sheet without blocks, as the master installs it.
inline constexpr int kSeatSheetPrintScale = 65;

// The smallest scale at which the sheet's blocks read on paper: the one-row designs' names of
// 12 points print at 8, every other word of the blocks (9 points or more) at 6 or more.
inline constexpr int kReadableScale = 67;

// Lays the sheet's print out in pages that each hold whole blocks at a readable scale, on the
// paper and orientation the sheet has (A3, A4, B4 or Letter). The print area becomes a list of
// areas, each one page across:
// - the head rows above the tables (title, guidance, dish summary, head table, gift summary),
//   their blocks gathered onto as few pages as hold them, never cut (the title by its middle,
//   where its text stands); the page with the title first;
// - the rows of table blocks in runs, a run ending where a shifted grid row would make the
//   tables of two rows overlap column-wise; each run's blocks gathered in bands of columns that
//   hold whole blocks (the parts of a table linked across where they fit, else part by part),
//   each band one area from the run's first row to its last.
// Pages down break between the rows of blocks (manual breaks), each page taking the whole rows
// of blocks it holds; a page of a band without a block prints nothing and is left out by the
// printing applications. The scale is the one from kReadableScale up to 100 % that takes the
// fewest pages, the largest of those (columns counted kWiderColumns wider), or a smaller one where
// a block that cannot be parted is wider than a page at it. The whole of the current print area
// is laid out anew: its bounds are the sheet's blocks'. A sheet without print area or on other
// paper prints at kSeatSheetPrintScale. Called after its print area changes.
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

} // namespace seatsheet
