// The place-card sheet's page: the zoom that keeps a row of two cards on the page, and the pages
// broken between the cards, on a sheet laid out as the block fillers lay out "4.席札": a block of
// 1.5n + 1 rows per table of n seats, rows of 30 points, a card's title row and name row for each
// seat pair, two empty rows between the tables.

#include "features/tableplan/PlaceCardPage.h"

#include "xl/io/XlsxFileHandler.h"
#include "xl/model/Application.h"
#include "xl/model/PageBreaks.h"
#include "xl/model/PageLayout.h"
#include "xl/model/PageSetup.h"
#include "xl/model/Range.h"
#include "xl/model/RangeFormat.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <vector>

using namespace Qt::StringLiterals;
using namespace tableplan;

namespace {

constexpr double kRow = 30;

struct CardBlock {
    int top = 0, bottom = 0;
    std::vector<int> titleRows;
};

class PlaceCardPageTest : public ::testing::Test {
protected:
    PlaceCardPageTest()
        : app(xl::io::makeApplication())
        , book(app->addWorkbook())
        , cards(*book->sheet(1)) {
        cards.setName(u"4.席札"_s);
        // The master's card columns: a row of two cards across the portrait A4 page at 100 %.
        cards.columns(u"A:M").setColumnWidth(4);
        cards.pageSetup().setPaperSize(xl::paper::kA4);
    }

    // The blocks of `tables` tables of `seats` seats from row 5, as the fillers write them, a
    // guest seated on each right-hand card.
    std::vector<CardBlock> writeCards(int tables, int seats) {
        return writeCards(std::vector<int>(std::size_t(tables), seats));
    }

    // The blocks of tables of the seats `seatsOfTables` gives, one after the other.
    std::vector<CardBlock> writeCards(const std::vector<int>& seatsOfTables) {
        std::vector<CardBlock> blocks;
        int top = 5;
        for (int t = 1; t <= int(seatsOfTables.size()); ++t) {
            const int seats = seatsOfTables[std::size_t(t) - 1];
            CardBlock block{top, top + seats * 3 / 2, {}};
            cards.rows(u"%1:%2"_s.arg(top - 1).arg(block.bottom + 1)).setRowHeight(kRow);
            for (int pair = 1; pair <= seats / 2; ++pair) {
                const int row = top + 3 * pair - 2;
                cards.cells(row, 1).setFormulaR1C1(
                    u"=IF(ISERROR(INDEX(TblArea%1,%2,2)),\"\",INDEX(TblArea%1,%2,2))"_s.arg(t).arg(
                        3 * pair));
                cards.cells(row, 2).setLiteral(u"肩書"_s);
                cards.cells(row + 1, 2).setLiteral(u"お名前 様"_s);
                cards.cells(row, 13).setValue(double(100 * t + pair));
                block.titleRows.push_back(row);
            }
            blocks.push_back(block);
            top = block.bottom + 3;
        }
        return blocks;
    }

    std::vector<int> breakRows() {
        std::vector<int> rows;
        xl::PageBreaks breaks = cards.hPageBreaks();
        for (int i = 1; i <= breaks.count(); ++i)
            rows.push_back(breaks.location(i).row());
        return rows;
    }

    double rowsHeight(int first, int last) const {
        double height = 0;
        for (int row = first; row <= last; ++row)
            height += cards.rowHeight(row);
        return height;
    }

    std::unique_ptr<xl::Application> app;
    std::shared_ptr<xl::Workbook> book;
    xl::Worksheet& cards;
};

struct PageCase {
    const char* name;
    int tables, seats;
    PlaceCardPage page;
    double pageHeight; // inside the margins, in points
};

class PlaceCardPagesTest : public PlaceCardPageTest,
                           public ::testing::WithParamInterface<PageCase> {};

const PlaceCardPage kPortrait{1.9, 2.2, 1.3, 1.5, 100, false};
const double kPortraitHeight = 841.89 - (1.9 + 2.2) / 2.54 * 72;
const double kTwoSeatHeight = 595.28 - (1.9 + 2.2) / 2.54 * 72;

} // namespace

// Every page holds whole cards: no break falls between a card's title row and its name row, no
// page runs past the paper, and a table's cards that fit on a page stand on one page; a page ends
// only where the next table (or, in a table taller than a page, the next card) would not fit.
TEST_P(PlaceCardPagesTest, PagesBreakBetweenTheCardsAndKeepEachTableThatFitsOnOnePage) {
    const PageCase& c = GetParam();
    const std::vector<CardBlock> blocks = writeCards(c.tables, c.seats);
    setUpPlaceCardPage(cards, c.page);
    const double capacity = c.pageHeight * 100 / c.page.zoom;
    std::vector<int> pages = breakRows();
    ASSERT_FALSE(pages.empty()) << "the cards take more than a page";
    std::set<int> titles, nameRows, tops;
    for (const CardBlock& b : blocks) {
        tops.insert(b.top);
        for (int row : b.titleRows) {
            titles.insert(row);
            nameRows.insert(row + 1);
        }
    }
    for (int row : pages) {
        EXPECT_FALSE(nameRows.count(row)) << "a card cut before its name, row " << row;
        EXPECT_TRUE(tops.count(row) || titles.count(row)) << row;
    }
    pages.insert(pages.begin(), 1);
    pages.push_back(blocks.back().bottom + 1);
    for (std::size_t p = 0; p + 1 < pages.size(); ++p)
        EXPECT_LE(rowsHeight(pages[p], pages[p + 1] - 1), capacity) << "page " << p + 1;
    for (const CardBlock& b : blocks) {
        if (rowsHeight(b.top, b.bottom) > capacity)
            continue;
        const auto first = std::upper_bound(pages.begin(), pages.end(), b.top);
        const auto last = std::upper_bound(pages.begin(), pages.end(), b.bottom);
        EXPECT_EQ(first, last) << "the table from row " << b.top << " over two pages";
    }
    // No page ends early: the next table's rows with the empty rows below them (or, in a table
    // taller than a page, the next card with the empty row below it) would not have fitted. The
    // page before the last may leave its last tables to a last page that would carry little
    // (ALastPageOfATableAloneTakesTheLastTableOfThePageBefore).
    for (std::size_t p = 1; p + 2 < pages.size(); ++p) {
        const int next = pages[p];
        const auto block = std::find_if(blocks.begin(), blocks.end(),
                                        [&](const CardBlock& b) { return b.bottom >= next; });
        const int below = block + 1 == blocks.end() ? block->bottom : (block + 1)->top - 1;
        const bool fits = rowsHeight(block->top, below) <= capacity;
        const bool lastCard =
            next == block->titleRows.back() || (next == block->top && block->titleRows.size() == 1);
        const int end = fits ? below : lastCard ? below : next == block->top ? next + 3 : next + 2;
        EXPECT_GT(rowsHeight(pages[p - 1], end), capacity * 0.97) << "page " << p;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cards, PlaceCardPagesTest,
    ::testing::Values(PageCase{"EightSeats", 12, 8, kPortrait, kPortraitHeight},
                      PageCase{"SixSeats", 12, 6, kPortrait, kPortraitHeight},
                      PageCase{"FourSeatsAtEightyFivePercent",
                               40,
                               4,
                               {1.9, 2.2, 1.3, 1.5, 85, false},
                               kPortraitHeight},
                      PageCase{"TwoSeatTablesFixedPage", 60, 2, kTwoSeatCardPage, kTwoSeatHeight},
                      PageCase{"FortySeatsTallerThanAPage", 3, 40, kPortrait, kPortraitHeight},
                      PageCase{"LinkedTablesOfSixtyFourSeats", 4, 64, kPortrait, kPortraitHeight}),
    [](const ::testing::TestParamInfo<PageCase>& each) { return std::string(each.param.name); });

// Tables of six seats, twelve rows of 30 points with the empty rows around them: two fill 99 % of
// the portrait A4 page, and a page took one table, the next left over for the empty rows below it.
// The empty rows at a page's end that the page has no room for are hidden (docs/decisions.md,
// "The place cards' pages leave out the empty rows at their ends"): two tables a page, no card
// row hidden.
TEST_F(PlaceCardPageTest, SixSeatTablesShareAPageTheEmptyRowsAtItsEndLeftOut) {
    const std::vector<CardBlock> blocks = writeCards(12, 6);
    setUpPlaceCardPage(cards, kPortrait);
    EXPECT_EQ(breakRows().size() + 1, blocks.size() / 2);
    for (const CardBlock& b : blocks)
        for (int row = b.top; row < b.bottom; ++row)
            EXPECT_FALSE(cards.rowHidden(row)) << "row " << row;
}

// A table that fits below the cards before it but for the second empty row between the tables
// takes that page, one empty row above it as between a table's own cards (docs/decisions.md, "The
// place cards' pages leave out the empty rows at their ends"): a page of one short table, a
// quarter of the paper, followed once. Where it fits only without the empty row above that too,
// both are left out, two empty rows still between the tables (gen-59-60's page 6, one table
// between pages of two and of one, 18 % of the paper). A table the page has no room for even so
// starts a page, its empty rows above it kept on the sheet.
TEST_F(PlaceCardPageTest, ATableThatFitsButForTheSecondEmptyRowAboveItTakesThePage) {
    struct Case {
        const char* name;
        double titleRows; // rows 1 to 3, each
        bool onePage;     // the second table on the first page
        int hidden = 1;   // rows left out above the second table's first card, where it fits
        std::vector<int> seats{4, 8};
    };
    // Rows 4 to 25 (the first table's from the empty row above it to the second's last card) take
    // 660 points and the page 704: with rows 1 to 3 of 20 points 720, with the row above the
    // second table left out 690; of 40 points, 780 and 750. The same rows where a table of eight
    // seats comes first and one of twelve, too tall to join the second, last: the second (of four)
    // alone on a page would carry under a quarter of it, and may leave out the row above that
    // too: rows 1 to 3 of 30 points take 750, 720 and 690.
    for (const Case& c : {Case{"fits without the row", 20, true}, Case{"fits not", 40, false},
                          Case{"fits without the two rows", 30, true, 2, {8, 4, 12}}}) {
        SCOPED_TRACE(c.name);
        cards.cells().clear();
        cards.rows(u"1:100"_s).setHidden(false);
        const std::vector<CardBlock> blocks = writeCards(c.seats);
        cards.rows(u"1:3"_s).setRowHeight(c.titleRows);
        setUpPlaceCardPage(cards, kPortrait);
        const int between = blocks[1].top; // the empty row above its first card
        const std::vector<int> breaks = breakRows();
        EXPECT_EQ(breaks.empty() || breaks.front() > between, c.onePage);
        EXPECT_EQ(cards.rowHidden(between), c.onePage) << "the row above the second table";
        EXPECT_EQ(cards.rowHidden(between - 1), c.onePage && c.hidden == 2) << "the row above that";
        EXPECT_FALSE(cards.rowHidden(between - 2)) << "empty rows stay between the tables";
        for (const CardBlock& b : blocks)
            for (int row : b.titleRows)
                EXPECT_FALSE(cards.rowHidden(row) || cards.rowHidden(row + 1)) << "row " << row;
        if (!c.onePage) {
            EXPECT_EQ(breaks, std::vector<int>{between});
        }
    }
}

namespace {

// The share of the portrait A4 paper that the cards from row `first` to row `last` cover at
// `zoom` per cent, the thirteen card columns across as LibreOffice prints them.
double paperShare(const xl::Worksheet& cards, int first, int last, int zoom) {
    double height = 0, width = 0;
    for (int row = first; row <= last; ++row)
        height += cards.rowHidden(row) ? 0 : cards.rowHeight(row);
    for (int column = 1; column <= 13; ++column)
        width += cards.columnWidthPoints(column) * 1.2;
    return height * zoom / 100 / 841.89 * std::min(1.0, width * zoom / 100 / 595.28);
}

} // namespace

// Tables of four seats at 75 %: a page holds three, so that the seventh printed alone on the
// last page, under a quarter of the paper (gen-41-194's page 11). The last page takes the last
// table of the page before where both then carry more (docs/decisions.md, "The place cards'
// pages leave out the empty rows at their ends"): the pages as many, none under a quarter used.
// A last page that carries enough keeps its tables. Where the page before keeps too little once
// it gives its last table (a table of ten seats after one of four), the last three pages share
// their tables anew (gen-41-72's pages 15 to 17): each page two tables, where the pages held
// three, two and one. A page between others that a table of four seats takes alone, the table
// after it too tall to join it, shares the cards of the pages beside it likewise (gen-59-60's
// pages 5 to 7): two, two and the tall table, where the pages held three, one and one.
TEST_F(PlaceCardPageTest, ALastPageOfATableAloneTakesTheLastTableOfThePageBefore) {
    struct Case {
        std::vector<int> seats; // of each table
        std::vector<int> tablesOfPages;
    };
    const PlaceCardPage page{1.9, 2.2, 1.3, 1.5, 75, false};
    for (const Case& c :
         {Case{std::vector<int>(7, 4), {3, 2, 2}}, Case{std::vector<int>(6, 4), {3, 3}},
          Case{std::vector<int>(4, 4), {2, 2}}, Case{{4, 4, 4, 4, 10, 4}, {2, 2, 2}},
          Case{{4, 4, 4, 4, 18}, {2, 2, 1}}}) {
        SCOPED_TRACE(c.seats.size());
        cards.cells().clear();
        cards.rows(u"1:200"_s).setHidden(false);
        const std::vector<CardBlock> blocks = writeCards(c.seats);
        setUpPlaceCardPage(cards, page);
        std::vector<int> starts = breakRows();
        starts.insert(starts.begin(), 1);
        std::vector<int> tablesOfPages(starts.size());
        for (const CardBlock& b : blocks)
            ++tablesOfPages[std::size_t(std::upper_bound(starts.begin(), starts.end(), b.top) -
                                        starts.begin() - 1)];
        EXPECT_EQ(tablesOfPages, c.tablesOfPages);
        const double capacity = (841.89 - (1.9 + 2.2) / 2.54 * 72) * 100 / 75;
        starts.push_back(blocks.back().bottom + 1);
        for (std::size_t p = 0; p + 1 < starts.size(); ++p) {
            EXPECT_LE(rowsHeight(starts[p], starts[p + 1] - 1), capacity) << "page " << p + 1;
            EXPECT_GE(paperShare(cards, std::max(starts[p], 5), starts[p + 1] - 1, 75), 0.25)
                << "page " << p + 1;
        }
        for (const CardBlock& b : blocks)
            for (int row : b.titleRows)
                EXPECT_FALSE(cards.rowHidden(row) || cards.rowHidden(row + 1)) << "row " << row;
    }
}

// A deviation: the page table's zoom stands where the cards' thirteen columns fit across the page
// at it; cards widened beyond the page (the right-hand cards printed on pages of their own) take
// the scale at which they fit, with room for a printing font a fifth wider.
TEST_F(PlaceCardPageTest, TheZoomIsLoweredOnlyWhereTheCardsWouldNotFitAcrossThePage) {
    writeCards(2, 8);
    setUpPlaceCardPage(cards, kPortrait);
    EXPECT_EQ(cards.pageSetup().zoom(), 100);
    cards.columns(u"A:M").setColumnWidth(10);
    double width = 0;
    for (int column = 1; column <= 13; ++column)
        width += cards.columnWidthPoints(column);
    const double pageWidth = 595.28 - (1.3 + 1.5) / 2.54 * 72;
    setUpPlaceCardPage(cards, kPortrait);
    const int zoom = cards.pageSetup().zoom().value_or(0);
    EXPECT_LT(zoom, 100);
    EXPECT_LE(width * 1.2 * zoom / 100, pageWidth);
    EXPECT_GT(width * 1.2 * (zoom + 1) / 100, pageWidth);
    EXPECT_EQ(cards.pageSetup().orientation(), xl::PageOrientation::Portrait);
    EXPECT_NEAR(cards.pageSetup().topMargin(), 1.9 / 2.54 * 72, 1e-9);
}

// The breaks of an earlier generation go: the cards of a smaller event are broken anew.
TEST_F(PlaceCardPageTest, BreakingAgainReplacesTheEarlierBreaks) {
    writeCards(12, 8);
    setUpPlaceCardPage(cards, kPortrait);
    const int before = cards.hPageBreaks().count();
    ASSERT_GT(before, 3);
    cards.cells().clear();
    writeCards(3, 8);
    breakPlaceCardPages(cards);
    EXPECT_LT(cards.hPageBreaks().count(), before);
    for (int row : breakRows())
        EXPECT_TRUE(cards.cellHasFormula(row + 1, 1)) << "each page starts above a card";
}

namespace {

// The printed width of columns first to first + 3, at 100 %.
double printedWidth(const xl::Worksheet& sheet, int first) {
    double width = 0;
    for (int column = first; column < first + 4; ++column)
        width += sheet.columnWidthPoints(column) * 1.2;
    return width;
}

double cardsPrintedWidth(const xl::Worksheet& sheet) {
    double width = 0;
    for (int column = 1; column <= 13; ++column)
        width += sheet.columnWidthPoints(column) * 1.2;
    return width;
}

struct NameRoomCase {
    const char* name;
    PlaceCardPage page;
    double pageWidth; // inside the margins, in points
};

class PlaceCardNameRoomTest : public PlaceCardPageTest,
                              public ::testing::WithParamInterface<NameRoomCase> {};

} // namespace

// A card's name shrinks in its cell down to 16 points on paper and no further: the name columns
// take the room that the longest name (14 full-width characters) needs at that size at the
// page's scale, as far as the page's width goes, and the zoom stays the page table's. At 75 % the
// master's columns left a long name 11 to 15 points, a long title under 6.
TEST_P(PlaceCardNameRoomTest, TheNameColumnsTakeTheRoomOfTheLongestNameWithinThePage) {
    const NameRoomCase& c = GetParam();
    writeCards(2, 8);
    const double before = printedWidth(cards, 2);
    setUpPlaceCardPage(cards, c.page);
    const double scale = c.page.zoom / 100.0;
    EXPECT_EQ(cards.pageSetup().zoom(), c.page.zoom);
    EXPECT_LE(cardsPrintedWidth(cards) * scale, c.pageWidth + 1e-6);
    for (int first : {2, 9}) {
        const double width = printedWidth(cards, first);
        EXPECT_GE(width, before);
        const bool pageFull = cardsPrintedWidth(cards) * scale > c.pageWidth - 8 * 0.75 * 1.2;
        EXPECT_TRUE(width * scale >= 14 * 16 - 8 * 0.75 * 1.2 || pageFull)
            << "column " << first << ": " << width * scale << " pt on paper";
        EXPECT_LE(width * scale, 14 * 16 + 1e-6) << "no wider than the longest name needs";
    }
    EXPECT_EQ(cards.columnWidth(2), cards.columnWidth(9)) << "both cards alike";
    EXPECT_EQ(cards.columnWidth(1), 4) << "the guest number's column stays";
    EXPECT_EQ(cards.columnWidth(7), 4) << "the table's column stays";
}

INSTANTIATE_TEST_SUITE_P(Pages, PlaceCardNameRoomTest,
                         ::testing::Values(NameRoomCase{"PortraitAtSeventyFivePercent",
                                                        {1.9, 2.2, 1.3, 1.5, 75, false},
                                                        595.28 - (1.3 + 1.5) / 2.54 * 72},
                                           NameRoomCase{"PortraitAtFullScale", kPortrait,
                                                        595.28 - (1.3 + 1.5) / 2.54 * 72},
                                           NameRoomCase{"TwoSeatLandscape", kTwoSeatCardPage,
                                                        841.89 - (1.3 + 1.5) / 2.54 * 72}),
                         [](const ::testing::TestParamInfo<NameRoomCase>& each) {
                             return std::string(each.param.name);
                         });

// Name columns the planner made wider than the longest name needs stay as they are.
TEST_F(PlaceCardPageTest, WideNameColumnsAreNeverNarrowed) {
    writeCards(2, 8);
    cards.columns(u"B:E"_s).setColumnWidth(9);
    cards.columns(u"I:L"_s).setColumnWidth(9);
    setUpPlaceCardPage(cards, kPortrait);
    EXPECT_EQ(cards.columnWidth(2), 9);
    EXPECT_EQ(cards.columnWidth(12), 9);
}

// A name that one line of its card would shrink under 16 points on paper, its columns as wide as
// the page leaves them, takes two lines at its own size, its row as high as they need (a surname
// of five characters, a given name of three with a digit and an honorific of three printed at 14.9
// points on the master's cards at 100 %); a shorter name keeps its one line, and a long name
// replaced by a short one gets its one line and its row's height back at the next layout.
TEST_F(PlaceCardPageTest, ANameThatOneLineWouldPrintTooSmallTakesTwoLines) {
    const std::vector<CardBlock> blocks = writeCards(1, 8);
    const int row = blocks[0].titleRows[1] + 1;
    cards.range(u"B:L"_s).font().setSize(22);
    cards.range(u"B:L"_s).setShrinkToFit(true);
    struct Case {
        const char* label;
        const char16_t* name;
        bool wraps;
    };
    for (const Case& c : {Case{"long", u"勘解由小路　小百合2　ちゃん", true},
                          Case{"of nine characters", u"長谷川　健太郎　様", false},
                          Case{"short", u"林　薫　様", false}}) {
        cards.cells(row, 2).setLiteral(QString::fromUtf16(c.name));
        cards.cells(row, 9).setLiteral(u"林　薫　様"_s);
        setUpPlaceCardPage(cards, kPortrait);
        EXPECT_EQ(cards.cells(row, 2).wrapText(), c.wraps) << c.label;
        EXPECT_EQ(cards.cells(row, 2).shrinkToFit(), !c.wraps) << c.label;
        EXPECT_FALSE(cards.cells(row, 9).wrapText()) << c.label;
        if (c.wraps)
            EXPECT_GE(cards.rowHeight(row), 2 * 22 * 1.3) << c.label;
        else
            EXPECT_EQ(cards.rowHeight(row), kRow) << c.label;
        EXPECT_EQ(cards.rowHeight(row + 2), kRow) << c.label << ": the next card's row";
    }
}

// The cards of a table where no guest is seated are hidden (they printed pages of empty cards),
// a seated table's shown again at the next layout; with nobody seated the sheet says so below
// its title rather than print a page of the title alone.
TEST_F(PlaceCardPageTest, OnlyTheTablesWhereAGuestIsSeatedPrintTheirCards) {
    const std::vector<CardBlock> blocks = writeCards(4, 8);
    for (const CardBlock& b : blocks)
        for (int row : b.titleRows)
            cards.cells(row, 13).clearContents();
    // A guest's number on the right-hand card of table 2's third pair and of table 4's first.
    cards.cells(blocks[1].titleRows[2], 13).setValue(17.0);
    cards.cells(blocks[3].titleRows[0], 13).setValue(u"105"_s);
    setUpPlaceCardPage(cards, kPortrait);
    const auto hidden = [&](const CardBlock& b) {
        for (int row = b.top; row <= b.bottom; ++row)
            if (!cards.rowHidden(row))
                return false;
        return true;
    };
    const auto shown = [&](const CardBlock& b) {
        for (int row = b.top; row <= b.bottom; ++row)
            if (cards.rowHidden(row))
                return false;
        return true;
    };
    EXPECT_TRUE(hidden(blocks[0]));
    EXPECT_TRUE(shown(blocks[1]));
    EXPECT_TRUE(hidden(blocks[2]));
    EXPECT_TRUE(shown(blocks[3]));
    EXPECT_FALSE(cards.rowHidden(4)) << "the row below the title";
    EXPECT_TRUE(cards.rowHidden(blocks[2].bottom + 1)) << "the gap below a hidden table";
    EXPECT_FALSE(cards.rowHidden(blocks[1].bottom + 1)) << "the gap below a shown table";
    EXPECT_TRUE(cards.cellValue(4, 3).isEmpty());

    cards.cells(blocks[1].titleRows[2], 13).setValue(0.0);
    cards.cells(blocks[3].titleRows[0], 13).clearContents();
    cards.cells(blocks[2].titleRows[1], 13).setValue(3.0);
    layOutPlaceCardPages(cards);
    EXPECT_TRUE(hidden(blocks[1]));
    EXPECT_TRUE(shown(blocks[2]));
    EXPECT_TRUE(cards.cellValue(4, 3).isEmpty());

    cards.cells(blocks[2].titleRows[1], 13).clearContents();
    layOutPlaceCardPages(cards);
    for (const CardBlock& b : blocks)
        EXPECT_TRUE(hidden(b));
    EXPECT_EQ(cards.cellValue(4, 3).text(), kNoneSeated.toString());
    EXPECT_EQ(cards.hPageBreaks().count(), 0);
}

// An arrangement without a table (the cards of the last one cleared) says so as well.
TEST_F(PlaceCardPageTest, ASheetWithoutCardsSaysThatNobodyIsSeated) {
    setUpPlaceCardPage(cards, kPortrait);
    EXPECT_EQ(cards.cellValue(4, 3).text(), kNoneSeated.toString());
    writeCards(1, 4);
    layOutPlaceCardPages(cards);
    EXPECT_TRUE(cards.cellValue(4, 3).isEmpty());
}

// A table taller than a page is broken between its cards, but never through the table's name,
// whose merged cell in column G runs down beside several cards: a page edge through it printed
// the name without ink.
TEST_F(PlaceCardPageTest, APageEdgeNeverCutsTheTablesNameBetweenTheCards) {
    const std::vector<CardBlock> blocks = writeCards(3, 40);
    std::vector<std::pair<int, int>> names;
    for (const CardBlock& b : blocks) {
        // The name from the block's sixth row to the row above the head count, as the template.
        cards.range(cards.cells(b.top + 5, 7), cards.cells(b.top + 9, 7)).merge();
        names.emplace_back(b.top + 5, b.top + 9);
    }
    // Pages of 330 points, the first of which ends beside table 1's name (rows 10 to 14) unless
    // the name is kept whole: the title rows and the first two cards take 285 points.
    const PlaceCardPage page{1.0, 17.0, 1.3, 1.5, 100, false};
    setUpPlaceCardPage(cards, page);
    const std::vector<int> pages = breakRows();
    ASSERT_FALSE(pages.empty());
    for (int row : pages)
        for (const auto& [top, bottom] : names)
            EXPECT_FALSE(row > top && row <= bottom) << "a page from row " << row;
}
