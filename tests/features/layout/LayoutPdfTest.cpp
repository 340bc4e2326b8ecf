#include "LayoutFixture.h"
#include "features/layout/LayoutDrawing.h"
#include "support/LibreOffice.h"
#include "support/Pdf.h"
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

} // namespace
} // namespace layout::testing
