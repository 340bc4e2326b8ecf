#include "features/layout/LabelFit.h"

#include "workbook/printing/DrawingTextWidth.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace layout {
namespace {

// The text area of a round outline: the square inside the circle, 1/√2 of its width.
constexpr double kInscribedShare = 0.7071;
// A line is this many times its size high.
constexpr double kLineHeight = 1.2;
// The lines of a label written upright down a table, as the spreadsheet application prints them.
constexpr double kStackedWholeLine = 1.45;
constexpr double kStackedHalfLine = 1.2;
// A quarter-turned table's upright lines run across its depth, inside the text's insets at the
// shape's top and bottom (3.6 points each, the shape's own, which the drawing keeps).
constexpr double kStackedLineInsets = 2 * 3.6;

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

// A character the application never sets at the start of a line: it stays with the one before.
bool endsNoLine(QChar c) {
    static const QStringView kept = u"ーァィゥェォッャュョヮぁぃぅぇぉっゃゅょゎ、。・ｰｧｨｩｪｫｯｬｭｮ";
    return kept.contains(c);
}

// The height in ems of `label` set on lines `across` ems long, as the application breaks them:
// a run of half-width characters (a table's number) whole on a line where a line holds it, a
// whole-width character anywhere but before one that ends no line; a line of whole-width
// characters kStackedWholeLine ems high, one of half-width ones kStackedHalfLine. Nothing where a
// line does not hold one of its characters.
std::optional<double> stackedLinesEms(QStringView label, double across) {
    // The label's unbroken parts.
    std::vector<QStringView> parts;
    for (qsizetype i = 0; i < label.size();) {
        qsizetype end = i + 1;
        if (halfWidth(label[i]) && !endsNoLine(label[i]))
            while (end < label.size() && halfWidth(label[end]) && !endsNoLine(label[end]))
                ++end;
        while (end < label.size() && endsNoLine(label[end]))
            ++end;
        parts.push_back(label.mid(i, end - i));
        i = end;
    }
    double height = 0, line = 0;
    bool whole = false;
    const auto endLine = [&] {
        if (line > 0)
            height += whole ? kStackedWholeLine : kStackedHalfLine;
        line = 0;
        whole = false;
    };
    for (const QStringView part : parts) {
        const double ems = labelEms(part);
        if (line > 0 && line + ems > across)
            endLine();
        if (ems > across) {
            // A number longer than a line breaks between its characters.
            for (const QChar c : part) {
                const double one = labelEms(QStringView(&c, 1));
                if (one > across)
                    return std::nullopt;
                if (line > 0 && line + one > across)
                    endLine();
                line += one;
                whole = whole || !halfWidth(c);
            }
            continue;
        }
        line += ems;
        whole =
            whole || std::any_of(part.begin(), part.end(), [](QChar c) { return !halfWidth(c); });
    }
    endLine();
    return height;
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
    size = std::floor(size * 2) / 2;
    if (size < kLeastOneLineSize && takesTwoLines(label)) {
        // The application sets as many characters a line as the depth holds: a long name takes
        // two or three a line at the size their lines fit the table's length at.
        const double line = share * depth - kStackedLineInsets;
        for (double larger = std::floor(std::min(largest, line) * 2) / 2; larger > size;
             larger -= 0.5) {
            const std::optional<double> down = stackedLinesEms(label, line / (kLineSlack * larger));
            if (down && *down * larger <= share * width) {
                size = larger;
                break;
            }
        }
    }
    return std::max(kSmallestLabelSize, size);
}

} // namespace layout
