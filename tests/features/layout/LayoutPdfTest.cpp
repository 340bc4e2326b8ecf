#include "LayoutFixture.h"
#include "features/layout/LayoutDrawing.h"
#include "support/LibreOffice.h"
#include "support/Pdf.h"
#include "support/PdfMeasures.h"
#include "xl/io/XlsxFileHandler.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace layout::testing {
namespace {

// A seating chart saved by the engine and printed by LibreOffice: the tables and their labels
// come out in the PDF.
TEST(LayoutInLibreOffice, DrawnSeatingChartPrintsWithItsShapes) {
    if (!testsupport::libreOfficeAvailable())
        GTEST_SKIP() << "LibreOffice is not installed";
    TestLayoutBook book(xl::io::makeApplication());
    book.layout->activate();
    ui::testing::ScriptedPrompt prompt;
    ui::ServiceOverride services{prompt};
    const DrawingSettings settings = testSettings();
    DrawingPages pages;
    SeatingChart chart;
    const QStringList names{u"松"_s, u"竹"_s, u"梅"_s};
    for (int column = 1; column <= 3; ++column) {
        chart.arrangement.tables.push_back({names[column - 1], 1, column});
        TableAttributes table;
        table.shapeText = column == 2 ? u"2.矩形テーブル"_s : u"1.丸テーブル"_s;
        table.chairs = 8;
        table.tableColor = u"HEBCE87"_s;
        table.chairColor = u"H0080FF"_s;
        chart.tables.push_back(table);
    }
    chart.headTable.chairs = 2;
    chart.headTable.width = 3600;
    chart.headTable.depth = 900;
    Counters counters;
    LayoutDrawing drawing(book, settings, Road::standard());
    ASSERT_EQ(drawing.draw(chartHeadTableRequest(pages, settings, chart), counters).outcome,
              DrawOutcome::Drawn);
    ASSERT_EQ(drawing.draw(chartTablesRequest(pages, settings, chart), counters).outcome,
              DrawOutcome::Drawn);
    book.chairs->setVisible(xl::SheetVisibility::Hidden);
    book.tables->setVisible(xl::SheetVisibility::Hidden);

    QTemporaryDir folder;
    const QString workbook = QDir(folder.path()).filePath(u"layout.xlsx"_s);
    book.book->saveAs(workbook);
    const QString log = testsupport::convertWithLibreOffice({workbook}, u"pdf"_s, folder.path());
    const QString pdf = QDir(folder.path()).filePath(u"layout.pdf"_s);
    ASSERT_TRUE(QFile::exists(pdf)) << log.toStdString();
    const QString text = testsupport::pdfText(pdf);
    for (const QString& label : {u"高砂"_s, u"松"_s, u"竹"_s, u"梅"_s})
        EXPECT_TRUE(text.contains(label)) << label.toStdString() << "\n" << text.toStdString();
}

// The fifteen rows of nine tables of the whole grid on neighbouring places, their long names at
// 6 points, print at 100 % on several pages (four rows printed on several A4 pages before; one A3
// page now holds eight; decisions: "A layout that one larger page holds prints on it"). The tables
// stand a few points apart, inside one row or column of the sheet's cells: the pages cut the
// neighbours of their tables at their edges, whose names, clipped, printed without ink at a page's
// head and showed once more on the page beside. Each table's name now prints once, and every word
// at a page's head prints its ink.
TEST(LayoutInLibreOffice, TablesOnNeighbouringGridPlacesPrintWholeOnTheirPages) {
    if (!testsupport::libreOfficeAvailable() || !testsupport::pdfMeasuringToolsAvailable())
        GTEST_SKIP() << "LibreOffice or poppler's tools are not installed";
    TestLayoutBook book(xl::io::makeApplication());
    book.layout->activate();
    ui::testing::ScriptedPrompt prompt;
    ui::ServiceOverride services{prompt};
    const DrawingSettings settings = testSettings();
    DrawingPages pages;
    SeatingChart chart;
    // A character of its own leads each table's name: kanji 37 code points apart.
    QString leads;
    for (int k = 0; k < 15 * 9; ++k)
        leads += QChar(char16_t(0x4E00 + 37 * k));
    for (int row = 1; row <= 15; ++row)
        for (int column = 1; column <= 9; ++column) {
            // Too long for two lines over 6 points.
            const QString name =
                leads.at((row - 1) * 9 + column - 1) + u"カーネーションカーネーション"_s;
            chart.arrangement.tables.push_back({name, row, column});
            TableAttributes table;
            table.shapeText = u"1.丸テーブル"_s;
            table.chairs = 8;
            table.tableColor = u"HEBCE87"_s;
            table.chairColor = u"H0080FF"_s;
            chart.tables.push_back(table);
        }
    Counters counters;
    LayoutDrawing drawing(book, settings, Road::standard());
    ASSERT_EQ(drawing.draw(chartTablesRequest(pages, settings, chart), counters).outcome,
              DrawOutcome::Drawn);
    book.chairs->setVisible(xl::SheetVisibility::Hidden);
    book.tables->setVisible(xl::SheetVisibility::Hidden);

    QTemporaryDir folder;
    const QString workbook = QDir(folder.path()).filePath(u"layout.xlsx"_s);
    book.book->saveAs(workbook);
    const QString log = testsupport::convertWithLibreOffice({workbook}, u"pdf"_s, folder.path());
    const QString pdf = QDir(folder.path()).filePath(u"layout.pdf"_s);
    ASSERT_TRUE(QFile::exists(pdf)) << log.toStdString();
    const QList<testsupport::PdfPage> printed = testsupport::measurePdf(pdf);
    ASSERT_GT(printed.size(), 1) << "the names at 6 points print at 100 %";
    QString text;
    for (const testsupport::PdfPage& page : printed) {
        for (const testsupport::PdfWord& word : page.words)
            text += word.text;
        QStringList uninked;
        for (const testsupport::PdfWord& word : page.headWordsWithoutInk())
            uninked << word.text;
        EXPECT_TRUE(uninked.isEmpty())
            << "page " << page.number << ": " << uninked.join(u" / ").toStdString();
    }
    for (const QChar lead : leads)
        EXPECT_EQ(text.count(lead), 1) << QString(lead).toStdString();
}

} // namespace
} // namespace layout::testing
