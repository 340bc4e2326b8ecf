#include "features/layout/ArrangementDrawing.h"

#include "LayoutFixture.h"
#include "features/layout/LayoutTexts.h"
#include "workbook/tables/SharedArrangement.h"
#include "xl/drawing/GridGeometry.h"
#include "xl/drawing/Shapes.h"
#include "xl/drawing/TextFrame.h"
#include "xl/model/PageBreaks.h"
#include "xl/model/PageLayout.h"
#include "xl/model/PageSetup.h"
#include "xl/model/Range.h"
#include "xl/model/Worksheet.h"

#include <QStringList>
#include <algorithm>
#include <gtest/gtest.h>
#include <iterator>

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
        shared.seatsPerTable = 8;
        // The main window's simple page as the arrangement holds it (the dialog's start).
        shared.drawingPage.headStartY = pages.simple.headCentreY;
        shared.drawingPage.headGap = pages.simple.headGap;
        shared.drawingPage.startX = pages.simple.startX;
        shared.drawingPage.spacingX = pages.simple.columnPitch;
        shared.drawingPage.spacingY = pages.simple.rowPitch;
        shared.drawingPage.headWidth = pages.simple.headWidth;
        shared.drawingPage.headDepth = pages.simple.headDepth;
        shared.head.chairs = 2;
        shared.head.width = 3600;
        shared.head.depth = 900;
    }

    tables::SharedArrangement shared;
    std::vector<std::pair<int, int>> totals;
    std::vector<int> progress;
    ArrangementDrawing drawing{
        {book, pages, settings, shared, [] { return true; },
         [this](int t, int c) { totals.emplace_back(t, c); },
         [this](int left) { progress.push_back(left); },
         [] { return ChairReapplyOptions{.showNumbers = false, .joinAll = false}; },
         [this](QPointF centre) { ends.push_back(centre); },
         [this](QPointF start) {
             generalStarts.push_back(start);
         }}};
    std::vector<QPointF> ends;
    std::vector<QPointF> generalStarts;
};

TEST_F(ArrangementDrawingTest, DrawsTheStoredChartAndKeepsTheTotals) {
    EXPECT_TRUE(drawing.readyToDraw());
    EXPECT_TRUE(drawing.drawHeadTable());
    EXPECT_TRUE(drawing.drawGuestTables());
    EXPECT_EQ(shared.tablesDrawn, 4);
    EXPECT_EQ(shared.chairsDrawn, 26);
    EXPECT_EQ(shared.groupCopies, 0);
    EXPECT_EQ(totals.back(), (std::pair{4, 26}));
    EXPECT_EQ(progress, (std::vector<int>{0, 2, 1, 0}));
    EXPECT_EQ(tableCell(7, 2), xl::Value(u"松"_s));
    EXPECT_EQ(shapes().count(), 4);
    // End X and End Y follow each batch's last table, as its record holds the centre.
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_EQ(ends[0], QPointF(tableCell(6, 7).number(), tableCell(6, 8).number()));
    EXPECT_EQ(ends[1], QPointF(tableCell(9, 7).number(), tableCell(9, 8).number()));
    EXPECT_EQ(generalStarts.size(), 2u);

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

TEST_F(ArrangementDrawingTest, StoredHeadTableStartAndSpacingAreDrawnAndShownOnThePage) {
    shared.drawingPage.headStartY = 300; // CV2
    shared.drawingPage.spacingX = 3500;  // CY2
    ASSERT_TRUE(drawing.drawHeadTable());
    ASSERT_TRUE(drawing.drawGuestTables());
    // The centre recorded where the head table stands: brought down from 300 just so far that its
    // chairs stand on the sheet (from 300 they reached above its top edge).
    EXPECT_EQ(tableCell(6, 8), xl::Value(600)) << "the head table's recorded centre Y";
    EXPECT_EQ(tableCell(8, 7).number() - tableCell(7, 7).number(), 3500) << "column pitch";
    EXPECT_FLOAT_EQ(pages.simple.headCentreY, 300) << "the main window's page follows";
    EXPECT_FLOAT_EQ(pages.simple.columnPitch, 3500);
}

// Every road checks the page before it draws: the seating chart's too, before the layout
// command clears anything (readyToDraw) and again when it draws the stored values.
TEST_F(ArrangementDrawingTest, InputsThePageChecksRefuseDrawNothing) {
    struct Case {
        const char* what;
        std::function<void()> spoil;
        bool headTableDrawn; // the head table needs no seat-input layout
        QString shown;       // in every refusal's message
    };
    const Case cases[] = {
        {"negative column pitch", [&] { shared.drawingPage.spacingX = -2800; }, false,
         u"(簡易:テーブルの間隔)"_s},
        {"no head-table width", [&] { shared.drawingPage.headWidth = 0; }, false,
         u"(高砂テーブル)"_s},
        {"no seat-input layout", [&] { shared.seatsPerTable = 0; }, true, u"(席次入力)"_s},
        {"chairs above the limit", [&] { pages.simple.chairsPerTable = 51; }, false,
         u"50 脚まで"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const tables::SharedArrangement kept = shared;
        const DrawingPages keptPages = pages;
        c.spoil();
        for (int refusal = c.headTableDrawn ? 2 : 3; refusal > 0; --refusal)
            prompt.answer(ui::Answer::Ok);
        EXPECT_FALSE(drawing.readyToDraw());
        EXPECT_EQ(drawing.drawHeadTable(), c.headTableDrawn);
        EXPECT_FALSE(drawing.drawGuestTables());
        EXPECT_EQ(prompt.messageTexts().size(), c.headTableDrawn ? 2 : 3) << "one per refusal";
        EXPECT_EQ(shared.tablesDrawn, c.headTableDrawn ? 1 : 0);
        EXPECT_EQ(shapes().count(), c.headTableDrawn ? 1 : 0);
        for (const QString& text : prompt.messageTexts())
            EXPECT_TRUE(text.contains(c.shown)) << text.toStdString();
        drawing.clearDrawing();
        prompt.clear();
        shared = kept;
        pages = keptPages;
    }
}

// The large grid's columns 10 to 25: each table's centre lies on its stored cell, whole pitches
// from the first column, half a pitch further in a shifted row, linked tables centred on the cells
// they cover; the head table stands over the middle of the 25 columns, half a pitch right because
// a table of column 25 stands in a shifted row.
TEST_F(ArrangementDrawingTest, LargeGridColumnsTenToTwentyFiveDrawAtTheirCells) {
    struct Placed {
        int row, column, link, count;
    };
    const Placed placed[] = {
        {1, 1, 1, 1},   // the reference: column 1, row 1
        {1, 10, 1, 1},  // the first column beyond the standard grid
        {4, 17, 1, 1},  // in a shifted row
        {2, 22, 2, 4},  // four across, up to column 25
        {23, 13, 3, 3}, // three down, to row 25
        {25, 25, 1, 1}, // the last cell, in a shifted row
    };
    const int count = int(std::size(placed));
    for (int t = 1; t <= count; ++t) {
        const Placed& p = placed[t - 1];
        const int row = t + 5;
        book.tables->cells(row, 11).setValue(t);
        book.tables->cells(row, 12).setLiteral(u"卓"_s + QString::number(t));
        book.tables->cells(row, 14).setValue(p.row);
        book.tables->cells(row, 15).setValue(p.column);
        book.tables->cells(row, 16).setValue(p.link);
        book.tables->cells(row, 17).setValue(p.count);
        book.tables->cells(row, 18).setValue(p.link == 2 ? p.column + p.count - 1 : p.column);
        shared.tables[std::size_t(t)] = shared.tables[1];
    }
    shared.tableCount = count;
    for (const int shiftedRow : {4, 25})
        book.tables->cells(2, 20 + shiftedRow).setLiteral(u"1"_s);

    ASSERT_TRUE(drawing.drawHeadTable());
    ASSERT_TRUE(drawing.drawGuestTables());
    ASSERT_EQ(shared.tablesDrawn, count + 1);
    const float pitchX = shared.drawingPage.spacingX;
    const float pitchY = shared.drawingPage.spacingY;
    const double firstX = tableCell(7, 7).number();
    const double firstY = tableCell(7, 8).number();
    EXPECT_NEAR(firstX, shared.drawingPage.startX, 1);
    for (int t = 1; t <= count; ++t) {
        SCOPED_TRACE(t);
        const Placed& p = placed[t - 1];
        const bool shifted = p.row == 4 || p.row == 25;
        double x = firstX + (p.column - 1) * pitchX + (shifted ? pitchX / 2 : 0);
        double y = firstY + (p.row - 1) * pitchY;
        if (p.link == 2)
            x += (p.count - 1) * pitchX / 2;
        if (p.link == 3)
            y += (p.count - 1) * pitchY / 2;
        EXPECT_EQ(tableCell(t + 6, 2), xl::Value(u"卓"_s + QString::number(t)));
        EXPECT_NEAR(tableCell(t + 6, 7).number(), x, 1);
        EXPECT_NEAR(tableCell(t + 6, 8).number(), y, 1);
    }
    EXPECT_NEAR(tableCell(6, 7).number(), firstX + 12 * pitchX + pitchX / 2, 1) << "head table";
}

// The layout sheet on the master's page: A4 landscape, margins of 0.3 inch.
void masterLayoutPage(xl::Worksheet& layout) {
    xl::PageSetup setup = layout.pageSetup();
    setup.setPaperSize(xl::paper::kA4);
    setup.setOrientation(xl::PageOrientation::Landscape);
    for (auto margin : {&xl::PageSetup::setLeftMargin, &xl::PageSetup::setRightMargin,
                        &xl::PageSetup::setTopMargin, &xl::PageSetup::setBottomMargin})
        (setup.*margin)(21.6);
    setup.setZoom(std::nullopt);
    setup.setFitToPagesWide(1);
    setup.setFitToPagesTall(1);
}

TEST_F(ArrangementDrawingTest, ASmallChartPrintsOnOnePage) {
    masterLayoutPage(*book.layout);
    ASSERT_TRUE(drawing.drawHeadTable());
    ASSERT_TRUE(drawing.drawGuestTables());
    const xl::PageSetup setup = book.layout->pageSetup();
    EXPECT_FALSE(setup.zoom());
    EXPECT_EQ(setup.fitToPagesWide(), 1);
    EXPECT_EQ(setup.fitToPagesTall(), 1);
    EXPECT_EQ(book.layout->vPageBreaks().count() + book.layout->hPageBreaks().count(), 0);
}

// Twenty-five tables across printed on one page their names under 6 points: the chart prints on
// pages whose breaks cut no table, at a scale that prints the names at 6 points; cleared, the
// sheet prints on one page again (a mend: docs/decisions.md, "A large layout prints on pages of
// whole tables at a readable scale").
TEST_F(ArrangementDrawingTest, ALargeChartPrintsOnPagesOfWholeTablesAtAReadableScale) {
    masterLayoutPage(*book.layout);
    const int count = 75;
    for (int t = 1; t <= count; ++t) {
        const int row = t + 5;
        book.tables->cells(row, 11).setValue(t);
        book.tables->cells(row, 12).setLiteral(u"卓"_s + QString::number(t));
        book.tables->cells(row, 14).setValue((t - 1) / 25 + 1);
        book.tables->cells(row, 15).setValue((t - 1) % 25 + 1);
        book.tables->cells(row, 16).setValue(1);
        book.tables->cells(row, 18).setValue((t - 1) % 25 + 1);
        shared.tables[std::size_t(t)] = shared.tables[1];
    }
    shared.tableCount = count;
    ASSERT_TRUE(drawing.drawHeadTable());
    ASSERT_TRUE(drawing.drawGuestTables());
    const xl::PageSetup setup = book.layout->pageSetup();
    ASSERT_TRUE(setup.zoom()) << "fitted to one page";
    EXPECT_GE(*setup.zoom() * 16, 600) << "the tables' names of 16 points print at 6 or more";
    // A page an area of the print: each table and its chairs on one of them.
    const QStringList areas = setup.printArea().split(u',');
    ASSERT_GT(areas.size(), 1);
    const xl::drawing::GridGeometry grid = book.layout->geometry();
    for (int k = 1; k <= count + 1; ++k) {
        const xl::drawing::Box box = shapes().item(u"Smb"_s + QString::number(k)).visualBounds();
        const bool whole = std::any_of(areas.begin(), areas.end(), [&](const QString& area) {
            const xl::Rect r = book.layout->range(area).rect();
            return grid.columnLeft(r.left) <= box.left &&
                   box.right() <= grid.columnLeft(r.right + 1) && grid.rowTop(r.top) <= box.top &&
                   box.bottom() <= grid.rowTop(r.bottom + 1);
        });
        EXPECT_TRUE(whole) << "table " << k;
    }
    drawing.clearDrawing();
    EXPECT_FALSE(book.layout->pageSetup().zoom());
    EXPECT_EQ(book.layout->vPageBreaks().count() + book.layout->hPageBreaks().count(), 0);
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
