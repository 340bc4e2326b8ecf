// The mark of a goal that a known fault keeps from holding (support/KnownFault.h): silent while
// the goal fails, a failure once it holds, so that a mended fault is not left marked.

#include "support/KnownFault.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

TEST(KnownFault, AGoalThatFailsPassesAndTellsItsReason) {
    ::testing::internal::CaptureStdout();
    EXPECT_GOAL_WITH_KNOWN_FAULT(1 + 1 == 3, "arithmetic being mended") << "missed by " << 1;
    const std::string told = ::testing::internal::GetCapturedStdout();
    EXPECT_NE(told.find("known fault (arithmetic being mended): missed by 1"), std::string::npos)
        << told;
}

TEST(KnownFault, AGoalThatHoldsFailsSoThatItsMarkIsTakenAway) {
    EXPECT_NONFATAL_FAILURE(EXPECT_GOAL_WITH_KNOWN_FAULT(1 + 1 == 2, "arithmetic being mended"),
                            "the known fault is mended (arithmetic being mended)");
}

TEST(KnownFault, AnElseAfterTheMarkBelongsToTheStatementBeforeIt) {
    bool elseTaken = false;
    if (false)
        EXPECT_GOAL_WITH_KNOWN_FAULT(false, "never checked");
    else
        elseTaken = true;
    EXPECT_TRUE(elseTaken);
}

} // namespace
