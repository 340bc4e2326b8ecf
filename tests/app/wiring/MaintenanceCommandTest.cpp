// Master maintenance from the main window: the menu on the installation's master and settings,
// and what the end of work takes over from it.

#include "MainWindowFixture.h"
#include "app/PasswordVerifier.h"
#include "app/PathFile.h"
#include "app/mainwindow/FrmEnd.h"
#include "app/wiring/ProgramCommands.h"
#include "features/maintenance/FrmMastEnv.h"
#include "features/maintenance/FrmMastMent.h"
#include "features/maintenance/FrmMastSymbols.h"
#include "xl/io/XlsxFileHandler.h"
#include "xl/model/Application.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;
using namespace testing_mainwindow;

namespace {

class MaintenanceCommandTest : public MainWindowFixture {
protected:
    MaintenanceCommandTest() {
        const auto endProgram = commands.endProgram; // counted by the fixture
        commands = app::wiring::programCommands(state);
        commands.endProgram = endProgram;
    }

    static void press(QWidget& window, const QString& button) {
        window.findChild<QPushButton*>(button)->click();
    }
    // Presses the menu's "終了" once the item's window W has gone.
    template <typename W> static void endMenuAfter(maintenance::FrmMastMent& menu) {
        QTimer::singleShot(1, &menu, [&menu] {
            if (ui::windows().isLoaded<W>())
                return endMenuAfter<W>(menu);
            press(menu, u"CommandEnd"_s);
        });
    }
};

TEST_F(MaintenanceCommandTest, ChangedFoldersAndPasswordReachThePathFileAtTheEndOfWork) {
    start();
    state.rights.passwordOk = true;
    const QString events = root() + u"/events"_s;
    QDir().mkpath(events);
    whenShown<maintenance::FrmMastMent>([](maintenance::FrmMastMent& menu) {
        whenShown<maintenance::FrmMastEnv>([&menu](maintenance::FrmMastEnv& env) {
            env.findChild<QLineEdit*>(u"TextPassWord"_s)->setText(u"新しい合言葉"_s);
            press(env, u"CmdBridalFilePassChange"_s);
            endMenuAfter<maintenance::FrmMastEnv>(menu);
            press(env, u"CommandEnd"_s);
        });
        press(menu, u"EnvSetCmd"_s);
    });
    whenShown<app::mainwindow::FrmEnd>(
        [](app::mainwindow::FrmEnd& dialog) { dialog.commandSaveClicked(); });
    prompt.answerText(events)
        .answer(ui::Answer::Ok)      // save the settings
        .answer(ui::Answer::Ok)      // copy the files and restart
        .answer(ui::Answer::Cancel); // the end of work's copy offer
    commands.maintenance();
    EXPECT_EQ(programEnds, 1);
    app::PathFileValues written;
    app::readPathFile(state.iniTextPath, written, state.orgFileName);
    EXPECT_EQ(written.editFolder, events);
    EXPECT_TRUE(app::isVerifier(written.mastPassword));
    EXPECT_TRUE(app::matchesCode(written.mastPassword, u"新しい合言葉"_s));
}

TEST_F(MaintenanceCommandTest, AVenueSavedInTheMasterIsReportedToTheEndOfWork) {
    start();
    state.rights.passwordOk = true;
    whenShown<maintenance::FrmMastMent>([](maintenance::FrmMastMent& menu) {
        whenShown<maintenance::FrmMastSymbols>([&menu](maintenance::FrmMastSymbols& editor) {
            editor.findChild<QLineEdit*>(u"TextAfterKigou2"_s)->setText(u"新しい神殿"_s);
            press(editor, u"CmdChange"_s);
            endMenuAfter<maintenance::FrmMastSymbols>(menu);
            press(editor, u"CommandEnd"_s);
        });
        press(menu, u"ShikijouMastCmd"_s);
    });
    prompt.answer(ui::Answer::Ok).answer(ui::Answer::Ok);
    commands.maintenance();
    EXPECT_EQ(programEnds, 0);
    EXPECT_TRUE(mainWindow->maintenanceChanges().masterChanged);
    auto reader = xl::io::makeApplication();
    xl::OpenOptions options;
    options.readOnly = true;
    auto master = reader->open(state.folders.sysFolder + state.orgFileName, options);
    EXPECT_EQ(master->sheet(u"6.式場・料理他"_s)->range(u"B38").text(), u"新しい神殿");
}

} // namespace
