#include "app/wiring/SimLayoutCommand.h"

#include "app/mainwindow/FrmMain.h"
#include "app/mainwindow/FrmStatus.h"
#include "app/mainwindow/MainWindowMessages.h"
#include "app/startup/FatalErrors.h"
#include "app/state/SharedState.h"
#include "app/wiring/ArrangementDialog.h"
#include "app/wiring/CommandState.h"
#include "app/wiring/LayoutDrawingPort.h"
#include "features/imports/SourceCheck.h"
#include "features/imports/WorkbookOpening.h"
#include "features/layout/ArrangementDrawing.h"
#include "features/layout/LayoutBook.h"
#include "features/simlayout/FrmTblSimInfo.h"
#include "features/simlayout/FrmTblSimTbllayoutV4.h"
#include "features/simlayout/SimLayoutTexts.h"
#include "ui/kit/WindowRegistry.h"
#include "workbook/binding/EditedFileScope.h"
#include "workbook/tables/TableStore.h"
#include "xl/core/Error.h"
#include "xl/model/Application.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <QDir>
#include <QPointer>

using namespace Qt::StringLiterals;
using binding::Sheet;

namespace app::wiring {
namespace {

// The ranking-and-drawing window over the bound edited workbook, shown modally.
void showRankingWindow(ProgramState& state, CommandState& commands, mainwindow::FrmMain* mainWindow,
                       int openMode, bool layoutImported) {
    shareSettings(state, commands, mainWindow, openMode);
    QPointer<mainwindow::FrmMain> main(mainWindow);
    QPointer<simlayout::FrmTblSimTbllayoutV4> window;
    layout::BoundLayoutBook book(state.bindings);
    layout::ArrangementDrawing drawing(
        mainWindowDrawing(state, commands, book, mainWindow, [&window](int tablesLeft) {
            if (window)
                window->showDrawingProgress(tablesLeft);
        }));
    SimLayoutDrawingPort drawingPort(drawing);

    simlayout::RankingSettings settings;
    settings.openMode = openMode;
    settings.banquetMode = state.banquetMode();
    settings.files.masterPath = state.folders.sysFolder + state.orgFileName;
    settings.files.dataFolder = state.folders.dataFolder;
    settings.files.reportMissingMaster = [&state] {
        sysErrMsg(state, process::kMasterOrNewFile, Failure{});
    };
    simlayout::RankingCollaborators collaborators;
    collaborators.drawing = &drawingPort;
    collaborators.appendHistory = [&state](const QString& message) {
        appendHistory(state, message);
    };
    collaborators.setSimulationMode = [&state](bool on) {
        state.simulation.mode = on;
    };
    collaborators.hideStatusWindow = [] {
        if (auto* status = ui::windows().find<FrmStatus>())
            status->hide();
    };
    simlayout::SimulationLayout ranking(state.bindings, commands.arrangement, settings,
                                        collaborators);
    window = &ui::windows().load<simlayout::FrmTblSimTbllayoutV4>(ranking, layoutImported);
    ranking.setView(window);
    if (ranking.load())
        window->showModal();
    else if (window)
        window->unload();
    ranking.setView(nullptr);
}

// The layout import's choice of a seating-plan workbook, opened and checked, from the folder of
// layout-information workbooks.
std::shared_ptr<xl::Workbook> chooseLayoutSource(ProgramState& state) {
    imports::OpenSettings open;
    open.window = imports::OpenWindow::ImportSource;
    open.editFolder =
        QDir(state.folders.dataFolder).filePath(simlayout::texts::kLayoutFolder.toString());
    open.simulationMode = state.simulation.mode;
    open.basicInfoPath = state.folders.sysFolder + state.folders.basicInfoUserFile;
    std::shared_ptr<xl::Workbook> source =
        imports::openChosenWorkbook(*state.engine.application, open);
    if (!source)
        return nullptr;
    imports::SourceCheckContext context;
    context.banquetMode = state.banquetMode();
    context.adminRun = state.folders.isAdminRun;
    context.editedBookName = state.bindings.edited.name;
    context.log = &state.checkLog;
    if (!imports::checkChosenWorkbook(*source, imports::SourceNeeds::SeatingPlan, context))
        return nullptr;
    return source;
}

} // namespace

int simulationLayout(ProgramState& state, CommandState& commands, mainwindow::FrmMain* mainWindow,
                     const simlayout::DesignInputs& inputs) {
    binding::Bindings& bindings = state.bindings;
    try {
        if (!bindings.hensyuuFileSet())
            xl::fail(binding::kObjectVariableNotSet, u"No edited workbook."_s);
        bindings.edited.sheet(Sheet::Kihon).activate();
    } catch (const xl::Error&) {
        mainwindow::warnUser(mainwindow::noEditedFileMessage());
        bindings.hensyuuFileNothing();
        return 0;
    }
    QPointer<mainwindow::FrmMain> main(mainWindow);
    QPointer<simlayout::FrmTblSimInfo> dialog;
    simlayout::SimDesign* designRef = nullptr;
    simlayout::DesignCollaborators collaborators;
    collaborators.openArrangement = [&](const simlayout::DesignResult& result) {
        drawingsettings::SeatInputDesign& design = commands.design;
        design.color = result.color;
        design.rowsPerName = result.rowsPerName;
        design.design = result.design;
        design.templateSet = result.templateSet;
        design.seatNumbers = result.seatNumbers;
        state.settings.sekijiColor = qint16(result.color);
        state.settings.sekijiGyou = qint16(result.rowsPerName);
        state.settings.sekijiDesign = qint16(result.design);
        state.settings.templateSetNo = qint16(result.templateSet);
        const bool imported = designRef && designRef->layoutImported();
        // The arrangement dialog closes the design dialog as it is left; the design dialog
        // unloads itself once its 決定 returns.
        const bool next = openSimulationArrangementDialog(state, commands, main, result.openMode,
                                                          imported, [&dialog] {
                                                              if (dialog)
                                                                  dialog->hide();
                                                          });
        if (next)
            showRankingWindow(state, commands, main, result.openMode, imported);
    };
    collaborators.chooseLayoutSource = [&state] {
        return chooseLayoutSource(state);
    };
    simlayout::DesignInputs designInputs = inputs;
    designInputs.templateSet = commands.design.templateSet;
    simlayout::SimDesign design(bindings, designInputs, std::move(collaborators));
    designRef = &design;
    dialog = &ui::windows().load<simlayout::FrmTblSimInfo>(design);
    design.setView(dialog);
    design.load();
    dialog->showModal();
    design.setView(nullptr);

    const binding::EditedFileScope scope(bindings);
    if (!scope.bound())
        return 0;
    try {
        return tables::TableStore(bindings.edited.handle(Sheet::TblZokusei)).tableCount();
    } catch (const xl::Error&) {
        return 0;
    }
}

int simulationLayout(ProgramState& state, CommandState& commands, mainwindow::FrmMain* mainWindow) {
    simlayout::DesignInputs inputs;
    inputs.chairsBase = state.simulation.chairsBase;
    inputs.groomTables = state.simulation.groomTables;
    inputs.brideTables = state.simulation.brideTables;
    return simulationLayout(state, commands, mainWindow, inputs);
}

} // namespace app::wiring
