#include "app/wiring/GuestInfoCheck.h"

#include "app/mainwindow/FrmMain.h"
#include "app/mainwindow/FrmStatus.h"
#include "app/mainwindow/MainWindowMessages.h"
#include "app/state/SharedState.h"
#include "app/wiring/CommandState.h"
#include "app/wiring/ImportAssistantCommand.h"
#include "features/guestcheck/CheckCommand.h"
#include "features/guestcheck/CheckSheets.h"
#include "features/tableplan/ColumnAdjustment.h"
#include "features/tableplan/PageSheetSizes.h"
#include "ui/kit/Prompt.h"
#include "ui/kit/Services.h"
#include "ui/kit/WindowRegistry.h"
#include "workbook/binding/EditedFileScope.h"
#include "workbook/seatblocks/SeatSheetColumns.h"
#include "xl/core/Error.h"
#include "xl/model/Application.h"
#include "xl/model/CalculationScope.h"
#include "xl/model/Range.h"
#include "xl/model/Worksheet.h"

#include <QScopeGuard>

using namespace Qt::StringLiterals;

namespace app::wiring {
namespace {

// The automatic adjustment of the seat-input sheets' columns for the longest title, on the
// sheets the check has bound: a service of the workbook, no arrangement dialog is loaded for it.
void adjustColumns(const ProgramState& state, const guestcheck::CheckSheets& sheets,
                   const guests::GuestColumns& columns) {
    const binding::BoundBook& edited = state.bindings.edited;
    const int longest = guestcheck::longestTitle(*sheets.guests, columns).length;
    tableplan::ColumnAdjustmentSettings settings;
    settings.defaultColumnWidth = state.settings.cellSize(1, 1);
    // The standard layout's one sheet, with the columns its stored arrangement uses, as the
    // generator sized them.
    const QString sizedColumns =
        seatblocks::seatSheetColumns(edited.sheet(binding::Sheet::TblZokusei));
    settings.sheets = tableplan::singleSeatSheet(sizedColumns);
    const tableplan::AppliedSizes applied =
        tableplan::adjustSeatSheetColumns(edited, longest, settings);
    // The 27-column layout's page sheets take the same sizes; a missing one is passed by.
    if (state.options.y27Mode)
        tableplan::applyAdjustmentToPageSheets(edited, applied, sizedColumns);
    sheets.guests->activate();
    sheets.guests->range(u"C8").select();
}

void reportFailure(const xl::Error& error, int titleScanRow) {
    ui::Prompt& prompt = ui::prompt();
    prompt.message({ui::joinLines({u"席次表作成可能なファイルではない可能性があります。"_s,
                                   QString(), u"再度、ファイルを新規作成してください。"_s}),
                    ui::Buttons::Ok, ui::Icon::Exclamation});
    prompt.message({guestcheck::checkFailureDetail(error.message(), error.number(), titleScanRow),
                    ui::Buttons::Ok, ui::Icon::Exclamation});
}

} // namespace

guestcheck::CheckSettings guestCheckSettings(const ProgramState& state, bool headTableDrawn) {
    guestcheck::CheckSettings settings;
    settings.columns = guestColumns(state.settings.guestColMap);
    settings.banquetMode = state.banquetMode();
    settings.headTableDrawn = headTableDrawn;
    settings.guestListPassword = state.sheetPasswords.password(installation::SheetRole::GuestLists);
    settings.now = state.engine.application->now();
    return settings;
}

void guestInfoCheck(ProgramState& state, mainwindow::FrmMain* mainWindow) {
    binding::Bindings& bindings = state.bindings;
    xl::Application& engine = *state.engine.application;
    int titleScanRow = 0; // the row the failure report names
    try {
        const binding::EditedFileScope editedFile(bindings);
        if (!editedFile.bound()) {
            mainwindow::warnUser(mainwindow::noEditedFileMessage());
            return;
        }
        // The status window shows the command and its steps while the check runs.
        state.statusText = u"《エラーチェック》"_s;
        FrmStatus& status = ui::windows().load<FrmStatus>();
        status.showTitle(state.statusText);
        const auto hideStatus = qScopeGuard([&status] { status.hide(); });
        const guestcheck::CheckSheets sheets = guestcheck::CheckSheets::fromBound(bindings.edited);
        guestcheck::CheckSettings settings =
            guestCheckSettings(state, mainWindow && mainWindow->headTableDrawn());
        settings.progress = [&status](const QString& step) {
            status.showStep(step);
        };
        guestcheck::CheckFollowUps followUps;
        followUps.adjustColumns = [&] {
            adjustColumns(state, sheets, settings.columns);
        };
        followUps.giftGuidance = [&] {
            giftGuidance(state, sheets, settings.columns);
        };
        guestcheck::runCheckCommand(sheets, settings, ui::prompt(), followUps, &titleScanRow);
    } catch (const xl::Error& error) {
        reportFailure(error, titleScanRow);
        xl::restoreCalculationDefaults(engine);
    }
}

} // namespace app::wiring
