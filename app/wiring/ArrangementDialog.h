#pragma once

#include "features/layout/ArrangementDrawing.h"

#include <QString>
#include <functional>
#include <memory>

namespace app {
struct ProgramState;
}
namespace tableplan {
class Arrangement;
class FormalDinner;
struct PlanParameters;
} // namespace tableplan
namespace app::mainwindow {
class FrmMain;
}

namespace app::wiring {

struct CommandState;
struct SeatSheetSettings;

// The arrangement dialog FrmTblPlan1V4 with the program's seat-input generator and layout
// drawing, shown modally: the drawing draws with the main window's drawing pages, shows its
// totals on the main window and keeps them in the shared arrangement; the history goes to sheet
// 1 of the edited workbook. `openMode` 1 opens the formal-dinner rows; `closeOpener` runs after
// End. The edited workbook must be bound. `mainWindow` may be null.
void openArrangementDialog(ProgramState& state, CommandState& commands,
                           mainwindow::FrmMain* mainWindow, int openMode,
                           std::function<void()> closeOpener);
// The same road to the large-grid dialog FrmTblPlan1V4_2007 (25 × 25 boxes, tables up to 625).
void openLargeGridDialog(ProgramState& state, CommandState& commands,
                         mainwindow::FrmMain* mainWindow, int openMode,
                         std::function<void()> closeOpener);
// The same road to the 27-column dialog FrmTblPlan1Y27 (three pages of 9 × 15 boxes), whose
// 「3.席次入力」 builds each page's tables on its page sheet.
void openThreePageDialog(ProgramState& state, CommandState& commands,
                         mainwindow::FrmMain* mainWindow, int openMode,
                         std::function<void()> closeOpener);

// The simulation's copy FrmTblSimSekijiV4 on the same road: after a layout import
// (`layoutImported`) it builds "3.席次入力" unasked at its first activation. `closeOpener` runs
// after either of its exits; true when it was left by "次へ", which the ranking window follows.
bool openSimulationArrangementDialog(ProgramState& state, CommandState& commands,
                                     mainwindow::FrmMain* mainWindow, int openMode,
                                     bool layoutImported, std::function<void()> closeOpener);

// The arrangement dialog of `plan` without a window, over the bound edited workbook: the
// program's seat-input generator and layout drawing as its collaborators, the questions answered
// by ui::prompt(), the history to `history` (none when empty). Load it before any command.
class WindowlessArrangement {
public:
    WindowlessArrangement(ProgramState& state, CommandState& commands,
                          const tableplan::PlanParameters& plan,
                          std::function<void(const QString&)> history);
    ~WindowlessArrangement();
    WindowlessArrangement(const WindowlessArrangement&) = delete;
    WindowlessArrangement& operator=(const WindowlessArrangement&) = delete;

    tableplan::Arrangement& arrangement();

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

// The formal-dinner window's controller without its window, over the bound edited workbook, on
// the same terms: the formal-dinner seat-input generator and the layout drawing as its
// collaborators. Load it before any command.
class WindowlessFormalDinner {
public:
    WindowlessFormalDinner(ProgramState& state, CommandState& commands,
                           std::function<void(const QString&)> history);
    ~WindowlessFormalDinner();
    WindowlessFormalDinner(const WindowlessFormalDinner&) = delete;
    WindowlessFormalDinner& operator=(const WindowlessFormalDinner&) = delete;

    tableplan::FormalDinner& formalDinner();

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

// The arrangement stored in the bound edited workbook built as the dialog's 「3.席次入力」 builds
// it, without a window: the seat-input sheet from the arrangement and then the layout drawing,
// the questions answered by ui::prompt(). The history goes to `history` (none when empty). False
// when the arrangement could not be loaded.
bool buildStoredArrangement(ProgramState& state, CommandState& commands,
                            std::function<void(const QString&)> history);

// The program's settings that the arrangement dialogs and the simulation's ranking window read
// from the shared arrangement, and the counters of the edited workbook's last drawing.
void shareSettings(const ProgramState& state, CommandState& commands,
                   const mainwindow::FrmMain* mainWindow, int openMode);

// The layout drawing of a window opened from the main window: the main window's pages and
// settings, its file check of the edited workbook and its drawn totals (none without a main
// window), and `progress`, the drawing window's progress label.
layout::ArrangementDrawing::Parts mainWindowDrawing(ProgramState& state, CommandState& commands,
                                                    layout::LayoutBook& book,
                                                    mainwindow::FrmMain* mainWindow,
                                                    layout::LayoutDrawing::Progress progress);

// RirekiLine on the edited workbook's sheet 1, with the engine's user and time; binds the
// workbook when it is not bound.
void appendHistory(ProgramState& state, const QString& message);

// The seat-input sheet's design as the main window holds it, with the selected workbook's
// guest-list columns: what every seat-input generation of an arrangement dialog reads.
SeatSheetSettings seatSheetSettings(const ProgramState& state, const CommandState& commands);

} // namespace app::wiring
