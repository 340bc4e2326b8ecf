#include "workbook/seatblocks/JoinablePages.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace seatblocks {
namespace {

// Pages of a print laid out as areas: a page's paper share is its cells over 1,000 (a block of
// 10 rows by 20 columns a fifth of the paper), and a page holds 40 rows by 25 columns.
struct JoinableCase {
    const char* what;
    std::vector<xl::Rect> pages;
    int joinable;
};

class JoinablePages : public ::testing::TestWithParam<JoinableCase> {};

TEST_P(JoinablePages, AreTheLittleUsedPagesOnePageCouldPrintWithAnEarlierOne) {
    const auto share = [](const xl::Rect& r) {
        return double(r.cellCount()) / 1000;
    };
    const auto holds = [](const xl::Rect& r) {
        return r.rowCount() <= 40 && r.columnCount() <= 25;
    };
    EXPECT_EQ(joinablePages(GetParam().pages, share, holds), GetParam().joinable)
        << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Prints, JoinablePages,
    ::testing::Values(
        JoinableCase{"the first page is never counted", {{1, 1, 10, 20}, {30, 1, 39, 20}}, 1},
        JoinableCase{"a little-used first page alone", {{1, 1, 10, 20}}, 0},
        JoinableCase{"two blocks down one column, too far apart for a page",
                     {{1, 1, 10, 20}, {50, 1, 59, 20}},
                     0},
        JoinableCase{
            "two blocks side by side, too wide for a page", {{1, 1, 10, 20}, {1, 22, 10, 41}}, 0},
        JoinableCase{"a page between them that neither can join",
                     {{1, 1, 10, 20}, {12, 1, 21, 30}, {30, 1, 39, 20}},
                     0},
        JoinableCase{"the nearest is not the only one: an earlier page beside a wide one",
                     {{1, 1, 10, 20}, {1, 30, 10, 80}, {30, 1, 39, 20}},
                     1},
        JoinableCase{
            "a page a quarter used or more is not counted", {{1, 1, 10, 20}, {20, 1, 29, 25}}, 0}),
    [](const ::testing::TestParamInfo<JoinableCase>& param) {
        return "Case" + std::to_string(param.index);
    });

} // namespace
} // namespace seatblocks
