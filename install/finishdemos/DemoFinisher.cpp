#include "install/finishdemos/DemoFinisher.h"

#include "app/state/Settings.h"
#include "app/state/SharedState.h"
#include "app/wiring/ArrangementDialog.h"
#include "app/wiring/CommandState.h"
#include "app/wiring/GuestInfoCheck.h"
#include "features/guestcheck/CheckCommand.h"
#include "features/guestcheck/CheckSheets.h"
#include "install/DemoEvents.h"
#include "install/Installation.h"
#include "ui/kit/Prompt.h"
#include "ui/kit/Services.h"
#include "workbook/binding/SheetNames.h"
#include "workbook/installation/InstallError.h"
#include "workbook/installation/SheetPasswords.h"
#include "workbook/tables/StoreColumns.h"
#include "xl/core/Error.h"
#include "xl/io/XlsxFileHandler.h"
#include "xl/model/Application.h"
#include "xl/model/Protection.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <QDir>
#include <QScopeGuard>
#include <array>

using namespace Qt::StringLiterals;

namespace tools {
namespace {

// The planner of the build: takes every box's first button (OK, Yes) and keeps the warnings,
// which mean that a demo was not finished as it should be.
class BuildPlanner : public ui::MessagesOnlyPrompt {
public:
    ui::Answer message(const ui::Message& message) override {
        if (message.icon == ui::Icon::Critical || message.icon == ui::Icon::Exclamation)
            warnings << message.text;
        return ui::buttonAnswers(message.buttons).front();
    }

    QStringList warnings;
};

// ⑥ as the planner runs it a month before the event, on the bound edited workbook: the check
// reads the seats back from the blocks into the guest list, writes the totals that the count
// panels show, and adds its history line in the planner's name. A demo is meant to check clean,
// so any finding fails the build.
void checkGuests(app::ProgramState& state, const install::DemoEvent& event, BuildPlanner& planner) {
    xl::Application& engine = *state.engine.application;
    const QDateTime checkedAt(event.ceremonyDate.addMonths(-1), QTime(10, 0));
    engine.setClock([checkedAt] { return checkedAt; });
    const QString buildUser = engine.userName();
    engine.setUserName(event.personInCharge);
    const auto restore = qScopeGuard([&engine, buildUser] {
        engine.setClock({});
        engine.setUserName(buildUser);
    });
    const binding::BoundBook& edited = state.bindings.edited;
    // The main window's head-table flag, as the opening takes it over from the arrangement.
    const bool headTable = tables::store::headTableDrawn(
        edited.sheet(binding::Sheet::TblZokusei).cellValue(2, tables::store::kHeadTableDrawn));
    const std::optional<guestcheck::CheckReport> report =
        guestcheck::runCheckCommand(guestcheck::CheckSheets::fromBound(edited),
                                    app::wiring::guestCheckSettings(state, headTable), planner, {});
    if (!report || !report->checked)
        throw xl::Error(1004, u"the guest check did not run"_s);
    for (int fault : report->faults)
        if (fault != 0)
            throw xl::Error(1004, u"the guest check found: "_s + report->resultMessage);
}

// Builds one demo's seat-input sheet and layout in the open workbook `book` and checks it.
void finishDemo(app::ProgramState& state, xl::Workbook& book, const install::DemoEvent& event,
                BuildPlanner& planner, const QStringList& hiddenWhenSaved) {
    state.setMode(event.mode == installation::Mode::Banquet);
    state.bindings.edited.name = book.name();
    state.bindings.hensyuuFileSet();
    // The demo's guest list has the table-name column where its settings say so, as the
    // installation's options give every new workbook.
    state.options.tblNameCol =
        state.bindings.edited.sheet(binding::Sheet::Shikijo).range(u"B318").text() == u"追加";
    app::wiring::CommandState commands = app::wiring::initialCommandState(state);
    if (!app::wiring::loadDrawingDefaults(state, commands, true))
        throw xl::Error(1004, u"the drawing defaults could not be read"_s);
    // The event's history already tells of the layout: the build adds no lines dated today.
    if (!app::wiring::buildStoredArrangement(state, commands, {}))
        throw xl::Error(1004, u"the arrangement could not be loaded"_s);
    if (!state.bindings.edited.isBound(binding::Sheet::Kihon))
        state.bindings.hensyuuFileSet();
    checkGuests(state, event, planner);
    state.bindings.hensyuuFileNothing();
    // The layout's binding leaves its sheet unprotected; the demo keeps the master's protection.
    xl::Worksheet& layoutSheet = *book.sheet(binding::names::kLayout.toString());
    if (!layoutSheet.protectContents()) {
        xl::ProtectOptions full;
        full.password = state.sheetPasswords.password(installation::SheetRole::Layout);
        layoutSheet.protect(full);
    }
    if (!planner.warnings.isEmpty())
        throw xl::Error(1004, planner.warnings.join(u" / "_s));
    book.setActiveSheet(*book.sheet(1));
    for (const QString& name : hiddenWhenSaved)
        book.sheet(name)->setVisible(xl::SheetVisibility::Hidden);
    book.save();
}

} // namespace

QStringList finishDemos(const QString& programFolder, const QString& passwordsFile) {
    const QDir folder(programFolder);
    QStringList failures;
    BuildPlanner planner;
    const ui::ServiceOverride services(planner);
    app::ProgramState state;
    try {
        state.sheetPasswords = installation::SheetPasswords::readFile(passwordsFile);
        state.engine.application = xl::io::makeApplication();
        xl::Application& engine = *state.engine.application;
        state.bindings.mainInstance = &engine;
        const auto environment = engine.open(folder.filePath(installation::environmentFile()));
        state.bindings.environment.name = environment->name();
        state.bindings.iniFileSet();
        app::iniParamLoad(state.bindings.environment, state.settings, state.pathFile,
                          state.orgFileName);
        // Each demo starts from the installation's guest-column map, as the program does: the
        // opening of a workbook moves the map to that workbook's columns.
        const std::array<app::GuestColumn, 29> installationColumns = state.settings.guestColMap;
        for (const install::DemoEvent& event : install::demoEvents()) {
            if (event.tables.empty())
                continue;
            planner.warnings.clear();
            state.settings.guestColMap = installationColumns;
            try {
                const auto book = engine.open(folder.filePath(event.fileName));
                // The sheets a saved event keeps hidden are in sight while the program works on
                // it, as the opening road shows them, and hidden again for the save.
                QStringList hidden;
                for (const auto& sheet : book->sheets())
                    if (sheet->visible() != xl::SheetVisibility::Visible) {
                        hidden << sheet->name();
                        sheet->setVisible(xl::SheetVisibility::Visible);
                    }
                finishDemo(state, *book, event, planner, hidden);
                book->close();
            } catch (const xl::Error& e) {
                failures << event.fileName + u": "_s + e.message();
            }
        }
        state.bindings.iniFileNothing();
    } catch (const xl::Error& e) {
        failures << programFolder + u": "_s + e.message();
    } catch (const installation::InstallError& e) {
        failures << e.message();
    }
    return failures;
}

} // namespace tools
