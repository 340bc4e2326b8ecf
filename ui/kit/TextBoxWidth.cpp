#include "ui/kit/TextBoxWidth.h"

#include <QFontMetricsF>
#include <QLineEdit>
#include <QStyle>
#include <algorithm>
#include <cmath>

namespace ui {

int widthForText(const QLineEdit& box) {
    constexpr int kInnerMargins = 2 * 2; // Qt's margin either side of a box's text
    const QMargins margins = box.textMargins();
    const int frame = 2 * box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    const qreal text = QFontMetricsF(box.font()).horizontalAdvance(box.displayText());
    return int(std::ceil(text)) + margins.left() + margins.right() + kInnerMargins + frame + 1;
}

void widenToText(QLineEdit& box, int widest) {
    const int wanted = std::min(widthForText(box), widest);
    if (wanted > box.minimumWidth())
        box.setMinimumWidth(wanted);
    box.setCursorPosition(0);
}

namespace {
constexpr auto kLongTextsInPart = "showsLongTextsInPart";
}

void showsLongTextsInPart(QLineEdit& box) {
    box.setProperty(kLongTextsInPart, true);
}

bool showsLongTextsInPartByNature(const QLineEdit& box) {
    return box.property(kLongTextsInPart).toBool();
}

} // namespace ui
