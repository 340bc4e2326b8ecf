// A relative reference's parts: the offset kept for a host and the index it gives at any host,
// wrapping at the sheet's edges as the application wraps them.
#include "xl/core/CellAddress.h"
#include "xl/formula/Reference.h"

#include <gtest/gtest.h>

using namespace xl;
using namespace xl::formula;

// Every pair of host and target, the edges and the middle of the sheet included: the offset kept
// is the same whichever road computes it (the one nearest to zero, the upper of the two halves'
// meeting point), and gives the target at its host and the target moved along at another host.
TEST(RelativeParts, OffsetsGiveTheirTargetsAndWrapAtTheEdges) {
    for (const int limit : {kMaxRows, kMaxColumns, 7}) {
        const int half = limit / 2;
        const int places[] = {1, 2, half - 1, half, half + 1, half + 2, limit - 1, limit};
        for (const int host : places)
            for (const int target : places) {
                SCOPED_TRACE(testing::Message() << limit << ": " << host << " -> " << target);
                const RefIndex part = RefIndex::relativeOffset(target - host, limit);
                EXPECT_FALSE(part.absolute);
                EXPECT_GE(part.value, -(limit - 1) / 2);
                EXPECT_LE(part.value, half);
                EXPECT_EQ(part.resolve(host, limit), target);
                for (const int other : places)
                    EXPECT_EQ(part.resolve(other, limit), wrapIndex(other + part.value, limit));
            }
    }
}
