#include "SampleWorkbook.h"
#include "support/LibreOffice.h"
#include "xl/core/Error.h"
#include "xl/drawing/Shapes.h"
#include "xl/io/XlsxFileHandler.h"
#include "xl/model/Names.h"
#include "xl/model/RangeFormat.h"
#include "xl/model/StyleTable.h"
#include "xl/model/Worksheet.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace xl;

// The engine writes a workbook, LibreOffice reads it and writes it again in its own way, and the
// engine reads LibreOffice's file: what both hold must agree.
TEST(LibreOfficeInterop, AWorkbookSurvivesTheTripThroughLibreOffice) {
    if (!testsupport::libreOfficeAvailable())
        GTEST_SKIP() << "LibreOffice is not installed";
    QTemporaryDir dir;
    dir.setAutoRemove(!qEnvironmentVariableIsSet("KEEP_TEST_FILES"));
    auto app = io::makeApplication();
    auto book = makeSampleWorkbook(*app);
    const QString ours = dir.filePath(u"ours.xlsx"_s);
    book->saveAs(ours);
    const QString outFolder = dir.filePath(u"lo"_s);
    QDir().mkpath(outFolder);
    const QString log =
        testsupport::convertWithLibreOffice({ours}, u"xlsx:Calc MS Excel 2007 XML"_s, outFolder);
    const QString theirs = QDir(outFolder).filePath(u"ours.xlsx"_s);
    ASSERT_TRUE(QFile::exists(theirs)) << log.toStdString();

    auto back = app->open(theirs);
    ASSERT_EQ(back->sheetCount(), book->sheetCount());
    for (int i = 1; i <= book->sheetCount(); ++i) {
        const auto& e = *book->sheet(i);
        const auto& a = *back->sheet(i);
        SCOPED_TRACE(e.name().toStdString());
        EXPECT_EQ(e.name(), a.name());
        // LibreOffice has no very hidden sheets: they come back hidden.
        EXPECT_EQ(e.visible() == SheetVisibility::Visible, a.visible() == SheetVisibility::Visible);
        e.cellStore().forEach(Rect{1, 1, 100, 100}, [&](int r, const Cell& c) {
            if (c.formula)
                return; // results are compared below
            EXPECT_EQ(e.cellValue(r, c.column), a.cellValue(r, c.column))
                << columnLetters(c.column).toStdString() << r;
        });
        EXPECT_EQ(e.merges().size(), a.merges().size());
        EXPECT_EQ(e.shapes().count(), a.shapes().count());
        EXPECT_EQ(e.protectContents(), a.protectContents());
    }
    const auto guests = back->sheet(1);
    EXPECT_EQ(guests->cellValue(2, 10), Value(41.875)); // =SUM(B2:C2), computed by LibreOffice
    EXPECT_TRUE(guests->range(u"A1"_s).font().bold());
    EXPECT_TRUE(guests->range(u"A1"_s).font().italic());
    EXPECT_DOUBLE_EQ(guests->range(u"A1"_s).font().size(), 14);
    // LibreOffice writes a palette of its own: the colour stays, its index may not.
    EXPECT_EQ(guests->range(u"A1"_s).interior().color(), rgbToColorNumber(0xFFFF99));
    EXPECT_EQ(guests->range(u"B1"_s).borders(BorderIndex::EdgeBottom).weight(),
              BorderWeight::Medium);
    EXPECT_EQ(guests->range(u"B2"_s).numberFormat(), u"#,##0");
    EXPECT_FALSE(guests->range(u"C9"_s).locked());
    EXPECT_NEAR(guests->range(u"B1"_s).columnWidth(), 20.5, 0.2);
    EXPECT_TRUE(guests->columns(5).hidden());
    EXPECT_DOUBLE_EQ(guests->range(u"A4"_s).rowHeight(), 30);
    EXPECT_EQ(back->names().item(u"TblArea7.2"_s).refersTo(), u"='3.席次入力'!$C$19:$AA$36");
    EXPECT_EQ(back->names().item(u"招待者ﾘｽﾄ"_s).refersTo(), u"='2.招待者一覧'!$A$8:$AH$2000");
    EXPECT_THROW(guests->unprotect(u"wrong"_s), Error);
    guests->unprotect(u"kwp913sobin"_s);
}

// A column of width 0 is hidden: LibreOffice, which takes a bare width of 0 for "no width", must
// hide it too, and the engine reads its own file back as width 0.
TEST(LibreOfficeInterop, AColumnOfWidthZeroStaysHidden) {
    if (!testsupport::libreOfficeAvailable())
        GTEST_SKIP() << "LibreOffice is not installed";
    QTemporaryDir dir;
    auto app = io::makeApplication();
    auto book = app->addWorkbook();
    book->sheet(1)->range(u"B1"_s).setColumnWidth(0);
    book->sheet(1)->range(u"C1"_s).setValue(1.0);
    const QString ours = dir.filePath(u"zero.xlsx"_s);
    book->saveAs(ours);
    book->close(false);
    auto reader = io::makeApplication();
    auto again = reader->open(ours);
    EXPECT_EQ(again->sheet(1)->columnWidth(2), 0.0);
    EXPECT_FALSE(again->sheet(1)->columnHidden(2));
    again->close(false);
    const QString outFolder = dir.filePath(u"lo"_s);
    QDir().mkpath(outFolder);
    const QString log =
        testsupport::convertWithLibreOffice({ours}, u"xlsx:Calc MS Excel 2007 XML"_s, outFolder);
    const QString theirs = QDir(outFolder).filePath(u"zero.xlsx"_s);
    ASSERT_TRUE(QFile::exists(theirs)) << log.toStdString();
    auto back = reader->open(theirs);
    const Worksheet& sheet = *back->sheet(1);
    EXPECT_TRUE(sheet.columnHidden(2) || sheet.columnWidth(2) == 0.0) << sheet.columnWidth(2);
    EXPECT_GT(sheet.columnWidth(3), 1.0);
}
