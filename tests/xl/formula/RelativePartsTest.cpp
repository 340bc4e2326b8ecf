// A relative reference's parts: the offset kept for a host and the index it gives at any host,
// wrapping at the sheet's edges as the application wraps them.
#include "xl/core/CellAddress.h"
#include "xl/formula/Reference.h"

#include <gtest/gtest.h>
#include <utility>
#include <vector>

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

// The cells an area covers at a host, resolved straight into the rectangle, are those of the
// area it resolves to there: each kind, parts given either way round, relative parts wrapping.
TEST(RelativeParts, AnAreasCellsAreThoseOfTheAreaItResolvesTo) {
    const auto relative = [](int offset, int limit) {
        return RefIndex::relativeOffset(offset, limit);
    };
    std::vector<AreaRef> areas;
    for (const AreaReference::Kind kind :
         {AreaReference::Kind::Cells, AreaReference::Kind::WholeColumns,
          AreaReference::Kind::WholeRows}) {
        AreaRef a;
        a.kind = kind;
        a.firstRow = relative(-2, kMaxRows);
        a.lastRow = RefIndex::absoluteIndex(3);
        a.firstColumn = RefIndex::absoluteIndex(9);
        a.lastColumn = relative(4, kMaxColumns);
        areas.push_back(a);
        std::swap(a.firstRow, a.lastRow);
        std::swap(a.firstColumn, a.lastColumn);
        areas.push_back(a);
        a.firstRow = a.lastRow = relative(kMaxRows / 2, kMaxRows);
        a.firstColumn = a.lastColumn = relative(-1, kMaxColumns);
        areas.push_back(a);
    }
    for (const AreaRef& a : areas)
        for (const CellPos host : {CellPos{1, 1}, CellPos{5, 7}, CellPos{kMaxRows, kMaxColumns},
                                   CellPos{kMaxRows / 2, 2}}) {
            SCOPED_TRACE(testing::Message()
                         << int(a.kind) << " at " << host.row << "," << host.column);
            const Rect expected = a.at(host).rect();
            const Rect r = a.rect(host);
            EXPECT_EQ(r.top, expected.top);
            EXPECT_EQ(r.left, expected.left);
            EXPECT_EQ(r.bottom, expected.bottom);
            EXPECT_EQ(r.right, expected.right);
        }
}
