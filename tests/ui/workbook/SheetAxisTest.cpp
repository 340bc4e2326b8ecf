#include "ui/paint/SheetAxis.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

using namespace ui;

namespace {

// Ten points a row; row 3 is 20, row 5 hidden, row 6 is 5.
SheetAxis sampleAxis() {
    return SheetAxis(10, 100, {{3, 20}, {5, 0}, {6, 5}});
}

} // namespace

TEST(SheetAxis, StartsAddTheSizesBefore) {
    const SheetAxis axis = sampleAxis();
    const std::vector<std::pair<int, double>> starts = {
        {1, 0}, {2, 10}, {3, 20}, {4, 40}, {5, 50}, {6, 50}, {7, 55}, {8, 65}, {101, 995}};
    for (const auto& [index, start] : starts)
        EXPECT_DOUBLE_EQ(axis.start(index), start) << index;
    EXPECT_DOUBLE_EQ(axis.size(3), 20);
    EXPECT_TRUE(axis.isHidden(5));
}

TEST(SheetAxis, IndexAtFindsTheSpanAndNeverAHiddenIndex) {
    const SheetAxis axis = sampleAxis();
    const std::vector<std::pair<double, int>> cases = {
        {-5, 1}, {0, 1},  {9.99, 1}, {10, 2}, {20, 3},    {39.9, 3},
        {40, 4}, {50, 6}, {54.9, 6}, {55, 7}, {990, 100}, {5000, 100}};
    for (const auto& [position, index] : cases)
        EXPECT_EQ(axis.indexAt(position), index) << position;
}

TEST(SheetAxis, NextShownSkipsRunsOfHiddenIndices) {
    const SheetAxis axis(10, 10, {{4, 0}, {5, 0}, {6, 0}, {9, 0}, {10, 0}});
    EXPECT_EQ(axis.nextShown(3, 1), 3);
    EXPECT_EQ(axis.nextShown(4, 1), 7);
    EXPECT_EQ(axis.nextShown(6, -1), 3);
    EXPECT_EQ(axis.nextShown(9, 1), 0);
    EXPECT_EQ(axis.nextShown(10, -1), 8);
}

TEST(SheetAxis, AgreesWithAWalkOverEveryIndex) {
    QRandomGenerator random(17);
    const int count = 2000;
    std::vector<std::pair<int, double>> exceptions;
    std::vector<double> sizes(count + 1, 13.5);
    for (int i = 1; i <= count; ++i) {
        if (random.bounded(4) == 0) {
            const double size = random.bounded(5) == 0 ? 0 : 0.75 * random.bounded(1, 60);
            exceptions.emplace_back(i, size);
            sizes[std::size_t(i)] = size;
        }
    }
    const SheetAxis axis(13.5, count, exceptions);
    double start = 0;
    for (int i = 1; i <= count; ++i) {
        ASSERT_NEAR(axis.start(i), start, 1e-6) << i;
        if (sizes[std::size_t(i)] > 0) {
            ASSERT_EQ(axis.indexAt(start), i);
            ASSERT_EQ(axis.indexAt(start + sizes[std::size_t(i)] / 2), i);
        }
        start += sizes[std::size_t(i)];
    }
}
