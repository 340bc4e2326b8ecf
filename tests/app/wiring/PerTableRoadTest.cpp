// The arrangement dialog's 「ﾃｰﾌﾞﾙ個別設定」 road with the per-table settings and the real drawing:
// a table given its own shape and colour there is drawn with them.
#include "app/wiring/LayoutDrawingPort.h"
#include "features/layout/ArrangementDrawing.h"
#include "features/layout/LayoutBook.h"
#include "features/layout/LayoutFixture.h"
#include "features/tabledesign/PerTableSettings.h"
#include "features/tableplan/ArrangementFixture.h"
#include "workbook/binding/SheetNames.h"
#include "xl/drawing/Constants.h"
#include "xl/drawing/Shapes.h"
#include "xl/model/Range.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using binding::names::kTblZokusei;

namespace {

using PerTableRoad = tableplan_testing::ArrangementTest;

// Table 1 is edited and table 2 is left alone, so the second serves as the control: the edit must
// change the one and not the other.
TEST_F(PerTableRoad, ATableEditedInThePerTableSettingsIsDrawnWithItsShapeAndColour) {
    storeTable(1, 1);
    storeTable(2, 2);
    layout::BoundLayoutBook book(bindings);
    const layout::DrawingSettings settings = layout::testing::testSettings();
    layout::DrawingPages pages;
    // The arrangement reads its page measures from shared, the drawing from pages; copying them
    // keeps both on the same pitch, gaps and start.
    shared.drawingPage.spacingX = pages.simple.columnPitch;
    shared.drawingPage.spacingY = pages.simple.rowPitch;
    shared.drawingPage.headGap = pages.simple.headGap;
    shared.drawingPage.startX = pages.simple.startX;
    shared.drawingPage.headStartY = pages.simple.headCentreY;
    shared.drawingPage.headWidth = pages.simple.headWidth;
    shared.drawingPage.headDepth = pages.simple.headDepth;
    layout::ArrangementDrawing drawingOfTheWorkbook(
        {book, pages, settings, shared, {}, {}, {}, {}, {}, {}});
    // The arrangement gets only a pointer to this port, so port and drawing are declared before it
    // and outlive it.
    app::wiring::LayoutDrawingPort port(drawingOfTheWorkbook);
    tableplan::Collaborators parts = collaborators();
    parts.drawing = &port;
    bool committed = false;
    // Runs only inside openPerTableSettings(). A failed ASSERT in here leaves just the lambda, so
    // committed stays false and the check after the call stops the test.
    parts.openPerTableDialog = [&] {
        tabledesign::PerTableSettings perTable({store().shared_from_this(),
                                                sheet(binding::names::kSyukei).shared_from_this(),
                                                sheet(binding::names::kLayout).shared_from_this()},
                                               shared, {});
        ASSERT_TRUE(perTable.load());
        tabledesign::PerTableRow& row = perTable.row(1);
        row.shape = u"2.矩形テーブル"_s;
        // The index counts from 0, one less than the number that opens the shape's text.
        row.shapeIndex = 1;
        row.width = u"1800"_s;
        row.depth = u"900"_s;
        perTable.shapeLeft(1);
        // The scripted colour must be queued before chooseColor() asks for it.
        prompt.answerColor(QColor(255, 0, 0));
        perTable.chooseColor(tabledesign::TextTableCol, 1);
        committed = perTable.commit();
    };
    tableplan::Arrangement a(tableplan::standardPlan(), bindings, shared, parts);
    a.setView(&view);
    ASSERT_TRUE(a.load());
    // Without the head table only the two stored tables are drawn, hence the count of 2 below.
    a.setHeadTableTicked(false);

    prompt.answer(ui::Answer::Ok);
    a.openPerTableSettings();
    ASSERT_TRUE(committed);
    EXPECT_EQ(at(kTblZokusei, u"CX6"), xl::Value(u"2.矩形テーブル"_s));
    // The colour is stored with red in the lowest byte: QColor(255, 0, 0) becomes 0000FF, which is
    // the 255 the drawn shape's rgb() gives.
    EXPECT_EQ(at(kTblZokusei, u"DC6"), xl::Value(u"H0000FF"_s));

    prompt.answer(ui::Answer::Ok).answer(ui::Answer::Ok); // the question, the end
    a.tableLayout();
    ASSERT_EQ(shared.tablesDrawn, 2);
    const xl::drawing::Shapes& shapes = sheet(binding::names::kLayout).shapes();
    EXPECT_EQ(shapes.item(u"Tbl1").autoShapeType(), xl::drawing::AutoShape::Rectangle);
    EXPECT_EQ(shapes.item(u"Tbl1").fill().foreColor().rgb(), 255);
    // Table 2 had no settings of its own and keeps the oval.
    EXPECT_EQ(shapes.item(u"Tbl2").autoShapeType(), xl::drawing::AutoShape::Oval);
}

} // namespace
