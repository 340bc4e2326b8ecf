/*
 * Checks how a table's attributes are completed from three sources: the cells already stored, the
 * previous attributes and the dialog's inputs, together with the table's link and count. Most
 * tests pass empty stored and previous values, so that the result shows the defaults alone; the
 * later ones fill these in to show which source wins. The shape is the hinge, since sizes, angle,
 * chair order and end chairs are all checked against it.
 */
#include "workbook/tables/AttributeDefaults.h"

#include <gtest/gtest.h>

using namespace tables;
using namespace Qt::StringLiterals;

namespace {

// Width, depth and diameter all differ, so a result tells which of them the shape took its size
// from. With shapeChoice 0 the shape follows from link and seats.
AttributeInputs inputs(int seatsPerTable = 10, int shapeChoice = 0) {
    AttributeInputs in;
    in.seatsPerTable = seatsPerTable;
    in.shapeChoice = shapeChoice;
    in.width = 1800;
    in.depth = 900;
    in.diameter = 1500;
    in.tableColor = u"H00FFFF"_s;
    in.chairColor = u"HFF0000"_s;
    return in;
}

struct ShapeCase {
    const char* name;
    GridTable table;
    int seatsPerTable;
    // Only a view: the text it refers to must outlive the registered cases, as the shape constants
    // do.
    QStringView shape;
};
class DefaultShapeTest : public ::testing::TestWithParam<ShapeCase> {};

} // namespace

TEST_P(DefaultShapeTest, ShapeFollowsLinkAndSeats) {
    const ShapeCase& c = GetParam();
    EXPECT_EQ(completeAttributes({}, {}, c.table, inputs(c.seatsPerTable)).shape, c.shape);
}

// A single table of ten seats stays round and one of twelve turns rectangular. For down links the
// seats of the whole link matter: two tables of ten make 20 chairs and a rectangle, two of two
// make 4 and stay round.
INSTANTIATE_TEST_SUITE_P(
    Cases, DefaultShapeTest,
    ::testing::Values(ShapeCase{"SingleTenSeats", {1, LinkType::Single, 1}, 10, shapes::kRound},
                      ShapeCase{
                          "SingleTwelveSeats", {1, LinkType::Single, 1}, 12, shapes::kRectangle},
                      ShapeCase{"AcrossTwo", {1, LinkType::Across, 2}, 2, shapes::kLongRound},
                      ShapeCase{"DownTwoOfTen", {1, LinkType::Down, 2}, 10, shapes::kRectangle},
                      ShapeCase{"DownTwoOfTwo", {1, LinkType::Down, 2}, 2, shapes::kRound}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(AttributeDefaultsTest, LongRoundTablesSeatSomeOnTheirShortSides) {
    EXPECT_EQ(completeAttributes({}, {}, {1, LinkType::Across, 2}, inputs()).chairsOnShortSides, 5);
    // Two tables of three seats have 6 chairs, so half of them, 3, replaces the usual 5.
    EXPECT_EQ(completeAttributes({}, {}, {1, LinkType::Across, 2}, inputs(3)).chairsOnShortSides,
              3);
    EXPECT_EQ(completeAttributes({}, {}, {1, LinkType::Single, 1}, inputs()).chairsOnShortSides, 0);
}

TEST(AttributeDefaultsTest, DefaultEndChairsNeverExceedHalfTheChairs) {
    StoredAttributes stored;
    stored.shape = shapes::kLongRound.toString();
    const struct {
        // The expected ends are the smaller of 5 and half the chairs rounded down: 20 chairs give
        // 5, 3 give 1 and a lone chair gives 0.
        int chairs;
        int ends;
    } cases[] = {{20, 5}, {6, 3}, {4, 2}, {3, 1}, {2, 1}, {1, 0}};
    for (const auto& c : cases) {
        stored.chairTotal = c.chairs;
        EXPECT_EQ(
            completeAttributes(stored, {}, {1, LinkType::Single, 1}, inputs()).chairsOnShortSides,
            c.ends)
            << c.chairs;
    }
}

TEST(AttributeDefaultsTest, SizesAnglesAndChairOrderFollowTheShape) {
    const TableAttributes across = completeAttributes({}, {}, {1, LinkType::Across, 3}, inputs());
    // Three tables linked across come out at 1.5 times the input width, 2700, not three times.
    EXPECT_FLOAT_EQ(across.width, 1800 * 1.5f);
    EXPECT_FLOAT_EQ(across.angle, 0);
    EXPECT_EQ(across.chairArrangement, u"2.時計回り");

    // Shape choice 1 makes a rectangle of a ten-seat single table, which would be round under
    // choice 0.
    const TableAttributes rectangle =
        completeAttributes({}, {}, {1, LinkType::Single, 1}, inputs(10, 1));
    EXPECT_EQ(rectangle.shape, shapes::kRectangle);
    EXPECT_FLOAT_EQ(rectangle.angle, 90);
    EXPECT_FLOAT_EQ(rectangle.depth, 900);
    EXPECT_EQ(rectangle.chairArrangement, u"1.左→右");

    const TableAttributes round = completeAttributes({}, {}, {1, LinkType::Single, 1}, inputs());
    EXPECT_FLOAT_EQ(round.width, 1500);
    EXPECT_FLOAT_EQ(round.depth, 1500);
    EXPECT_EQ(round.chairArrangement, u"1.時計回り");
    EXPECT_EQ(round.tableColor, u"H00FFFF");
    EXPECT_EQ(round.chairTotal, 10);
}

TEST(AttributeDefaultsTest, SetCellsWinAndUnknownShapesKeepTheirSizes) {
    StoredAttributes stored;
    stored.shape = u"3.角まるめテーブル"_s;
    const TableAttributes rounded =
        completeAttributes(stored, {}, {1, LinkType::Single, 1}, inputs());
    EXPECT_EQ(rounded.shape, shapes::kRoundedRectangle);
    EXPECT_FLOAT_EQ(rounded.width, 1800);
    EXPECT_FLOAT_EQ(rounded.depth, 900);

    // For a shape without rules of its own, width, depth and chair order come from the previous
    // attributes, here values that no default would give. The stored chair total, 7, still beats
    // the ten seats of the inputs, as the stored colour beats theirs.
    stored.shape = u"9.特注"_s;
    stored.chairTotal = 7;
    stored.tableColor = u"H123456"_s;
    TableAttributes previous;
    previous.width = 111;
    previous.depth = 222;
    previous.chairArrangement = u"kept"_s;
    const TableAttributes custom =
        completeAttributes(stored, previous, {1, LinkType::Single, 1}, inputs());
    EXPECT_EQ(custom.chairTotal, 7);
    EXPECT_FLOAT_EQ(custom.width, 111);
    EXPECT_FLOAT_EQ(custom.depth, 222);
    EXPECT_EQ(custom.chairArrangement, u"kept");
    EXPECT_EQ(custom.tableColor, u"H123456");
}

// A vertical link of three two-seat tables reaches the box threshold: the standard dialogs keep it
// round, the 27-column dialog lets the threshold decide.
TEST(AttributeDefaultsTest, TheTwoSeatCaseOfVerticalLinksIsAChoice) {
    const GridTable down{1, LinkType::Down, 3};
    AttributeInputs in = inputs(2);
    EXPECT_EQ(completeAttributes({}, {}, down, in).shape, shapes::kRound);
    in.twoSeatDownLinkRound = false;
    EXPECT_EQ(completeAttributes({}, {}, down, in).shape, shapes::kRectangle);
    // Two tables of two seats make only 4 chairs and stay round even with the flag off, where the
    // 6 chairs of three tables do not.
    EXPECT_EQ(completeAttributes({}, {}, {1, LinkType::Down, 2}, in).shape, shapes::kRound);
}
