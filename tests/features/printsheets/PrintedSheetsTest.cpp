// The print sheets as a planner holds them: built on whole events, each printed alone by
// LibreOffice in the Japanese locale and read back from the PDF. A small wedding's chart, serving
// table and gift order each take one page, every word readable and every guest's name larger;
// a large event's chart and serving table take as many pages as they need, each page whole tables
// in reading order; the three-page layout's sheets likewise.

#include "PrintFixture.h"
#include "features/printsheets/PrintPages.h"
#include "support/LibreOffice.h"
#include "support/PdfMeasures.h"
#include "workbook/binding/SheetNames.h"
#include "xl/io/XlsxFileHandler.h"
#include "xl/model/Names.h"
#include "xl/model/PageSetup.h"
#include "xl/model/Range.h"
#include "xl/model/RangeFormat.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <map>
#include <ostream>
#include <set>
#include <vector>

using namespace Qt::StringLiterals;

namespace printsheets::testing {
namespace {

namespace n = binding::names;

const PrintSheet kSheets[] = {PrintSheet::Chart, PrintSheet::Serving, PrintSheet::GiftOrder};

// The type size a word prints at: LibreOffice's word boxes are 1.30 times as high as the type.
double typeSize(const testsupport::PdfWord& w) {
    return w.height() / 1.30;
}

int pageCount(const QString& pdf) {
    return int(testsupport::measurePdf(pdf).size());
}

// Every part of the guests' names as the PDF's words show them.
std::set<QString> nameWords(const FixtureEvent& shape) {
    std::set<QString> words;
    for (const install::DemoGuest& g : shape.event.guests) {
        words.insert(g.name.surname);
        words.insert(g.name.givenName);
    }
    return words;
}

// The event's print sheets, each printed alone.
class PrintedSheets : public PrintFixture {
protected:
    explicit PrintedSheets(const FixtureEvent& shape, bool threePages = false)
        : PrintFixture(shape)
        , names_(nameWords(shape)) {
        if (threePages) {
            PrintBook book = controller->book();
            book.layout = PrintLayout::threePages();
            controller = std::make_unique<PrintSheets>(book, prompt);
        }
    }

    // Builds the three sheets and prints each alone; the PDFs by sheet.
    std::map<PrintSheet, QString> buildAndPrint() {
        open();
        for (PrintSheet s : kSheets)
            EXPECT_TRUE(buildConfirmed(s));
        const QString whole = dir_.filePath(u"event.xlsx"_s);
        event->saveAs(whole);
        std::map<PrintSheet, QString> copies;
        auto reader = xl::io::makeApplication();
        for (PrintSheet s : kSheets) {
            auto book = reader->open(whole);
            const QString sheetName = controller->sheetName(s);
            book->setActiveSheet(*book->sheet(sheetName));
            for (int i = 1; i <= book->sheetCount(); ++i) {
                xl::Worksheet& other = *book->sheet(i);
                if (other.name() == sheetName)
                    continue;
                other.setVisible(xl::SheetVisibility::Hidden);
                other.pageSetup().setPrintArea(QString()); // LibreOffice prints a hidden one's
                other.pageSetup().setPrintTitleRows(QString());
            }
            copies[s] = dir_.filePath(u"sheet%1.xlsx"_s.arg(int(s)));
            book->saveAs(copies[s]);
            book->close(false);
        }
        QStringList inputs;
        for (const auto& [s, file] : copies)
            inputs << file;
        const QString log = testsupport::convertWithLibreOffice(inputs, u"pdf"_s, dir_.path());
        std::map<PrintSheet, QString> pdfs;
        for (const auto& [s, file] : copies) {
            pdfs[s] = dir_.filePath(QFileInfo(file).completeBaseName() + u".pdf"_s);
            EXPECT_TRUE(QFile::exists(pdfs[s])) << log.toStdString();
        }
        return pdfs;
    }

    // No word under 6 points, no guest's name under 8, no "###", no blank page.
    void expectReadable(const QString& pdf, const char* what, bool withNames = true) const {
        int names = 0;
        for (const testsupport::PdfPage& page : testsupport::measurePdf(pdf)) {
            EXPECT_FALSE(page.blank()) << what << " page " << page.number;
            EXPECT_EQ(page.hashes(), 0) << what << " page " << page.number;
            for (const testsupport::PdfWord& w : page.words) {
                EXPECT_GE(typeSize(w), 6.0)
                    << what << " page " << page.number << ": " << w.text.toStdString();
                if (names_.contains(w.text)) {
                    ++names;
                    EXPECT_GE(w.height(), 8.0)
                        << what << " page " << page.number << ": " << w.text.toStdString();
                }
            }
        }
        if (withNames) {
            EXPECT_GT(names, 0) << what << " prints the guests' names";
        }
    }

    // The sheet's pages: the areas of its print area, in order.
    std::vector<xl::Rect> pageAreas(PrintSheet s) const {
        xl::Worksheet& printed = sheet(controller->sheetName(s));
        const xl::Range area = printed.range(printed.pageSetup().printArea());
        return {area.areaRects().begin(), area.areaRects().end()};
    }

    std::set<QString> names_;
    QTemporaryDir dir_;
};

class SmallWeddingPrinted : public PrintedSheets {
protected:
    SmallWeddingPrinted()
        : PrintedSheets(packedEvent(10, 5)) {}
};

TEST_F(SmallWeddingPrinted, EachSheetTakesOnePageItsWordsReadableAndTheChartSpreadsOverIt) {
    if (!testsupport::libreOfficeAvailable() || !testsupport::pdfMeasuringToolsAvailable())
        GTEST_SKIP() << "LibreOffice or poppler is not installed";
    const std::map<PrintSheet, QString> pdfs = buildAndPrint();
    const char* what[] = {"chart", "serving table", "gift order"};
    for (PrintSheet s : kSheets) {
        SCOPED_TRACE(what[int(s)]);
        EXPECT_EQ(pageCount(pdfs.at(s)), 1);
        expectReadable(pdfs.at(s), what[int(s)], s != PrintSheet::GiftOrder);
    }
    // Printed on one page fitted to a fifth of the page, the chart's ink spanned 5 % of it.
    EXPECT_GE(testsupport::measurePdf(pdfs.at(PrintSheet::Chart)).front().inkSpan, 0.5);
}

// Small weddings whose chart a single scale for every text would spread over many pages: long
// names and titles in every seat, or tables on every grid column of two rows half a block apart.
// Small weddings whose chart one scale for every text, or the grid's full width, spread over
// many pages (10 A4 pages, one table a page; 3 pages): long names and titles in every seat, or
// two grid rows half a block apart on every grid column. Each chart takes one page, its long
// texts on more lines (docs/decisions.md, "Long texts take more lines before the print sheets'
// scale goes up"; "The chart's grid closes up"); tables far apart on the grid, or one a row down
// many rows, print packed ("A chart of up to 15 tables prints its tables packed, in reading
// order").
struct OnePageChart {
    const char* label;
    std::vector<GridPlace> places;
    int seats;
    bool longNames;
};

void PrintTo(const OnePageChart& c, std::ostream* out) {
    *out << c.label;
}

class OnePageChartPrinted : public PrintedSheets,
                            public ::testing::WithParamInterface<OnePageChart> {
protected:
    OnePageChartPrinted()
        : PrintedSheets(placedEvent(GetParam().places, GetParam().seats, GetParam().longNames)) {}
};

TEST_P(OnePageChartPrinted, TheChartTakesOnePageAndEveryWordAndNameReads) {
    if (!testsupport::libreOfficeAvailable() || !testsupport::pdfMeasuringToolsAvailable())
        GTEST_SKIP() << "LibreOffice or poppler is not installed";
    const std::map<PrintSheet, QString> pdfs = buildAndPrint();
    EXPECT_EQ(pageCount(pdfs.at(PrintSheet::Chart)), 1);
    expectReadable(pdfs.at(PrintSheet::Chart), "chart");
    expectReadable(pdfs.at(PrintSheet::Serving), "serving table");
}

INSTANTIATE_TEST_SUITE_P(
    SmallWeddings, OnePageChartPrinted,
    ::testing::Values(
        OnePageChart{"LongNamesAndTitles",
                     {{1, 1}, {1, 3}, {1, 5}, {1, 7}, {3, 1}, {3, 3}, {3, 5}, {3, 7}},
                     12,
                     true},
        OnePageChart{"TwoRowsHalfABlockApart",
                     {{1, 1}, {1, 3}, {1, 5}, {1, 7}, {1, 9}, {3, 2}, {3, 4}, {3, 6}, {3, 8}},
                     8,
                     false},
        // Fifteen tables of long names and titles, five a grid row: one page holds them only
        // once the sheet's columns widen (docs/decisions.md, "A chart that no page holds widens
        // its columns"), where every name and word must still read.
        OnePageChart{"FifteenTablesOfLongTextsOnWiderColumns",
                     {{1, 1},
                      {1, 3},
                      {1, 5},
                      {1, 7},
                      {1, 9},
                      {3, 1},
                      {3, 3},
                      {3, 5},
                      {3, 7},
                      {3, 9},
                      {5, 1},
                      {5, 3},
                      {5, 5},
                      {5, 7},
                      {5, 9}},
                     12,
                     true},
        // Two pages: three tables far down and apart on the grid.
        OnePageChart{"ScatteredFarDownTheGrid", {{8, 5}, {11, 5}, {13, 7}}, 20, false},
        // Ten pages: tables of twelve seats one a row, down fourteen rows.
        OnePageChart{"OneTableARowDownFourteenRows",
                     {{1, 6},
                      {2, 7},
                      {3, 5},
                      {4, 9},
                      {5, 1},
                      {6, 2},
                      {7, 8},
                      {8, 1},
                      {9, 5},
                      {10, 8},
                      {11, 6},
                      {12, 6},
                      {13, 4},
                      {14, 8}},
                     12,
                     false}),
    [](const ::testing::TestParamInfo<OnePageChart>& c) { return std::string(c.param.label); });

// Twenty tables of twenty seats scattered over the grid's fifteen rows and nine columns, one or
// two a grid row far apart: the chart took 17 pages, 16 of them holding a table. Packed into the
// grid's columns in reading order, a page holds several tables (docs/decisions.md, "A chart of up
// to 15 tables prints its tables packed, in reading order").
class ScatteredLargeEvent : public PrintedSheets {
protected:
    ScatteredLargeEvent()
        : PrintedSheets(placedEvent({{1, 5},  {2, 7},  {3, 2},  {3, 9},  {4, 4},  {5, 1},  {6, 8},
                                     {7, 3},  {7, 6},  {8, 9},  {9, 2},  {10, 5}, {10, 8}, {11, 1},
                                     {12, 6}, {13, 3}, {13, 9}, {14, 4}, {15, 1}, {15, 7}},
                                    20, false)) {}
};

TEST_F(ScatteredLargeEvent, TheChartsPagesHoldSeveralTablesEach) {
    open();
    ASSERT_TRUE(buildConfirmed(PrintSheet::Chart));
    const std::vector<xl::Rect> pages = pageAreas(PrintSheet::Chart);
    std::vector<int> tablesOnPage(pages.size(), 0);
    for (int t = 1; t <= 20; ++t) {
        const xl::Rect block =
            event->names().find(u"PrintTblArea"_s + QString::number(t))->refersToRange().rect();
        for (std::size_t p = 0; p < pages.size(); ++p)
            tablesOnPage[p] += pages[p].contains(block) ? 1 : 0;
    }
    int holding = 0;
    for (int n : tablesOnPage)
        holding += n > 0 ? 1 : 0;
    // 20 tables on pages of two tables at least on average.
    EXPECT_LE(holding, 10) << pages.size() << " pages";
}

// Tables on every grid column, their grid rows far apart: the serving table printed the hall's
// grid as it stands, nine grid columns wide, on several pages of two or three tables each. Its grid
// closes up and wraps where it is wider than a page (docs/decisions.md, "The serving table closes
// its grid up and wraps a grid wider than a page"): one page.
class WideGridPrinted : public PrintedSheets {
protected:
    WideGridPrinted()
        : PrintedSheets(placedEvent({{1, 1},
                                     {1, 3},
                                     {1, 5},
                                     {1, 7},
                                     {1, 9},
                                     {8, 2},
                                     {8, 4},
                                     {8, 6},
                                     {8, 8},
                                     {15, 1},
                                     {15, 9}},
                                    8, false)) {}
};

TEST_F(WideGridPrinted, TheServingTableTakesOnePageItsNamesReadable) {
    if (!testsupport::libreOfficeAvailable() || !testsupport::pdfMeasuringToolsAvailable())
        GTEST_SKIP() << "LibreOffice or poppler is not installed";
    const std::map<PrintSheet, QString> pdfs = buildAndPrint();
    EXPECT_EQ(pageCount(pdfs.at(PrintSheet::Serving)), 1);
    expectReadable(pdfs.at(PrintSheet::Serving), "serving table");
    // Every table's heading is on the page.
    const QList<testsupport::PdfPage> pages = testsupport::measurePdf(pdfs.at(PrintSheet::Serving));
    QString words;
    for (const testsupport::PdfWord& w : pages.front().words)
        words += w.text;
    EXPECT_EQ(words.count(u"引出物"_s), 1 + 2 * 11 + 2) << words.toStdString();
}

// Four- and five-kanji surnames, three-kanji given names and long titles: the serving table let
// such names take two lines in their cells, where a name read as two words with its neighbour's
// between. A name takes the first line of its cell whole (docs/decisions.md, "The serving table's
// names read whole"): every guest's name stands whole in its page's text, at 8 points or more.
FixtureEvent longNamesEvent() {
    std::vector<GridPlace> places;
    for (int row : {1, 4, 7, 10})
        for (int column : {1, 3, 5, 7, 9})
            places.push_back({row, column});
    return placedEvent(places, 12, true);
}

class LongNamesPrinted : public PrintedSheets {
protected:
    LongNamesPrinted()
        : PrintedSheets(longNamesEvent()) {}
};

TEST_F(LongNamesPrinted, TheServingTablePrintsEveryNameWhole) {
    if (!testsupport::libreOfficeAvailable() || !testsupport::pdfMeasuringToolsAvailable())
        GTEST_SKIP() << "LibreOffice or poppler is not installed";
    const std::map<PrintSheet, QString> pdfs = buildAndPrint();
    expectReadable(pdfs.at(PrintSheet::Serving), "serving table");
    QStringList pageTexts;
    for (const testsupport::PdfPage& page : testsupport::measurePdf(pdfs.at(PrintSheet::Serving))) {
        QString text;
        for (const testsupport::PdfWord& w : page.words)
            text += w.text;
        pageTexts << text.remove(u' ').remove(u'　');
    }
    int seated = 0;
    for (const install::DemoGuest& g : longNamesEvent().event.guests) {
        const QString whole = g.name.surname + g.name.givenName;
        ++seated;
        EXPECT_TRUE(std::any_of(pageTexts.begin(), pageTexts.end(), [&](const QString& text) {
            return text.contains(whole);
        })) << whole.toStdString();
    }
    EXPECT_GT(seated, 0);
    // A name cell that takes more lines holds the name whole on its first line.
    xl::Worksheet& serving = sheet(controller->sheetName(PrintSheet::Serving));
    const xl::Rect used = serving.usedRange().rect();
    for (int row = 10; row <= used.bottom; ++row)
        for (int column = 1; column <= used.right; ++column) {
            const xl::Range cell = serving.cells(row, column);
            if (!cell.wrapText() || !names_.contains(cell.text().section(u' ', 0, 0)))
                continue;
            const QString name = cell.text().section(u"  "_s, 0, 0);
            EXPECT_LE(cell.font().size(), oneLineSize(serving, cell.mergeArea().rect(), name))
                << name.toStdString();
        }
}

// Two grid rows of nine tables side by side, their guests' names long: the serving table prints
// at a small scale for the names, its tables in lines of three a page wide. Its header, wider than
// those pages, was cut by a page edge that left the totals' last column on a page of its own. The
// header's columns beside the tables now take what their texts need, those that show nothing
// hidden (docs/decisions.md, "The serving table's header and headings fit its pages").
FixtureEvent wideHeaderEvent() {
    std::vector<GridPlace> places;
    for (int row : {1, 3})
        for (int column = 1; column <= 9; ++column)
            places.push_back({row, column});
    FixtureEvent shape = placedEvent(places, 12, true);
    for (install::DemoGuest& g : shape.event.guests)
        if (g.name.surname.size() > 4)
            g.name.surname = u"四十八願"_s;
    return shape;
}

class WideHeaderPrinted : public PrintedSheets {
protected:
    WideHeaderPrinted()
        : PrintedSheets(wideHeaderEvent()) {}
};

TEST_F(WideHeaderPrinted, TheServingTablesHeaderPrintsWholeOnItsFirstPage) {
    open();
    ASSERT_TRUE(buildConfirmed(PrintSheet::Serving));
    const std::vector<xl::Rect> pages = pageAreas(PrintSheet::Serving);
    ASSERT_GT(pages.size(), 1U);
    // The header, from the title to the totals' last column.
    EXPECT_TRUE(pages.front().contains(xl::Rect{1, 1, 9, 23}))
        << pages.front().top << "," << pages.front().left << ":" << pages.front().bottom << ","
        << pages.front().right;
    for (std::size_t i = 1; i < pages.size(); ++i)
        EXPECT_GT(pages[i].bottom, 9) << "page " << i + 1 << " holds a piece of the header";
}

// The tables in lines are weighed against the hall's picture with their blocks' formats only, and
// a form so weighed gets its contents once it is kept: every table's block of the serving table
// kept in lines reads its own table's cells, each seat cell showing what it reads.
TEST_F(WideHeaderPrinted, TheServingTableKeptInLinesReadsEveryTablesCells) {
    open();
    ASSERT_TRUE(buildConfirmed(PrintSheet::Serving));
    xl::Worksheet& serving = sheet(controller->sheetName(PrintSheet::Serving));
    const QRegularExpression lookup(u"^=IF\\(ISERROR\\(INDEX\\((TblArea\\d+),(\\d+),(\\d+)\\)"_s);
    std::map<QString, int> lookups; // by the table's block name
    int shown = 0;
    int rightmost = 0;
    const xl::Rect used = serving.usedRange().rect();
    for (int row = 10; row <= used.bottom; ++row)
        for (int column = 1; column <= used.right; ++column) {
            const xl::Range cell = serving.cells(row, column);
            const QRegularExpressionMatch m = lookup.match(cell.formula());
            if (!m.hasMatch())
                continue;
            ++lookups[m.captured(1)];
            rightmost = std::max(rightmost, column);
            const xl::Value read = event->names()
                                       .find(m.captured(1))
                                       ->refersToRange()
                                       .cells(m.captured(2).toInt(), m.captured(3).toInt())
                                       .value();
            if (read.isEmpty())
                continue;
            ++shown;
            EXPECT_EQ(cell.value(), read) << row << "," << column;
        }
    EXPECT_LE(rightmost, 6 * 3 + 1) << "the tables stand in lines of three grid columns";
    ASSERT_EQ(lookups.size(), 18U);
    for (const auto& [block, count] : lookups)
        EXPECT_EQ(count, lookups.begin()->second) << block.toStdString();
    EXPECT_GT(shown, 18 * 12);
}

// The event above with its first table linked across four grid columns (the tables beside it in
// its grid row left out): the serving table's block of that table, four parts and the gaps
// between them, and its header were each a column wider than the pages of the names' scale, and
// a page edge cut both, their last columns printed on pages of their own. The gaps between the
// blocks within them now take no more than the header's texts in them need (docs/decisions.md,
// "The serving table's header and headings fit its pages").
FixtureEvent wideLinkEvent() {
    FixtureEvent shape = wideHeaderEvent();
    std::vector<install::DemoTable>& tables = shape.event.tables;
    tables.front().linkType = 2;
    tables.front().linkCount = 4;
    std::erase_if(tables, [](const install::DemoTable& t) {
        return t.gridRow == 1 && t.gridColumn >= 2 && t.gridColumn <= 4;
    });
    std::erase_if(shape.event.guests, [&](const install::DemoGuest& g) {
        return std::none_of(tables.begin(), tables.end(),
                            [&](const install::DemoTable& t) { return t.number == g.table; });
    });
    return shape;
}

class WideLinkPrinted : public PrintedSheets {
protected:
    WideLinkPrinted()
        : PrintedSheets(wideLinkEvent()) {}
};

TEST_F(WideLinkPrinted, TheLinkedTablesBlockAndTheHeaderEachPrintOnOnePage) {
    open();
    ASSERT_TRUE(buildConfirmed(PrintSheet::Serving));
    const std::vector<xl::Rect> pages = pageAreas(PrintSheet::Serving);
    ASSERT_GT(pages.size(), 1U);
    EXPECT_TRUE(pages.front().contains(xl::Rect{1, 1, 9, 23}))
        << pages.front().top << "," << pages.front().left << ":" << pages.front().bottom << ","
        << pages.front().right;
    // The linked table's block: the cells that read its first part and those that read its last.
    xl::Worksheet& serving = sheet(controller->sheetName(PrintSheet::Serving));
    const xl::Rect used = serving.usedRange().rect();
    std::vector<xl::Rect> block;
    for (int row = 10; row <= used.bottom; ++row)
        for (int column = 1; column <= used.right; ++column) {
            const QString f = serving.cells(row, column).formula();
            if (f.contains(u"INDEX(TblArea1,"_s) || f.contains(u"INDEX(TblArea1.4,"_s))
                block.push_back({row, column, row, column});
        }
    ASSERT_FALSE(block.empty());
    const xl::Rect whole = boundsOf(block);
    ASSERT_GE(whole.columnCount(), 20) << "the four parts side by side";
    EXPECT_EQ(std::count_if(pages.begin(), pages.end(),
                            [&](const xl::Rect& page) { return page.contains(whole); }),
              1)
        << whole.top << "," << whole.left << ":" << whole.bottom << "," << whole.right;
    for (std::size_t i = 1; i < pages.size(); ++i)
        EXPECT_GT(pages[i].bottom, 9) << "page " << i + 1 << " holds a piece of the header";
}

// Forty tables whose names hold digits ("竹10竹楓"), their serving table printed at a small scale
// over several pages: LibreOffice shrank such a name in its heading to 5.6 points, giving its
// digits nearly an em each where the choice of the scale counted half an em. The name now takes
// more lines where one line would print under 6 points (docs/decisions.md, "The serving table's
// header and headings fit its pages").
FixtureEvent digitNamesEvent() {
    FixtureEvent shape = packedEvent(40, 9);
    const char16_t* names[] = {u"竹10竹楓", u"牡丹17梅", u"カサブ74", u"桜86椿桐", u"ガーベ76"};
    for (install::DemoTable& t : shape.event.tables)
        t.name = QString::fromUtf16(names[t.number % 5]);
    return shape;
}

class DigitTableNamesPrinted : public PrintedSheets {
protected:
    DigitTableNamesPrinted()
        : PrintedSheets(digitNamesEvent()) {}
};

TEST_F(DigitTableNamesPrinted, TheServingTablesHeadingsPrintTheirNamesReadably) {
    if (!testsupport::libreOfficeAvailable() || !testsupport::pdfMeasuringToolsAvailable())
        GTEST_SKIP() << "LibreOffice or poppler is not installed";
    const std::map<PrintSheet, QString> pdfs = buildAndPrint();
    ASSERT_GT(pageCount(pdfs.at(PrintSheet::Serving)), 1);
    expectReadable(pdfs.at(PrintSheet::Serving), "serving table");
}

class LargeEventPrinted : public PrintedSheets {
protected:
    LargeEventPrinted()
        : PrintedSheets(packedEvent(200, 14)) {}
};

// Every table's block lies on one page, the pages follow each other from left to right and then
// down, and LibreOffice prints exactly those pages: it broke none of them itself.
TEST_F(LargeEventPrinted, TheChartAndTheServingTablePrintWholeTablesOnPagesInReadingOrder) {
    if (!testsupport::libreOfficeAvailable() || !testsupport::pdfMeasuringToolsAvailable())
        GTEST_SKIP() << "LibreOffice or poppler is not installed";
    const std::map<PrintSheet, QString> pdfs = buildAndPrint();
    const std::vector<xl::Rect> pages = pageAreas(PrintSheet::Chart);
    ASSERT_GT(pages.size(), 4U);
    // A page beside the one before it stands right of it; any other stands below every page
    // before it.
    int lowest = pages.front().bottom;
    for (std::size_t i = 1; i < pages.size(); ++i) {
        const bool beside =
            pages[i].top <= pages[i - 1].bottom && pages[i].bottom >= pages[i - 1].top;
        EXPECT_TRUE(beside ? pages[i].left > pages[i - 1].right : pages[i].top > lowest)
            << "page " << i + 1;
        lowest = std::max(lowest, pages[i].bottom);
    }
    for (int t = 1; t <= 200; ++t) {
        const xl::Rect block =
            event->names().find(u"PrintTblArea"_s + QString::number(t))->refersToRange().rect();
        int holding = 0;
        for (const xl::Rect& page : pages)
            holding += page.contains(block) ? 1 : 0;
        EXPECT_EQ(holding, 1) << "table " << t;
    }
    EXPECT_EQ(pageCount(pdfs.at(PrintSheet::Chart)), int(pages.size()));
    EXPECT_EQ(pageCount(pdfs.at(PrintSheet::Serving)), int(pageAreas(PrintSheet::Serving).size()));
    expectReadable(pdfs.at(PrintSheet::Chart), "chart");
    expectReadable(pdfs.at(PrintSheet::Serving), "serving table");
    // The title and the date on the first page.
    const QList<testsupport::PdfPage> chartPages =
        testsupport::measurePdf(pdfs.at(PrintSheet::Chart));
    QString first;
    for (const testsupport::PdfWord& w : chartPages.front().words)
        first += w.text;
    EXPECT_TRUE(first.contains(u"御着席名簿"_s)) << first.toStdString();
    EXPECT_TRUE(first.contains(u"令和"_s)) << first.toStdString();
    // Where the header numbers the pages, every page prints it: LibreOffice leaves out a header
    // its top margin has no room for.
    if (!sheet(controller->sheetName(PrintSheet::Chart)).pageSetup().rightHeader().isEmpty()) {
        for (const testsupport::PdfPage& page : chartPages) {
            const QString number = u"%1/%2"_s.arg(page.number).arg(chartPages.size());
            QString words;
            for (const testsupport::PdfWord& w : page.words)
                words += w.text;
            EXPECT_TRUE(words.contains(number)) << "page " << page.number;
        }
    }
}

class ThreePageEventPrinted : public PrintedSheets {
protected:
    ThreePageEventPrinted()
        : PrintedSheets(packedEvent(27, 9), true) {}
};

TEST_F(ThreePageEventPrinted, ItsSheetsPrintReadablyOnThePagesTheyArePlannedOn) {
    if (!testsupport::libreOfficeAvailable() || !testsupport::pdfMeasuringToolsAvailable())
        GTEST_SKIP() << "LibreOffice or poppler is not installed";
    const std::map<PrintSheet, QString> pdfs = buildAndPrint();
    for (PrintSheet s : {PrintSheet::Chart, PrintSheet::Serving}) {
        EXPECT_EQ(pageCount(pdfs.at(s)), int(pageAreas(s).size()));
        expectReadable(pdfs.at(s), s == PrintSheet::Chart ? "chart" : "serving table");
    }
    EXPECT_EQ(pageCount(pdfs.at(PrintSheet::GiftOrder)), 1);
}

// Six tables of 24 seats in the design of five rows a seat pair on the three-page layout: the
// chart kept the empty rows between its seat lines at full height and printed on two pages. With
// them lowered (docs/decisions.md, "The three-page chart lowers its empty rows") it prints on one,
// every word and name readable.
FixtureEvent manySeatsFiveRowsAPair() {
    FixtureEvent shape = packedEvent(6, 3, 24);
    shape.designCode = 12;
    return shape;
}

class ThreePageManySeatsPrinted : public PrintedSheets {
protected:
    ThreePageManySeatsPrinted()
        : PrintedSheets(manySeatsFiveRowsAPair(), true) {}
};

TEST_F(ThreePageManySeatsPrinted, TheChartPrintsOnOnePageItsNamesReadable) {
    if (!testsupport::libreOfficeAvailable() || !testsupport::pdfMeasuringToolsAvailable())
        GTEST_SKIP() << "LibreOffice or poppler is not installed";
    const std::map<PrintSheet, QString> pdfs = buildAndPrint();
    EXPECT_EQ(pageCount(pdfs.at(PrintSheet::Chart)), 1);
    expectReadable(pdfs.at(PrintSheet::Chart), "chart");
}

// Tables of 24 seats in one grid row, every other guest's name long with a long title: their
// names take two lines in rows twice as high, and the first grid row's blocks filled the page
// after the header, the header standing alone on the first page. The names on two lines take a
// smaller size where the header so shares its page with the first blocks (docs/decisions.md, "The
// serving table's header prints with the first tables"): the first page holds the header and
// blocks, at no more pages, every name at 8 points or more on paper.
FixtureEvent tallTablesEvent() {
    FixtureEvent shape = placedEvent({{1, 1}, {1, 3}, {1, 5}, {3, 1}, {3, 3}, {3, 5}}, 24, true);
    int n = 0;
    for (install::DemoGuest& g : shape.event.guests)
        if (n++ % 2 == 1) {
            g.name.surname = u"森"_s;
            g.name.givenName = u"一"_s;
            g.relation = u"様"_s;
        }
    return shape;
}

class TallTablesPrinted : public PrintedSheets {
protected:
    TallTablesPrinted()
        : PrintedSheets(tallTablesEvent()) {}
};

TEST_F(TallTablesPrinted, TheServingTablesHeaderSharesItsPageWithTheFirstTables) {
    open();
    ASSERT_TRUE(buildConfirmed(PrintSheet::Serving));
    const std::vector<xl::Rect> pages = pageAreas(PrintSheet::Serving);
    ASSERT_FALSE(pages.empty());
    const xl::Rect& first = pages.front();
    EXPECT_TRUE(first.contains(xl::Rect{1, 1, 9, 23}) && first.bottom > 9)
        << "the first page " << first.top << "," << first.left << ":" << first.bottom << ","
        << first.right << " holds the header alone";
    EXPECT_EQ(pages.size(), 2U) << "a grid row of three tables a page, the header with the first";
    xl::Worksheet& serving = sheet(controller->sheetName(PrintSheet::Serving));
    const int zoom = serving.pageSetup().zoom().value_or(100);
    const xl::Rect used = serving.usedRange().rect();
    int twoLines = 0;
    for (int row = 10; row <= used.bottom; ++row)
        for (int column = 1; column <= used.right; ++column) {
            const xl::Range cell = serving.cells(row, column);
            if (!cell.wrapText() || !names_.contains(cell.text().section(u' ', 0, 0)))
                continue;
            ++twoLines;
            EXPECT_GE(cell.font().size() * zoom / 100, 8.0) << cell.text().toStdString();
        }
    EXPECT_GT(twoLines, 0) << "no name takes two lines";
}
} // namespace
} // namespace printsheets::testing
