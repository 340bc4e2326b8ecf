#include "xl/render/ShapePainter.h"

#include "xl/render/PresetPath.h"
#include "xl/render/QtColor.h"
#include "xl/render/TextLayout.h"

#include <QImage>
#include <QPainter>

namespace xl::render {

namespace {

using namespace xl::drawing;

// Dashes in units of the line's width, as the dash styles are drawn.
QList<qreal> dashPattern(int dashStyle) {
    switch (dashStyle) {
    case LineDash::SquareDot:
        return {1, 1};
    case LineDash::RoundDot:
        return {1, 3};
    case LineDash::Dash:
        return {4, 3};
    case LineDash::DashDot:
        return {4, 3, 1, 3};
    case LineDash::DashDotDot:
        return {3, 1, 1, 1, 1, 1};
    case LineDash::LongDash:
        return {8, 3};
    case LineDash::LongDashDot:
        return {8, 3, 1, 3};
    case LineDash::LongDashDotDot:
        return {8, 3, 1, 3, 1, 3};
    case LineDash::SysDash:
        return {3, 1};
    case LineDash::SysDashDot:
        return {3, 1, 1, 1};
    default:
        return {};
    }
}

QPen qtPen(const LineSpec& line) {
    if (!line.visible)
        return Qt::NoPen;
    QPen pen(qtColor(line.foreColor.rgb, line.transparency), line.weight);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    if (const QList<qreal> dashes = dashPattern(line.dashStyle); !dashes.isEmpty())
        pen.setDashPattern(dashes);
    return pen;
}

// The frame's turn and mirroring about its centre, in sheet coordinates.
QTransform frameTransform(const Box& box, double rotation, bool flipH, bool flipV) {
    const Point c = box.centre();
    QTransform t;
    t.translate(c.x, c.y);
    t.rotate(rotation);
    t.scale(flipH ? -1 : 1, flipV ? -1 : 1);
    t.translate(-c.x, -c.y);
    return t;
}

// The body with its margins on the sides of the text's own box: the margins are the shape's
// (left, top, right, bottom of its unturned box), and text turned by `orientation` inside the
// shape has them turned the other way. Upward text's lines run up the shape, from its bottom
// margin to its top one; downward and vertical text's run down, from top to bottom.
TextBody withMarginsOnTextSides(const TextBody& body) {
    TextBody turned = body;
    switch (body.orientation) {
    case TextOrientation::Horizontal:
        break;
    case TextOrientation::Upward:
        turned.marginLeft = body.marginBottom;
        turned.marginTop = body.marginLeft;
        turned.marginRight = body.marginTop;
        turned.marginBottom = body.marginRight;
        break;
    default:
        turned.marginLeft = body.marginTop;
        turned.marginTop = body.marginRight;
        turned.marginRight = body.marginBottom;
        turned.marginBottom = body.marginLeft;
        break;
    }
    return turned;
}

bool shownOnSheet(const ShapeNode& node) {
    for (const ShapeNode* n = &node; n; n = n->parent)
        if (!n->visible)
            return false;
    return true;
}

void paintLeaf(QPainter& painter, const ShapeNode& node) {
    const Frame f = sheetFrame(node);
    const QRectF box(f.box.left, f.box.top, f.box.width, f.box.height);
    painter.save();
    painter.setTransform(frameTransform(f.box, f.rotation, f.flipH, f.flipV), true);
    switch (node.kind) {
    case NodeKind::AutoShape:
    case NodeKind::TextBox: {
        const QPainterPath outline = presetPath(node.autoShapeType, node.adjustments, box);
        if (node.fill.visible)
            painter.fillPath(outline, qtColor(node.fill.foreColor.rgb, node.fill.transparency));
        painter.strokePath(outline, qtPen(node.line));
        break;
    }
    case NodeKind::Line:
        painter.setPen(qtPen(node.line));
        painter.drawLine(box.topLeft(), box.bottomRight());
        break;
    case NodeKind::Picture: {
        if (node.fill.visible)
            painter.fillRect(box, qtColor(node.fill.foreColor.rgb, node.fill.transparency));
        painter.drawImage(box, QImage::fromData(node.image));
        painter.setPen(qtPen(node.line));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(box);
        break;
    }
    case NodeKind::Group:
        break;
    }
    painter.restore();
    if (!node.text)
        return;
    // Text turns with the shape but is never mirrored: a shape upside down turns it over.
    const TextBody& body = *node.text;
    const bool sideways = body.orientation != TextOrientation::Horizontal &&
                          body.orientation != TextOrientation::Upward;
    const double turn = f.rotation + (f.flipV ? 180 : 0) +
                        (body.orientation == TextOrientation::Upward ? -90
                         : sideways                                  ? 90
                                                                     : 0);
    const bool across = body.orientation != TextOrientation::Horizontal;
    const QRectF textBox =
        across ? QRectF(box.center().x() - box.height() / 2, box.center().y() - box.width() / 2,
                        box.height(), box.width())
               : box;
    painter.save();
    painter.setTransform(
        frameTransform({textBox.left(), textBox.top(), textBox.width(), textBox.height()}, turn,
                       false, false),
        true);
    drawText(painter, across ? withMarginsOnTextSides(body) : body, textBox);
    painter.restore();
}

} // namespace

void paintNode(QPainter& painter, const ShapeNode& node) {
    if (!shownOnSheet(node))
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    std::function<void(const ShapeNode&)> paintTree = [&](const ShapeNode& n) {
        if (!n.visible)
            return;
        if (!n.isGroup()) {
            paintLeaf(painter, n);
            return;
        }
        for (const NodePtr& child : n.children)
            paintTree(*child);
    };
    paintTree(node);
    painter.restore();
}

void paintShapes(QPainter& painter, const Shapes& shapes, const QRectF& area) {
    for (const NodePtr& node : shapes.topLevel())
        if (area.isNull() || paintedBounds(*node).intersects(area))
            paintNode(painter, *node);
}

QRectF paintedBounds(const ShapeNode& node) {
    if (!node.visible)
        return {};
    if (node.isGroup()) {
        QRectF bounds;
        for (const NodePtr& child : node.children)
            bounds |= paintedBounds(*child);
        return bounds;
    }
    const Box b = visualBounds(sheetFrame(node));
    const double half = node.line.visible ? node.line.weight / 2 : 0;
    return QRectF(b.left, b.top, b.width, b.height).adjusted(-half, -half, half, half);
}

void paintShape(QPainter& painter, const Shape& shape) {
    paintNode(painter, shape.data());
}

} // namespace xl::render
