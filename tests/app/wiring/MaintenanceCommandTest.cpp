// Master maintenance from the main window: the menu on the installation's master and settings,
// and what the end of work takes over from it.

#include "MainWindowFixture.h"
#include "app/access/PasswordVerifier.h"
#include "app/mainwindow/FrmEnd.h"
#include "app/state/PathFile.h"
#include "app/wiring/ProgramCommands.h"
#include "features/datesettings/FrmDateSettings.h"
#include "features/datesettings/FrmMastRirekiClear.h"
#include "features/guestlist/FrmGuestRowAdd.h"
#include "features/guestlist/GuestRows.h"
#include "features/guestlist/RowCountRule.h"
#include "features/maintenance/FrmMastCompare.h"
#include "features/maintenance/FrmMastCustomize.h"
#include "features/maintenance/FrmMastEnv.h"
#include "features/maintenance/FrmMastEnvFile.h"
#include "features/maintenance/FrmMastMent.h"
#include "features/maintenance/FrmMastSymbols.h"
#include "features/maintenance/FrmSyoshikiChange.h"
#include "features/maintenance/MaintenanceTexts.h"
#include "ui/testing/LayoutFaults.h"
#include "workbook/binding/SheetNames.h"
#include "workbook/installation/SheetPasswords.h"
#include "xl/io/XlsxFileHandler.h"
#include "xl/model/Application.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace testing_mainwindow;

namespace {

// Runs the maintenance command against a real copy of the program's state, with each dialog driven
// from a callback and each message box answered from a queue. A test registers its callbacks and
// queues its answers first, because commands.maintenance() returns only after the menu has ended.
// The callback for the menu registers the one for the item's window before pressing the button
// that opens it, so the callbacks nest as the windows do. What was done is then read from
// maintenanceChanges(), from the shared state and from the files on disk.
class MaintenanceCommandTest : public MainWindowFixture {
protected:
    MaintenanceCommandTest() {
        // programCommands() returns a whole new set of commands, so the fixture's endProgram has
        // to be copied out before the assignment and put back after it. Without that the
        // programEnds checks would have no counter behind them.
        const auto endProgram = commands.endProgram; // counted by the fixture
        commands = app::wiring::programCommands(state);
        commands.endProgram = endProgram;
    }

    static void press(QWidget& window, const QString& button) {
        // The name must belong to an existing button, as the pointer is used unchecked. click()
        // runs the connected handlers before it returns, so a press that opens a modal window
        // comes back only once that window has closed. A disabled button ignores it.
        window.findChild<QPushButton*>(button)->click();
    }
    // An older master: the installation's with "旧" in B4 of "6.式場・料理他", saved in the test's
    // folder.
    QString olderMaster() {
        const QString olderPath = root() + u"/Marivela(OrgV3).xlsx"_s;
        auto writer = xl::io::makeApplication();
        // Opened in an application of its own, not in engine(), so this preparation does not add
        // to the workbook count that the import tests check afterwards.
        auto older = writer->open(state.folders.sysFolder + state.orgFileName);
        xl::Worksheet& settings = *older->sheet(u"6.式場・料理他"_s);
        settings.unprotect(state.sheetPasswords.password(installation::SheetRole::Settings));
        settings.range(u"B4").setValue(u"旧"_s);
        // The changed B4 goes to olderPath only. The installed master keeps its own value, which
        // is why finding "旧" there later proves the import.
        older->saveAs(olderPath);
        older->close(false);
        return olderPath;
    }
    // (1-5) with the dishes of `olderPath` taken into the master and saved.
    void importOlderDishes(const QString& olderPath) {
        whenShown<maintenance::FrmMastMent>([](maintenance::FrmMastMent& menu) {
            whenShown<maintenance::FrmMastCompare>([&menu](maintenance::FrmMastCompare& window) {
                press(window, u"CmdCopy1"_s);
                press(window, u"CmdChange"_s);
                // Armed before the press that closes the window. The call only starts a timer and
                // returns, and the menu stays open until the compare window is gone.
                endMenuAfter<maintenance::FrmMastCompare>(menu);
                press(window, u"CommandEnd"_s);
            });
            press(menu, u"MastInfoCopyCmd"_s);
        });
        // Answers are used up in the order the questions come, so one question more or less shifts
        // all that follow. Accepting dishes and declining gifts and venues limits the import to
        // the dishes, the part olderMaster() changed.
        prompt
            .answer(ui::Answer::Ok) // choose the older master
            .answerText(olderPath)
            .answer(ui::Answer::Ok)     // the change
            .answer(ui::Answer::Ok)     // dishes
            .answer(ui::Answer::Cancel) // gifts
            .answer(ui::Answer::Cancel) // venues
            .answer(ui::Answer::Ok)     // what is not taken over
            .answer(ui::Answer::Ok);    // save the master
        commands.maintenance();
    }
    // Presses the menu's "終了" once the item's window W has gone.
    template <typename W> static void endMenuAfter(maintenance::FrmMastMent& menu) {
        // Each call schedules one check and returns, so repeated waiting does not deepen the call
        // stack. Passing the menu as the timer's context drops a pending check if the menu is
        // destroyed first, so the captured reference is not used after that.
        QTimer::singleShot(1, &menu, [&menu] {
            if (ui::windows().isLoaded<W>())
                return endMenuAfter<W>(menu);
            press(menu, u"CommandEnd"_s);
        });
    }
};

TEST_F(MaintenanceCommandTest, ChangedFoldersAndPasswordReachThePathFileAtTheEndOfWork) {
    start();
    // Stands for a password already entered: the test registers no callback for a password window,
    // so the command has to go straight to the menu.
    state.rights.passwordOk = true;
    const QString events = root() + u"/events"_s;
    // The picker opens this folder by its path, so it has to exist on disk before the menu is
    // shown.
    QDir().mkpath(events);
    whenShown<maintenance::FrmMastMent>([&events](maintenance::FrmMastMent& menu) {
        whenShown<maintenance::FrmMastEnv>([&menu, &events](maintenance::FrmMastEnv& env) {
            env.findChild<QLineEdit*>(u"TextPassWord"_s)->setText(u"新しい合言葉"_s);
            // The picker of ③: the folder opened in its lists and adopted.
            whenShown<maintenance::FrmMastEnvFile>([&events](maintenance::FrmMastEnvFile& picker) {
                picker.openFolder(events);
                press(picker, u"CommandEnd"_s);
            });
            press(env, u"CmdBridalFilePassChange"_s);
            endMenuAfter<maintenance::FrmMastEnv>(menu);
            press(env, u"CommandEnd"_s);
        });
        press(menu, u"EnvSetCmd"_s);
    });
    // Registered before the command runs because the end-of-work dialog appears inside the same
    // maintenance() call: the changed settings lead to a restart, and programEnds is expected to
    // be 1 when the call returns.
    whenShown<app::mainwindow::FrmEnd>(
        [](app::mainwindow::FrmEnd& dialog) { dialog.commandSaveClicked(); });
    prompt
        .answer(ui::Answer::Ok)      // save the settings
        .answer(ui::Answer::Ok)      // copy the files and restart
        .answer(ui::Answer::Cancel); // the end of work's copy offer
    commands.maintenance();
    EXPECT_EQ(programEnds, 1);
    app::PathFileValues written;
    // Read back from the file into a fresh structure, so the checks cover what was written and not
    // what the state still holds in memory.
    app::readPathFile(state.iniTextPath, written, state.orgFileName);
    EXPECT_EQ(written.editFolder, events);
    // The file must hold a verifier and not the typed password itself. matchesCode() then shows
    // that the verifier belongs to the new password.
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
    // Unlike a change of folders, a change to a venue lets the program go on, and the end of work
    // learns of it through masterChanged.
    EXPECT_EQ(programEnds, 0);
    EXPECT_TRUE(mainWindow->maintenanceChanges().masterChanged);
    // A separate application reads the file again, so the venue's name in B38 can only come from
    // the saved master and not from a workbook still open in engine().
    auto reader = xl::io::makeApplication();
    xl::OpenOptions options;
    options.readOnly = true;
    auto master = reader->open(state.folders.sysFolder + state.orgFileName, options);
    EXPECT_EQ(master->sheet(u"6.式場・料理他"_s)->range(u"B38").text(), u"新しい神殿");
}

TEST_F(MaintenanceCommandTest, TheCustomisationsOptionsReachTheProgramWithTheSavedMaster) {
    start();
    state.rights.passwordOk = true;
    state.rights.extended = state.rights.full = true;
    // Starts as false so that the true expected at the end can only come from the dialog's choice.
    state.options.autoSave = false;
    whenShown<maintenance::FrmMastMent>([](maintenance::FrmMastMent& menu) {
        whenShown<maintenance::FrmMastCustomize>([&menu](maintenance::FrmMastCustomize& dialog) {
            dialog.findChild<QRadioButton*>(u"OptionAutoSave2"_s)->click();
            press(dialog, u"CommandAutoSave"_s);
            endMenuAfter<maintenance::FrmMastCustomize>(menu);
            press(dialog, u"CommandEnd"_s);
        });
        press(menu, u"MastCustomizeCmd"_s);
    });
    prompt
        .answer(ui::Answer::Ok)  // item (5) done
        .answer(ui::Answer::Ok); // save the master
    commands.maintenance();
    EXPECT_TRUE(state.options.autoSave);
    // The option is kept twice, as a flag in the options and as this text in the path file's
    // values. Both have to change together.
    EXPECT_EQ(state.pathFile.optAutoSave, u"連携時自動保存");
    EXPECT_TRUE(mainWindow->maintenanceChanges().customised);
    EXPECT_TRUE(maintenance::masterIsFree(state.folders.sysFolder + state.orgFileName));
}

TEST_F(MaintenanceCommandTest, TheColumnWidthsOpenForTheMasterAndForTheEditedFile) {
    start();
    state.rights.passwordOk = true;
    state.rights.extended = state.rights.full = true;
    QString shown;
    whenShown<maintenance::FrmMastMent>([&shown](maintenance::FrmMastMent& menu) {
        whenShown<maintenance::FrmSyoshikiChange>(
            [&menu, &shown](maintenance::FrmSyoshikiChange& dialog) {
                // The class does not tell which file the window was opened for, so its object name
                // is recorded. If the window never appears, the string stays empty and the
                // comparison fails.
                shown = dialog.objectName();
                endMenuAfter<maintenance::FrmSyoshikiChange>(menu);
                press(dialog, u"CommandCancel1"_s);
            });
        press(menu, u"MastSyoshikiCmd"_s);
    });
    prompt.answer(ui::Answer::Ok); // the cancel's question
    commands.maintenance();
    EXPECT_EQ(shown, u"FrmMastSyoshikiChange");
    EXPECT_FALSE(mainWindow->maintenanceChanges().masterChanged);
    EXPECT_TRUE(maintenance::masterIsFree(state.folders.sysFolder + state.orgFileName));
}

// (1-7) on the master, driven as the user drives it: keys typed into the shown window's boxes and
// mouse clicks on its buttons. A count of 0 is refused, three rows are added, two deleted, and the
// master saved at the end holds one row more.
TEST_F(MaintenanceCommandTest, TheMastersRowsWindowAnswersRealKeysAndClicks) {
    start();
    state.rights.passwordOk = true;
    const QString masterPath = state.folders.sysFolder + state.orgFileName;
    // Opens the file anew at each call, so the same lambda gives the last guest row on disk before
    // the command and again after the save.
    const auto lastRowOnDisk = [&masterPath] {
        auto reader = xl::io::makeApplication();
        xl::OpenOptions options;
        options.readOnly = true;
        auto master = reader->open(masterPath, options);
        return guestlist::GuestRows::findLastRow(
            *master->sheet(binding::names::kSyoutai.toString()));
    };
    const int rowsBefore = lastRowOnDisk();
    // The ASSERT macros return from this lambda only, and the test itself goes on. The visibility
    // check matters because a mouse event sent straight to a widget does not itself prove that a
    // user could reach it.
    const auto click = [](QWidget* control) {
        ASSERT_NE(control, nullptr);
        ASSERT_TRUE(control->isVisible()) << control->objectName().toStdString();
        QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());
    };
    const auto type = [&click](QLineEdit* box, const QString& text) {
        click(box);
        // Selects the old text so that the typed keys replace it. Without this, typing 3 after the
        // refused -1 would give "-13".
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, text);
    };
    QStringList lastNumbers;
    whenShown<maintenance::FrmMastMent>([&](maintenance::FrmMastMent& menu) {
        whenShown<guestlist::FrmGuestRowAdd>([&](guestlist::FrmGuestRowAdd& window) {
            auto* current = window.findChild<QLineEdit*>(u"TextCurrentNo"_s);
            auto* add = window.findChild<QLineEdit*>(u"TextAddCnt"_s);
            auto* remove = window.findChild<QLineEdit*>(u"TextDeleteCnt"_s);
            EXPECT_EQ(ui::testing::layoutFaults(window).join(u'\n'), QString());
            lastNumbers << current->text();
            type(add, u"-1"_s);
            QTest::keyClick(add, Qt::Key_Return); // refused: no row is added
            type(add, u"3"_s);
            click(window.findChild<QPushButton*>(u"CommandAddGo"_s));
            lastNumbers << current->text();
            type(remove, u"2"_s);
            click(window.findChild<QPushButton*>(u"CommandDeleteGo"_s));
            lastNumbers << current->text();
            endMenuAfter<guestlist::FrmGuestRowAdd>(menu);
            click(window.findChild<QPushButton*>(u"CommandEnd"_s));
        });
        press(menu, u"MastGuestRowAddCmd"_s);
    });
    prompt
        .answer(ui::Answer::Ok)  // the refused count
        .answer(ui::Answer::Ok)  // add three rows
        .answer(ui::Answer::Ok)  // delete two
        .answer(ui::Answer::Ok); // save the master
    commands.maintenance();
    // Stops here if a window did not open or a step was missed, since the lines below index the
    // list.
    ASSERT_EQ(lastNumbers.size(), 3);
    const int first = lastNumbers[0].toInt();
    EXPECT_GT(first, 0);
    // With a first reading of 100 the next two are 103 and 101. Had the refused -1 been applied,
    // the second reading would be 102, so this check also covers the refusal.
    EXPECT_EQ(lastNumbers[1].toInt(), first + 3);
    EXPECT_EQ(lastNumbers[2].toInt(), first + 1);
    const QStringList messages = prompt.messageTexts();
    ASSERT_EQ(messages.size(), 4) << messages.join(u"|"_s).toStdString();
    // The expected text comes from the rule itself, so a change of wording there does not break
    // the test.
    EXPECT_EQ(messages[0],
              guestlist::checkRowCount(guestlist::RowCountKind::Add, u"-1"_s, first).message);
    EXPECT_EQ(lastRowOnDisk(), rowsBefore + 1);
    EXPECT_TRUE(maintenance::masterIsFree(masterPath));
}

// The save question follows the change flag: a row added and deleted again is a change to ask
// about, and declining it leaves the master on disk as it was.
TEST_F(MaintenanceCommandTest, TheMastersRowsAskAboutSavingAfterAnyAddOrDelete) {
    start();
    state.rights.passwordOk = true;
    const QString masterPath = state.folders.sysFolder + state.orgFileName;
    const QDateTime before = QFileInfo(masterPath).lastModified();
    whenShown<maintenance::FrmMastMent>([&](maintenance::FrmMastMent& menu) {
        whenShown<guestlist::FrmGuestRowAdd>([&](guestlist::FrmGuestRowAdd& window) {
            // The add box already holds 1, so the add button is pressed without typing. Only the
            // delete count is filled in.
            EXPECT_EQ(window.findChild<QLineEdit*>(u"TextAddCnt"_s)->text(), u"1"_s);
            window.findChild<QPushButton*>(u"CommandAddGo"_s)->click();
            window.findChild<QLineEdit*>(u"TextDeleteCnt"_s)->setText(u"1"_s);
            window.findChild<QPushButton*>(u"CommandDeleteGo"_s)->click();
            endMenuAfter<guestlist::FrmGuestRowAdd>(menu);
            window.findChild<QPushButton*>(u"CommandEnd"_s)->click();
        });
        press(menu, u"MastGuestRowAddCmd"_s);
    });
    prompt.answer(ui::Answer::Ok).answer(ui::Answer::Ok).answer(ui::Answer::Cancel);
    commands.maintenance();
    const QStringList messages = prompt.messageTexts();
    ASSERT_EQ(messages.size(), 3) << messages.join(u"|"_s).toStdString();
    EXPECT_TRUE(messages[2].startsWith(maintenance::texts::kSaveQuestion1.toString()));
    // One row added and one deleted leaves the row count as it was, so the count could not show an
    // unwanted save. The file's modification time can.
    EXPECT_EQ(QFileInfo(masterPath).lastModified(), before) << "declined: not saved";
    EXPECT_TRUE(maintenance::masterIsFree(masterPath));
}

TEST_F(MaintenanceCommandTest, TheMastersDatesAndTheEditedFilesHistoryOpenFromTheMenu) {
    start();
    state.rights.passwordOk = true;
    // The history item works on the edited file, so a workbook has to be open before the menu is
    // used.
    openThroughDialog(demoCopy(kWeddingDemo));
    bool datesShown = false;
    bool historyShown = false;
    whenShown<maintenance::FrmMastMent>([&](maintenance::FrmMastMent& menu) {
        whenShown<datesettings::FrmDateSettings>([&](datesettings::FrmDateSettings& dialog) {
            datesShown = dialog.objectName() == u"FrmMastShimebi"_s;
            whenShown<datesettings::FrmMastRirekiClear>(
                [&](datesettings::FrmMastRirekiClear& history) {
                    historyShown = true;
                    endMenuAfter<datesettings::FrmMastRirekiClear>(menu);
                    press(history, u"CommandEnd"_s);
                });
            // Two items are used in one visit to the menu, so closing the dates window must lead
            // to the next button and not to the menu's end. The check runs from the event loop,
            // after the cancel below, and presses only if the dates window is gone. endMenuAfter()
            // is left to the history window.
            QTimer::singleShot(1, &menu, [&menu] {
                if (!ui::windows().isLoaded<datesettings::FrmDateSettings>())
                    press(menu, u"MastRirekiClearCmd"_s);
            });
            press(dialog, u"CommandCancel"_s);
        });
        press(menu, u"ShimebiMastCmd"_s);
    });
    prompt.answer(ui::Answer::Ok); // the cancel's question
    commands.maintenance();
    EXPECT_TRUE(datesShown);
    EXPECT_TRUE(historyShown);
    EXPECT_EQ(prompt.messageTexts().last(),
              u"「キャンセル」を押すと変更内容は破棄されますがＯＫですか？"_s);
    EXPECT_FALSE(mainWindow->maintenanceChanges().masterChanged) << "a cancel saves nothing";
    EXPECT_TRUE(maintenance::masterIsFree(state.folders.sysFolder + state.orgFileName));
}

TEST_F(MaintenanceCommandTest, AnOlderMastersDishesAreImportedIntoTheMaster) {
    start();
    state.rights.passwordOk = true;
    const QString masterPath = state.folders.sysFolder + state.orgFileName;
    // No event file is opened here, so the name is compared with whatever was bound before the
    // import and not with a fixed one.
    const QString editedBefore = state.bindings.edited.name;
    importOlderDishes(olderMaster());
    EXPECT_TRUE(mainWindow->maintenanceChanges().masterChanged);
    EXPECT_EQ(state.bindings.edited.name, editedBefore);
    EXPECT_EQ(engine().workbookCount(), 1) << "both masters are closed";
    auto reader = xl::io::makeApplication();
    xl::OpenOptions options;
    options.readOnly = true;
    auto master = reader->open(masterPath, options);
    EXPECT_EQ(master->sheet(u"6.式場・料理他"_s)->range(u"B4").text(), u"旧");
}

// The older master becomes the edited file for the import; afterwards the workbook selected before
// is selected again, with its own settings (its drawn tables) instead of the older master's.
TEST_F(MaintenanceCommandTest, TheSelectedWorkbookIsSelectedAgainAfterAnOlderMastersImport) {
    start();
    openThroughDialog(demoCopy(kWeddingDemo));
    state.rights.passwordOk = true;
    const QString olderPath = olderMaster();
    const QString drawnTables =
        engine().findWorkbook(kWeddingDemo)->sheet(u"8.ﾃｰﾌﾞﾙ属性"_s)->range(u"A2").text();
    {
        auto reader = xl::io::makeApplication();
        auto older = reader->open(olderPath);
        ASSERT_NE(older->sheet(u"8.ﾃｰﾌﾞﾙ属性"_s)->range(u"A2").text(), drawnTables);
    }
    importOlderDishes(olderPath);
    EXPECT_TRUE(mainWindow->maintenanceChanges().masterChanged);
    auto* list = mainWindow->findChild<QComboBox*>(u"ComboBoxBookName"_s);
    EXPECT_EQ(list->currentText(), kWeddingDemo);
    EXPECT_EQ(state.bindings.edited.name, kWeddingDemo);
    EXPECT_EQ(mainWindow->findChild<QLineEdit*>(u"TextBoxTblTotal"_s)->text().toInt(),
              drawnTables.toInt())
        << "the selected workbook's settings, not the older master's";
    // The count is one higher than in the test before because the demo workbook stays open beside
    // the one counted there.
    EXPECT_EQ(engine().workbookCount(), 2) << "both masters are closed";
}

TEST_F(MaintenanceCommandTest, TheEditedFilesSymbolsChangeAndAskForARedraw) {
    start();
    state.rights.passwordOk = true;
    openThroughDialog(demoCopy(kWeddingDemo));
    whenShown<maintenance::FrmMastMent>([](maintenance::FrmMastMent& menu) {
        whenShown<maintenance::FrmMastCompare>([&menu](maintenance::FrmMastCompare& window) {
            QLineEdit& dish = *window.findChild<QLineEdit*>(u"TextEditKigou1_1"_s);
            dish.setText(u"Ｚ"_s);
            // setText() does not emit textEdited, which Qt reserves for typing by the user, so the
            // signal is sent by hand for the window to take the text as an edit.
            Q_EMIT dish.textEdited(dish.text());
            press(window, u"CmdChange"_s);
            press(window, u"CommandEnd"_s);
            endMenuAfter<maintenance::FrmMastCompare>(menu);
            press(window, u"CommandOk"_s);
        });
        press(menu, u"MastKigouSetCmd"_s);
    });
    // No question about saving the master is among these answers, in line with masterChanged
    // staying false: the change goes to the edited file.
    prompt
        .answer(ui::Answer::Ok)     // the change
        .answer(ui::Answer::Ok)     // dishes
        .answer(ui::Answer::Cancel) // gifts
        .answer(ui::Answer::Cancel) // venues
        .answer(ui::Answer::Ok);    // what is not taken over
    commands.maintenance();
    EXPECT_TRUE(mainWindow->maintenanceChanges().sekijiRedraw);
    EXPECT_FALSE(mainWindow->maintenanceChanges().masterChanged);
    // Read from the open workbook itself, since this path changes the edited file in memory and
    // the test does not save it.
    EXPECT_EQ(edited()->sheet(u"6.式場・料理他"_s)->range(u"B4").text(), u"Ｚ");
}

} // namespace
