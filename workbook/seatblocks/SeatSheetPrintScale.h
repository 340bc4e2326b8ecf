#pragma once

namespace xl {
class Worksheet;
}

namespace seatsheet {

// The scale "3.席次入力" is laid out for: its 9-point captions print at about 6 points.
inline constexpr int kSeatSheetPrintScale = 65;

// The pages across that the sheet's print area is printed on: as many as its columns take at
// kSeatSheetPrintScale on the sheet's paper, where the last of them would be at least half
// filled, else one fewer. At a fixed scale the last page across could carry nothing but the
// right-hand edge of the last blocks (a column of marks and borders), and how wide a column
// prints depends on the font the printing application finds for the sheet's; fitted to a number
// of pages across, every page across carries its share of the blocks at any font. 0 where the
// sheet has no print area or is on a paper other than A3, A4, B4 and Letter.
int seatSheetPagesWide(xl::Worksheet& sheet);

// Gives the sheet its print scale: fitted to seatSheetPagesWide pages across and as many pages
// down as that takes, or kSeatSheetPrintScale where that is 0; and breaks its pages down between
// its rows of table blocks (the blocks named TblArea…), each page taking the whole rows of blocks
// it holds at that scale, so that no page down carries only a block's last rows, or at the
// right, only their edge. Called after its print area or the sizes of its columns and rows change.
void fitSeatSheetPrintScale(xl::Worksheet& sheet);

} // namespace seatsheet
