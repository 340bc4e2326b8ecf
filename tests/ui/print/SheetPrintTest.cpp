// How a sheet's print is cut into pages: its paper, margins, scale or fit, manual and automatic
// breaks, repeated titles, hidden rows, several print areas, page order and centring.

#include "ui/print/SheetPrint.h"

#include "ui/print/PaperSizes.h"
#include "xl/model/Application.h"
#include "xl/model/PageSetup.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QProcess>
#include <QProcessEnvironment>
#include <cstdio>
#include <gtest/gtest.h>
#include <optional>

using namespace ui;
using namespace Qt::StringLiterals;

namespace {

// A sheet without a print area prints from A1 to its last used cell (docs/decisions.md, "What a
// sheet's print takes from its page setup, and what it leaves"): the cases fill their last cell.
// On A4 upright with the default margins (0.7 in at the sides, 0.75 in above and below) the
// part inside them is 494.5 by 733.9 points: 9 standard columns of 54 points, 54 rows of 13.5.
constexpr int kColumnsPerPage = 9;
constexpr int kRowsPerPage = 54;

class SheetPrintTest : public ::testing::Test {
protected:
    xl::Application app;
    std::shared_ptr<xl::Workbook> book = app.addWorkbook();
    std::shared_ptr<xl::Worksheet> sheet = book->sheet(1);
    xl::PageSetup setup = sheet->pageSetup();

    // The engine's own column widths, so that the figures do not hang on the system's fonts.
    SheetPrint print() const { return SheetPrint(*sheet, 1.0); }
    void fill(const QString& cell) { sheet->range(cell).setValue(xl::Value(1)); }

    static std::vector<xl::Rect> cellsOf(const SheetPrint& p) {
        std::vector<xl::Rect> cells;
        for (const SheetPage& page : p.pages())
            cells.push_back(page.cells);
        return cells;
    }
};

} // namespace

TEST_F(SheetPrintTest, AnEmptySheetPrintsNoPage) {
    EXPECT_TRUE(print().pages().empty());
}

TEST_F(SheetPrintTest, PagesBreakWhereTheNextColumnOrRowWouldPassTheMargins) {
    fill(u"A1"_s);
    fill(u"T120"_s);
    const SheetPrint p = print();
    EXPECT_NEAR(p.printable().width(), 595.28 - 2 * 0.7 * 72, 0.1);
    ASSERT_EQ(p.pages().size(), 9u);
    // Down, then over: the first column of pages before the second.
    EXPECT_EQ(p.pages()[0].cells, (xl::Rect{1, 1, kRowsPerPage, kColumnsPerPage}));
    EXPECT_EQ(p.pages()[1].cells, (xl::Rect{55, 1, 108, 9}));
    EXPECT_EQ(p.pages()[2].cells, (xl::Rect{109, 1, 120, 9}));
    EXPECT_EQ(p.pages()[3].cells, (xl::Rect{1, 10, 54, 18}));
    EXPECT_EQ(p.pages()[8].cells, (xl::Rect{109, 19, 120, 20}));
    EXPECT_EQ(p.pages()[8].number, 9);
    EXPECT_EQ(p.pages()[0].origin, p.printable().topLeft());
}

TEST_F(SheetPrintTest, TheScaleSetsHowMuchAPageHolds) {
    fill(u"T120"_s);
    struct Case {
        int zoom;
        std::size_t pages;
        xl::Rect first;
    };
    // 10 % and 400 % are the bounds; a zoom beyond them prints at the bound.
    for (const Case& c : {Case{50, 4, {1, 1, 108, 18}}, Case{400, 100, {1, 1, 13, 2}},
                          Case{10, 1, {1, 1, 120, 20}}}) {
        setup.setZoom(c.zoom);
        const SheetPrint p = print();
        EXPECT_DOUBLE_EQ(p.scale(), c.zoom / 100.0);
        EXPECT_EQ(p.pages().size(), c.pages) << c.zoom;
        EXPECT_EQ(p.pages().front().cells, c.first) << c.zoom;
    }
}

TEST_F(SheetPrintTest, FittedToOnePageWideTheScaleIsTheLargestWholePercentThatFits) {
    fill(u"T120"_s);
    setup.setZoom(std::nullopt);
    setup.setFitToPagesWide(1);
    setup.setFitToPagesTall(std::nullopt);
    const SheetPrint p = print();
    // 20 columns of 54 points in 494.5: 45.8 %.
    EXPECT_DOUBLE_EQ(p.scale(), 0.45);
    for (const SheetPage& page : p.pages())
        EXPECT_EQ(page.cells.right, 20);
    EXPECT_EQ(p.pages().size(), 1u);
}

TEST_F(SheetPrintTest, ManualBreaksStartPagesAndOverThenDownOrdersThem) {
    setup.setPrintArea(u"A1:F20"_s);
    sheet->features().page.rowBreaks = {10};
    sheet->features().page.columnBreaks = {5};
    sheet->features().page.order = xl::PageOrder::OverThenDown;
    EXPECT_EQ(cellsOf(print()),
              (std::vector<xl::Rect>{{1, 1, 9, 4}, {1, 5, 9, 6}, {10, 1, 20, 4}, {10, 5, 20, 6}}));
}

TEST_F(SheetPrintTest, EachPrintAreaStartsPagesOfItsOwn) {
    setup.setPrintArea(u"A1:B5,D3:E4"_s);
    EXPECT_EQ(cellsOf(print()), (std::vector<xl::Rect>{{1, 1, 5, 2}, {3, 4, 4, 5}}));
}

TEST_F(SheetPrintTest, HiddenRowsTakeNoRoom) {
    fill(u"A200"_s);
    sheet->rows(u"2:50"_s).setHidden(true);
    EXPECT_EQ(print().pages().front().cells.bottom, kRowsPerPage + 49);
}

TEST_F(SheetPrintTest, TitleRowsRepeatOnThePagesBelowThemAndTakeTheirRoom) {
    fill(u"A200"_s);
    setup.setPrintTitleRows(u"$1:$2"_s);
    const SheetPrint p = print();
    ASSERT_GE(p.pages().size(), 2u);
    // The first page holds the titles where they stand.
    EXPECT_FALSE(p.pages()[0].titleRows);
    EXPECT_EQ(p.pages()[0].cells, (xl::Rect{1, 1, kRowsPerPage, 1}));
    ASSERT_TRUE(p.pages()[1].titleRows);
    EXPECT_EQ(*p.pages()[1].titleRows, (Band{1, 2}));
    EXPECT_EQ(p.pages()[1].cells, (xl::Rect{55, 1, 55 + kRowsPerPage - 3, 1}));
    EXPECT_DOUBLE_EQ(p.extent(p.pages()[1]).height(), kRowsPerPage * 13.5);
}

TEST_F(SheetPrintTest, CentringAndOrientationPlaceThePage) {
    fill(u"B2"_s);
    setup.setCenterHorizontally(true);
    setup.setCenterVertically(true);
    setup.setOrientation(xl::PageOrientation::Landscape);
    const SheetPrint p = print();
    EXPECT_GT(p.paper().width(), p.paper().height());
    const QSizeF size = p.extent(p.pages().front());
    const QPointF origin = p.pages().front().origin;
    EXPECT_NEAR(origin.x(), p.printable().center().x() - size.width() / 2, 1e-9);
    EXPECT_NEAR(origin.y(), p.printable().center().y() - size.height() / 2, 1e-9);
}

// docs/decisions.md, "What a sheet's print takes from its page setup, and what it leaves".
TEST_F(SheetPrintTest, APaperTheFormatDoesNotNamePrintsOnA4) {
    fill(u"A1"_s);
    sheet->features().page.paperSize = 999;
    EXPECT_EQ(print().paper(), *paperPoints(xl::paper::kA4));
    EXPECT_NEAR(paperPoints(xl::paper::kB4)->height(), 364 * 72 / 25.4, 1e-9);
}

TEST_F(SheetPrintTest, ASheetOfEveryColumnPrintsInBandsOfWholeColumns) {
    fill(u"A1"_s);
    fill(u"XFD1"_s);
    const SheetPrint p = print();
    EXPECT_EQ(p.pages().size(),
              std::size_t((xl::kMaxColumns + kColumnsPerPage - 1) / kColumnsPerPage));
    EXPECT_EQ(p.pages().back().cells.right, xl::kMaxColumns);
}

// docs/decisions.md, "Printed columns are measured in the digits of the font the system finds".
TEST_F(SheetPrintTest, WiderPrintedColumnsFillAPageSooner) {
    fill(u"T1"_s);
    // Digits a sixth wider: 8 × 9.33 + 5 pixels, up to 80, 60 points a column, 8 to the page.
    EXPECT_EQ(SheetPrint(*sheet, 7.0 / 6).pages().front().cells.right, 8);
    // Columns of a width of their own, 72 pixels, a sixth wider: 63 points a column, 7 to the
    // page.
    for (int c = 1; c <= 20; ++c)
        sheet->columnPropsForWrite(c).width = 8.38;
    EXPECT_EQ(SheetPrint(*sheet, 7.0 / 6).pages().front().cells.right, 7);
}

// The same: a column of the sheet's standard width, which the file makes of its base width in
// digits and 5 pixels of padding rounded up to 8 pixels, widens in those digits alone, as
// LibreOffice prints it; a column of a width of its own, and a standard width the file gives,
// widen whole.
TEST_F(SheetPrintTest, StandardColumnsWidenInTheDigitsOfTheirBaseWidth) {
    struct Case {
        double scale;
        std::optional<double> ownWidth; // column A's, in characters
        std::optional<int> base;        // the file's base width
        std::optional<double> standard; // the file's default width, in characters
        double printed;                 // column A, in points
    };
    const Case cases[] = {
        {1.0, {}, {}, {}, 54},          // 72 pixels, the engine's own
        {1.1625, {}, {}, {}, 60},       // 8 × 9.3 + 5 = 79.4, up to 80 pixels
        {1.5, {}, {}, {}, 78},          // 8 × 12 + 5 = 101, up to 104 pixels
        {1.1625, {}, 10, {}, 78},       // 10 × 9.3 + 5 = 98, up to 104 pixels
        {1.1625, 8.38, {}, {}, 62.775}, // 72 pixels of its own, widened whole
        {1.1625, {}, {}, 12.0, 88.059}, // 101 pixels the file gives, widened whole
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.scale << " " << c.ownWidth.value_or(-1) << " "
                                        << c.base.value_or(-1) << " " << c.standard.value_or(-1));
        sheet->kept().attributes.erase(u"sheetFormatPr"_s);
        if (c.base)
            sheet->kept().attributes[u"sheetFormatPr"_s] = {
                {u"baseColWidth"_s, QString::number(*c.base)}};
        sheet->setStandardWidth(c.standard.value_or(xl::standardWidthFromBase(c.base.value_or(8))));
        sheet->columnPropsForWrite(1).width = c.ownWidth.value_or(-1);
        fill(u"B1"_s);
        const SheetPrint p(*sheet, c.scale);
        const SheetAxis& columns = p.layout().columns();
        EXPECT_NEAR(columns.start(2) - columns.start(1), c.printed, 0.01);
    }
}

TEST_F(SheetPrintTest, PrintedHeadingsTakeTheirRoomOnEveryPage) {
    fill(u"A200"_s);
    setup.setPrintGridlines(true);
    sheet->features().page.printHeadings = true;
    const SheetPrint p = print();
    // A row of column letters above the cells: one row fewer to the page.
    EXPECT_EQ(p.headings().height(), 13.5);
    EXPECT_GT(p.headings().width(), 0);
    EXPECT_EQ(p.pages().front().cells.bottom, kRowsPerPage - 1);
    EXPECT_DOUBLE_EQ(p.extent(p.pages().front()).width(), p.headings().width() + 54);
}

// A sheet without a print area prints the columns its texts run on into, as LibreOffice prints
// it, so that no page edge cuts a title: 20 full-width characters of 11 points from A1 end in
// column E (the text and its padding, 224 points; columns of 54), unless a cell beside stops
// them or the text wraps.
TEST_F(SheetPrintTest, APrintWithoutAPrintAreaTakesInTheColumnsItsTextsRunInto) {
    const QString title = QString(20, QChar(u'漢'));
    sheet->range(u"A1"_s).setValue(xl::Value(title));
    fill(u"B3"_s);
    ASSERT_EQ(print().areas().size(), 1u);
    EXPECT_EQ(print().areas().front().right, 5);
    fill(u"C1"_s);
    EXPECT_EQ(print().areas().front().right, 3) << "C1 stops the text";
    sheet->range(u"C1"_s).clearContents();
    sheet->range(u"A1"_s).setWrapText(true);
    EXPECT_EQ(print().areas().front().right, 2) << "a wrapped text stays in its cell";
}

// A column prints as wide in every locale: the stand-in for a default font the system lacks is the
// one it finds for no language, not the one the user's language prefers (Noto Sans CJK JP for
// ＭＳ Ｐゴシック under ja_JP, whose digits are narrower), so that a planner's Japanese desktop
// prints the pages LibreOffice prints (docs/decisions.md, "Printed columns are measured in the
// digits of the font the system finds"). The font configuration reads the locale once, when first
// asked: each locale is measured by this program run anew under it.
TEST(PrintedColumnScaleTest, IsTheSameInEveryLocale) {
    xl::Application app;
    const auto book = app.addWorkbook();
    const double scale = printedColumnScale(*book->sheet(1));
    if (qEnvironmentVariableIsSet("FESTERIA_MEASURE_COLUMN_SCALE")) {
        std::printf("column scale %.9f\n", scale);
        return;
    }
    const QString fontName = book->styles().font(0).name;
    if (QFontDatabase::hasFamily(fontName))
        GTEST_SKIP() << "the system has the default font itself; no stand-in is chosen";
    const auto measuredUnder = [](const QString& locale) {
        QProcess run;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(u"LC_ALL"_s);
        // The child runs this one test whatever shard of the suite the parent runs in.
        for (const QString& variable : {u"GTEST_SHARD_INDEX"_s, u"GTEST_TOTAL_SHARDS"_s,
                                        u"GTEST_SHARD_STATUS_FILE"_s, u"GTEST_OUTPUT"_s})
            environment.remove(variable);
        environment.insert(u"LANG"_s, locale);
        environment.insert(u"FESTERIA_MEASURE_COLUMN_SCALE"_s, u"1"_s);
        run.setProcessEnvironment(environment);
        run.start(QCoreApplication::applicationFilePath(),
                  {u"--gtest_filter=PrintedColumnScaleTest.IsTheSameInEveryLocale"_s});
        if (!run.waitForFinished(-1))
            return QString();
        const QString output = QString::fromLocal8Bit(run.readAllStandardOutput());
        const qsizetype at = output.indexOf(u"column scale "_s);
        return at < 0 ? QString() : output.mid(at).section(u'\n', 0, 0);
    };
    const QString plain = measuredUnder(u"C.UTF-8"_s);
    ASSERT_FALSE(plain.isEmpty());
    // Not zh_CN: the system's own rules for Chinese put a Chinese face first whatever the
    // language asked (docs/decisions.md, as above).
    for (const QString& locale : {u"ja_JP.UTF-8"_s, u"en_US.UTF-8"_s, u"ko_KR.UTF-8"_s})
        EXPECT_EQ(measuredUnder(locale).toStdString(), plain.toStdString()) << locale.toStdString();
}
