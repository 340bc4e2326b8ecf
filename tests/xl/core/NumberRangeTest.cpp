#include "xl/core/NumberRange.h"

#include <gtest/gtest.h>
#include <limits>

using namespace xl;

namespace {
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();
} // namespace

// The edges of int's range, truncated toward zero, and what has no integer at all.
TEST(NumberRange, FitsIntOnlyWhatConvertsWithADefinedResult) {
    const struct {
        double value;
        bool fits;
    } cases[] = {
        {0, true},
        {2147483647.9, true},
        {2147483648.0, false},
        {-2147483648.9, true},
        {-2147483649.0, false},
        {1e300, false},
        {-kInfinity, false},
        {kNaN, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fitsInt(c.value), c.fits) << c.value;
}

TEST(NumberRange, ClampedIntHoldsEveryDoubleToTheRange) {
    EXPECT_EQ(clampedInt(1e300, 0, 16383), 16383);
    EXPECT_EQ(clampedInt(-1e300, 0, 16383), 0);
    EXPECT_EQ(clampedInt(kInfinity, 1, 9), 9);
    EXPECT_EQ(clampedInt(kNaN, 1, 9), 1);
    EXPECT_EQ(clampedInt(7.9, 1, 9), 7);
    EXPECT_EQ(clampedDouble(kNaN, 0, 409.5), 0);
    EXPECT_EQ(clampedDouble(1e300, 0, 409.5), 409.5);
}
