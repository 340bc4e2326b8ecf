#include "workbook/seatblocks/PagePacking.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace seatblocks {
namespace {

// The pages counted little used: those after the first whose ink (three quarters of the share
// their areas take) covers less than 27 % of the paper, where the page before has room for them.
struct LittleUsedCase {
    const char* what;
    std::vector<PageUse> uses;
    int littleUsed;
};

class LittleUsedPages : public ::testing::TestWithParam<LittleUsedCase> {};

TEST_P(LittleUsedPages, AreThePagesAfterTheFirstThatThePageBeforeHasRoomFor) {
    EXPECT_EQ(littleUsedPages(GetParam().uses), GetParam().littleUsed) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Prints, LittleUsedPages,
    ::testing::Values(
        LittleUsedCase{"a page alone", {{0.3, 0.3}}, 0},
        LittleUsedCase{"the first page is never counted", {{0.3, 0.3}, {1, 1}}, 0},
        LittleUsedCase{"blocks a sixth of a page each, one a page",
                       {{0.65, 0.48}, {0.65, 0.48}, {0.65, 0.48}},
                       2},
        LittleUsedCase{
            "the same blocks larger: more than a quarter each", {{0.85, 0.45}, {0.85, 0.45}}, 0},
        LittleUsedCase{"a short last page after a full one", {{1, 1}, {0.6, 0.3}}, 0},
        LittleUsedCase{"rows that do not fit below the page before's", {{0.5, 0.6}, {0.5, 0.6}}, 0},
        LittleUsedCase{
            "after a fuller page the two fit the fullest", {{1, 0.9}, {0.6, 0.4}, {0.6, 0.4}}, 1},
        LittleUsedCase{"areas wider than the page count as the page", {{2, 0.3}, {2, 0.3}}, 1}),
    [](const ::testing::TestParamInfo<LittleUsedCase>& param) {
        return "Case" + std::to_string(param.index);
    });

// The pages counted spare as the paper shows them: those after the first whose ink covers less
// than a quarter of the paper, where the ink fits below the page before's and the two together
// cover no more than the fullest page (or half the paper).
struct SpareCase {
    const char* what;
    std::vector<PaperUse> uses;
    int spare;
};

class SparePages : public ::testing::TestWithParam<SpareCase> {};

TEST_P(SparePages, AreThePagesAfterTheFirstThatThePaperBeforeHasRoomFor) {
    EXPECT_EQ(sparePages(GetParam().uses), GetParam().spare) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Prints, SparePages,
    ::testing::Values(
        SpareCase{"a page alone", {{0.1, 0.05, 0.3}}, 0},
        SpareCase{"blocks of 96 % at 24.2 % of the paper, one a page",
                  {{0.242, 0.05, 0.4}, {0.242, 0.05, 0.4}, {0.242, 0.05, 0.4}},
                  2},
        SpareCase{"the same blocks at 26.3 %", {{0.263, 0.05, 0.42}, {0.263, 0.05, 0.42}}, 0},
        SpareCase{"ink that does not fit below the page before's",
                  {{0.2, 0.05, 0.6}, {0.2, 0.05, 0.6}},
                  0},
        SpareCase{"a small page after a full one", {{0.7, 0.05, 0.95}, {0.1, 0.05, 0.2}}, 0},
        SpareCase{"two small pages after a full one",
                  {{0.7, 0.05, 0.95}, {0.1, 0.05, 0.2}, {0.1, 0.05, 0.2}},
                  1}),
    [](const ::testing::TestParamInfo<SpareCase>& param) {
        return "Case" + std::to_string(param.index);
    });

// Pages packed from the top where a page holds 25 columns across and 47 rows down: the first
// piece not yet printed gathers the pieces of the rows below it on either side, nearest first,
// as far as the page holds them, and passes over those beyond.
TEST(PackedPages, GatherThePiecesOnEitherSideOfTheFirstAsFarAsAPageHoldsThem) {
    const auto fits = [](const xl::Rect& r) {
        return r.columnCount() <= 25 && r.rowCount() <= 47;
    };
    const std::vector<xl::Rect> pieces{{12, 50, 21, 57}, {1, 20, 10, 27},  {12, 1, 21, 8},
                                       {12, 12, 21, 19}, {12, 20, 21, 27}, {12, 30, 21, 37},
                                       {60, 20, 70, 27}};
    EXPECT_EQ(packedPages(pieces, fits), (std::vector<xl::Rect>{{1, 12, 21, 27},
                                                                {12, 1, 21, 8},
                                                                {12, 30, 21, 37},
                                                                {12, 50, 21, 57},
                                                                {60, 20, 70, 27}}));
}

// Pages shared anew where one is less than a quarter used: a page holds 25 columns across and 47
// rows down, and a block of 25 columns and 15 rows covers a fifth of the paper.
struct BalanceCase {
    const char* what;
    std::vector<xl::Rect> pieces;
    std::vector<xl::Rect> pages; // as balancedPages prints them
};

class BalancedPages : public ::testing::TestWithParam<BalanceCase> {};

TEST_P(BalancedPages, ShareThePiecesOfALittleUsedPageWithAPageNearIt) {
    const auto fits = [](const xl::Rect& r) {
        return r.columnCount() <= 25 && r.rowCount() <= 47;
    };
    const auto share = [](const xl::Rect& r) {
        return std::min(r.columnCount(), 25) / 25.0 * std::min(r.rowCount(), 47) / 47.0 * 0.6;
    };
    const std::vector<xl::Rect>& pieces = GetParam().pieces;
    const std::vector<xl::Rect> packed = packedPages(pieces, fits);
    const std::vector<xl::Rect> pages = balancedPages(packed, pieces, fits, share);
    EXPECT_EQ(pages, GetParam().pages) << GetParam().what;
    EXPECT_LE(pages.size(), packed.size()) << GetParam().what;
    EXPECT_TRUE(printsEveryPieceWholeOnce(pages, pieces)) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Prints, BalancedPages,
    ::testing::Values(
        // Packed from the top, three blocks fill a page and the fourth is alone on the next.
        BalanceCase{"a column of four blocks where a page holds three",
                    {{19, 3, 33, 27}, {35, 3, 49, 27}, {51, 3, 65, 27}, {67, 3, 81, 27}},
                    {{19, 3, 49, 27}, {51, 3, 81, 27}}},
        BalanceCase{"a last block that a gap keeps off the page above it alone",
                    {{19, 3, 33, 27}, {35, 3, 49, 27}, {51, 3, 65, 27}, {131, 3, 145, 27}},
                    {{19, 3, 65, 27}, {131, 3, 145, 27}}},
        // A shifted block between the column's blocks: no page takes part of it.
        BalanceCase{
            "a shifted grid row between a column's blocks",
            {{19, 3, 33, 27}, {35, 16, 49, 40}, {51, 3, 65, 27}, {67, 3, 81, 27}, {83, 3, 97, 27}},
            {{19, 3, 33, 27}, {35, 16, 49, 40}, {51, 3, 97, 27}}},
        BalanceCase{"two columns, the second's last block alone",
                    {{19, 3, 33, 27},
                     {19, 29, 33, 53},
                     {35, 29, 49, 53},
                     {51, 29, 65, 53},
                     {67, 29, 81, 53}},
                    {{19, 3, 33, 27}, {19, 29, 49, 53}, {51, 29, 81, 53}}}),
    [](const ::testing::TestParamInfo<BalanceCase>& param) {
        return "Case" + std::to_string(param.index);
    });

} // namespace
} // namespace seatblocks
