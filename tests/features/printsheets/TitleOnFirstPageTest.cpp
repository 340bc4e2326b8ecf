// Where a sheet of several pages ends its title so that page 1 holds the heading with the first
// blocks: a title's block reaching past the columns of the first blocks' page kept the heading on a
// page of its own, the blocks beginning on page 2 (docs/decisions.md, "A chart's title ends within
// the first tables' page").

#include "features/printsheets/TitleOnFirstPage.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace printsheets {
namespace {

// A heading of a title's block (rows 1–2) and a date box (rows 4–6, columns 1–3) above a band of
// five tables three columns wide (rows 8–16): 15 columns 100 points wide and 16 rows 50 points
// high, on pages of 1000 by 850 points at 100 %. A page holds three tables across, so the band
// takes two pages, the first ending at column 6 or 9; the heading and the band together are 800
// points long.
constexpr xl::Rect kDateBox{4, 1, 6, 3};

std::vector<xl::Rect> tables() {
    std::vector<xl::Rect> blocks;
    for (int left = 1; left <= 13; left += 3)
        blocks.push_back({8, left, 16, left + 2});
    return blocks;
}

PagePlan planned(const xl::Rect& title, const xl::Rect& dateBox) {
    PageInputs in;
    in.area = {1, 1, 16, 15};
    in.columnWidths.assign(15, 100);
    in.rowHeights.assign(16, 50);
    in.blocks = {title, dateBox};
    const std::vector<xl::Rect> body = tables();
    in.blocks.insert(in.blocks.end(), body.begin(), body.end());
    in.papers = {{xl::paper::kA4, 1000, 850}};
    in.readableZoom = 100;
    return planPages(in);
}

bool holdsATable(const xl::Rect& page) {
    const std::vector<xl::Rect> body = tables();
    return std::any_of(body.begin(), body.end(),
                       [&](const xl::Rect& t) { return page.contains(t); });
}

TEST(TitleOnFirstPage, ATitlePastTheFirstTablesPageEndsWhereThatPageEnds) {
    const xl::Rect title{1, 2, 2, 11};
    const PagePlan before = planned(title, kDateBox);
    ASSERT_EQ(before.pages.size(), 3u);
    ASSERT_FALSE(holdsATable(before.pages.front())) << "page 1 holds the heading alone";
    const std::optional<int> end =
        titleEndOnFirstBlocksPage(before, title, {title, kDateBox}, tables());
    ASSERT_TRUE(end.has_value());
    EXPECT_EQ(*end, before.pages[1].right);
    EXPECT_LT(*end, title.right);

    // The title so ended, page 1 holds the heading and the first tables, on fewer pages.
    const xl::Rect ended{title.top, title.left, title.bottom, *end};
    const PagePlan after = planned(ended, kDateBox);
    EXPECT_LT(after.pages.size(), before.pages.size());
    EXPECT_TRUE(after.pages.front().contains(ended));
    EXPECT_TRUE(after.pages.front().contains(kDateBox));
    for (const xl::Rect& page : after.pages)
        EXPECT_TRUE(holdsATable(page)) << "page from row " << page.top << " column " << page.left;
}

// The title keeps its block where it is not what keeps the heading alone.
TEST(TitleOnFirstPage, TheTitleKeepsItsBlockWhereItDoesNotKeepTheHeadingAlone) {
    struct Case {
        const char* what;
        xl::Rect title;
        xl::Rect dateBox;
    };
    const Case cases[] = {
        // One band holds the heading and the tables: page 1 holds tables already.
        {"a title within the first tables' page", {1, 2, 2, 5}, kDateBox},
        // The date box reaches past the first tables' page too: no title's end brings the
        // heading within it.
        {"a date box past the first tables' page", {1, 2, 2, 11}, {4, 1, 6, 11}},
    };
    for (const Case& c : cases) {
        const PagePlan plan = planned(c.title, c.dateBox);
        EXPECT_EQ(titleEndOnFirstBlocksPage(plan, c.title, {c.title, c.dateBox}, tables()),
                  std::nullopt)
            << c.what;
    }
    // One page: nothing to end.
    PagePlan one;
    one.pages = {{1, 1, 16, 15}};
    EXPECT_EQ(titleEndOnFirstBlocksPage(one, {1, 2, 2, 11}, {kDateBox}, tables()), std::nullopt);
}

} // namespace
} // namespace printsheets
