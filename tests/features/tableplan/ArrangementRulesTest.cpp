/*
 * Checks the arrangement's number and text rules with fixed inputs and results. The functions get
 * all they need as arguments, so no workbook, window or fixture is involved, and the case tables
 * concentrate on the values where a rule changes.
 */
#include "features/tableplan/ArrangementRules.h"

#include <gtest/gtest.h>

using namespace tableplan;
using namespace Qt::StringLiterals;

namespace {

// `table` gives the box, the link type and the number of linked tables; `expected` gives the row,
// the column and the rightmost column.
struct PlaceCase {
    const char* name;
    tables::GridTable table;
    StoredPlace expected;
};
class StoredPlaceTest : public ::testing::TestWithParam<PlaceCase> {};

} // namespace

TEST_P(StoredPlaceTest, SavedRowColumnAndRightmostColumn) {
    EXPECT_EQ(storedPlace(tables::GridShape{}, GetParam().table), GetParam().expected);
}

// With nine columns, box 24 is in row 23 / 9 + 1 = 3 and column 23 % 9 + 1 = 6. Four tables across
// reach column 6 + 3 = 9, while four down stay in column 6.
INSTANTIATE_TEST_SUITE_P(
    Cases, StoredPlaceTest,
    ::testing::Values(PlaceCase{"Box9", {9, tables::LinkType::Single, 1}, {1, 9, 9}},
                      PlaceCase{"Box10", {10, tables::LinkType::Single, 1}, {2, 1, 1}},
                      PlaceCase{"Box135", {135, tables::LinkType::Single, 1}, {15, 9, 9}},
                      PlaceCase{"AcrossFourAt24", {24, tables::LinkType::Across, 4}, {3, 6, 9}},
                      PlaceCase{"DownFourAt24", {24, tables::LinkType::Down, 4}, {3, 6, 6}},
                      PlaceCase{
                          "AcrossThreeFromColumn7", {7, tables::LinkType::Across, 3}, {1, 7, 9}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(ArrangementRulesTest, LastSeatColumnTakes26ColumnsPerGridColumnFromB) {
    // Column number 2 + 26 * n: n = 9 gives 236, which is IB.
    EXPECT_EQ(lastSeatColumnLetters(0), u"B");
    EXPECT_EQ(lastSeatColumnLetters(1), u"AB");
    EXPECT_EQ(lastSeatColumnLetters(9), u"IB");
}

TEST(ArrangementRulesTest, ElevenColumnBoxesLoseTwoBoxesPerRow) {
    // Each full row of eleven before the box takes off two: 45 has four such rows and becomes 37.
    // Box 121 is the last that converts; 122 and 0 come back unchanged.
    const std::pair<int, int> cases[] = {{11, 11}, {12, 10},   {23, 19},   {33, 29},
                                         {45, 37}, {121, 101}, {122, 122}, {0, 0}};
    for (auto [old, converted] : cases)
        EXPECT_EQ(tables::boxFromElevenColumnGrid(old), converted) << old;
}

TEST(ArrangementRulesTest, SizeStepsStayWithinTheirLimits) {
    struct Case {
        double value;
        float step;
        bool up;
        SizeLimits limits;
        const char* expected;
    };
    // A value outside the range is first brought to the limit when the step leads back inside:
    // 1.00 goes up from 1.50 to 1.55, and 9.00 goes down from 7.50 to 7.00. A step that leads
    // outwards changes nothing, as with 7.50 up or 0.00 down.
    const Case cases[] = {
        {1.00, 0.05f, true, kColumnWidthLimits, "1.55"},
        {7.50, 0.05f, true, kColumnWidthLimits, "7.50"},
        {9.00, 0.5f, false, kColumnWidthLimits, "7.00"},
        {10.00, 0.05f, false, kRowHeightLimits, "10.00"},
        {29.98, 0.05f, true, kRowHeightLimits, "30.03"},
        {40.00, 0.5f, true, kRowHeightLimits, "40.00"},
        {3.45, 0.05f, true, kColumnWidthLimits, "3.50"},
        {0.00, 0.5f, false, kColumnWidthLimits, "0.00"},
    };
    for (const Case& c : cases) {
        const double result =
            c.up ? stepUp(c.value, c.step, c.limits) : stepDown(c.value, c.step, c.limits);
        // The steps are floats and 0.05 has no exact binary form, so the comparison is made on the
        // two-decimal text.
        EXPECT_EQ(sizeText(result), QString::fromLatin1(c.expected)) << c.value;
    }
}

TEST(ArrangementRulesTest, LeadingNumberReadsTheDigitsBeforeAnyText) {
    EXPECT_DOUBLE_EQ(leadingNumber(u"3.50"_s), 3.5);
    EXPECT_DOUBLE_EQ(leadingNumber(u" 12.5pt"_s), 12.5);
    EXPECT_DOUBLE_EQ(leadingNumber(u"abc"_s), 0.0);
    EXPECT_DOUBLE_EQ(leadingNumber(QString()), 0.0);
}

TEST(ArrangementRulesTest, AutoAdjustmentWidensForLongTitlesOnly) {
    EXPECT_DOUBLE_EQ(autoAdjustment(10, 3.5).width, 3.5);
    EXPECT_FALSE(autoAdjustment(10, 3.5).rowHeight);
    EXPECT_DOUBLE_EQ(autoAdjustment(11, 3.5).width, 3.5);
    EXPECT_EQ(autoAdjustment(11, 3.5).rowHeight, 13.6);
    // 23 characters add 0.29 once and 25 add it twice.
    EXPECT_DOUBLE_EQ(autoAdjustment(23, 3.5).width, 3.5 + 0.29);
    EXPECT_DOUBLE_EQ(autoAdjustment(25, 3.5).width, 3.5 + 0.58);
}

TEST(ArrangementRulesTest, PlaceCardPageRowFollowsTheSeatPairsAcross) {
    // The row is 82 plus the seat pairs across: 10 seats make five pairs, giving 87 for one table
    // and 97 for three. Two tables of 40 seats give 102, thus 20 pairs and not 40.
    EXPECT_EQ(placeCardPageRow(10, 1), 87);
    EXPECT_EQ(placeCardPageRow(10, 3), 97);
    EXPECT_EQ(placeCardPageRow(40, 2), 102);
    EXPECT_EQ(placeCardPageRow(2, 1), 83);
}

TEST(ArrangementRulesTest, NumbersShowABlankInPlaceOfTheSign) {
    EXPECT_EQ(signedNumberText(3), u" 3");
    EXPECT_EQ(signedNumberText(0), u" 0");
    EXPECT_EQ(signedNumberText(-3), u"-3");
}

TEST(ArrangementRulesTest, DialogColourLiteralsReadAsColourNumbers) {
    EXPECT_EQ(colorNumber(u"H00FFFF"_s), 0xFFFFu);
    EXPECT_EQ(colorNumber(u"&HFF00"_s), 0xFF00u);
    // Digits that are not hexadecimal give no value at all, which keeps them apart from colour 0.
    EXPECT_FALSE(colorNumber(u"&HXYZ"_s));
}
