#pragma once

// Sheets of an event printed one at a time, as a planner prints them: a copy of an installed demo
// (or of an event made in the test) opened in a program session, the commands that make the
// sheet run on it, the event saved and the sheet printed by LibreOffice in the Japanese locale to
// a PDF of its own, whose pages are measured. The PDFs of a test that fails are kept, and the
// test names their folder.

#include "sessions/ProgramSession.h"
#include "support/PdfMeasures.h"

#include <QList>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace install {
struct DemoEvent;
}

namespace testing_pages {

// Whether LibreOffice and poppler's tools are installed.
bool toolsAvailable();

// The event `eventFile` opened in a session of its own as the program opens it, with the options
// of a new installation.
std::unique_ptr<benchmarks::ProgramSession> sessionOn(const QString& eventFile);
// The installed demo `demoFile` ("Demo-婚礼-配列型.xlsx"): a copy of it, opened.
std::unique_ptr<benchmarks::ProgramSession> demoSession(const QString& demoFile);
// The event of the installed demo `demoFile`.
const install::DemoEvent& demoEvent(const QString& demoFile);

// ③ 「3.席次入力」 of the standard dialog over the event's stored arrangement, with the layout
// drawing it offers.
void arrange(benchmarks::ProgramSession& session);

struct PrintedPages {
    QString pdf;
    QList<testsupport::PdfPage> pages;

    int words() const;
    int wordsUnderType(double points) const; // the words whose type is under `points`
    int blankPages() const;
    double smallestTypeSize() const; // the type size of the smallest word
    // Every word's text, page by page.
    QStringList texts() const;
};

// A test whose sheets are printed into a folder that outlives a failure.
class PrintedPagesTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The session's event saved into the test's folder and its sheet `sheet` printed alone.
    PrintedPages print(benchmarks::ProgramSession& session, const QString& sheet);
    // The same for a workbook saved at `workbookPath`.
    PrintedPages print(const QString& workbookPath, const QString& sheet);

    QString folderPath() const { return folder_.path(); }

private:
    QTemporaryDir folder_;
};

} // namespace testing_pages
