#include "app/wiring/ProgramCommands.h"

#include "app/SharedState.h"
#include "app/mainwindow/FrmMain.h"
#include "app/wiring/CommandState.h"
#include "app/wiring/DrawingPanelsCommand.h"
#include "app/wiring/FormatUpgradeCommand.h"
#include "app/wiring/GuestInfoCheck.h"
#include "app/wiring/ImportAssistantCommand.h"
#include "app/wiring/PrintSheetsCommand.h"
#include "app/wiring/RostersCommand.h"
#include "app/wiring/SeatInputLayout.h"
#include "app/wiring/SeatNumberCommand.h"
#include "app/wiring/SeatPlanCommand.h"
#include "app/wiring/SimulationCommand.h"
#include "ui/kit/WindowRegistry.h"

#include <memory>

namespace app::wiring {
namespace {

mainwindow::FrmMain* mainWindow() {
    return ui::windows().find<mainwindow::FrmMain>();
}

} // namespace

mainwindow::MainWindowCommands programCommands(ProgramState& state) {
    // Made at the first command, once the start-up has loaded the installation's settings.
    auto commands = std::make_shared<std::unique_ptr<CommandState>>();
    const auto current = [&state, commands]() -> CommandState& {
        if (!*commands)
            *commands = std::make_unique<CommandState>(initialCommandState(state));
        return **commands;
    };
    mainwindow::MainWindowCommands hooks;
    hooks.seatInputLayout = [&state, current] {
        seatInputLayout(state, current(), mainWindow());
    };
    hooks.rosters = [&state] {
        rosters(state);
    };
    hooks.guestInfoCheck = [&state] {
        guestInfoCheck(state, mainWindow());
    };
    hooks.printSheets = [&state] {
        printSheets(state);
    };
    hooks.seatPlan = [&state] {
        seatPlanEditor(state);
    };
    hooks.simulation = [&state] {
        simulationWizard(state, mainWindow());
    };
    hooks.drawingPanels = [&state, current](QWidget* parent, QComboBox& unitList) {
        return buildDrawingPanels(state, current(), parent, unitList);
    };
    hooks.importAssistant = [&state] {
        importAssistant(state, mainWindow());
    };
    hooks.linkedSeatNumberImport = [&state] {
        linkedSeatNumberImport(state, mainWindow());
    };
    hooks.upgradeFormat = [&state] {
        return upgradeEditedFormat(state);
    };
    hooks.loadDrawingDefaults = [&state, current](bool openingRoad) {
        loadDrawingDefaults(state, current(), openingRoad);
    };
    return hooks;
}

} // namespace app::wiring
