#include "app/wiring/SimulationCommand.h"

#include "app/mainwindow/FrmMain.h"
#include "app/mainwindow/MainWindowMessages.h"
#include "app/state/SharedState.h"
#include "app/wiring/CommandState.h"
#include "app/wiring/GuestInfoCheck.h"
#include "app/wiring/SimLayoutCommand.h"
#include "features/simulation/FrmTblSimMain.h"
#include "features/simulation/SimulationWizard.h"
#include "ui/kit/WindowRegistry.h"
#include "workbook/binding/EditedFileScope.h"

#include <QPointer>

namespace app::wiring {

void simulationWizard(ProgramState& state, CommandState& commands,
                      mainwindow::FrmMain* mainWindow) {
    {
        const binding::EditedFileScope editedFile(state.bindings);
        if (!editedFile.bound()) {
            mainwindow::warnUser(mainwindow::noEditedFileMessage());
            return;
        }
    }
    // A wizard left open without modality after its step ④ is shown modally again as it is.
    if (auto* open = ui::windows().find<simulation::FrmTblSimMain>()) {
        open->hide();
        open->showModal();
        return;
    }
    simulation::SimulationSettings settings;
    settings.columns = guestColumns(state.settings.guestColMap);
    settings.headTable = mainWindow && mainWindow->headTableDrawn();
    settings.sideSheetPassword = state.sheetPasswords.password(installation::SheetRole::GuestLists);
    QPointer<mainwindow::FrmMain> main(mainWindow);
    simulation::SimulationCollaborators collaborators;
    collaborators.guestCheck = [&state, main] {
        guestInfoCheck(state, main);
    };
    collaborators.setSimulationMode = [&state](bool on) {
        state.simulation.mode = on;
    };
    // The wizard lives as long as its window, which outlives this command once step ④ has shown
    // it again without modality.
    auto wizard = std::make_shared<std::unique_ptr<simulation::SimulationWizard>>();
    collaborators.layout = [&state, &commands, main, weak = std::weak_ptr(wizard)] {
        if (const auto held = weak.lock(); held && *held) {
            simulation::SimulationWizard& running = **held;
            state.simulation.chairsBase = running.grid().base().text.toInt();
            state.simulation.groomTables = running.groomTables();
            state.simulation.brideTables = running.brideTables();
        }
        return simulationLayout(state, commands, main);
    };
    *wizard = std::make_unique<simulation::SimulationWizard>(state.bindings, settings,
                                                             std::move(collaborators));
    auto& window = ui::windows().load<simulation::FrmTblSimMain>(**wizard);
    (*wizard)->setView(&window);
    QObject::connect(&window, &QObject::destroyed, [wizard] { (*wizard)->setView(nullptr); });
    (*wizard)->load();
    window.showModal();
}

} // namespace app::wiring
