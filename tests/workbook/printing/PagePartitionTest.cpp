#include "workbook/printing/PagePartition.h"

#include "workbook/printing/CellLine.h"

#include <gtest/gtest.h>
#include <map>
#include <string>

namespace printing {
namespace {

// A line of cells 1, 2, … of the given sizes, parted into pages of `capacity` points by a rule
// given as the cost of each place a page may begin at (a place missing from `costs` is one where
// no page may begin; without costs, every place costs nothing).
struct PartitionCase {
    const char* name;
    std::vector<double> sizes;
    double capacity;
    std::optional<std::map<int, int>> costs;
    std::vector<int> starts;
};

class PartitionOfALine : public ::testing::TestWithParam<PartitionCase> {};

TEST_P(PartitionOfALine, BeginsEachPageWhereTheRuleLetsThePageBeforeEnd) {
    const PartitionCase& c = GetParam();
    const CellLine line(1, int(c.sizes.size()), [&](int cell) { return c.sizes[cell - 1]; });
    const CutRule rule = [&](int place) -> std::optional<int> {
        if (!c.costs)
            return cutAnywhere(place);
        const auto cost = c.costs->find(place);
        return cost == c.costs->end() ? std::nullopt : std::optional<int>(cost->second);
    };
    EXPECT_EQ(pageStarts(1, line.last(), fitsIn(line, c.capacity), rule), c.starts);
}

// The places from `first` to `last`, each at `cost`.
std::map<int, int> places(int first, int last, int cost) {
    std::map<int, int> costs;
    for (int place = first; place <= last; ++place)
        costs[place] = cost;
    return costs;
}

std::map<int, int> joined(std::map<int, int> a, const std::map<int, int>& b) {
    a.insert(b.begin(), b.end());
    return a;
}

const std::vector<double> kTenCells(10, 10);

INSTANTIATE_TEST_SUITE_P(
    Cases, PartitionOfALine,
    ::testing::Values(
        // Three cells fill a page to its last point: the fourth begins the next one.
        PartitionCase{"SizesThatFitExactly", {10, 10, 10, 10, 10, 10}, 30, std::nullopt, {4}},
        PartitionCase{
            "APointLessTakesACellLess", {10, 10, 10, 10, 10, 10}, 29.99, std::nullopt, {3, 5}},
        PartitionCase{"EverythingOnOnePage", {10, 10, 10}, 30, std::nullopt, {}},
        // Hidden cells take no room.
        PartitionCase{"HiddenCellsTakeNothing", {10, 0, 0, 10, 10}, 20, std::nullopt, {5}},
        // A cell larger than a page is a page of its own.
        PartitionCase{"APageHoldsOneCellAtLeast", {50, 10, 50}, 30, std::nullopt, {2, 3}},
        // Of the places a page may end at, the latest of least cost: 3 costs nothing, 4 and 5 one.
        PartitionCase{"EndsAtTheLatestPlaceOfLeastCost",
                      kTenCells,
                      45,
                      std::map<int, int>{
                          {2, 0}, {3, 0}, {4, 1}, {5, 1}, {6, 0}, {7, 0}, {8, 1}, {9, 0}, {10, 0}},
                      {3, 7}},
        // A block over cells 1 to 8, each place inside it costing one: cut where the page is
        // full, then past the block at the latest place that costs nothing.
        PartitionCase{"ABlockLongerThanAPageIsCutWhereThePageIsFull", kTenCells, 30,
                      joined(places(2, 8, 1), places(9, 10, 0)), std::vector<int>{4, 7, 10}},
        // The same block where no page may begin inside it: the page runs on to its end.
        PartitionCase{"ABlockLongerThanAPageThatNoCutMayPartRunsToItsEnd", kTenCells, 30,
                      places(9, 10, 0), std::vector<int>{9}},
        // Allowed at the last cell alone: the page runs on to it.
        PartitionCase{"APageMayBeginAtTheLastCellAlone", kTenCells, 30, places(10, 10, 0),
                      std::vector<int>{10}},
        PartitionCase{
            "ACutForbiddenAtEveryPlaceLeavesOnePage", kTenCells, 30, std::map<int, int>{}, {}},
        // Blocks of three cells each, a page beginning only at a block's first cell: two blocks
        // a page, never part of one.
        PartitionCase{"PagesOfWholeBlocks", std::vector<double>(12, 10), 65,
                      std::map<int, int>{{4, 0}, {7, 0}, {10, 0}}, std::vector<int>{7}}),
    [](const ::testing::TestParamInfo<PartitionCase>& each) {
        return std::string(each.param.name);
    });

// A page measured by a rule of its own: the empty cells after a block's last inked one need no
// room on the page that ends with the block.
TEST(PartitionOfALine, MeasuresThePagesAsTheFitSays) {
    const CellLine line(1, 6, [](int) { return 10.0; });
    // Blocks 1–3 and 4–6, each inked to its second cell.
    const auto inked = [](int cell) {
        return cell == 3 || cell == 6 ? cell - 1 : cell;
    };
    const PageFit fits = [&](int first, int last) {
        return line.span(first, inked(last)) <= 50;
    };
    const CutRule atBlocks = [](int place) {
        return place == 4 ? std::optional<int>(0) : std::nullopt;
    };
    EXPECT_EQ(pageStarts(1, 6, fits, atBlocks), std::vector<int>{});
    EXPECT_EQ(pageStarts(1, 6, fitsIn(line, 50), atBlocks), std::vector<int>{4});
}

TEST(PartitionOfALine, NextPageStartIsNothingWhereThePageReachesTheEnd) {
    const CellLine line(5, 8, [](int) { return 10.0; });
    EXPECT_EQ(nextPageStart(5, 8, fitsIn(line, 20), cutAnywhere), 7);
    EXPECT_EQ(nextPageStart(7, 8, fitsIn(line, 20), cutAnywhere), std::nullopt);
}

} // namespace
} // namespace printing
