#include "app/wiring/MaintenanceCommand.h"

#include "app/access/PasswordVerifier.h"
#include "app/mainwindow/FrmMain.h"
#include "app/state/ProgramFiles.h"
#include "app/state/SharedState.h"
#include "app/wiring/CommandState.h"
#include "app/wiring/DateSettingsCommand.h"
#include "features/guestlist/FrmGuestRowAdd.h"
#include "features/guestlist/GuestRows.h"
#include "features/maintenance/ColumnWidths.h"
#include "features/maintenance/ComparisonItems.h"
#include "features/maintenance/Customisation.h"
#include "features/maintenance/EnvironmentSettings.h"
#include "features/maintenance/FrmMastCustomize.h"
#include "features/maintenance/FrmMastEnv.h"
#include "features/maintenance/FrmMastMent.h"
#include "features/maintenance/FrmSyoshikiChange.h"
#include "features/maintenance/MaintenanceMenu.h"
#include "features/maintenance/MaintenanceTexts.h"
#include "ui/kit/Prompt.h"
#include "ui/kit/Services.h"
#include "ui/kit/Twips.h"
#include "ui/kit/WindowRegistry.h"
#include "ui/workbook/WorkbookWindows.h"
#include "xl/core/Error.h"
#include "xl/model/Application.h"
#include "xl/model/Worksheet.h"

using namespace Qt::StringLiterals;

namespace app::wiring {
namespace {

// The sheet-hide defaults in the order the environment settings keep them.
std::array<qint16*, 12> hideDefaults(Settings& settings) {
    return {&settings.hideSht4, &settings.hideSht5,  &settings.hideSht6,  &settings.hideSht8,
            &settings.hideSht9, &settings.hideSht13, &settings.hideSht14, &settings.hideSht15,
            &settings.hideSht7, &settings.hideSht10, &settings.hideSht11, &settings.hideSht12};
}

// (1-6): the settings of the program handed to the editor and taken back when it has saved.
void environmentSettings(ProgramState& state, maintenance::MaintenanceFlags& flags) {
    const bool banquet = state.banquetMode();
    maintenance::EnvironmentPlaces places;
    places.sysFolder = state.folders.sysFolder;
    places.installSysFolder = state.folders.sharedSysFolder();
    places.dataFolder = state.folders.dataFolder;
    places.iniBookName = files::iniBookName();
    places.iniBookNameSV = files::iniBookNameSV();
    places.masterPrefix = banquet ? files::orgPrefixBanquet() : u"Marivela(Org"_s;
    places.masterMask = banquet ? files::orgMaskBanquet() : files::orgMaskBridal();
    maintenance::EnvironmentValues values;
    PathFileValues& pathFile = state.pathFile;
    values.iniBookFolder = pathFile.iniBookFolder;
    values.iniBookOpenName = openName(state.environmentWorkbook);
    values.editFolder = pathFile.editFolder;
    values.orgFileName = state.orgFileName;
    values.mastPassword = pathFile.mastPassword;
    values.startModeCode = pathFile.startModeCode;
    values.saveFormatCode = pathFile.saveFormatCode;
    const auto hide = hideDefaults(state.settings);
    for (std::size_t i = 0; i < hide.size(); ++i)
        values.hide[i] = *hide[i];
    maintenance::PasswordForms passwords{
        [](const QString& stored, const QString& typed) { return matchesCode(stored, typed); },
        [](const QString& password) { return makeVerifier(password); },
        [](const QString& stored) {
            return storedForm(stored);
        }};
    maintenance::EnvironmentSettings settings(state.bindings, places, values, passwords, flags,
                                              ui::prompt());
    ui::windows().load<maintenance::FrmMastEnv>(settings).run();
    if (auto* left = ui::windows().find<maintenance::FrmMastEnv>())
        left->unload();
    // What a save took over (unchanged otherwise).
    pathFile.mastPassword = values.mastPassword;
    pathFile.startModeCode = values.startModeCode;
    pathFile.saveFormatCode = values.saveFormatCode;
    for (std::size_t i = 0; i < hide.size(); ++i)
        *hide[i] = values.hide[i];
}

// The master in the maintenance instance, bound for each command of the rows window.
class MasterRows : public guestlist::GuestRowsTarget {
public:
    explicit MasterRows(maintenance::MasterSession& session)
        : session_(session) {}

    guestlist::GuestRowsBook bind() override {
        binding::Bindings& bindings = session_.bindings();
        bindings.orgFileSetMent();
        xl::Application& engine = session_.engine();
        return {&bindings.master.workbook(), &bindings.master.sheet(binding::Sheet::Syoutai),
                nullptr, engine.userName(), engine.now()};
    }
    void release() override { session_.bindings().orgFileNothingMent(); }

private:
    maintenance::MasterSession& session_;
};

// (1-7): the rows of the master's guest list. "保存・終了" asks about saving when rows were added
// or deleted and closes the master saved or not; "ｷｬﾝｾﾙ" (after its confirmation) closes it
// unsaved.
void masterGuestRows(ProgramState& state, maintenance::MasterSession& session) {
    MasterRows target(session);
    auto& window = ui::windows().load<guestlist::FrmGuestRowAdd>(
        target, guestColumns(state.settings.guestColMap), guestlist::RowsWindow::Master);
    bool ended = false;
    bool changed = false;
    if (window.loadList()) {
        ended = window.showModal();
        changed = window.changed();
    }
    if (auto* left = ui::windows().find<guestlist::FrmGuestRowAdd>())
        left->unload();
    if (!session.isOpen())
        return;
    const bool save =
        ended && changed &&
        ui::prompt().message({ui::joinLines({maintenance::texts::kSaveQuestion1.toString(),
                                             maintenance::texts::kSaveQuestion2.toString()}),
                              ui::Buttons::OkCancel, ui::Icon::Information}) == ui::Answer::Ok;
    try {
        session.close(save);
    } catch (const xl::Error&) {
        ui::warn(ui::joinLines({maintenance::texts::kMasterClosed.toString(), QString(),
                                maintenance::texts::kStartAgain.toString()}));
    }
}

// (9-1): the master's column widths, saved or discarded at the dialog's end.
void masterFormats(ProgramState& state, maintenance::MasterSession& session,
                   maintenance::MaintenanceFlags& flags) {
    maintenance::ColumnWidths widths(
        {maintenance::WidthTarget::Master, state.bindings, &session, &flags, {}}, ui::prompt());
    ui::windows().load<maintenance::FrmSyoshikiChange>(widths).run();
    if (auto* left = ui::windows().find<maintenance::FrmSyoshikiChange>())
        left->unload();
}

// (9-2): the master's customisation. The opening takes the master's variant and form number as
// the ones in force; the options chosen reach the program, and the path file the end of work
// writes, only once the master that goes with them was saved.
void customise(ProgramState& state, maintenance::MasterSession& session,
               maintenance::MaintenanceFlags& flags) {
    const OptionFlags& inForce = state.options;
    const maintenance::CustomOptions options{
        inForce.y27Mode,  inForce.birthDate, inForce.shinkouhyou, state.pathFile.formKanriSetting,
        inForce.autoSave, inForce.shiharai,  inForce.hikkou,      inForce.tblNameCol};
    maintenance::CustomisationContext context{
        session, state.sheetPasswords, flags, options, state.pathFile.curFieldConfigCode, {}, {}};
    context.inForce = [&state](const QString& fieldConfigCode, const QString& formNumber) {
        state.pathFile.curFieldConfigCode = fieldConfigCode;
        state.options.curFormKanriNo = formNumber;
    };
    context.saveOptions = [&state](const maintenance::CustomOptions& chosen) {
        OptionFlags& o = state.options;
        o.y27Mode = chosen.layout27;
        o.birthDate = chosen.birthDate;
        o.shinkouhyou = chosen.shinkouhyou;
        o.curFormKanriNo = chosen.formNumber;
        o.autoSave = chosen.autoSave;
        o.shiharai = chosen.shiharai;
        o.hikkou = chosen.hikkou;
        o.tblNameCol = chosen.tableNameColumn;
        setOptionLines(state.pathFile, o);
    };
    maintenance::MasterCustomisation customisation(std::move(context), ui::prompt());
    ui::windows().load<maintenance::FrmMastCustomize>(customisation).run();
    if (auto* left = ui::windows().find<maintenance::FrmMastCustomize>())
        left->unload();
}

// The maintenance instance's workbook in a window of its own, 90 points right of and below the
// main workbook windows.
maintenance::MasterDisplay masterDisplay(mainwindow::FrmMain* mainWindow) {
    return [mainWindow](xl::Application& engine) -> std::unique_ptr<QObject> {
        auto windows = std::make_unique<ui::WorkbookWindows>(engine);
        if (mainWindow) {
            windows->placeBeside(*mainWindow);
            const int offset = ui::twipsToPixels(90 * 20);
            windows->setArea(windows->area().translated(offset, offset));
        }
        windows->show();
        return windows;
    };
}

// What the menu and its items work with, by the program's state at the time: an item that
// switches the mode (1-5) takes the master of the mode then in force.
maintenance::MenuContext menuContext(ProgramState& state, mainwindow::FrmMain* mainWindow,
                                     maintenance::MaintenanceFlags& flags) {
    return {state.bindings,
            state.sheetPasswords,
            flags,
            state.folders.sysFolder + state.orgFileName,
            state.orgFileName,
            state.settings.guestColumn(20).number,
            state.banquetMode(),
            state.rights.extended,
            state.rights.full,
            state.pathFile.iniBookFolder != state.folders.sharedSysFolder(),
            masterDisplay(mainWindow)};
}

// (1-5): the older master chosen and opened through the main window's opening road, where it
// becomes the edited file; compared with the master of its mode; afterwards the main window's
// selected workbook is selected again, which brings its settings back from the older master's,
// and the edited file is the one before.
void oldMasterImport(ProgramState& state, mainwindow::FrmMain* mainWindow,
                     maintenance::MaintenanceFlags& flags) {
    if (!mainWindow)
        return;
    const QString editedBefore = state.bindings.edited.name;
    const QString selectedBefore = mainWindow->selectedBookName();
    const auto openOldMaster = [&state]() -> std::shared_ptr<xl::Workbook> {
        const auto path = maintenance::chooseOldMaster(ui::prompt(), state.banquetMode(),
                                                       state.pathFile.iniBookFolder);
        if (!path)
            return nullptr;
        try {
            // An older ".xls" master opens through the engine's conversion: nothing in it runs.
            return state.engine.application->open(*path);
        } catch (const xl::Error&) {
            return nullptr;
        }
    };
    if (mainWindow->mastFileOpen(openOldMaster))
        maintenance::runOldMasterComparison(menuContext(state, mainWindow, flags), ui::prompt());
    if (selectedBefore.isEmpty()) {
        state.bindings.edited.name = editedBefore;
        mainWindow->fileRefresh();
        return;
    }
    mainWindow->restoreBookSelection(selectedBefore);
    state.bindings.edited.name = editedBefore;
}

} // namespace

void editedFileFormats(ProgramState& state) {
    const QString master = state.folders.sysFolder + state.orgFileName;
    maintenance::ColumnWidths widths({maintenance::WidthTarget::EditedFile, state.bindings, nullptr,
                                      nullptr,
                                      [master] {
                                          return maintenance::readMasterWidths(master);
                                      }},
                                     ui::prompt());
    ui::windows().load<maintenance::FrmSyoshikiChange>(widths).run();
    if (auto* left = ui::windows().find<maintenance::FrmSyoshikiChange>())
        left->unload();
}

void maintenanceMenu(ProgramState& state, mainwindow::FrmMain* mainWindow,
                     maintenance::MaintenanceFlags& flags) {
    // The seat-input sheet's redraw request is the main window's, which ③ clears.
    if (mainWindow)
        flags.sekijiRedraw = mainWindow->maintenanceChanges().sekijiRedraw;
    maintenance::MenuContext context = menuContext(state, mainWindow, flags);
    maintenance::MenuCollaborators collaborators;
    collaborators.masterDates = [&state, &flags](maintenance::MasterSession&) {
        masterDateSettings(state, flags.dates);
    };
    collaborators.historyClear = [&state] {
        historyDialog(state);
    };
    collaborators.oldMasterImport = [&state, mainWindow, &flags] {
        oldMasterImport(state, mainWindow, flags);
    };
    collaborators.masterIntoEdited = [&state, mainWindow, &flags] {
        maintenance::runEditedFileComparison(menuContext(state, mainWindow, flags), ui::prompt());
    };
    collaborators.environmentSettings = [&state, &flags] {
        environmentSettings(state, flags);
    };
    collaborators.masterGuestRows = [&state](maintenance::MasterSession& session) {
        masterGuestRows(state, session);
    };
    collaborators.masterFormats = [&state, &flags](maintenance::MasterSession& session) {
        masterFormats(state, session, flags);
    };
    collaborators.customise = [&state, &flags](maintenance::MasterSession& session) {
        customise(state, session, flags);
    };
    maintenance::MaintenanceMenu menu(std::move(context), std::move(collaborators), ui::prompt());
    ui::windows().load<maintenance::FrmMastMent>(menu).showModal();
    if (auto* left = ui::windows().find<maintenance::FrmMastMent>())
        left->unload();
    if (!mainWindow)
        return;
    mainwindow::MaintenanceChanges& changes = mainWindow->maintenanceChanges();
    changes.mustRestart = flags.mustRestart;
    changes.masterChanged =
        flags.dishes || flags.gifts || flags.venues || flags.dates || flags.formats;
    changes.customised = flags.customised;
    changes.sekijiRedraw = flags.sekijiRedraw;
    changes.newIniBookFolder = flags.newIniBookFolder;
    changes.newOrgFolder = flags.newOrgFolder;
    changes.newOrgFileName = flags.newOrgFileName;
    changes.newEditFolder = flags.newEditFolder;
    if (menu.endOfWorkRequested())
        mainWindow->cmdEndClicked();
}

} // namespace app::wiring
