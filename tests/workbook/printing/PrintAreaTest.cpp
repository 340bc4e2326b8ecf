#include "workbook/printing/PrintArea.h"

#include "xl/model/Application.h"
#include "xl/model/PageBreaks.h"
#include "xl/model/PageSetup.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace printing {
namespace {

// Areas of six characters on a sheet named "Sheet1": each counts 16 with the sheet's name, its
// quotes, its "!" and a comma, so that 500 reach the longest print area exactly.
struct GuardCase {
    const char* name;
    int areas;
    bool holds;
};

class PrintAreaGuard : public ::testing::TestWithParam<GuardCase> {};

TEST_P(PrintAreaGuard, HoldsAListOfAreasUpToTheLongestPrintArea) {
    const QStringList areas(GetParam().areas, u"$A$1:B"_s);
    EXPECT_EQ(printAreaHolds(areas, u"Sheet1"_s), GetParam().holds);
}

INSTANTIATE_TEST_SUITE_P(Lengths, PrintAreaGuard,
                         ::testing::Values(GuardCase{"None", 0, true}, GuardCase{"One", 1, true},
                                           GuardCase{"AtTheLimit", 500, true},
                                           GuardCase{"OneAreaPastIt", 501, false}),
                         [](const ::testing::TestParamInfo<GuardCase>& each) {
                             return std::string(each.param.name);
                         });

TEST(PrintAreaGuard, CountsTheSheetsNameWithEveryArea) {
    const QStringList areas(400, u"$A$1:B"_s); // 400 × (6 + 4 + name)
    EXPECT_TRUE(printAreaHolds(areas, u"1234567890"_s));
    EXPECT_FALSE(printAreaHolds(areas, u"12345678901"_s));
}

class PrintAreaOfSheet : public ::testing::Test {
protected:
    xl::Application app;
    std::shared_ptr<xl::Worksheet> sheet = app.addWorkbook()->sheet(1);
};

// The pages' areas become the print area, one page each, in their order; a list the print area
// cannot hold leaves the print area as it was.
TEST_F(PrintAreaOfSheet, TakesThePagesAreasWhereItHoldsThemAndStaysAsItWasOtherwise) {
    const QStringList pages = areaAddresses(*sheet, {{1, 1, 10, 5}, {11, 3, 20, 8}});
    EXPECT_EQ(pages, (QStringList{u"$A$1:$E$10"_s, u"$C$11:$H$20"_s}));
    ASSERT_TRUE(setPageAreas(*sheet, pages));
    const QString printed = sheet->pageSetup().printArea();
    EXPECT_TRUE(printed.contains(u"$A$1:$E$10"_s)) << printed.toStdString();
    EXPECT_TRUE(printed.contains(u"$C$11:$H$20"_s)) << printed.toStdString();

    std::vector<xl::Rect> many;
    for (int row = 1; row <= 1000; ++row)
        many.push_back({row, 1, row, 2});
    EXPECT_FALSE(setPageAreas(*sheet, areaAddresses(*sheet, many)));
    EXPECT_EQ(sheet->pageSetup().printArea(), printed);
}

// The address of a page is the range's own, however the range is made: a single cell as one.
TEST_F(PrintAreaOfSheet, APagesAddressIsItsRangesAddress) {
    for (const xl::Rect& page :
         {xl::Rect{1, 1, 10, 5}, xl::Rect{3, 3, 3, 3}, xl::Rect{2, 27, 40, 52}})
        EXPECT_EQ(areaAddresses(*sheet, {page}).front(), xl::Range(sheet, page).address());
    EXPECT_EQ(areaAddresses(*sheet, {{3, 3, 3, 3}}).front(), u"$C$3"_s);
}

TEST_F(PrintAreaOfSheet, BreaksAreSetBeforeTheirRowsAndColumnsAndRemovedAcrossAndDown) {
    breakBeforeRows(*sheet, {5, 12});
    breakBeforeColumns(*sheet, {7});
    ASSERT_EQ(sheet->hPageBreaks().count(), 2);
    EXPECT_EQ(sheet->hPageBreaks().location(2).row(), 12);
    EXPECT_EQ(sheet->vPageBreaks().location(1).column(), 7);

    removeBreaks(sheet->vPageBreaks());
    EXPECT_EQ(sheet->vPageBreaks().count(), 0);
    EXPECT_EQ(sheet->hPageBreaks().count(), 2);
    breakBeforeColumns(*sheet, {3});
    removeAllBreaks(*sheet);
    EXPECT_EQ(sheet->hPageBreaks().count(), 0);
    EXPECT_EQ(sheet->vPageBreaks().count(), 0);
}

} // namespace
} // namespace printing
