#include "features/printsheets/DrawingLabels.h"

#include "workbook/printing/DrawingTextWidth.h"

#include <QString>
#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace printsheets {
namespace {

// The square inside a round outline, 1/√2 of its width: the label's area whatever the shape.
constexpr double kLabelAreaShare = 0.7071;
// A label's line as LibreOffice sets the drawings' fonts: 8.9 points a line at 6.2 points on paper.
constexpr double kLabelLineHeight = 1.45;

// The characters that LibreOffice does not begin a line with (the long vowel mark, the small kana,
// closing brackets and stops): "スイートピー葵" sets as ス, イー, ト, ピー, 葵.
bool mayNotBeginALine(QChar c) {
    static const QString kNoStart =
        u"ーぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ、。，．・：；？！）」』】〕ｰｧｨｩｪｫｯｬｭｮ､｡･)"_s;
    return kNoStart.contains(c);
}

} // namespace

int labelLines(QStringView label, double points, double width) {
    return labelLinesAcross(label, points, kLabelAreaShare * width);
}

int labelLinesAcross(QStringView label, double points, double across) {
    int lines = 1;
    double used = 0;
    double last = 0; // the width of the line's last character
    int onLine = 0;
    for (QChar c : label) {
        const double w = printing::drawingTextEms(c) * points;
        if (used > 0 && used + w > across) {
            ++lines;
            // A character that may not begin a line takes the one before it onto the new line,
            // where that leaves a character on the line before and the two fit.
            if (mayNotBeginALine(c) && onLine > 1 && last + w <= across) {
                used = last;
                onLine = 1;
            } else {
                used = 0;
                onLine = 0;
            }
        }
        used += w;
        last = w;
        ++onLine;
    }
    return lines;
}

double linesHeight(int lines, double points) {
    return lines * kLabelLineHeight * points;
}

double labelLinesHeight(QStringView label, double points, double width) {
    return linesHeight(labelLines(label, points, width), points);
}

bool labelOverflowsItsShape(QStringView label, double points, double width, double height) {
    if (label.isEmpty() || points <= 0)
        return false;
    return labelLinesHeight(label, points, width) > kLabelAreaShare * height;
}

LabelRoom labelRoomOnPage(const LabelRoom& table, double pageTop, double pageBottom) {
    const LabelRoom onPage{std::max(table.top, pageTop), std::min(table.bottom, pageBottom)};
    if (onPage.top >= onPage.bottom)
        return {pageTop, pageBottom};
    return onPage;
}

LabelRoom labelLinesStretch(QStringView label, double points, double width, double height,
                            double top, LabelAnchor anchor) {
    const double lines = labelLinesHeight(label, points, width);
    const double middle = top + height / 2;
    const double area = kLabelAreaShare * height;
    switch (anchor) {
    case LabelAnchor::Top:
        return {middle - area / 2, middle - area / 2 + lines};
    case LabelAnchor::Bottom:
        return {middle + area / 2 - lines, middle + area / 2};
    case LabelAnchor::Middle:
        break;
    }
    return {middle - lines / 2, middle + lines / 2};
}

LabelAnchor labelAnchor(QStringView label, double points, double width, double height, double top,
                        const LabelRoom& room) {
    if (!labelOverflowsItsShape(label, points, width, height))
        return LabelAnchor::Middle;
    const auto outside = [&](LabelAnchor anchor) {
        const LabelRoom lines = labelLinesStretch(label, points, width, height, top, anchor);
        return std::max(0.0, room.top - lines.top) + std::max(0.0, lines.bottom - room.bottom);
    };
    // In the order preferred: as the layout sheet draws them, then down the strip, then up it.
    const LabelAnchor ways[] = {LabelAnchor::Middle, LabelAnchor::Top, LabelAnchor::Bottom};
    LabelAnchor best = ways[0];
    for (LabelAnchor way : ways) {
        if (outside(way) <= 0)
            return way;
        if (outside(way) < outside(best))
            best = way;
    }
    return best;
}

double labelsGap(double points) {
    return points / 2;
}

std::optional<LabelPlace> labelPlaceInside(QStringView label, double points, double width,
                                           double height, double top, LabelAnchor now,
                                           const LabelRoom& free, bool mayMove,
                                           const LabelRoom& drawing, const LabelRoom& page) {
    const auto inside = [&](LabelAnchor anchor, double shift) {
        const LabelRoom lines =
            labelLinesStretch(label, points, width, height, top + shift, anchor);
        return lines.top >= free.top && lines.bottom <= free.bottom;
    };
    if (inside(now, 0))
        return LabelPlace{now, 0};
    if (labelOverflowsItsShape(label, points, width, height))
        for (LabelAnchor way : {LabelAnchor::Middle, LabelAnchor::Top, LabelAnchor::Bottom})
            if (inside(way, 0))
                return LabelPlace{way, 0};
    if (!mayMove)
        return std::nullopt;
    const LabelRoom lines = labelLinesStretch(label, points, width, height, top, now);
    const double shift = shiftIntoRoom(lines.top, lines.bottom, free);
    if (!inside(now, shift) || drawing.top + shift < page.top ||
        drawing.bottom + shift > page.bottom)
        return std::nullopt;
    return LabelPlace{now, shift};
}

double shiftIntoRoom(double top, double bottom, const LabelRoom& room) {
    if (bottom - top > room.bottom - room.top || top < room.top)
        return room.top - top;
    return std::min(0.0, room.bottom - bottom);
}

} // namespace printsheets
