#include "features/printsheets/DrawingLabels.h"

#include "workbook/printing/DrawingTextWidth.h"

#include <algorithm>
#include <cmath>

namespace printsheets {
namespace {

// The square inside a round outline, 1/√2 of its width: the label's area whatever the shape.
constexpr double kLabelAreaShare = 0.7071;
constexpr double kLabelLineHeight = 1.2;

} // namespace

int labelLines(QStringView label, double points, double width) {
    const double across = kLabelAreaShare * width;
    int lines = 1;
    double used = 0;
    for (QChar c : label) {
        const double w = printing::drawingTextEms(c) * points;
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
