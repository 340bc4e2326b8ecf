#pragma once

#include "xl/core/CellAddress.h"

#include <optional>
#include <vector>

namespace xl {
class Worksheet;
}

// How a sheet of drawn shapes prints ("5.ﾃｰﾌﾞﾙﾚｲｱｳﾄ", "5.1ﾃｰﾌﾞﾙﾚｲｱｳﾄ(席次付)"): its pieces (a table
// with its chairs, a name box, a panel of cells), each kept whole on a page wherever a page holds
// it, at a scale its smallest text reads at.
namespace seatblocks {

// Lays the rows and columns of a sheet that holds shapes and no cells out anew so that a cell line
// passes beside each edge of every shape that prints something: a page of the cells between two
// lines then prints the shapes between them whole and no part of a neighbour, however close the
// shapes stand. The shapes stay where they stand; the rows and columns beyond the last shape keep
// their sizes.
void alignCellLinesWithShapes(xl::Worksheet& sheet);

// The cells under each top-level shape of the sheet that prints something (a fill, an outline, a
// picture or a text that is not blank), as far as its turned outline reaches.
std::vector<xl::Rect> shapePieces(const xl::Worksheet& sheet);

// The smallest size in points of the texts the sheet's shapes show (blank ones left out); nothing
// when no shape shows a text.
std::optional<double> smallestShapeText(const xl::Worksheet& sheet);

// Lays the sheet's print out over `pieces`, its print area from A1 to the last of their cells, on
// the paper the sheet has (A3, A4, B4 or Letter), in its orientation or the other one where that
// reads on one page or takes fewer pages:
// - on one page fitted to it, where that page prints at `readableScale` or more;
// - else on one page of the first of `largerPapers` (smallest first, those larger than the
//   sheet's alone) that holds it so in either orientation, the sheet taking that paper;
// - otherwise on as many pages as it takes at the scale from `readableScale` to 100 % that prints
//   every piece whole where any does, then takes the fewest pages (the largest scale of those):
//   the pages parted between rows and then between columns that no piece crosses wherever a page
//   holds such a parting (else where the fewest pieces are crossed), a page down starting at the
//   next piece, or, where they print every piece whole on no more pages or the partings cut one,
//   the pages gathered around their pieces (PagePacking.h), from the highest piece or from the
//   leftmost, whichever takes fewer pages; where pages are still little used, the pages cut
//   through the drawing by lines between its pieces (each part cut again until a page holds it)
//   where they take no more pages and leave fewer little used, or as many whose least-used page
//   takes more of its paper (a wide drawing's strips of columns sharing its tables out), at the
//   scale so chosen; the print area becomes the list of the pages that print a piece (where that
//   list would be too long for a name's formula, one area broken into its pages by manual
//   breaks).
// Columns are counted kWiderColumns wider, as another application prints them. Without pieces the
// sheet prints its used area on one page.
void fitDrawingPrint(xl::Worksheet& sheet, const std::vector<xl::Rect>& pieces, int readableScale,
                     const std::vector<int>& largerPapers = {});

// The papers larger than A4 that a drawing printed on A4 takes where one page of them holds it
// at its readable scale, as the seating chart does.
std::vector<int> onePagePapers();

} // namespace seatblocks
