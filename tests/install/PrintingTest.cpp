// The installed workbooks as LibreOffice prints and shows them: the masters' page setup keeps a
// print-out to the pages the sheets hold, the layout prints on one page, the seat-input sheet
// readable on its pages and the place cards a row of cards on each page, and every Japanese-era
// format shows the date as the engine shows it.

#include "MapCheck.h"
#include "install/DemoEvents.h"
#include "install/Installation.h"
#include "support/LibreOffice.h"
#include "support/Pdf.h"
#include "xl/format/SerialDate.h"
#include "xl/io/XlsxFileHandler.h"
#include "xl/model/Application.h"
#include "xl/model/PageSetup.h"
#include "xl/model/Range.h"
#include "xl/model/StyleTable.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <set>

using namespace Qt::StringLiterals;
using namespace install;

namespace {

// A copy of a demo in which only `sheet` is visible and has a print area: LibreOffice prints
// visible sheets and the print areas of hidden ones.
QString onlySheet(xl::Application& app, const QString& demo, const QString& sheet,
                  const QString& copy) {
    auto book = app.open(programFile(demo));
    book->setActiveSheet(*book->sheet(sheet));
    for (int i = 1; i <= book->sheetCount(); ++i) {
        xl::Worksheet& s = *book->sheet(i);
        if (s.name() == sheet)
            continue;
        s.setVisible(xl::SheetVisibility::Hidden);
        s.pageSetup().setPrintArea(QString()); // LibreOffice prints a hidden sheet's print area
        s.pageSetup().setPrintTitleRows(QString());
    }
    book->saveAs(copy);
    book->close();
    return copy;
}

// The median height of a PDF's printed words, in points: how large its text prints.
double medianWordHeight(const QString& pdf) {
    QProcess words;
    words.start(u"pdftotext"_s, {u"-bbox"_s, pdf, u"-"_s});
    if (!words.waitForFinished(120000))
        return 0;
    static const QRegularExpression word(u"<word xMin=\"[0-9.]+\" yMin=\"([0-9.]+)\" "
                                         u"xMax=\"[0-9.]+\" yMax=\"([0-9.]+)\">"_s);
    std::vector<double> heights;
    for (auto it = word.globalMatch(QString::fromUtf8(words.readAllStandardOutput()));
         it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        heights.push_back(m.captured(2).toDouble() - m.captured(1).toDouble());
    }
    if (heights.empty())
        return 0;
    std::nth_element(heights.begin(), heights.begin() + std::ptrdiff_t(heights.size() / 2),
                     heights.end());
    return heights[heights.size() / 2];
}

TEST(Printing, EverySheetPrintsReadableOnThePagesItHoldsAndTheLayoutOnOne) {
    if (!testsupport::libreOfficeAvailable() || !testsupport::pdfToolsAvailable())
        GTEST_SKIP() << "LibreOffice or poppler's tools are not installed";
    QTemporaryDir out;
    const QDir dir(out.path());
    auto app = xl::io::makeApplication();
    QStringList inputs{programFile(Installation::masterFile(Mode::Wedding)),
                       programFile(Installation::masterFile(Mode::Banquet))};
    std::map<QString, QString> oneSheetCopies; // copy → what it shows
    for (const DemoEvent& e : demoEvents()) {
        inputs << programFile(e.fileName);
        if (e.tables.empty())
            continue;
        for (const QString& sheet : {u"3.席次入力"_s, u"5.ﾃｰﾌﾞﾙﾚｲｱｳﾄ"_s}) {
            const QString copy =
                dir.filePath(u"only-%1-%2"_s.arg(oneSheetCopies.size()).arg(e.fileName));
            inputs << onlySheet(*app, e.fileName, sheet, copy);
            oneSheetCopies[copy] = e.fileName + u' ' + sheet;
        }
    }
    const QString pdfs = dir.filePath(u"pdf"_s);
    QDir().mkpath(pdfs);
    const QString log = testsupport::convertWithLibreOffice(inputs, u"pdf"_s, pdfs);
    std::map<QString, int> pages;
    for (const QString& input : inputs) {
        const QString pdf = QDir(pdfs).filePath(QFileInfo(input).completeBaseName() + u".pdf"_s);
        ASSERT_TRUE(QFile::exists(pdf)) << input.toStdString() << "\n" << log.toStdString();
        pages[input] = testsupport::pdfPageCount(pdf);
    }
    // The layout on one page; the seat-input sheet readable on its pages (on one page a grid of
    // four tables across printed its names at under two points).
    for (const auto& [copy, shown] : oneSheetCopies) {
        const QString pdf = QDir(pdfs).filePath(QFileInfo(copy).completeBaseName() + u".pdf"_s);
        if (shown.endsWith(u"5.ﾃｰﾌﾞﾙﾚｲｱｳﾄ"_s)) {
            EXPECT_EQ(pages[copy], 1) << shown.toStdString();
            continue;
        }
        EXPECT_GE(medianWordHeight(pdf), 5.0) << shown.toStdString();
        EXPECT_LE(pages[copy], 24) << shown.toStdString();
        // Printed from A1, a grid of four tables across left the last blocks' right-hand column
        // of marks and borders to pages of their own, the last printing nothing.
        EXPECT_EQ(testsupport::pdfPagesWithoutWords(pdf), QList<int>())
            << shown.toStdString() << " of " << pages[copy] << " pages";
    }
    // A master prints its empty forms: every sheet on a page or two.
    for (Mode mode : {Mode::Wedding, Mode::Banquet}) {
        const int n = pages[programFile(Installation::masterFile(mode))];
        EXPECT_GE(n, 14);
        EXPECT_LE(n, 30) << Installation::masterFile(mode).toStdString();
    }
    for (const DemoEvent& e : demoEvents()) {
        const int n = pages[programFile(e.fileName)];
        EXPECT_LE(n, 48) << e.fileName.toStdString(); // the seat-input sheet on several pages
        const QString pdf =
            QDir(pdfs).filePath(QFileInfo(e.fileName).completeBaseName() + u".pdf"_s);
        EXPECT_EQ(testsupport::pdfPagesWithoutWords(pdf), QList<int>())
            << e.fileName.toStdString() << " of " << n << " pages";
    }
}

// The place cards of every arranged demo, printed alone, print a row of cards whole on a page:
// every page shows more than guest numbers. At the default column widths the sheet printed two
// pages wide at the scale the arrangement dialogs set, the right-hand cards' numbers on pages of
// their own after the left-hand cards and the last of them blank.
TEST(Printing, ThePlaceCardsPrintEveryPageWithTheirTexts) {
    if (!testsupport::libreOfficeAvailable() || !testsupport::pdfToolsAvailable())
        GTEST_SKIP() << "LibreOffice or poppler's tools are not installed";
    QTemporaryDir out;
    const QDir dir(out.path());
    auto app = xl::io::makeApplication();
    QStringList copies;
    for (const DemoEvent& e : demoEvents())
        if (!e.tables.empty())
            copies << onlySheet(*app, e.fileName, u"4.席札"_s,
                                dir.filePath(u"cards-%1"_s.arg(e.fileName)));
    ASSERT_FALSE(copies.isEmpty());
    const QString log = testsupport::convertWithLibreOffice(copies, u"pdf"_s, out.path());
    for (const QString& copy : copies) {
        const QString pdf = dir.filePath(QFileInfo(copy).completeBaseName() + u".pdf"_s);
        ASSERT_TRUE(QFile::exists(pdf)) << copy.toStdString() << "\n" << log.toStdString();
        ASSERT_EQ(testsupport::pdfPageTexts(pdf).size(), testsupport::pdfPageCount(pdf));
        EXPECT_EQ(testsupport::pdfPagesWithoutWords(pdf), QList<int>())
            << QFileInfo(copy).fileName().toStdString() << " of " << testsupport::pdfPageCount(pdf)
            << " pages";
    }
}

// The era formats the installed workbooks carry, stripped of their quoted texts: a "g" left
// means an era.
bool isEraFormat(const QString& code) {
    QString bare = code;
    bare.remove(QRegularExpression(u"\"[^\"]*\"|\\[[^\\]]*\\]"_s));
    return bare.contains(u'g');
}

TEST(Printing, LibreOfficeShowsEveryEraFormatAsTheEngineDoes) {
    if (!testsupport::libreOfficeAvailable())
        GTEST_SKIP() << "LibreOffice is not installed";
    auto app = xl::io::makeApplication();
    std::set<QString> formats;
    QStringList files{Installation::environmentFile()};
    for (const QString& name : Installation::fileNames())
        if (name.endsWith(u".xlsx"))
            files << name;
    for (const QString& file : files) {
        auto book = app->open(programFile(file));
        for (const xl::NumberFormatCode& f : book->styles().numberFormats.items())
            if (isEraFormat(f.code))
                formats.insert(f.code);
        book->close();
    }
    ASSERT_GE(formats.size(), 3u);
    for (const QString& code : formats)
        EXPECT_TRUE(code.startsWith(u"[$-411]"_s)) << code.toStdString();

    QTemporaryDir out;
    auto book = app->addWorkbook();
    xl::Worksheet& sheet = *book->sheet(1);
    const QDate dates[] = {QDate(2027, 5, 15), QDate(2019, 5, 1), QDate(1989, 1, 7),
                           QDate(1989, 1, 8), QDate(1926, 12, 25)};
    int row = 0;
    for (const QString& code : formats) {
        ++row;
        int column = 0;
        for (QDate date : dates) {
            xl::Range cell = sheet.cells(row, ++column);
            cell.setValue(double(*xl::serialFromDate(date)));
            cell.setNumberFormat(code);
        }
    }
    const QString file = QDir(out.path()).filePath(u"eras.xlsx"_s);
    book->saveAs(file);
    const QString log = testsupport::convertWithLibreOffice(
        {file}, u"csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,true"_s, out.path());
    QFile csv(QDir(out.path()).filePath(u"eras.csv"_s));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly)) << log.toStdString();
    const QStringList lines = QString::fromUtf8(csv.readAll()).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), qsizetype(formats.size()));
    row = 0;
    for (const QString& code : formats) {
        ++row;
        SCOPED_TRACE(code.toStdString());
        const QStringList shown = lines[row - 1].trimmed().split(u',');
        for (int column = 1; column <= int(std::size(dates)); ++column) {
            QString libreOffice = shown.value(column - 1);
            if (libreOffice.startsWith(u'"'))
                libreOffice = libreOffice.mid(1, libreOffice.size() - 2);
            EXPECT_EQ(libreOffice, sheet.cells(row, column).text()) << column;
        }
    }
}

} // namespace
