#pragma once

// What the walks of the main road share: the program started with its own commands and its name,
// the screen kept at each step when they run for the pictures on an X display, the checks of
// every window and message box shown on the way, and typing into the workbook window's grid.

#include "MainWindowFixture.h"
#include "ui/kit/QtPrompt.h"
#include "ui/kit/Services.h"
#include "xl/core/CellAddress.h"

#include <QString>
#include <QStringList>
#include <QTimer>

namespace ui {
class SheetGrid;
class WorkbookWindow;
} // namespace ui

namespace testing_road {

// What the shown windows and boxes showed badly since the last clear, each line naming the step.
QStringList& shownFaults();

// What `window`, shown to the user, shows badly: captions (window title, labels, buttons, frame
// titles) in English words, captions cut by their control, labels broken inside a word.
QStringList windowFaults(const QWidget& window);

// Whether a text shown to the user holds English words: words of four Latin letters or more, but
// the program's name, file names and the few captions the program shows in Latin letters.
bool holdsEnglish(const QString& text);

// Every shown top-level window checked (windowFaults, into shownFaults; on an X display also
// whether it lies whole on the screen) and, when the test runs for the pictures on an X display,
// the whole screen kept under `name`.
void keepScreen(const QString& name);

// The first page of a print-out, kept beside the screenshots when the test runs for the pictures.
void keepPrintedPage(const QString& pdf, const QString& name);

// The workbook window in sight, once the windows followed the engine (at a turn of the event loop).
ui::WorkbookWindow* shownWorkbookWindow();

// The program's own message boxes (a QtPrompt in place of the test's scripted one), answered with
// Enter as the user answers them, while it lives:
// each box's text and whether it showed as a user reads it (its lines whole, no status window over
// it, no English word, over its window) are kept, and the screen at each box when a name is given.
class MessageBoxAnswerer {
public:
    explicit MessageBoxAnswerer(QString screenshotName = {});
    QStringList texts;
    QStringList faults;

private:
    void answer();

    ui::QtPrompt boxes_;
    ui::ServiceOverride realBoxes_{boxes_};
    QString screenshotName_;
    QTimer timer_;
};

// The main window with the program's own commands; the boxes' titles name the program, as its
// start names it, not the test program.
class MainRoadScreenshots : public testing_mainwindow::MainWindowFixture {
protected:
    MainRoadScreenshots();
    ~MainRoadScreenshots() override;

    void click(const QString& button);

    // Into the cell, as the user types: a click on it, then the keys or the input method's commit,
    // then Enter.
    static void typeInto(ui::SheetGrid& grid, xl::CellPos cell, const QString& text,
                         bool throughInputMethod);

private:
    QString testProgramName_;
};

} // namespace testing_road
