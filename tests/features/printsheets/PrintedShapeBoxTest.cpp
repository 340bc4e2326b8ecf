// The box a chart's drawing prints in: a long table drawn upright is a group turned a quarter, and
// measured by its frame it seemed to end 25 points above where it printed, so that a page edge cut
// it and its label printed in the next page's head (docs/decisions.md, "A drawing turned a quarter
// keeps to its page by the box it prints in").

#include "features/printsheets/PrintedShapeBox.h"

#include <gtest/gtest.h>

namespace printsheets {
namespace {

TEST(PrintedShapeBox, AQuarterTurnPrintsTheFrameTurnedAboutItsCentre) {
    struct Case {
        const char* what;
        double rotation;
        SheetBox expected;
    };
    // A frame 111 wide and 60 high, its top-left at (975, 4241): centre (1030.5, 4271).
    for (const Case& c : {
             Case{"upright", 0, {975, 4241, 1086, 4301}},
             Case{"upside down", 180, {975, 4241, 1086, 4301}},
             Case{"a little turned", 30, {975, 4241, 1086, 4301}},
             Case{"a quarter", 90, {1000.5, 4215.5, 1060.5, 4326.5}},
             Case{"three quarters", 270, {1000.5, 4215.5, 1060.5, 4326.5}},
             Case{"three quarters, less than a whole turn back",
                  -90,
                  {1000.5, 4215.5, 1060.5, 4326.5}},
             Case{"a quarter and a whole turn", 450, {1000.5, 4215.5, 1060.5, 4326.5}},
         }) {
        const SheetBox box = printedShapeBox(c.rotation, 975, 4241, 111, 60);
        EXPECT_DOUBLE_EQ(box.left, c.expected.left) << c.what;
        EXPECT_DOUBLE_EQ(box.top, c.expected.top) << c.what;
        EXPECT_DOUBLE_EQ(box.right, c.expected.right) << c.what;
        EXPECT_DOUBLE_EQ(box.bottom, c.expected.bottom) << c.what;
    }
}

// A long table drawn upright is a group turned 270° whose table's text is written downwards: its
// lines print upright, across the box the group prints in (gen-59-200's "カサブランカ桜梅茜", two
// characters a line across the frame's 55.7 points of height, where its 111.4 points of width gave
// three). Upright shapes, and quarter turns whose text is then turned too, are not such labels.
TEST(PrintedShapeBox, AQuarterTurnedShapesTextWrittenDownwardsPrintsUpright) {
    struct Case {
        const char* what;
        double rotation, textTurn;
        bool upright;
    };
    for (const Case& c : {
             Case{"three quarters, written downwards", 270, 90, true},
             Case{"a quarter, written upwards", 90, 270, true},
             Case{"a quarter, written downwards: upside down", 90, 90, true},
             Case{"three quarters, written across", 270, 0, false},
             Case{"upright, written downwards", 0, 90, false},
             Case{"upright, written across", 0, 0, false},
         })
        EXPECT_EQ(textUprightInAQuarterTurn(c.rotation, c.textTurn), c.upright) << c.what;
}

} // namespace
} // namespace printsheets
