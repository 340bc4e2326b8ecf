// A workbook that asks for iterative calculation gets its circles computed in passes, as
// LibreOffice computes them, and keeps asking for it when saved.
#include "SampleWorkbook.h"
#include "support/LibreOffice.h"
#include "xl/io/XlsxFileHandler.h"
#include "xl/io/XlsxPackage.h"
#include "xl/model/Workbook.h"
#include "xl/model/WorkbookCalculation.h"
#include "xl/model/Worksheet.h"

#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace xl;

namespace {

// openpyxl's fixture: a circle that settles at 2 (A1, B1), a formula that reads it (C1), and one
// that never settles (A2); fifty passes at most, down to changes of 0.0001.
const QString kIterationFixture =
    u"import openpyxl, sys\n"
    u"from openpyxl.workbook.properties import CalcProperties\n"
    u"wb = openpyxl.Workbook()\n"
    u"ws = wb.active\n"
    u"ws['A1'] = '=B1/2+1'\n"
    u"ws['B1'] = '=A1'\n"
    u"ws['C1'] = '=A1*10'\n"
    u"ws['A2'] = '=A2+1'\n"
    u"wb.calculation = CalcProperties(iterate=True, iterateCount=50, iterateDelta=0.0001,\n"
    u"                                fullCalcOnLoad=True)\n"
    u"wb.save(sys.argv[1])\n"_s;

} // namespace

TEST(IterativeCalculation, CirclesAreComputedInPassesAsLibreOfficeComputesThem) {
    QTemporaryDir dir;
    const QString fixture = dir.filePath(u"iterate.xlsx"_s);
    if (!writtenByPython(kIterationFixture, fixture))
        GTEST_SKIP() << "python3-openpyxl is missing";
    auto app = io::makeApplication();
    auto book = app->open(fixture);
    auto sheet = book->sheet(1);
    // From blank: 1, 1.5, 1.75 … until a pass changes less than 0.0001.
    EXPECT_DOUBLE_EQ(sheet->cellValue(1, 1).number(), 2 - std::ldexp(1.0, -14));
    EXPECT_EQ(sheet->cellValue(1, 2), sheet->cellValue(1, 1));
    EXPECT_DOUBLE_EQ(sheet->cellValue(1, 3).number(), 10 * sheet->cellValue(1, 1).number());
    EXPECT_EQ(sheet->cellValue(2, 1), Value(50)); // the fifty passes
    EXPECT_TRUE(book->calculation().calculator().circularCells().empty());

    const QString saved = dir.filePath(u"saved.xlsx"_s);
    book->saveAs(saved);
    QFile file(saved);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray workbookXml = packagePart(file.readAll(), u"xl/workbook.xml"_s);
    EXPECT_TRUE(workbookXml.contains("iterate=\"1\" iterateCount=\"50\" iterateDelta=\""))
        << workbookXml.toStdString();
    const formula::Iteration asked{.enabled = true, .maxIterations = 50, .maxChange = 0.0001};
    auto reader = io::makeApplication();
    auto reopened = reader->open(saved, {.readOnly = true, .password = {}, .writePassword = {}});
    EXPECT_EQ(reopened->calculation().calculator().iteration(), asked);

    if (!testsupport::libreOfficeAvailable())
        GTEST_SKIP() << "LibreOffice is not installed";
    QString log;
    const QString theirs = testsupport::recalculatedXlsx(fixture, dir.filePath(u"lo"_s), log);
    ASSERT_FALSE(theirs.isEmpty()) << log.toStdString();
    // LibreOffice's results as its file stores them. A circle that never settles is an error
    // there (#N/A in the file); the application, and the engine, stop after the passes.
    auto other = io::makeApplication();
    auto back = other->open(theirs);
    for (int column = 1; column <= 3; ++column)
        EXPECT_DOUBLE_EQ(back->sheet(1)->cellStore().find(1, column)->value.number(),
                         sheet->cellValue(1, column).number())
            << column;
}
