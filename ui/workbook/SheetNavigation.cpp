#include "ui/workbook/SheetNavigation.h"

#include "ui/paint/SheetLayout.h"

namespace ui {

namespace {

// A protected sheet may leave only a few cells selectable: look this far for the next one.
constexpr int kSearchLimit = 2000;

} // namespace

SheetNavigation::SheetNavigation(const SheetLayout& layout, Selectable selectable)
    : layout_(layout)
    , selectable_(std::move(selectable)) {}

bool SheetNavigation::mayStop(xl::CellPos cell) const {
    return !selectable_ || selectable_(cell);
}

xl::CellPos SheetNavigation::step(xl::CellPos from, Move move) const {
    const xl::Rect area = layout_.cellArea(from.row, from.column);
    const bool vertical = move == Move::Up || move == Move::Down;
    const int direction = move == Move::Down || move == Move::Right ? 1 : -1;
    if (move == Move::None)
        return from;
    const SheetAxis& axis = vertical ? layout_.rows() : layout_.columns();
    int index = vertical ? (direction > 0 ? area.bottom : area.top)
                         : (direction > 0 ? area.right : area.left);
    for (int tries = 0; tries < kSearchLimit; ++tries) {
        index = axis.nextShown(index + direction, direction);
        if (index == 0)
            return from;
        const xl::CellPos next =
            vertical ? xl::CellPos{index, from.column} : xl::CellPos{from.row, index};
        const xl::Rect nextArea = layout_.cellArea(next.row, next.column);
        if (mayStop(nextArea.topLeft()))
            return next;
        index = vertical ? (direction > 0 ? nextArea.bottom : nextArea.top)
                         : (direction > 0 ? nextArea.right : nextArea.left);
    }
    return from;
}

xl::Rect SheetNavigation::span(xl::CellPos a, xl::CellPos b) const {
    xl::Rect area{std::min(a.row, b.row), std::min(a.column, b.column), std::max(a.row, b.row),
                  std::max(a.column, b.column)};
    for (bool grown = true; grown;) {
        grown = false;
        for (const xl::Rect& m : layout_.mergesMeeting(area)) {
            if (!area.contains(m)) {
                area = area.united(m);
                grown = true;
            }
        }
    }
    return area;
}

xl::CellPos SheetNavigation::stepWithin(const xl::Rect& area, xl::CellPos from, Move move) const {
    const bool byColumns = move == Move::Down || move == Move::Up;
    const int direction = move == Move::Down || move == Move::Right ? 1 : -1;
    xl::CellPos p = from;
    const qint64 cells = area.cellCount();
    for (qint64 i = 0; i < cells; ++i) {
        if (byColumns) {
            p.row += direction;
            if (p.row > area.bottom || p.row < area.top) {
                p.row = direction > 0 ? area.top : area.bottom;
                p.column += direction;
                if (p.column > area.right || p.column < area.left)
                    p.column = direction > 0 ? area.left : area.right;
            }
        } else {
            p.column += direction;
            if (p.column > area.right || p.column < area.left) {
                p.column = direction > 0 ? area.left : area.right;
                p.row += direction;
                if (p.row > area.bottom || p.row < area.top)
                    p.row = direction > 0 ? area.top : area.bottom;
            }
        }
        // Inside a merged area only its top-left cell is a stop.
        const xl::Rect cellArea = layout_.cellArea(p.row, p.column);
        if (cellArea.topLeft() == p && !layout_.rows().isHidden(p.row) &&
            !layout_.columns().isHidden(p.column) && mayStop(p))
            return p;
    }
    return from;
}

} // namespace ui
