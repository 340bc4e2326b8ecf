// Every workbook of tests/data and every fixture of other writers (ForeignFixtures) is opened and
// saved by the engine without an edit; compare_parts.py then finds in each saved file every
// element and attribute the engine reads of the original, and every stored value, formula and
// cell format, except what README's limits name.
#include "ForeignFixtures.h"
#include "SampleWorkbook.h"
#include "support/PackageParts.h"
#include "xl/io/XlsxPackage.h"
#include "xl/model/Application.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

bool writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

TEST(EveryWorkbookRoundTrip, APlainOpenAndSaveKeepsWhatTheEngineReadsOfEveryWorkbook) {
    if (!openpyxlInstalled())
        GTEST_SKIP() << "openpyxl is not installed";
    const QString python = QString::fromUtf16(kSystemPython);
    QTemporaryDir dir;
    dir.setAutoRemove(!qEnvironmentVariableIsSet("KEEP_TEST_FILES"));
    std::vector<ForeignFixture> workbooks = foreignFixtures();
    QDirIterator data(QStringLiteral(FESTERIA_TEST_DATA_DIR), {u"*.xlsx"_s}, QDir::Files,
                      QDirIterator::Subdirectories);
    while (data.hasNext()) {
        QFile file(data.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        workbooks.push_back({QDir(QStringLiteral(FESTERIA_TEST_DATA_DIR))
                                 .relativeFilePath(file.fileName())
                                 .replace(u'/', u'-'),
                             file.readAll()});
    }
    ASSERT_GE(workbooks.size(), 14u);
    QStringList arguments{QStringLiteral(FESTERIA_SOURCE_DIR "/tests/xl/io/compare_parts.py"),
                          QStringLiteral(FESTERIA_SOURCE_DIR "/README.md")};
    for (const ForeignFixture& workbook : workbooks) {
        SCOPED_TRACE(workbook.name.toStdString());
        xl::Application app;
        const QByteArray saved = xl::io::writeXlsx(*xl::io::readXlsx(app, workbook.package));
        const QString original = dir.filePath(u"in-"_s + workbook.name);
        const QString written = dir.filePath(workbook.name);
        ASSERT_TRUE(writeBytes(original, workbook.package));
        ASSERT_TRUE(writeBytes(written, saved));
        arguments << original << written;
    }
    QProcess compare;
    compare.start(python, arguments);
    ASSERT_TRUE(compare.waitForFinished(600000));
    EXPECT_EQ(compare.exitCode(), 0) << compare.readAllStandardOutput().toStdString()
                                     << compare.readAllStandardError().toStdString();
}

namespace {

// Sheets whose default column width stands beside a base width, or in a base width alone, with a
// hidden column of no width of its own and a column of a width of its own.
ForeignFixture columnWidths() {
    FixtureBook book;
    const QByteArray cols = "<cols><col min=\"2\" max=\"2\" width=\"9\" hidden=\"1\" "
                            "customWidth=\"0\"/><col min=\"3\" max=\"3\" width=\"14.5\" "
                            "customWidth=\"1\"/></cols>";
    const QByteArray data = "<sheetData><row r=\"1\"><c r=\"A1\"><v>1</v></c></row></sheetData>";
    book.sheets.push_back(
        {u"Both"_s,
         "<sheetFormatPr baseColWidth=\"10\" defaultColWidth=\"9\" defaultRowHeight=\"13.5\"/>" +
             cols + data,
         {}});
    book.sheets.push_back(
        {u"Base"_s,
         "<sheetFormatPr baseColWidth=\"10\" defaultRowHeight=\"13.5\"/>" + cols + data,
         {}});
    book.sheets.push_back(
        {u"Default"_s,
         "<sheetFormatPr defaultColWidth=\"9\" defaultRowHeight=\"13.5\"/>" + cols + data,
         {}});
    return {u"column-widths.xlsx"_s, packageOf(book)};
}

// The widths a reader sees of a workbook's first columns, sheet by sheet.
std::vector<double> columnWidthsOf(const xl::Workbook& book) {
    std::vector<double> widths;
    for (const auto& sheet : book.sheets()) {
        widths.push_back(sheet->standardWidth());
        for (int column = 1; column <= 4; ++column)
            widths.push_back(sheet->columnWidth(column));
    }
    return widths;
}

} // namespace

// A workbook the engine saved, read and saved again without an edit, is written with the bytes of
// the first save, part by part (the times of the core properties aside): both by the save that
// copies what nothing changed and by one that writes every part anew. The first save changes no
// column's width (docs/decisions.md, "A save writes back what it read unchanged").
TEST(EveryWorkbookRoundTrip, ASecondSaveWritesTheBytesOfTheFirst) {
    std::vector<ForeignFixture> workbooks = foreignFixtures();
    workbooks.push_back(columnWidths());
    QDirIterator data(QStringLiteral(FESTERIA_TEST_DATA_DIR), {u"*.xlsx"_s}, QDir::Files,
                      QDirIterator::Subdirectories);
    while (data.hasNext()) {
        QFile file(data.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        workbooks.push_back({file.fileName(), file.readAll()});
    }
    for (const ForeignFixture& workbook : workbooks) {
        SCOPED_TRACE(workbook.name.toStdString());
        xl::Application app;
        const auto read = xl::io::readXlsx(app, workbook.package);
        const QByteArray first = xl::io::writeXlsx(*read);
        EXPECT_EQ(columnWidthsOf(*xl::io::readXlsx(app, first)), columnWidthsOf(*read));
        for (const auto reuse : {xl::io::PartReuse::CopyUnchanged, xl::io::PartReuse::WriteAll}) {
            const QByteArray second = xl::io::writeXlsx(*xl::io::readXlsx(app, first), reuse);
            const QStringList differ = testsupport::differingParts(first, second);
            EXPECT_TRUE(differ.isEmpty()) << differ.join(u", "_s).toStdString();
        }
    }
}
