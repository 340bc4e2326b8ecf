// The size of a table's label: one line inside the table's shape, at most the drawing's size,
// never under the readable 6 points.

#include "features/layout/LabelFit.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace layout {
namespace {

struct LabelCase {
    const char* name;
    const char16_t* label;
    TableShape shape;
    double width, depth;
    double size;
};

TEST(LabelFit, TheLabelTakesOneLineOfItsShapeAtTheLargestSizeThatFits) {
    const LabelCase cases[] = {
        // A round table of 1.2 m at 1:100 (34 points): three digits fit at the full 16 points,
        // which broke as "10/1" inside the shape's default insets.
        {"three digits, 1.2 m round", u"100", TableShape::Round, 34, 34, 16},
        {"three digits, small round", u"625", TableShape::Round, 24, 24, 11},
        {"octagon as round", u"625", TableShape::Octagon, 24, 24, 11},
        {"a name in a rectangle", u"松", TableShape::Rectangle, 100, 50, 16},
        {"a flat rectangle", u"12", TableShape::Rectangle, 100, 12, 10},
        {"a long name, at the smallest", u"カーネーション10", TableShape::Round, 34, 34, 6},
        {"an empty label", u"", TableShape::Round, 34, 34, 16},
    };
    for (const LabelCase& c : cases) {
        const QStringView label(c.label);
        const double size = labelFontSize(label, c.shape, c.width, c.depth, 16);
        EXPECT_EQ(size, c.size) << c.name;
        const double share = isRoundFamily(c.shape) ? 0.7071 : 1.0;
        if (size > kSmallestLabelSize) {
            EXPECT_LE(labelEms(label) * size, share * c.width) << c.name;
        }
    }
}

TEST(LabelFit, HalfWidthCharactersTakeHalfAnEm) {
    EXPECT_EQ(labelEms(u"100"), 1.5);
    EXPECT_EQ(labelEms(u"桜1"), 1.5);
    EXPECT_EQ(labelEms(u"ｶｰﾈｰｼｮﾝ"), 3.5);
    EXPECT_EQ(labelEms(u"カーネーション"), 7);
}

} // namespace
} // namespace layout
