#include "ui/workbook/SelectionOverlay.h"

#include "ui/paint/SheetLayout.h"
#include "ui/paint/SheetPane.h"

#include <QPainter>

namespace ui {

namespace {

const QColor kTint(0x31, 0x6A, 0xC5, 48);
const QColor kFrame(0x20, 0x20, 0x20);

// A frame `width` pixels wide just inside the edges of a block of cells.
void frame(QPainter& painter, const QRect& r, int width, const QColor& color) {
    painter.fillRect(QRect(r.left() - 1, r.top() - 1, r.width() + 1, width), color);
    painter.fillRect(QRect(r.left() - 1, r.bottom() - width + 1, r.width() + 1, width), color);
    painter.fillRect(QRect(r.left() - 1, r.top() - 1, width, r.height() + 1), color);
    painter.fillRect(QRect(r.right() - width + 1, r.top() - 1, width, r.height() + 1), color);
}

} // namespace

void SelectionOverlay::paintSelection(QPainter& painter, const SheetPane& pane,
                                      const SheetLayout& layout,
                                      const std::vector<xl::Rect>& selection,
                                      xl::CellPos activeCell) {
    if (pane.isEmpty())
        return;
    painter.save();
    painter.setClipRect(pane.rect());
    const QRect active = pane.cellRect(layout.cellArea(activeCell.row, activeCell.column));
    for (const xl::Rect& area : selection) {
        if (area.isSingleCell() || !area.intersects(pane.visibleCells()))
            continue;
        // Only the part in the pane is worth a rectangle; the frame lies beyond it elsewhere.
        const QRect r = pane.cellRect(area).intersected(pane.rect().adjusted(-4, -4, 4, 4));
        painter.setClipRegion(QRegion(pane.rect()).subtracted(QRegion(active)));
        painter.fillRect(r, kTint);
        painter.setClipRect(pane.rect());
        if (selection.size() == 1)
            frame(painter, r, 2, kFrame);
    }
    frame(painter, active, 2, kFrame);
    painter.restore();
}

void SelectionOverlay::paintCopyMarquee(QPainter& painter, const SheetPane& pane,
                                        const xl::Rect& area) {
    if (pane.isEmpty() || !area.intersects(pane.visibleCells()))
        return;
    painter.save();
    painter.setClipRect(pane.rect());
    const QRect r = pane.cellRect(area).intersected(pane.rect().adjusted(-4, -4, 4, 4));
    QPen pen(QColor(0x00, 0x66, 0xCC), 2, Qt::DashLine);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(r.adjusted(0, 0, -1, -1));
    painter.restore();
}

} // namespace ui
