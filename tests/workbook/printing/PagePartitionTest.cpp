#include "workbook/printing/PagePartition.h"

#include "workbook/printing/CellLine.h"

#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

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

// The partition takes its rules inline as they are given (a lambda, FitsIn) as well as through
// std::function: both part alike.
TEST(PartitionOfALine, TakesItsRulesInlineAsThroughFunctions) {
    const CellLine line(1, 10, [](int) { return 10.0; });
    const auto atEven = [](int place) -> std::optional<int> {
        return place % 2 == 0 ? 0 : 1;
    };
    const std::vector<int> direct = pageStarts(1, 10, fitsIn(line, 35), atEven);
    EXPECT_EQ(direct, (std::vector<int>{4, 6, 8}));
    EXPECT_EQ(pageStarts(1, 10, PageFit(fitsIn(line, 35)), CutRule(atEven)), direct);
}

// What a page that begins at each place cuts: the spans that hold the cells on both sides.
struct CutsCase {
    const char* name;
    int count;
    std::vector<std::pair<int, int>> spans;
    std::vector<int> cuts;
};

class CutsAcrossALine : public ::testing::TestWithParam<CutsCase> {};

TEST_P(CutsAcrossALine, CountsTheSpansThatHoldBothSidesOfEachPlace) {
    const CutsCase& c = GetParam();
    EXPECT_EQ(cutsAcross(c.count, c.spans), c.cuts);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CutsAcrossALine,
    ::testing::Values(
        CutsCase{"NoSpans", 3, {}, {0, 0, 0, 0}},
        // A span of one cell holds no place; spans side by side cut nothing between them.
        CutsCase{
            "SpansOfOneCellAndSpansSideBySide", 6, {{0, 0}, {1, 2}, {3, 5}}, {0, 0, 1, 0, 1, 1, 0}},
        CutsCase{"OverlappingSpansAddUp", 5, {{0, 3}, {2, 4}}, {0, 1, 1, 2, 1, 0}},
        // Spans reaching past the line count on it alone: its ends cut nothing.
        CutsCase{"SpansClippedToTheLine", 4, {{-2, 1}, {2, 9}, {7, 9}}, {0, 1, 0, 1, 0}},
        CutsCase{"AnEmptyLine", 0, {{0, 3}}, {0}}),
    [](const ::testing::TestParamInfo<CutsCase>& each) { return std::string(each.param.name); });

// A line of cells 0, 1, … of the given sizes, parted into pages of `capacity` points where what a
// page that begins at each place cuts is known (`cuts`, one place more than the cells).
struct CutsPartitionCase {
    const char* name;
    std::vector<double> sizes;
    double capacity;
    std::vector<int> cuts;
    std::optional<double> weighedPast;
    double leastShare;
    std::vector<int> starts;
};

class PartitionByCuts : public ::testing::TestWithParam<CutsPartitionCase> {};

TEST_P(PartitionByCuts, EndsEachPageWhereItCutsNothingOrAsTheRulesWeighTheCuts) {
    const CutsPartitionCase& c = GetParam();
    CutsOfLine rules;
    rules.cuts = c.cuts;
    rules.weighedPast = c.weighedPast;
    rules.leastShare = c.leastShare;
    EXPECT_EQ(pageStarts(cellsOfSizes(0, c.sizes), c.capacity, rules), c.starts);
}

const std::vector<double> kTenOfTen(10, 10);
const std::vector<double> kHeadingAndFiveRows = {10, 30, 30, 30, 30, 30};

INSTANTIATE_TEST_SUITE_P(
    Cases, PartitionByCuts,
    ::testing::Values(
        // Blocks over cells 1–3 and 5–8: each page ends at the latest place that cuts nothing.
        CutsPartitionCase{"EndsAtTheLatestCleanPlace",
                          kTenOfTen,
                          45,
                          cutsAcross(10, std::vector<std::pair<int, int>>{{1, 3}, {5, 8}}),
                          std::nullopt,
                          0,
                          {4, 5, 9}},
        // A block over cells 0–7 is cut where each page is full, then ends cleanly after it.
        CutsPartitionCase{"ABlockLongerThanAPageIsCutWhereThePageIsFull",
                          kTenOfTen,
                          30,
                          {0, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0},
                          std::nullopt,
                          0,
                          {3, 6, 9}},
        // Weighed past half the page, the cut of fewest blocks, the latest such (3, not 2), is
        // taken over the full end (4); place 1 cuts fewer yet but lies in the page's first half.
        CutsPartitionCase{"WeighedTheCutOfFewestBlocksInThePagesLaterHalf",
                          kTenOfTen,
                          40,
                          {0, 1, 2, 2, 3, 0, 0, 0, 0, 0, 0},
                          0.5,
                          0,
                          {3, 7}},
        CutsPartitionCase{"UnweighedTheSameCutWhereThePageIsFull",
                          kTenOfTen,
                          40,
                          {0, 1, 2, 2, 3, 0, 0, 0, 0, 0, 0},
                          std::nullopt,
                          0,
                          {4, 8}},
        // A cell larger than a page after a short one: the full end, in the page's first half,
        // is still a place the weighed cut may take.
        CutsPartitionCase{"WeighedThePageMayEndWhereItIsFullInItsFirstHalf",
                          {10, 50, 10},
                          40,
                          {0, 1, 1, 0},
                          0.5,
                          0,
                          {1, 2}},
        // The line's end inside a block (a band of a longer one): its last page ends cleanly
        // before the block where it can, the block then cut nowhere but at the line's end.
        CutsPartitionCase{"TheLinesEndInsideABlockEndsTheLastPageBeforeIt",
                          {10, 10, 10, 10},
                          100,
                          {0, 0, 1, 1, 1},
                          std::nullopt,
                          0,
                          {1}},
        CutsPartitionCase{"TheLinesEndOutsideBlocksTakesEveryCellThatFits",
                          {10, 10, 10, 10},
                          100,
                          {0, 0, 1, 1, 0},
                          std::nullopt,
                          0,
                          {}},
        // A heading (cell 0, a tenth of the page) above a block longer than a page: alone on its
        // page without the least share, sharing the block's page with it.
        CutsPartitionCase{"AShortPageBeforeABlockLongerThanAPageAlone",
                          kHeadingAndFiveRows,
                          100,
                          {0, 0, 1, 1, 1, 1, 0},
                          std::nullopt,
                          0,
                          {1, 4}},
        CutsPartitionCase{"AShortPageBeforeABlockLongerThanAPageTakesItsFullLength",
                          kHeadingAndFiveRows,
                          100,
                          {0, 0, 1, 1, 1, 1, 0},
                          std::nullopt,
                          0.25,
                          {4}},
        // The heading at 30 % of the page is no short page; nor is one before a block that a page
        // holds whole (cells 1–3, the next page ending cleanly at 4).
        CutsPartitionCase{"APageOverTheLeastShareEndsCleanly",
                          {30, 30, 30, 30, 30, 30},
                          100,
                          {0, 0, 1, 1, 1, 1, 0},
                          std::nullopt,
                          0.25,
                          {1, 4}},
        CutsPartitionCase{"AShortPageBeforeABlockThatFitsAPageEndsCleanly",
                          kHeadingAndFiveRows,
                          90,
                          {0, 0, 1, 1, 0, 1, 0},
                          std::nullopt,
                          0.25,
                          {1, 4}},
        CutsPartitionCase{"AnEmptyLineHasOnePage", {}, 100, {0}, 0.5, 0.25, {}}),
    [](const ::testing::TestParamInfo<CutsPartitionCase>& each) {
        return std::string(each.param.name);
    });

// A page that must cut a block longer than a page (cells 0–9), where its last cells (a tenth of
// the page: cells 3 and 4, a name line of two) begin the blocks beside it, ends before them where
// that cuts fewer; each case's starts without the rule, then with it.
TEST(PartitionByCuts, APageEndsAboveTheBlocksItsLastCellsWouldBegin) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> blocks;
        std::vector<int> unspared;
        std::vector<int> spared;
    };
    const std::vector<Case> cases = {
        {"BlocksBeginningAtTheLastCell", {{0, 9}, {4, 7}}, {5, 8}, {4, 8}},
        {"BlocksBeginningAtTheLastTwoCells", {{0, 9}, {3, 7}}, {5, 8}, {3, 8}},
        // A block ending at the foot as another begins there: moving up cuts no fewer.
        {"AsManyEndAsBeginAtTheFoot", {{0, 9}, {1, 4}, {4, 7}}, {5, 8}, {5, 8}},
        // Blocks beginning above the page's last tenth keep the full page.
        {"BlocksBeginningAboveTheFoot", {{0, 9}, {2, 7}}, {5, 8}, {5, 8}},
        {"NoBlockBeginsAtTheFoot", {{0, 9}}, {5, 8}, {5, 8}},
    };
    const std::vector<double> sizes = {30, 30, 30, 5, 5, 30, 30, 30, 30, 30};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<int> cuts = cutsAcross(10, c.blocks);
        CutsOfLine rules;
        rules.cuts = cuts;
        EXPECT_EQ(pageStarts(cellsOfSizes(0, sizes), 100, rules), c.unspared);
        rules.sparesFootStarts = true;
        EXPECT_EQ(pageStarts(cellsOfSizes(0, sizes), 100, rules), c.spared);
    }
}

} // namespace
} // namespace printing
