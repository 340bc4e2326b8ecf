#include "features/printsheets/DrawingLabels.h"

#include <algorithm>
#include <cmath>

namespace printsheets {
namespace {

// The square inside a round outline, 1/√2 of its width: the label's area whatever the shape.
constexpr double kLabelAreaShare = 0.7071;
constexpr double kLabelLineHeight = 1.2;
// A digit or a Latin letter prints about 0.65 of an em, a half-width kana half an em.
constexpr double kLabelNarrowEms = 0.65;
constexpr double kLabelHalfKanaEms = 0.5;

double labelCharEms(QChar c) {
    const char16_t u = c.unicode();
    if (u < 0x2E80)
        return kLabelNarrowEms;
    return u >= 0xFF61 && u <= 0xFF9F ? kLabelHalfKanaEms : 1.0;
}

} // namespace

int labelLines(QStringView label, double points, double width) {
    const double across = kLabelAreaShare * width;
    int lines = 1;
    double used = 0;
    for (QChar c : label) {
        const double w = labelCharEms(c) * points;
        if (used > 0 && used + w > across) {
            ++lines;
            used = 0;
        }
        used += w;
    }
    return lines;
}

double labelLinesHeight(QStringView label, double points, double width) {
    return labelLines(label, points, width) * kLabelLineHeight * points;
}

bool labelOverflowsItsShape(QStringView label, double points, double width, double height) {
    if (label.isEmpty() || points <= 0)
        return false;
    return labelLinesHeight(label, points, width) > kLabelAreaShare * height;
}

} // namespace printsheets
