#include "features/layout/Reapply.h"

#include "LayoutFixture.h"
#include "features/layout/LayoutDrawing.h"
#include "features/layout/LayoutTexts.h"
#include "xl/drawing/Shapes.h"
#include "xl/drawing/TextFrame.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
namespace drawing = xl::drawing;

namespace layout::testing {
namespace {

class Reapply : public LayoutTest {
protected:
    void drawGuests(int tables) {
        pages.simple.tables = tables;
        prompt.answer(ui::Answer::Ok);
        LayoutDrawing(book, settings, Road::standard())
            .draw(guestTablesRequest(pages, settings), counters);
    }

    // A head table of 2 chairs and three round tables of 8, named 松, 竹 and 梅.
    void drawChart() {
        const QStringList names{u"松"_s, u"竹"_s, u"梅"_s};
        for (int column = 1; column <= 3; ++column) {
            chart.arrangement.tables.push_back({names[column - 1], 1, column});
            TableAttributes t;
            t.chairs = 8;
            t.tableColor = u"H00FF00"_s;
            chart.tables.push_back(t);
        }
        chart.headTable.chairs = 2;
        chart.headTable.width = 3600;
        chart.headTable.depth = 900;
        chart.headTable.tableColor = u"HCBC0FF"_s;
        LayoutDrawing drawing(book, settings, Road::standard());
        drawing.draw(chartHeadTableRequest(pages, settings, chart), counters);
        drawing.draw(chartTablesRequest(pages, settings, chart), counters);
    }

    LayoutReapply reapply{book, settings, Road::standard()};
    SeatingChart chart;

    QString text(const QString& name) {
        return shapes().item(name).textFrame().characters().text();
    }
    drawing::Font font(const QString& name) {
        return shapes().item(name).textFrame().characters().font();
    }
    int fill(const QString& name) { return shapes().item(name).fill().foreColor().rgb(); }
};

TEST_F(Reapply, TablesTakeTheirEditedRecords) {
    drawGuests(3);
    const int drawnFill = fill(u"Tbl3"_s);
    book.tables->cells(6, 2).setValue(u"菊"_s);
    book.tables->cells(6, 3).setValue(3);
    book.tables->cells(6, 4).setValue(3);
    book.tables->cells(6, 5).setValue(20);
    book.tables->cells(7, 2).clearContents();
    book.tables->cells(8, 3).setValue(31); // no such palette colour: the fill stays

    EXPECT_TRUE(reapply.reapplyTables(counters, {}));
    EXPECT_EQ(text(u"Tbl1"_s), u"菊"_s);
    EXPECT_EQ(fill(u"Tbl1"_s), (Rgb{0x33, 0x66, 0x99}.colorNumber()));
    EXPECT_EQ(font(u"Tbl1"_s).colorIndex(), 3);
    EXPECT_EQ(font(u"Tbl1"_s).size(), 20);
    EXPECT_EQ(text(u"Tbl2"_s), u" "_s);
    EXPECT_EQ(fill(u"Tbl3"_s), drawnFill);
    // The tables are grouped again one by one; the batch group is not made again.
    ASSERT_EQ(shapes().count(), 3);
    EXPECT_EQ(shapes().item(u"Smb2").groupItems().count(), 9);
    EXPECT_EQ(counters.batchGroups, 1);
    EXPECT_FALSE(book.bound);
}

TEST_F(Reapply, TableNamesOffEmptiesTheLabels) {
    drawGuests(2);
    reapply.reapplyTables(counters, {false, false});
    EXPECT_EQ(text(u"Tbl1"_s), QString());
    EXPECT_EQ(text(u"Tbl2"_s), QString());
}

TEST_F(Reapply, JoinAllMakesOneBatchGroup) {
    drawGuests(2);
    drawGuests(1);
    EXPECT_EQ(counters.batchGroups, 1);
    reapply.reapplyTables(counters, {true, true});
    ASSERT_EQ(shapes().count(), 1);
    EXPECT_EQ(shapes().item(1).name(), u"GrpCopy1"_s);
    EXPECT_EQ(shapes().item(1).groupItems().count(), 3);
    EXPECT_EQ(counters.batchGroups, 1);
    EXPECT_EQ(tableCell(2, 3), xl::Value(1));
    EXPECT_EQ(chairCell(2, 3), xl::Value(1));
}

TEST_F(Reapply, ShapesDeletedByHandArePassedOver) {
    drawGuests(3);
    shapes().item(u"Smb2").ungroup();
    shapes().item(u"Tbl2").remove();
    shapes().item(u"Tbl3-4").remove();
    book.tables->cells(8, 2).setValue(u"梅"_s);
    reapply.reapplyTables(counters, {true, true});
    EXPECT_EQ(text(u"Tbl3"_s), u"梅"_s);
    // Every table is grouped with what is left of it, and the groups are joined.
    EXPECT_EQ(shapes().item(u"Smb2").groupItems().count(), 8);
    EXPECT_EQ(shapes().item(u"Smb3").groupItems().count(), 8);
    EXPECT_EQ(shapes().item(u"GrpCopy1").groupItems().count(), 3);
}

TEST_F(Reapply, TablesMovedOrRecolouredByHandKeepTheirPlace) {
    drawGuests(1);
    shapes().item(u"Smb1").incrementLeft(50);
    shapes().item(u"Smb1").incrementRotation(30);
    shapes().item(u"Tbl1").fill().foreColor().setRgb(255);
    const double left = shapes().item(u"Tbl1").left();
    reapply.reapplyTables(counters, {});
    EXPECT_DOUBLE_EQ(shapes().item(u"Tbl1").left(), left);
    EXPECT_DOUBLE_EQ(shapes().item(u"Smb1").groupItems().item(1).rotation(), 30);
    // The record's colour number (palette colour 1) wins over the colour given by hand.
    EXPECT_EQ(fill(u"Tbl1"_s), (Rgb{255, 255, 255}.colorNumber()));
}

TEST_F(Reapply, SeatingChartTablesTakeTheirEditedColourNumbers) {
    drawChart();
    EXPECT_EQ(fill(u"Tbl2"_s), (Rgb{0, 255, 0}.colorNumber())) << "drawn in the table's colour";
    book.tables->cells(7, 3).setValue(3); // 松: colour number 3
    book.tables->cells(6, 3).setValue(1); // the head table: colour number 1
    reapply.reapplyTables(counters, {});
    EXPECT_EQ(fill(u"Tbl2"_s), (Rgb{0x33, 0x66, 0x99}.colorNumber()));
    EXPECT_EQ(fill(u"Tbl1"_s), (Rgb{255, 255, 255}.colorNumber()));
}

TEST_F(Reapply, NothingDrawnIsRefusedWithoutBinding) {
    prompt.answer(ui::Answer::Ok).answer(ui::Answer::Ok);
    EXPECT_FALSE(reapply.reapplyTables(counters, {}));
    EXPECT_FALSE(reapply.reapplyChairs(counters, {}));
    EXPECT_EQ(prompt.messageTexts(),
              (QStringList{texts::kNoTables.toString(), texts::kNoTables.toString()}));
    EXPECT_EQ(book.binds, 0);
}

TEST_F(Reapply, ChairsTakeTheirRecordsAndTablesTheirNumbers) {
    drawChart();
    book.chairs->cells(8, 3).setValue(u"A"_s); // table 2, chair 1
    book.chairs->cells(9, 5).setValue(3);      // table 2, chair 2: font colour
    book.chairs->cells(9, 6).setValue(7);      //   and size
    EXPECT_TRUE(reapply.reapplyChairs(counters, {true, false}, &chart));

    EXPECT_EQ(text(u"Tbl1"_s), u"高砂"_s);
    EXPECT_EQ(font(u"Tbl1"_s).name(), texts::kLabelFont.toString());
    EXPECT_EQ(font(u"Tbl1"_s).size(), 16);
    EXPECT_EQ(text(u"Tbl2"_s), u"松\r\n(1)"_s);
    EXPECT_EQ(font(u"Tbl2"_s).size(), 12);
    EXPECT_EQ(text(u"Tbl4"_s), u"梅\r\n(3)"_s);
    EXPECT_EQ(text(u"Tbl2-1"_s), u"A"_s);
    EXPECT_EQ(text(u"Tbl2-2"_s), u"6"_s);
    EXPECT_EQ(font(u"Tbl2-2"_s).colorIndex(), 3);
    EXPECT_EQ(font(u"Tbl2-2"_s).size(), 7);
    EXPECT_EQ(text(u"Tbl1-1"_s), u"1"_s); // the head table's chairs by number
    // The head-table flag of the workbook follows what was drawn.
    EXPECT_EQ(tableCell(1, 107), xl::Value(u"高砂描画"_s));
    EXPECT_EQ(tableCell(2, 107), xl::Value(1));
    EXPECT_EQ(shapes().count(), 4);
}

TEST_F(Reapply, ChairDeletedByHandDoesNotShiftTheOthers) {
    drawChart();
    shapes().item(u"Smb3").ungroup();
    shapes().item(u"Tbl3-2").remove();
    reapply.reapplyChairs(counters, {true, false}, &chart);
    EXPECT_EQ(text(u"Tbl3-3"_s), u"7"_s); // its own record's name
    EXPECT_EQ(text(u"Tbl4-1"_s), u"5"_s);
}

TEST_F(Reapply, RankedLayoutsShowSideAndRank) {
    drawChart();
    chart.sidesAndRanks = {{u"新郎"_s, u"2"_s}, {u"新婦"_s, u"1"_s}};
    reapply.reapplyChairs(counters, {true, false}, &chart);
    EXPECT_EQ(text(u"Tbl2"_s), u"松(1)\r\n新郎2"_s);
    EXPECT_EQ(font(u"Tbl2"_s).size(), 11);
    EXPECT_EQ(text(u"Tbl4"_s), u"梅(3)\r\n"_s);
}

TEST_F(Reapply, NumbersOffLeavesBareNamesAndEmptyChairs) {
    drawChart();
    reapply.reapplyChairs(counters, {false, false}, &chart);
    EXPECT_EQ(text(u"Tbl2"_s), u"松"_s);
    EXPECT_EQ(text(u"Tbl2-1"_s), QString());
    EXPECT_EQ(font(u"Tbl2-1"_s).size(), 5);
}

TEST_F(Reapply, GeneralPageRecolorsItsChairsAndLeavesTheTables) {
    pages.general.tables = 1;
    prompt.answer(ui::Answer::Ok);
    Counters general;
    LayoutDrawing(book, settings, Road::general()).draw(generalRequest(pages, settings), general);
    book.chairs->cells(40006, 4).setValue(3);
    book.tables->cells(1006, 2).setValue(u"菊"_s);
    LayoutReapply(book, settings, Road::general()).reapplyChairs(general, {true, false});
    EXPECT_EQ(fill(u"HanTbl1-1"_s), (Rgb{0x33, 0x66, 0x99}.colorNumber()));
    EXPECT_EQ(text(u"HanTbl1"_s), u"1"_s);
    EXPECT_TRUE(tableCell(2, 107).isEmpty());
}

} // namespace
} // namespace layout::testing
