#include "features/layout/Units.h"

#include "features/layout/DrawingInputs.h"

#include <gtest/gtest.h>

namespace layout {
namespace {

struct LengthCase {
    float length;
    Unit unit;
};

void PrintTo(const LengthCase& c, std::ostream* out) {
    *out << c.length << "InUnit" << int(c.unit);
}

class SameLengthInEveryUnit : public ::testing::TestWithParam<LengthCase> {};

TEST_P(SameLengthInEveryUnit, DrawsOneAndAHalfMetresTheSame) {
    // 1.8 m of floor is 1.8 cm of paper: 51.02 points.
    EXPECT_NEAR(toPoints(GetParam().length, GetParam().unit), 51.02, 0.005);
}

INSTANTIATE_TEST_SUITE_P(Units, SameLengthInEveryUnit,
                         ::testing::Values(LengthCase{1.8f, Unit::Metre},
                                           LengthCase{180, Unit::Centimetre},
                                           LengthCase{1800, Unit::Millimetre}));

TEST(Units, OriginLiesHalfAMetreOfFloorInFromTheCorner) {
    for (Unit unit : {Unit::Millimetre, Unit::Centimetre, Unit::Metre})
        EXPECT_NEAR(edgeToPoints(0, 0, unit), 14.17, 0.005) << unitName(unit).toStdString();
    // A table of 1.8 m centred 2 m in: its left edge at 1.1 m + 0.5 m.
    EXPECT_NEAR(edgeToPoints(2, 1.8f, Unit::Metre), 1.6 * 28.346457, 0.001);
}

TEST(Units, ChairGapIsMillimetresWhateverTheUnit) {
    EXPECT_NEAR(gapToPoints(100), 2.83, 0.005);
}

TEST(Units, RecordedCentreRoundsHalvesUp) {
    // The inverse of the edge, to whole units with halves up: 250.5 gives 251, -0.4 gives 0.
    const auto edgeOf = [](float centre) {
        return edgeToPoints(centre, 0, Unit::Centimetre);
    };
    EXPECT_EQ(recordedCentre(edgeOf(250.5f), 0, Unit::Centimetre), 251);
    EXPECT_EQ(recordedCentre(edgeOf(-0.4f), 0, Unit::Centimetre), 0);
    EXPECT_EQ(recordedCentre(edgeOf(-0.6f), 0, Unit::Centimetre), -1);
    EXPECT_EQ(recordedCentre(edgeToPoints(2000, 1800, Unit::Millimetre), 1800, Unit::Millimetre),
              2000);
}

struct RoundingCase {
    float value;
    int listIndex;
    float expected;
};

void PrintTo(const RoundingCase& c, std::ostream* out) {
    *out << c.value << "AtPrecision" << c.listIndex;
}

class RoundToUnit : public ::testing::TestWithParam<RoundingCase> {};

TEST_P(RoundToUnit, RoundsToTheUnitsPrecision) {
    EXPECT_FLOAT_EQ(roundToUnit(GetParam().value, GetParam().listIndex), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Units, RoundToUnit,
    ::testing::Values(RoundingCase{2.5f, 0, 3}, RoundingCase{-2.5f, 0, -2},
                      RoundingCase{2.49f, 0, 2}, RoundingCase{12.35f, 1, 12.4f},
                      RoundingCase{-0.04f, 1, 0}, RoundingCase{1.2344f, 2, 1.234f},
                      // metres are cut to the millimetre below, not rounded
                      RoundingCase{1.2348f, 2, 1.234f}, RoundingCase{0.1236f, 2, 0.123f},
                      RoundingCase{1.234f, 2, 1.234f}, RoundingCase{1.8f, 2, 1.8f},
                      RoundingCase{5, -1, 0}, RoundingCase{5, 3, 0}));

TEST(Units, ConvertsBetweenUnits) {
    EXPECT_FLOAT_EQ(convertLength(1800, Unit::Millimetre, Unit::Centimetre), 180);
    EXPECT_FLOAT_EQ(convertLength(1.8f, Unit::Metre, Unit::Millimetre), 1800);
    EXPECT_FALSE(unitAt(3).has_value());
    EXPECT_EQ(unitAt(1), Unit::Centimetre);
}

TEST(Units, UnitChangeRescalesEveryLengthOfThePages) {
    DrawingPages pages;
    pages.simple.width = 1855;
    pages.general.slope = 120;
    const DrawingPages cm = rescalePages(pages, 1);
    EXPECT_EQ(cm.unit, Unit::Centimetre);
    EXPECT_FLOAT_EQ(cm.simple.width, 185.5f);
    EXPECT_FLOAT_EQ(cm.general.slope, 12);
    EXPECT_EQ(cm.simple.chairsPerTable, pages.simple.chairsPerTable); // counts stay
    const DrawingPages m = rescalePages(cm, 2);
    EXPECT_FLOAT_EQ(m.simple.width, 1.855f);
    EXPECT_FLOAT_EQ(rescalePages(m, 0).simple.width, 1855);
    const DrawingPages none = rescalePages(cm, -1);
    EXPECT_EQ(none.unit, Unit::Centimetre);
    EXPECT_FLOAT_EQ(none.simple.headCentreX, 0);
}

} // namespace
} // namespace layout
