/*
 * Makes an event's workbook, runs the program's commands on it and prints its sheets to one PDF
 * each, or finds the PDFs of an earlier run again. An event is either a copy of an installed demo
 * or built from a plan, and printEventSheets() takes both through the same steps: make, open, run
 * the commands, save, copy the sheets out and print. The lists of PDFs, page areas and copies are
 * matched by index, so they must grow in the same order. measuresOf() then sums up the pages of a
 * printed PDF.
 */
#include "tools/printdemos/PrintDemos.h"

#include "app/state/PathFile.h"
#include "app/state/ProgramFiles.h"
#include "install/DemoEvents.h"
#include "sessions/LargestEvent.h"
#include "sessions/MasterEvent.h"
#include "sessions/ProgramSession.h"
#include "support/InstalledWorkbooks.h"
#include "tools/printdemos/LargeBanquet.h"
#include "tools/printdemos/SheetPrinting.h"
#include "xl/io/XlsxFileHandler.h"
#include "xl/model/Application.h"
#include "xl/model/Workbook.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace printdemos {
namespace {

QString baseName(const QString& fileName) {
    return QFileInfo(fileName).completeBaseName();
}

// The event's file at `path`: a copy of the installed demo, or made anew.
void makeEventFile(const PrintDemo& demo, const QString& path) {
    // QFile::copy() does not overwrite, so a file left from an earlier run would make the copy
    // fail.
    QFile::remove(path);
    if (demo.plan) {
        const benchmarks::LargeGridEvent plan = demo.plan();
        // A plan with a table count goes on the large grid; one with 0 is written from the master,
        // and its tables are those listed in the event.
        if (plan.tables > 0)
            benchmarks::makeLargeGridEvent(plan, path);
        else
            benchmarks::writeEventFromMaster(plan.event, path)->edited().save();
        return;
    }
    const QString installed = QDir(testsupport::installationFolder()).filePath(demo.installedFile);
    if (!QFile::copy(installed, path))
        throw std::runtime_error(
            (u"the demo could not be copied from "_s + installed).toStdString());
}

// A report workbook's sheets printed under the workbook's kind: "(筆耕用)" of
// "EVENT-(筆耕用).xlsx".
QString reportTag(const QString& reportFile) {
    // Matches only parentheses at the very end of the name. A name without them gives the whole
    // base name and a hyphen, so "ABC.xlsx" gives "ABC-".
    static const QRegularExpression tag(u"(\\([^()]*\\))$"_s);
    const QRegularExpressionMatch m = tag.match(baseName(reportFile));
    return m.hasMatch() ? m.captured(1) : baseName(reportFile) + u'-';
}

} // namespace

std::vector<PrintDemo> printDemos() {
    std::vector<PrintDemo> demos;
    // A demo without tables takes the simulation road; the others take the standard one.
    for (const install::DemoEvent& event : install::demoEvents())
        demos.push_back({baseName(event.fileName),
                         event.fileName,
                         event.tables.empty() ? Road::Simulation : Road::Standard,
                         {},
                         {}});
    // The plan is built here just for its file name. The function itself is stored, and each use
    // of the demo builds the plan anew.
    demos.push_back(
        {baseName(largeBanquet().event.fileName), {}, Road::LargeGrid, largeBanquet, {}});
    demos.push_back({baseName(benchmarks::largestWedding().event.fileName),
                     {},
                     Road::LargeGrid,
                     benchmarks::largestWedding,
                     {}});
    return demos;
}

// Gives the event's data and its number of tables without making a file. An installed demo is
// looked up by file name, and one that is not found gives empty contents.
EventContents contentsOf(const PrintDemo& demo) {
    if (demo.plan) {
        benchmarks::LargeGridEvent plan = demo.plan();
        const int tables = plan.tables > 0 ? plan.tables : int(plan.event.tables.size());
        return {std::move(plan.event), tables};
    }
    for (const install::DemoEvent& event : install::demoEvents())
        if (event.fileName == demo.installedFile)
            return {event, int(event.tables.size())};
    return {};
}

std::optional<PrintDemo> printDemoNamed(const QString& name) {
    for (const PrintDemo& demo : printDemos())
        if (demo.name == name)
            return demo;
    return std::nullopt;
}

namespace {

// The seat-input sheet's cells stand where the formulas and the program read them, and the drawn
// layout's tables stand on its cells where the floor has them, so that their pages are rectangles
// of cells no print can move: their verdicts read them. The chart's blocks stand in its grid's
// places, but its print chooses where a band of them parts across into pages: its verdicts read
// its pages' cells and the blocks' columns a page could begin at. Every other sheet's print lays
// its cells out itself and could move a page's content onto the page before.
void keepAreasJudged(QList<PrintedPdf>& pdfs, const QList<std::optional<AreaPages>>& areas) {
    // Index i must mean the same sheet in both lists; the surplus of the longer one is left
    // untouched.
    for (qsizetype i = 0; i < pdfs.size() && i < areas.size(); ++i) {
        const std::optional<SheetKind> kind = printedKind(pdfs[i].sheet);
        if (kind == SheetKind::SeatInput || kind == SheetKind::Layout)
            pdfs[i].areas = areas[i];
        // The areas are tested first because measureBlockColumns() works on the value itself,
        // which a sheet may lack.
        if (kind == SheetKind::Chart && areas[i]) {
            pdfs[i].areas = areas[i];
            measureBlockColumns(*pdfs[i].areas);
        }
    }
}

// The sheets of the report workbook at `path` that hold something, in its order.
QStringList filledSheetsOfFile(const QString& path) {
    const auto engine = xl::io::makeApplication();
    const auto book = engine->open(path);
    QStringList filled = filledSheetsOf(*book);
    book->close();
    return filled;
}

// The sheets of the workbook at `path` that `sheets` names, each with the areas its pages print.
QList<std::optional<AreaPages>> savedAreas(const QString& path, const QStringList& sheets) {
    // Each name must be a sheet of this workbook, since the sheet is used without a test. The
    // result has one entry per name, in the order given, as keepAreasJudged() needs.
    const auto engine = xl::io::makeApplication();
    const auto book = engine->open(path);
    QList<std::optional<AreaPages>> areas;
    for (const QString& sheet : sheets)
        areas << areaPagesOf(*book->sheet(sheet));
    book->close();
    return areas;
}

// An empty `prints` lets every sheet of the event through. The filter is applied to the event's
// own sheets and not to those of the report workbooks.
PrintedEvent printEventSheets(const PrintDemo& demo, const QString& folder, int jobs,
                              bool withReports, const std::function<bool(const QString&)>& prints) {
    PrintedEvent printed;
    printed.eventFile = QDir(folder).filePath(demo.name + u".xlsx"_s);
    const QString pdfFolder = QDir(folder).filePath(demo.name);
    // The folder is emptied first, so that the report workbooks listed further down and the PDFs
    // are those of this run.
    QDir(pdfFolder).removeRecursively();
    QDir().mkpath(pdfFolder);
    QElapsedTimer took;
    took.start();
    // restart() returns the time since the last call and starts again from zero, so each phase
    // shows its own duration rather than the total.
    const auto phaseDone = [&](const QString& phase) {
        printed.phases << u"%1 (%2 s)"_s.arg(phase).arg(double(took.restart()) / 1000, 0, 'f', 1);
    };
    makeEventFile(demo, printed.eventFile);
    phaseDone(demo.plan ? u"made"_s : u"copied"_s);

    QStringList sheets;
    {
        const auto session = benchmarks::ProgramSession::withoutEvent(printed.eventFile);
        // The options of a new installation, as the start reads them from its path file; the
        // opening takes the form number from the event.
        session->state.options =
            app::optionFlags(app::pathFileDefaults(app::files::orgFileBridal()));
        // The options are assigned as a whole, so this has to come after them: assigned later,
        // they would replace what the opening took from the event.
        session->openEvent();
        if (demo.seatSheetDesign)
            benchmarks::chooseSeatSheetDesign(*session, *demo.seatSheetDesign);
        phaseDone(u"opened"_s);
        printed.told = makePrintedSheets(*session, demo.road, pdfFolder, demo.seatNamedLayout);
        phaseDone(u"commands run"_s);
        // The one-sheet copies are made from the file on disk, so what the commands changed must
        // be saved before the session ends.
        session->edited().save();
        sheets = printedSheetsOf(session->edited());
    }
    phaseDone(u"saved"_s);
    QList<SheetToPrint> ofEvent;
    for (const QString& sheet : sheets) {
        if (prints && !prints(sheet))
            continue;
        // Both lists are extended together, and only for sheets that pass the filter, so that a
        // sheet has the same index in each.
        ofEvent.append({sheet, sheet});
        printed.pdfs.append({demo.name, sheet, printedKind(sheet), {}, {}});
    }
    // The folder and the copies in it are deleted when this object goes, so it must live until
    // printCopies() has returned.
    const QTemporaryDir copies;
    QList<std::optional<AreaPages>> areas;
    // The same `areas` list is handed over for the event and then for each report, in the order in
    // which the PDFs are listed.
    QStringList toPrint = oneSheetCopies(printed.eventFile, ofEvent, copies.path(), &areas);
    // The report workbooks ④ saved beside the event.
    const QStringList reports =
        withReports ? QDir(pdfFolder).entryList({u"*.xlsx"_s}, QDir::Files, QDir::Name)
                    : QStringList();
    for (const QString& report : reports) {
        const QString path = QDir(pdfFolder).filePath(report);
        const QStringList visible = filledSheetsOfFile(path);
        QList<SheetToPrint> ofReport;
        for (const QString& sheet : visible) {
            // The tag keeps apart sheets of the same name from different workbooks, whose PDFs
            // share one folder. savedPrints() puts the same name together to find them.
            ofReport.append({sheet, reportTag(report) + sheet});
            printed.pdfs.append({report, sheet, std::nullopt, {}, {}});
        }
        toPrint << oneSheetCopies(path, ofReport, copies.path(), &areas);
    }
    keepAreasJudged(printed.pdfs, areas);
    // The PDF takes the base name of the copy it is printed from, and toPrint[i] is the copy for
    // pdfs[i].
    for (qsizetype i = 0; i < printed.pdfs.size(); ++i)
        printed.pdfs[i].pdf =
            QDir(pdfFolder).filePath(QFileInfo(toPrint[i]).completeBaseName() + u".pdf"_s);
    phaseDone(u"one-sheet copies saved"_s);
    printed.failures = printCopies(toPrint, pdfFolder, jobs);
    phaseDone(u"printed"_s);
    return printed;
}

} // namespace

PrintedEvent printDemo(const PrintDemo& demo, const QString& folder, int jobs, bool withReports) {
    return printEventSheets(demo, folder, jobs, withReports, {});
}

PrintedEvent printDemoSheets(const PrintDemo& demo, const QString& folder, int jobs,
                             const std::function<bool(const QString& sheet)>& prints) {
    return printEventSheets(demo, folder, jobs, false, prints);
}

// Rebuilds the record of an earlier run from its files, without running commands or printing. It
// lists all printed sheets of the saved event, so those that a filter of printDemoSheets() left
// out appear too, with their absent PDFs among the failures.
PrintedEvent savedPrints(const PrintDemo& demo, const QString& folder) {
    PrintedEvent printed;
    printed.eventFile = QDir(folder).filePath(demo.name + u".xlsx"_s);
    const QString pdfFolder = QDir(folder).filePath(demo.name);
    if (!QFile::exists(printed.eventFile))
        throw std::runtime_error((u"no saved event "_s + printed.eventFile).toStdString());
    QStringList sheets;
    {
        const auto engine = xl::io::makeApplication();
        const auto book = engine->open(printed.eventFile);
        sheets = printedSheetsOf(*book);
        book->close();
    }
    // The areas are read in the order of `sheets`, and those of each report are added after them,
    // just as the PDFs are.
    QList<std::optional<AreaPages>> areas = savedAreas(printed.eventFile, sheets);
    for (const QString& sheet : sheets)
        printed.pdfs.append({demo.name,
                             sheet,
                             printedKind(sheet),
                             QDir(pdfFolder).filePath(sheet + u".pdf"_s),
                             {}});
    for (const QString& report :
         QDir(pdfFolder).entryList({u"*.xlsx"_s}, QDir::Files, QDir::Name)) {
        const QString path = QDir(pdfFolder).filePath(report);
        const QStringList visible = filledSheetsOfFile(path);
        areas << savedAreas(path, visible);
        for (const QString& sheet : visible)
            printed.pdfs.append({report,
                                 sheet,
                                 std::nullopt,
                                 QDir(pdfFolder).filePath(reportTag(report) + sheet + u".pdf"_s),
                                 {}});
    }
    keepAreasJudged(printed.pdfs, areas);
    // Here a failure is the path of a PDF that does not exist; its entry stays in the list.
    for (const PrintedPdf& pdf : printed.pdfs)
        if (!QFile::exists(pdf.pdf))
            printed.failures << pdf.pdf;
    return printed;
}

SheetMeasures measuresOf(const QList<testsupport::PdfPage>& pages) {
    SheetMeasures m;
    m.pages = int(pages.size());
    // Starts at 1 so that the minimum below can only lower it: spans of 0.9 and 0.4 give 0.4.
    // Without pages it is 0.
    m.leastSpan = pages.isEmpty() ? 0 : 1;
    for (const testsupport::PdfPage& page : pages) {
        m.words += int(page.words.size());
        m.wordsUnder6 += page.wordsUnderType(6);
        m.hashes += page.hashes();
        m.blankPages += page.blank();
        m.leastSpan = std::min(m.leastSpan, page.inkSpan);
        if (!page.words.isEmpty()) {
            const double smallest = page.smallestTypeSize();
            // 0 stands for no size yet, so the first page with words sets it. Pages whose smallest
            // sizes are 10 and 8 give 10, then 8; a document without words keeps the starting
            // value.
            m.smallestSize = m.smallestSize == 0 ? smallest : std::min(m.smallestSize, smallest);
        }
    }
    m.medianSize = testsupport::medianTypeSize(pages);
    // front() needs at least one page, so without pages the first-page measures keep their initial
    // values.
    if (!pages.isEmpty()) {
        m.firstSpan = pages.front().inkSpan;
        m.firstHeadUninked = int(pages.front().headWordsWithoutInk().size());
    }
    return m;
}

} // namespace printdemos
