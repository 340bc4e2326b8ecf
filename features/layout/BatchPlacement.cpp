#include "features/layout/BatchPlacement.h"

namespace layout {
namespace {

bool isStaggered(Placement placement) {
    return placement == Placement::StaggeredFullFirst ||
           placement == Placement::StaggeredShortFirst;
}

} // namespace

std::vector<QPointF> placeBatch(const std::vector<DrowParam>& tables,
                                const Arrangement* arrangement) {
    std::vector<QPointF> corners;
    if (tables.empty())
        return corners;
    const DrowParam& first = tables.front();
    const bool staggered = isStaggered(first.placement);
    const auto slots = staggered
                           ? staggeredSlots(int(tables.size()), first.columns, first.placement)
                           : std::vector<StaggeredSlot>{};
    for (std::size_t i = 0; i < tables.size(); ++i) {
        const DrowParam& p = tables[i];
        const BatchFrame frame = p.frame();
        switch (p.mode) {
        case DrawMode::HeadTable:
            corners.emplace_back(frame.left, frame.top);
            break;
        case DrawMode::ChartHeadTable:
            corners.push_back(arrangement ? headTablePosition(*arrangement, staggered,
                                                              p.guestColumnPitchPt, frame)
                                          : QPointF(frame.left, frame.top));
            break;
        case DrawMode::Chart:
            if (arrangement && i < arrangement->tables.size()) {
                const ArrangedTable& table = arrangement->tables[i];
                corners.push_back(staggered ? chartStaggeredPosition(table, frame)
                                            : chartGridPosition(table, *arrangement, frame));
            } else {
                corners.emplace_back(frame.left, frame.top);
            }
            break;
        case DrawMode::Guests:
        case DrawMode::General:
            corners.push_back(staggered
                                  ? staggeredPosition(slots[i], p.placement, frame)
                                  : gridPosition(int(i), p.placement, p.columns, p.rows, frame));
            break;
        }
    }
    return corners;
}

QPointF nextGeneralStart(const DrowParam& last, QPointF lastCentre, QPointF start) {
    if (last.placement == Placement::Columns)
        return {lastCentre.x() + last.tableWidth + last.columnPitch, start.y()};
    return {start.x(), lastCentre.y() + last.tableDepth + last.rowPitch};
}

} // namespace layout
