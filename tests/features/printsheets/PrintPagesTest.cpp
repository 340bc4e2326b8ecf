// How a print sheet is laid on paper: one page of the smallest paper on which it reads, else pages
// of whole blocks in reading order; the columns no block reaches hidden but for a gap; a long
// text on more lines before the scale goes up.

#include "features/printsheets/PrintPages.h"

#include "workbook/printing/PrintArea.h"
#include "workbook/printing/PrintedPage.h"
#include "xl/model/Application.h"
#include "xl/model/PageBreaks.h"
#include "xl/model/PageSetup.h"
#include "xl/model/Range.h"
#include "xl/model/RangeFormat.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace printsheets {
namespace {

constexpr PrintablePaper kA4{xl::paper::kA4, 800, 550};
constexpr PrintablePaper kB4{xl::paper::kB4, 990, 685};
constexpr PrintablePaper kA3{xl::paper::kA3, 1150, 800};

// An area of `columns` columns 100 points wide and `rows` rows 50 points high from A1.
PageInputs grid(int rows, int columns, std::vector<xl::Rect> blocks, int readable) {
    PageInputs in;
    in.area = {1, 1, rows, columns};
    in.columnWidths.assign(std::size_t(columns), 100);
    in.rowHeights.assign(std::size_t(rows), 50);
    in.blocks = std::move(blocks);
    in.papers = {kA4, kB4, kA3};
    in.readableZoom = readable;
    return in;
}

TEST(PlanPages, OnePageOfTheSmallestPaperOnWhichTheSheetReads) {
    const struct {
        const char* what;
        int columns;
        int readable;
        int paper;
        int zoom;
    } cases[] = {
        {"fits A4 whole", 8, 50, xl::paper::kA4, 100},
        {"A4 at the readable scale", 16, 50, xl::paper::kA4, 50},
        {"B4, as A4 would print too small", 18, 50, xl::paper::kB4, 55},
        {"A3", 22, 50, xl::paper::kA3, 52},
    };
    for (const auto& c : cases) {
        const PagePlan plan = planPages(grid(4, c.columns, {{1, 1, 4, c.columns}}, c.readable));
        EXPECT_EQ(plan.paper, c.paper) << c.what;
        EXPECT_EQ(plan.zoom, c.zoom) << c.what;
        EXPECT_EQ(plan.pages, (std::vector<xl::Rect>{{1, 1, 4, c.columns}})) << c.what;
    }
}

// Four rows of blocks of six rows, two rows apart, each of four blocks of five columns, a column
// apart: 23 columns of 100 points, too wide for one page of A3 at 60 %, where an A4 page takes 13
// columns and 18 rows.
TEST(PlanPages, PagesOfWholeBlocksInReadingOrderAtTheReadableScale) {
    std::vector<xl::Rect> blocks;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            blocks.push_back({1 + 8 * r, 1 + 6 * c, 8 * r + 6, 6 * c + 5});
    const PagePlan plan = planPages(grid(30, 23, blocks, 60));
    EXPECT_EQ(plan.paper, xl::paper::kA4) << "the planner's paper";
    EXPECT_EQ(plan.zoom, 60);
    // Two rows of blocks a band (18 rows reach row 18, the last cut before it after row 16), two
    // blocks of a band a page (13 columns reach column 13, the last cut before it after column 12),
    // each page trimmed to its blocks.
    const std::vector<xl::Rect> expected{
        {1, 1, 14, 11}, {1, 13, 14, 23}, {17, 1, 30, 11}, {17, 13, 30, 23}};
    EXPECT_EQ(plan.pages, expected);
    for (const xl::Rect& b : blocks) {
        int holding = 0;
        for (const xl::Rect& page : plan.pages)
            holding += page.contains(b) ? 1 : 0;
        EXPECT_EQ(holding, 1) << "block at row " << b.top << " column " << b.left;
    }
}

TEST(PlanPages, ABlockWiderThanAPageIsCutWhereThePageEndsAndEmptyPagesAreLeftOut) {
    // A block of 20 columns, and nothing in the second band but one block at the right.
    const PagePlan plan = planPages(grid(40, 40, {{1, 1, 4, 20}, {30, 35, 33, 38}}, 50));
    const std::vector<xl::Rect> expected{{1, 1, 4, 16}, {1, 17, 4, 20}, {30, 35, 33, 38}};
    EXPECT_EQ(plan.pages, expected);
}

// Two rows of blocks half a block apart leave no parting between columns over both rows: the
// band is parted between the rows first, and no page edge cuts a block.
TEST(PlanPages, RowsOfBlocksHalfABlockApartArePartedBetweenTheirRowsFirst) {
    const std::vector<xl::Rect> blocks{{1, 1, 5, 8}, {1, 9, 5, 16}, {7, 5, 11, 12}};
    const PagePlan plan = planPages(grid(11, 16, blocks, 100));
    for (const xl::Rect& b : blocks) {
        int holding = 0;
        for (const xl::Rect& page : plan.pages)
            holding += page.contains(b) ? 1 : 0;
        EXPECT_EQ(holding, 1) << b.top << "," << b.left;
    }
    EXPECT_EQ(plan.pages.size(), 3U);
}

// Seven blocks of three rows, a row apart, on pages of 13 rows: filled one after the other the
// pages held three, three and one block, the last page under a quarter used; the bands are made
// as even as their count allows.
TEST(PlanPages, TheBandsOfRowsShareTheBlocksEvenly) {
    std::vector<xl::Rect> blocks;
    for (int k = 0; k < 7; ++k)
        blocks.push_back({1 + 4 * k, 1, 3 + 4 * k, 1});
    PageInputs in = grid(27, 1, blocks, 100);
    in.papers = {{xl::paper::kA4, 800, 650}};
    const PagePlan plan = planPages(in);
    const std::vector<xl::Rect> expected{{1, 1, 11, 1}, {13, 1, 19, 1}, {21, 1, 27, 1}};
    EXPECT_EQ(plan.pages, expected);
}

// A band of nine columns of blocks (three columns of 100 points and a gap of 10 each) under a
// heading as wide as three of them, the sixth and seventh columns one block: on pages 950 points
// wide, filled one after the other, the pages across held three, two, three and one column, the
// last a third of a page's width (not under a quarter of a page, so no rule re-parted it). The
// pages across are made as even as their count allows: three, two, two and two.
TEST(PlanPages, ThePagesAcrossABandShareItsBlocksEvenly) {
    PageInputs in = grid(11, 35, {{1, 1, 1, 11}}, 100);
    for (int unit = 0; unit < 9; ++unit) {
        if (unit < 8)
            in.columnWidths[std::size_t(4 * unit + 3)] = 10;
        if (unit != 6)
            in.blocks.push_back({2, 1 + 4 * unit, 11, unit == 5 ? 27 : 3 + 4 * unit});
    }
    in.papers = {{xl::paper::kA4, 950, 560}};
    const PagePlan plan = planPages(in);
    const std::vector<xl::Rect> expected{
        {1, 1, 11, 11}, {2, 13, 11, 19}, {2, 21, 11, 27}, {2, 29, 11, 35}};
    EXPECT_EQ(plan.pages, expected);
}

// A sheet that no page of its orientation holds at the readable scale takes one page turned where
// one holds it; blocks taller than its pages print whole on pages turned.
TEST(PlanPages, TheOtherOrientationWhereItsPagesHoldWhatTheSheetsCannot) {
    constexpr PrintablePaper kA4Turned{xl::paper::kA4, 550, 800, true};
    PageInputs tall = grid(15, 2, {{1, 1, 15, 2}}, 100);
    tall.papers = {kA4, kA4Turned};
    const PagePlan one = planPages(tall);
    EXPECT_TRUE(one.turned);
    EXPECT_EQ(one.zoom, 100);
    EXPECT_EQ(one.pages, (std::vector<xl::Rect>{{1, 1, 15, 2}}));

    // Seven blocks of 14 rows, a column apart: 700 points high, on pages 550 high.
    std::vector<xl::Rect> blocks;
    for (int k = 0; k < 7; ++k)
        blocks.push_back({1, 1 + 2 * k, 14, 1 + 2 * k});
    PageInputs row = grid(14, 13, blocks, 100);
    row.papers = {kA4, kA4Turned};
    const PagePlan pages = planPages(row);
    EXPECT_TRUE(pages.turned);
    EXPECT_EQ(pages.pages.size(), 3U);
    for (const xl::Rect& b : blocks) {
        int holding = 0;
        for (const xl::Rect& page : pages.pages)
            holding += page.contains(b) ? 1 : 0;
        EXPECT_EQ(holding, 1) << "block at column " << b.left;
    }
    // Without the paper turned, the page edge cuts them.
    row.papers = {kA4};
    EXPECT_FALSE(planPages(row).turned);
}

// How many of the pages hold each block whole: one each where no page edge cuts a block.
std::vector<int> pagesHolding(const PagePlan& plan, const std::vector<xl::Rect>& blocks) {
    std::vector<int> holding;
    for (const xl::Rect& b : blocks) {
        int count = 0;
        for (const xl::Rect& page : plan.pages)
            count += page.contains(b) ? 1 : 0;
        holding.push_back(count);
    }
    return holding;
}

// A grid of four columns of blocks, each of four rows of blocks five rows high a row apart, with a
// drawing of two rows below the last block of the third column: 26 rows on pages of 24 rows and
// three columns. Bands of rows put the drawing alone on a fifth page, two rows of 24; the runs of
// columns parted down on their own part the third column in two and use every page.
TEST(PlanPages, ColumnsPartedDownOnTheirOwnWhereBandsLeaveAPageUnderAQuarterUsed) {
    std::vector<xl::Rect> blocks;
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            blocks.push_back({1 + 6 * r, 1 + 3 * c, 5 + 6 * r, 2 + 3 * c});
    blocks.push_back({25, 7, 26, 8}); // the drawing below the third column
    PageInputs in = grid(26, 11, blocks, 100);
    in.papers = {{xl::paper::kA4, 300, 1200}};
    const PagePlan plan = planPages(in);
    EXPECT_EQ(plan.pages.size(), 5U);
    for (const xl::Rect& page : plan.pages)
        EXPECT_GE(page.rowCount(), 7) << "page from row " << page.top << " column " << page.left
                                      << " to " << page.bottom << "," << page.right;
    EXPECT_EQ(pagesHolding(plan, blocks), std::vector<int>(blocks.size(), 1));
    // In reading order: the pages' first rows, then their columns.
    for (std::size_t i = 1; i < plan.pages.size(); ++i)
        EXPECT_LE(std::pair(plan.pages[i - 1].top, plan.pages[i - 1].left),
                  std::pair(plan.pages[i].top, plan.pages[i].left));

    // Where the rows take one page's height, the band stands: the same grid with no drawing
    // prints on four pages, one a column.
    blocks.pop_back();
    in.blocks = blocks;
    const std::vector<xl::Rect> columns{
        {1, 1, 23, 2}, {1, 4, 23, 5}, {1, 7, 23, 8}, {1, 10, 23, 11}};
    EXPECT_EQ(planPages(in).pages, columns);
}

// Blocks taller than a page: each page edge through them stands where no other block (a table's
// drawing beside its seat lines) crosses, and the last page takes its share of the rows rather
// than the few left over.
TEST(PlanPages, APageEdgeThroughATallBlockSparesTheBlocksBesideItAndTheLastPageIsUsed) {
    const struct {
        const char* what;
        std::vector<xl::Rect> blocks;
        int rows;
        std::vector<xl::Rect> pages;
    } cases[] = {
        // 24 rows of 50 points on pages of 22: cut evenly, not after row 22.
        {"one tall block", {{1, 1, 24, 2}}, 24, {{1, 1, 12, 2}, {13, 1, 24, 2}}},
        // A drawing over rows 9 to 22 beside the seat lines: the even cut at 12 would go through
        // it; the cut stands below it, in the page's later half.
        {"a drawing beside it",
         {{1, 1, 24, 2}, {9, 3, 22, 3}},
         24,
         {{1, 1, 22, 3}, {23, 1, 24, 2}}},
        // The drawing in the later half of the first page: the cut stands above it.
        {"a drawing low beside it",
         {{1, 1, 30, 2}, {16, 3, 24, 3}},
         30,
         {{1, 1, 15, 2}, {16, 1, 30, 3}}},
    };
    for (const auto& c : cases) {
        PageInputs in = grid(c.rows, 3, c.blocks, 100);
        in.papers = {{xl::paper::kA4, 800, 1100}};
        EXPECT_EQ(planPages(in).pages, c.pages) << c.what;
    }
}

// A table taller than a page (18 rows of 50 points on pages of 860) beside a table whose last row
// stands just past where the page is full: the greedy parting, chosen over the even one, ended
// the page where it was full and cut that table a row before its end. The page edge
// through the tall table stands where it cuts no other table, on as many pages.
TEST(PlanPages, APageEdgeThroughATallBlockSparesTheBlocksBesideItOnTheGreedyParting) {
    const std::vector<xl::Rect> blocks{{1, 3, 18, 3}, {1, 5, 8, 5}, {11, 1, 18, 1}, {11, 7, 18, 7}};
    PageInputs in = grid(20, 8, blocks, 100);
    in.papers = {{xl::paper::kA4, 650, 860}};
    const PagePlan plan = planPages(in);
    EXPECT_EQ(plan.pages.size(), 3u);
    EXPECT_EQ(pagesHolding(plan, blocks), (std::vector<int>{0, 1, 1, 1}));
}

// A table taller than a page (column 1) beside a drawing (column 7, rows 14 to 24) and the next
// grid row's tables, whose name line (row 17) is the page's last row: 17 rows of 50 points a page.
// Ending the page in its later half where the fewest blocks cross (row 13) takes a page more, so
// the page ended where it was full and cut those tables below their names. The page ends above
// the name line, cutting the tall table and the drawing only. Where that leaves the next page
// short of its clean end, cutting more blocks there than it spared (three drawings below the
// name line's tables, rows 31 to 34), the pages stand as they were: the cuts are weighed over all
// the pages, so that a heading's rows lowered to share page 1 are weighed on the pages printed.
// Where the name line (row 16) lies above the page's last tenth and only the drawings beside the
// tables' guests begin in it (row 17), ending above the drawings cut the tables below their names
// (row 16 alone at the foot, the guests on the next page, as a chart of 11 tables printed); the
// page ends above the name line too, where that cuts fewer still.
TEST(PlanPages, APageCutThroughATallBlockEndsAboveTheNameLineAtItsFoot) {
    const std::vector<xl::Rect> nameLineAtFoot{{1, 1, 33, 1},  {1, 3, 12, 3},  {1, 5, 12, 5},
                                               {14, 7, 24, 7}, {17, 3, 30, 3}, {17, 5, 30, 5}};
    const std::vector<xl::Rect> drawingsBelowNames{{1, 1, 32, 1},  {1, 3, 12, 3},  {1, 5, 12, 5},
                                                   {14, 7, 24, 7}, {16, 3, 30, 3}, {16, 5, 30, 5},
                                                   {17, 4, 30, 4}, {17, 6, 30, 6}};
    const std::vector<xl::Rect> cutsMoreBelow{{1, 1, 33, 1},  {1, 3, 12, 3},  {1, 5, 12, 5},
                                              {14, 7, 24, 7}, {17, 3, 32, 3}, {17, 5, 32, 5},
                                              {31, 2, 34, 2}, {31, 4, 34, 4}, {31, 6, 34, 6},
                                              {35, 3, 50, 3}, {35, 5, 50, 5}};
    const struct {
        const char* what;
        int rows;
        std::vector<xl::Rect> blocks;
        std::vector<std::pair<int, int>> pageRows;
        std::vector<int> holding;
    } cases[] = {
        // Before: rows 1-17 and 18-33, the name line's tables cut.
        {"the name line at the foot", 33, nameLineAtFoot, {{1, 16}, {17, 33}}, {0, 1, 1, 0, 1, 1}},
        {"ending above it cuts more below",
         50,
         cutsMoreBelow,
         {{1, 17}, {18, 34}, {35, 50}},
         {0, 1, 1, 0, 0, 0, 1, 1, 1, 1, 1}},
        // Ending above the drawings alone: rows 1-16 and 17-32, the tables cut below row 16.
        {"drawings begin below the name line",
         32,
         drawingsBelowNames,
         {{1, 15}, {16, 32}},
         {0, 1, 1, 0, 1, 1, 1, 1}},
    };
    for (const auto& c : cases) {
        PageInputs in = grid(c.rows, 7, c.blocks, 100);
        in.papers = {{xl::paper::kA4, 800, 860}};
        const PagePlan plan = planPages(in);
        std::vector<std::pair<int, int>> rows;
        for (const xl::Rect& page : plan.pages)
            rows.push_back({page.top, page.bottom});
        EXPECT_EQ(rows, c.pageRows) << c.what;
        EXPECT_EQ(pagesHolding(plan, c.blocks), c.holding) << c.what;
    }
}

// A table linked down over two grid rows (16 rows of 50 points, on pages of 20 rows and three
// columns) beside the tables of both grid rows (rows 1 to 8 and 10 to 21): no block is taller
// than a page, but they overlap down over 21 rows, and every cut between rows crossed one of them
// (the bands' six pages cut the linked table). The runs of columns are parted down on their own,
// each cleanly, on five pages: the linked table on a page of its own column.
TEST(PlanPages, BlocksOverlappingDownPastAPageArePartedInRunsOfColumnsCuttingNone) {
    const std::vector<xl::Rect> blocks{{1, 1, 8, 1},   {10, 1, 21, 1}, {1, 3, 16, 3}, {1, 5, 8, 5},
                                       {10, 5, 21, 5}, {1, 7, 8, 7},   {10, 7, 21, 7}};
    PageInputs in = grid(21, 7, blocks, 100);
    in.papers = {{xl::paper::kA4, 300, 1000}};
    const PagePlan plan = planPages(in);
    EXPECT_EQ(plan.pages.size(), 5u);
    EXPECT_EQ(pagesHolding(plan, blocks), std::vector<int>(blocks.size(), 1));
    for (std::size_t i = 1; i < plan.pages.size(); ++i)
        EXPECT_LE(std::pair(plan.pages[i - 1].top, plan.pages[i - 1].left),
                  std::pair(plan.pages[i].top, plan.pages[i].left));
}

// A heading of three rows above tables of 36 rows, taller than a page of 22: the clean cut below
// the heading left it alone on page 1 and the tables on two pages after it. The heading shares its
// page with the tables' first rows, and the tables are cut once all the same
// (docs/decisions.md, "A heading above tables taller than a page shares its page with them").
TEST(PlanPages, AHeadingAboveBlocksTallerThanAPageSharesItsPageWithThem) {
    PageInputs in = grid(40, 3, {{1, 1, 3, 3}, {5, 1, 40, 1}, {5, 2, 40, 3}}, 100);
    in.papers = {{xl::paper::kA4, 300, 1100}};
    const std::vector<xl::Rect> pages = planPages(in).pages;
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].top, 1);
    EXPECT_GT(pages[0].bottom, 5);
    EXPECT_EQ(pages[1].bottom, 40);
    // A block after the heading that a page holds whole still starts its own page.
    PageInputs whole = grid(30, 3, {{1, 1, 3, 3}, {5, 1, 24, 3}, {25, 1, 30, 3}}, 100);
    whole.papers = {{xl::paper::kA4, 300, 1100}};
    EXPECT_EQ(planPages(whole).pages.front(), (xl::Rect{1, 1, 3, 3}));
}

// A heading above a band of tables taller than a page, and bands of tall tables after it: filling
// every short band's page (the heading's, and the tail of each cut table's before the next tall
// tables) cuts more blocks than the parting that leaves the heading alone, so the heading kept its
// own page. The heading's band alone filling its page, the rows below it parted as they fall,
// takes a page fewer and cuts no more blocks: page 1 holds the heading and the first tables' rows.
TEST(PlanPages, AHeadingAboveTallTablesSharesItsPageWhereTheBandsAfterItPartAsTheyFall) {
    const std::vector<xl::Rect> blocks{{1, 1, 3, 3},   {5, 1, 22, 1},  {5, 2, 30, 2},
                                       {5, 3, 22, 3},  {32, 1, 49, 3}, {51, 1, 68, 1},
                                       {51, 2, 66, 2}, {51, 3, 66, 3}};
    PageInputs in = grid(68, 3, blocks, 100);
    in.papers = {{xl::paper::kA4, 300, 850}}; // 17 rows a page
    const std::vector<xl::Rect> pages = planPages(in).pages;
    // Before: the heading alone, then 5-20, 21-30, 32-47, 48-49, 51-66 and 67-68.
    ASSERT_EQ(pages.size(), 6u);
    EXPECT_EQ(pages[0], (xl::Rect{1, 1, 16, 3}));
    EXPECT_EQ(pages[1], (xl::Rect{17, 1, 30, 3}));
    // The tables a page holds whole print whole: the page edges cut only those taller than a page.
    for (const xl::Rect& page : pages)
        for (const xl::Rect& block : blocks)
            if (block.rowCount() <= 17 && page.intersects(block)) {
                EXPECT_TRUE(page.contains(block)) << "a block from row " << block.top;
            }
}

// The same where no block is taller than a page: tables of 14 to 16 rows, each reaching into the
// next, leave no clean cut for 36 rows. The heading shares its page with them as above; the
// planner finds that the rows may fill the page from the runs of rows no cut parts, not from the
// blocks' own lengths.
TEST(PlanPages, AHeadingAboveOverlappingBlocksLongerThanAPageSharesItsPageWithThem) {
    PageInputs in = grid(40, 3, {{1, 1, 3, 3}, {5, 1, 18, 1}, {15, 2, 28, 2}, {25, 3, 40, 3}}, 100);
    in.papers = {{xl::paper::kA4, 300, 1100}};
    const std::vector<xl::Rect> pages = planPages(in).pages;
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].top, 1);
    EXPECT_GT(pages[0].bottom, 5);
    EXPECT_EQ(pages[1].bottom, 40);
}

// A heading wider than a page above a band of tables a page holds across, and a table in a later
// band in the columns past that page: parting the columns first cut the heading where the page
// ends and left its last columns alone on a page (a heading's summary lines beside no table). The
// heading's cut stands where its first band's pages part, each of them holding tables, on no more
// pages.
TEST(PlanPages, AHeadingWiderThanAPageLeavesNoPageHoldingOnlyItsColumns) {
    std::vector<xl::Rect> blocks{{1, 1, 3, 11}};
    for (const int top : {5, 14})
        for (const int left : {1, 4, 7})
            blocks.push_back({top, left, top + 7, left + 2});
    blocks.push_back({23, 1, 30, 3});
    blocks.push_back({23, 10, 30, 12});
    PageInputs in = grid(30, 12, blocks, 100);
    in.papers = {{xl::paper::kA4, 950, 1100}};
    const PagePlan plan = planPages(in);
    for (const xl::Rect& page : plan.pages) {
        EXPECT_TRUE(std::any_of(blocks.begin() + 1, blocks.end(),
                                [&](const xl::Rect& b) { return page.contains(b); }))
            << "page from row " << page.top << " column " << page.left << " to " << page.bottom
            << "," << page.right;
    }
    EXPECT_LE(plan.pages.size(), 4u);
    // The tables print whole, each once; the heading, wider than a page, on two pages, cut
    // between the first band's second and third columns of tables.
    std::vector<int> holding(blocks.size(), 1);
    holding.front() = 0;
    EXPECT_EQ(pagesHolding(plan, blocks), holding);
    EXPECT_EQ(plan.pages[0], (xl::Rect{1, 1, 12, 6}));
    EXPECT_EQ(plan.pages[1], (xl::Rect{1, 7, 12, 11}));
}

// A serving table's page inputs at 69 % on landscape A4: its heading (A1:W9) wider than a page
// above two tables, and a table linked across below, as wide. The even parting parted the columns
// first, cutting the heading and the linked table where the first page ends, and left the
// heading's last columns (S1:W9) alone on page 2; the greedy one parts the rows first, on as many
// pages, the heading sharing each of its pages with a table.
TEST(PlanPages, AHeadingWiderThanAPageSharesEachOfItsPagesWithATable) {
    PageInputs in;
    in.area = {1, 1, 90, 24};
    for (int half = 0; half < 2; ++half) {
        for (const double width : {26.1, 62.1, 62.1, 62.1, 62.1, 62.1, 10.8})
            in.columnWidths.push_back(width);
        for (int c = 0; c < 5; ++c)
            in.columnWidths.push_back(62.1);
    }
    in.rowHeights = {
        25.25, 17.25, 19.75, 19.75, 19.75, 19.75, 19.75, 17.25, 19.75, 19.75, 19.75, 50.5,  19.75,
        50.5,  19.75, 50.5,  19.75, 50.5,  19.75, 50.5,  17.25, 59,    19.75, 50.5,  19.75, 50.5,
        19.75, 25.25, 19.75, 50.5,  19.75, 50.5,  17.25, 19.75, 17.25, 25.25, 17.25, 17.25, 17.25,
        17.25, 17.25, 17.25, 17.25, 17.25, 17.25, 39.25, 19.75, 50.5,  19.75, 50.5,  19.75, 50.5,
        19.75, 50.5,  19.75, 50.5,  17.25, 59,    19.75, 50.5,  19.75, 50.5,  19.75, 50.5,  19.75,
        50.5,  19.75, 50.5,  17.25, 39.25, 19.75, 50.5,  19.75, 50.5,  19.75, 50.5,  19.75, 50.5,
        19.75, 50.5,  19.75, 50.5,  19.75, 50.5,  19.75, 50.5,  19.75, 25.25, 19.75, 25.25};
    in.blocks = {{1, 1, 9, 23},   {58, 8, 68, 18},  {58, 2, 68, 6},  {34, 2, 44, 24},
                 {22, 2, 32, 6},  {70, 14, 80, 18}, {70, 8, 80, 12}, {10, 14, 20, 18},
                 {10, 2, 20, 12}, {46, 14, 56, 18}, {70, 2, 90, 6},  {46, 8, 56, 12},
                 {46, 2, 56, 6}};
    in.papers = {{xl::paper::kA4, 798.69, 552.08}};
    in.readableZoom = 69;
    const PagePlan plan = planPages(in);
    EXPECT_EQ(plan.pages.size(), 7u);
    // The pages of the heading's rows: each holds a table whole.
    for (const xl::Rect& page : plan.pages) {
        if (page.top != 1)
            continue;
        EXPECT_TRUE(std::any_of(in.blocks.begin() + 1, in.blocks.end(),
                                [&](const xl::Rect& b) {
                                    return page.left <= b.left && b.right <= page.right &&
                                           page.intersects(b);
                                }))
            << "page from row " << page.top << " column " << page.left << " to " << page.bottom
            << "," << page.right;
    }
}

// Bands of tables, each wider than a page, the second table's drawing reaching two rows past its
// band, into the first row of the band below, and a table of the third band across the columns
// where the first band's pages part: the clean cuts leave the drawing alone on a page of the band
// below, beside that band's table. It joins the page above where the two fit one page and the
// joined page cuts no block; where they do not fit, it keeps its page.
TEST(PlanPages, APageCarryingLittleJoinsAnotherWhereTheyFitOnePage) {
    const struct {
        const char* what;
        int firstBandRows; // the tables of the first band, from row 1
        std::vector<xl::Rect> pages;
    } cases[] = {
        {"the drawing joins the page above",
         8,
         {{1, 1, 8, 10}, {1, 12, 10, 21}, {10, 1, 18, 10}, {20, 6, 22, 16}}},
        {"the page above has no room for it",
         10,
         {{1, 1, 10, 10}, {1, 12, 10, 21}, {12, 1, 20, 10}, {11, 15, 12, 17}, {22, 6, 24, 16}}},
    };
    for (const auto& c : cases) {
        const int rows = c.firstBandRows;
        const std::vector<xl::Rect> blocks{{1, 1, rows, 10},
                                           {1, 12, rows, 21},
                                           {rows + 1, 15, rows + 2, 17}, // the drawing
                                           {rows + 2, 1, rows + 10, 10},
                                           {rows + 12, 6, rows + 14, 16}};
        PageInputs in = grid(rows + 14, 21, blocks, 100);
        in.papers = {{xl::paper::kA4, 1600, 550}};
        const PagePlan plan = planPages(in);
        EXPECT_EQ(plan.pages, c.pages) << c.what;
        EXPECT_EQ(pagesHolding(plan, blocks), std::vector<int>(blocks.size(), 1)) << c.what;
    }
}

// Three columns of tables a band of ten rows, a drawing a row below the middle one, and a wide
// block below that no page takes with them (it keeps the columns from being parted down on their
// own): the drawing's page, alone under a quarter used, shares its page and the one above anew
// between the middle column's tables, where a cut between them leaves neither page under a
// quarter used; a table that the cut would cut keeps the pages as they were.
TEST(PlanPages, APageCarryingLittleSharesTheRowsOfThePageAboveWhereNeitherThenCarriesLittle) {
    const struct {
        const char* what;
        std::vector<xl::Rect> middle; // the middle column's tables
        std::vector<xl::Rect> pages;
    } cases[] = {
        {"two tables in the middle column",
         {{1, 9, 4, 14}, {6, 9, 10, 14}},
         {{1, 1, 10, 6}, {1, 9, 4, 14}, {1, 17, 10, 22}, {6, 9, 12, 14}, {14, 5, 24, 12}}},
        {"one table that a cut would cut",
         {{1, 9, 10, 14}},
         {{1, 1, 10, 6}, {1, 9, 10, 14}, {1, 17, 10, 22}, {12, 10, 12, 12}, {14, 5, 24, 12}}},
    };
    for (const auto& c : cases) {
        std::vector<xl::Rect> blocks{
            {1, 1, 10, 6}, {1, 17, 10, 22}, {12, 10, 12, 12}, {14, 5, 24, 12}};
        blocks.insert(blocks.end(), c.middle.begin(), c.middle.end());
        PageInputs in = grid(24, 22, blocks, 100);
        in.papers = {kA4}; // 8 columns and 11 rows a page
        const PagePlan plan = planPages(in);
        EXPECT_EQ(plan.pages, c.pages) << c.what;
        EXPECT_EQ(pagesHolding(plan, blocks), std::vector<int>(blocks.size(), 1)) << c.what;
    }
}

// A table taller than a page (a table linked down, rows 1 to 16 of columns 1 and 2) beside two
// grid rows of four tables (columns 3 to 10), on pages of 8 columns and 11 rows, each band's
// last table alone on a page beside the page of the tall table's part, which the edge between the
// bands cuts (gen-71-182's chart: one table alone on page 9, 9.5 % of the paper inked). The two
// pages of a band share their rectangle anew between their columns, the tall table's part counted
// as the block it is there; without it, they stood as they were (decisions.md, "A page carrying
// little shares the rows of the page beside it", amended 2026-12-30).
TEST(ShareLittlePages, APageCarryingLittleSharesItsBandWithAPageOfATallTablesPart) {
    std::vector<xl::Rect> blocks{{1, 1, 16, 2}};
    for (const int top : {1, 14})
        for (int left = 3; left <= 9; left += 2)
            blocks.push_back({top, left, top + 6, left + 1});
    const PageInputs in = grid(20, 10, blocks, 100);
    std::vector<xl::Rect> pages{{1, 1, 11, 8}, {1, 9, 7, 10}, {12, 1, 20, 8}, {14, 9, 20, 10}};
    shareLittlePages(pages, in, kA4, 100);
    EXPECT_EQ(pages, (std::vector<xl::Rect>{
                         {1, 1, 11, 4}, {1, 5, 7, 10}, {12, 1, 20, 4}, {14, 5, 20, 10}}));
    // The tall table's part that a page prints stays where the band's edge cut it.
    std::vector<xl::Rect> tables(blocks.begin() + 1, blocks.end());
    EXPECT_EQ(pagesHolding({xl::paper::kA4, false, 100, pages}, tables),
              std::vector<int>(tables.size(), 1));
    // A table that the rectangle takes only in part, of which neither page prints that part,
    // keeps the pages.
    std::vector<xl::Rect> standing{{1, 1, 11, 8}, {1, 9, 7, 10}};
    PageInputs across = in;
    across.blocks.push_back({8, 9, 13, 10});
    shareLittlePages(standing, across, kA4, 100);
    EXPECT_EQ(standing, (std::vector<xl::Rect>{{1, 1, 11, 8}, {1, 9, 7, 10}}));
    // Where the sheet lists its names, a share one of whose parts would meet none (a heading, the
    // empty rows of tall tables: gen-59-10's chart, a page inked over 0.1 % of its paper) is not
    // taken; one whose parts both list a name is.
    for (const bool bothNamed : {false, true}) {
        std::vector<xl::Rect> band{{1, 1, 11, 8}, {1, 9, 7, 10}};
        PageInputs listing = in;
        listing.listed = {{2, 3, 2, 3}};
        if (bothNamed)
            listing.listed.push_back({2, 9, 2, 9});
        shareLittlePages(band, listing, kA4, 100);
        EXPECT_EQ(band, bothNamed ? (std::vector<xl::Rect>{{1, 1, 11, 4}, {1, 5, 7, 10}})
                                  : (std::vector<xl::Rect>{{1, 1, 11, 8}, {1, 9, 7, 10}}))
            << bothNamed;
    }
}

// A line of seven tables two cells deep, a cell apart, three a page (8 cells of a page of 8
// columns and 8 rows), across (a band) or down (a column of tables), parted 3, 2 and 2 tables a
// page; some of them tables nobody sits at (their names' cells not listed): the line's pages are
// parted so that each lists a name, on as many pages, where some parting does (2, 3 and 2; 2, 2
// and 3); where none does, the pages stand as they would.
TEST(PlanPages, APageOfTablesNobodySitsAtSharesItsLineWithTablesOfGuests) {
    const struct {
        const char* what;
        std::vector<int> seated; // the tables that list a name
        bool everyPageLists;
    } cases[] = {
        {"two empty tables in the middle", {0, 1, 2, 5, 6}, true},
        {"the last two tables empty", {0, 1, 2, 3, 4}, true},
        {"the first three tables empty", {3, 4, 5, 6}, false},
        {"one table of guests", {0}, false},
    };
    for (const bool down : {false, true}) {
        const auto at = [&](int row, int column) {
            return down ? xl::Rect{column, row, column, row} : xl::Rect{row, column, row, column};
        };
        std::vector<xl::Rect> blocks;
        for (int t = 0; t < 7; ++t)
            blocks.push_back(at(1, 1 + 3 * t).united(at(8, 2 + 3 * t)));
        PageInputs plain = down ? grid(20, 8, blocks, 100) : grid(8, 20, blocks, 100);
        plain.papers = {{xl::paper::kA4, 800, 400}};
        const PagePlan before = planPages(plain);
        for (const auto& c : cases) {
            const std::string what = std::string(c.what) + (down ? ", down" : ", across");
            PageInputs in = plain;
            for (const int t : c.seated)
                in.listed.push_back(at(3, 1 + 3 * t));
            const PagePlan plan = planPages(in);
            EXPECT_EQ(plan.pages.size(), before.pages.size()) << what;
            EXPECT_EQ(pagesHolding(plan, blocks), std::vector<int>(blocks.size(), 1)) << what;
            const bool everyPageLists =
                std::all_of(plan.pages.begin(), plan.pages.end(), [&](const xl::Rect& page) {
                    return std::any_of(in.listed.begin(), in.listed.end(),
                                       [&](const xl::Rect& n) { return page.intersects(n); });
                });
            EXPECT_EQ(everyPageLists, c.everyPageLists) << what;
            if (!c.everyPageLists) {
                EXPECT_EQ(plan.pages, before.pages) << what;
            }
        }
    }
}

TEST(ColumnsToHide, EveryRunOfColumnsWithoutABlockKeepsItsFirstColumn) {
    const std::vector<xl::Rect> blocks{
        {1, 3, 5, 7}, {10, 8, 12, 9}, {1, 15, 3, 20}, {20, 22, 22, 22}};
    EXPECT_EQ(columnsToHide({1, 3, 22, 22}, blocks), (std::vector<std::pair<int, int>>{{11, 14}}));
    EXPECT_EQ(columnsToHide({1, 3, 22, 24}, {{1, 3, 2, 3}, {1, 24, 2, 24}}),
              (std::vector<std::pair<int, int>>{{5, 23}}));
}

// A heading (rows 1-6: two lines of text between rows that hold none, `emptyBefore` points each)
// above two tables, each a page's length less `room` (rows of text 50 points high), a 20-point row
// apart: at the one readable scale (its texts at 6.2 points) the heading and the first table
// exceed a page as the rows stand. Where lowering the heading's empty rows makes room, the heading
// shares the first table's page, also where those rows make the heading's page more than a
// quarter of a page long; else the rows stay and the heading keeps its page. The same whether the
// scale is chosen by the page fitting or settled before (headingOnFirstBlocksPage).
TEST(HeadingOnPaper, TheHeadingSharesTheFirstTablesPageWhereItsEmptyRowsLowerMakeRoom) {
    const struct {
        const char* what;
        double room; // the page's length less a table's
        std::size_t pages;
        double emptyRow;         // the heading's rows without text after
        double emptyBefore = 35; // and before
    } cases[] = {
        {"room for the lowered heading", 70, 2, 4.5},
        {"no room even so", 30, 3, 35},
        {"a heading over a quarter of a page in its empty rows", 70, 2, 4.5, 45},
    };
    for (const auto& c : cases)
        for (const bool settled : {false, true}) {
            SCOPED_TRACE(c.what);
            SCOPED_TRACE(settled ? "scale settled" : "scale fitted");
            xl::Application app;
            const std::shared_ptr<xl::Workbook> book = app.addWorkbook();
            xl::Worksheet& sheet = *book->sheet(1);
            const double page = printing::printedPage(sheet.pageSetup())->height;
            const int tableRows = int((page - c.room) / 50);
            const double lastRow = page - c.room - 50 * (tableRows - 1);
            const auto text = [&](int row, const QString& value) {
                sheet.cells(row, 1).setValue(value);
                sheet.cells(row, 1).font().setSize(6.2);
            };
            sheet.rows(u"1:6"_s).setRowHeight(c.emptyBefore);
            for (const int row : {1, 4}) {
                sheet.rows(u"%1:%1"_s.arg(row)).setRowHeight(12);
                text(row, u"挙式日"_s);
            }
            sheet.rows(u"7:7"_s).setRowHeight(20);
            const int firstTable = 8;
            const int secondTable = firstTable + tableRows + 1;
            sheet.rows(u"%1:%1"_s.arg(secondTable - 1)).setRowHeight(20);
            for (const int top : {firstTable, secondTable})
                for (int row = top; row < top + tableRows; ++row) {
                    sheet.rows(u"%1:%1"_s.arg(row))
                        .setRowHeight(row == top + tableRows - 1 ? lastRow : 50);
                    text(row, u"山田 様"_s);
                }
            const std::vector<xl::Rect> blocks{{1, 1, 6, 4},
                                               {firstTable, 1, firstTable + tableRows - 1, 4},
                                               {secondTable, 1, secondTable + tableRows - 1, 4}};
            const std::vector<ShownText> texts = shownTexts(sheet, blocks);
            int zoom = 100;
            if (settled)
                EXPECT_EQ(headingOnFirstBlocksPage(sheet, blocks, texts, zoom), c.pages == 2);
            else
                zoom = fitTextsToPaper(sheet, blocks, texts, {});
            EXPECT_EQ(zoom, 100);
            const PagePlan plan = layOnPaper(sheet, blocks, zoom);
            ASSERT_EQ(plan.pages.size(), c.pages);
            EXPECT_EQ(plan.pages.front().contains(blocks[1]), c.pages == 2);
            for (const int row : {2, 3, 5, 6})
                EXPECT_DOUBLE_EQ(sheet.rowHeight(row), c.emptyRow) << row;
            // The rows that hold text keep their heights.
            EXPECT_DOUBLE_EQ(sheet.rowHeight(1), 12);
            EXPECT_DOUBLE_EQ(sheet.rowHeight(firstTable), 50);
        }
}

// A table of rows of text 50 points high and one row without text (20 points) above a small block
// (two rows of text, 60 points), a 20-point row apart, `over` points more than an A3 page together:
// the small block prints on a page of its own, under a quarter used. Where lowering the two rows
// without text makes room, the sheet whose scale is settled (headingOnFirstBlocksPage) takes one
// page; else the rows keep their heights and the small block its page. A small block over a
// quarter of a page's length but narrow (two columns under a table of eight: a band of two
// tables where the others hold four) carries under a quarter of the page all the same (its
// length's share times its width's, as the page's ink is measured) and joins too.
TEST(HeadingOnPaper, APageCarryingLittleJoinsAnotherWhereTheRowsWithoutTextLowerMakeRoom) {
    const struct {
        const char* what;
        double over;
        std::size_t pages;
        double emptyRow;       // the rows without text after
        double smallShare = 0; // the small block's two rows' share of a page (0: 30 points each)
        int tableColumns = 4;  // the table's columns; the small block's are 1 to 2 where wider
    } cases[] = {
        {"room once lowered", 20, 1, 4.5},
        {"no room even so", 40, 2, 20},
        {"a narrow block a third of a page long", 20, 1, 4.5, 1.0 / 3, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        xl::Application app;
        const std::shared_ptr<xl::Workbook> book = app.addWorkbook();
        xl::Worksheet& sheet = *book->sheet(1);
        // On the largest paper, which no larger one replaces.
        sheet.pageSetup().setPaperSize(xl::paper::kA3);
        const double page = printing::printedPage(sheet.pageSetup())->height;
        const double smallRow = c.smallShare > 0 ? std::floor(page * c.smallShare / 2) : 30;
        const double table = page + c.over - 20 - 2 * smallRow;
        const int textRows = int((table - 20) / 50);
        const double lastRow = table - 20 - 50 * (textRows - 1);
        const auto text = [&](int row) {
            sheet.rows(u"%1:%1"_s.arg(row)).setRowHeight(row == textRows + 1 ? lastRow : 50);
            sheet.cells(row, 1).setValue(u"山田 様"_s);
        };
        sheet.rows(u"1:1"_s).setRowHeight(20); // the table's row without text
        for (int row = 2; row <= textRows + 1; ++row)
            text(row);
        const int gap = textRows + 2;
        sheet.rows(u"%1:%1"_s.arg(gap)).setRowHeight(20);
        for (const int row : {gap + 1, gap + 2}) {
            sheet.rows(u"%1:%1"_s.arg(row)).setRowHeight(smallRow);
            sheet.cells(row, 1).setValue(u"計"_s);
        }
        const int smallColumns = c.tableColumns > 4 ? 2 : 4;
        const std::vector<xl::Rect> blocks{{1, 1, textRows + 1, c.tableColumns},
                                           {gap + 1, 1, gap + 2, smallColumns}};
        const std::vector<ShownText> texts = shownTexts(sheet, blocks);
        EXPECT_EQ(headingOnFirstBlocksPage(sheet, blocks, texts, 100), c.pages == 1);
        EXPECT_EQ(layOnPaper(sheet, blocks, 100).pages.size(), c.pages);
        for (const int row : {1, gap})
            EXPECT_DOUBLE_EQ(sheet.rowHeight(row), c.emptyRow) << row;
        EXPECT_DOUBLE_EQ(sheet.rowHeight(2), 50);
    }
}

// Blocks of one row as high as a row goes, one empty row apart, each on a page of its own: a print
// area a page keeps within the longest one the spreadsheet application reads; beyond it the pages
// print as one area parted by a manual break before each page's first row (decisions.md, "The
// print sheets' pages as one area with breaks where their areas pass 8,000 characters").
TEST(LayOnPaper, PagesPastTheLongestPrintAreaPrintAsOneAreaWithABreakBeforeEachPage) {
    const struct {
        int blocks;
        bool ownAreas; // each page an area of its own
    } cases[] = {{100, true}, {450, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.blocks);
        xl::Application app;
        const std::shared_ptr<xl::Workbook> book = app.addWorkbook();
        xl::Worksheet& sheet = *book->sheet(1);
        std::vector<xl::Rect> blocks;
        for (int i = 0; i < c.blocks; ++i) {
            const int row = 2 * i + 1;
            sheet.rows(u"%1:%1"_s.arg(row)).setRowHeight(409);
            sheet.cells(row, 1).setValue(u"卓"_s);
            blocks.push_back({row, 1, row, 4});
        }
        const PagePlan plan = layOnPaper(sheet, blocks, 100);
        ASSERT_EQ(plan.pages.size(), std::size_t(c.blocks));
        const QString area = sheet.pageSetup().printArea();
        EXPECT_TRUE(printing::printAreaHolds(area.split(u','), sheet.name()));
        EXPECT_EQ(area.count(u','), c.ownAreas ? c.blocks - 1 : 0);
        if (!c.ownAreas) {
            EXPECT_EQ(area, u"$A$1:$D$%1"_s.arg(2 * c.blocks - 1));
        }
        EXPECT_EQ(sheet.hPageBreaks().count(), c.ownAreas ? 0 : c.blocks - 1);
        EXPECT_EQ(sheet.vPageBreaks().count(), 0);
    }
}

// A sheet of one block, 30 columns by 30 rows, whose cell B2 (over B2:F2) shows a title of 24
// characters that shrinks to fit: on one line it would read only at a large scale.
class LongTextOnPaper : public ::testing::Test {
protected:
    LongTextOnPaper() {
        book = app.addWorkbook();
        sheet = book->sheet(1);
        sheet->columns(u"A:AD"_s).setColumnWidth(4);
        sheet->rows(u"1:30"_s).setRowHeight(20);
        xl::Range title = sheet->range(u"B2:F2"_s);
        title.merge();
        title.setShrinkToFit(true);
        sheet->range(u"B2"_s).setValue(u"株式会社フェステリア食品　営業本部第二営業部部長"_s);
        sheet->range(u"B2"_s).font().setSize(26);
        sheet->range(u"A30"_s).setValue(u"end"_s);
    }

    xl::Application app;
    std::shared_ptr<xl::Workbook> book;
    std::shared_ptr<xl::Worksheet> sheet;
    const std::vector<xl::Rect> blocks{{1, 1, 30, 30}};
};

TEST_F(LongTextOnPaper, TheTextTakesMoreLinesAtAReadableSizeAndTheScaleFitsThePage) {
    const std::vector<ShownText> texts = shownTexts(*sheet, blocks);
    ASSERT_EQ(texts.size(), 2U);
    const int oneLine = readableZoom(*sheet, texts, {});
    const int zoom = fitTextsToPaper(*sheet, blocks, texts, {});
    EXPECT_LT(zoom, oneLine);
    const xl::Range title = sheet->range(u"B2"_s);
    EXPECT_TRUE(title.wrapText());
    EXPECT_FALSE(title.shrinkToFit());
    const double size = title.font().size();
    EXPECT_GE(size * zoom / 100, printing::kSmallestPrintedPoints);
    // Its lines, at about its size each, fit the row.
    const double width = 5 * sheet->columnWidthPoints(2);
    const int lines = int(std::ceil(24 * size / width));
    EXPECT_GE(lines, 2);
    EXPECT_GE(sheet->rowHeight(2), lines * size);
    // The page the sheet is laid on holds it at that scale.
    const PagePlan plan = layOnPaper(*sheet, blocks, zoom);
    EXPECT_EQ(plan.pages.size(), 1U);
    EXPECT_GE(plan.zoom, zoom);
}

// A guest's name over B2:F2 that shrinks to fit, as long as reads on one line at 8 points at the
// scale the page takes by the page fitting's estimate of its cells, but not in the eighth less
// room an application may fit it into: a text that allows for that narrower fit takes two lines
// at 8 points, one that does not stays on its line.
TEST_F(LongTextOnPaper, ANameAllowingForANarrowerFitTakesTwoLinesWhereOneWouldPrintUnder8Points) {
    const xl::Rect name{2, 2, 2, 6};
    const std::vector<xl::Rect> names{name};
    sheet->range(u"B2"_s).setValue(u"山"_s);
    const int zoom = fitTextsToPaper(*sheet, blocks, shownTexts(*sheet, blocks), names);
    // The page fitting gives a text that shrinks its cells 15 % wider than the engine measures,
    // less 4 points.
    const double room = 5 * sheet->columnWidthPoints(2) * 1.15 - 4;
    const double least = kSizeMargin * printing::kSmallestNamePoints * 100 / zoom;
    const int characters = int(std::floor(room / least));
    ASSERT_LT(room / characters / 1.12, least) << "the fixture's name reads on one line";
    for (const double slack : {1.0, 1.12}) {
        SCOPED_TRACE(slack);
        xl::Range cell = sheet->range(u"B2"_s);
        cell.setValue(QString(characters, u'山'));
        cell.setShrinkToFit(true);
        cell.setWrapText(false);
        cell.font().setSize(36);
        std::vector<ShownText> texts = shownTexts(*sheet, blocks);
        for (ShownText& t : texts)
            t.shrinkSlack = slack;
        const int chosen = fitTextsToPaper(*sheet, blocks, texts, names);
        EXPECT_EQ(chosen, zoom);
        if (slack == 1.0) {
            EXPECT_TRUE(cell.shrinkToFit());
            EXPECT_FALSE(cell.wrapText());
        } else {
            EXPECT_TRUE(cell.wrapText());
            EXPECT_FALSE(cell.shrinkToFit());
            EXPECT_GE(cell.font().size() * chosen / 100, printing::kSmallestNamePoints);
            // Its row holds as many lines as the narrower fit breaks it into.
            const double size = cell.font().size();
            const int lines = int(std::ceil(characters * 1.15 * slack * size / room));
            EXPECT_GE(lines, 2);
            EXPECT_GE(sheet->rowHeight(2), lines * size);
        }
    }
}

} // namespace
} // namespace printsheets
