#include "features/layout/LayoutPrint.h"

#include "workbook/printing/PrintedPage.h"
#include "workbook/seatblocks/DrawingPrint.h"
#include "xl/model/PageSetup.h"
#include "xl/model/Worksheet.h"

#include <optional>

namespace layout {

void fitLayoutPrint(xl::Worksheet& layout) {
    using namespace seatblocks;
    const std::optional<double> smallest = smallestShapeText(layout);
    // A layout without a text reads at any scale.
    const int readable =
        smallest ? printing::scaleToPrintAt(*smallest, printing::kSmallestPrintedPoints) : 10;
    fitDrawingPrint(layout, shapePieces(layout), readable, onePagePapers());
    // A layout on more than one page: its cells, which hold nothing, are laid out along the
    // tables, so that the pages part between them.
    if (layout.pageSetup().zoom()) {
        alignCellLinesWithShapes(layout);
        fitDrawingPrint(layout, shapePieces(layout), readable, onePagePapers());
    }
}

} // namespace layout
