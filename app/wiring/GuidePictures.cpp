#include "app/wiring/GuidePictures.h"

#include "features/layout/Chairs.h"
#include "features/layout/Placement.h"
#include "features/layout/TableShapes.h"
#include "xl/drawing/Constants.h"
#include "xl/drawing/Shapes.h"
#include "xl/drawing/TextFrame.h"
#include "xl/render/ShapeImage.h"

#include <algorithm>

namespace app::wiring {

namespace {

// The picture's sizes in points: a table as the guide shows it, not to any scale of the sheet.
constexpr double kRoundDiameter = 60;
constexpr double kLongSide = 96;
constexpr double kShortSide = 42;
constexpr double kChairWidth = 14;
constexpr double kChairDepth = 11;
constexpr double kChairGap = 3;
constexpr int kMostChairsShown = 16;
// An arrangement's picture: four columns of three rows, small numbered tables.
constexpr int kArrangementColumns = 4;
constexpr int kArrangementRows = 3;
constexpr double kSmallTable = 18;
constexpr double kSmallPitch = 24;

} // namespace

QImage guideTablePicture(int shape, int order, int chairs) {
    const auto table = layout::TableShape(std::clamp(shape, 0, 4));
    const bool round = layout::isRoundFamily(table);
    const double margin = kChairDepth + kChairGap;
    layout::ChairSet set;
    set.table = table;
    set.box = {margin, margin, round ? kRoundDiameter : kLongSide,
               round ? kRoundDiameter : kShortSide};
    set.chairWidth = kChairWidth;
    set.chairHeight = kChairDepth;
    set.gap = kChairGap;
    set.count = std::clamp(chairs, 0, kMostChairsShown);
    // An order of the other family (the list keeps its index across a shape change) is the
    // family's first.
    const int lastOrder = round ? layout::RoundOrder::Alternate : layout::SideOrder::BottomOnly;
    set.order = order >= 0 && order <= lastOrder ? order : 0;

    xl::drawing::Shapes shapes;
    xl::drawing::Shape drawn = shapes.addShape(layout::autoShapeType(table), set.box.left,
                                               set.box.top, set.box.width, set.box.height);
    drawn.fill().foreColor().setRgb(0xFFFFFF);
    for (const layout::ChairPlacement& c : layout::placeChairs(set)) {
        xl::drawing::Shape chair =
            shapes.addShape(layout::autoShapeType(layout::ChairShape::Circle), c.left, c.top,
                            kChairWidth, kChairDepth);
        chair.fill().foreColor().setRgb(0xC0C0C0);
        if (c.rotation != 0)
            chair.incrementRotation(c.rotation);
    }
    xl::render::RenderOptions options;
    options.margin = 2;
    return xl::render::renderImage(shapes, options);
}

QImage arrangementPicture(int placement) {
    const auto chosen = layout::Placement(std::clamp(placement, 0, 3));
    const layout::BatchFrame frame{2, 2, float(kSmallPitch), float(kSmallPitch), 0};
    std::vector<QPointF> corners;
    if (chosen == layout::Placement::Rows || chosen == layout::Placement::Columns) {
        for (int k = 0; k < kArrangementColumns * kArrangementRows; ++k)
            corners.push_back(
                layout::gridPosition(k, chosen, kArrangementColumns, kArrangementRows, frame));
    } else {
        // Three staggered rows: full rows of four, short rows of three.
        const int tables = chosen == layout::Placement::StaggeredFullFirst ? 11 : 10;
        for (const layout::StaggeredSlot& slot :
             layout::staggeredSlots(tables, kArrangementColumns, chosen))
            corners.push_back(layout::staggeredPosition(slot, chosen, frame));
    }
    xl::drawing::Shapes shapes;
    int number = 0;
    for (const QPointF& corner : corners) {
        xl::drawing::Shape table =
            shapes.addShape(layout::autoShapeType(layout::TableShape::Round), corner.x(),
                            corner.y(), kSmallTable, kSmallTable);
        table.fill().foreColor().setRgb(0xFFFFFF);
        table.textFrame().characters().setText(QString::number(++number));
        table.textFrame().characters().font().setSize(7);
        table.textFrame().setHorizontalAlignment(xl::drawing::Align::Center);
        table.textFrame().setVerticalAlignment(xl::drawing::Align::Center);
        // Two digits on one line: the small table has no room for the frame's usual margins.
        table.textFrame().setWordWrap(false);
        table.textFrame().setMarginLeft(0);
        table.textFrame().setMarginRight(0);
    }
    xl::render::RenderOptions options;
    options.margin = 1;
    return xl::render::renderImage(shapes, options);
}

} // namespace app::wiring
