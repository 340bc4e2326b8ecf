#include "features/layout/Chairs.h"

#include <cmath>
#include <gtest/gtest.h>

namespace layout {
namespace {

constexpr double kTolerance = 0.01;

std::vector<double> rotations(const std::vector<ChairPlacement>& chairs) {
    std::vector<double> result;
    for (const auto& chair : chairs)
        result.push_back(chair.rotation);
    return result;
}

void expectNear(const std::vector<double>& actual, const std::vector<double>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], kTolerance) << "chair " << i + 1;
}

ChairSet roundTable(int chairs, int order) {
    ChairSet set;
    set.table = TableShape::Round;
    set.box = {100, 100, 60, 60};
    set.chairWidth = 20;
    set.chairHeight = 10;
    set.gap = 5;
    set.count = chairs;
    set.order = order;
    return set;
}

struct RoundChairsCase {
    int chairs;
    int order;
    std::vector<double> angles;
};

void PrintTo(const RoundChairsCase& c, std::ostream* out) {
    *out << c.chairs << "ChairsInOrder" << c.order;
}

class RoundChairs : public ::testing::TestWithParam<RoundChairsCase> {};

TEST_P(RoundChairs, StandOnTheCircleTurnedToTheTable) {
    const auto chairs = placeChairs(roundTable(GetParam().chairs, GetParam().order));
    expectNear(rotations(chairs), GetParam().angles);
    const double radius = 30 + 5 + 5;
    for (const auto& chair : chairs) {
        const double theta = chair.rotation * M_PI / 180;
        EXPECT_NEAR(chair.left + 10, 130 + radius * std::sin(theta), kTolerance);
        EXPECT_NEAR(chair.top + 5, 130 - radius * std::cos(theta), kTolerance);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Chairs, RoundChairs,
    ::testing::Values(RoundChairsCase{6, RoundOrder::Clockwise, {30, 90, 150, 210, 270, 330}},
                      RoundChairsCase{6, RoundOrder::Anticlockwise, {30, 90, 150, 210, 270, 330}},
                      RoundChairsCase{6, RoundOrder::Alternate, {30, -30, 90, -90, 150, -150}},
                      RoundChairsCase{5, RoundOrder::Alternate, {36, -36, 108, -108, 180}},
                      RoundChairsCase{1, RoundOrder::Clockwise, {180}},
                      RoundChairsCase{2, RoundOrder::Clockwise, {90, 270}},
                      RoundChairsCase{4, 3, {}}));

// The table of the examples: L = 100, T = 50, W = 200, H = 60, chairs 20 × 15, gap 5.
ChairSet sideTable(TableShape shape, int chairs, int order) {
    ChairSet set;
    set.table = shape;
    set.box = {100, 50, 200, 60};
    set.chairWidth = 20;
    set.chairHeight = 15;
    set.gap = 5;
    set.count = chairs;
    set.order = order;
    return set;
}

struct SideCase {
    const char* name;
    ChairSet set;
    std::vector<double> lefts; // by chair number
    std::vector<double> tops;
};

class SideChairs : public ::testing::TestWithParam<SideCase> {};

TEST_P(SideChairs, StandAlongTheLongSides) {
    const auto chairs = placeChairs(GetParam().set);
    std::vector<double> lefts, tops;
    for (const auto& chair : chairs) {
        lefts.push_back(chair.left);
        tops.push_back(chair.top);
        EXPECT_EQ(chair.rotation, 0);
    }
    expectNear(lefts, GetParam().lefts);
    expectNear(tops, GetParam().tops);
}

ChairSet headTable(int chairs) {
    ChairSet set = sideTable(TableShape::Rectangle, chairs, SideOrder::TopOnly);
    set.box.width = 240;
    set.headTable = true;
    return set;
}

constexpr double kA = 110, kB = 163.333, kC = 216.667, kD = 270;

INSTANTIATE_TEST_SUITE_P(
    Chairs, SideChairs,
    ::testing::Values(
        SideCase{"LeftToRight",
                 sideTable(TableShape::Rectangle, 8, SideOrder::LeftToRight),
                 {kA, kB, kC, kD, kA, kB, kC, kD},
                 {30, 30, 30, 30, 115, 115, 115, 115}},
        SideCase{"Clockwise",
                 sideTable(TableShape::Rectangle, 8, SideOrder::Clockwise),
                 {kA, kB, kC, kD, kD, kC, kB, kA},
                 {30, 30, 30, 30, 115, 115, 115, 115}},
        SideCase{"Alternate",
                 sideTable(TableShape::Rectangle, 8, SideOrder::Alternate),
                 {kA, kA, kB, kB, kC, kC, kD, kD},
                 {30, 115, 30, 115, 30, 115, 30, 115}},
        SideCase{"LongRound",
                 sideTable(TableShape::LongRound, 8, SideOrder::LeftToRight),
                 {130, 170, 210, 250, 130, 170, 210, 250},
                 {30, 30, 30, 30, 115, 115, 115, 115}},
        SideCase{"TopOnly",
                 sideTable(TableShape::Rectangle, 5, SideOrder::TopOnly),
                 {110, 150, 190, 230, 270},
                 {30, 30, 30, 30, 30}},
        SideCase{
            "BottomOnly", sideTable(TableShape::Rectangle, 1, SideOrder::BottomOnly), {190}, {115}},
        SideCase{"TwoChairsFaceEachOther",
                 sideTable(TableShape::Rectangle, 2, SideOrder::Alternate),
                 {190, 190},
                 {30, 115}},
        SideCase{"HeadTableOfFour", headTable(4), {190, 230, 130, 290}, {30, 30, 30, 30}},
        SideCase{"HeadTableOfTwo", headTable(2), {170, 250}, {30, 30}},
        SideCase{"UnknownOrder", sideTable(TableShape::Rectangle, 8, 6), {}, {}}),
    [](const ::testing::TestParamInfo<SideCase>& param) { return std::string(param.param.name); });

// The rectangle of the end-chair examples: X0 = 100, Y0 = 50, 120 × 60, chairs 20 × 15, gap 5.
ChairSet endTable(TableShape shape, int side, int ends, int chairs) {
    ChairSet set = sideTable(shape, chairs, SideOrder::Clockwise);
    set.box.width = 120;
    set.sideChairs = side;
    set.endChairs = ends;
    return set;
}

TEST(EndChairs, NumberOnceRoundTheTableClockwise) {
    const auto chairs = placeChairs(endTable(TableShape::Rectangle, 4, 2, 12));
    const std::vector<std::pair<double, double>> expected{
        {110, 30},  {136.667, 30},  {163.333, 30},  {190, 30},  {225, 57.5}, {225, 87.5},
        {190, 115}, {163.333, 115}, {136.667, 115}, {110, 115}, {75, 87.5},  {75, 57.5}};
    ASSERT_EQ(chairs.size(), expected.size());
    for (std::size_t i = 0; i < chairs.size(); ++i) {
        EXPECT_NEAR(chairs[i].left, expected[i].first, kTolerance) << "chair " << i + 1;
        EXPECT_NEAR(chairs[i].top, expected[i].second, kTolerance) << "chair " << i + 1;
    }
}

TEST(EndChairs, LoneEndChairIsCentredOnTheEnd) {
    // The end chair's own height centres it, whatever its width.
    const auto chairs = placeChairs(endTable(TableShape::Rectangle, 4, 1, 10));
    EXPECT_NEAR(chairs[4].top + 15 / 2.0, 50 + 30, kTolerance);
    EXPECT_NEAR(chairs[9].top + 15 / 2.0, 50 + 30, kTolerance);
}

TEST(EndChairs, TrapezoidsTurnToFaceTheTableAtTheEnds) {
    ChairSet set = endTable(TableShape::Rectangle, 1, 1, 4);
    set.trapezoidChairs = true;
    expectNear(rotations(placeChairs(set)), {0, -90, 0, 90});
    set.flipTrapezoids = true; // version 11 and older also flip the top side's chairs
    const auto chairs = placeChairs(set);
    EXPECT_TRUE(chairs[0].flipVertical);
    EXPECT_FALSE(chairs[2].flipVertical);
    set.trapezoidChairs = false;
    expectNear(rotations(placeChairs(set)), {0, 0, 0, 0});
}

TEST(EndChairs, LongRoundEndsSpreadOverHalfCircles) {
    const auto chairs = placeChairs(endTable(TableShape::LongRound, 2, 2, 8));
    expectNear(rotations(chairs), {0, 0, 45, 135, 0, 0, -135, -45});
    // The shifts from the top of each end: about (30.052, 12.448) and (30.052, 72.552).
    const double rightAdd = 100 + 120 - 30 - 10;
    EXPECT_NEAR(chairs[2].left - rightAdd, 30.052, kTolerance);
    EXPECT_NEAR(chairs[2].top - 30, 12.448, kTolerance);
    EXPECT_NEAR(chairs[3].top - 30, 72.552, kTolerance);
    EXPECT_NEAR(chairs[6].left - (100 + 30 - 10), -30.052, kTolerance);
    const auto single = placeChairs(endTable(TableShape::LongRound, 2, 1, 6));
    expectNear(rotations(single), {0, 0, 90, 0, 0, -90});
}

TEST(EndChairs, NoLongSideChairsPutsEveryChairOnTheEnds) {
    const auto chairs = placeChairs(endTable(TableShape::Rectangle, 0, 1, 2));
    ASSERT_EQ(chairs.size(), 2u);
    EXPECT_NEAR(chairs[0].left, 225, kTolerance);
    EXPECT_NEAR(chairs[1].left, 75, kTolerance);
}

TEST(EndChairs, AreCappedAtHalfTheChairs) {
    EXPECT_EQ(cappedEndChairs(10, 2), 2);
    EXPECT_EQ(cappedEndChairs(2, 2), 1);
    EXPECT_EQ(cappedEndChairs(1, 2), 0);
    EXPECT_EQ(cappedEndChairs(8, -1), 0);
    EXPECT_EQ(sideChairsBeside(2, 1), 0);
    EXPECT_EQ(sideChairsBeside(10, 2), 3);
    EXPECT_EQ(sideChairsBeside(9, 2), 2);  // 2.5 to even
    EXPECT_EQ(sideChairsBeside(11, 2), 4); // 3.5 to even
    EXPECT_EQ(defaultLongRoundEnds(12), 4);
    EXPECT_EQ(defaultLongRoundEnds(2), 1); // a sixth plus two would leave −1 on the sides
}

std::vector<double> names(int chairs, const ChairNaming& naming) {
    std::vector<double> result;
    for (int k = 1; k <= chairs; ++k)
        result.push_back(chairName(k, chairs, naming));
    return result;
}

TEST(ChairNames, SeatingChartCountsFromTheMiddle) {
    EXPECT_EQ(names(10, {true, TableShape::Round, RoundOrder::Clockwise}),
              (std::vector<double>{6, 7, 8, 9, 10, 5, 4, 3, 2, 1}));
    EXPECT_EQ(names(10, {true, TableShape::LongRound, SideOrder::Clockwise, 1}),
              (std::vector<double>{2, 1, 6, 7, 8, 9, 10, 5, 4, 3}));
    EXPECT_EQ(names(6, {true, TableShape::LongRound, SideOrder::LeftToRight, 0}),
              (std::vector<double>{2, 1, 4, 5, 6, 3}));
}

TEST(ChairNames, OtherOrdersShapesAndDrawsCountOneToN) {
    const std::vector<double> plain{1, 2, 3, 4};
    EXPECT_EQ(names(4, {true, TableShape::Round, RoundOrder::Alternate}), plain);
    EXPECT_EQ(names(4, {true, TableShape::Rectangle, SideOrder::Clockwise}), plain);
    EXPECT_EQ(names(4, {false, TableShape::Round, RoundOrder::Clockwise}), plain);
}

struct TurnCase {
    TableShape shape;
    int order;
    double angle;
    bool generalPage;
    double rotation;
    bool mirror;
};

void PrintTo(const TurnCase& c, std::ostream* out) {
    *out << "Shape" << int(c.shape) << "Order" << c.order << "At" << c.angle
         << (c.generalPage ? "OnTheGeneralPage" : "");
}

class GroupTurns : public ::testing::TestWithParam<TurnCase> {};

TEST_P(GroupTurns, TurnThenMirror) {
    const auto& c = GetParam();
    const GroupTurn turn = groupTurn(c.shape, c.order, c.angle, c.generalPage);
    EXPECT_DOUBLE_EQ(turn.rotation, c.rotation);
    EXPECT_EQ(turn.mirror, c.mirror);
}

INSTANTIATE_TEST_SUITE_P(
    Chairs, GroupTurns,
    ::testing::Values(
        TurnCase{TableShape::Rectangle, SideOrder::LeftToRight, 90, false, 90, true},
        TurnCase{TableShape::Rectangle, SideOrder::LeftToRight, 89.9, false, 89.9, false},
        TurnCase{TableShape::Rectangle, SideOrder::LeftToRight, -180, false, -180, false},
        TurnCase{TableShape::Rectangle, SideOrder::LeftToRight, 90, true, 90, false},
        TurnCase{TableShape::LongRound, SideOrder::Anticlockwise, 0, true, 0, true},
        TurnCase{TableShape::Rectangle, SideOrder::Alternate, 180, false, 180, false},
        TurnCase{TableShape::Round, RoundOrder::Anticlockwise, 0, false, 0, true},
        TurnCase{TableShape::Round, RoundOrder::Alternate, 0, false, 0, false},
        TurnCase{TableShape::Octagon, RoundOrder::Clockwise, 0, false, -22.5, false},
        TurnCase{TableShape::Octagon, RoundOrder::Clockwise, 45, false, 22.5, false}));

} // namespace
} // namespace layout
