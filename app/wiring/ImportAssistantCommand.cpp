#include "app/wiring/ImportAssistantCommand.h"

#include "app/mainwindow/FrmMain.h"
#include "app/mainwindow/FrmStatus.h"
#include "app/mainwindow/MainWindowMessages.h"
#include "app/state/SharedState.h"
#include "app/wiring/BasicInfoCommand.h"
#include "app/wiring/CommandState.h"
#include "app/wiring/GuestInfoCheck.h"
#include "app/wiring/ImportCommands.h"
#include "app/wiring/MaintenanceCommand.h"
#include "app/wiring/SeatNumberCommand.h"
#include "features/guestcheck/CheckSheets.h"
#include "features/guestlist/ExportSheet.h"
#include "features/guestlist/FrmAutoSetHikidemono.h"
#include "features/guestlist/FrmGuestListSort.h"
#include "features/guestlist/FrmGuestRowAdd.h"
#include "features/guestlist/FrmHensyuuHojo.h"
#include "features/guestlist/GuestListTexts.h"
#include "ui/kit/Prompt.h"
#include "ui/kit/Services.h"
#include "ui/kit/WindowRegistry.h"
#include "workbook/binding/EditedFileScope.h"
#include "workbook/binding/HistoryLine.h"
#include "xl/core/Error.h"
#include "xl/model/Application.h"
#include "xl/model/Worksheet.h"

#include <QScopeGuard>

using namespace Qt::StringLiterals;

namespace app::wiring {
namespace {

// The edited workbook bound for each command of the rows window.
class EditedRows : public guestlist::GuestRowsTarget {
public:
    explicit EditedRows(ProgramState& state)
        : state_(state) {}

    guestlist::GuestRowsBook bind() override {
        if (!state_.bindings.hensyuuFileSet())
            throw xl::Error(binding::kObjectVariableNotSet, u"編集ファイル"_s);
        const binding::BoundBook& edited = state_.bindings.edited;
        xl::Application& engine = *state_.engine.application;
        return {&edited.workbook(), &edited.sheet(binding::Sheet::Syoutai),
                &edited.sheet(binding::Sheet::Kihon), engine.userName(), engine.now()};
    }
    void release() override { state_.bindings.hensyuuFileNothing(); }

private:
    ProgramState& state_;
};

void guestRows(ProgramState& state) {
    EditedRows target(state);
    auto& window = ui::windows().load<guestlist::FrmGuestRowAdd>(
        target, guestColumns(state.settings.guestColMap));
    if (window.loadList())
        window.showModal();
}

void guestListSort(ProgramState& state) {
    auto withGuestList = [&state](const std::function<void(xl::Worksheet&)>& work) {
        try {
            const binding::EditedFileScope editedFile(state.bindings);
            if (!editedFile.bound()) {
                mainwindow::warnUser(mainwindow::noEditedFileMessage());
                return;
            }
            work(state.bindings.edited.sheet(binding::Sheet::Syoutai));
        } catch (const xl::Error& error) {
            mainwindow::warnUser(u"%1 ErrNo.( %2 )"_s.arg(error.message()).arg(error.number()));
        }
    };
    auto& dialog = ui::windows().load<guestlist::FrmGuestListSort>(
        withGuestList, guestColumns(state.settings.guestColMap));
    dialog.showModal();
}

// (2-4) the export sheet for the outside seat-planning application.
void exportList(ProgramState& state) {
    xl::Application& engine = *state.engine.application;
    try {
        const binding::EditedFileScope editedFile(state.bindings);
        if (!editedFile.bound()) {
            mainwindow::warnUser(mainwindow::noEditedFileMessage());
            return;
        }
        ui::prompt().message(
            {u"Velkaro用一覧データを作成いたします。"_s, ui::Buttons::Ok, ui::Icon::Information});
        const binding::BoundBook& edited = state.bindings.edited;
        xl::Worksheet* sheet = nullptr;
        {
            state.bindings.iniFileSet();
            sheet = &guestlist::exportSheet(
                edited.workbook(), state.bindings.environment.handle(binding::Sheet::Kanri).get());
            state.bindings.iniFileNothing();
        }
        const guestlist::ExportBook book{&edited.workbook(), &edited.sheet(binding::Sheet::Syoutai),
                                         &edited.sheet(binding::Sheet::Shikijo),
                                         &edited.sheet(binding::Sheet::TblZokusei)};
        // Without a seat-input sheet nothing starts: the refusal comes with the assistant shown.
        if (const QString refusal = guestlist::exportRefusal(*book.tableAttributes);
            !refusal.isEmpty()) {
            mainwindow::warnUser(refusal);
            return;
        }
        // The work goes on behind the status window, the assistant out of sight.
        auto* assistant = ui::windows().find<guestlist::FrmHensyuuHojo>();
        if (assistant)
            assistant->hide();
        FrmStatus& status = ui::windows().load<FrmStatus>();
        status.showTitle(u"Velkaro用一覧データ作成中..."_s);
        const auto back = qScopeGuard([&status, assistant] {
            status.hide();
            if (assistant)
                assistant->show();
        });
        const guestlist::ExportOutcome outcome = guestlist::exportGuestList(
            book, *sheet, guestColumns(state.settings.guestColMap),
            [&status](int row) { status.showStep(guestlist::exportProgressText(row)); });
        if (!outcome.done) {
            mainwindow::warnUser(outcome.warning);
        } else {
            xl::Worksheet& sheet1 = edited.sheet(binding::Sheet::Kihon);
            const QString done = u"Velkaro用一覧データを作成しました。"_s;
            binding::appendHistoryLine(sheet1, done, engine.userName(), engine.now());
            // The original said nothing at the end, which a large event makes long.
            ui::prompt().message({done, ui::Buttons::Ok, ui::Icon::Information});
        }
        sheet->activate();
    } catch (const xl::Error& error) {
        state.bindings.iniFileNothing();
        mainwindow::warnUser(u"%1 ErrNo.( %2 )"_s.arg(error.message()).arg(error.number()));
    }
}

} // namespace

void importAssistant(ProgramState& state, mainwindow::FrmMain* mainWindow,
                     const std::function<void()>& seatInputLayout) {
    guestlist::AssistantCommands commands;
    commands.guestListSort = [&state] {
        guestListSort(state);
    };
    commands.seatNumberImport = [&state, mainWindow] {
        seatNumberImport(state, mainWindow);
    };
    commands.exportList = [&state] {
        exportList(state);
    };
    commands.guestRows = [&state] {
        guestRows(state);
    };
    commands.guestListImport = [&state, mainWindow] {
        guestListImportCommand(
            state, {[&state, mainWindow] { return seatNumberImport(state, mainWindow, true); },
                    [&state, mainWindow] { guestInfoCheck(state, mainWindow); },
                    [] {
                        if (auto* assistant = ui::windows().find<guestlist::FrmHensyuuHojo>())
                            assistant->hide();
                    }});
    };
    commands.layoutImport = [&state, seatInputLayout] {
        layoutImportCommand(state, seatInputLayout);
    };
    commands.guestOnlyFile = [&state] {
        guestOnlyFileCommand(state);
    };
    commands.basicInfoImport = [&state] {
        basicInfoImport(state);
    };
    commands.bookRecreation = [&state] {
        bookRecreation(state);
    };
    commands.protectionRepair = [&state] {
        protectionRepair(state);
    };
    commands.columnFormats = [&state] {
        editedFileFormats(state);
    };
    auto& assistant =
        ui::windows().load<guestlist::FrmHensyuuHojo>(commands, state.rights.extended);
    assistant.showUntilEnded();
}

void giftGuidance(ProgramState& state, const guestcheck::CheckSheets& sheets,
                  const guests::GuestColumns& columns) {
    guestlist::GiftGuidanceBook book{
        sheets.guests.get(), sheets.venue.get(), sheets.summary.get(),
        state.sheetPasswords.password(installation::SheetRole::GuestLists)};
    const std::optional<guestlist::GiftGuidanceContent> content =
        guestlist::loadGiftGuidance(book, columns);
    if (!content) {
        ui::prompt().message({guestlist::texts::kGuidanceLoadFailed.toString(), ui::Buttons::Ok,
                              ui::Icon::Exclamation});
        return;
    }
    auto& window = ui::windows().load<guestlist::FrmAutoSetHikidemono>(book, columns, *content);
    window.showModal();
}

} // namespace app::wiring
