#include "workbook/seatblocks/ShrunkTexts.h"

#include "xl/model/Application.h"
#include "xl/model/Range.h"
#include "xl/model/RangeFormat.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace seatblocks {
namespace {

// A seat's title cell of the seat-input sheet: six columns merged, about 155 points wide, of
// `ownSize` points, shrunk to fit, holding `text`, printed at `zoom`.
struct ShrunkCase {
    const char* what;
    QString text;
    int zoom;
    double ownSize;
    bool shrinks; // still shrinks to fit
    double size;  // the size it keeps
};

// The seat-input sheet's narrow columns and a seat's title cell in C3:H3, shrunk to fit, of
// `size` points.
void seatTitle(xl::Worksheet& sheet, double size) {
    sheet.columns(u"A:Z"_s).setColumnWidth(3.67);
    xl::Range title = sheet.range(u"C3:H3"_s);
    title.merge();
    title.setShrinkToFit(true);
    title.font().setSize(size);
}

class ShrunkTexts : public ::testing::TestWithParam<ShrunkCase> {};

// A long title shrank to 6.2 points in its cell, 5.2 on paper at 84 % (a generated event's
// 24-character titles): it now keeps the size that prints at 6 points and is cut at its cell's
// end, where a text that reads at 6 points or more when shrunk still shrinks.
TEST_P(ShrunkTexts, ShrinkNoFurtherThanPrintsReadably) {
    const ShrunkCase& c = GetParam();
    xl::Application app;
    const std::shared_ptr<xl::Workbook> book = app.addWorkbook();
    xl::Worksheet& sheet = *book->sheet(1);
    seatTitle(sheet, c.ownSize);
    sheet.range(u"C3"_s).setValue(c.text);
    ASSERT_NEAR(6 * sheet.columnWidthPoints(3), 155, 6);
    keepShrunkTextsReadable(sheet, {1, 1, 10, 26}, c.zoom);
    EXPECT_EQ(sheet.range(u"C3"_s).shrinkToFit(), c.shrinks) << c.what;
    EXPECT_DOUBLE_EQ(sheet.range(u"C3"_s).font().size(), c.size) << c.what;
    if (!c.shrinks) {
        EXPECT_GE(c.size * c.zoom / 100, 6.0) << c.what;
        EXPECT_EQ(sheet.range(u"C3"_s).horizontalAlignment(), xl::HAlign::Left) << c.what;
    }
}

INSTANTIATE_TEST_SUITE_P(
    SeatTitles, ShrunkTexts,
    ::testing::Values(ShrunkCase{"a short title", u"友人"_s, 67, 12, true, 12},
                      ShrunkCase{"18 characters shrink to 8.5 points: 7.1 on paper at 84 %",
                                 u"株式会社フェステリア食品東日本営業本"_s, 84, 12, true, 12},
                      ShrunkCase{"the same at 67 %: 5.7 on paper",
                                 u"株式会社フェステリア食品東日本営業本"_s, 67, 12, false, 9.5},
                      ShrunkCase{"23 characters at 84 %",
                                 u"株式会社フェステリア食品東日本営業本部第二営業"_s, 84, 12, false,
                                 7.5},
                      ShrunkCase{"26 characters at 100 %",
                                 u"株式会社フェステリア食品東日本営業本部第二営業部部長"_s, 100, 12,
                                 false, 6.5},
                      ShrunkCase{"a small label that its cells hold at the readable size",
                                 u"ご来賓"_s, 67, 8.5, true, 9.5},
                      ShrunkCase{"a small text that they do not",
                                 u"株式会社フェステリア食品東日本営業本"_s, 67, 8.5, false, 9.5}),
    [](const ::testing::TestParamInfo<ShrunkCase>& param) {
        return "Case" + std::to_string(param.index);
    });

// A stacked text (the head table's principals' names) takes its size from its cells' height and is
// left as it is, however narrow its cells.
TEST(ShrunkStackedTexts, AreLeftToTheirCellsHeight) {
    xl::Application app;
    const std::shared_ptr<xl::Workbook> book = app.addWorkbook();
    xl::Worksheet& sheet = *book->sheet(1);
    xl::Range name = sheet.range(u"C7:D15"_s);
    name.merge();
    name.setShrinkToFit(true);
    name.setOrientation(int(xl::Orientation::Vertical));
    name.font().setSize(14);
    sheet.range(u"C7"_s).setValue(u"武者小路　喜三郎"_s);
    keepShrunkTextsReadable(sheet, {1, 1, 20, 10}, 67);
    EXPECT_TRUE(sheet.range(u"C7"_s).shrinkToFit());
    EXPECT_DOUBLE_EQ(sheet.range(u"C7"_s).font().size(), 14);
}

// The sheet is laid out again as its blocks are pasted, each time at the scale its blocks so far
// take: a title cut at 84 % (7.5 points) takes the size of the next layout at 67 % (9.5), where a
// text that does not shrink is left as it is where it prints readably or its cells hold it.
TEST(ShrunkTextsLaidOutAgain, TakeTheSizeOfTheLastScale) {
    xl::Application app;
    const std::shared_ptr<xl::Workbook> book = app.addWorkbook();
    xl::Worksheet& sheet = *book->sheet(1);
    seatTitle(sheet, 12);
    sheet.range(u"C3"_s).setValue(u"株式会社フェステリア食品東日本営業本部第二営業"_s);
    sheet.range(u"C5"_s).font().setSize(8);
    sheet.range(u"C5"_s).setValue(u"計"_s);
    sheet.range(u"C7"_s).setValue(u"招待者一覧の続柄をこのシートに表示します"_s); // runs over C8:…
    keepShrunkTextsReadable(sheet, {1, 1, 10, 26}, 84);
    ASSERT_DOUBLE_EQ(sheet.range(u"C3"_s).font().size(), 7.5);
    keepShrunkTextsReadable(sheet, {1, 1, 10, 26}, 67);
    EXPECT_DOUBLE_EQ(sheet.range(u"C3"_s).font().size(), 9.5);
    EXPECT_FALSE(sheet.range(u"C3"_s).shrinkToFit());
    EXPECT_DOUBLE_EQ(sheet.range(u"C5"_s).font().size(), 8);
    EXPECT_DOUBLE_EQ(sheet.range(u"C7"_s).font().size(), 11) << "a text that runs over its row";
    EXPECT_NE(sheet.range(u"C7"_s).horizontalAlignment(), xl::HAlign::Left);
}

// The texts a sheet's formulas give (the seat titles read from the guest list) are kept readable
// as its constants are, whatever cells without a text stand between them.
TEST(ShrunkTextsOfFormulas, AreRaisedAsConstantsAre) {
    xl::Application app;
    const std::shared_ptr<xl::Workbook> book = app.addWorkbook();
    xl::Worksheet& sheet = *book->sheet(1);
    seatTitle(sheet, 12);
    sheet.range(u"C3"_s).setFormula(u"=\"株式会社フェステリア食品\"&\"東日本営業本部第二営業\""_s);
    sheet.range(u"C5:H5"_s).setShrinkToFit(true);
    sheet.range(u"C5:H5"_s).font().setSize(5);
    sheet.range(u"C5"_s).setValue(12345);
    sheet.range(u"D5"_s).setFormula(u"=1+1"_s);
    keepShrunkTextsReadable(sheet, {1, 1, 10, 26}, 84);
    EXPECT_DOUBLE_EQ(sheet.range(u"C3"_s).font().size(), 7.5);
    EXPECT_FALSE(sheet.range(u"C3"_s).shrinkToFit());
    EXPECT_DOUBLE_EQ(sheet.range(u"C5"_s).font().size(), 5) << "a number";
    EXPECT_DOUBLE_EQ(sheet.range(u"D5"_s).font().size(), 5) << "a sum";
}

} // namespace
} // namespace seatblocks
