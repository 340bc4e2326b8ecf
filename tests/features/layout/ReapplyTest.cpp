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

// The regrouping reports each table it groups again (the main window's LabelDrowCnt), then 0.
TEST_F(Reapply, TheRegroupingReportsEachTableAndItsEnd) {
    drawGuests(3);
    std::vector<int> reported;
    TableReapplyOptions options;
    options.regrouping = [&reported](int table) {
        reported.push_back(table);
    };
    reapply.reapplyTables(counters, options);
    EXPECT_EQ(reported, (std::vector<int>{1, 2, 3, 0}));
}

TEST_F(Reapply, TableNamesOffEmptiesTheLabels) {
    drawGuests(2);
    reapply.reapplyTables(counters, {.showNames = false, .joinAll = false});
    EXPECT_EQ(text(u"Tbl1"_s), QString());
    EXPECT_EQ(text(u"Tbl2"_s), QString());
}

TEST_F(Reapply, JoinAllMakesOneBatchGroup) {
    drawGuests(2);
    drawGuests(1);
    EXPECT_EQ(counters.batchGroups, 1);
    reapply.reapplyTables(counters, {.showNames = true, .joinAll = true});
    ASSERT_EQ(shapes().count(), 1);
    EXPECT_EQ(shapes().item(1).name(), u"GrpCopy1"_s);
    EXPECT_EQ(shapes().item(1).groupItems().count(), 3);
    EXPECT_EQ(counters.batchGroups, 1);
    EXPECT_EQ(tableCell(2, 3), xl::Value(1));
    EXPECT_EQ(chairCell(2, 3), xl::Value(1));
}

// A mend: the original regrouping stopped at the first table missing a shape.
TEST_F(Reapply, ShapesDeletedByHandArePassedOver) {
    drawGuests(3);
    shapes().item(u"Smb2").ungroup();
    shapes().item(u"Tbl2").remove();
    shapes().item(u"Tbl3-4").remove();
    book.tables->cells(8, 2).setValue(u"梅"_s);
    reapply.reapplyTables(counters, {.showNames = true, .joinAll = true});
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
    EXPECT_TRUE(reapply.reapplyChairs(counters, {.showNumbers = true, .joinAll = false}));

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

// A mend: chairs are matched to their records by number, not by the records' order.
TEST_F(Reapply, ChairDeletedByHandDoesNotShiftTheOthers) {
    drawChart();
    shapes().item(u"Smb3").ungroup();
    shapes().item(u"Tbl3-2").remove();
    reapply.reapplyChairs(counters, {.showNumbers = true, .joinAll = false});
    EXPECT_EQ(text(u"Tbl3-3"_s), u"7"_s); // its own record's name
    EXPECT_EQ(text(u"Tbl4-1"_s), u"5"_s);
}

// The simulation writes each guest table's side and rank on its arrangement row (DE:DF); the
// re-apply reads them there, whoever calls it.
TEST_F(Reapply, RankedLayoutsShowSideAndRank) {
    drawChart();
    book.tables->range(u"DE6").setValue(u"新郎"_s);
    book.tables->range(u"DF6").setValue(2);
    book.tables->range(u"DE7").setValue(u"新婦"_s);
    book.tables->range(u"DF7").setValue(1);
    reapply.reapplyChairs(counters, {.showNumbers = true, .joinAll = false});
    EXPECT_EQ(text(u"Tbl2"_s), u"松(1)\r\n新郎2"_s);
    EXPECT_EQ(font(u"Tbl2"_s).size(), 11);
    EXPECT_EQ(text(u"Tbl3"_s), u"竹(2)\r\n新婦1"_s);
    EXPECT_EQ(text(u"Tbl4"_s), u"梅(3)\r\n"_s);
    EXPECT_EQ(text(u"Tbl1"_s), u"高砂"_s);
}

struct OlderRecordsCase {
    const char* name;
    bool banquet;
    const char16_t* flag; // DC2 before the re-apply; nullptr: empty
    const char16_t* head; // the first table's label
    const char16_t* second;
    int flagAfter;
};

class OlderRecords : public Reapply, public ::testing::WithParamInterface<OlderRecordsCase> {};

// Records of older workbooks end at column I: the head-table flag DC2 says whether the first
// table is the head table, and an empty flag takes the mode's default.
TEST_P(OlderRecords, TakeTheHeadTableFromTheFlag) {
    const OlderRecordsCase& c = GetParam();
    drawChart();
    book.tables->range(u"J6:J9").clearContents();
    if (c.flag)
        book.tables->range(u"DC2").setValue(QString::fromUtf16(c.flag));
    ChairReapplyOptions options;
    options.banquetMode = c.banquet;
    reapply.reapplyChairs(counters, options);
    EXPECT_EQ(text(u"Tbl1"_s), QString::fromUtf16(c.head));
    EXPECT_EQ(text(u"Tbl2"_s), QString::fromUtf16(c.second));
    EXPECT_EQ(tableCell(2, 107).toString(), QString::number(c.flagAfter));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OlderRecords,
    ::testing::Values(
        OlderRecordsCase{"EmptyFlagOfAWedding", false, nullptr, u"高砂", u"松\r\n(1)", 1},
        OlderRecordsCase{"EmptyFlagOfABanquet", true, nullptr, u"高砂\r\n(1)", u"松\r\n(2)", 0},
        OlderRecordsCase{"FlagOn", true, u"1", u"高砂", u"松\r\n(1)", 1},
        OlderRecordsCase{"FlagOff", false, u"0", u"高砂\r\n(1)", u"松\r\n(2)", 0}),
    [](const auto& param) { return param.param.name; });

TEST_F(Reapply, NumbersOffLeavesBareNamesAndEmptyChairs) {
    drawChart();
    reapply.reapplyChairs(counters, {.showNumbers = false, .joinAll = false});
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
    LayoutReapply(book, settings, Road::general())
        .reapplyChairs(general, {.showNumbers = true, .joinAll = false});
    EXPECT_EQ(fill(u"HanTbl1-1"_s), (Rgb{0x33, 0x66, 0x99}.colorNumber()));
    EXPECT_EQ(text(u"HanTbl1"_s), u"1"_s);
    EXPECT_TRUE(tableCell(2, 107).isEmpty());
}

} // namespace
} // namespace layout::testing
