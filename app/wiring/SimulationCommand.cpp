#include "app/wiring/SimulationCommand.h"

#include "app/SharedState.h"
#include "app/mainwindow/FrmMain.h"
#include "app/mainwindow/MainWindowMessages.h"
#include "app/wiring/CommandState.h"
#include "app/wiring/GuestInfoCheck.h"
#include "features/simulation/FrmTblSimMain.h"
#include "features/simulation/SimulationWizard.h"
#include "ui/kit/WindowRegistry.h"
#include "workbook/binding/EditedFileScope.h"

#include <QPointer>

namespace app::wiring {

void simulationWizard(ProgramState& state, mainwindow::FrmMain* mainWindow) {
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
    simulation::SimulationWizard wizard(state.bindings, settings, std::move(collaborators));
    auto& window = ui::windows().load<simulation::FrmTblSimMain>(wizard);
    wizard.setView(&window);
    wizard.load();
    window.showModal();
    wizard.setView(nullptr);
}

} // namespace app::wiring
