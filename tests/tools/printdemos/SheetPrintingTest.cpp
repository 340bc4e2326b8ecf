// The one-sheet copies from which each printed sheet is printed: LibreOffice prints every visible
// sheet and the print area of a hidden one, so each copy shows its sheet alone, active, with its
// print area and titles, and no other sheet keeps a print area or titles.

#include "tools/printdemos/SheetPrinting.h"

#include "install/Installation.h"
#include "support/InstalledWorkbooks.h"
#include "tools/printdemos/PrintedSheets.h"
#include "xl/drawing/Shapes.h"
#include "xl/io/XlsxFileHandler.h"
#include "xl/model/Application.h"
#include "xl/model/PageBreaks.h"
#include "xl/model/PageSetup.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QString kDemo = u"Demo-婚礼-配列型.xlsx"_s;

TEST(OneSheetCopies, EachCopyShowsAndPrintsItsSheetAloneWithItsPrintArea) {
    const QTemporaryDir folder;
    const QString event = QDir(folder.path()).filePath(kDemo);
    QStringList printed;
    QString guestArea;
    QString seatArea;
    {
        const auto engine = xl::io::makeApplication();
        const auto demo = testsupport::openInstalled(*engine, kDemo, event);
        demo->save();
        printed = printdemos::printedSheetsOf(*demo);
        guestArea = demo->sheet(u"2.招待者一覧"_s)->pageSetup().printArea();
        seatArea = demo->sheet(u"3.席次入力"_s)->pageSetup().printArea();
        demo->close();
    }
    ASSERT_FALSE(guestArea.isEmpty());
    ASSERT_FALSE(seatArea.isEmpty());
    ASSERT_TRUE(printed.contains(u"2.招待者一覧"_s));
    ASSERT_TRUE(printed.contains(u"3.席次入力"_s));
    EXPECT_FALSE(printed.contains(u"8.ﾃｰﾌﾞﾙ属性"_s)) << "the program's own store is not printed";
    EXPECT_FALSE(printed.contains(u"操作ガイド"_s));
    const QStringList copies = printdemos::oneSheetCopies(
        event, {{u"2.招待者一覧"_s, u"guests"_s}, {u"3.席次入力"_s, u"seats"_s}}, folder.path());
    ASSERT_EQ(copies.size(), 2);
    const auto engine = xl::io::makeApplication();
    for (const auto& [copy, shown, area] : {std::tuple{copies[0], u"2.招待者一覧"_s, guestArea},
                                            std::tuple{copies[1], u"3.席次入力"_s, seatArea}}) {
        EXPECT_EQ(QFileInfo(copy).fileName(),
                  (shown == u"2.招待者一覧"_s ? u"guests.xlsx"_s : u"seats.xlsx"_s));
        const auto book = engine->open(copy);
        EXPECT_EQ(printdemos::filledSheetsOf(*book), QStringList{shown});
        EXPECT_EQ(book->activeSheet()->name(), shown);
        for (const auto& sheet : book->sheets()) {
            const xl::PageSetup page = sheet->pageSetup();
            if (sheet->name() == shown) {
                EXPECT_EQ(page.printArea(), area);
                continue;
            }
            EXPECT_NE(sheet->visible(), xl::SheetVisibility::Visible)
                << sheet->name().toStdString();
            EXPECT_EQ(page.printArea(), QString()) << sheet->name().toStdString();
            EXPECT_EQ(page.printTitleRows(), QString()) << sheet->name().toStdString();
        }
        book->close();
    }
}

} // namespace

namespace {

// A sheet printed from a list of areas at a fixed scale tells the verdicts each page's cells (an
// area parted by its manual breaks) and what they measure on paper; a sheet of one area, or fitted
// to pages, tells nothing, as its pages are the printing application's.
TEST(AreaPagesOf, TheAreasAndTheirCellsOnPaperAtTheSheetsScale) {
    xl::Application app;
    const std::shared_ptr<xl::Workbook> book = app.addWorkbook();
    xl::Worksheet& sheet = *book->sheet(1);
    sheet.columns(u"A:H"_s).setColumnWidth(3.5);
    sheet.rows(u"1:20"_s).setRowHeight(20);
    sheet.rows(u"5:9"_s).setHidden(true);
    xl::PageSetup setup = sheet.pageSetup();
    setup.setZoom(50);
    setup.setPrintArea(u"$A$1:$C$4,$F$10:$H$12"_s);
    const std::optional<printdemos::AreaPages> pages = printdemos::areaPagesOf(sheet);
    ASSERT_TRUE(pages);
    ASSERT_EQ(pages->areas.size(), 2U);
    EXPECT_EQ(pages->areas[1].top, 10);
    EXPECT_EQ(pages->areas[1].left, 6);
    const xl::Rect both = pages->areas[0].united(pages->areas[1]);
    EXPECT_DOUBLE_EQ(pages->widthOf(both), 8 * sheet.columnWidthPoints(1) / 2);
    EXPECT_DOUBLE_EQ(pages->heightOf(both), (12 - 5) * 20 / 2.0) << "the hidden rows print none";
    EXPECT_TRUE(pages->wholes.empty());

    // What no page may part: a merged area, and a drawing by the cells it stands over (from the
    // middle of B2 to the right edge of D3).
    sheet.addMerge({11, 6, 11, 7});
    const double column = sheet.columnWidthPoints(1);
    sheet.shapes().addShape(1, column * 1.5, 20 + 5, column * 2.5, 20 + 15);
    const std::optional<printdemos::AreaPages> withWholes = printdemos::areaPagesOf(sheet);
    ASSERT_TRUE(withWholes);
    const std::vector<xl::Rect> wholes{{11, 6, 11, 7}, {2, 2, 3, 4}};
    EXPECT_EQ(withWholes->wholes, wholes);

    // An area parted by a manual break prints on two pages.
    sheet.hPageBreaks().add(sheet.cells(3, 1));
    const std::optional<printdemos::AreaPages> parted = printdemos::areaPagesOf(sheet);
    ASSERT_TRUE(parted);
    ASSERT_EQ(parted->areas.size(), 3U);
    EXPECT_EQ(parted->areas[0].bottom, 2);
    EXPECT_EQ(parted->areas[1].top, 3);
    EXPECT_EQ(parted->areas[1].bottom, 4);

    setup.setPrintArea(u"$A$1:$C$4"_s);
    EXPECT_FALSE(printdemos::areaPagesOf(sheet));
    setup.setPrintArea(u"$A$1:$C$4,$F$10:$H$12"_s);
    setup.setZoom(std::nullopt); // fitted to pages
    EXPECT_FALSE(printdemos::areaPagesOf(sheet));
}

// The columns a chart's band may be parted anew at: where its pages begin, and every step of the
// pitch on which the pages that begin where another ends stand; a page ends as many empty columns
// before the next as every page leaves.
TEST(MeasureBlockColumns, ThePagesFirstColumnsAndThePitchTheyStandOn) {
    struct PitchCase {
        const char* what;
        std::vector<xl::Rect> areas;
        std::vector<int> starts;
        int spacer;
    };
    const PitchCase cases[] = {
        {"blocks of 10 columns, one empty between: pages of one, two and one",
         {{1, 1, 10, 10}, {1, 12, 10, 32}, {1, 34, 10, 43}},
         {1, 12, 23, 34},
         1},
        {"a piece of a drawing on a page of its own, off the pitch: only the pages' columns",
         {{1, 1, 10, 21}, {1, 23, 10, 43}, {11, 30, 12, 31}},
         {1, 23, 30},
         1},
        {"one column of pages: none to part at but its own",
         {{1, 3, 10, 20}, {11, 3, 20, 20}},
         {3},
         0},
    };
    for (const PitchCase& c : cases) {
        printdemos::AreaPages pages{c.areas, {}, {}, {}, 0, {}};
        printdemos::measureBlockColumns(pages);
        EXPECT_EQ(pages.pageStarts, c.starts) << c.what;
        EXPECT_EQ(pages.spacerColumns, c.spacer) << c.what;
    }
}

} // namespace
