#include "workbook/printing/PrintedPage.h"

#include "xl/model/Application.h"
#include "xl/model/PageLayout.h"
#include "xl/model/PageSetup.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace printing {
namespace {

struct PageCase {
    int paper;
    xl::PageOrientation orientation;
    double width, height; // inside margins of 36 points left and right, 18 top and bottom
};

class PrintedPageOfPaper : public ::testing::TestWithParam<PageCase> {};

TEST_P(PrintedPageOfPaper, IsThePaperTurnedByItsOrientationLessTheMargins) {
    xl::Application app;
    xl::PageSetup setup = app.addWorkbook()->sheet(1)->pageSetup();
    setup.setPaperSize(GetParam().paper);
    setup.setOrientation(GetParam().orientation);
    setup.setLeftMargin(36);
    setup.setRightMargin(36);
    setup.setTopMargin(18);
    setup.setBottomMargin(18);
    const std::optional<PrintedPage> page = printedPage(setup);
    ASSERT_TRUE(page);
    EXPECT_NEAR(page->width, GetParam().width, 0.01);
    EXPECT_NEAR(page->height, GetParam().height, 0.01);
}

INSTANTIATE_TEST_SUITE_P(
    Papers, PrintedPageOfPaper,
    ::testing::Values(PageCase{xl::paper::kA4, xl::PageOrientation::Portrait, 523.28, 805.89},
                      PageCase{xl::paper::kA4, xl::PageOrientation::Landscape, 769.89, 559.28},
                      PageCase{xl::paper::kB4, xl::PageOrientation::Landscape, 959.81, 692.50},
                      PageCase{xl::paper::kA3, xl::PageOrientation::Portrait, 769.89, 1154.55},
                      PageCase{xl::paper::kLetter, xl::PageOrientation::Portrait, 540, 756}));

TEST(PrintedPage, OfAPaperTheProgramDoesNotKnowIsNothing) {
    xl::Application app;
    xl::PageSetup setup = app.addWorkbook()->sheet(1)->pageSetup();
    setup.setPaperSize(5); // legal
    EXPECT_FALSE(printedPage(setup));
    EXPECT_FALSE(paperSides(5));
}

// The rows a page holds: its usable share of the page's height, larger as the scale is smaller.
TEST(PrintedPage, RowsPerPageAreTheUsableShareOfItsHeightAtTheScale) {
    EXPECT_DOUBLE_EQ(rowsPerPage(800, 100), 792);
    EXPECT_DOUBLE_EQ(rowsPerPage(800, 50), 1584);
    EXPECT_DOUBLE_EQ(rowsPerPage(800, 80, 0.97), 970);
}

struct ScaleCase {
    double points, printed;
    int scale;
};

class ScaleToPrintAt : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(ScaleToPrintAt, IsTheScaleRoundedUpWithinTheScalesAPageTakes) {
    EXPECT_EQ(scaleToPrintAt(GetParam().points, GetParam().printed), GetParam().scale);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ScaleToPrintAt,
                         ::testing::Values(ScaleCase{12, 8, 67},   // 66.7 rounded up
                                           ScaleCase{9, 6, 67},    // the same share
                                           ScaleCase{8, 6, 75},    // exactly, not 76
                                           ScaleCase{6, 6, 100},   // its own size
                                           ScaleCase{4, 6, 100},   // never above 100 %
                                           ScaleCase{200, 6, 10},  // never under 10 %
                                           ScaleCase{0, 6, 100})); // no text

// A full-width character one em, a half-width letter, digit or kana a little more than half of
// one, a blank less.
struct EmsCase {
    const char16_t* text;
    double ems;
};

class TextEms : public ::testing::TestWithParam<EmsCase> {};

TEST_P(TextEms, CountFullWidthOneHalfWidthALittleMoreThanHalfABlankLess) {
    EXPECT_NEAR(textEms(QString::fromUtf16(GetParam().text)), GetParam().ems, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Texts, TextEms,
                         ::testing::Values(EmsCase{u"", 0}, EmsCase{u"山田", 2},
                                           EmsCase{u"Ab1", 1.65}, EmsCase{u"ｶﾅ", 1.1},
                                           EmsCase{u"山 田", 2.3}, EmsCase{u"山田　様", 4}));

TEST(PrintedPage, CopiesThePaperTheOrientationAndEveryMargin) {
    xl::Application app;
    std::shared_ptr<xl::Workbook> book = app.addWorkbook();
    xl::PageSetup from = book->sheet(1)->pageSetup();
    from.setPaperSize(xl::paper::kB4);
    from.setOrientation(xl::PageOrientation::Landscape);
    from.setLeftMargin(11);
    from.setRightMargin(12);
    from.setTopMargin(13);
    from.setBottomMargin(14);
    from.setHeaderMargin(15);
    from.setFooterMargin(16);
    xl::PageSetup to = book->addSheet()->pageSetup();
    copyPaperAndMargins(from, to);
    EXPECT_EQ(to.paperSize(), xl::paper::kB4);
    EXPECT_EQ(to.orientation(), xl::PageOrientation::Landscape);
    EXPECT_EQ(to.leftMargin(), 11);
    EXPECT_EQ(to.rightMargin(), 12);
    EXPECT_EQ(to.topMargin(), 13);
    EXPECT_EQ(to.bottomMargin(), 14);
    EXPECT_EQ(to.headerMargin(), 15);
    EXPECT_EQ(to.footerMargin(), 16);
}

TEST(PrintedPage, HiddenColumnsAndRowsPrintNothingTheOthersColumnsAFifthWider) {
    xl::Application app;
    std::shared_ptr<xl::Worksheet> sheet = app.addWorkbook()->sheet(1);
    sheet->rows(u"2:2"_s).setRowHeight(30);
    EXPECT_EQ(printedRowHeight(*sheet, 2), 30);
    sheet->rows(u"2:2"_s).setHidden(true);
    EXPECT_EQ(printedRowHeight(*sheet, 2), 0);
    EXPECT_DOUBLE_EQ(printedColumnWidth(*sheet, 1), sheet->columnWidthPoints(1) * kWiderColumns);
    sheet->columns(u"A:A"_s).setHidden(true);
    EXPECT_EQ(printedColumnWidth(*sheet, 1), 0);
}

} // namespace
} // namespace printing
