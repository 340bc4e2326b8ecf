// The arrangement dialog's layout command with the real drawing on a bound workbook: the old
// drawing goes, the new one is recorded, and the guests that the seat-ID collection stored stay
// for the next seat-input generation.
#include "app/wiring/LayoutDrawingPort.h"
#include "features/layout/ArrangementDrawing.h"
#include "features/layout/LayoutBook.h"
#include "features/layout/LayoutFixture.h"
#include "features/tableplan/ArrangementFixture.h"
#include "features/tableplan/ArrangementTexts.h"
#include "workbook/binding/SheetNames.h"
#include "xl/drawing/Shapes.h"
#include "xl/model/Range.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using binding::names::kTblZokusei;

namespace {

class ArrangementLayoutCommand : public tableplan_testing::ArrangementTest {
protected:
    // The main window's simple page as the program shares it with the arrangement.
    void shareThePage(const layout::SimplePage& page) {
        tables::SimpleDrawingPage& shown = shared.drawingPage;
        shown.headStartY = page.headCentreY;
        shown.headGap = page.headGap;
        shown.startX = page.startX;
        shown.spacingX = page.columnPitch;
        shown.spacingY = page.rowPitch;
        shown.headWidth = page.headWidth;
        shown.headDepth = page.headDepth;
    }
};

TEST_F(ArrangementLayoutCommand, LayoutCommandsWithTheDrawingKeepEveryStoredGuest) {
    storeTable(1, 1);
    storeTable(2, 2);
    seatGuests(1, 101, 10);
    seatGuests(2, 201, 10);
    store().range(u"DE6").setLiteral(u"新郎"_s);

    layout::BoundLayoutBook book(bindings);
    const layout::DrawingSettings settings = layout::testing::testSettings();
    layout::DrawingPages pages;
    shareThePage(pages.simple);
    layout::ArrangementDrawing drawingOfTheWorkbook(
        {book, pages, settings, shared, {}, {}, {}, {}, {}, {}});
    tableplan::Collaborators parts = collaborators();
    app::wiring::LayoutDrawingPort port(drawingOfTheWorkbook);
    parts.drawing = &port;
    tableplan::Arrangement a(tableplan::standardPlan(), bindings, shared, parts);
    a.setView(&view);
    ASSERT_TRUE(a.load());
    a.setHeadTableTicked(false);

    for (int run = 1; run <= 2; ++run) {
        prompt.answer(ui::Answer::Ok).answer(ui::Answer::Ok); // the question, the end
        a.tableLayout();
        SCOPED_TRACE(run);
        EXPECT_EQ(shared.tablesDrawn, 2);
        EXPECT_EQ(sheet(binding::names::kLayout).shapes().count(), 2) << "the old drawing went";
        EXPECT_EQ(at(kTblZokusei, u"A6"), xl::Value(1));
        EXPECT_EQ(at(kTblZokusei, u"A7"), xl::Value(2));
        for (int seat = 1; seat <= 10; ++seat) {
            EXPECT_EQ(store().cells(6, 20 + seat).value(), xl::Value(100 + seat)) << seat;
            EXPECT_EQ(store().cells(7, 20 + seat).value(), xl::Value(200 + seat)) << seat;
        }
        EXPECT_EQ(at(kTblZokusei, u"T6"), xl::Value(10));
        EXPECT_EQ(at(kTblZokusei, u"DE6"), xl::Value(u"新郎"_s));
        // The end is told, which a large event makes long (a mend: the original said nothing).
        EXPECT_EQ(prompt.records().back().text, tableplan::texts::kLayoutDone.toString());
        EXPECT_EQ(prompt.records().back().icon, ui::Icon::Information);
    }
    EXPECT_EQ(history.size(), 2);
}

TEST_F(ArrangementLayoutCommand, StoredSpacingIsDrawnAndRefusedSpacingWritesNoHistory) {
    storeTable(1, 1);
    storeTable(2, 2);
    layout::BoundLayoutBook book(bindings);
    const layout::DrawingSettings settings = layout::testing::testSettings();
    layout::DrawingPages pages;
    shareThePage(pages.simple);
    std::vector<QPointF> endPositions, generalStarts;
    layout::ArrangementDrawing drawingOfTheWorkbook(
        {book,
         pages,
         settings,
         shared,
         {},
         {},
         {},
         {},
         [&](QPointF centre) { endPositions.push_back(centre); },
         [&](QPointF start) {
             generalStarts.push_back(start);
         }});
    app::wiring::LayoutDrawingPort port(drawingOfTheWorkbook);
    tableplan::Collaborators parts = collaborators();
    parts.drawing = &port;
    tableplan::Arrangement a(tableplan::standardPlan(), bindings, shared, parts);
    a.setView(&view);
    ASSERT_TRUE(a.load());
    a.setHeadTableTicked(true);

    // The arrangement's stored head-table start (CV2) is where the head table is drawn: a start
    // low enough that its chairs stand on the sheet (a start near the top comes down so far).
    constexpr int headStart = 1500;
    store().range(u"CV2").setValue(headStart);
    prompt.answer(ui::Answer::Ok).answer(ui::Answer::Ok); // the question, the end
    a.tableLayout();
    ASSERT_EQ(shared.tablesDrawn, 3);
    EXPECT_EQ(at(kTblZokusei, u"H6"), xl::Value(headStart));
    EXPECT_EQ(history.size(), 1);
    // End X and End Y show the last drawn table's recorded centre after each batch, the head
    // table's and then the guest tables', and the general page's next start moves past it.
    ASSERT_EQ(endPositions.size(), 2u);
    EXPECT_EQ(endPositions.front(), QPointF(at(kTblZokusei, u"G6").number(), headStart));
    EXPECT_EQ(endPositions.back(),
              QPointF(at(kTblZokusei, u"G8").number(), at(kTblZokusei, u"H8").number()));
    ASSERT_EQ(generalStarts.size(), 2u);
    EXPECT_NE(generalStarts.back(), endPositions.back());

    // A stored column pitch that the page's check refuses draws nothing and writes no history.
    store().range(u"CY2").setValue(-2800);
    prompt.answer(ui::Answer::Ok).answer(ui::Answer::Ok).answer(ui::Answer::Ok);
    a.tableLayout();
    EXPECT_EQ(shared.tablesDrawn, 0);
    EXPECT_EQ(history.size(), 1);
    EXPECT_TRUE(prompt.messageTexts().back().contains(u"(簡易:テーブルの間隔)"_s))
        << "a refused drawing is not told as done";
}

} // namespace
