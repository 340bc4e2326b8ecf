#include "workbook/seatblocks/PagePacking.h"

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

} // namespace
} // namespace seatblocks
