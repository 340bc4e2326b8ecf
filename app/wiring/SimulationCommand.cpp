#include "app/wiring/SimulationCommand.h"

#include "app/SharedState.h"
#include "app/mainwindow/FrmMain.h"
#include "app/mainwindow/MainWindowMessages.h"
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
        const workbook::EditedFileScope editedFile(state.bindings);
        if (!editedFile.bound()) {
            mainwindow::warnUser(mainwindow::noEditedFileMessage());
            return;
        }
    }
    simulation::SimulationSettings settings;
    settings.columns = guestColumns(state.settings.guestColMap);
    settings.headTable = mainWindow && mainWindow->headTableDrawn();
    settings.sideSheetPassword = state.sheetPasswords.password(install::SheetRole::GuestLists);
    QPointer<mainwindow::FrmMain> main(mainWindow);
    simulation::SimulationCollaborators collaborators;
    collaborators.guestCheck = [&state, main] {
        guestInfoCheck(state, main);
    };
    simulation::SimulationWizard* wizardRef = nullptr;
    collaborators.layout = [&state, &commands, main, &wizardRef] {
        simlayout::DesignInputs inputs;
        if (wizardRef) {
            inputs.chairsBase = wizardRef->grid().base().text.toInt();
            inputs.groomTables = wizardRef->groomTables();
            inputs.brideTables = wizardRef->brideTables();
        }
        return simulationLayout(state, commands, main, inputs);
    };
    simulation::SimulationWizard wizard(state.bindings, settings, std::move(collaborators));
    wizardRef = &wizard;
    auto& window = ui::windows().load<simulation::FrmTblSimMain>(wizard);
    wizard.setView(&window);
    wizard.load();
    window.showModal();
    wizard.setView(nullptr);
}

} // namespace app::wiring
