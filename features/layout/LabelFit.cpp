#include "features/layout/LabelFit.h"

#include "workbook/printing/DrawingTextWidth.h"

#include <algorithm>
#include <cmath>

namespace layout {
namespace {

// The text area of a round outline: the square inside the circle, 1/√2 of its width.
constexpr double kInscribedShare = 0.7071;
// A line is this many times its size high.
constexpr double kLineHeight = 1.2;
// The lines of a label written upright down a table, as the spreadsheet application prints them.
constexpr double kStackedWholeLine = 1.45;
constexpr double kStackedHalfLine = 1.2;

// A line fitted to the width it is measured at wrapped in the application all the same: the
// label keeps this share of room beside its characters.
constexpr double kLineSlack = 1.05;

// A name that one line prints under this size takes two lines where they print it larger: a
// small table's long name reads at 6 points only, and sets the scale of the whole layout's print.
constexpr double kLeastOneLineSize = 8;
constexpr qsizetype kShortestWrappedLabel = 4;

// A table's name of four characters or more breaks over two lines; a number never does.
bool takesTwoLines(QStringView label) {
    return label.size() >= kShortestWrappedLabel &&
           std::any_of(label.begin(), label.end(), [](QChar c) { return !c.isDigit(); });
}

bool halfWidth(QChar c) {
    const char16_t u = c.unicode();
    return u < 0x2E80 || (u >= 0xFF61 && u <= 0xFF9F);
}

} // namespace

double labelEms(QStringView text) {
    return printing::drawingTextEms(text);
}

double labelFontSize(QStringView label, TableShape shape, double width, double depth,
                     double largest) {
    const double share = isRoundFamily(shape) ? kInscribedShare : 1.0;
    const double across = share * width;
    const double down = share * depth;
    const double ems = labelEms(label) * kLineSlack;
    double size = std::min(largest, down / kLineHeight);
    if (ems > 0)
        size = std::min(size, across / ems);
    if (size < kLeastOneLineSize && takesTwoLines(label)) {
        // The application fills the first line and sets the rest on the second: the two lines
        // hold the name with a character's room to spare at the first one's end.
        const double twoLines =
            std::min({largest, down / (2 * kLineHeight), 2 * across / (ems + 1)});
        size = std::max(size, twoLines);
    }
    return std::max(kSmallestLabelSize, std::floor(size * 2) / 2);
}

double stackedLabelEms(QStringView text) {
    double ems = 0;
    for (QChar c : text)
        ems += halfWidth(c) ? kStackedHalfLine : kStackedWholeLine;
    return ems;
}

double stackedLabelFontSize(QStringView label, TableShape shape, double width, double depth,
                            double largest) {
    const double share = isRoundFamily(shape) ? kInscribedShare : 1.0;
    const double ems = stackedLabelEms(label);
    double size = std::min(largest, share * depth);
    if (ems > 0)
        size = std::min(size, share * width / ems);
    return std::max(kSmallestLabelSize, std::floor(size * 2) / 2);
}

} // namespace layout
