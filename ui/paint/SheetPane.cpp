#include "ui/paint/SheetPane.h"

#include "ui/paint/SheetLayout.h"

#include <cmath>

namespace ui {

SheetPane::SheetPane(const SheetLayout& layout, xl::CellPos topLeft, const QRect& rect,
                     double pixelsPerPoint)
    : layout_(layout)
    , topLeft_(topLeft)
    , rect_(rect)
    , scale_(pixelsPerPoint)
    , originX_(layout.columns().start(topLeft.column))
    , originY_(layout.rows().start(topLeft.row)) {
    const int right = layout.columns().indexAt(originX_ + std::max(0, rect.width() - 1) / scale_);
    const int bottom = layout.rows().indexAt(originY_ + std::max(0, rect.height() - 1) / scale_);
    visible_ = {topLeft.row, topLeft.column, std::max(bottom, topLeft.row),
                std::max(right, topLeft.column)};
}

int SheetPane::x(int column) const {
    return rect_.left() +
           static_cast<int>(std::lround((layout_.columns().start(column) - originX_) * scale_));
}

int SheetPane::y(int row) const {
    return rect_.top() +
           static_cast<int>(std::lround((layout_.rows().start(row) - originY_) * scale_));
}

QRect SheetPane::cellRect(const xl::Rect& cells) const {
    return QRect(QPoint(x(cells.left), y(cells.top)),
                 QPoint(x(cells.right + 1) - 1, y(cells.bottom + 1) - 1));
}

xl::CellPos SheetPane::cellAt(QPoint p) const {
    const double sheetX = originX_ + (p.x() - rect_.left()) / scale_;
    const double sheetY = originY_ + (p.y() - rect_.top()) / scale_;
    return {layout_.rows().indexAt(sheetY), layout_.columns().indexAt(sheetX)};
}

QTransform SheetPane::sheetToDevice() const {
    return QTransform(scale_, 0, 0, scale_, rect_.left() - originX_ * scale_,
                      rect_.top() - originY_ * scale_);
}

} // namespace ui
