#include "workbook/seatblocks/DrawingPrint.h"

#include "workbook/printing/PrintedPage.h"
#include "workbook/seatblocks/PagePacking.h"
#include "xl/drawing/Constants.h"
#include "xl/drawing/GridGeometry.h"
#include "xl/drawing/Shape.h"
#include "xl/drawing/ShapeRange.h"
#include "xl/drawing/Shapes.h"
#include "xl/drawing/TextFrame.h"
#include "xl/model/Application.h"
#include "xl/model/PageBreaks.h"
#include "xl/model/PageLayout.h"
#include "xl/model/PageSetup.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <QStringList>
#include <algorithm>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace seatblocks {
namespace {

namespace d = xl::drawing;

// A sheet of drawn tables on A4 landscape with the master's margins of 0.3 inch: `across` by
// `down` squares of 50 points, 85 points apart, each with its name in 16 points.
class DrawingPrintTest : public ::testing::Test {
protected:
    DrawingPrintTest() {
        xl::PageSetup setup = sheet->pageSetup();
        setup.setPaperSize(xl::paper::kA4);
        setup.setOrientation(xl::PageOrientation::Landscape);
        for (auto margin : {&xl::PageSetup::setLeftMargin, &xl::PageSetup::setRightMargin,
                            &xl::PageSetup::setTopMargin, &xl::PageSetup::setBottomMargin})
            (setup.*margin)(21.6);
    }

    void drawTables(int across, int down, double pitch = 85) {
        for (int row = 0; row < down; ++row)
            for (int column = 0; column < across; ++column) {
                d::Shape table = sheet->shapes().addShape(d::AutoShape::Oval, 20 + column * pitch,
                                                          20 + row * pitch, 50, 50);
                table.textFrame().characters().setText(QString::number(row * across + column + 1));
                table.textFrame().characters().font().setSize(16);
            }
    }
    void fit() { fitDrawingPrint(*sheet, shapePieces(*sheet), printing::scaleToPrintAt(16, 6)); }

    // The areas of the print area, in order.
    std::vector<xl::Rect> printedPages() const {
        std::vector<xl::Rect> pages;
        for (const QString& area : sheet->pageSetup().printArea().split(u','))
            pages.push_back(sheet->range(area).rect());
        return pages;
    }

    xl::Application app;
    std::shared_ptr<xl::Worksheet> sheet = app.addWorkbook()->sheet(1);
};

TEST(ScaleToPrintAt, IsTheScaleRoundedUpAtWhichATextPrintsAtItsSizeNeverAbove100) {
    EXPECT_EQ(printing::scaleToPrintAt(16, 6), 38);
    EXPECT_EQ(printing::scaleToPrintAt(12, 6), 50);
    EXPECT_EQ(printing::scaleToPrintAt(18, 8), 45);
    EXPECT_EQ(printing::scaleToPrintAt(5, 6), 100);
    EXPECT_EQ(printing::scaleToPrintAt(200, 6), 10);
}

TEST_F(DrawingPrintTest, TheSmallestTextLeavesBlankTextsOutAndReadsTheMembersOfGroups) {
    EXPECT_FALSE(smallestShapeText(*sheet));
    d::Shape a = sheet->shapes().addShape(d::AutoShape::Rectangle, 0, 0, 50, 50);
    a.setName(u"a"_s);
    a.textFrame().characters().setText(u"桜"_s);
    a.textFrame().characters().font().setSize(16);
    d::Shape b = sheet->shapes().addShape(d::AutoShape::Rectangle, 60, 0, 20, 20);
    b.setName(u"b"_s);
    b.textFrame().characters().setText(u"1"_s);
    b.textFrame().characters().font().setSize(5);
    d::Shape blank = sheet->shapes().addShape(d::AutoShape::Rectangle, 90, 0, 20, 20);
    blank.textFrame().characters().setText(u" \n"_s);
    blank.textFrame().characters().font().setSize(2);
    sheet->shapes().range({u"a"_s, u"b"_s}).group();
    EXPECT_EQ(smallestShapeText(*sheet), 5);
}

TEST_F(DrawingPrintTest, AShapeIsThePieceOfTheCellsItsOutlineCovers) {
    // Columns of 54 points and rows of 13.5: a box from (60, 20) 100 by 30 covers B2:D4.
    sheet->shapes().addShape(d::AutoShape::Rectangle, 60, 20, 100, 30);
    const std::vector<xl::Rect> pieces = shapePieces(*sheet);
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(pieces.front(), (xl::Rect{2, 2, 4, 3}));
}

TEST_F(DrawingPrintTest, ALayoutThatReadsOnOnePagePrintsOnOnePageFittedToIt) {
    drawTables(4, 2);
    fit();
    const xl::PageSetup setup = sheet->pageSetup();
    EXPECT_FALSE(setup.zoom());
    EXPECT_EQ(setup.fitToPagesWide(), 1);
    EXPECT_EQ(setup.fitToPagesTall(), 1);
    EXPECT_EQ(setup.printArea(), u"$A$1:$G$12"_s);
    EXPECT_EQ(sheet->hPageBreaks().count() + sheet->vPageBreaks().count(), 0);
}

// 25 tables across, fitted to one page, printed their names under 6 points: the pages take
// whole tables at a scale that prints the names at 6 points or more, each page an area of the
// print, across, then down (a mend: docs/decisions.md, "A large layout prints on pages of whole
// tables at a readable scale").
TEST_F(DrawingPrintTest, ALargeLayoutPrintsOnPagesOfWholeTablesAtAReadableScale) {
    drawTables(25, 20);
    fit();
    const xl::PageSetup setup = sheet->pageSetup();
    ASSERT_TRUE(setup.zoom());
    const int scale = *setup.zoom();
    EXPECT_GE(scale * 16, 600);
    EXPECT_LE(scale, 100);
    const std::vector<xl::Rect> pages = printedPages();
    ASSERT_GT(pages.size(), 1u);
    for (const xl::Rect& table : shapePieces(*sheet))
        EXPECT_EQ(std::count_if(pages.begin(), pages.end(),
                                [&](const xl::Rect& p) { return p.contains(table); }),
                  1)
            << "the table at row " << table.top << ", column " << table.left;
    // Every page holds its columns, counted as another application prints them wider, and its
    // rows; each page follows the one before across, or begins the next row of pages.
    const printing::PrintedPage page = *printing::printedPage(setup);
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const xl::Rect& p = pages[i];
        double width = 0, height = 0;
        for (int c = p.left; c <= p.right; ++c)
            width += sheet->columnWidthPoints(c) * printing::kWiderColumns;
        for (int r = p.top; r <= p.bottom; ++r)
            height += sheet->rowHeight(r);
        EXPECT_LE(width * scale / 100, page.width) << "page " << i + 1;
        EXPECT_LE(height * scale / 100, page.height) << "page " << i + 1;
        if (i > 0) {
            const xl::Rect& before = pages[i - 1];
            EXPECT_TRUE((p.top == before.top && p.left > before.right) || p.top > before.bottom)
                << "page " << i + 1;
        }
    }
    EXPECT_EQ(sheet->hPageBreaks().count() + sheet->vPageBreaks().count(), 0);
}

// A floor plan taller than its landscape page prints in portrait where that takes fewer pages:
// on one page where the portrait page holds it at the readable scale, else on the fewest pages of
// either orientation (decisions: "A layout prints in the orientation that takes fewer pages").
TEST_F(DrawingPrintTest, ATallLayoutTurnsToPortraitWhereThatTakesFewerPages) {
    drawTables(2, 9);                                  // 785 points high, 16-point names
    fitDrawingPrint(*sheet, shapePieces(*sheet), 100); // read at 100 %: 552 points a page
    EXPECT_EQ(sheet->pageSetup().orientation(), xl::PageOrientation::Portrait);
    EXPECT_EQ(sheet->pageSetup().fitToPagesTall(), 1);
    EXPECT_FALSE(sheet->pageSetup().zoom());

    for (int i = sheet->shapes().count(); i >= 1; --i)
        sheet->shapes().item(i).remove();
    sheet->pageSetup().setOrientation(xl::PageOrientation::Landscape);
    drawTables(2, 20); // 1,720 points: four landscape pages, three portrait ones
    fitDrawingPrint(*sheet, shapePieces(*sheet), 100);
    EXPECT_EQ(sheet->pageSetup().orientation(), xl::PageOrientation::Portrait);
    EXPECT_EQ(printedPages().size(), 3u);

    for (int i = sheet->shapes().count(); i >= 1; --i)
        sheet->shapes().item(i).remove();
    sheet->pageSetup().setOrientation(xl::PageOrientation::Landscape);
    drawTables(9, 2); // wide: the landscape page holds it as well as any
    fitDrawingPrint(*sheet, shapePieces(*sheet), 100);
    EXPECT_EQ(sheet->pageSetup().orientation(), xl::PageOrientation::Landscape);
}

// A plan a little larger than its A4 page printed a table or two alone on a second page: where
// one page of a larger paper up to A3 holds it at the readable scale, in either orientation, it
// prints on that one page, the sheet taking that paper; a plan that no such page holds stays on
// its own paper, parted over pages (decisions: "A layout that one larger page holds prints on
// it").
TEST_F(DrawingPrintTest, APlanALittleLargerThanItsPaperPrintsOnOnePageOfALargerOne) {
    struct Case {
        const char* what;
        int across, down;
        int paper; // the paper it prints on
        bool onePage;
    };
    const Case cases[] = {
        {"9 across: 907 points wide with the wider columns", 9, 1, xl::paper::kB4, true},
        {"10 across: 1,037 points", 10, 1, xl::paper::kA3, true},
        {"2 across, 12 down: 1,005 points high, upright", 2, 12, xl::paper::kA3, true},
        {"16 across: wider than A3", 16, 1, xl::paper::kA4, false},
    };
    for (const Case& c : cases) {
        for (int i = sheet->shapes().count(); i >= 1; --i)
            sheet->shapes().item(i).remove();
        xl::PageSetup setup = sheet->pageSetup();
        setup.setPaperSize(xl::paper::kA4);
        setup.setOrientation(xl::PageOrientation::Landscape);
        drawTables(c.across, c.down);
        fitDrawingPrint(*sheet, shapePieces(*sheet), 100, onePagePapers());
        EXPECT_EQ(setup.paperSize(), c.paper) << c.what;
        EXPECT_EQ(!setup.zoom() && setup.fitToPagesTall() == 1, c.onePage) << c.what;
        if (c.down > c.across) {
            EXPECT_EQ(setup.orientation(), xl::PageOrientation::Portrait) << c.what;
        }
    }
    // Without larger papers the sheet's own paper is parted, as before.
    for (int i = sheet->shapes().count(); i >= 1; --i)
        sheet->shapes().item(i).remove();
    drawTables(9, 1);
    sheet->pageSetup().setPaperSize(xl::paper::kA4);
    fitDrawingPrint(*sheet, shapePieces(*sheet), 100);
    EXPECT_EQ(sheet->pageSetup().paperSize(), xl::paper::kA4);
    EXPECT_EQ(printedPages().size(), 2u);
}

// The rows between two pages that no table stands in print on no page: a page starts at the
// next table down, not where the page before ended. Three rows of tables 490 points apart take
// two pages at 100 %, not three (the second page from row 42, not 41; decisions: "A layout
// prints in the orientation that takes fewer pages").
TEST_F(DrawingPrintTest, APageDownStartsAtTheNextTableNotWhereThePageBeforeEnded) {
    for (const double top : {20.0, 560.0, 1040.0})
        for (int column = 0; column < 7; ++column) {
            d::Shape table =
                sheet->shapes().addShape(d::AutoShape::Oval, 20 + column * 85, top, 50, 50);
            table.textFrame().characters().setText(QString::number(column + 1));
            table.textFrame().characters().font().setSize(6);
        }
    fitDrawingPrint(*sheet, shapePieces(*sheet), 100);
    EXPECT_EQ(sheet->pageSetup().orientation(), xl::PageOrientation::Landscape);
    const std::vector<xl::Rect> pages = printedPages();
    ASSERT_EQ(pages.size(), 2u);
    for (const xl::Rect& table : shapePieces(*sheet))
        EXPECT_EQ(std::count_if(pages.begin(), pages.end(),
                                [&](const xl::Rect& p) { return p.contains(table); }),
                  1);
}

// A page gathers the tables near its first one wherever they stand, not only those of its band
// of rows: the table at the right of the first rows shares a page with the one below it, where the
// rows and columns parted one after the other printed it on a page of its own (decisions: "A
// layout prints in the orientation that takes fewer pages").
TEST_F(DrawingPrintTest, APageGathersTheTablesNearItsFirstWhereverTheyStand) {
    for (const auto& [left, top] : {std::pair{20.0, 20.0}, {600.0, 300.0}, {620.0, 700.0}}) {
        d::Shape table = sheet->shapes().addShape(d::AutoShape::Oval, left, top, 50, 50);
        table.textFrame().characters().setText(u"1"_s);
        table.textFrame().characters().font().setSize(6);
    }
    fitDrawingPrint(*sheet, shapePieces(*sheet), 100);
    EXPECT_EQ(sheet->pageSetup().orientation(), xl::PageOrientation::Landscape);
    const std::vector<xl::Rect> pages = printedPages();
    ASSERT_EQ(pages.size(), 2u);
    for (const xl::Rect& table : shapePieces(*sheet)) {
        EXPECT_EQ(std::count_if(pages.begin(), pages.end(),
                                [&](const xl::Rect& p) { return p.contains(table); }),
                  1);
        EXPECT_EQ(std::count_if(pages.begin(), pages.end(),
                                [&](const xl::Rect& p) { return p.intersects(table); }),
                  1);
    }
}

// Tables of two columns whose rows leave no row free across both: parting the rows first cut a
// table at every page's foot; the pages gathered around their tables print each whole, before
// fewer pages that cut one.
TEST_F(DrawingPrintTest, TablesWithoutAFreeRowPrintWholeOnPagesOfTheirOwnColumns) {
    for (const double left : {20.0, 700.0})
        for (int i = 0; i < 3; ++i) {
            const double top = (left < 100 ? 20 : 145) + 250 * i;
            d::Shape table = sheet->shapes().addShape(d::AutoShape::Rectangle, left, top, 50, 240);
            table.textFrame().characters().setText(u"1"_s);
            table.textFrame().characters().font().setSize(6);
        }
    fitDrawingPrint(*sheet, shapePieces(*sheet), 100);
    const std::vector<xl::Rect> pages = printedPages();
    for (const xl::Rect& table : shapePieces(*sheet)) {
        EXPECT_EQ(std::count_if(pages.begin(), pages.end(),
                                [&](const xl::Rect& p) { return p.contains(table); }),
                  1)
            << "the table at row " << table.top << ", column " << table.left;
        EXPECT_EQ(std::count_if(pages.begin(), pages.end(),
                                [&](const xl::Rect& p) { return p.intersects(table); }),
                  1);
    }
}

// Tables 6 points apart on a sheet of cells 13.5 points high and 54 wide share rows and columns,
// so that no page of cells could hold one without a sliver of its neighbours, whose clipped names
// printed without ink at the pages' heads. The cells laid out along the tables part them: each
// table prints whole on one page and no page reaches into another's table; the tables stay where
// they stood.
TEST_F(DrawingPrintTest, CellLinesLaidAlongCloseTablesPrintEachWholeOnAPageOfItsOwn) {
    drawTables(40, 14, 56);
    std::vector<d::Box> before;
    for (int i = 1; i <= sheet->shapes().count(); ++i)
        before.push_back(sheet->shapes().item(i).visualBounds());
    const std::vector<xl::Rect> shared = shapePieces(*sheet);
    ASSERT_TRUE(shared[0].intersects(shared[1])) << "the default cells hold two tables";

    alignCellLinesWithShapes(*sheet);
    fit();
    const std::vector<xl::Rect> pieces = shapePieces(*sheet);
    for (std::size_t i = 0; i < pieces.size(); ++i)
        for (std::size_t j = i + 1; j < pieces.size(); ++j)
            ASSERT_FALSE(pieces[i].intersects(pieces[j])) << "tables " << i + 1 << ", " << j + 1;
    for (int i = 1; i <= sheet->shapes().count(); ++i) {
        const d::Box now = sheet->shapes().item(i).visualBounds();
        EXPECT_NEAR(now.left, before[std::size_t(i) - 1].left, 1e-6);
        EXPECT_NEAR(now.top, before[std::size_t(i) - 1].top, 1e-6);
        EXPECT_NEAR(now.width, before[std::size_t(i) - 1].width, 1e-6);
    }
    const std::vector<xl::Rect> pages = printedPages();
    ASSERT_GT(pages.size(), 1u);
    for (const xl::Rect& table : pieces) {
        EXPECT_EQ(std::count_if(pages.begin(), pages.end(),
                                [&](const xl::Rect& p) { return p.contains(table); }),
                  1)
            << "the table at row " << table.top << ", column " << table.left;
        EXPECT_EQ(std::count_if(pages.begin(), pages.end(),
                                [&](const xl::Rect& p) { return p.intersects(table); }),
                  1)
            << "the table at row " << table.top << ", column " << table.left;
    }
}

// The cells follow the shapes at every size: rows no higher than a row may be, rows and columns
// whole pixels, their lines at most a pixel from where the shapes' edges ask them.
TEST_F(DrawingPrintTest, CellLinesLaidAlongShapesFarApartKeepToTheSheetsLimits) {
    for (const auto& [left, top] : {std::pair{5.0, 10.0}, {2000.0, 1500.0}}) {
        d::Shape table = sheet->shapes().addShape(d::AutoShape::Rectangle, left, top, 30, 700);
        table.textFrame().characters().setText(u"1"_s);
    }
    alignCellLinesWithShapes(*sheet);
    const std::vector<xl::Rect> pieces = shapePieces(*sheet);
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_FALSE(pieces[0].intersects(pieces[1]));
    const d::GridGeometry grid = sheet->geometry();
    for (int r = 1; r <= pieces[1].bottom + 1; ++r)
        EXPECT_LE(sheet->rowHeight(r), 409) << "row " << r;
    for (const xl::Rect& piece : pieces) {
        const d::Box box = sheet->shapes().item(&piece == &pieces[0] ? 1 : 2).visualBounds();
        // The piece's cells hold the shape's ink with little room beside it.
        EXPECT_LE(grid.columnLeft(piece.left), box.left - 1);
        EXPECT_GE(grid.columnLeft(piece.left), box.left - 1 - 0.75 - 0.75);
        EXPECT_GE(grid.columnLeft(piece.right + 1), box.right() + 1);
        EXPECT_LE(grid.columnLeft(piece.right + 1), box.right() + 1 + 0.75 + 0.75);
        EXPECT_LE(grid.rowTop(piece.top), box.top - 1);
        EXPECT_GE(grid.rowTop(piece.top), box.top - 1 - 0.75 - 0.75);
        EXPECT_LE(grid.rowTop(piece.bottom + 1), box.bottom() + 1 + 0.75 + 0.75);
        EXPECT_GE(grid.rowTop(piece.bottom + 1), box.bottom() + 1);
    }
}

// A head table at the top of a wide floor plan (A4 landscape, the sheet's own margins), its
// columns of tables staggered so that no row is free across: gathered from the head table, the
// highest, the first page stood in the plan's middle and left a side on a page of its own;
// gathered from the leftmost table, two pages stand side by side.
TEST(DrawingPrint, APlanWhosePagesStartAtItsLeftTakesFewerPagesThanFromItsHead) {
    xl::Application app;
    const std::shared_ptr<xl::Worksheet> sheet = app.addWorkbook()->sheet(1);
    xl::PageSetup setup = sheet->pageSetup();
    setup.setPaperSize(xl::paper::kA4);
    setup.setOrientation(xl::PageOrientation::Landscape);
    d::Shape head = sheet->shapes().addShape(d::AutoShape::Rectangle, 600, 20, 150, 40);
    head.textFrame().characters().setText(u"高砂"_s);
    head.textFrame().characters().font().setSize(6);
    for (int column = 0; column < 10; ++column)
        for (int row = 0; row < 6; ++row) {
            d::Shape table = sheet->shapes().addShape(d::AutoShape::Oval, 20 + 85 * column,
                                                      100 + 85 * row + (column % 2) * 40, 50, 50);
            table.textFrame().characters().setText(QString::number(column * 6 + row + 1));
            table.textFrame().characters().font().setSize(6);
        }
    alignCellLinesWithShapes(*sheet);
    fitDrawingPrint(*sheet, shapePieces(*sheet), 100);
    std::vector<xl::Rect> pages;
    for (const QString& area : sheet->pageSetup().printArea().split(u','))
        pages.push_back(sheet->range(area).rect());
    for (const xl::Rect& table : shapePieces(*sheet))
        EXPECT_EQ(std::count_if(pages.begin(), pages.end(),
                                [&](const xl::Rect& p) { return p.intersects(table); }),
                  1);
    EXPECT_EQ(pages.size(), 2u);
}

// A formal dinner's 32 tables on a grid nine places wide and thirteen deep, read at 100 % only
// (names at 6 points): parted from its top and its left, the plan printed tables 4, 8 and 12 of
// its last rows on a fourth page a tenth used that the page above had room for. Such a page is
// shared with the page near it (the two parted anew) where that prints on no more pages: every
// table whole on one page of four, none little used where the page before has room (decisions:
// "A drawing's little-used page is shared with a page near it").
TEST_F(DrawingPrintTest, ALastRowOfTablesDoesNotStandAloneOnAPageThePageBeforeHadRoomFor) {
    const int places[][2] = {{11, 3}, {1, 9}, {10, 9}, {13, 9}, {10, 2}, {3, 6}, {2, 9},
                             {13, 6}, {6, 2}, {4, 5},  {6, 8},  {11, 9}, {9, 6}, {9, 8},
                             {8, 5},  {8, 4}, {12, 2}, {2, 6},  {12, 4}, {3, 7}, {7, 5},
                             {9, 7},  {3, 4}, {6, 7},  {8, 8},  {11, 5}, {6, 9}, {9, 1},
                             {13, 3}, {5, 9}, {10, 5}, {8, 6}}; // {row, column} from 1
    int number = 0;
    for (const auto& [row, column] : places) {
        d::Shape table = sheet->shapes().addShape(d::AutoShape::Rectangle, 20 + (column - 1) * 100,
                                                  20 + (row - 1) * 100, 50, 50);
        table.textFrame().characters().setText(QString::number(++number));
        table.textFrame().characters().font().setSize(6);
    }
    alignCellLinesWithShapes(*sheet);
    fitDrawingPrint(*sheet, shapePieces(*sheet), 100, onePagePapers());
    const xl::PageSetup setup = sheet->pageSetup();
    ASSERT_TRUE(setup.zoom());
    const std::vector<xl::Rect> pages = printedPages();
    EXPECT_LE(pages.size(), 4u);
    for (const xl::Rect& table : shapePieces(*sheet))
        EXPECT_EQ(std::count_if(pages.begin(), pages.end(),
                                [&](const xl::Rect& p) { return p.intersects(table); }),
                  1)
            << "the table at row " << table.top << ", column " << table.left;
    // Each page's cells on its paper, the columns as wide as another application prints them.
    const std::optional<printing::PaperSides> paper = printing::paperSides(setup.paperSize());
    ASSERT_TRUE(paper);
    const bool landscape = setup.orientation() == xl::PageOrientation::Landscape;
    const double paperWidth = landscape ? paper->longSide : paper->shortSide;
    const double paperHeight = landscape ? paper->shortSide : paper->longSide;
    std::vector<PaperUse> uses;
    for (const xl::Rect& p : pages) {
        double width = 0, height = 0;
        for (int c = p.left; c <= p.right; ++c)
            width += printing::printedColumnWidth(*sheet, c);
        for (int r = p.top; r <= p.bottom; ++r)
            height += sheet->rowHeight(r);
        const double down = height * *setup.zoom() / 100 / paperHeight;
        const double top = setup.topMargin() / paperHeight;
        uses.push_back({width * *setup.zoom() / 100 / paperWidth * down, top, top + down});
    }
    EXPECT_EQ(sparePages(uses), 0) << setup.printArea().toStdString();
}

// How a test's print takes its paper: each page's cells (the columns as wide as another
// application prints them) as shares of the paper, in print order.
std::vector<PaperUse> paperUses(xl::Worksheet& sheet, const std::vector<xl::Rect>& pages) {
    const xl::PageSetup setup = sheet.pageSetup();
    const std::optional<printing::PaperSides> paper = printing::paperSides(setup.paperSize());
    const bool landscape = setup.orientation() == xl::PageOrientation::Landscape;
    const double paperWidth = landscape ? paper->longSide : paper->shortSide;
    const double paperHeight = landscape ? paper->shortSide : paper->longSide;
    const double scale = setup.zoom().value_or(100) / 100.0;
    std::vector<PaperUse> uses;
    for (const xl::Rect& p : pages) {
        double width = 0, height = 0;
        for (int c = p.left; c <= p.right; ++c)
            width += printing::printedColumnWidth(sheet, c);
        for (int r = p.top; r <= p.bottom; ++r)
            height += sheet.rowHeight(r);
        const double down = height * scale / paperHeight;
        const double top = setup.topMargin() / paperHeight;
        uses.push_back({width * scale / paperWidth * down, top, top + down});
    }
    return uses;
}

// Each of `pieces` printed whole on exactly one of `pages` and on no other in part.
void expectEveryPieceWholeOnce(const std::vector<xl::Rect>& pages,
                               const std::vector<xl::Rect>& pieces) {
    for (const xl::Rect& piece : pieces) {
        EXPECT_EQ(std::count_if(pages.begin(), pages.end(),
                                [&](const xl::Rect& p) { return p.intersects(piece); }),
                  1)
            << "the piece at row " << piece.top << ", column " << piece.left;
        EXPECT_EQ(std::count_if(pages.begin(), pages.end(),
                                [&](const xl::Rect& p) { return p.contains(piece); }),
                  1)
            << "the piece at row " << piece.top << ", column " << piece.left;
    }
}

// A wide drawing whose text reads at 100 % alone: a row of 25 tables over a row of 11, eight
// columns of tables a page across. The four strips of columns it takes share the tables out,
// instead of the last one holding the last table alone.
TEST_F(DrawingPrintTest, AWideDrawingsStripsShareItsColumnsOutOverTheFewestPages) {
    for (const auto& [row, count] : {std::pair(0, 25), std::pair(1, 11)})
        for (int column = 0; column < count; ++column) {
            d::Shape table = sheet->shapes().addShape(d::AutoShape::Rectangle, 20 + column * 85,
                                                      20 + row * 85, 50, 50);
            table.textFrame().characters().setText(QString::number(row * 25 + column + 1));
            table.textFrame().characters().font().setSize(6);
        }
    alignCellLinesWithShapes(*sheet);
    fitDrawingPrint(*sheet, shapePieces(*sheet), 100, onePagePapers());
    ASSERT_EQ(sheet->pageSetup().zoom(), 100);
    const std::vector<xl::Rect> pages = printedPages();
    const std::vector<xl::Rect> pieces = shapePieces(*sheet);
    EXPECT_EQ(pages.size(), 4u) << sheet->pageSetup().printArea().toStdString();
    expectEveryPieceWholeOnce(pages, pieces);
    for (std::size_t i = 0; i < pages.size(); ++i)
        EXPECT_GE(std::count_if(pieces.begin(), pieces.end(),
                                [&](const xl::Rect& p) { return pages[i].contains(p); }),
                  5)
            << "page " << i + 1 << " of " << sheet->pageSetup().printArea().toStdString();
}

// Tables and head tables scattered over a floor plan a little larger than two pages, whose text
// reads at 100 % alone (a standard grid's plan of 18 tables): the pages cut between the tables
// leave no page little used that the page before had room for, on no more pages.
TEST_F(DrawingPrintTest, AScatteredPlansPagesCutBetweenItsTablesLeaveNoPageLittleUsed) {
    const double boxes[][4] = {
        {303.3, 2.8, 102.0, 41.1},  {28.3, 620.8, 56.7, 51.0},  {283.5, 65.2, 56.7, 51.0},
        {538.6, 858.9, 56.7, 51.0}, {368.5, 700.2, 56.7, 51.0}, {197.8, 1093.6, 313.1, 57.9},
        {113.4, 541.4, 56.7, 51.0}, {538.6, 700.2, 56.7, 51.0}, {453.1, 537.9, 227.7, 58.0},
        {623.6, 779.5, 56.7, 51.0}, {283.5, 144.6, 56.7, 51.0}, {113.4, 462.0, 56.7, 51.0},
        {198.4, 144.6, 56.7, 51.0}, {368.5, 462.0, 56.7, 51.0}, {28.3, 303.3, 56.7, 51.0},
        {368.5, 65.2, 56.7, 51.0},  {113.4, 78.0, 56.7, 104.9}, {198.4, 1017.6, 56.7, 51.0}};
    int number = 0;
    for (const auto& [left, top, width, height] : boxes) {
        d::Shape table =
            sheet->shapes().addShape(d::AutoShape::Rectangle, left, top, width, height);
        table.textFrame().characters().setText(QString::number(++number));
        table.textFrame().characters().font().setSize(6);
    }
    alignCellLinesWithShapes(*sheet);
    fitDrawingPrint(*sheet, shapePieces(*sheet), 100, onePagePapers());
    ASSERT_EQ(sheet->pageSetup().zoom(), 100);
    const std::vector<xl::Rect> pages = printedPages();
    EXPECT_LE(pages.size(), 3u);
    expectEveryPieceWholeOnce(pages, shapePieces(*sheet));
    EXPECT_EQ(sparePages(paperUses(*sheet, pages)), 0)
        << sheet->pageSetup().printArea().toStdString();
}

// The fewest pages first, then the largest scale that prints on them.
TEST_F(DrawingPrintTest, ThePagesAreTheFewestAtTheLargestScaleThatKeepsThem) {
    drawTables(25, 3);
    fit();
    ASSERT_TRUE(sheet->pageSetup().zoom());
    EXPECT_EQ(printedPages().size(), 2u) << "two pages across";
    EXPECT_GT(*sheet->pageSetup().zoom(), 38) << "larger than the least readable scale";
}

// Tables whose chairs reach into each other's columns leave no column free: the page parts
// where it cuts the fewest of them, and goes on.
TEST_F(DrawingPrintTest, PiecesThatLeaveNoFreeColumnAreCutWhereTheFewestAre) {
    drawTables(60, 1, 40);
    fit();
    EXPECT_GE(printedPages().size(), 2u);
}

// A name box of free seats prints nothing: no page is made for it alone.
TEST_F(DrawingPrintTest, AShapeThatPrintsNothingHoldsNoPage) {
    drawTables(25, 3);
    d::Shape empty = sheet->shapes().addTextbox(d::TextOrientation::Horizontal, 4000, 20, 180, 50);
    empty.textFrame().characters().setText(u"\n\n\n"_s);
    empty.fill().setVisible(false);
    empty.line().setVisible(false);
    EXPECT_EQ(shapePieces(*sheet).size(), 75u);
    fit();
    EXPECT_EQ(printedPages().size(), 2u);
}

// Nine hundred pages are too many areas for a print area's name: one area broken into its pages.
TEST_F(DrawingPrintTest, PagesTooManyForAListOfAreasAreBrokenInOneArea) {
    drawTables(30, 30, 2000);
    fit();
    const std::vector<xl::Rect> areas = printedPages();
    ASSERT_EQ(areas.size(), 1u);
    EXPECT_EQ(areas.front().topLeft(), (xl::CellPos{1, 1}));
    // The portrait pages, taller, hold two of the rows of tables a page down at 38 %.
    EXPECT_EQ(sheet->pageSetup().orientation(), xl::PageOrientation::Portrait);
    EXPECT_GE(sheet->vPageBreaks().count(), 29);
    EXPECT_GE(sheet->hPageBreaks().count(), 14);
    EXPECT_EQ(sheet->pageSetup().order(), xl::PageOrder::OverThenDown);
}

TEST_F(DrawingPrintTest, ALayoutLaidOutAgainIsLaidOutForItsNewShapesAlone) {
    drawTables(30, 30, 2000);
    fit();
    ASSERT_GT(sheet->vPageBreaks().count(), 0);
    for (int i = sheet->shapes().count(); i > 8; --i)
        sheet->shapes().item(i).remove();
    for (int i = 1; i <= 8; ++i)
        sheet->shapes().item(i).setLeft(20 + 60 * i);
    for (int i = 1; i <= 8; ++i)
        sheet->shapes().item(i).setTop(20);
    fit();
    EXPECT_EQ(sheet->hPageBreaks().count() + sheet->vPageBreaks().count(), 0);
    EXPECT_FALSE(sheet->pageSetup().zoom());
}

TEST_F(DrawingPrintTest, ASheetWithoutPiecesPrintsItsUsedAreaOnOnePage) {
    sheet->pageSetup().setPrintArea(u"$B$2:$BE$39"_s);
    sheet->pageSetup().setZoom(70);
    fitDrawingPrint(*sheet, {}, 38);
    EXPECT_EQ(sheet->pageSetup().printArea(), QString());
    EXPECT_FALSE(sheet->pageSetup().zoom());
}

} // namespace
} // namespace seatblocks
