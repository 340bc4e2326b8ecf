// Sheets printed to a PDF file: the pages as laid out, the cells' words where their cells stand,
// the header's codes; and a file that cannot be written whole leaves nothing under its name.

#include "ui/print/PrintJob.h"

#include "support/FileSizeLimit.h"
#include "support/PdfMeasures.h"
#include "ui/print/SheetPrint.h"
#include "xl/drawing/Constants.h"
#include "xl/drawing/ShapeRange.h"
#include "xl/drawing/Shapes.h"
#include "xl/drawing/TextFrame.h"
#include "xl/model/Application.h"
#include "xl/model/PageSetup.h"
#include "xl/model/Range.h"
#include "xl/model/RangeFormat.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <QDir>
#include <QFile>
#include <QPdfWriter>
#include <QPrinter>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>

using namespace ui;
using namespace Qt::StringLiterals;

namespace {

class PrintJobTest : public ::testing::Test {
protected:
    xl::Application app;
    std::shared_ptr<xl::Workbook> book = app.addWorkbook();
    std::shared_ptr<xl::Worksheet> sheet = book->sheet(1);
    QTemporaryDir dir;

    QString path(const QString& name) const { return dir.filePath(name); }
    static QByteArray contents(const QString& file) {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

// A sheet of many pages, so that its PDF is far larger than a few kilobytes.
void fillPages(xl::Worksheet& sheet) {
    for (int row = 1; row <= 600; row += 3)
        sheet.range(u"A%1"_s.arg(row)).setValue(xl::Value(u"受付名簿 %1"_s.arg(row)));
}

} // namespace

TEST_F(PrintJobTest, TheSheetsPrintTheirPagesWithTheirWordsAndHeaders) {
    if (!testsupport::pdfMeasuringToolsAvailable())
        GTEST_SKIP() << "poppler's tools are not installed";
    sheet->range(u"A1"_s).setValue(xl::Value(u"受付名簿"_s));
    sheet->range(u"A100"_s).setValue(xl::Value(u"末尾"_s));
    xl::PageSetup setup = sheet->pageSetup();
    setup.setCenterHeader(u"&P / &N"_s);
    auto second = book->addSheet(nullptr, sheet.get());
    second->range(u"C3"_s).setValue(xl::Value(u"二枚目"_s));
    book->sheet(1)->activate();

    const QString pdf = path(u"out.pdf"_s);
    ASSERT_EQ(writePdf(pdf, printedSheets(*book), occasionOf(*book)), PdfFailure::None);
    const QList<testsupport::PdfPage> pages = testsupport::measurePdf(pdf);
    ASSERT_EQ(pages.size(), 3);
    // Qt's text layer names some ideographs by their Kangxi radicals, which NFKC folds back.
    auto find = [](const testsupport::PdfPage& page, const QString& text) {
        for (const testsupport::PdfWord& w : page.words)
            if (w.text.normalized(QString::NormalizationForm_KC) == text)
                return std::optional(w);
        return std::optional<testsupport::PdfWord>();
    };
    const auto title = find(pages[0], u"受付名簿"_s);
    ASSERT_TRUE(title);
    // A1 begins at the left and top margins (0.7 and 0.75 inches), its text inside its padding.
    EXPECT_NEAR(title->xMin, 0.7 * 72 + 2, 2);
    EXPECT_NEAR(title->yMax, 0.75 * 72 + 13.5, 4);
    // Four full-width characters of 11 points: an em each.
    EXPECT_NEAR((title->xMax - title->xMin) / 4, 11, 0.3);
    EXPECT_TRUE(find(pages[0], u"1"_s) && find(pages[0], u"2"_s)) << "the header's 1 / 2";
    EXPECT_TRUE(find(pages[1], u"末尾"_s));
    EXPECT_TRUE(find(pages[2], u"二枚目"_s));
    EXPECT_NEAR(pages[0].width, 595.3, 0.5);
}

// docs/decisions.md, "A PDF is written whole or not at all".
TEST_F(PrintJobTest, APdfThatCannotBeWrittenLeavesTheFileOfItsNameAsItWas) {
    const QString existing = path(u"kept.pdf"_s);
    {
        QFile f(existing);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("the planner's own file");
    }
    // An empty sheet holds no page: nothing is written.
    EXPECT_EQ(writePdf(existing, printedSheets(*book), occasionOf(*book)),
              PdfFailure::NothingToPrint);
    EXPECT_EQ(contents(existing), QByteArray("the planner's own file"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1) << "no temporary file is left";

    sheet->range(u"A1"_s).setValue(xl::Value(1));
    const QString nowhere = path(u"missing/folder/out.pdf"_s);
    EXPECT_EQ(writePdf(nowhere, printedSheets(*book), occasionOf(*book)), PdfFailure::CannotCreate);
    EXPECT_FALSE(QFile::exists(nowhere));

    EXPECT_EQ(writePdf(existing, printedSheets(*book), occasionOf(*book)), PdfFailure::None);
    EXPECT_TRUE(contents(existing).startsWith("%PDF"));
}

TEST_F(PrintJobTest, AWorkbookPrintsItsVisibleSheetsInOrder) {
    auto hidden = book->addSheet(nullptr, sheet.get());
    auto last = book->addSheet(nullptr, hidden.get());
    hidden->setVisible(xl::SheetVisibility::Hidden);
    const auto sheets = printedSheets(*book);
    ASSERT_EQ(sheets.size(), 2u);
    EXPECT_EQ(sheets[0]->index(), 1);
    EXPECT_EQ(sheets[1], last);
}

TEST_F(PrintJobTest, APrinterPrintsThePagesOfItsRange) {
    if (!testsupport::pdfMeasuringToolsAvailable())
        GTEST_SKIP() << "poppler's tools are not installed";
    sheet->range(u"A1"_s).setValue(xl::Value(u"一枚目"_s));
    sheet->range(u"A60"_s).setValue(xl::Value(u"二枚目"_s));
    sheet->range(u"A120"_s).setValue(xl::Value(u"三枚目"_s));
    sheet->pageSetup().setOrientation(xl::PageOrientation::Landscape);
    // The PDF printer of the print dialog, with its own resolution, as the dialog leaves it.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path(u"printer.pdf"_s));
    setUpDevice(printer);
    printer.setResolution(printResolution());
    ASSERT_EQ(printSheets(printer, printedSheets(*book), occasionOf(*book), PageRange{2, 3}),
              PrintOutcome::Printed);
    const auto pages = testsupport::measurePdf(path(u"printer.pdf"_s));
    ASSERT_EQ(pages.size(), 2);
    EXPECT_GT(pages[0].width, pages[0].height) << "landscape";
    EXPECT_EQ(printSheets(printer, printedSheets(*book), occasionOf(*book), PageRange{7, 9}),
              PrintOutcome::NothingToPrint);
}

// The pages the print dialog leaves on the printer: its page list ("1-3,5") prints those pages
// and no page between; a range from and to; all pages when it chose all, whatever list the
// printer held before.
TEST(PagesChosen, ThePrintersListRangeOrAllPages) {
    const struct {
        const char* what;
        QPrinter::PrintRange range;
        QString list;
        std::vector<int> held; // of pages 1 to 6
    } cases[] = {
        {"a list", QPrinter::PageRange, u"1-3,5"_s, {1, 2, 3, 5}},
        {"a range", QPrinter::PageRange, u"2-4"_s, {2, 3, 4}},
        {"all pages", QPrinter::AllPages, u"2"_s, {1, 2, 3, 4, 5, 6}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QPrinter printer;
        printer.setPageRanges(QPageRanges::fromString(c.list));
        printer.setPrintRange(c.range);
        const PageRange chosen = pagesChosen(printer);
        std::vector<int> held;
        for (int page = 1; page <= 6; ++page)
            if (chosen.holds(page))
                held.push_back(page);
        EXPECT_EQ(held, c.held);
        EXPECT_EQ(chosen.chosen(), c.range == QPrinter::PageRange);
    }
}

// The odd or even pages of the pages chosen are those of odd or even numbers in the job, as the
// system's queues count them over the pages listed: odd of 2 to 5 are 3 and 5, not the first and
// third printed (docs/decisions.md, "Odd and even pages are counted by their numbers").
TEST(PagesChosen, OddAndEvenPagesByTheirNumbers) {
    const struct {
        const char* what;
        QPrinter::PrintRange range;
        QString list;
        PageSet set;
        std::vector<int> held; // of pages 1 to 7
    } cases[] = {
        {"odd of all", QPrinter::AllPages, QString(), PageSet::Odd, {1, 3, 5, 7}},
        {"even of all", QPrinter::AllPages, QString(), PageSet::Even, {2, 4, 6}},
        {"odd of a range from an even page", QPrinter::PageRange, u"2-5"_s, PageSet::Odd, {3, 5}},
        {"even of a range from an even page", QPrinter::PageRange, u"2-5"_s, PageSet::Even, {2, 4}},
        {"odd of a list", QPrinter::PageRange, u"2,4-5,7"_s, PageSet::Odd, {5, 7}},
        {"even of a list", QPrinter::PageRange, u"2,4-5,7"_s, PageSet::Even, {2, 4}},
        {"all of a list", QPrinter::PageRange, u"2,4-5"_s, PageSet::All, {2, 4, 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QPrinter printer;
        printer.setPageRanges(QPageRanges::fromString(c.list));
        printer.setPrintRange(c.range);
        const PageRange chosen = pagesChosen(printer, c.set);
        std::vector<int> held;
        for (int page = 1; page <= 7; ++page)
            if (chosen.holds(page))
                held.push_back(page);
        EXPECT_EQ(held, c.held);
    }
}

TEST_F(PrintJobTest, TitleRowsPrintAtTheTopOfEveryLaterPageAndTheFooterAtTheBottom) {
    if (!testsupport::pdfMeasuringToolsAvailable())
        GTEST_SKIP() << "poppler's tools are not installed";
    sheet->range(u"A1"_s).setValue(xl::Value(u"見出し"_s));
    sheet->range(u"A120"_s).setValue(xl::Value(u"末尾"_s));
    xl::PageSetup setup = sheet->pageSetup();
    setup.setPrintTitleRows(u"$1:$1"_s);
    setup.setRightFooter(u"&P/&N"_s);
    const QString pdf = path(u"titles.pdf"_s);
    ASSERT_EQ(writePdf(pdf, printedSheets(*book), occasionOf(*book)), PdfFailure::None);
    const QList<testsupport::PdfPage> pages = testsupport::measurePdf(pdf);
    ASSERT_EQ(pages.size(), 3);
    for (int p = 0; p < pages.size(); ++p) {
        const testsupport::PdfWord* title = nullptr;
        const testsupport::PdfWord* footer = nullptr;
        for (const testsupport::PdfWord& w : pages[p].words) {
            if (w.text.normalized(QString::NormalizationForm_KC) == u"見出し"_s)
                title = &w;
            if (w.text == u"%1/3"_s.arg(p + 1))
                footer = &w;
        }
        ASSERT_TRUE(title) << "page " << p + 1;
        EXPECT_NEAR(title->yMin, 0.75 * 72, 4) << "page " << p + 1;
        ASSERT_TRUE(footer) << "page " << p + 1;
        // The footer's last line ends at the footer margin, at the right margin.
        EXPECT_NEAR(footer->yMax, pages[p].height - 0.3 * 72, 4);
        EXPECT_NEAR(footer->xMax, pages[p].width - 0.7 * 72, 2);
    }
}

TEST_F(PrintJobTest, HeadingsPrintTheColumnLettersAndRowNumbers) {
    if (!testsupport::pdfMeasuringToolsAvailable())
        GTEST_SKIP() << "poppler's tools are not installed";
    sheet->range(u"C3"_s).setValue(xl::Value(u"席"_s));
    sheet->features().page.printHeadings = true;
    const QString pdf = path(u"headings.pdf"_s);
    ASSERT_EQ(writePdf(pdf, printedSheets(*book), occasionOf(*book)), PdfFailure::None);
    const QList<testsupport::PdfPage> pages = testsupport::measurePdf(pdf);
    ASSERT_EQ(pages.size(), 1);
    QStringList words;
    double letterBottom = 0, cellTop = 0;
    for (const testsupport::PdfWord& w : pages[0].words) {
        words << w.text;
        if (w.text == u"C"_s)
            letterBottom = w.yMax;
        if (w.text == u"席"_s)
            cellTop = w.yMin;
    }
    for (const QString& heading : {u"A"_s, u"B"_s, u"C"_s, u"1"_s, u"2"_s, u"3"_s})
        EXPECT_TRUE(words.contains(heading)) << heading.toStdString();
    EXPECT_LT(letterBottom, cellTop) << "the letters stand above the cells";
}

TEST_F(PrintJobTest, APrinterThatCannotStartIsReportedAsFailed) {
    sheet->range(u"A1"_s).setValue(xl::Value(1));
    // A PDF printer whose file cannot be made fails as a printer that is gone.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path(u"missing/folder/printer.pdf"_s));
    setUpDevice(printer);
    EXPECT_EQ(printSheets(printer, printedSheets(*book), occasionOf(*book)),
              PrintOutcome::DeviceFailed);
}

namespace {

// A printer that takes only the papers it names and no margins narrower than its own, as a CUPS
// printer takes its own: a PDF writer that refuses any other layout.
class PrinterOfPapers : public QPdfWriter {
public:
    PrinterOfPapers(const QString& file, QList<QPageSize::PageSizeId> papers, double leastMargin)
        : QPdfWriter(file)
        , papers_(std::move(papers))
        , leastMargin_(leastMargin) {
        setResolution(printResolution());
        QPdfWriter::setPageLayout(QPageLayout(
            QPageSize(QPageSize::A4), QPageLayout::Portrait,
            QMarginsF(leastMargin, leastMargin, leastMargin, leastMargin), QPageLayout::Point,
            QMarginsF(leastMargin, leastMargin, leastMargin, leastMargin)));
    }
    bool setPageLayout(const QPageLayout& layout) override {
        const QMarginsF margins = layout.margins(QPageLayout::Point);
        if (!papers_.contains(layout.pageSize().id()) ||
            std::min({margins.left(), margins.top(), margins.right(), margins.bottom()}) <
                leastMargin_ - 0.01)
            return false;
        return QPdfWriter::setPageLayout(layout);
    }

private:
    QList<QPageSize::PageSizeId> papers_;
    double leastMargin_;
};

} // namespace

// A printer that lacks a sheet's paper prints nothing, not the sheets before it nor the sheet on
// another paper; one that cannot print to the paper's edges takes the paper with its margins
// (docs/decisions.md, "A printer prints a job only on the papers it takes").
TEST_F(PrintJobTest, APrinterPrintsOnlyOnThePapersItTakes) {
    if (!testsupport::pdfMeasuringToolsAvailable())
        GTEST_SKIP() << "poppler's tools are not installed";
    constexpr int kA4 = 9;
    constexpr int kA3 = 8;
    sheet->range(u"A1"_s).setValue(xl::Value(u"一枚目"_s));
    auto second = book->addSheet(nullptr, sheet.get());
    second->range(u"A1"_s).setValue(xl::Value(u"二枚目"_s));
    second->pageSetup().setOrientation(xl::PageOrientation::Landscape);
    const struct {
        const char* what;
        int secondPaper;
        QList<QPageSize::PageSizeId> papers;
        double leastMargin;
        PrintOutcome outcome;
    } cases[] = {
        {"A4 on an A4 printer", kA4, {QPageSize::A4}, 0, PrintOutcome::Printed},
        {"A4 within the printer's margins", kA4, {QPageSize::A4}, 18, PrintOutcome::Printed},
        {"A3 on an A4 printer", kA3, {QPageSize::A4}, 0, PrintOutcome::PaperMissing},
        {"A3 on an A4 printer with margins", kA3, {QPageSize::A4}, 18, PrintOutcome::PaperMissing},
        {"A3 on an A3 and A4 printer",
         kA3,
         {QPageSize::A4, QPageSize::A3},
         0,
         PrintOutcome::Printed},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        second->pageSetup().setPaperSize(c.secondPaper);
        const QString file = path(u"printer%1.pdf"_s.arg(++n));
        PrintOutcome outcome;
        {
            PrinterOfPapers printer(file, c.papers, c.leastMargin);
            outcome = printSheets(printer, printedSheets(*book), occasionOf(*book));
        }
        EXPECT_EQ(outcome, c.outcome);
        if (c.outcome != PrintOutcome::Printed) {
            EXPECT_TRUE(!QFile::exists(file) || contents(file).isEmpty()) << "no page printed";
            continue;
        }
        const QList<testsupport::PdfPage> pages = testsupport::measurePdf(file);
        ASSERT_EQ(pages.size(), 2);
        EXPECT_NEAR(pages[0].width, 595.3, 0.5);
        // The second sheet on its own paper, turned as it lies.
        const double longSide = c.secondPaper == kA3 ? 1190.6 : 841.9;
        EXPECT_NEAR(pages[1].width, longSide, 0.5);
        EXPECT_LT(pages[1].height, pages[1].width);
    }
}

// A header's type scales with the print, as the format's headers do unless they say otherwise
// (scaleWithDoc, true by default); LibreOffice prints them so.
TEST_F(PrintJobTest, TheHeaderScalesWithThePrintUnlessItKeepsItsSize) {
    if (!testsupport::pdfMeasuringToolsAvailable())
        GTEST_SKIP() << "poppler's tools are not installed";
    sheet->range(u"A1"_s).setValue(xl::Value(1));
    xl::PageSetup setup = sheet->pageSetup();
    setup.setZoom(50);
    setup.setCenterHeader(u"&20受付名簿"_s);
    // The em of the header's four full-width characters.
    auto headerEm = [&](const QString& name) {
        const QString pdf = path(name);
        if (writePdf(pdf, printedSheets(*book), occasionOf(*book)) != PdfFailure::None)
            return 0.0;
        for (const testsupport::PdfWord& w : testsupport::measurePdf(pdf).value(0).words)
            if (w.text.normalized(QString::NormalizationForm_KC) == u"受付名簿"_s)
                return (w.xMax - w.xMin) / 4;
        return 0.0;
    };
    EXPECT_NEAR(headerEm(u"scaled.pdf"_s), 10, 0.3);
    sheet->kept().attributes[u"headerFooter"_s] = {{u"scaleWithDoc"_s, u"0"_s}};
    EXPECT_NEAR(headerEm(u"kept.pdf"_s), 20, 0.5);
}

// A cell's type prints at the size its font and the print's scale make, not rounded to whole
// pixels of the page: 18 points at 52 % are 9.36, where the screen's pixels would give 9.
TEST_F(PrintJobTest, ACellsTypePrintsAtTheSizeItsFontAndTheScaleMake) {
    if (!testsupport::pdfMeasuringToolsAvailable())
        GTEST_SKIP() << "poppler's tools are not installed";
    struct Case {
        double fontSize;
        int zoom;
        double printed; // points
    };
    const Case cases[] = {
        {18, 52, 9.36}, {12, 78, 9.36}, {10.5, 100, 10.5}, {11, 100, 11}, {11, 93, 10.23}};
    sheet->range(u"B2"_s).setValue(xl::Value(u"受付名簿"_s));
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fontSize << " pt at " << c.zoom << " %");
        sheet->range(u"B2"_s).font().setSize(c.fontSize);
        sheet->pageSetup().setZoom(c.zoom);
        const QString pdf = path(u"size%1-%2.pdf"_s.arg(c.fontSize).arg(c.zoom));
        ASSERT_EQ(writePdf(pdf, printedSheets(*book), occasionOf(*book)), PdfFailure::None);
        double em = 0; // of the word's four full-width characters
        for (const testsupport::PdfWord& w : testsupport::measurePdf(pdf).value(0).words)
            if (w.text == u"受付名簿"_s)
                em = (w.xMax - w.xMin) / 4;
        EXPECT_NEAR(em, c.printed, 0.05);
    }
}

// The PDF's text holds every word as the cells show it, digits among Latin letters too (shaped,
// the CJK fonts draw those by glyphs that a PDF's text cannot name).
TEST_F(PrintJobTest, ThePdfsTextHoldsTheCellsWordsWhole) {
    if (!testsupport::pdfMeasuringToolsAvailable())
        GTEST_SKIP() << "poppler's tools are not installed";
    struct Case {
        const char* font;
        QString text;
    };
    const Case cases[] = {{"ＭＳ Ｐゴシック", u"HCBC0FF"_s},
                          {"ＭＳ 明朝", u"W2027-0417"_s},
                          {"ＭＳ 明朝", u"TEL 000-0000-0000"_s},
                          {"ＭＳ Ｐゴシック", u"No.12"_s}};
    int row = 1;
    for (const Case& c : cases) {
        auto cell = sheet->range(u"A%1"_s.arg(row++));
        cell.setValue(xl::Value(c.text));
        cell.font().setName(QString::fromUtf8(c.font));
    }
    const QString pdf = path(u"words.pdf"_s);
    ASSERT_EQ(writePdf(pdf, printedSheets(*book), occasionOf(*book)), PdfFailure::None);
    QStringList words;
    for (const testsupport::PdfWord& w : testsupport::measurePdf(pdf).value(0).words)
        words << w.text;
    const QString printed = words.join(u' ');
    for (const Case& c : cases)
        EXPECT_TRUE(printed.contains(c.text))
            << c.text.toStdString() << " in " << printed.toStdString();
}

// docs/decisions.md, "Printed columns are measured in the digits of the font the system finds": a
// shape stands over the same place of the column under its centre as on the screen, whatever the
// printed columns' widths; here the middle of column H, between a text at its left edge and one
// at its right.
TEST_F(PrintJobTest, AShapePrintsOverTheColumnUnderItsCentre) {
    if (!testsupport::pdfMeasuringToolsAvailable())
        GTEST_SKIP() << "poppler's tools are not installed";
    namespace d = xl::drawing;
    sheet->range(u"H1"_s).setValue(xl::Value(u"左"_s));
    sheet->range(u"H2"_s).setValue(xl::Value(u"右"_s));
    sheet->range(u"H2"_s).setHorizontalAlignment(xl::HAlign::Right);
    const double columnH = sheet->columnWidthPoints(1) * 7;
    d::Shape table = sheet->shapes().addShape(d::AutoShape::Rectangle, columnH, 60,
                                              sheet->columnWidthPoints(8), 30);
    table.textFrame().characters().setText(u"卓"_s);
    table.textFrame().setHorizontalAlignment(d::Align::Center);
    const QString pdf = path(u"shape.pdf"_s);
    ASSERT_EQ(writePdf(pdf, printedSheets(*book), occasionOf(*book)), PdfFailure::None);
    std::map<QString, testsupport::PdfWord> words;
    for (const testsupport::PdfWord& w : testsupport::measurePdf(pdf).value(0).words)
        words[w.text] = w;
    ASSERT_TRUE(words.count(u"左"_s) && words.count(u"右"_s) && words.count(u"卓"_s));
    const double columnMiddle = (words[u"左"_s].xMin + words[u"右"_s].xMax) / 2;
    EXPECT_NEAR((words[u"卓"_s].xMin + words[u"卓"_s].xMax) / 2, columnMiddle, 1.5);
}

// A shape's text prints at its size too, which is not whole points of the sheet: 10.5 points,
// and 10.5 at 50 %.
TEST_F(PrintJobTest, AShapesTypePrintsAtItsSize) {
    if (!testsupport::pdfMeasuringToolsAvailable())
        GTEST_SKIP() << "poppler's tools are not installed";
    namespace d = xl::drawing;
    sheet->range(u"A1"_s).setValue(xl::Value(1));
    d::Shape box = sheet->shapes().addShape(d::AutoShape::Rectangle, 20, 40, 200, 40);
    box.textFrame().characters().setText(u"受付名簿"_s);
    box.textFrame().characters().font().setSize(10.5);
    for (const int zoom : {100, 50}) {
        SCOPED_TRACE(zoom);
        sheet->pageSetup().setZoom(zoom);
        const QString pdf = path(u"shape%1.pdf"_s.arg(zoom));
        ASSERT_EQ(writePdf(pdf, printedSheets(*book), occasionOf(*book)), PdfFailure::None);
        double em = 0;
        for (const testsupport::PdfWord& w : testsupport::measurePdf(pdf).value(0).words)
            if (w.text == u"受付名簿"_s)
                em = (w.xMax - w.xMin) / 4;
        EXPECT_NEAR(em, 10.5 * zoom / 100, 0.05);
    }
}

// docs/decisions.md, "A PDF is written whole or not at all": a disk that fills part way through.
TEST_F(PrintJobTest, APdfThatADiskStopsPartWayLeavesTheFileOfItsNameAsItWas) {
    fillPages(*sheet);
    const QString existing = path(u"kept.pdf"_s);
    {
        QFile f(existing);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("the planner's own file");
    }
    PdfFailure failure;
    {
        const testsupport::FileSizeLimit fullAfter(4096);
        failure = writePdf(existing, printedSheets(*book), occasionOf(*book));
    }
    EXPECT_EQ(failure, PdfFailure::CannotWrite);
    EXPECT_EQ(contents(existing), QByteArray("the planner's own file"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{u"kept.pdf"_s})
        << "no temporary file is left";
}

// A printer that stops taking pages part way through the job: the dialog's printer to a PDF file
// whose disk fills; no half-written file is left under the name chosen.
TEST_F(PrintJobTest, APrinterThatFailsPartWayIsReportedAsFailed) {
    fillPages(*sheet);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path(u"printer.pdf"_s));
    setUpDevice(printer);
    printer.setResolution(printResolution());
    PrintOutcome outcome;
    {
        const testsupport::FileSizeLimit fullAfter(4096);
        outcome = printOnPrinter(printer, printedSheets(*book), occasionOf(*book));
    }
    EXPECT_EQ(outcome, PrintOutcome::DeviceFailed);
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    // Without the limit the same printer prints every page.
    EXPECT_EQ(printOnPrinter(printer, printedSheets(*book), occasionOf(*book)),
              PrintOutcome::Printed);
    EXPECT_TRUE(contents(path(u"printer.pdf"_s)).startsWith("%PDF"));
}

// The bounds of what a sheet asks of its print: a header of 255 characters, far wider than the
// paper, at the smallest and the largest scale, and a sheet used to its last column. Each prints
// its pages whole, the header's first characters where the header begins.
TEST_F(PrintJobTest, AHeaderOf255CharactersPrintsAtEveryScale) {
    if (!testsupport::pdfMeasuringToolsAvailable())
        GTEST_SKIP() << "poppler's tools are not installed";
    sheet->range(u"A1"_s).setValue(xl::Value(u"受付名簿"_s));
    xl::PageSetup setup = sheet->pageSetup();
    setup.setLeftHeader(QString(255, QChar(u'あ')));
    for (const int zoom : {10, 100, 400}) {
        SCOPED_TRACE(zoom);
        setup.setZoom(zoom);
        const QString pdf = path(u"zoom%1.pdf"_s.arg(zoom));
        ASSERT_EQ(writePdf(pdf, printedSheets(*book), occasionOf(*book)), PdfFailure::None);
        const QList<testsupport::PdfPage> pages = testsupport::measurePdf(pdf);
        ASSERT_EQ(pages.size(), 1);
        bool header = false;
        for (const testsupport::PdfWord& w : pages[0].words)
            header = header || (w.text.startsWith(u'あ') && std::abs(w.xMin - 0.7 * 72) < 2);
        EXPECT_TRUE(header) << "the header starts at the left margin";
    }
}

TEST_F(PrintJobTest, ASheetUsedToItsLastColumnPrintsEveryPage) {
    sheet->range(u"A1"_s).setValue(xl::Value(1));
    sheet->range(u"XFD1"_s).setValue(xl::Value(2));
    sheet->pageSetup().setZoom(10);
    const SheetPrint print(*sheet, 1.0);
    const QString pdf = path(u"wide.pdf"_s);
    ASSERT_EQ(writePdf(pdf, printedSheets(*book), occasionOf(*book)), PdfFailure::None);
    EXPECT_EQ(print.pages().back().cells.right, xl::kMaxColumns);
    if (testsupport::pdfMeasuringToolsAvailable()) {
        EXPECT_EQ(testsupport::measurePdf(pdf).size(),
                  qsizetype(SheetPrint(*sheet, printedColumnScale(*sheet)).pages().size()));
    }
}

// Printing reads the workbook and changes nothing in it, whether the job prints or fails: its
// cells, shapes, names and saved state are as they were, so that closing it asks nothing.
TEST_F(PrintJobTest, PrintingLeavesTheWorkbookAsItWas) {
    namespace d = xl::drawing;
    fillPages(*sheet);
    sheet->range(u"B2"_s).setFormula(u"=1+1"_s);
    sheet->shapes().addShape(d::AutoShape::Rectangle, 20, 40, 100, 30);
    sheet->pageSetup().setPrintArea(u"$A$1:$C$600"_s);
    book->calculate(); // as the window shows it
    book->setSaved(true);
    const auto cells = sheet->cellStore().revision();
    const auto shapes = sheet->shapesRevision();
    const auto names = book->sheetNamesRevision();
    const QString pdf = path(u"out.pdf"_s);
    EXPECT_EQ(writePdf(pdf, printedSheets(*book), occasionOf(*book)), PdfFailure::None);
    EXPECT_EQ(writePdf(path(u"missing/out.pdf"_s), printedSheets(*book), occasionOf(*book)),
              PdfFailure::CannotCreate);
    {
        const testsupport::FileSizeLimit fullAfter(2048);
        EXPECT_EQ(writePdf(pdf, printedSheets(*book), occasionOf(*book)), PdfFailure::CannotWrite);
    }
    PrinterOfPapers a3Printer(path(u"a3.pdf"_s), {QPageSize::A3}, 0);
    EXPECT_EQ(printSheets(a3Printer, printedSheets(*book), occasionOf(*book)),
              PrintOutcome::PaperMissing);
    EXPECT_TRUE(book->saved());
    EXPECT_EQ(sheet->cellStore().revision(), cells);
    EXPECT_EQ(sheet->shapesRevision(), shapes);
    EXPECT_EQ(book->sheetNamesRevision(), names);
}
