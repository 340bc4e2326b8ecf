#include "workbook/numbers/LengthUnits.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct SwitchCase {
    float value;
    int from, to;
    float shown;
};

void PrintTo(const SwitchCase& c, std::ostream* out) {
    *out << c.value << " from " << c.from << " to " << c.to;
}

class UnitSwitch : public testing::TestWithParam<SwitchCase> {};

// A length converted and rounded to the new unit, as the unit list's change shows it: halves up
// in millimetres and centimetres, cut to the millimetre in metres.
TEST_P(UnitSwitch, ConvertsAndRoundsToTheUnitsPrecision) {
    const SwitchCase& c = GetParam();
    EXPECT_FLOAT_EQ(
        numbers::roundToUnitPrecision(numbers::convertLength(c.value, c.from, c.to), c.to),
        c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnitSwitch,
    testing::Values(SwitchCase{1800, 0, 1, 180}, SwitchCase{1800, 0, 2, 1.8f},
                    SwitchCase{1.8f, 2, 0, 1800}, SwitchCase{1236, 0, 2, 1.236f},
                    // metres are cut, not rounded: 12.36 cm is 0.123 m
                    SwitchCase{12.36f, 1, 2, 0.123f}, SwitchCase{0.124f, 2, 1, 12.4f},
                    SwitchCase{1236.4f, 0, 1, 123.6f}, SwitchCase{2.5f, 0, 0, 3},
                    SwitchCase{-2.5f, 0, 0, -2}, SwitchCase{12.35f, 1, 1, 12.4f},
                    SwitchCase{1.2348f, 2, 2, 1.234f}, SwitchCase{5, 0, 3, 0}));

TEST(LengthUnits, NamesFactorsAndMaximaFollowTheList) {
    EXPECT_EQ(numbers::unitName(1), u"cm"_s);
    EXPECT_EQ(numbers::unitName(-1), QString());
    EXPECT_EQ(numbers::unitIndexOf(u"m"), 2);
    EXPECT_EQ(numbers::unitIndexOf(u"km"), std::nullopt);
    EXPECT_EQ(numbers::millimetresPerUnit(2), 1000);
    EXPECT_EQ(numbers::millimetresPerUnit(3), std::nullopt);
    EXPECT_EQ(numbers::lengthMaximum(0), 25000);
    EXPECT_EQ(numbers::lengthMaximum(1), 2500);
    EXPECT_EQ(numbers::positionMaximum(2), 250);
    EXPECT_EQ(numbers::lengthMaximum(-1), 0);
    EXPECT_FLOAT_EQ(numbers::convertLength(7, -1, 0), 7);
}

} // namespace
