#pragma once

// What the walks of the main road share: the program started with its own commands and its name,
// the screen kept at each step when they run for the pictures on an X display, the checks of
// every window and message box shown on the way, and typing into the workbook window's grid.

#include "MainWindowFixture.h"
#include "features/guestcheck/SeatLocator.h"
#include "ui/kit/QtPrompt.h"
#include "ui/kit/Services.h"
#include "xl/core/CellAddress.h"

#include <QDeadlineTimer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace drawingsettings {
class FrmTblInfo;
}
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

// Runs `act` on the modal window named `name` once it shows, for the windows the registry does not
// keep (a command's own question windows). Only a hang ends the wait.
void whenModalShown(const QString& name, std::function<void(QWidget&)> act,
                    QDeadlineTimer hang = QDeadlineTimer(testsupport::kHangGuardMs));

// The table count and the chairs per table typed into ③'s layout settings as the planner types
// them.
void typeTableCounts(drawingsettings::FrmTblInfo& settings, int tables, int chairs);

// Where the seat-input sheet of the edited workbook has the guest-number cell of a table's seat, by
// the geometry its build recorded.
std::optional<guestcheck::SeatCell> seatCellOf(app::ProgramState& state, int table, int seat);

// The workbook window in sight, once the windows followed the engine (at a turn of the event loop).
ui::WorkbookWindow* shownWorkbookWindow();

// The program's own message boxes (a QtPrompt in place of the test's scripted one), answered with
// Enter as the user answers them, while it lives:
// each box's text and whether it showed as a user reads it (its lines whole, no status window over
// it, no progress of finished work behind it, no English word, over its window) are kept, and the
// screen at each box when a name is given. A file dialog takes the next path of `choose`, typed
// into its name box and entered, its columns checked as the windows' are.
class MessageBoxAnswerer {
public:
    explicit MessageBoxAnswerer(QString screenshotName = {});
    QStringList texts;
    QStringList faults;
    QStringList choose; // the paths the file dialogs are given, in order
    // A box whose text holds a key is answered with its button, clicked; others with Enter.
    std::vector<std::pair<QString, ui::Answer>> replies;

private:
    void answer();
    void answerFileDialog(QWidget& dialog);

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
    // A click on a window's button as the user clicks it: on an X display the window is made
    // active first, as the user's click makes it (a box shown over it then finds it active).
    static void press(QWidget& window, const QString& button);

    // Into the cell, as the user types: a click on it, then the keys or the input method's commit,
    // then Enter.
    static void typeInto(ui::SheetGrid& grid, xl::CellPos cell, const QString& text,
                         bool throughInputMethod);

private:
    QString testProgramName_;
};

} // namespace testing_road
