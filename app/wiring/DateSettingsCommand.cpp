#include "app/wiring/DateSettingsCommand.h"

#include "app/mainwindow/MainWindowMessages.h"
#include "app/state/SharedState.h"
#include "app/wiring/CommandState.h"
#include "features/datesettings/DateSettingsTexts.h"
#include "features/datesettings/FormatStamp.h"
#include "features/datesettings/FrmDateSettings.h"
#include "features/datesettings/FrmMastRirekiClear.h"
#include "ui/kit/Prompt.h"
#include "ui/kit/WindowRegistry.h"
#include "workbook/binding/EditedFileScope.h"
#include "workbook/binding/HistoryLine.h"
#include "xl/core/Error.h"
#include "xl/model/Application.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

using namespace Qt::StringLiterals;

namespace app::wiring {
namespace {

using binding::Sheet;
namespace dateTexts = datesettings::texts;

// The guest-list map's entry of the rank (順位), the last column the write lock closes.
constexpr int kRankEntry = 28;

std::function<void(const QString&)> dateSettingsHistoryWriter(ProgramState& state) {
    return [&state](const QString& message) {
        xl::Application& engine = *state.engine.application;
        binding::appendHistoryLine(state.bindings.edited.sheet(Sheet::Kihon), message,
                                   engine.userName(), engine.now());
    };
}

} // namespace

void dateSettings(ProgramState& state, CommandState& commands) {
    // The maintenance password's acceptance ends here, as at every command that opens a dialog
    // the password would otherwise reach (MastPwOk := 0).
    state.rights.passwordOk = false;
    binding::Bindings& bindings = state.bindings;
    binding::EditedFileScope editedFile(bindings);
    try {
        if (!editedFile.bound())
            xl::fail(binding::kObjectVariableNotSet, u"No edited workbook."_s);
        state.engine.application->setScreenUpdating(true);
        bindings.edited.sheet(Sheet::Shikijo).activate();
        if (!datesettings::acceptsFormatStamp(
                bindings.edited.sheet(Sheet::Kihon).range(u"A1"_s).text())) {
            mainwindow::warnUser(dateTexts::kTooOld.toString());
            return;
        }
    } catch (const xl::Error&) {
        mainwindow::warnUser(ui::joinLines({dateTexts::kNoEditedFile1.toString(), QString(),
                                            dateTexts::kNoEditedFile2.toString()}));
        return;
    }
    datesettings::DateSettingsCollaborators c;
    c.appendHistory = dateSettingsHistoryWriter(state);
    c.readingRowChanged = [&commands](bool on) {
        commands.design.readingRow = on;
    };
    c.release = [&editedFile] {
        editedFile.release();
    };
    c.lock = {state.banquetMode(), state.pathFile.curFieldConfigCode, commands.tableNameColumn,
              guestColumns(state.settings.guestColMap)[kRankEntry]};
    c.formKanriNo = state.options.curFormKanriNo;
    auto& window = ui::windows().load<datesettings::FrmDateSettings>(
        datesettings::Target::EditedFile, bindings.edited, c);
    if (window.controller().open())
        window.showModal();
}

void masterDateSettings(ProgramState& state, bool& masterChanged) {
    binding::Bindings& bindings = state.bindings;
    try {
        bindings.orgFileSetMent();
    } catch (const xl::Error&) {
        mainwindow::warnUser(ui::joinLines(
            {dateTexts::kOldMaster1.toString(), QString(), dateTexts::kOldMaster2.toString()}));
        return;
    }
    datesettings::DateSettingsCollaborators c;
    c.release = [&bindings] {
        bindings.orgFileNothingMent();
    };
    const std::shared_ptr<xl::Workbook> master = bindings.master.book;
    c.closeMaster = [master](bool save) {
        if (master)
            master->close(save);
    };
    c.masterChanged = &masterChanged;
    c.settingsPassword = state.sheetPasswords.password(installation::SheetRole::Settings);
    c.version = bindings.version;
    c.formKanriNo = state.options.curFormKanriNo;
    auto& window = ui::windows().load<datesettings::FrmDateSettings>(datesettings::Target::Master,
                                                                     bindings.master, c);
    if (window.controller().open())
        window.showModal();
}

void historyDialog(ProgramState& state) {
    binding::Bindings& bindings = state.bindings;
    const binding::EditedFileScope editedFile(bindings);
    try {
        if (!editedFile.bound())
            xl::fail(binding::kObjectVariableNotSet, u"No edited workbook."_s);
        state.engine.application->setScreenUpdating(true);
        bindings.edited.sheet(Sheet::Kihon).activate();
    } catch (const xl::Error&) {
        mainwindow::warnUser(mainwindow::noEditedFileMessage());
        return;
    }
    auto& window = ui::windows().load<datesettings::FrmMastRirekiClear>(bindings.edited);
    if (window.controller().open())
        window.showModal();
}

} // namespace app::wiring
