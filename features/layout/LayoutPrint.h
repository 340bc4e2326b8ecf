#pragma once

namespace xl {
class Worksheet;
}

namespace layout {

// The print of "5.ﾃｰﾌﾞﾙﾚｲｱｳﾄ" laid out anew for the shapes it holds, after every drawing, re-apply
// and clearing: a layout that reads on one page of its paper (in either orientation) prints on one
// page, as the master has it; one that one page of B4 or A3 holds so on that page, the sheet
// taking that paper, as the seating chart does; a larger one on as many pages of its paper as it
// takes at a scale its smallest text (the tables' names, the chairs' numbers) prints at 6 points or
// more (at most 100 %, the drawing's own scale), each table and its chairs whole on a page wherever
// a page holds them (seatblocks::fitDrawingPrint); the cells of a layout on more than one page are
// first laid out along its tables (seatblocks::alignCellLinesWithShapes), so that its pages part
// between them.
void fitLayoutPrint(xl::Worksheet& layout);

} // namespace layout
