#pragma once

namespace xl {
class Worksheet;
}

namespace seatsheet {

// The scale "3.席次入力" is laid out for: its 9-point captions print at about 6 points.
inline constexpr int kSeatSheetPrintScale = 65;

// The pages across that the sheet's print area is printed on: as many as its columns take at
// kSeatSheetPrintScale on the sheet's paper where the last of them would be at least half
// filled, else one fewer. At a fixed scale the last page across could carry nothing but the
// right-hand edge of the last blocks (a column of marks and borders) or the gift summary's last
// columns, and how wide the columns print depends on the font the printing application finds
// for the sheet's (LibreOffice prints them about a sixth wider than the engine measures them);
// fitted to a number of pages across, every page across carries its share at any font. 0 where
// the sheet has no print area or is on a paper other than A3, A4, B4 and Letter.
int seatSheetPagesWide(xl::Worksheet& sheet);

// Fits the sheet to seatSheetPagesWide pages across, or to one more, one fewer or two more
// where the pages across would cut its title block ("式名タイトル３") or leave its last page
// nearly empty, and as many pages down as that takes (kSeatSheetPrintScale where there is no
// print area); under a fit to pages every application breaks the pages across at the same
// columns, within a column, whatever font it finds. It breaks its pages down between its rows of
// table blocks (the blocks named TblArea…), each page taking the whole rows of blocks it holds at
// the fitted scale, so that no page down carries only a block's last rows or, at the right, only
// their edge. (An application that drops manual breaks on a sheet fitted to pages breaks the
// pages down itself.) Called after its print area changes.
void fitSeatSheetPrintScale(xl::Worksheet& sheet);

// The sheet's print scale kept up with a change of its column widths or row heights made while
// the object lives, where the sheet was fitted to pages by fitSeatSheetPrintScale (not given a
// scale by the page-setup command).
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
