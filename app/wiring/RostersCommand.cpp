#include "app/wiring/RostersCommand.h"

#include "app/mainwindow/MainWindowMessages.h"
#include "app/state/SharedState.h"
#include "app/wiring/CommandState.h"
#include "features/printsheets/FrmTyouhyouShinkouhyou.h"
#include "features/rosters/FrmOption.h"
#include "features/rosters/OptionDialogs.h"
#include "features/rosters/RosterSettings.h"
#include "features/rosters/Rosters.h"
#include "features/rosters/RunningOrderSetup.h"
#include "ui/kit/Services.h"
#include "ui/kit/WindowRegistry.h"
#include "ui/workbook/PrintCommands.h"
#include "workbook/binding/EditedFileScope.h"
#include "workbook/installation/SheetPasswords.h"
#include "xl/io/XlsxFileHandler.h"
#include "xl/model/Application.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <memory>

namespace app::wiring {
namespace {

// The running-order dialog binds the edited workbook for each check and write.
void showRunningOrderDialog(ProgramState& state) {
    printsheets::FrmTyouhyouShinkouhyou::Binding binding{
        [&state]() -> std::optional<printsheets::RunningOrderBook> {
            if (!state.bindings.hensyuuFileSet())
                return std::nullopt;
            const xl::Application& engine = *state.engine.application;
            return printsheets::RunningOrderBook{
                state.bindings.edited.book,
                guestColumns(state.settings.guestColMap),
                state.sheetPasswords.password(installation::SheetRole::RunningOrder),
                state.banquetMode(),
                engine.userName(),
                engine.now()};
        },
        [&state] {
            state.bindings.hensyuuFileNothing();
        }};
    ui::windows().load<printsheets::FrmTyouhyouShinkouhyou>(std::move(binding)).showModal();
}

} // namespace

rosters::RosterSettings rosterSettings(const ProgramState& state) {
    rosters::RosterSettings settings;
    settings.columns = guestColumns(state.settings.guestColMap);
    settings.banquetMode = state.banquetMode();
    settings.formKanriNo = state.options.curFormKanriNo;
    settings.formKanriSetting = state.pathFile.formKanriSetting;
    settings.hikkouOption = state.options.hikkou;
    settings.editFolder = state.pathFile.editFolder;
    settings.masterPath = state.folders.sysFolder + state.orgFileName;
    settings.passwords = &state.sheetPasswords;
    const xl::Application& engine = *state.engine.application;
    settings.userName = engine.userName();
    settings.now = [&engine] {
        return engine.now();
    };
    return settings;
}

rosters::RunningOrderParts runningOrderParts(ProgramState& state) {
    rosters::RunningOrderParts parts;
    parts.showRunningOrderDialog = [&state] {
        showRunningOrderDialog(state);
    };
    // The master opens read-only in an engine of its own, which lives as long as its workbook.
    auto masterEngine = std::shared_ptr<xl::Application>(xl::io::makeApplication());
    parts.openMaster = [masterEngine](const QString& path) {
        xl::OpenOptions options;
        options.readOnly = true;
        return masterEngine->open(path, options);
    };
    return parts;
}

void rosters(ProgramState& state) {
    {
        // No edited file: the command says so before its dialog opens.
        const binding::EditedFileScope edited(state.bindings);
        if (!edited.bound())
            return mainwindow::warnUser(mainwindow::noEditedFileMessage());
    }
    // The relatives column chosen last outlives the window, as a setting of the session.
    static const auto rememberedColumn =
        std::make_shared<rosters::RelativesColumn>(rosters::RelativesColumn::Kin);
    static rosters::WindowQuestions questions;
    auto& window = ui::windows().load<rosters::FrmOption>([&state](rosters::RostersView& view) {
        return std::make_unique<rosters::Rosters>(state.bindings, rosterSettings(state), view,
                                                  questions, ui::prompt(), runningOrderParts(state),
                                                  rememberedColumn);
    });
    binding::Bindings& bindings = state.bindings;
    window.setPreview([&window, &bindings](const QString& sheetName) {
        std::shared_ptr<xl::Worksheet> sheet;
        {
            const binding::EditedFileScope edited(bindings);
            if (edited.bound())
                sheet = bindings.edited.workbook().findSheet(sheetName);
        }
        ui::printing::previewMadeSheet(&window, std::move(sheet), sheetName);
    });
    window.showModal();
}

} // namespace app::wiring
