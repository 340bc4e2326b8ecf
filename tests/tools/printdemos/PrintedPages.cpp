/*
 * Takes an event from a program session to measured PDF pages for the page tests. A test usually
 * gets a session from `demoSession`, edits its workbook, calls `arrange` to make the seat sheets,
 * and passes the session to `print`. That saves the workbook into the test's own folder, copies
 * out the one sheet wanted, has it printed and measures the PDF. The `PrintedPages` that comes
 * back sums its pages' measures over the whole print.
 */
#include "PrintedPages.h"

#include "app/state/PathFile.h"
#include "app/state/ProgramFiles.h"
#include "app/wiring/ArrangementDialog.h"
#include "features/tableplan/Arrangement.h"
#include "features/tableplan/PlanParameters.h"
#include "install/DemoEvents.h"
#include "support/InstalledWorkbooks.h"
#include "support/LibreOffice.h"
#include "tools/printdemos/SheetPrinting.h"
#include "workbook/binding/EditedFileScope.h"
#include "xl/model/Workbook.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <iostream>
#include <limits>
#include <stdexcept>
#include <vector>

using namespace Qt::StringLiterals;

namespace testing_pages {

bool toolsAvailable() {
    return testsupport::libreOfficeAvailable() && testsupport::pdfMeasuringToolsAvailable();
}

std::unique_ptr<benchmarks::ProgramSession> sessionOn(const QString& eventFile) {
    auto session = benchmarks::ProgramSession::withoutEvent(eventFile);
    // The options are set before the event is opened, so that they are already in place while it
    // opens.
    session->state.options = app::optionFlags(app::pathFileDefaults(app::files::orgFileBridal()));
    session->openEvent();
    return session;
}

std::unique_ptr<benchmarks::ProgramSession> demoSession(const QString& demoFile) {
    // The session opens the file itself: a copy of the demo beside the session's.
    static QTemporaryDir copies;
    const QString copy = QDir(copies.path()).filePath(demoFile);
    // QFile::copy refuses to overwrite, so the copy of an earlier session has to go first.
    // Sessions on the same demo share this one path: a new session starts from the installed demo
    // again, without the edits of the last.
    QFile::remove(copy);
    if (!QFile::copy(QDir(testsupport::installationFolder()).filePath(demoFile), copy))
        throw std::runtime_error("the demo could not be copied: " + demoFile.toStdString());
    return sessionOn(copy);
}

const install::DemoEvent& demoEvent(const QString& demoFile) {
    // Static, because the function returns a reference into this list.
    static const std::vector<install::DemoEvent> demos = install::demoEvents();
    for (const install::DemoEvent& demo : demos)
        if (demo.fileName == demoFile)
            return demo;
    throw std::runtime_error("no such demo: " + demoFile.toStdString());
}

void arrange(benchmarks::ProgramSession& session) {
    // Declared first so that it is destroyed last, after the arrangement that works within it.
    const binding::EditedFileScope edited(session.state.bindings);
    app::wiring::WindowlessArrangement windowless(
        session.state, session.commands, tableplan::standardPlan(),
        [&session](const QString& line) { app::wiring::appendHistory(session.state, line); });
    tableplan::Arrangement& arrangement = windowless.arrangement();
    // Generating the seat sheet relies on a successful load, so a failed one throws and ends the
    // test here instead of letting it measure an unarranged sheet.
    if (!arrangement.load())
        throw std::runtime_error("the arrangement dialog did not load");
    arrangement.generateSeatSheet();
}

int PrintedPages::words() const {
    int count = 0;
    for (const testsupport::PdfPage& page : pages)
        count += int(page.words.size());
    return count;
}

int PrintedPages::wordsUnderType(double points) const {
    int count = 0;
    for (const testsupport::PdfPage& page : pages)
        count += page.wordsUnderType(points);
    return count;
}

int PrintedPages::blankPages() const {
    return int(std::count_if(pages.begin(), pages.end(),
                             [](const testsupport::PdfPage& page) { return page.blank(); }));
}

double PrintedPages::smallestTypeSize() const {
    // A print without words returns infinity, whereas a single page without words gives 0. A check
    // for a least size therefore passes on an empty print, and tests should first make sure that
    // there are pages and words.
    double least = std::numeric_limits<double>::infinity();
    for (const testsupport::PdfPage& page : pages)
        for (const testsupport::PdfWord& word : page.words)
            least = std::min(least, word.typeSize());
    return least;
}

QStringList PrintedPages::texts() const {
    QStringList all;
    for (const testsupport::PdfPage& page : pages)
        for (const testsupport::PdfWord& word : page.words)
            all << word.text;
    return all;
}

void PrintedPagesTest::SetUp() {
    // The skip comes before the folder check, and a test skipped in SetUp does not run its body.
    if (!toolsAvailable())
        GTEST_SKIP() << "LibreOffice or poppler's tools are not installed";
    ASSERT_TRUE(folder_.isValid());
}

void PrintedPagesTest::TearDown() {
    // The folder would otherwise be deleted with the fixture, taking the PDFs that explain the
    // failure with it.
    if (HasFailure()) {
        folder_.setAutoRemove(false);
        std::cerr << "the printed pages are kept in " << folder_.path().toStdString() << '\n';
    }
}

PrintedPages PrintedPagesTest::print(benchmarks::ProgramSession& session, const QString& sheet) {
    const QString saved = QDir(folder_.path()).filePath(QFileInfo(session.eventPath()).fileName());
    // Saving first puts edits that exist only in memory into the file that is printed.
    session.edited().saveAs(saved);
    return print(saved, sheet);
}

PrintedPages PrintedPagesTest::print(const QString& workbookPath, const QString& sheet) {
    const QString copies = QDir(folder_.path()).filePath(u"copies"_s);
    const QStringList copy = printdemos::oneSheetCopies(workbookPath, {{sheet, sheet}}, copies);
    const QStringList failed = printdemos::printCopies(copy, folder_.path(), 1);
    PrintedPages printed;
    // The PDF is named after the sheet, so printing the same sheet again in one test uses the same
    // path; the earlier pages remain only in the value already returned.
    printed.pdf = QDir(folder_.path()).filePath(sheet + u".pdf"_s);
    // An EXPECT, since gtest's ASSERT macros need a function returning void. The failure is
    // recorded and the measuring still goes ahead, so callers check that `pages` is not empty.
    EXPECT_TRUE(failed.isEmpty()) << failed.join(u'\n').toStdString();
    printed.pages = testsupport::measurePdf(printed.pdf);
    return printed;
}

} // namespace testing_pages
