#include "features/printsheets/DrawingLabels.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace printsheets {
namespace {

struct LabelCase {
    const char* label;
    QString text;
    double points, width, height;
    int lines;
    bool overflows;
};

// A shape's text area is the square inside its round outline (0.7071 of each side); a line holds
// the whole characters that fit and one at least.
TEST(DrawingLabels, ALabelTakesTheLinesItsShapeWidthLeavesAndOverflowsWhereTheyOutgrowIt) {
    const LabelCase cases[] = {
        {"ShortNameInAWideTable", u"竹松"_s, 10, 60, 40, 1, false},
        {"NumberInASmallCircle", u"12"_s, 8, 20, 20, 1, false},
        {"FourCharactersTwoALine", u"牡丹6萩"_s, 10, 30, 60, 2, false},
        // A two-seat table in design 0's three-column strip at the chart's least label size.
        {"OneCharacterALineInANarrowTable", u"スイートピー椿"_s, 14, 22, 22, 7, true},
        {"HalfWidthKanaTwiceAsManyALine", u"ｶﾄﾚｱ"_s, 10, 15, 40, 2, false},
        {"EmptyLabelNeverOverflows", u""_s, 14, 5, 5, 1, false},
    };
    for (const LabelCase& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(labelLines(c.text, c.points, c.width), c.lines);
        EXPECT_EQ(labelOverflowsItsShape(c.text, c.points, c.width, c.height), c.overflows);
    }
}

} // namespace
} // namespace printsheets
