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

} // namespace printsheets
