// The print sheets built on the demo event compute as LibreOffice recalculates them, and the
// seating chart prints with its copy watermark.

#include "PrintFixture.h"
#include "support/ComputedValues.h"
#include "support/LibreOffice.h"
#include "support/Patience.h"
#include "workbook/binding/SheetNames.h"
#include "xl/io/XlsxFileHandler.h"
#include "xl/model/CellStore.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace printsheets::testing {
namespace {

QString pdfText(const QString& path) {
    QProcess process;
    process.start(u"pdftotext"_s, {u"-enc"_s, u"UTF-8"_s, path, u"-"_s});
    if (!testsupport::waitForExit(process))
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

class LibreOfficePrintTest : public PrintFixture {};

TEST_F(LibreOfficePrintTest, PrintSheetsComputeAsLibreOfficeAndTheChartPrintsItsWatermark) {
    if (!testsupport::libreOfficeAvailable())
        GTEST_SKIP() << "LibreOffice is not installed";
    open();
    ASSERT_TRUE(buildConfirmed(PrintSheet::Chart));
    ASSERT_TRUE(buildConfirmed(PrintSheet::Serving));
    ASSERT_TRUE(buildConfirmed(PrintSheet::GiftOrder));
    QTemporaryDir dir;
    const QString ours = dir.filePath(u"event.xlsx"_s);
    event->saveAs(ours);
    const QString recalculated = dir.filePath(u"lo"_s);
    QDir().mkpath(recalculated);
    const QString log = testsupport::convertWithLibreOffice(
        {ours}, u"xlsx:Calc MS Excel 2007 XML"_s, recalculated, true);
    const QString theirs = QDir(recalculated).filePath(u"event.xlsx"_s);
    ASSERT_TRUE(QFile::exists(theirs)) << log.toStdString();
    auto reader = xl::io::makeApplication();
    auto mine = reader->open(ours);
    auto lo = reader->open(theirs);
    namespace n = binding::names;
    for (QStringView name : {n::kPrintSekiji, n::kHaizen, n::kHikiOrder}) {
        const xl::Worksheet& sheet = *mine->sheet(name.toString());
        const xl::Worksheet& other = *lo->sheet(name.toString());
        int compared = 0;
        int shown = 0;
        sheet.cellStore().forEach({1, 1, 400, 300}, [&](int row, const xl::Cell& cell) {
            if (cell.formula == 0)
                return;
            const xl::Cell* theirCell = other.cellStore().find(row, cell.column);
            const xl::Value theirValue = theirCell ? theirCell->value : xl::Value();
            ++compared;
            shown += cell.value.isEmpty() || cell.value.toString().isEmpty() ? 0 : 1;
            EXPECT_TRUE(testsupport::sameComputedValue(cell.value, theirValue))
                << name.toString().toStdString() << " R" << row << 'C' << cell.column << ": engine "
                << cell.value.toString().toStdString() << ", LibreOffice "
                << theirValue.toString().toStdString();
        });
        EXPECT_GT(compared, 50) << name.toString().toStdString();
        EXPECT_GT(shown, 10) << name.toString().toStdString();
    }
    mine->close(false);
    lo->close(false);

    // The chart alone printed: its watermark's words come out.
    auto printed = reader->open(ours);
    for (int i = printed->sheetCount(); i >= 1; --i) {
        auto s = printed->sheet(i);
        if (s->name() != n::kPrintSekiji)
            s->setVisible(xl::SheetVisibility::Hidden);
    }
    const QString chartFile = dir.filePath(u"chart.xlsx"_s);
    printed->saveAs(chartFile);
    printed->close(false);
    const QString pdfLog = testsupport::convertWithLibreOffice({chartFile}, u"pdf"_s, dir.path());
    const QString pdf = dir.filePath(u"chart.pdf"_s);
    ASSERT_TRUE(QFile::exists(pdf)) << pdfLog.toStdString();
    EXPECT_TRUE(pdfText(pdf).contains(u"copy"_s));
}

} // namespace
} // namespace printsheets::testing
