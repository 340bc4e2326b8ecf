#include "ui/workbook/ShapeLayer.h"

#include "ui/paint/SheetPane.h"
#include "xl/drawing/ShapeRange.h"
#include "xl/drawing/Shapes.h"
#include "xl/render/ShapePainter.h"

#include <QPainter>

namespace ui {

namespace {

// The handles the application shows round a selected shape: its corners and the middles of its
// sides, in device pixels.
void paintHandles(QPainter& painter, const QRectF& box) {
    constexpr double kHandle = 7;
    painter.setPen(QPen(QColor(0x40, 0x40, 0x40), 1));
    painter.setBrush(Qt::white);
    painter.drawRect(box);
    const double xs[] = {box.left(), box.center().x(), box.right()};
    const double ys[] = {box.top(), box.center().y(), box.bottom()};
    for (double x : xs) {
        for (double y : ys) {
            if (x == box.center().x() && y == box.center().y())
                continue;
            painter.drawEllipse(QPointF(x, y), kHandle / 2, kHandle / 2);
        }
    }
}

} // namespace

void ShapeLayer::paint(QPainter& painter, const SheetPane& pane,
                       const xl::drawing::Shapes& shapes) {
    if (pane.isEmpty() || shapes.count() == 0)
        return;
    const QTransform toDevice = pane.sheetToDevice();
    painter.save();
    painter.setClipRect(pane.rect());
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setTransform(toDevice);
    xl::render::paintShapes(painter, shapes, toDevice.inverted().mapRect(QRectF(pane.rect())));
    painter.resetTransform();
    painter.setBrush(Qt::NoBrush);
    for (const xl::drawing::Shape& selected : shapes.selection()) {
        const QRectF bounds = xl::render::paintedBounds(selected.data());
        if (!bounds.isEmpty())
            paintHandles(painter, toDevice.mapRect(bounds));
    }
    painter.restore();
}

std::optional<xl::drawing::Shape> ShapeLayer::shapeAt(const xl::drawing::Shapes& shapes,
                                                      QPointF sheetPoint) {
    const auto& nodes = shapes.topLevel();
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        if (xl::render::paintedBounds(**it).contains(sheetPoint))
            return xl::drawing::Shape(*it);
    }
    return std::nullopt;
}

} // namespace ui
