#pragma once

// The box a drawn shape prints in on the sheet. A shape's left, top, width and height are those of
// its frame before it is turned; a long table drawn upright on the layout sheet is a group turned a
// quarter, which prints its frame's height across and its width down about the frame's centre.

namespace printsheets {

// A box down the sheet, in points.
struct SheetBox {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};

// The box a shape turned `rotation` degrees clockwise prints in, its frame `width` by `height` with
// its top-left at `left`, `top`: the frame's where it is turned less than an eighth from upright or
// from upside down, else the frame turned a quarter about its centre.
SheetBox printedShapeBox(double rotation, double left, double top, double width, double height);

// Whether the text of a shape turned `rotation` degrees clockwise prints upright across the box
// the shape prints in while the shape is turned a quarter: its text itself turned `textTurn`
// degrees within the shape (written downwards, 90). A long table drawn upright is a group turned
// 270° whose table's text is written downwards, so that its lines run across the box it prints
// in, as wide as its frame is high.
bool textUprightInAQuarterTurn(double rotation, double textTurn);

} // namespace printsheets
