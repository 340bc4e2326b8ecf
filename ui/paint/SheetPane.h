#pragma once

#include "xl/core/CellAddress.h"

#include <QPoint>
#include <QRect>
#include <QTransform>

namespace ui {

class SheetLayout;

// One pane of a sheet on the screen: the cell at its top-left corner, the device rectangle it
// fills and the scale. Maps between cells (their edges) and device pixels. Every edge is rounded
// from the pane's own origin, so neighbouring cells always meet without gap or overlap.
class SheetPane {
public:
    SheetPane(const SheetLayout& layout, xl::CellPos topLeft, const QRect& rect,
              double pixelsPerPoint);

    const QRect& rect() const { return rect_; }
    xl::CellPos topLeft() const { return topLeft_; }
    double pixelsPerPoint() const { return scale_; }
    bool isEmpty() const { return rect_.isEmpty(); }

    // Left edge of a column, top edge of a row, in device pixels (beyond the pane too).
    int x(int column) const;
    int y(int row) const;
    // The device rectangle of a block of cells: from its left and top edges up to, not
    // including, the edges of the cells after it.
    QRect cellRect(const xl::Rect& cells) const;
    // The cells that show in the pane, wholly or in part.
    xl::Rect visibleCells() const { return visible_; }
    // The cell under a device point (of the pane or beyond it, clamped to the sheet).
    xl::CellPos cellAt(QPoint p) const;
    // From the sheet's points to device pixels: what shapes are drawn and hit with.
    QTransform sheetToDevice() const;

private:
    const SheetLayout& layout_;
    xl::CellPos topLeft_;
    QRect rect_;
    double scale_;
    double originX_; // points of the sheet at the pane's left and top edges
    double originY_;
    xl::Rect visible_;
};

} // namespace ui
