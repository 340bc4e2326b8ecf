// The one-sheet copies from which each printed sheet is printed: LibreOffice prints every visible
// sheet and the print area of a hidden one, so each copy shows its sheet alone, active, with its
// print area and titles, and no other sheet keeps a print area or titles.

#include "tools/printdemos/SheetPrinting.h"

#include "install/Installation.h"
#include "support/InstalledWorkbooks.h"
#include "support/LibreOffice.h"
#include "support/PdfMeasures.h"
#include "tools/printdemos/PrintedSheets.h"
#include "xl/drawing/Shapes.h"
#include "xl/io/XlsxFileHandler.h"
#include "xl/model/Application.h"
#include "xl/model/PageBreaks.h"
#include "xl/model/PageSetup.h"
#include "xl/model/RangeFormat.h"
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
    // Something in each area and in the rows a break parts off below, so that each prints a page.
    for (const auto& [row, column] : {std::pair{1, 1}, std::pair{3, 1}, std::pair{10, 6}})
        sheet.cells(row, column).setValue(u"値"_s);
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

// A sheet printed from a row of areas of 2 rows and 3 columns, an empty column between them, each
// area what one case puts on it. LibreOffice prints no page for an area that prints nothing, and
// the verdicts match the areas to the pages that print.
struct EmptyAreaCase {
    const char* what;
    bool prints;
};
constexpr EmptyAreaCase kEmptyAreaCases[] = {
    {"a value", true},
    {"nothing", false},
    {"a border and nothing in it", true},
    {"a fill and nothing in it", false},
    {"a formula of an empty text", true},
    {"a drawing over it", true},
    {"a merged area begun left of it, reaching into it", true},
    {"a text left of it running over into it", true},
    {"a text left of it too short to reach it", false},
};

xl::Rect emptyCaseArea(int i) {
    return {1, 1 + 4 * i, 2, 3 + 4 * i};
}

// The sheet of kEmptyAreaCases, its print area their list of areas.
void writeEmptyAreaCases(xl::Worksheet& sheet) {
    sheet.columns(u"A:AO"_s).setColumnWidth(3.5);
    sheet.rows(u"1:2"_s).setRowHeight(20);
    QStringList areas;
    for (int i = 0; i < int(std::size(kEmptyAreaCases)); ++i) {
        const xl::Rect a = emptyCaseArea(i);
        const xl::Range range =
            sheet.range(sheet.cells(a.top, a.left), sheet.cells(a.bottom, a.right));
        areas << range.address();
        switch (i) {
        case 0:
            sheet.cells(1, a.left).setValue(u"値"_s);
            break;
        case 2:
            range.borders().setLineStyle(xl::LineStyle::Continuous);
            break;
        case 3:
            range.interior().setColor(0xCCFFFF);
            break;
        case 4:
            sheet.cells(2, a.left + 1).setFormula(u"=\"\""_s);
            break;
        case 5: {
            const double column = sheet.columnWidthPoints(1);
            sheet.shapes().addShape(1, column * (a.left - 1 + 0.5), 5, column * 1.5, 10);
            break;
        }
        case 6:
            sheet.addMerge({1, a.left - 1, 1, a.left + 1});
            sheet.cells(1, a.left - 1).setValue(u"結"_s);
            break;
        case 7:
            sheet.cells(2, a.left - 1).setValue(u"右へはみ出す見出しの文字"_s);
            break;
        case 8:
            sheet.cells(2, a.left - 1).setValue(u"a"_s);
            break;
        default:
            break;
        }
    }
    xl::PageSetup setup = sheet.pageSetup();
    setup.setZoom(100);
    setup.setPrintArea(areas.join(u','));
}

TEST(AreaPagesOf, AnAreaThatPrintsNothingHasNoPage) {
    xl::Application app;
    const std::shared_ptr<xl::Workbook> book = app.addWorkbook();
    xl::Worksheet& sheet = *book->sheet(1);
    writeEmptyAreaCases(sheet);
    const std::optional<printdemos::AreaPages> pages = printdemos::areaPagesOf(sheet);
    ASSERT_TRUE(pages);
    std::vector<xl::Rect> printing;
    for (int i = 0; i < int(std::size(kEmptyAreaCases)); ++i) {
        const xl::Rect a = emptyCaseArea(i);
        EXPECT_EQ(!printdemos::printsNothing(sheet, a, pages->wholes), kEmptyAreaCases[i].prints)
            << kEmptyAreaCases[i].what;
        if (kEmptyAreaCases[i].prints)
            printing.push_back(a);
    }
    EXPECT_EQ(pages->areas, printing);
}

// LibreOffice prints the pages AreaPagesOf keeps, and no other.
TEST(AreaPagesOf, LibreOfficePrintsAPageForEveryAreaKeptAndNoOther) {
    if (!testsupport::libreOfficeAvailable() || !testsupport::pdfMeasuringToolsAvailable())
        GTEST_SKIP() << "LibreOffice or poppler is missing";
    const QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(u"areas.xlsx"_s);
    std::size_t kept = 0;
    {
        const auto engine = xl::io::makeApplication();
        const std::shared_ptr<xl::Workbook> book = engine->addWorkbook();
        writeEmptyAreaCases(*book->sheet(1));
        kept = printdemos::areaPagesOf(*book->sheet(1))->areas.size();
        book->saveAs(path);
        book->close();
    }
    const QStringList unprinted = printdemos::printCopies({path}, folder.path(), 1);
    ASSERT_TRUE(unprinted.isEmpty()) << unprinted.join(u'\n').toStdString();
    const QList<testsupport::PdfPage> pages =
        testsupport::measurePdf(QDir(folder.path()).filePath(u"areas.pdf"_s));
    EXPECT_EQ(std::size_t(pages.size()), kept);
    std::size_t printing = 0;
    for (const EmptyAreaCase& c : kEmptyAreaCases)
        printing += c.prints;
    EXPECT_EQ(kept, printing);
}

} // namespace
