#include "xl/render/ShapeImage.h"

#include "xl/core/NumberRange.h"
#include "xl/render/ShapePainter.h"

#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>
#include <cmath>

using namespace Qt::StringLiterals;

namespace xl::render {

namespace {

using namespace xl::drawing;

QRectF boundsOf(const std::vector<const ShapeNode*>& trees) {
    QRectF bounds;
    for (const ShapeNode* tree : trees)
        bounds |= paintedBounds(*tree);
    return bounds;
}

std::vector<const ShapeNode*> treesOf(const Shapes& shapes) {
    std::vector<const ShapeNode*> trees;
    for (const NodePtr& n : shapes.topLevel())
        trees.push_back(n.get());
    return trees;
}

// The device size for the bounds with the margin, and the painter's mapping from points to it.
struct Canvas {
    QSize size;
    QTransform pointsToDevice;
};

Canvas canvasFor(const QRectF& bounds, const RenderOptions& options) {
    const double scale = options.pixelsPerPoint;
    const QRectF area =
        bounds.adjusted(-options.margin, -options.margin, options.margin, options.margin);
    Canvas c;
    // Shapes from a file may be of any size: the image stays within what the painter can draw.
    constexpr int kMaxSide = 32767;
    c.size = QSize(clampedInt(std::ceil(area.width() * scale), 1, kMaxSide),
                   clampedInt(std::ceil(area.height() * scale), 1, kMaxSide));
    c.pointsToDevice.scale(scale, scale);
    c.pointsToDevice.translate(-area.left(), -area.top());
    return c;
}

QImage imageOf(const std::vector<const ShapeNode*>& trees, const RenderOptions& options) {
    const Canvas canvas = canvasFor(boundsOf(trees), options);
    QImage image(canvas.size, QImage::Format_ARGB32_Premultiplied);
    image.fill(options.background);
    QPainter painter(&image);
    painter.setTransform(canvas.pointsToDevice);
    for (const ShapeNode* tree : trees)
        paintNode(painter, *tree);
    painter.end();
    return image;
}

QByteArray pngOf(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QByteArray svgOf(const std::vector<const ShapeNode*>& trees, const RenderOptions& options) {
    // One user unit of the SVG is one point.
    RenderOptions inPoints = options;
    inPoints.pixelsPerPoint = 1;
    const Canvas canvas = canvasFor(boundsOf(trees), inPoints);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setResolution(72);
    svg.setSize(canvas.size);
    svg.setViewBox(QRect(QPoint(0, 0), canvas.size));
    svg.setTitle(u"Shapes"_s);
    QPainter painter(&svg);
    if (options.background.alpha() > 0)
        painter.fillRect(QRect(QPoint(0, 0), canvas.size), options.background);
    painter.setTransform(canvas.pointsToDevice);
    for (const ShapeNode* tree : trees)
        paintNode(painter, *tree);
    painter.end();
    return bytes;
}

} // namespace

QRectF drawingBounds(const Shapes& shapes) {
    return boundsOf(treesOf(shapes));
}
QRectF drawingBounds(const Shape& shape) {
    return boundsOf({&shape.data()});
}
QImage renderImage(const Shapes& shapes, const RenderOptions& o) {
    return imageOf(treesOf(shapes), o);
}
QImage renderImage(const Shape& shape, const RenderOptions& o) {
    return imageOf({&shape.data()}, o);
}
QByteArray renderPng(const Shapes& shapes, const RenderOptions& o) {
    return pngOf(renderImage(shapes, o));
}
QByteArray renderPng(const Shape& shape, const RenderOptions& o) {
    return pngOf(renderImage(shape, o));
}
QByteArray renderSvg(const Shapes& shapes, const RenderOptions& o) {
    return svgOf(treesOf(shapes), o);
}
QByteArray renderSvg(const Shape& shape, const RenderOptions& o) {
    return svgOf({&shape.data()}, o);
}

} // namespace xl::render
