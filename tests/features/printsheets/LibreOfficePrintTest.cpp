// The print sheets built on the demo event compute as LibreOffice recalculates them, and the
// seating chart prints with its copy watermark.

#include "PrintFixture.h"
#include "features/printsheets/NameLineBreaks.h"
#include "features/printsheets/PrintPages.h"
#include "support/ComputedValues.h"
#include "support/LibreOffice.h"
#include "support/Patience.h"
#include "support/PdfMeasures.h"
#include "workbook/binding/SheetNames.h"
#include "xl/io/XlsxFileHandler.h"
#include "xl/model/CellStore.h"
#include "xl/model/Range.h"
#include "xl/model/RangeFormat.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>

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

// A long name's seat line, wrapped at 36 points in a cell too narrow for the whole line, breaks at
// its blanks on paper: LibreOffice computes the broken line's formula and takes its line feed,
// the name (or, in a narrower cell, the surname) on the first line and the rest whole at the
// start of the next (docs/decisions.md, "A guest's name that takes two lines of its cell breaks at
// its blanks").
TEST(NameLinesPrinted, AWrappedNameLinePrintsBrokenAtItsBlanks) {
    if (!testsupport::libreOfficeAvailable() || !testsupport::pdfMeasuringToolsAvailable())
        GTEST_SKIP() << "LibreOffice or poppler is not installed";
    struct Case {
        const char* what;
        int lastColumn;    // the line's cells: B2 to this column of row 2
        QString firstLine; // the words of the first line
        QString below;     // the first word of the second line
    };
    const Case cases[] = {
        {"BeforeTheHonorific", 11, u"勘解由小路 喜三郎"_s, u"くん"_s},
        {"AfterTheSurname", 9, u"勘解由小路"_s, u"喜三郎"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto app = xl::io::makeApplication();
        std::shared_ptr<xl::Workbook> book = app->addWorkbook();
        xl::Worksheet& sheet = *book->sheet(1);
        sheet.columns(u"A:K"_s).setColumnWidth(4);
        sheet.range(u"A2"_s).setValue(u"勘解由小路 喜三郎  くん"_s);
        const xl::Rect area{2, 2, 2, c.lastColumn};
        xl::Range(sheet.cells(2, 2).sheetHandle(), area).merge();
        xl::Range cell = sheet.range(u"B2"_s);
        cell.setFormulaR1C1(u"=RC[-1]"_s);
        cell.setWrapText(true);
        cell.font().setSize(36);
        sheet.rows(u"2:2"_s).setRowHeight(2 * textLineHeight(36));
        breakWrappedNameLines(sheet, {area});
        QTemporaryDir dir;
        const QString file = dir.filePath(u"line.xlsx"_s);
        book->saveAs(file);
        const QString log = testsupport::convertWithLibreOffice({file}, u"pdf"_s, dir.path());
        const QList<testsupport::PdfPage> pages =
            testsupport::measurePdf(dir.filePath(u"line.pdf"_s));
        ASSERT_FALSE(pages.isEmpty()) << log.toStdString();
        const QList<testsupport::PdfWord>& words = pages.front().words;
        const auto found = [&](const QString& text) {
            return std::find_if(words.begin(), words.end(),
                                [&](const testsupport::PdfWord& w) { return w.text == text; });
        };
        QStringList printed;
        for (const testsupport::PdfWord& w : words)
            printed << w.text;
        SCOPED_TRACE(printed.join(u' ').toStdString() + " / " + cell.text().toStdString());
        const QStringList first = c.firstLine.split(u' ');
        const auto start = found(first.front());
        const auto below = found(c.below);
        ASSERT_NE(start, words.end());
        ASSERT_NE(below, words.end());
        for (const QString& word : first) {
            const auto w = found(word);
            ASSERT_NE(w, words.end()) << word.toStdString();
            EXPECT_NEAR(w->yMin, start->yMin, 1.0) << word.toStdString();
        }
        EXPECT_NEAR(below->xMin, start->xMin, 1.0);
        EXPECT_GT(below->yMin, start->yMax - 1.0);
    }
}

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
