// A formula filled down a column is written once, its other cells pointing at it; the engine,
// LibreOffice and openpyxl read every cell's own formula from such a file.
#include "SampleWorkbook.h"
#include "WorkbookComparison.h"
#include "support/LibreOffice.h"
#include "support/Patience.h"
#include "xl/io/XlsxFileHandler.h"
#include "xl/io/XlsxPackage.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/WorkbookCalculation.h"
#include "xl/model/Worksheet.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace xl;

namespace {

// Columns of formulas, each a case: filled down (shared), or what must stay written per cell.
std::shared_ptr<Workbook> makeColumns(Application& app) {
    auto book = app.addWorkbook();
    auto sheet = book->sheet(1);
    sheet->setName(u"Calc"_s);
    auto data = book->addSheet(nullptr, sheet.get(), u"Data"_s);
    auto gone = book->addSheet(nullptr, data.get(), u"Gone"_s);
    for (int r = 1; r <= 8; ++r) {
        sheet->cells(r, 1).setValue(Value(r));
        sheet->cells(r, 2).setValue(Value(r * 10));
        data->cells(r, 1).setValue(Value(r * 100));
    }
    // Shared: relative, absolute and mixed parts, whole columns, another sheet.
    sheet->range(u"C2:C6"_s).setFormula(u"=SUM(A2:B2)+$A$1+A$1"_s);
    sheet->range(u"D1:D8"_s).setFormula(u"=Data!A1*2+SUM($A:$A)+COUNT(A:A)"_s);
    // Not shared: a relative row that passes the sheet's top at the first cell.
    sheet->range(u"E1:E3"_s).setFormulaR1C1(u"=R[-1]C[-4]+1"_s);
    // Not shared: a reference that was cut, and a sheet deleted under the formula.
    sheet->range(u"F2:F4"_s).setFormula(u"=Data!#REF!+1"_s);
    sheet->range(u"G2:G4"_s).setFormula(u"=Gone!A1+1"_s);
    gone->deleteSheet();
    // A run ended by a gap and by another formula: H2:H3 shared, H5 and H6 each alone.
    sheet->range(u"H2:H3"_s).setFormula(u"=A2*2"_s);
    sheet->range(u"H5"_s).setFormula(u"=A5*2"_s);
    sheet->range(u"H6"_s).setFormula(u"=A6*3"_s);
    // Kept as written: a table reference the engine does not compile.
    WorkbookCalculation& calc = book->calculation();
    const std::uint32_t kept = calc.keepUncompiled(u"Table1[Amount]"_s);
    sheet->writeFormula(2, 9, kept);
    sheet->writeFormula(3, 9, kept);
    return book;
}

// The <f> of each cell of a column in a sheet's part.
QStringList formulaElements(const QByteArray& part, const QString& column) {
    QStringList found;
    const QRegularExpression cell(
        u"<c r=\"%1(\\d+)\"[^>]*>(<f[^>]*/>|<f[^>]*>[^<]*</f>)"_s.arg(column));
    for (auto it = cell.globalMatch(QString::fromUtf8(part)); it.hasNext();) {
        const auto m = it.next();
        found << m.captured(1) + u' ' + m.captured(2);
    }
    return found;
}

TEST(SharedFormulas, ARunDownAColumnIsWrittenOnceAndReadBackCellByCell) {
    Application app;
    auto book = makeColumns(app);
    const QByteArray bytes = io::writeXlsx(*book);
    const QByteArray part = packagePart(bytes, u"xl/worksheets/sheet1.xml"_s);

    // Runs are numbered as their top cells are written: D1 before C2.
    const QStringList d = formulaElements(part, u"D"_s);
    ASSERT_EQ(d.size(), 8);
    EXPECT_EQ(d[0],
              u"1 <f t=\"shared\" ref=\"D1:D8\" si=\"0\">Data!A1*2+SUM($A:$A)+COUNT(A:A)</f>"_s);
    EXPECT_EQ(d[7], u"8 <f t=\"shared\" si=\"0\"/>"_s);
    EXPECT_EQ(formulaElements(part, u"C"_s),
              (QStringList{u"2 <f t=\"shared\" ref=\"C2:C6\" si=\"1\">SUM(A2:B2)+$A$1+A$1</f>"_s,
                           u"3 <f t=\"shared\" si=\"1\"/>"_s, u"4 <f t=\"shared\" si=\"1\"/>"_s,
                           u"5 <f t=\"shared\" si=\"1\"/>"_s, u"6 <f t=\"shared\" si=\"1\"/>"_s}));
    EXPECT_EQ(
        formulaElements(part, u"H"_s),
        (QStringList{u"2 <f t=\"shared\" ref=\"H2:H3\" si=\"2\">A2*2</f>"_s,
                     u"3 <f t=\"shared\" si=\"2\"/>"_s, u"5 <f>A5*2</f>"_s, u"6 <f>A6*3</f>"_s}));
    // Every other column is written cell by cell.
    for (const QString& column : {u"E"_s, u"F"_s, u"G"_s, u"I"_s}) {
        SCOPED_TRACE(column.toStdString());
        const QStringList cells = formulaElements(part, column);
        EXPECT_FALSE(cells.isEmpty());
        for (const QString& f : cells)
            EXPECT_FALSE(f.contains(u"shared"_s)) << f.toStdString();
    }
    EXPECT_EQ(formulaElements(part, u"E"_s).value(0), u"1 <f>A1048576+1</f>"_s);

    auto back = io::readXlsx(app, bytes);
    expectSameWorkbook(*book, *back);
    // The kept formulas were written (and read) one by one.
    EXPECT_EQ(
        back->openWarnings().join(u'\n'),
        u"Sheet \"Calc\": 2 formulas (table or external references) are kept as written but "
        u"not computed; their cells keep the values the file gives."_s); // The cells of a run share
                                                                         // the record they were
                                                                         // read into.
    const CellStore& cells = back->sheet(u"Calc"_s)->cellStore();
    EXPECT_EQ(cells.find(6, 3)->formula, cells.find(2, 3)->formula);
}

// One record across a row (no run: each cell its own <f>) is written with each cell's own
// references, its other text escaped as any text is: quotes, comparisons and "&", a two-ended
// single cell, another sheet's name in quotes, a reference that passes the sheet's top, and a
// name whose "_" would read as an escape beside a reference ("_x" + "A1" + "_").
TEST(SharedFormulas, OneRecordAlongARowIsWrittenWithEachCellsOwnReferences) {
    Application app;
    auto book = app.addWorkbook();
    auto sheet = book->sheet(1);
    auto data = book->addSheet(nullptr, sheet.get(), u"Data Sheet"_s);
    book->names().add(u"_x"_s, u"=1"_s);
    sheet->range(u"B1:F1"_s)
        .setFormulaR1C1(u"=IF(RC[-1]<>\"\",RC[-1]:RC[-1]&\"<&>\",'Data Sheet'!R1C)&R[-1]C"_s);
    sheet->range(u"B2:D2"_s).setFormulaR1C1(u"=_x+RC[-1]&\"_\""_s);
    const QByteArray part = packagePart(io::writeXlsx(*book), u"xl/worksheets/sheet1.xml"_s);
    EXPECT_EQ(formulaElements(part, u"C"_s).value(0),
              u"1 <f>IF(B1&lt;&gt;&quot;&quot;,B1:B1&amp;&quot;&lt;&amp;&gt;&quot;,'Data "
              u"Sheet'!C$1)&amp;C1048576</f>"_s);
    EXPECT_EQ(formulaElements(part, u"F"_s).value(0),
              u"1 <f>IF(E1&lt;&gt;&quot;&quot;,E1:E1&amp;&quot;&lt;&amp;&gt;&quot;,'Data "
              u"Sheet'!F$1)&amp;F1048576</f>"_s);
    EXPECT_EQ(formulaElements(part, u"D"_s).value(1), u"2 <f>_x+C2&amp;&quot;_&quot;</f>"_s);

    auto back = io::readXlsx(app, io::writeXlsx(*book));
    auto read = back->sheet(1);
    for (int row = 1; row <= 2; ++row)
        for (int column = 2; column <= 6; ++column)
            EXPECT_EQ(read->formulaText(row, column, false).toStdString(),
                      sheet->formulaText(row, column, false).toStdString())
                << row << "," << column;
    (void)data;
}

// At the sheet's foot a run is shared while its last cell's reference stays on the sheet.
TEST(SharedFormulas, ARunReadingBelowTheLastRowIsWrittenCellByCell) {
    Application app;
    auto book = app.addWorkbook();
    auto sheet = book->sheet(1);
    sheet->range(u"A1048574:A1048575"_s).setFormulaR1C1(u"=R[1]C[1]+1"_s);
    sheet->range(u"B1048575:B1048576"_s).setFormulaR1C1(u"=R[1]C[1]+1"_s);
    const QByteArray part = packagePart(io::writeXlsx(*book), u"xl/worksheets/sheet1.xml"_s);
    EXPECT_EQ(
        formulaElements(part, u"A"_s),
        (QStringList{u"1048574 <f t=\"shared\" ref=\"A1048574:A1048575\" si=\"0\">B1048575+1</f>"_s,
                     u"1048575 <f t=\"shared\" si=\"0\"/>"_s}));
    EXPECT_EQ(formulaElements(part, u"B"_s),
              (QStringList{u"1048575 <f>C1048576+1</f>"_s, u"1048576 <f>C1+1</f>"_s}));
}

// What LibreOffice and openpyxl read in each cell of a file with shared formulas: the formula
// the engine has there.
TEST(SharedFormulas, OtherReadersReadEachCellsOwnFormula) {
    QTemporaryDir dir;
    dir.setAutoRemove(!qEnvironmentVariableIsSet("KEEP_TEST_FILES"));
    auto app = io::makeApplication();
    auto book = app->addWorkbook();
    auto sheet = book->sheet(1);
    sheet->setName(u"Calc"_s);
    auto data = book->addSheet(nullptr, sheet.get(), u"Data"_s);
    for (int r = 1; r <= 8; ++r) {
        sheet->cells(r, 1).setValue(Value(r));
        sheet->cells(r, 2).setValue(Value(r * 10));
        data->cells(r, 1).setValue(Value(r * 100));
    }
    sheet->range(u"C2:C6"_s).setFormula(u"=SUM(A2:B2)+$A$1+A$1"_s);
    sheet->range(u"D1:D8"_s).setFormula(u"=Data!A1*2+SUM($A:$A)+COUNT(A:A)"_s);
    sheet->range(u"E3:E8"_s).setFormula(u"=IF(A2>3,\"big A1\",B1)"_s);
    const QString ours = dir.filePath(u"shared.xlsx"_s);
    book->saveAs(ours);
    ASSERT_TRUE(
        packagePart(io::writeXlsx(*book), u"xl/worksheets/sheet1.xml"_s).contains("t=\"shared\""));

    // Each cell's formula as "C3=SUM(A3:B3)+$A$1+A$1" and its value, as the engine has them.
    QStringList expected;
    for (int column = 3; column <= 5; ++column)
        for (int r = 1; r <= 8; ++r)
            if (const QString f = sheet->formulaText(r, column, false); !f.isEmpty())
                expected << columnLetters(column) + QString::number(r) + f;

    const QString python = QString::fromUtf16(kSystemPython);
    if (openpyxlInstalled()) {
        QProcess read;
        read.start(python, {u"-c"_s,
                            u"import openpyxl,sys\n"
                            u"ws = openpyxl.load_workbook(sys.argv[1])['Calc']\n"
                            u"for col in 'CDE':\n"
                            u"  for r in range(1, 9):\n"
                            u"    v = ws[col + str(r)].value\n"
                            u"    if isinstance(v, str) and v.startswith('='):\n"
                            u"      print(col + str(r) + v)\n"_s,
                            ours});
        ASSERT_TRUE(testsupport::waitForExit(read));
        EXPECT_EQ(QString::fromUtf8(read.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts),
                  expected)
            << read.readAllStandardError().toStdString();
    }

    if (!testsupport::libreOfficeAvailable())
        GTEST_SKIP() << "LibreOffice is not installed";
    const QString folder = dir.filePath(u"lo"_s);
    QDir().mkpath(folder);
    const QString log =
        testsupport::convertWithLibreOffice({ours}, u"xlsx:Calc MS Excel 2007 XML"_s, folder, true);
    const QString theirs = QDir(folder).filePath(u"shared.xlsx"_s);
    ASSERT_TRUE(QFile::exists(theirs)) << log.toStdString();
    auto other = io::makeApplication();
    auto back = other->open(theirs);
    auto theirCalc = back->sheet(u"Calc"_s);
    QStringList read;
    for (int column = 3; column <= 5; ++column)
        for (int r = 1; r <= 8; ++r) {
            if (const QString f = theirCalc->formulaText(r, column, false); !f.isEmpty())
                read << columnLetters(column) + QString::number(r) + f;
            // LibreOffice's own results, read before the engine computes anything.
            const Cell* cell = theirCalc->cellStore().find(r, column);
            EXPECT_EQ(cell ? cell->value : Value(), sheet->cellValue(r, column))
                << columnLetters(column).toStdString() << r;
        }
    EXPECT_EQ(read, expected);
}

} // namespace
