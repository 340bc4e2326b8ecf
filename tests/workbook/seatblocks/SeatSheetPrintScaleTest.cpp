#include "workbook/seatblocks/SeatSheetPrintScale.h"

#include "workbook/seatblocks/BlockGeometry.h"
#include "workbook/seatblocks/GeometryRecord.h"
#include "xl/model/Application.h"
#include "xl/model/Names.h"
#include "xl/model/PageBreaks.h"
#include "xl/model/PageLayout.h"
#include "xl/model/PageSetup.h"
#include "xl/model/Range.h"
#include "xl/model/RangeFormat.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <gtest/gtest.h>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace seatblocks {
namespace {

// A seat-input sheet on landscape A4 with 0.3-inch margins (a page 798.69 points wide and 552.08
// high), its columns 24.75 points wide (3.5 characters) and its rows `rowHeight` high, with
// blocks of 25 columns (TblArea…) at the columns and rows given, and its print area from B2 to
// the last of them.
class SeatSheetPrintScaleTest : public ::testing::Test {
protected:
    struct Block {
        QString name;
        int top, left, rows;
    };

    // Two blocks of grid column 1 (12 rows each) with a block of column 2 (40 rows) between their
    // rows, and three blocks of 16 rows alone in the columns after.
    static std::vector<Block> twoBlocksOfAColumnAndThreeLoneOnes() {
        return {{u"TblArea1"_s, 19, 3, 12},  {u"TblArea2"_s, 66, 3, 12},
                {u"TblArea3"_s, 25, 29, 40}, {u"TblArea4"_s, 19, 55, 16},
                {u"TblArea5"_s, 19, 81, 16}, {u"TblArea6"_s, 19, 107, 16}};
    }

    // 40 rows of 25 blocks, each 18 rows high, a row and a column between them.
    static std::vector<Block> fortyRowsOfTwentyFiveBlocks() {
        std::vector<Block> blocks;
        for (int row = 0; row < 40; ++row)
            for (int column = 0; column < 25; ++column)
                blocks.push_back({u"TblArea%1"_s.arg(row * 25 + column + 1), 19 + row * 19,
                                  3 + column * 26, 18});
        return blocks;
    }

    void makeSheet(const std::vector<Block>& blocks, double rowHeight = 13.5) {
        seats->setName(u"3.席次入力"_s);
        xl::PageSetup setup = seats->pageSetup();
        setup.setPaperSize(xl::paper::kA4);
        setup.setOrientation(xl::PageOrientation::Landscape);
        for (auto margin : {&xl::PageSetup::setLeftMargin, &xl::PageSetup::setRightMargin,
                            &xl::PageSetup::setTopMargin, &xl::PageSetup::setBottomMargin})
            (setup.*margin)(21.6);
        setup.setZoom(kSeatSheetPrintScale);
        seats->columns(u"B:YN"_s).setColumnWidth(3.5);
        seats->rows(u"1:800"_s).setRowHeight(rowHeight);
        int bottom = 2, right = 2;
        for (const Block& b : blocks) {
            const xl::Range area = seats->range(seats->cells(b.top, b.left),
                                                seats->cells(b.top + b.rows - 1, b.left + 24));
            book->names().add(b.name, u"='3.席次入力'!"_s + area.address());
            seats->cells(b.top, b.left).setValue(1);
            bottom = std::max(bottom, b.top + b.rows - 1);
            right = std::max(right, b.left + 24);
        }
        setup.setPrintArea(seats->range(seats->cells(2, 2), seats->cells(bottom, right)).address());
    }

    QStringList areas() { return seats->pageSetup().printArea().split(u','); }

    xl::Application app;
    std::shared_ptr<xl::Workbook> book = app.addWorkbook();
    std::shared_ptr<xl::Worksheet> seats = book->sheet(1);
};

// At the readable scale a landscape A4 page holds one grid column of blocks (26 columns, 644
// points), never two: each block is printed whole on a page of its own band, at a fixed scale.
// Before, the sheet was fitted to as many pages across as its columns took at 65 %, cutting the
// blocks at the pages' edges.
TEST_F(SeatSheetPrintScaleTest, EachPageAcrossHoldsWholeBlocksAtAReadableScale) {
    makeSheet(
        {{u"TblArea1"_s, 19, 3, 18}, {u"TblArea2"_s, 19, 29, 18}, {u"TblArea3"_s, 19, 55, 18}});
    fitSeatSheetPrintScale(*seats);
    EXPECT_EQ(areas(), (QStringList{u"$C$19:$AA$36"_s, u"$AC$19:$BA$36"_s, u"$BC$19:$CA$36"_s}));
    const std::optional<int> zoom = seats->pageSetup().zoom();
    ASSERT_TRUE(zoom);
    EXPECT_GE(*zoom, kReadableScale);
    EXPECT_LE(*zoom, 100);
}

// The pages down break between the rows of blocks, never inside one: four rows of blocks of 18
// rows, 19 apart, take 75 rows of 12.5 points; a page holds 43 rows at 100 %, so the first two
// rows of blocks make a page and the third starts the next.
TEST_F(SeatSheetPrintScaleTest, ThePagesDownBreakBetweenTheRowsOfBlocks) {
    makeSheet({{u"TblArea1"_s, 19, 3, 18},
               {u"TblArea2"_s, 38, 3, 18},
               {u"TblArea3"_s, 57, 3, 18},
               {u"TblArea4"_s, 76, 3, 18}},
              12.5);
    fitSeatSheetPrintScale(*seats);
    xl::PageBreaks breaks = seats->hPageBreaks();
    ASSERT_EQ(breaks.count(), 1);
    EXPECT_EQ(breaks.location(1).row(), 57);
    EXPECT_EQ(areas(), (QStringList{u"$C$19:$AA$55"_s, u"$C$57:$AA$93"_s}));
    EXPECT_EQ(seats->pageSetup().zoom(), 100);
    fitSeatSheetPrintScale(*seats); // again: the breaks are made anew, not added
    EXPECT_EQ(seats->hPageBreaks().count(), 1);
}

// The scale is the largest of those that take the fewest pages: three rows of blocks (56 rows of
// 12.5 points) fit one page at 78 %, not at 79 %.
TEST_F(SeatSheetPrintScaleTest, TheScaleIsTheLargestThatTakesTheFewestPages) {
    makeSheet({{u"TblArea1"_s, 19, 3, 18}, {u"TblArea2"_s, 38, 3, 18}, {u"TblArea3"_s, 57, 3, 18}},
              12.5);
    fitSeatSheetPrintScale(*seats);
    EXPECT_EQ(areas(), QStringList{u"$C$19:$AA$74"_s});
    EXPECT_EQ(seats->hPageBreaks().count(), 0);
    EXPECT_EQ(seats->pageSetup().zoom(), 78);
}

// A grid row shifted by half a block makes its blocks overlap the rows' above column-wise: the
// rows print in runs of their own instead of one band two blocks wide.
TEST_F(SeatSheetPrintScaleTest, AShiftedGridRowPrintsInBandsOfItsOwn) {
    makeSheet(
        {{u"TblArea1"_s, 19, 3, 18}, {u"TblArea2"_s, 19, 29, 18}, {u"TblArea3"_s, 38, 16, 18}});
    fitSeatSheetPrintScale(*seats);
    EXPECT_EQ(areas(), (QStringList{u"$C$19:$AA$36"_s, u"$AC$19:$BA$36"_s, u"$P$38:$AN$55"_s}));
}

// The head rows' blocks print whole, the page with the title first: the title's middle (its
// text) with the head table below it; the guidance and the dish summary, and the gift summary,
// each on the first page of the band of blocks below them, not on pages of their own (decisions:
// "The seat-input sheet's pages pack its blocks down each band").
TEST_F(SeatSheetPrintScaleTest, TheHeadRowsPrintTheirBlocksWholeTheTitleFirst) {
    makeSheet({{u"TblArea1"_s, 19, 3, 18}, {u"TblArea2"_s, 19, 133, 18}});
    const auto box = [&](QStringView address) {
        xl::Range r = seats->range(address.toString());
        r.cells(1, 1).setValue(1);
        r.borders(xl::BorderIndex::EdgeBottom).setLineStyle(xl::LineStyle::Continuous);
    };
    box(u"C6:Q17");                     // the guidance
    box(u"S6:Y17");                     // the dish summary
    box(u"BU6:CQ17");                   // the head table
    box(u"EF6:EZ17");                   // the gift summary
    seats->range(u"BK3:DA4"_s).merge(); // the title, 43 columns, its text centred
    seats->range(u"BK3"_s).setValue(u"御両家結婚披露宴"_s);
    fitSeatSheetPrintScale(*seats);
    EXPECT_EQ(areas(), (QStringList{u"$BU$2:$CQ$17"_s, u"$C$2:$AA$36"_s, u"$EC$2:$FA$36"_s}))
        << "the title's middle and the head table first, then the guidance and the dish summary "
           "over the first table, the gift summary over the second";
    EXPECT_EQ(seats->hPageBreaks().count(), 0);
}

// The title's middle bridges the columns between the head table and the gift summary: each
// panel is a block of its own, not one span with the title across both that no readable page
// holds (the whole sheet printed at 59 %, a formal dinner's words at 5.5 points).
TEST_F(SeatSheetPrintScaleTest, TheTitleJoinsNoHeadPanelsIntoOneBlock) {
    makeSheet({{u"TblArea1"_s, 19, 3, 18}, {u"TblArea2"_s, 19, 29, 18}});
    const auto box = [&](QStringView address) {
        xl::Range r = seats->range(address.toString());
        r.cells(1, 1).setValue(1);
        r.borders(xl::BorderIndex::EdgeBottom).setLineStyle(xl::LineStyle::Continuous);
    };
    box(u"C6:Y17");                    // the head table
    box(u"AB6:AU17");                  // the gift summary
    seats->range(u"B3:AE4"_s).merge(); // the title, its middle E:AA
    seats->range(u"B3"_s).setValue(u"御両家結婚披露宴"_s);
    fitSeatSheetPrintScale(*seats);
    EXPECT_EQ(areas(), (QStringList{u"$C$2:$AA$36"_s, u"$AB$2:$BA$36"_s}));
    const std::optional<int> zoom = seats->pageSetup().zoom();
    ASSERT_TRUE(zoom);
    EXPECT_GE(*zoom, kReadableScale);
}

// A scale at which the pages of blocks standing apart take little of their paper, although the
// page before has room for them, gives way to a larger one that fills them: at 70 % two shifted
// blocks share a page and the others take a sixth of a page each, two of them after a page as
// little used (four pages, two of them little used); at 94 % or more every block takes a page of
// its own and more than a quarter of it (five pages).
TEST_F(SeatSheetPrintScaleTest, LittleUsedPagesGiveWayToALargerScale) {
    makeSheet({{u"TblArea1"_s, 19, 3, 18},
               {u"TblArea2"_s, 38, 16, 18},
               {u"TblArea3"_s, 19, 55, 18},
               {u"TblArea4"_s, 38, 107, 18},
               {u"TblArea5"_s, 19, 133, 18}});
    fitSeatSheetPrintScale(*seats);
    EXPECT_EQ(areas().size(), 5) << areas().join(u',').toStdString();
    const std::optional<int> zoom = seats->pageSetup().zoom();
    ASSERT_TRUE(zoom);
    EXPECT_GE(*zoom, 94);
}

// Head blocks that a page cannot hold together with the blocks below them (a grid whose first
// row of blocks overlaps them column-wise into a span wider than a page) keep pages of their own.
TEST_F(SeatSheetPrintScaleTest, HeadBlocksAcrossTheBlocksBelowKeepPagesOfTheirOwn) {
    makeSheet({{u"TblArea1"_s, 19, 30, 18}});
    seats->range(u"C6:AE17"_s).merge(); // a guidance panel of 29 columns
    seats->range(u"C6"_s).setValue(u"ご案内"_s);
    fitSeatSheetPrintScale(*seats);
    EXPECT_EQ(areas(), (QStringList{u"$C$2:$AE$17"_s, u"$AD$19:$BB$36"_s}))
        << areas().join(u',').toStdString();
}

// A page gathers the blocks near its first one that it holds whole, wherever they stand: a
// column of blocks whose rows alternate with another column's fills its pages down without the
// other's rows, and the rows left without a block are left out. Before, every band broke its pages
// where the rows of all the bands did, one block a page (decisions: "The seat-input sheet's pages
// pack its blocks down each band").
TEST_F(SeatSheetPrintScaleTest, APageGathersTheBlocksNearItsFirstThatItHoldsWhole) {
    makeSheet({{u"TblArea1"_s, 19, 3, 18},
               {u"TblArea2"_s, 38, 29, 18},
               {u"TblArea3"_s, 57, 3, 18},
               {u"TblArea4"_s, 76, 29, 18},
               {u"TblArea5"_s, 95, 3, 18}},
              12.5);
    fitSeatSheetPrintScale(*seats);
    EXPECT_EQ(areas(), (QStringList{u"$C$19:$AA$74"_s, u"$AC$38:$BA$93"_s, u"$C$95:$AA$112"_s}));
    EXPECT_EQ(seats->pageSetup().zoom(), 78);
}

// A column's last block that packing from the top leaves alone on a page, a fifth of it used,
// takes the block above it along where the two pages then hold two blocks each: four blocks of 15
// rows at grid rows 1, 2, 3 and 5 (the fourth grid row kept by another column's block) print on
// two pages at 86 %, not three blocks and then one (decisions: "The seat-input sheet shares a
// little-used page's blocks with the page beside it").
TEST_F(SeatSheetPrintScaleTest, ALastBlockLeftAloneTakesTheBlockAboveItAlong) {
    makeSheet({{u"TblArea1"_s, 19, 3, 15},
               {u"TblArea2"_s, 35, 3, 15},
               {u"TblArea3"_s, 51, 3, 15},
               {u"TblArea4"_s, 83, 3, 15},
               {u"TblArea5"_s, 67, 29, 15}});
    fitSeatSheetPrintScale(*seats);
    EXPECT_EQ(areas(), (QStringList{u"$C$19:$AA$49"_s, u"$C$51:$AA$97"_s, u"$AC$67:$BA$81"_s}))
        << areas().join(u',').toStdString();
    EXPECT_EQ(seats->pageSetup().zoom(), 86);
}

// Pages shared anew never buy fewer spare pages with more paper: a column of four blocks of 12
// rows fits one page at up to 79 %, beside three blocks of 15 rows standing apart, two of them
// spare at that scale (four pages). At 100 % the three print at more than a quarter of a page
// each and the column's four, parted two and two, leave no page spare, but take five pages: the
// scale stays 79 %, as the pages packed from the top choose it (decisions: "The seat-input sheet
// shares a little-used page's blocks with the page beside it").
TEST_F(SeatSheetPrintScaleTest, PagesSharedAnewTakeNoMorePaperThanPackedFromTheTop) {
    makeSheet({{u"TblArea1"_s, 19, 3, 12},
               {u"TblArea2"_s, 32, 3, 12},
               {u"TblArea3"_s, 45, 3, 12},
               {u"TblArea4"_s, 58, 3, 12},
               {u"TblArea5"_s, 19, 29, 15},
               {u"TblArea6"_s, 19, 55, 15},
               {u"TblArea7"_s, 19, 81, 15}});
    fitSeatSheetPrintScale(*seats);
    EXPECT_EQ(areas(), (QStringList{u"$C$19:$AA$69"_s, u"$AC$19:$BA$33"_s, u"$BC$19:$CA$33"_s,
                                    u"$CC$19:$DA$33"_s}))
        << areas().join(u',').toStdString();
    EXPECT_EQ(seats->pageSetup().zoom(), 79);
}

// Grid rows shifted by half a block each (the formal dinner's grid) share pages where a page
// holds their blocks whole, and no page takes part of a block another page prints.
TEST_F(SeatSheetPrintScaleTest, ShiftedGridRowsSharePagesThatHoldTheirBlocksWhole) {
    makeSheet({{u"TblArea1"_s, 19, 3, 18},
               {u"TblArea2"_s, 38, 16, 18},
               {u"TblArea3"_s, 57, 3, 18},
               {u"TblArea4"_s, 76, 16, 18},
               {u"TblArea5"_s, 19, 42, 18}},
              12.5);
    fitSeatSheetPrintScale(*seats);
    std::vector<xl::Rect> pages;
    for (const QString& area : areas())
        pages.push_back(seats->range(area).rect());
    EXPECT_EQ(pages.size(), 3u) << areas().join(u',').toStdString();
    for (const QString& name :
         {u"TblArea1"_s, u"TblArea2"_s, u"TblArea3"_s, u"TblArea4"_s, u"TblArea5"_s}) {
        const xl::Rect block = book->names().item(name).refersToRange().rect();
        EXPECT_EQ(std::count_if(pages.begin(), pages.end(),
                                [&](const xl::Rect& p) { return p.contains(block); }),
                  1)
            << name.toStdString();
        EXPECT_EQ(std::count_if(pages.begin(), pages.end(),
                                [&](const xl::Rect& p) { return p.intersects(block); }),
                  1)
            << name.toStdString() << " is printed in part";
    }
}

// A block taller than any readable page (a table of 40 seats, or tables linked down) parts
// between two of its seat pairs, never through a seat's lines; the closing row stays with the
// last pair (decisions: "The seat-input sheet's pages pack its blocks down each band").
TEST_F(SeatSheetPrintScaleTest, ABlockTallerThanAPagePartsBetweenItsSeatPairs) {
    // Design 11: five rows a seat pair, the pairs from the block's third row; 40 seats.
    const std::shared_ptr<xl::Worksheet> attributes = book->addSheet();
    attributes->setName(u"8.ﾃｰﾌﾞﾙ属性"_s);
    recordGeometry(*attributes, BlockGeometry(11, 40, false));
    makeSheet({{u"TblArea1"_s, 19, 3, 103}}, 12.5);
    fitSeatSheetPrintScale(*seats);
    const QStringList printed = areas();
    ASSERT_EQ(printed.size(), 2);
    EXPECT_EQ(printed[0].section(u':', 0, 0), u"$C$19"_s);
    const int parting = printed[1].section(u'$', 2, 2).section(u':', 0, 0).toInt();
    EXPECT_EQ((parting - (19 + 2)) % 5, 0) << printed.join(u',').toStdString();
    EXPECT_GT(parting, 19 + 2);
    EXPECT_LT(parting, 121);
    EXPECT_EQ(printed[1].section(u':', 1), u"$AA$121"_s);
}

// Once the scale is chosen, a seat's title that shrinks to fit its cells prints at 6 points or
// more: a title of 24 characters in four merged columns keeps the size that prints so and no longer
// shrinks, a short one still shrinks at its own size (decisions: "The seat-input sheet's long
// texts shrink no smaller than they read on paper").
TEST_F(SeatSheetPrintScaleTest, TheSeatsTitlesPrintAtAReadableSizeAtTheScaleChosen) {
    makeSheet({{u"TblArea1"_s, 19, 3, 18}});
    for (const char* cells : {"E21:H21", "E24:H24"}) {
        xl::Range title = seats->range(QString::fromLatin1(cells));
        title.merge();
        title.setShrinkToFit(true);
        title.font().setSize(12);
    }
    seats->range(u"E21"_s).setValue(u"株式会社フェステリア食品東日本営業本部第二営業部"_s);
    seats->range(u"E24"_s).setValue(u"大学時代友人"_s);
    fitSeatSheetPrintScale(*seats);
    const std::optional<int> zoom = seats->pageSetup().zoom();
    ASSERT_TRUE(zoom);
    EXPECT_FALSE(seats->range(u"E21"_s).shrinkToFit());
    EXPECT_GE(seats->range(u"E21"_s).font().size() * *zoom / 100, 6.0);
    EXPECT_TRUE(seats->range(u"E24"_s).shrinkToFit());
    EXPECT_DOUBLE_EQ(seats->range(u"E24"_s).font().size(), 12);
}

// A print area that ends inside a block (the page-setup command's fixed area) is laid out within
// its bounds: the block's rows below it are left out.
TEST_F(SeatSheetPrintScaleTest, APrintAreaEndingInsideABlockIsLaidOutWithinItsBounds) {
    makeSheet({{u"TblArea1"_s, 19, 3, 18}, {u"TblArea2"_s, 19, 29, 18}});
    seats->pageSetup().setPrintArea(u"$B$2:$BA$30"_s);
    fitSeatSheetPrintScale(*seats);
    EXPECT_EQ(areas(), (QStringList{u"$C$19:$AA$30"_s, u"$AC$19:$BA$30"_s}));
}

// Where the areas of its pages would pass the length of a name's formula, each band prints its
// pages down: 25 × 40 tables make 350 pages, three rows of blocks a page at 72 %.
TEST_F(SeatSheetPrintScaleTest, AVeryLargeSheetPrintsEachBandDown) {
    makeSheet(fortyRowsOfTwentyFiveBlocks());
    fitSeatSheetPrintScale(*seats);
    EXPECT_EQ(areas().size(), 25);
    EXPECT_EQ(areas().front(), u"$C$19:$AA$777"_s);
    EXPECT_EQ(seats->hPageBreaks().count(), 13);
    EXPECT_EQ(seats->pageSetup().zoom(), 72);
}

// Printed in bands, the head rows' panels that a band of blocks holds print atop it, from the
// head rows down (the guidance over the first grid column, the title's middle over the twelfth,
// whose band prints first as the page with the title does);
// a panel that stands across two bands (the gift summary over the 24th and 25th) prints alone,
// after the bands. Before, the head rows made a run of their own, each panel a page of its own
// (decisions.md: "The seat-input sheet's bands take the head rows' panels they hold").
TEST_F(SeatSheetPrintScaleTest, PrintedInBandsTheHeadPanelsPrintAtopTheBandsThatHoldThem) {
    makeSheet(fortyRowsOfTwentyFiveBlocks());
    const auto box = [&](int left, int right) {
        xl::Range r = seats->range(seats->cells(6, left), seats->cells(17, right));
        r.cells(1, 1).setValue(1);
        r.borders(xl::BorderIndex::EdgeBottom).setLineStyle(xl::LineStyle::Continuous);
    };
    const auto address = [&](int top, int left, int bottom, int right) {
        return seats->range(seats->cells(top, left), seats->cells(bottom, right)).address();
    };
    box(3, 17);    // the guidance, C:Q
    box(620, 645); // the gift summary, across the 24th grid column's end and the 25th's start
    // The title, 43 columns, its middle 290:312 within the twelfth grid column (289:313).
    seats->range(seats->cells(3, 280), seats->cells(4, 322)).merge();
    seats->cells(3, 280).setValue(u"御両家結婚披露宴"_s);
    fitSeatSheetPrintScale(*seats);
    const QStringList printed = areas();
    ASSERT_EQ(printed.size(), 26);
    EXPECT_EQ(printed.front(), address(2, 289, 777, 313)) << "the title atop its band, first";
    EXPECT_EQ(printed[1], address(2, 3, 777, 27)) << "the guidance atop the first band";
    EXPECT_EQ(printed[2], address(19, 29, 777, 53));
    EXPECT_EQ(printed[24], address(19, 627, 777, 651));
    EXPECT_EQ(printed.back(), address(2, 620, 17, 645)) << "the gift summary alone";
    // The pages down still break between the rows of blocks.
    const xl::PageBreaks breaks = seats->hPageBreaks();
    ASSERT_GT(breaks.count(), 0);
    for (int i = 1; i <= breaks.count(); ++i)
        EXPECT_EQ((breaks.location(i).row() - 19) % 19, 0) << breaks.location(i).row();
}

// The page-setup command's area and scale are kept through a change of sizes; a sheet laid out
// by fitSeatSheetPrintScale is laid out again.
TEST_F(SeatSheetPrintScaleTest, ASizeChangeLaysOutAgainOnlyTheSheetsOwnPrint) {
    makeSheet({{u"TblArea1"_s, 19, 3, 18}, {u"TblArea2"_s, 19, 29, 18}});
    fitSeatSheetPrintScale(*seats);
    {
        const SeatSheetScaleKept kept(*seats);
        seats->columns(u"B:IV"_s).setColumnWidth(1.5);
    }
    EXPECT_EQ(areas(), QStringList{u"$C$19:$BA$36"_s}) << "the narrower blocks on one page";
    seats->pageSetup().setZoom(86);
    seats->pageSetup().setPrintArea(u"$B$2:$BD$76"_s);
    {
        const SeatSheetScaleKept kept(*seats);
        seats->columns(u"B:IV"_s).setColumnWidth(3.5);
    }
    EXPECT_EQ(seats->pageSetup().zoom(), 86);
    EXPECT_EQ(seats->pageSetup().printArea(), u"$B$2:$BD$76"_s);
}

// With the layouts remembered, a kept scale tells a sheet laid out from one whose print the
// page-setup command set as it does without: the first is laid out again after its change of
// sizes, the second keeps its area and scale, and so does one whose print was set after its
// layout.
TEST_F(SeatSheetPrintScaleTest, RememberedLayoutsKeepTheScaleAsLayingOutAgainTells) {
    makeSheet({{u"TblArea1"_s, 19, 3, 18}, {u"TblArea2"_s, 19, 29, 18}});
    const SeatSheetFitsRemembered layouts;
    fitSeatSheetPrintScale(*seats);
    EXPECT_EQ(areas(), (QStringList{u"$C$19:$AA$36"_s, u"$AC$19:$BA$36"_s}));
    {
        const SeatSheetScaleKept kept(*seats);
        seats->columns(u"B:IV"_s).setColumnWidth(1.5);
    }
    EXPECT_EQ(areas(), QStringList{u"$C$19:$BA$36"_s}) << "the narrower blocks on one page";
    seats->pageSetup().setZoom(86);
    seats->pageSetup().setPrintArea(u"$B$2:$BD$76"_s);
    {
        const SeatSheetScaleKept kept(*seats);
        seats->columns(u"B:IV"_s).setColumnWidth(3.5);
    }
    EXPECT_EQ(seats->pageSetup().zoom(), 86);
    EXPECT_EQ(seats->pageSetup().printArea(), u"$B$2:$BD$76"_s);
    fitSeatSheetPrintScale(*seats);
    seats->pageSetup().setZoom(90); // the page-setup command after the layout
    {
        const SeatSheetScaleKept kept(*seats);
        seats->columns(u"B:IV"_s).setColumnWidth(1.5);
    }
    EXPECT_EQ(seats->pageSetup().zoom(), 90);
    EXPECT_EQ(areas(), (QStringList{u"$C$19:$AA$36"_s, u"$AC$19:$BA$36"_s}));
}

// Rows where no block stands and nothing prints, across the whole sheet (an empty grid row), are
// hidden but the first, so that one page holds the blocks above and below them: a column of two
// blocks 61 rows apart took two pages (the rectangle around both, 79 rows of 13.5 points, is
// taller than a page at 67 %). A row that prints something outside the blocks stays; a block
// pasted later onto hidden rows shows them again, and so does a print without blocks.
TEST_F(SeatSheetPrintScaleTest, EmptyRowsBetweenBlocksAreHiddenSoThatOnePageHoldsBoth) {
    makeSheet({{u"TblArea1"_s, 19, 3, 18}, {u"TblArea2"_s, 80, 3, 18}});
    fitSeatSheetPrintScale(*seats);
    EXPECT_EQ(areas(), QStringList{u"$C$19:$AA$97"_s});
    EXPECT_FALSE(seats->rowHidden(36));
    EXPECT_FALSE(seats->rowHidden(37)) << "the first empty row keeps the blocks apart";
    for (int row : {38, 60, 79})
        EXPECT_TRUE(seats->rowHidden(row)) << row;
    EXPECT_FALSE(seats->rowHidden(80));

    book->names().add(u"TblArea3"_s, u"='3.席次入力'!$AC$50:$BA$67"_s);
    seats->cells(50, 29).setValue(1);
    seats->pageSetup().setPrintArea(u"$B$2:$BA$97"_s);
    fitSeatSheetPrintScale(*seats);
    for (int row : {50, 60, 67})
        EXPECT_FALSE(seats->rowHidden(row)) << row;
    EXPECT_FALSE(seats->rowHidden(68));
    EXPECT_TRUE(seats->rowHidden(69));
    EXPECT_TRUE(seats->rowHidden(49));

    seats->range(u"DA45"_s).setValue(u"メモ"_s);
    seats->pageSetup().setPrintArea(u"$B$2:$DA$97"_s);
    fitSeatSheetPrintScale(*seats);
    EXPECT_FALSE(seats->rowHidden(45)) << "a row that prints something outside the blocks";

    for (const char* name : {"TblArea1", "TblArea2", "TblArea3"})
        book->names().remove(*book->names().find(QString::fromLatin1(name)));
    fitSeatSheetPrintScale(*seats);
    for (int row : {38, 49, 69, 79})
        EXPECT_FALSE(seats->rowHidden(row)) << row;
}

} // namespace
} // namespace seatblocks

namespace seatblocks {
namespace {

// Two blocks of one grid column, 12 rows each, with a block of the next grid column standing
// between their rows (so that no empty row between them is hidden), and three blocks of 16 rows
// alone in the grid columns after: at 100 % every block takes a page and the column's last block
// uses a fifth of its paper, while at 68 % one page holds the column's two blocks (59 rows of 13.5
// points) and the sheet takes five pages instead of six. The scale that leaves the lone blocks of
// 16 rows little used, each page beside another such page, is taken for its page fewer: a page
// little used that one page prints with an earlier one at a readable scale is paper spent
// (decisions: "The seat-input sheet's scale leaves no page little used that a readable scale
// prints with an earlier page").
TEST_F(SeatSheetPrintScaleTest, ALittleUsedPageThatAReadableScalePrintsWithAnEarlierOneIsJoined) {
    makeSheet(twoBlocksOfAColumnAndThreeLoneOnes());
    fitSeatSheetPrintScale(*seats);
    EXPECT_EQ(areas(), (QStringList{u"$C$19:$AA$77"_s, u"$BC$19:$CA$34"_s, u"$CC$19:$DA$34"_s,
                                    u"$DC$19:$EA$34"_s, u"$AC$25:$BA$64"_s}));
    EXPECT_EQ(seats->pageSetup().zoom(), 68);
}

// The same sheet with rows of 13 points and the column's blocks 15 rows high and 31 rows apart:
// at 100 % its second block's page is 25.4 % of the paper by the areas' ink counted at 88 %,
// 24.5 % at the 85 % that such a block's ink covers on paper (gen-59-137's seat-input sheet: 25.3 %
// counted, 24.7 % inked on page 20). It is counted little used, and a scale at which one page
// holds the column's two blocks (91 % or less) is taken for its page fewer (it kept 100 % and six
// pages; decisions.md, "The seat-input sheet's scale leaves no page little used that a readable
// scale prints with an earlier page", amended 2026-12-30).
TEST_F(SeatSheetPrintScaleTest, APageCountedJustOverAQuarterThatItsInkLeavesUnderOneIsJoined) {
    makeSheet({{u"TblArea1"_s, 19, 3, 15},
               {u"TblArea2"_s, 50, 3, 15},
               {u"TblArea3"_s, 25, 29, 40},
               {u"TblArea4"_s, 19, 55, 16},
               {u"TblArea5"_s, 19, 81, 16},
               {u"TblArea6"_s, 19, 107, 16}},
              13);
    fitSeatSheetPrintScale(*seats);
    EXPECT_LE(seats->pageSetup().zoom(), 91);
    EXPECT_EQ(areas().size(), 5);
    EXPECT_EQ(areas().front(), u"$C$19:$AA$64"_s);
}

// The same sheet with a text in one of its blocks that shrinks to fit its cell: at 100 % it reads
// shrunk, at 68 % it would be raised to a size its cell cuts, a size that a later layout at a
// larger scale would keep. The sheet keeps 100 % and its six pages.
TEST_F(SeatSheetPrintScaleTest, NoSmallerScaleForFewerPagesWhereAShrinkingTextWouldBeRaised) {
    makeSheet(twoBlocksOfAColumnAndThreeLoneOnes());
    xl::Range text = seats->range(u"E22"_s);
    text.setValue(u"ご来賓"_s);
    text.font().setSize(11);
    text.setShrinkToFit(true);
    fitSeatSheetPrintScale(*seats);
    EXPECT_EQ(seats->pageSetup().zoom(), 100);
    EXPECT_EQ(areas().size(), 6);
    EXPECT_TRUE(seats->range(u"E22"_s).shrinkToFit());
    EXPECT_EQ(seats->range(u"E22"_s).font().size(), 11);
}

// The same sheet with a text that its cell raises at 100 % too (too long to read shrunk at any
// scale): it is raised whichever scale the sheet takes, so it keeps no scale from being taken, and
// the sheet takes 68 % and its five pages (gen-59-137: a guidance word raised at 73 % kept its
// sheet at 27 pages where 70 % prints 23, none a quarter used that a page could join; amended
// 2026-12-30 in the same entry).
TEST_F(SeatSheetPrintScaleTest, ATextRaisedAtEveryScaleKeepsNoSmallerScaleFromBeingTaken) {
    makeSheet(twoBlocksOfAColumnAndThreeLoneOnes());
    xl::Range text = seats->range(u"E22"_s);
    text.setValue(u"ご来賓の皆様へのご案内"_s);
    text.font().setSize(11);
    text.setShrinkToFit(true);
    fitSeatSheetPrintScale(*seats);
    EXPECT_EQ(seats->pageSetup().zoom(), 68);
    EXPECT_EQ(areas().size(), 5);
}

} // namespace
} // namespace seatblocks
