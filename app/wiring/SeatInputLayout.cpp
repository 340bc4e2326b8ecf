#include "app/wiring/SeatInputLayout.h"

#include "app/mainwindow/FrmMain.h"
#include "app/mainwindow/MainWindowMessages.h"
#include "app/state/SharedState.h"
#include "app/wiring/ArrangementDialog.h"
#include "app/wiring/CommandState.h"
#include "app/wiring/SimLayoutCommand.h"
#include "features/drawingsettings/FrmTblInfo.h"
#include "ui/kit/Prompt.h"
#include "ui/kit/Services.h"
#include "ui/kit/WindowRegistry.h"
#include "xl/core/Error.h"
#include "xl/model/Worksheet.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace app::wiring {
namespace {

// The design chosen in the settings dialog, where the program's other parts read it.
void keepDesign(Settings& settings, const drawingsettings::SeatInputDesign& design) {
    settings.sekijiColor = qint16(design.color);
    settings.sekijiGyou = qint16(design.rowsPerName);
    settings.sekijiDesign = qint16(design.design);
    settings.templateSetNo = qint16(design.templateSet);
}

} // namespace

void seatInputLayout(ProgramState& state, CommandState& commands, mainwindow::FrmMain* mainWindow) {
    if (state.simulation.mode) {
        simulationLayout(state, commands, mainWindow);
        return;
    }
    binding::Bindings& bindings = state.bindings;
    try {
        if (!bindings.hensyuuFileSet())
            xl::fail(binding::kObjectVariableNotSet, u"No edited workbook."_s);
        bindings.edited.sheet(binding::Sheet::Kihon).activate();
    } catch (const xl::Error&) {
        mainwindow::warnUser(mainwindow::noEditedFileMessage());
        bindings.hensyuuFileNothing();
        return;
    }
    QPointer<mainwindow::FrmMain> main(mainWindow);
    drawingsettings::FrmTblInfo::Openers openers;
    const auto closeSettings = [] {
        if (auto* settings = ui::windows().find<drawingsettings::FrmTblInfo>())
            settings->unload();
    };
    openers.arrangement = [&state, &commands, main, closeSettings](int openMode) {
        keepDesign(state.settings, commands.design);
        openArrangementDialog(state, commands, main, openMode, closeSettings);
    };
    openers.largeGrid = [&state, &commands, main, closeSettings](int openMode) {
        keepDesign(state.settings, commands.design);
        openLargeGridDialog(state, commands, main, openMode, closeSettings);
    };
    const drawingsettings::TableInfo::Context context{state.engine.version,
                                                      commands.arrangement.tableCount};
    auto& window = ui::windows().load<drawingsettings::FrmTblInfo>(state.bindings, commands.design,
                                                                   context, std::move(openers));
    window.showModal();
}

} // namespace app::wiring
