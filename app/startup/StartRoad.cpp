#include "app/startup/StartRoad.h"

#include "app/startup/CommandLine.h"
#include "app/startup/DebugMessages.h"
#include "app/startup/EngineStart.h"
#include "app/startup/EnvironmentBinding.h"
#include "app/startup/EnvironmentCheck.h"
#include "app/startup/FatalErrors.h"
#include "app/startup/Handover.h"
#include "app/startup/MainWindow.h"
#include "app/startup/SmallWindows.h"
#include "app/startup/WindowUtilities.h"
#include "app/state/ProgramFiles.h"
#include "app/state/ProgramNames.h"
#include "app/state/SharedState.h"
#include "platform/OpenRequestStore.h"
#include "platform/SystemIdentity.h"
#include "ui/kit/WindowRegistry.h"
#include "workbook/binding/ProtectionShapes.h"
#include "xl/files/AtomicWrite.h"
#include "xl/files/FileInUse.h"
#include "xl/files/LegacyConversion.h"
#include "xl/model/Application.h"
#include "xl/model/Range.h"
#include "xl/model/Worksheet.h"

#include <QApplication>

using namespace Qt::StringLiterals;
using binding::Sheet;

namespace app {

namespace {

// The merged, centred, shrink-to-fit caption cells of the template blocks of "管理".
constexpr QStringView kTemplateCaptions[] = {u"AP20:AT21", u"AP200:AT201", u"AP400:AT401",
                                             u"BQ20:BU21", u"BQ230:BU231", u"BQ450:BU451"};

void formatTemplateCaptions(xl::Worksheet& kanri, const QString& password) {
    kanri.protect(binding::environmentBindProtection(password));
    kanri.setVisible(xl::SheetVisibility::Visible);
    kanri.activate();
    for (QStringView address : kTemplateCaptions) {
        xl::Range range = kanri.range(address);
        range.select();
        range.setWrapText(false);
        range.setOrientation(0);
        range.setAddIndent(false);
        range.setIndentLevel(0);
        range.setShrinkToFit(true);
        range.setReadingOrder(xl::ReadingOrder::Context);
        range.setMergeCells(true);
        range.setHorizontalAlignment(xl::HAlign::Center);
        range.setVerticalAlignment(xl::VAlign::Center);
    }
    kanri.setVisible(xl::SheetVisibility::Hidden);
}

// The engine's version, the system and the user into "管理" A10:A12 and "ご利用規約" E67:E69.
void stampSystem(xl::Application& app, xl::Worksheet& kanri, xl::Worksheet& kiyaku) {
    const QString values[] = {app.version(), platform::systemVersion().name, app.userName()};
    for (int i = 0; i < 3; ++i) {
        kanri.cells(10 + i, 1).setLiteral(values[i]);
        kiyaku.cells(67 + i, 5).setLiteral(values[i]);
    }
}

} // namespace

void loadEnvironmentSettings(ProgramState& state) {
    iniFileSet(state);
    const binding::BoundBook& environment = state.bindings.environment;
    try {
        iniParamLoad(environment, state.settings, state.pathFile, state.orgFileName);
        environment.sheet(Sheet::Hajimeni).activate();
        xl::Worksheet& kanri = environment.sheet(Sheet::Kanri);
        xl::Worksheet& kiyaku = environment.sheet(Sheet::Kiyaku);
        stampSystem(*state.engine.application, kanri, kiyaku);
        if (kanri.range(u"A1").value().isEmpty())
            formatTemplateCaptions(
                kanri, state.sheetPasswords.password(installation::SheetRole::Templates));
        kanri.range(u"A1").setLiteral(appVersion() + appVersionSuffix());
        kiyaku.setVisible(xl::SheetVisibility::Hidden);
        state.bindings.iniFileNothing();
    } catch (const xl::Error& error) {
        sysErrMsg(state, process::kSettingsLoad, Failure::of(error));
    }
}

void startProgram(ProgramState& state, platform::OpenRequestStore& requests,
                  const StartCommandLine& start, MainWindow& mainWindow,
                  const SystemQueries& system) {
    state.debugMode = start.debugMode;
    enterStartRequest(start, requests);
    state.linked.guestFile = start.linkGuestFile;
    state.linked.importGuests = start.linkGuestFileGiven;
    state.linked.infoFile = start.linkInfoFile;
    state.linked.importInfo = start.linkInfoFileGiven;
    state.orgFileName = files::orgFileBridal();

    setUpFolders(state, system);
    loadInstallationSettings(state);
    sysEnvChk(state, requests);
    debugMessage(state, u"6. システム環境確認　完了"_s);
    state.checkLog.progress(u"システム環境確認　完了"_s);
    // Marks, half-saved files and conversion folders that a run of the program left behind when
    // it ended abruptly.
    const QStringList workFolders{state.folders.sysFolder, state.folders.dataFolder,
                                  state.pathFile.editFolder};
    xl::files::sweepStaleMarks(workFolders);
    xl::files::sweepInterruptedSaves(workFolders);
    xl::files::sweepConversionLeftovers();

    excelStart(state);
    StartUp& splash = ui::windows().load<StartUp>();
    splash.show();
    QApplication::processEvents();
    winVerGet(state);
    loadEnvironmentSettings(state);
    splash.hide();
    xl::Application& app = *state.engine.application;
    app.setVisible(true);
    app.setScreenUpdating(true);
    frmMainDisp(mainWindow);
}

} // namespace app
