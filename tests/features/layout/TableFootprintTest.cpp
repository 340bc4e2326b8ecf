#include "features/layout/TableFootprint.h"

#include "LayoutFixture.h"
#include "features/layout/LayoutDrawing.h"
#include "xl/drawing/Shapes.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace layout::testing {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kPointsPerMillimetre = 72.0 / 25.4 / 100; // drawn at 1:100

DrowParam roundTableParams(const DrawingPages& pages, const DrawingSettings& settings, int chairs) {
    return chartTableParams(pages, settings, roundTableAttributes(chairs), 1);
}

// A round table of 1,800 mm with ten chairs of 450 mm, 100 mm from its edge: the chair nearest
// the top stands 18 degrees round, its centre so far above the table's centre.
const double kChairCentreRadius = (900 + 100 + 225) * kPointsPerMillimetre;
const double kTopChairCentre = kChairCentreRadius * std::cos(18 * kPi / 180);
const double kChair = 450 * kPointsPerMillimetre;

TEST_F(LayoutTest, ChairsTurnedRoundATableReachOutByTheirCornersUnlessRound) {
    struct Case {
        ChairShape chair;
        double halfHeight; // how far the top chair reaches above its centre
    };
    const Case cases[] = {
        // A trapezoid turned by 18 degrees reaches up by its narrow side's corner, a quarter of
        // its side in from its box's.
        {ChairShape::Trapezoid,
         kChair / 2 * std::cos(18 * kPi / 180) + kChair / 4 * std::sin(18 * kPi / 180)},
        // A box-bounded chair by its box's corner.
        {ChairShape::RoundedRectangle,
         kChair / 2 * (std::cos(18 * kPi / 180) + std::sin(18 * kPi / 180))},
        {ChairShape::Circle, kChair / 2},
    };
    for (const Case& c : cases) {
        pages.general.chairShape = c.chair;
        const Reach reach = tableReach(roundTableParams(pages, settings, 10), settings, false);
        EXPECT_NEAR(reach.top, kTopChairCentre + c.halfHeight, 0.01) << int(c.chair);
        EXPECT_NEAR(reach.bottom, reach.top, 0.01) << int(c.chair);
        // The chairs at 90 and 270 degrees reach out square across.
        EXPECT_NEAR(reach.left, kChairCentreRadius + kChair / 2, 0.01) << int(c.chair);
    }
}

TEST_F(LayoutTest, AQuarterTurnedTableReachesAcrossByItsLength) {
    TableAttributes t = roundTableAttributes(6);
    t.shapeText = u"2.矩形テーブル"_s;
    t.orderText = u"1.左→右"_s;
    t.width = 3600;
    t.depth = 900;
    t.angle = 90;
    const Reach reach = tableReach(chartTableParams(pages, settings, t, 1), settings, false);
    EXPECT_NEAR(reach.top, 1800 * kPointsPerMillimetre, 0.01);
    EXPECT_NEAR(reach.left, (450 + 100 + 450) * kPointsPerMillimetre, 0.01);
}

TEST_F(LayoutTest, TablesWhoseChairsWouldMeetStandTheClearanceApart) {
    pages.general.chairShape = ChairShape::Trapezoid;
    const DrowParam table = roundTableParams(pages, settings, 10);
    const Reach reach = tableReach(table, settings, false);
    const Reach boxes = tableReach(table, settings, false, true);
    EXPECT_LT(reach.top + reach.bottom, boxes.top + boxes.bottom);
    // The chairs reach 80.1 points down, 82.2 across; their boxes 82.1 down. Widened, the pitch
    // leaves the boxes the clearance apart.
    struct Case {
        float pitch;     // mm, across and down
        bool rowWidened; // to the reach and the clearance
        bool columnWidened;
    };
    const Case cases[] = {
        {2800, true, true}, {2850, false, true}, {2950, false, false}, {4000, false, false}};
    for (const Case& c : cases) {
        DrowParam p = table;
        p.columnPitch = p.rowPitch = c.pitch;
        p.derive(settings.chairGapMillimetres);
        const Pitches pitches = pitchesApart({p, p}, {}, settings, false);
        const double pitch = c.pitch * kPointsPerMillimetre;
        EXPECT_NEAR(pitches.row, c.rowWidened ? boxes.top + boxes.bottom + kTableClearance : pitch,
                    0.01)
            << c.pitch;
        EXPECT_NEAR(pitches.column,
                    c.columnWidened ? boxes.left + boxes.right + kTableClearance : pitch, 0.01)
            << c.pitch;
    }
    // Eight trapezoid chairs, turned by 22.5 degrees, leave a point between the rows at 2,800 mm.
    DrowParam eight = roundTableParams(pages, settings, 8);
    const Pitches eights = pitchesApart({eight}, {}, settings, false);
    EXPECT_FLOAT_EQ(eights.row, eight.rowPitchPt);
    EXPECT_FLOAT_EQ(eights.column, eight.columnPitchPt);
    // A table left uncounted (a linked one) does not widen the pitch.
    DrowParam small = roundTableParams(pages, settings, 4);
    small.columnPitch = small.rowPitch = 2890;
    small.derive(settings.chairGapMillimetres);
    DrowParam large = table;
    large.columnPitch = large.rowPitch = 2890;
    large.derive(settings.chairGapMillimetres);
    const Pitches kept = pitchesApart({small, large}, {true, false}, settings, false);
    EXPECT_NEAR(kept.row, 2890 * kPointsPerMillimetre, 0.01);
}

// A chart's tables of ten trapezoid chairs on the pages' pitch of 2,800 mm: the chairs turned
// nearest the top and bottom reached into the next row's (80.1 points of chairs, 82.1 of their
// boxes, on a 79.4 point pitch), those at the sides into the next column's. Their boxes are drawn
// the clearance apart, and the head table stays centred over them.
TEST_F(LayoutTest, AChartsTablesAreDrawnApartWhereTheirChairsWouldMeet) {
    pages.general.chairShape = ChairShape::Trapezoid;
    SeatingChart chart;
    for (int row = 1; row <= 2; ++row)
        for (int column = 1; column <= 3; ++column) {
            chart.arrangement.tables.push_back(
                {u"T%1"_s.arg(chart.tables.size() + 1), row, column, Link::Single, 1, column});
            chart.tables.push_back(roundTableAttributes(10));
        }
    chart.headTable.chairs = 2;
    chart.headTable.width = 3600;
    chart.headTable.depth = 900;
    LayoutDrawing drawing(book, settings, Road::standard());
    ASSERT_EQ(drawing.draw(chartHeadTableRequest(pages, settings, chart), counters).outcome,
              DrawOutcome::Drawn);
    ASSERT_EQ(drawing.draw(chartTablesRequest(pages, settings, chart), counters).outcome,
              DrawOutcome::Drawn);
    const auto centre = [&](int table) {
        const xl::drawing::Shape s = shapes().item(u"Tbl%1"_s.arg(table));
        return QPointF(s.left() + s.width() / 2, s.top() + s.height() / 2);
    };
    // The boxes of the chairs nearest the top and the bottom reach up and down by their corners,
    // those at 90 and 270 degrees across by their sides.
    const double down =
        kTopChairCentre + kChair / 2 * (std::cos(18 * kPi / 180) + std::sin(18 * kPi / 180));
    const double across = kChairCentreRadius + kChair / 2;
    // Tables 2 to 4 the first row, 5 to 7 the second.
    for (int column = 0; column < 3; ++column)
        EXPECT_NEAR(centre(5 + column).y() - centre(2 + column).y(), 2 * down + kTableClearance,
                    0.01);
    for (const int first : {2, 5})
        for (int column = 0; column < 2; ++column)
            EXPECT_NEAR(centre(first + column + 1).x() - centre(first + column).x(),
                        2 * across + kTableClearance, 0.01);
    EXPECT_NEAR(centre(1).x(), centre(3).x(), 0.01);
}

// A rectangle of 900 mm linked across two places among round tables of 1,800 mm took the first
// row's centre its own depth below the head table: half a metre of floor higher than the round
// tables of its row, its chairs into the row above's.
TEST_F(LayoutTest, AChartsShallowerTablesStandCentredOnTheirRowsLine) {
    SeatingChart chart;
    for (int column = 1; column <= 3; ++column) {
        chart.arrangement.tables.push_back(
            {u"R%1"_s.arg(column), 1, column, Link::Single, 1, column});
        chart.tables.push_back(roundTableAttributes(8));
    }
    chart.arrangement.tables.push_back({u"L"_s, 2, 1, Link::Across, 2, 2});
    TableAttributes linked = roundTableAttributes(8);
    linked.shapeText = u"2.矩形テーブル"_s;
    linked.orderText = u"1.左→右"_s;
    linked.width = 3600;
    linked.depth = 900;
    chart.tables.push_back(linked);
    chart.arrangement.tables.push_back({u"R4"_s, 2, 3, Link::Single, 1, 3});
    chart.tables.push_back(roundTableAttributes(8));
    LayoutDrawing drawing(book, settings, Road::standard());
    ASSERT_EQ(drawing.draw(chartTablesRequest(pages, settings, chart), counters).outcome,
              DrawOutcome::Drawn);
    const auto centreY = [&](int table) {
        const xl::drawing::Shape s = shapes().item(u"Tbl%1"_s.arg(table));
        return s.top() + s.height() / 2;
    };
    EXPECT_NEAR(centreY(4), centreY(5), 0.01);
    const auto bounds = [&](int table) {
        return shapes().item(u"Smb%1"_s.arg(table)).visualBounds();
    };
    EXPECT_GT(bounds(4).top, bounds(1).bottom());
    EXPECT_GT(bounds(4).top, bounds(2).bottom());
}

} // namespace
} // namespace layout::testing
