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
        // A round table of 1.2 m at 1:100 (34 points): three digits print 30 points wide at 16
        // points, which broke as "10/1" inside the 24 points of its text area; they take 11.5
        // (decisions: "A table's label is fitted at the width its digits print at").
        {"three digits, 1.2 m round", u"100", TableShape::Round, 34, 34, 11.5},
        {"three digits, small round", u"625", TableShape::Round, 24, 24, 8},
        {"octagon as round", u"625", TableShape::Octagon, 24, 24, 8},
        // "竹11" printed 36 points wide at 16 points and broke after "竹" in a table whose text
        // area holds 35.
        {"a kanji and two digits", u"竹11", TableShape::Round, 50, 50, 14.5},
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

// A long name that one line prints at 6 points set the scale of the whole layout's print (100 %
// where every other text read at 38 %): where one line prints a name of four characters or more
// under 8 points, it takes two lines where they print it larger, the first with a character's
// room to spare; a number stays on one line (decisions: "A table's label is fitted at the width
// its digits print at").
TEST(LabelFit, ALongNameThatOneLinePrintsSmallTakesTwoLines) {
    const LabelCase cases[] = {
        {"six kana in a round table of 50 points", u"カサブランカ", TableShape::Round, 50, 50, 9.5},
        {"nine kanji", u"椿藤萩梅蘭蓮蓮蓮茜", TableShape::Round, 50, 50, 6.5},
        {"a name one line prints at 9 points stays on it", u"竹1菫桜", TableShape::Round, 50, 50,
         9},
        {"five digits stay on one line", u"10000", TableShape::Round, 34, 34, 7},
        {"two lines too small, at the smallest", u"カーネーション10", TableShape::Round, 34, 34, 6},
    };
    for (const LabelCase& c : cases) {
        const QStringView label(c.label);
        const double size = labelFontSize(label, c.shape, c.width, c.depth, 16);
        EXPECT_EQ(size, c.size) << c.name;
        const double share = isRoundFamily(c.shape) ? 0.7071 : 1.0;
        if (size > kSmallestLabelSize) {
            // One line, or two that its depth holds.
            const bool oneLine = labelEms(label) * 1.05 * size <= share * c.width;
            EXPECT_TRUE(oneLine || (labelEms(label) * size <= 2 * share * c.width &&
                                    2 * 1.2 * size <= share * c.depth))
                << c.name;
        }
    }
}

// A quarter-turned table's name stands upright down its length, a character a line of 1.45 ems
// (1.2 for a half-width one), as the spreadsheet application prints it: "牡丹10萩菫萩竹" at 16
// points ran 40 points past both ends of a linked table 116 points long, its first character
// clipped at the page's head.
TEST(LabelFit, AStackedLabelTakesALineACharacterDownTheTablesLength) {
    const LabelCase cases[] = {
        {"a long name down a linked table", u"牡丹10萩菫萩竹", TableShape::Rectangle, 116, 30, 10},
        {"a short name at the full size", u"松", TableShape::Rectangle, 116, 30, 16},
        {"the depth holds one character", u"松", TableShape::Rectangle, 116, 12, 12},
        {"three digits down a round table", u"100", TableShape::Round, 34, 34, 6.5},
        {"a name too long, at the smallest", u"カーネーション10", TableShape::Rectangle, 60, 12, 6},
    };
    for (const LabelCase& c : cases) {
        const QStringView label(c.label);
        const double size = stackedLabelFontSize(label, c.shape, c.width, c.depth, 16);
        EXPECT_EQ(size, c.size) << c.name;
        const double share = isRoundFamily(c.shape) ? 0.7071 : 1.0;
        if (size > kSmallestLabelSize) {
            EXPECT_LE(stackedLabelEms(label) * size, share * c.width) << c.name;
            EXPECT_LE(size, share * c.depth) << c.name;
        }
    }
    EXPECT_DOUBLE_EQ(stackedLabelEms(u"牡丹10"), 2 * 1.45 + 2 * 1.2);
}

// A long name that one character a line prints at 6 points on a quarter-turned table of the
// large grid (51 by 26 points) kept its whole layout at 100 %, four pages of a strip of tables
// where three do at 71 %: where its depth holds two or three characters a line, the name takes
// them at the size their lines fit the table's length at, a number whole on its line and "ー"
// or a small kana never starting one (decisions: "A quarter-turned table's long name takes as
// many characters a line as its depth holds").
TEST(LabelFit, ALongStackedLabelTakesSeveralCharactersALineWhereItsDepthHoldsThem) {
    struct StackedCase {
        const char* name;
        const char16_t* label;
        double width, depth;
        double size;
        double lineEms; // its longest line
        double downEms; // its lines, a whole-width one 1.45 ems down, a half-width one 1.2
    };
    const StackedCase cases[] = {
        {"six kanji, two a line", u"椿楓藤蘭菫楓", 51, 26, 8.5, 2, 3 * 1.45},
        {"five kanji, two a line", u"桜柊萩藍藍", 51, 26, 8.5, 2, 3 * 1.45},
        {"a number whole on a line of its own", u"カサブラ14", 51, 26, 8.5, 2, 2 * 1.45 + 1.2},
        {"ー stays with the character before", u"カーネーション10", 60, 30, 9, 2.3, 4 * 1.45},
    };
    for (const StackedCase& c : cases) {
        const double size =
            stackedLabelFontSize(QStringView(c.label), TableShape::Rectangle, c.width, c.depth, 16);
        EXPECT_EQ(size, c.size) << c.name;
        EXPECT_LE(c.downEms * size, c.width) << c.name;
        // The lines run across the depth inside the text's insets of 3.6 points.
        EXPECT_LE(c.lineEms * 1.05 * size, c.depth - 7.2) << c.name;
    }
    // A number stays a character a line: it is not a name that wraps.
    EXPECT_EQ(stackedLabelFontSize(u"1000", TableShape::Rectangle, 30, 26, 16), 6);
}

// Digits and Latin letters print at 0.63 of an em in the application's font for the drawings,
// half-width kana at half an em (decisions: "A table's label is fitted at the width its digits
// print at").
TEST(LabelFit, CharactersTakeTheWidthsTheyPrintAt) {
    EXPECT_DOUBLE_EQ(labelEms(u"100"), 1.95);
    EXPECT_DOUBLE_EQ(labelEms(u"桜1"), 1.65);
    EXPECT_DOUBLE_EQ(labelEms(u"ｶｰﾈｰｼｮﾝ"), 3.5);
    EXPECT_DOUBLE_EQ(labelEms(u"カーネーション"), 7);
}

} // namespace
} // namespace layout
