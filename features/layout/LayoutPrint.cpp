#include "features/layout/LayoutPrint.h"

#include "workbook/seatblocks/DrawingPrint.h"
#include "workbook/seatblocks/PrintedPage.h"

#include <optional>

namespace layout {

void fitLayoutPrint(xl::Worksheet& layout) {
    using namespace seatblocks;
    const std::optional<double> smallest = smallestShapeText(layout);
    // A layout without a text reads at any scale.
    const int readable = smallest ? scaleToPrintAt(*smallest, kSmallestPrintedPoints) : 10;
    // The layout holds no cells: its cells follow the tables, so that the pages part between them.
    alignCellLinesWithShapes(layout);
    fitDrawingPrint(layout, shapePieces(layout), readable);
}

} // namespace layout
