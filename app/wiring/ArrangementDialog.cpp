/*
 * Connects the seating-plan controllers to the seat-sheet generator and the layout drawing, either
 * behind a modal dialog or without a window. On the dialog route, openPlanDialog first refreshes
 * the shared arrangement, then builds generator, drawing and callbacks on its own stack frame, and
 * unloads the dialog before that frame ends. On the windowless route the same collaborators live
 * in a Parts object, with callbacks that do nothing or throw where a window would be needed. Both
 * routes work on the same CommandState, whose pages and arrangement are handed to the drawing as
 * well as to the controller, so its lifetime must cover theirs.
 */
#include "app/wiring/ArrangementDialog.h"

#include "app/mainwindow/FrmMain.h"
#include "app/mainwindow/FrmStatus.h"
#include "app/mainwindow/HistoryLine.h"
#include "app/state/SharedState.h"
#include "app/wiring/CommandState.h"
#include "app/wiring/DrawingPanelsCommand.h"
#include "app/wiring/FormalDinnerCommand.h"
#include "app/wiring/LayoutDrawingPort.h"
#include "app/wiring/PanelPages.h"
#include "app/wiring/SeatSheetCommand.h"
#include "app/wiring/SpacingGuideCommand.h"
#include "app/wiring/TableDesignCommands.h"
#include "features/drawingsettings/DrawingPanels.h"
#include "features/layout/ArrangementDrawing.h"
#include "features/layout/LayoutBook.h"
#include "features/layout/LayoutRecords.h"
#include "features/tableplan/Arrangement.h"
#include "features/tableplan/ArrangementRules.h"
#include "features/tableplan/FormalDinner.h"
#include "features/tableplan/FrmTblPlan1V4.h"
#include "ui/kit/WindowRegistry.h"
#include "workbook/colors/ColorTexts.h"
#include "xl/model/Application.h"
#include "xl/model/Workbook.h"

#include <QPointer>
#include <stdexcept>

using binding::Sheet;

namespace app::wiring {
namespace {

// The field configurations whose seat-input sheet shows the guests' initials.
bool showsInitials(const QString& fieldConfigCode) {
    // The codes are compared as whole strings, so "20" matches while "2", "200" and an empty code
    // all give false.
    for (const QStringView code : {u"20", u"21", u"50", u"51"})
        if (fieldConfigCode == code)
            return true;
    return false;
}

} // namespace

// Builds a fresh value from the present state on each call. The generators get it wrapped in a
// callback instead of a finished value, so a design changed while the arrangement dialog is open
// can still reach the next generation.
SeatSheetSettings seatSheetSettings(const ProgramState& state, const CommandState& commands) {
    SeatSheetSettings settings;
    settings.designCode = commands.design.design;
    settings.readingRow = commands.design.readingRow;
    settings.guest = guestColumns(state.settings.guestColMap);
    settings.tableNameColumn = commands.tableNameColumn;
    settings.initials = showsInitials(state.pathFile.curFieldConfigCode);
    return settings;
}

namespace {

// The main window's simple drawing page as the arrangement's attributes default to it.
tables::SimpleDrawingPage simplePage(const Settings& settings, const layout::SimplePage& page) {
    // Colour numbers count from 1, and the range check comes before the lookup. With a table of 10
    // colours, 1 to 10 are looked up, while 0 and 11 give a null text instead of reaching
    // settings.colour().
    const auto colorText = [&](int number) {
        return number >= 1 && number <= int(settings.colorTable.size())
                   ? colors::tableTextOfPalette(settings.colour(number).value)
                   : QString();
    };
    tables::SimpleDrawingPage simple;
    // Round becomes 0 and every other shape 1. Width, depth and diameter are all copied whatever
    // the shape, so the reader has to pick the ones that fit shapeChoice.
    simple.shapeChoice = page.shape == layout::TableShape::Round ? 0 : 1;
    simple.width = page.width;
    simple.depth = page.depth;
    simple.diameter = page.diameter;
    simple.headStartY = page.headCentreY;
    simple.headGap = page.headGap;
    simple.startX = page.startX;
    // The names change here: the pitch between columns is the X spacing and the pitch between rows
    // the Y spacing. Swapping them would turn the grid's distances round.
    simple.spacingX = page.columnPitch;
    simple.spacingY = page.rowPitch;
    simple.headWidth = page.headWidth;
    simple.headDepth = page.headDepth;
    simple.tableColor = colorText(settings.tblColorNoDef);
    simple.chairColor = colorText(settings.chairColorNoDef);
    simple.headTableColor = colorText(settings.takaTblColorNo);
    simple.headChairColor = colorText(settings.takaChairColorNo);
    return simple;
}

} // namespace

// Call this before a controller is built on commands.arrangement. It overwrites the program
// settings in it on each call, while the drawing counters at the end change only under a
// condition. A null mainWindow is allowed.
void shareSettings(const ProgramState& state, CommandState& commands,
                   const mainwindow::FrmMain* mainWindow, int openMode) {
    const Settings& settings = state.settings;
    // The drawing reads the main window's panels as they stand now.
    commands.pages = pagesOf(commands.panels, commands.pages);
    tables::SharedArrangement& shared = commands.arrangement;
    shared.banquetMode = state.banquetMode();
    shared.defaultColumnWidth = settings.cellSize(1, 1);
    shared.defaultRowHeight = settings.cellSize(1, 2);
    shared.nameRowsPerSeat = commands.design.rowsPerName;
    shared.openMode = openMode;
    shared.titleColumn = settings.guestColumn(4).number;
    shared.lengthUnit = commands.panels.variables().unitNo;
    shared.templateSet = commands.design.templateSet;
    shared.seatNumbersShown = commands.design.seatNumbers;
    // Reads commands.pages.simple, which the pagesOf call above has just brought up to date. Moved
    // before that call, it would share the page as it stood at the previous refresh.
    shared.drawingPage = simplePage(settings, commands.pages.simple);
    // Without a main window to ask, the head table counts as drawn except in banquet mode:
    // banquetMode() true gives false here, and the reverse.
    shared.headTableDrawn = mainWindow ? mainWindow->headTableDrawn() : !state.banquetMode();
    const binding::BoundBook& edited = state.bindings.edited;
    // The counters need both attribute sheets. If either is unbound, the three fields keep the
    // values they had before, so earlier totals survive and are not reset to zero.
    if (edited.isBound(Sheet::TblZokusei) && edited.isBound(Sheet::IsuZokusei)) {
        const layout::Counters drawn =
            layout::LayoutRecords(edited.sheet(Sheet::TblZokusei), edited.sheet(Sheet::IsuZokusei),
                                  layout::RecordBlock::standard())
                .counters();
        shared.tablesDrawn = drawn.tables;
        shared.chairsDrawn = drawn.chairs;
        shared.groupCopies = drawn.batchGroups;
    }
}

void appendHistory(ProgramState& state, const QString& message) {
    // The drawing releases the edited workbook when it ends; the history binds it again.
    binding::Bindings& bindings = state.bindings;
    // Sheet Kihon stands for the whole binding here: if it is bound, the workbook is used as it is
    // and not bound a second time.
    if (!bindings.edited.isBound(Sheet::Kihon))
        bindings.hensyuuFileSet();
    xl::Application& engine = *state.engine.application;
    mainwindow::appendHistoryLine(bindings.edited.sheet(Sheet::Kihon), message, engine.userName(),
                                  engine.now());
}

// The returned parts refer to state, commands and book, and several callbacks capture the first
// two by reference. All three must outlive the drawing made from the parts. The main window is the
// exception, since it may close earlier.
layout::ArrangementDrawing::Parts mainWindowDrawing(ProgramState& state, CommandState& commands,
                                                    layout::LayoutBook& book,
                                                    mainwindow::FrmMain* mainWindow,
                                                    layout::LayoutDrawing::Progress progress) {
    // A QPointer becomes null when the window is destroyed, so each callback that uses it tests it
    // at the time of the call and not just once here.
    QPointer<mainwindow::FrmMain> main(mainWindow);
    return {
        book,
        commands.pages,
        commands.drawingSettings,
        commands.arrangement,
        [&state, main] {
            // The main window's check of the edited workbook, which must still be open.
            const auto edited = state.engine.application->findWorkbook(state.bindings.edited.name);
            // The workbook is looked up by name at each check, so one closed in the meantime gives
            // false. With no main window, being open is enough; otherwise fileChk has the last
            // word.
            return edited && (!main || main->fileChk(*edited));
        },
        [main](int tables, int chairs) {
            // Totals that arrive after the main window has gone, or when there never was one, are
            // dropped.
            if (main)
                main->setDrawnTotals(tables, chairs);
        },
        std::move(progress),
        // The main window's options, also when an arrangement dialog re-applies the chairs.
        [&state, &commands] { return chairReapplyOptions(state, commands, false); },
        [&commands](QPointF centre) { showEndPosition(commands.panels, centre); },
        [&commands](QPointF start) { setGeneralStart(commands.panels, start); },
    };
}

namespace {

// The layout drawing of a controller without a window: the main window's pages and settings,
// no file check, totals or progress to show.
struct WindowlessDrawing {
    // Passes an always-true file check and leaves the other callbacks empty. The pages, drawing
    // settings and arrangement are the ones in commands, so what the drawing reads there is what
    // shareSettings or the caller put there.
    WindowlessDrawing(ProgramState& state, CommandState& commands)
        : book(state.bindings)
        , drawing({
              book,
              commands.pages,
              commands.drawingSettings,
              commands.arrangement,
              [] { return true; },
              {},
              {},
              {},
              {},
              {},
          })
        , port(drawing) {}

    // The order of these three members matters: C++ initialises members as they are declared,
    // drawing is built with book, and port with drawing. Destruction runs the other way, so
    // nothing loses what it was built on.
    layout::BoundLayoutBook book;
    layout::ArrangementDrawing drawing;
    LayoutDrawingPort port;
};

// Without a window there is no opener, status window or main-window panel to tell, and no
// button that opens another dialog.
void nothingToTell() {}

// Throwing makes a command that needs a dialog fail at once. Returning quietly would let the
// controller carry on as if the user had been through the dialog.
[[noreturn]] void noDialog() {
    throw std::logic_error("a controller without a window opens no dialog");
}

// Calling an empty std::function throws std::bad_function_call. Replacing it with a function that
// ignores its text lets the controllers log without testing first.
std::function<void(const QString&)> historyOrNone(std::function<void(const QString&)> history) {
    if (history)
        return history;
    return [](const QString&) {
    };
}

} // namespace

// Arrangement is handed the addresses of generator and drawing.port, so these members are declared
// before it and destroyed after it. The object must also stay where it is in memory; the owning
// class keeps it behind a unique_ptr and cannot be copied.
struct WindowlessArrangement::Parts {
    Parts(ProgramState& state, CommandState& commands, const tableplan::PlanParameters& plan,
          std::function<void(const QString&)> history)
        : generator(state.bindings, state.sheetPasswords,
                    [&state, &commands] { return seatSheetSettings(state, commands); })
        , drawing(state, commands)
        , arrangement(plan, state.bindings, commands.arrangement,
                      collaborators(std::move(history))) {}

    // Runs inside the constructor's initialiser list, before arrangement exists. It may therefore
    // touch only generator and drawing, which are already built by then.
    tableplan::Collaborators collaborators(std::function<void(const QString&)> history) {
        tableplan::Collaborators c;
        c.generator = &generator;
        c.drawing = &drawing.port;
        c.appendHistory = historyOrNone(std::move(history));
        c.openDesignDialog = noDialog;
        c.openSpacingGuide = noDialog;
        c.openPerTableDialog = noDialog;
        c.closeOpener = nothingToTell;
        c.hideStatusWindow = nothingToTell;
        c.showChairsPerTable = [](int) {
        };
        c.selectFirstArrangement = nothingToTell;
        c.openNext = nothingToTell;
        return c;
    }

    SeatSheetCommand generator;
    WindowlessDrawing drawing;
    tableplan::Arrangement arrangement;
};

// Follows the same member order rule as WindowlessArrangement::Parts: formalDinner comes last
// because its collaborators point into drawing.
struct WindowlessFormalDinner::Parts {
    Parts(ProgramState& state, CommandState& commands, std::function<void(const QString&)> history)
        : drawing(state, commands)
        , formalDinner(state.bindings, commands.arrangement,
                       collaborators(state, commands, std::move(history))) {}

    tableplan::FormalDinnerCollaborators
    collaborators(ProgramState& state, CommandState& commands,
                  std::function<void(const QString&)> history) {
        tableplan::FormalDinnerCollaborators c;
        c.drawing = &drawing.port;
        // The seat sheet is built through a function here and not through a generator object. That
        // function captures state and commands by reference, so both must outlive this object.
        c.buildSeatSheet = formalDinnerSeatSheet(
            state.bindings, state.sheetPasswords, commands.arrangement,
            [&state, &commands] { return seatSheetSettings(state, commands); });
        c.openDesignDialog = noDialog;
        c.openSpacingGuide = noDialog;
        c.closeOpener = nothingToTell;
        c.selectFormalArrangement = nothingToTell;
        c.appendHistory = historyOrNone(std::move(history));
        return c;
    }

    WindowlessDrawing drawing;
    tableplan::FormalDinner formalDinner;
};

// Does not call shareSettings, unlike the WindowlessArrangement constructor. The controller starts
// from whatever commands.arrangement and commands.pages hold now, so a caller who needs the
// current settings has to share them first.
WindowlessFormalDinner::WindowlessFormalDinner(ProgramState& state, CommandState& commands,
                                               std::function<void(const QString&)> history) {
    parts_ = std::make_unique<Parts>(state, commands, std::move(history));
}

// Defined here and not in the header, because unique_ptr can delete Parts only where its full
// definition is known. The same holds for the other windowless class.
WindowlessFormalDinner::~WindowlessFormalDinner() = default;

tableplan::FormalDinner& WindowlessFormalDinner::formalDinner() {
    return parts_->formalDinner;
}

WindowlessArrangement::WindowlessArrangement(ProgramState& state, CommandState& commands,
                                             const tableplan::PlanParameters& plan,
                                             std::function<void(const QString&)> history) {
    // Comes before Parts is made, since both the drawing and the arrangement are built on the
    // shared values. The null main window selects the fallback for the head table, and the open
    // mode is 0.
    shareSettings(state, commands, nullptr, 0);
    parts_ = std::make_unique<Parts>(state, commands, plan, std::move(history));
}

WindowlessArrangement::~WindowlessArrangement() = default;

tableplan::Arrangement& WindowlessArrangement::arrangement() {
    return parts_->arrangement;
}

bool buildStoredArrangement(ProgramState& state, CommandState& commands,
                            std::function<void(const QString&)> history) {
    WindowlessArrangement windowless(state, commands, tableplan::standardPlan(),
                                     std::move(history));
    // The reference points into windowless, so it is valid only until this function returns.
    tableplan::Arrangement& arrangement = windowless.arrangement();
    // Generation works on the loaded arrangement. If loading fails, the function leaves before the
    // seat sheet or the drawing has been started.
    if (!arrangement.load())
        return false;
    arrangement.generateSeatSheet();
    return true;
}

namespace {

// True when the dialog was left by the simulation's "次へ".
bool openPlanDialog(const tableplan::PlanParameters& plan, ProgramState& state,
                    CommandState& commands, mainwindow::FrmMain* mainWindow, int openMode,
                    std::function<void()> closeOpener, bool layoutImported = false) {
    shareSettings(state, commands, mainWindow, openMode);
    QPointer<mainwindow::FrmMain> main(mainWindow);
    // Declared before the drawing, whose progress callback captures it by reference. It stays null
    // until the dialog is loaded further down, and progress reported before that is ignored.
    QPointer<tableplan::FrmTblPlan1V4> dialog;

    SeatSheetCommand generator(state.bindings, state.sheetPasswords,
                               [&] { return seatSheetSettings(state, commands); });
    // A rebuilt seat sheet clears the main window's sekijiRedraw flag, so the redraw it asks for
    // is no longer pending. The flag is touched only if the window still exists.
    generator.onSheetRebuilt([main] {
        if (main)
            main->maintenanceChanges().sekijiRedraw = false;
    });
    layout::BoundLayoutBook book(state.bindings);
    layout::ArrangementDrawing drawing(
        mainWindowDrawing(state, commands, book, mainWindow, [&dialog](int tablesLeft) {
            if (dialog)
                dialog->showDrawingProgress(tablesLeft);
        }));
    tableplan::Collaborators collaborators;
    collaborators.generator = &generator;
    LayoutDrawingPort drawingPort(drawing);
    collaborators.drawing = &drawingPort;
    collaborators.closeOpener = std::move(closeOpener);
    bool leftByNext = false;
    // This is the one place that sets the result. Leaving the dialog any other way, or failing to
    // load it, keeps it false.
    collaborators.openNext = [&leftByNext] {
        leftByNext = true;
    };
    collaborators.openSpacingGuide = [&state, &commands] {
        openSpacingGuide(state, commands);
    };
    collaborators.showChairsPerTable = [&commands](int chairs) {
        commands.panels.setText(drawingsettings::PanelField::TblMenA, QString::number(chairs));
    };
    collaborators.selectFirstArrangement = [&commands] {
        commands.panels.setListIndex(drawingsettings::PanelList::CopyArrA, 0);
    };
    collaborators.hideStatusWindow = [] {
        // The status window may not be loaded, in which case find gives null and there is nothing
        // to hide.
        if (auto* status = ui::windows().find<FrmStatus>())
            status->hide();
    };
    collaborators.appendHistory = [&state](const QString& message) {
        appendHistory(state, message);
    };
    collaborators.openDesignDialog = [&state, &commands] {
        openDesignDialog(state, commands);
    };
    collaborators.openPerTableDialog = [&state, &commands] {
        openPerTableDialog(state, commands);
    };
    // The callbacks passed here capture locals of this function, so the dialog must not outlive
    // the call. Holding it in a QPointer shows afterwards whether it was already destroyed during
    // its modal run.
    dialog = &ui::windows().load<tableplan::FrmTblPlan1V4>(plan, state.bindings,
                                                           commands.arrangement, collaborators);
    // Has to be set before the dialog is shown, because the automatic build after an import
    // happens at the first activation.
    dialog->arrangement().setLayoutImported(layoutImported);
    // A failed load skips the modal run but not the steps below: the dialog is still unloaded and
    // the panels are still updated.
    if (dialog->loadArrangement())
        dialog->showModal();
    // The generator and the drawing end here: no dialog may keep them.
    if (dialog)
        dialog->unload();
    // The stored head-table start and spacing that the drawings took show in the panels.
    showSimplePage(commands.panels, commands.pages.simple);
    return leftByNext;
}

} // namespace

void openArrangementDialog(ProgramState& state, CommandState& commands,
                           mainwindow::FrmMain* mainWindow, int openMode,
                           std::function<void()> closeOpener) {
    // The result is dropped, since only the simulation's caller needs to know whether a next
    // window follows.
    openPlanDialog(tableplan::standardPlan(), state, commands, mainWindow, openMode,
                   std::move(closeOpener));
}

void openLargeGridDialog(ProgramState& state, CommandState& commands,
                         mainwindow::FrmMain* mainWindow, int openMode,
                         std::function<void()> closeOpener) {
    openPlanDialog(tableplan::largeGridPlan(), state, commands, mainWindow, openMode,
                   std::move(closeOpener));
}

void openThreePageDialog(ProgramState& state, CommandState& commands,
                         mainwindow::FrmMain* mainWindow, int openMode,
                         std::function<void()> closeOpener) {
    openPlanDialog(tableplan::threePagePlan(), state, commands, mainWindow, openMode,
                   std::move(closeOpener));
}

bool openSimulationArrangementDialog(ProgramState& state, CommandState& commands,
                                     mainwindow::FrmMain* mainWindow, int openMode,
                                     bool layoutImported, std::function<void()> closeOpener) {
    // The only opener that passes layoutImported on and returns how the dialog was left; the
    // others use the default of false.
    return openPlanDialog(tableplan::simulationPlan(), state, commands, mainWindow, openMode,
                          std::move(closeOpener), layoutImported);
}

} // namespace app::wiring
