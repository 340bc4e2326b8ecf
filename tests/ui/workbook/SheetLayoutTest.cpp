#include "ui/paint/SheetLayout.h"

#include "xl/model/Application.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <gtest/gtest.h>

using namespace ui;
using namespace Qt::StringLiterals;

namespace {

class SheetLayoutTest : public ::testing::Test {
protected:
    xl::Application app;
    std::shared_ptr<xl::Workbook> book = app.addWorkbook();
    std::shared_ptr<xl::Worksheet> sheet = book->sheet(1);
};

} // namespace

TEST_F(SheetLayoutTest, PositionsAgreeWithTheSheetModel) {
    sheet->range(u"B1"_s).setColumnWidth(3.5);
    sheet->range(u"D1:E1"_s).setColumnWidth(20);
    sheet->columns(u"G"_s).setHidden(true);
    sheet->range(u"A2"_s).setRowHeight(30);
    sheet->rows(u"4:6"_s).setHidden(true);
    sheet->range(u"A9"_s).setRowHeight(7.5);
    sheet->range(u"A500"_s).setValue(xl::Value(1));

    const SheetLayout layout(sheet.get());
    for (int c = 1; c <= 12; ++c)
        EXPECT_DOUBLE_EQ(layout.columnLeft(c), sheet->columnLeftPoints(c)) << c;
    for (int r : {1, 2, 3, 4, 7, 9, 10, 500, 501, 10000})
        EXPECT_DOUBLE_EQ(layout.rowTop(r), sheet->rowTopPoints(r)) << r;
    EXPECT_EQ(layout.rowAt(sheet->rowTopPoints(4)).index, 7);
    EXPECT_EQ(layout.columnAt(sheet->columnLeftPoints(7)).index, 8);
}

TEST_F(SheetLayoutTest, KeepsItsPositionsUntilInvalidated) {
    SheetLayout layout(sheet.get());
    const double before = layout.rowTop(3);
    sheet->range(u"A1"_s).setRowHeight(40);
    EXPECT_DOUBLE_EQ(layout.rowTop(3), before);
    layout.invalidate();
    EXPECT_DOUBLE_EQ(layout.rowTop(3), sheet->rowTopPoints(3));
}

TEST_F(SheetLayoutTest, FindsMergedAreas) {
    sheet->range(u"B2:D3"_s).merge();
    sheet->range(u"B40:C60"_s).merge();
    const SheetLayout layout(sheet.get());
    EXPECT_EQ(layout.mergeAt(3, 4), (xl::Rect{2, 2, 3, 4}));
    EXPECT_EQ(layout.mergeAt(50, 3), (xl::Rect{40, 2, 60, 3}));
    EXPECT_FALSE(layout.mergeAt(4, 2).has_value());
    EXPECT_EQ(layout.cellArea(1, 1), xl::Rect::cell(1, 1));
    EXPECT_EQ(layout.mergesMeeting({45, 1, 50, 10}).size(), 1u);
    EXPECT_EQ(layout.mergesMeeting({1, 1, 100, 100}).size(), 2u);
    EXPECT_TRUE(layout.mergesMeeting({4, 1, 39, 100}).empty());
}
