#pragma once

#include "features/simulation/GroupRows.h"
#include "features/simulation/SideSheets.h"
#include "features/simulation/SideWindows.h"
#include "features/simulation/WizardGrid.h"
#include "workbook/guests/GuestColumns.h"

#include <QString>
#include <functional>
#include <memory>

namespace binding {
class Bindings;
} // namespace binding

// The seating simulation wizard without its window: step ① reads the guest list into the side
// sheets and the grid, step ② checks the grid and hands out the seat orders, step ③ calls the
// simulation layout, step ④ seats the guests on the ranked tables. Every step binds the edited
// workbook for its own run (binding::EditedFileScope).
namespace simulation {

enum class WizardState { Read, Input, Layout, Seat };

// What the wizard asks of its window.
class SimulationView {
public:
    virtual ~SimulationView() = default;
    virtual void showGrid() = 0; // every box of the grid from the model
    virtual void showState(WizardState state) = 0;
    // The status line; during a step's long work it shows the step's progress.
    virtual void showStatus(const QString& text) = 0;
    virtual void setWizardEnabled(bool on) = 0;
    // The seat-order and table-count boxes and the base box are locked after a count mismatch.
    virtual void setGridLocked(bool locked) = 0;
    virtual void setBaseLocked(bool locked) = 0;
    virtual void showMismatch(bool groom, bool bride) = 0;
    // Step ④ hides the window while the guest-information check runs, which ends its modal
    // display, and shows it again without modality: from then on it stays open beside the
    // main window until its end command.
    virtual void hideForGuestCheck() = 0;
    virtual void showModeless() = 0;
};

// The neighbours. Every build fills them all: the wizard refuses an empty one where it is built
// (std::invalid_argument).
struct SimulationCollaborators {
    // Step ③: the simulation layout (design, arrangement, ranking and drawing); returns the
    // number of tables of the seat-input layout it leaves.
    std::function<int()> layout;
    // Step ④'s closing guest-information check.
    std::function<void()> guestCheck;
    // The shared simulation flag of the other windows.
    std::function<void(bool)> setSimulationMode;
};

struct SimulationSettings {
    guests::GuestColumns columns;
    bool headTable = false;    // the couple and the go-betweens sit at the drawn head table
    QString sideSheetPassword; // the guest list's role password, for the side sheets
};

class SimulationWizard {
public:
    SimulationWizard(binding::Bindings& bindings, SimulationSettings settings,
                     SimulationCollaborators collaborators);

    void setView(SimulationView* view) { view_ = view; }

    WizardGrid& grid() { return grid_; }
    WizardState state() const { return state_; }
    // The groom-side and bride-side tables step ② stored.
    int groomTables() const { return groomTables_; }
    int brideTables() const { return brideTables_; }

    void load();
    void readGuestList(); // step ①
    void checkAndStore(); // step ②
    void layout();        // step ③
    void seatGuests();    // step ④
    void back();          // to the step before
    void end();           // leaves simulation mode and puts an R1C1 reference style back
    // The sheet option of window ":3" (the side sheets' windows are opened when needed).
    void showSheet(SheetOption option);
    // Whether the workbook is shown in the three windows of the side sheets.
    bool sideWindowsOpen() const { return sideWindows_; }
    // A grid box left by the user.
    void leaveBox(GridInput input, Side side, int row);

private:
    template <typename Step> void guarded(Step step);
    void readGuestListStep();
    void checkAndStoreStep();
    void seatGuestsStep();
    void goTo(WizardState state);
    void warn(QStringView text);
    void status(const QString& text);
    StatusLine statusLine();
    bool readSides();
    // The planner taken to the first guest of a side that no grid row counted (shown rose).
    void showFirstUncounted(bool groom);
    void countSide(xl::Worksheet& sheet, Side side);
    void storeSeatOrders(xl::Worksheet& sheet, Side side);
    void placeSeatCells(int chairsPerTable);
    void closeWindows();

    binding::Bindings& bindings_;
    SimulationSettings settings_;
    SimulationCollaborators collaborators_;
    SimulationView* view_ = nullptr;
    WizardGrid grid_;
    WizardState state_ = WizardState::Read;
    int groomTables_ = 0;
    int brideTables_ = 0;
    bool sideWindows_ = false;
    // flgSimErr: a step ① that failed; later runs of step ① skip the side sheets and their counts
    // until the window is loaded again, as the failure's message asks ("一旦終了して").
    bool stepOneFailed_ = false;
    bool referenceStyleChanged_ = false; // load switched the engine from R1C1 to A1
};

} // namespace simulation
