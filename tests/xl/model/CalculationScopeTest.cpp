// Manual calculation and screen updating switched for a scope come back on every way out.

#include "xl/model/CalculationScope.h"

#include "xl/model/Application.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

TEST(CalculationScope, ManualForTheScopeAndTheDefaultsAfterward) {
    xl::Application app;
    app.setMaxChange(0.5);
    {
        const xl::ManualCalculation manual(app);
        EXPECT_EQ(app.calculation(), xl::Calculation::Manual);
    }
    EXPECT_EQ(app.calculation(), xl::kDefaultCalculation);
    EXPECT_EQ(app.maxChange(), xl::kDefaultMaxChange);
}

TEST(CalculationScope, AnExceptionLeavesTheDefaultsAndScreenUpdatingOn) {
    xl::Application app;
    EXPECT_THROW(
        {
            const xl::ScreenUpdatingOff quiet(app);
            const xl::ManualCalculation manual(app);
            EXPECT_FALSE(app.screenUpdating());
            throw std::runtime_error("a write failed");
        },
        std::runtime_error);
    EXPECT_EQ(app.calculation(), xl::Calculation::Automatic);
    EXPECT_TRUE(app.screenUpdating());
}

} // namespace
