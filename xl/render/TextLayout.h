#pragma once

#include "xl/drawing/TextBody.h"

#include <QRectF>
#include <QSizeF>
#include <QTextLayout>
#include <memory>
#include <vector>

class QPaintDevice;
class QPainter;

namespace xl::render {

// A shape's text laid out in paragraphs of lines, at the body's line spacing (a share of single
// spacing, 1.2 times the largest font of a line, or points), in the units of the painter (points).
class TextBlock {
public:
    // Lines are `lineWidth` wide and aligned in it; `wrap` breaks the text to fit them.
    TextBlock(const drawing::TextBody& body, double lineWidth, bool wrap, QPaintDevice* device);

    QSizeF size() const { return size_; } // the widest line's text and the total height
    void draw(QPainter& painter, QPointF topLeft) const; // the block's lines from topLeft

private:
    static constexpr double kFineness = 16;
    std::vector<std::unique_ptr<QTextLayout>> paragraphs_;
    QSizeF size_;
};

// Draws a shape's text into its unturned box: inside the margins, aligned as the frame says and
// cut off at the box's edges. The painter is already turned as the text stands.
void drawText(QPainter& painter, const drawing::TextBody& body, const QRectF& box);

} // namespace xl::render
