#include "ui/kit/GridBox.h"

namespace ui {

void GridBox::mousePressEvent(QMouseEvent* event) {
    QLabel::mousePressEvent(event);
    Q_EMIT clicked();
}

} // namespace ui
