/*
 * Checks how page entries, drawing settings and a chart table's stored attributes become the
 * DrowParam that a drawing is made from. The chart tests pass attributes to chartTableParams or
 * chartHeadTableParams; the last two tests call the functions that take only pages and settings.
 * Each test starts from default pages and sets few fields, so expectations such as the 2.83 point
 * chair gap also rest on those defaults.
 */
#include "features/layout/DrowParam.h"

#include "features/layout/Units.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace layout {
namespace {

// Palette texts are read red first, &HFF8000 as 255, 128, 0, while the stored colours in
// chartTable run blue first.
DrawingSettings settings() {
    DrawingSettings s;
    s.palette.setValue(1, u"&HFF8000"_s);
    s.palette.setValue(2, u"&H336699"_s);
    s.palette.setValue(15, u"&HFFC0CB"_s);
    return s;
}

// Width and depth differ, so a test can tell which of them a result came from. HEBCE87 reads as
// red 135 (87), green 206 (CE) and blue 235 (EB).
TableAttributes chartTable(const QString& shape, int chairs, int ends, const QString& order) {
    TableAttributes t;
    t.shapeText = shape;
    t.chairs = chairs;
    t.endChairs = ends;
    t.orderText = order;
    t.width = 2400;
    t.depth = 900;
    t.tableColor = u"HEBCE87"_s;
    t.chairColor = u"H0000FF"_s;
    return t;
}

TEST(DrowParam, ChartTableTakesItsOwnValues) {
    DrawingPages pages;
    pages.simple.placement = Placement::StaggeredFullFirst; // every placement reads the table
    const DrowParam p = chartTableParams(pages, settings(),
                                         chartTable(u"2.矩形テーブル"_s, 10, 2, u"1.左→右"_s), 12);
    EXPECT_EQ(p.shape, TableShape::Rectangle);
    EXPECT_EQ(p.tables, 12);
    EXPECT_EQ(p.chairs, 10);
    EXPECT_EQ(p.endChairs, 2);
    // End chairs count per end: 10 less 2 at both ends leaves 6, or 3 along each side.
    EXPECT_EQ(p.sideChairs, 3);
    EXPECT_EQ(p.chairOrder, SideOrder::Clockwise); // end chairs are numbered clockwise
    EXPECT_EQ(p.tableColor, (Rgb{135, 206, 235}));
    EXPECT_EQ(p.chairColor, (Rgb{255, 0, 0}));
    EXPECT_EQ(p.tableColorNumber, pages.general.tableColor); // recorded from the colour box
}

TEST(DrowParam, ShapeAndOrderTextsOfTheArrangement) {
    DrawingPages pages;
    // Neither the empty text nor the octagon's gives a rectangle, so a fallback to the page's
    // shape shows up as one.
    pages.simple.shape = TableShape::Rectangle;
    const auto shapeOf = [&](const QString& text) {
        return chartTableParams(pages, settings(), chartTable(text, 8, 0, {}), 1).shape;
    };
    EXPECT_EQ(shapeOf({}), TableShape::Round);
    EXPECT_EQ(shapeOf(u"5.八角形テーブル"_s), TableShape::Octagon);
    EXPECT_EQ(shapeOf(u"丸テーブル"_s), TableShape::Rectangle); // the page's, not the last table's
    // The order's meaning depends on the shape: the same unreadable text falls back to a
    // RoundOrder for a round table and to a SideOrder for a rectangle.
    const auto orderOf = [&](const QString& shape, const QString& order) {
        return chartTableParams(pages, settings(), chartTable(shape, 8, 0, order), 1).chairOrder;
    };
    EXPECT_EQ(orderOf(u"1.丸テーブル"_s, u"3.左右交互"_s), RoundOrder::Alternate);
    EXPECT_EQ(orderOf(u"1.丸テーブル"_s, u"?"_s), RoundOrder::Clockwise);
    EXPECT_EQ(orderOf(u"2.矩形テーブル"_s, u"?"_s), SideOrder::Clockwise);
    EXPECT_EQ(orderOf(u"2.矩形テーブル"_s, u"6.下側のみ"_s), SideOrder::BottomOnly);
}

TEST(DrowParam, RoundChartTablesAreAsDeepAsWide) {
    // The attributes carry a depth of 900 and 3 end chairs; the round shape overrides both, giving
    // 2400 and 0.
    const DrowParam p =
        chartTableParams(DrawingPages{}, settings(), chartTable(u"1.丸テーブル"_s, 8, 3, {}), 1);
    EXPECT_EQ(p.tableDepth, p.tableWidth);
    EXPECT_EQ(p.endChairs, 0);
}

TEST(DrowParam, FirstGuestRowLiesBelowTheHeadTable) {
    DrawingPages pages;
    pages.simple.headCentreY = 1000;
    pages.simple.headGap = 500;
    // The empty shape text makes the table round, so its depth is the width 2400. The start is
    // 3900, and the top edge lies half a depth higher, at 2700.
    const DrowParam p = chartTableParams(pages, settings(), chartTable({}, 8, 0, {}), 1);
    // The start Y takes the table's whole depth, so its top edge lies at 1000 + 500 + 900.
    EXPECT_FLOAT_EQ(p.startY, 1000 + 500 + 2400);
    EXPECT_NEAR(p.topPt, edgeToPoints(1000 + 500 + 1200, 0, Unit::Millimetre), 0.001);
}

TEST(DrowParam, HeadTableIsARectangleWithItsChairsOnTop) {
    DrawingPages pages;
    TableAttributes head = chartTable({}, 0, 0, {});
    head.tableColor = u"HCBC0FF"_s;
    const DrowParam p = chartHeadTableParams(pages, settings(), head);
    EXPECT_EQ(p.mode, DrawMode::ChartHeadTable);
    EXPECT_EQ(p.shape, TableShape::Rectangle);
    EXPECT_EQ(p.chairOrder, SideOrder::TopOnly);
    EXPECT_EQ(p.chairs, 4); // none stored
    EXPECT_EQ(p.angle, 0);
    EXPECT_EQ(p.tableColor, (Rgb{255, 192, 203}));
    EXPECT_EQ(p.tableColorNumber, 15);
    EXPECT_FLOAT_EQ(p.guestColumnPitch, pages.simple.columnPitch);
}

// The head-table box stores the start 300: the chairs stood above the sheet's top edge.
TEST(DrowParam, TheSeatingChartsHeadTableKeepsItsChairsOnTheSheet) {
    for (float startY : {1.0f, 300.0f, 1500.0f}) {
        DrawingPages pages;
        pages.simple.headCentreY = startY;
        const DrowParam p = chartHeadTableParams(pages, settings(), chartTable({}, 0, 0, {}));
        // Points grow downwards, so the chairs' top edge is the table's top less the gap and a
        // chair's depth; one more gap must remain above it.
        const float chairsTop = p.topPt - p.chairGapPt - p.chairDepthPt;
        EXPECT_GE(chairsTop, p.chairGapPt - 0.01f) << startY;
        if (startY == 1500.0f) { // far enough down already: the rule's place stands
            EXPECT_FLOAT_EQ(p.topPt, edgeToPoints(1500, p.tableDepth, p.unit));
        }
    }
}

TEST(DrowParam, SimplePageReadsItsOwnFields) {
    DrawingPages pages;
    pages.unit = Unit::Centimetre;
    pages.simple.headWidth = 360;
    pages.simple.headChairs = 2;
    const DrowParam head = headTableParams(pages, settings());
    EXPECT_EQ(head.mode, DrawMode::HeadTable);
    EXPECT_FLOAT_EQ(head.tableWidth, 360);
    EXPECT_EQ(head.chairs, 2);
    EXPECT_EQ(head.tableColor, (Rgb{255, 192, 203})); // palette colour 15, red first
    pages.simple.shape = TableShape::Round;
    pages.simple.diameter = 150;
    const DrowParam guests = guestTableParams(pages, settings());
    EXPECT_FLOAT_EQ(guests.tableDepth, 150);
    EXPECT_EQ(guests.endChairs, 0);
    EXPECT_EQ(guests.tableColor, (Rgb{255, 128, 0}));
}

TEST(DrowParam, GeneralPageKeepsItsSlopeAndEndChairs) {
    DrawingPages pages;
    pages.general.shape = TableShape::LongRound;
    pages.general.chairsPerTable = 10;
    pages.general.sideChairs = 4;
    pages.general.endChairs = 1;
    pages.general.slope = 100;
    const DrowParam p = generalParams(pages, settings());
    // The counts are kept as entered and add up: 4 on both sides and 1 at both ends make 10.
    EXPECT_EQ(p.sideChairs, 4);
    EXPECT_EQ(p.endChairs, 1);
    // At 1:100, 100 mm become 1 mm, which is 72 / 25.4 = 2.835 points.
    EXPECT_NEAR(p.slopePt, 2.83, 0.005);
    EXPECT_NEAR(p.chairGapPt, 2.83, 0.005);
    EXPECT_EQ(modeText(p.mode), u"B"_s);
}

} // namespace
} // namespace layout
