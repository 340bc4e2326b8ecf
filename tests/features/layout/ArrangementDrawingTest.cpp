#include "features/layout/ArrangementDrawing.h"

#include "LayoutFixture.h"
#include "features/layout/LayoutTexts.h"
#include "workbook/tables/SharedArrangement.h"
#include "xl/drawing/Shapes.h"
#include "xl/drawing/TextFrame.h"
#include "xl/model/Range.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace layout::testing {
namespace {

// The arrangement dialog's layout command as it reaches the drawing: three tables stored in a
// row, a head table, and the main window's totals.
class ArrangementDrawingTest : public LayoutTest {
protected:
    void SetUp() override {
        const QStringList names{u"松"_s, u"竹"_s, u"梅"_s};
        for (int t = 1; t <= 3; ++t) {
            const int row = t + 5;
            book.tables->cells(row, 11).setValue(t);
            book.tables->cells(row, 12).setLiteral(names[t - 1]);
            book.tables->cells(row, 14).setValue(1);
            book.tables->cells(row, 15).setValue(t);
            book.tables->cells(row, 16).setValue(1);
            book.tables->cells(row, 18).setValue(t);
            shared.tables[std::size_t(t)].chairTotal = 8;
            shared.tables[std::size_t(t)].shape = u"1.丸テーブル"_s;
            shared.tables[std::size_t(t)].chairArrangement = u"1.時計回り"_s;
        }
        shared.tableCount = 3;
        shared.head.chairs = 2;
        shared.head.width = 3600;
        shared.head.depth = 900;
    }

    tableplan::SharedArrangement shared;
    std::vector<std::pair<int, int>> totals;
    std::vector<int> progress;
    ArrangementDrawing drawing{{book, pages, settings, shared, [] { return true; },
                                [this](int t, int c) { totals.emplace_back(t, c); },
                                [this](int left) { progress.push_back(left); },
                                [] {
                                    return ChairReapplyOptions{false, false};
                                }}};
};

TEST_F(ArrangementDrawingTest, DrawsTheStoredChartAndKeepsTheTotals) {
    EXPECT_TRUE(drawing.readyToDraw());
    drawing.drawHeadTable();
    drawing.drawGuestTables();
    EXPECT_EQ(shared.tablesDrawn, 4);
    EXPECT_EQ(shared.chairsDrawn, 26);
    EXPECT_EQ(shared.groupCopies, 0);
    EXPECT_EQ(totals.back(), (std::pair{4, 26}));
    EXPECT_EQ(progress, (std::vector<int>{0, 2, 1, 0}));
    EXPECT_EQ(tableCell(7, 2), xl::Value(u"松"_s));
    EXPECT_EQ(shapes().count(), 4);

    // The seat display shows numbers whatever the main window's option says.
    shared.seatNumbersShown = 1;
    drawing.applyChairAttributes();
    EXPECT_EQ(shapes().item(u"Tbl3").textFrame().characters().text(), u"竹\r\n(2)"_s);
    EXPECT_EQ(shapes().item(u"Tbl3-1").textFrame().characters().text(), u"5"_s);

    drawing.resetDrawnTotals();
    EXPECT_EQ(totals.back(), (std::pair{0, 0}));
}

// The layout command clears the old drawing before it saves; the guests seated at the tables,
// their attributes and the arrangement stay for the next seat-input generation.
TEST_F(ArrangementDrawingTest, ClearingTheDrawingKeepsGuestsArrangementAndAttributes) {
    drawing.drawHeadTable();
    drawing.drawGuestTables();
    const struct {
        const char* address;
        xl::Value value;
    } kept[] = {{"U6", 101},        {"V6", 102},     {"CK8", 169},
                {"EB8", 170},       {"T7", 0},       {"K8", 3},
                {"L7", u"竹"_s},    {"CV6", 8},      {"DC6", u"H00FFFF"_s},
                {"DE6", u"新郎"_s}, {"DF9", u"1"_s}, {"Q2", u"3.50"_s}};
    for (const auto& cell : kept) {
        xl::Range range = book.tables->range(QString::fromLatin1(cell.address));
        cell.value.isText() ? range.setLiteral(cell.value.toString()) : range.setValue(cell.value);
    }

    drawing.clearDrawing();
    EXPECT_EQ(shapes().count(), 0);
    for (int row = 6; row <= 9; ++row)
        for (int column = 1; column <= 10; ++column)
            EXPECT_TRUE(tableCell(row, column).isEmpty()) << row << "," << column;
    for (int row = 6; row <= 31; ++row)
        EXPECT_TRUE(chairCell(row, 1).isEmpty()) << row;
    for (const auto& cell : kept)
        EXPECT_EQ(book.tables->range(QString::fromLatin1(cell.address)).value(), cell.value)
            << cell.address;
    EXPECT_EQ((std::pair{shared.tablesDrawn, shared.chairsDrawn}), (std::pair{0, 0}));
    EXPECT_EQ(totals.back(), (std::pair{0, 0}));
    EXPECT_TRUE(book.bound) << "the layout command saves on the bound workbook next";

    // Drawn again, the records start from 1.
    drawing.drawGuestTables();
    EXPECT_EQ(tableCell(6, 2), xl::Value(u"松"_s));
    EXPECT_EQ(shared.tablesDrawn, 3);
}

TEST_F(ArrangementDrawingTest, ClearingAnUnboundWorkbookFailsToTheLayoutCommand) {
    drawing.drawGuestTables();
    book.open = false;
    EXPECT_THROW(drawing.clearDrawing(), std::exception);
    EXPECT_EQ(shared.tablesDrawn, 3);
}

TEST_F(ArrangementDrawingTest, UnboundWorkbookDrawsNothing) {
    book.open = false;
    prompt.answer(ui::Answer::Ok);
    drawing.drawGuestTables();
    EXPECT_EQ(prompt.messageTexts(), QStringList{texts::kNotBound.toString()});
    EXPECT_EQ(shared.tablesDrawn, 0);
    EXPECT_FALSE(book.bound);
}

} // namespace
} // namespace layout::testing
