#include "workbook/seatblocks/SeatSheetPrintScale.h"

#include "xl/model/Application.h"
#include "xl/model/Names.h"
#include "xl/model/PageBreaks.h"
#include "xl/model/PageLayout.h"
#include "xl/model/PageSetup.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace seatsheet {
namespace {

// A seat-input sheet on landscape A4 with 0.3-inch margins (a page 798.69 points wide and 552.08
// high), its print area from B2 to `lastColumn` and row 120, its columns 24.75 points wide
// (3.5 characters), its rows 15 points high, and two rows of blocks from rows 20 and 60.
class SeatSheetPrintScaleTest : public ::testing::Test {
protected:
    void makeSheet(int lastColumn) {
        seats->setName(u"3.席次入力"_s);
        xl::PageSetup setup = seats->pageSetup();
        setup.setPaperSize(xl::paper::kA4);
        setup.setOrientation(xl::PageOrientation::Landscape);
        for (auto margin : {&xl::PageSetup::setLeftMargin, &xl::PageSetup::setRightMargin,
                            &xl::PageSetup::setTopMargin, &xl::PageSetup::setBottomMargin})
            (setup.*margin)(21.6);
        setup.setZoom(kSeatSheetPrintScale);
        seats->columns(u"B:IV"_s).setColumnWidth(3.5);
        seats->rows(u"1:200"_s).setRowHeight(15);
        setup.setPrintArea(
            seats->range(seats->cells(2, 2), seats->cells(120, lastColumn)).address());
        book->names().add(u"TblArea1"_s, u"='3.席次入力'!$C$20:$Z$55"_s);
        book->names().add(u"TblArea2"_s, u"='3.席次入力'!$C$60:$Z$95"_s);
    }

    xl::Application app;
    std::shared_ptr<xl::Workbook> book = app.addWorkbook();
    std::shared_ptr<xl::Worksheet> seats = book->sheet(1);
};

// At 65 % a page across holds 49 columns: 1.3 pages of columns take one page, 1.6 pages two.
TEST_F(SeatSheetPrintScaleTest, ThePagesAcrossDropALastPageLessThanHalfFilled) {
    const struct {
        int lastColumn;
        int pagesWide;
    } cases[] = {{2 + 63, 1}, {2 + 78, 2}, {2 + 40, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lastColumn);
        makeSheet(c.lastColumn);
        EXPECT_EQ(seatSheetPagesWide(*seats), c.pagesWide);
        fitSeatSheetPrintScale(*seats);
        EXPECT_EQ(seats->pageSetup().zoom(), std::nullopt) << "fitted to pages";
        EXPECT_EQ(seats->pageSetup().fitToPagesWide(), c.pagesWide);
        EXPECT_EQ(seats->pageSetup().fitToPagesTall(), std::nullopt);
    }
}

// The pages down break between the rows of blocks, never inside one: at the fitted scale (50 %
// for 1.3 pages of columns on one) a page holds 71 rows, so the page from row 2 ends before the
// second row of blocks (rows 60 to 95), which starts a page.
TEST_F(SeatSheetPrintScaleTest, ThePagesDownBreakBetweenTheRowsOfBlocks) {
    makeSheet(2 + 63);
    fitSeatSheetPrintScale(*seats);
    xl::PageBreaks breaks = seats->hPageBreaks();
    ASSERT_EQ(breaks.count(), 1);
    EXPECT_EQ(breaks.location(1).row(), 60);
    fitSeatSheetPrintScale(*seats); // again: the breaks are made anew, not added
    EXPECT_EQ(seats->hPageBreaks().count(), 1);
}

// The title block is never cut by the pages across: fitted to two pages (at 81 %, 39 columns a
// page) the second would begin at AO inside it, fitted to three (at 100 %, 32 columns a page) the
// third at BN; fitted to one page it is whole.
TEST_F(SeatSheetPrintScaleTest, ThePagesAcrossCutNoTitleBlock) {
    makeSheet(2 + 78);
    book->names().add(u"式名タイトル３"_s, u"='3.席次入力'!$AK$3:$BZ$4"_s);
    fitSeatSheetPrintScale(*seats);
    EXPECT_EQ(seats->pageSetup().fitToPagesWide(), 1);
}

// The page-setup command's scale is kept through a change of sizes; a fitted sheet is fitted
// again.
TEST_F(SeatSheetPrintScaleTest, ASizeChangeFitsAgainOnlyASheetFittedToPages) {
    makeSheet(2 + 78);
    fitSeatSheetPrintScale(*seats);
    {
        const SeatSheetScaleKept kept(*seats);
        seats->columns(u"B:IV"_s).setColumnWidth(2);
    }
    EXPECT_EQ(seats->pageSetup().fitToPagesWide(), 1) << "the narrower columns on one page";
    seats->pageSetup().setZoom(86);
    {
        const SeatSheetScaleKept kept(*seats);
        seats->columns(u"B:IV"_s).setColumnWidth(3.5);
    }
    EXPECT_EQ(seats->pageSetup().zoom(), 86);
}

} // namespace
} // namespace seatsheet
