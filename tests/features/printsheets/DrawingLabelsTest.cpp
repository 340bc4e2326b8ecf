#include "features/printsheets/DrawingLabels.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>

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
// the whole characters that fit and one at least; a line is 1.45 times the size, as LibreOffice
// sets the drawings' fonts.
TEST(DrawingLabels, ALabelTakesTheLinesItsShapeWidthLeavesAndOverflowsWhereTheyOutgrowIt) {
    const LabelCase cases[] = {
        {"ShortNameInAWideTable", u"竹松"_s, 10, 60, 40, 1, false},
        {"NumberInASmallCircle", u"12"_s, 8, 20, 20, 1, false},
        {"FourCharactersTwoALine", u"牡丹6萩"_s, 10, 30, 60, 2, false},
        // A two-seat table in design 0's three-column strip at the chart's least label size.
        {"OneCharacterALineInANarrowTable", u"スイートピー椿"_s, 14, 22, 22, 7, true},
        {"HalfWidthKanaTwiceAsManyALine", u"ｶﾄﾚｱ"_s, 10, 15, 44, 2, false},
        {"EmptyLabelNeverOverflows", u""_s, 14, 5, 5, 1, false},
    };
    for (const LabelCase& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(labelLines(c.text, c.points, c.width), c.lines);
        EXPECT_EQ(labelOverflowsItsShape(c.text, c.points, c.width, c.height), c.overflows);
    }
}

// A label its shape no longer holds stands where its lines stay in its table's room, the strip from
// below the heading to the block's last row: centred as the layout draws it where they stay inside,
// hanging down the strip from a table near the heading, standing on the table at the block's foot,
// where past the room they print over the heading or past a page's edge into the next page's head.
// The table: a shape 20 points wide and 60 high whose top is at 100 (its text area 42.4 points high
// from 108.8, a character a line at 10 points).
TEST(DrawingLabels, ALabelOutgrowingItsShapeStandsWhereItsLinesStayInItsTablesRoom) {
    struct Case {
        const char* what;
        QString text;
        double points;
        LabelRoom room;
        LabelAnchor anchor;
    };
    // Seven lines of 14.5 points: 79.25 to 180.75 centred, 108.8 to 210.3 hanging, 49.7 to 151.2
    // standing.
    const QString longName = u"カーネーション"_s;
    const Case cases[] = {
        {"FitsItsShape", u"竹"_s, 10, {95, 170}, LabelAnchor::Middle},
        {"CentredInsideTheRoom", longName, 10, {70, 200}, LabelAnchor::Middle},
        {"NearTheHeadingHangsDownTheStrip", longName, 10, {95, 230}, LabelAnchor::Top},
        // gen-23-120's table at a page's foot: hanging, its lines ran into the next page's head.
        {"AtTheBlocksFootStandsOnTheTable", longName, 10, {40, 170}, LabelAnchor::Bottom},
        {"NoWayInsideLeavesTheLeastOutside", longName, 10, {105, 200}, LabelAnchor::Top},
        {"NoWayInsideCentredAtATie", longName, 10, {120, 140}, LabelAnchor::Middle},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(labelAnchor(c.text, c.points, 20, 60, 100, c.room), c.anchor);
    }
}

// A label's room is its table's as far as the page holding its drawing reaches. A table linked
// across draws below its parts, and a page edge may leave the parts on the page before: the
// table's room then lies wholly off the drawing's page, and the label takes that page for its
// room. Left empty (clamped to nothing), every way stood equally outside it, and gen-41-174's
// label, centred in its drawing at page 3's top, printed its first line in the margin.
TEST(DrawingLabels, ALabelWhoseTableLiesOnAnotherPageTakesItsDrawingsPageForItsRoom) {
    struct Case {
        const char* what;
        LabelRoom table;
        LabelRoom expected;
    };
    // The drawing's page runs from 500 to 900.
    const Case cases[] = {
        {"TableOnThePage", {550, 700}, {550, 700}},
        {"TableCutByThePagesTop", {300, 700}, {500, 700}},
        {"TableCutByThePagesFoot", {800, 1000}, {800, 900}},
        {"TableOnThePageBefore", {100, 480}, {500, 900}},
        {"TableEndingAtThePagesTop", {100, 500}, {500, 900}},
        {"TableOnThePageAfter", {950, 1200}, {500, 900}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const LabelRoom room = labelRoomOnPage(c.table, 500, 900);
        EXPECT_DOUBLE_EQ(room.top, c.expected.top);
        EXPECT_DOUBLE_EQ(room.bottom, c.expected.bottom);
    }
    // The shape of the anchor test below with its top at the page's top: in the page's room its
    // seven lines hang down from the text area rather than run up over the page's edge.
    const QString longName = u"カーネーション"_s;
    EXPECT_EQ(labelAnchor(longName, 10, 20, 60, 100, labelRoomOnPage({0, 80}, 100, 400)),
              LabelAnchor::Top);
}

// A label set upright in a turned shape stays centred (anchored to the frame's top, LibreOffice set
// its characters out of their reading order), so that where its lines run past its room its drawing
// moves: the least shift that brings the drawing and its lines inside, or, where they outgrow the
// room, the one that keeps their top inside (gen-59-200: "カサ" of "カサブランカ桜梅茜" above page
// 7's top edge; gen-41-157: "ト", "ピー" of "スイートピー葵" below page 12's foot).
TEST(DrawingLabels, ALabelRunningPastItsRoomShiftsTheLeastThatBringsItInside) {
    struct Case {
        const char* what;
        double top, bottom;
        double shift;
    };
    // The room runs from 100 to 300.
    const Case cases[] = {
        {"Inside", 120, 280, 0},
        {"OverTheTop", 66, 245, 34},
        {"PastTheFoot", 180, 340, -40},
        {"TallerThanTheRoom", 50, 400, 50},
        {"TallerThanTheRoomBelowItsTop", 150, 400, -50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_DOUBLE_EQ(shiftIntoRoom(c.top, c.bottom, {100, 300}), c.shift);
    }
    // Five lines of two characters across the 55.7 points a turned frame prints wide at 24.72
    // points: 179 points, past the 111.4 points it prints high.
    EXPECT_EQ(labelLinesAcross(u"カサブランカ桜梅茜", 24.72, 55.7), 5);
    EXPECT_NEAR(linesHeight(5, 24.72), 179.2, 0.1);
    // A long vowel mark does not begin a line: it takes the character before it along, as
    // LibreOffice set gen-41-157's label (ス, イー, ト, ピー, 葵; by the widths alone four lines).
    EXPECT_EQ(labelLinesAcross(u"スイートピー葵", 10, 25), 5);
    // Where the two do not fit a line, the mark begins one.
    EXPECT_EQ(labelLinesAcross(u"スイートピー葵", 10, 15), 7);
}

// A small round table's long name set across at the least size takes a character a line, more
// lines than its whole room holds, so that no way to stand keeps it in the room and it stays
// centred; at a page's top it ran over the edge, where the margin took its ink (gen-73-39: "桜" of
// "桜桐杏葵桜蘭松蘭柊椿" above page 3's top). Its lines' stretch as it stands is what its drawing
// is moved by, the least that keeps it on the page.
TEST(DrawingLabels, ALabelOutgrowingItsRoomAtAPagesTopMovesOntoThePage) {
    const QString label = u"桜桐杏葵桜蘭松蘭柊椿"_s;
    const double points = 25.75, side = 51, top = 1867.2;
    const LabelRoom room{1775.75, 2017.25};
    ASSERT_EQ(labelAnchor(label, points, side, side, top, room), LabelAnchor::Middle);
    struct Case {
        const char* what;
        LabelAnchor anchor;
        double top, bottom;
    };
    // Ten lines of 37.34 points: 373.4, about the shape's middle at 1892.7, or from its text
    // area's top (1874.7) down, or up from its bottom (1910.7).
    const Case cases[] = {
        {"Middle", LabelAnchor::Middle, 1706.0, 2079.4},
        {"Top", LabelAnchor::Top, 1874.7, 2248.1},
        {"Bottom", LabelAnchor::Bottom, 1537.3, 1910.7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const LabelRoom lines = labelLinesStretch(label, points, side, side, top, c.anchor);
        EXPECT_NEAR(lines.top, c.top, 0.1);
        EXPECT_NEAR(lines.bottom, c.bottom, 0.1);
    }
    // The page runs from 1745.75, its lines kept 4 points inside: the drawing moves 43.75 down.
    const LabelRoom lines = labelLinesStretch(label, points, side, side, top, LabelAnchor::Middle);
    EXPECT_NEAR(shiftIntoRoom(lines.top, lines.bottom, {1749.75, 3361.25}), 43.75, 0.1);

    // (A deviation, as the move is: the layout sheet draws every label centred.) Moved, its last
    // line ("椿", to 2123.15) stood against the first of the next table's label down the column
    // ("カトレ", centred from 2108.2), which now keeps half a character below it: hanging from its
    // text area's top where that stays in its room, else moving its drawing down where that may
    // move, else as it stood.
    const double moved = lines.bottom + 43.75;
    EXPECT_NEAR(labelsGap(points), 12.875, 1e-9);
    const QString next = u"カトレ"_s;
    const double nextTop = 2138.75;
    const LabelRoom page{1749.75, 3361.25}, drawing{nextTop - 11, nextTop + side};
    struct Neighbour {
        const char* what;
        double roomBottom;
        bool mayMove;
        std::optional<LabelAnchor> anchor;
        double shift;
    };
    const Neighbour neighbours[] = {
        {"hangs in its room", 2288.75, true, LabelAnchor::Top, 0},
        {"its room too short to hang: moves", 2250, true, LabelAnchor::Middle, 27.8},
        {"its room too short, the drawings kept", 2250, false, std::nullopt, 0},
    };
    for (const Neighbour& n : neighbours) {
        SCOPED_TRACE(n.what);
        const LabelRoom free{std::max(2047.25, moved + labelsGap(points)), n.roomBottom};
        const std::optional<LabelPlace> place = labelPlaceInside(
            next, points, side, side, nextTop, LabelAnchor::Middle, free, n.mayMove, drawing, page);
        ASSERT_EQ(place.has_value(), n.anchor.has_value());
        if (!place)
            continue;
        EXPECT_EQ(place->anchor, *n.anchor);
        EXPECT_NEAR(place->shift, n.shift, 0.1);
        const LabelRoom placed =
            labelLinesStretch(next, points, side, side, nextTop + place->shift, place->anchor);
        EXPECT_GE(placed.top, moved + labelsGap(points));
    }
}

} // namespace
} // namespace printsheets
