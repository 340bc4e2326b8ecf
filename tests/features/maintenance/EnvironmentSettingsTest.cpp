// The environment settings and their window on a copy of the environment workbook.

#include "MaintenanceFixture.h"
#include "features/maintenance/FrmMastEnv.h"
#include "features/maintenance/FrmMastEnvFile.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;
using namespace maintenance;
using namespace maintenance::testing;

namespace {

class EnvironmentSettingsTest : public MaintenanceTest {
protected:
    EnvironmentSettingsTest() {
        openEnvironment();
        places.sysFolder = dir.path() + u"/sys"_s;
        places.installSysFolder = places.sysFolder;
        places.dataFolder = dir.path() + u"/data"_s;
        places.iniBookName = u"FesteriaIniV4.xlsx"_s;
        places.iniBookNameSV = u"FesteriaIniV4-SV.xlsx"_s;
        places.masterPrefix = u"Marivela(Org"_s;
        places.masterMask = u"Marivela(Org*).xlsx"_s;
        for (const QString& folder : {u"sys"_s, u"data"_s, u"server"_s})
            QDir(dir.path()).mkdir(folder);
        values.iniBookFolder = places.sysFolder;
        values.iniBookOpenName = u"FesteriaIniV4.xlsx"_s;
        values.editFolder = places.dataFolder;
        values.orgFileName = u"/Marivela(OrgV4).xlsx"_s;
        values.startModeCode = u"0"_s;
        values.saveFormatCode = u"0"_s;
        passwords.matches = [](const QString& stored, const QString& typed) {
            return stored == typed || stored == u"verifier:"_s + typed;
        };
        passwords.newVerifier = [](const QString& typed) {
            return u"verifier:"_s + typed;
        };
        passwords.storedForm = [](const QString& stored) {
            return stored.isEmpty() || stored.startsWith(u"verifier:") ? stored
                                                                       : u"verifier:"_s + stored;
        };
        settings = std::make_unique<EnvironmentSettings>(bindings, places, values, passwords, flags,
                                                         prompt);
    }
    ~EnvironmentSettingsTest() override {
        if (auto* window = ui::windows().find<FrmMastEnv>())
            window->unload();
    }
    xl::Value savedCell(QStringView address) {
        return savedEnvironment()->sheet(u"環境設定"_s)->range(address).value();
    }
    template <typename W> static W& child(QWidget& window, const QString& name) {
        W* w = window.findChild<W*>(name);
        if (!w)
            throw std::runtime_error("no control " + name.toStdString());
        return *w;
    }

    EnvironmentPlaces places;
    EnvironmentValues values;
    PasswordForms passwords;
    std::unique_ptr<EnvironmentSettings> settings;
};

TEST_F(EnvironmentSettingsTest, LoadFillsTheFormFromTheSettingsAndTheSheet) {
    ASSERT_TRUE(settings->load());
    const EnvironmentForm& form = settings->form();
    EXPECT_EQ(form.iniFolder, places.sysFolder);
    EXPECT_FALSE(form.iniNameServed);
    EXPECT_EQ(form.orgName, u"Marivela(OrgV4).xlsx");
    EXPECT_FALSE(form.banquetStart);
    EXPECT_EQ(form.saveFormat, 0);
    EXPECT_TRUE(form.hide[0]);
    EXPECT_FALSE(form.hide[1]); // D136 holds 0
    EXPECT_TRUE(form.password.isEmpty());
    EXPECT_EQ(values.mastPassword, u"old-clear");
}

TEST_F(EnvironmentSettingsTest, SavingUnchangedRewritesTheSheetAndReplacesAClearPassword) {
    ASSERT_TRUE(settings->load());
    prompt.answer(ui::Answer::Ok);
    EXPECT_TRUE(settings->save());
    EXPECT_FALSE(flags.mustRestart);
    EXPECT_TRUE(flags.newIniBookFolder.isEmpty());
    EXPECT_EQ(values.mastPassword, u"verifier:old-clear");
    EXPECT_EQ(savedCell(u"D8"), xl::Value(u"verifier:old-clear"_s));
    EXPECT_EQ(savedCell(u"D136"), xl::Value(0.0));
    EXPECT_EQ(prompt.messageTexts().size(), 1); // the question alone
}

TEST_F(EnvironmentSettingsTest, ChangesAreSavedAndHandedToTheEndOfWork) {
    ASSERT_TRUE(settings->load());
    EnvironmentForm& form = settings->form();
    form.hide[1] = true;
    form.password = u"new-pass"_s;
    form.banquetStart = true;
    form.saveFormat = 2;
    EXPECT_TRUE(settings->adoptPicked(PickerMode::IniFolder, dir.path() + u"/server"_s));
    EXPECT_EQ(form.iniName, u"FesteriaIniV4-SV.xlsx");
    EXPECT_TRUE(form.iniNameServed);
    prompt.answer(ui::Answer::Ok).answer(ui::Answer::Ok);
    EXPECT_TRUE(settings->save());
    EXPECT_TRUE(flags.mustRestart);
    EXPECT_EQ(flags.newIniBookFolder, dir.path() + u"/server"_s);
    EXPECT_EQ(flags.newOrgFolder, dir.path() + u"/server"_s);
    EXPECT_EQ(flags.newOrgFileName, u"/Marivela(OrgV4).xlsx");
    EXPECT_EQ(flags.newEditFolder, places.dataFolder);
    EXPECT_EQ(values.startModeCode, u"1");
    EXPECT_EQ(values.saveFormatCode, u"2");
    EXPECT_EQ(values.hide[1], 1);
    EXPECT_EQ(values.mastPassword, u"verifier:new-pass");
    EXPECT_EQ(savedCell(u"D136"), xl::Value(1.0));
    EXPECT_EQ(savedCell(u"D8"), xl::Value(u"verifier:new-pass"_s));
    const QString copyMessage = prompt.messageTexts().last();
    EXPECT_TRUE(
        copyMessage.startsWith(u"環境設定のパスまたは席次表マスタファイルが変更されました。"));
    EXPECT_TRUE(
        copyMessage.contains(u"【　FesteriaIniV4-SV.xlsx　】の名称で必ずコピーしてください。"));
}

TEST_F(EnvironmentSettingsTest, TheSameOrAnEmptyPasswordIsNoChange) {
    values.startModeCode = u"0"_s;
    ASSERT_TRUE(settings->load());
    settings->form().password = u"old-clear"_s;
    prompt.answer(ui::Answer::Ok);
    settings->save();
    EXPECT_FALSE(flags.mustRestart);
    EXPECT_EQ(values.mastPassword, u"verifier:old-clear");
}

TEST_F(EnvironmentSettingsTest, FoldersAndNamesThatCannotBeCopiedAreRefused) {
    ASSERT_TRUE(settings->load());
    prompt.answer(ui::Answer::Ok);
    EXPECT_FALSE(settings->adoptPicked(PickerMode::EditFolder, dir.path() + u"/missing"_s));
    EXPECT_EQ(settings->form().editFolder, places.dataFolder);
    prompt.answer(ui::Answer::Ok);
    EXPECT_FALSE(settings->adoptPicked(PickerMode::MasterName, u"Festeria(OrgBQV4).xlsx"_s));
    EXPECT_EQ(settings->form().orgName, u"Marivela(OrgV4).xlsx");
    EXPECT_TRUE(settings->adoptPicked(PickerMode::MasterName, u"Marivela(OrgV5).xlsx"_s));
    EXPECT_EQ(settings->form().orgName, u"Marivela(OrgV5).xlsx");
    // A name typed with a folder is refused at the save, which then stays open.
    settings->form().orgName = u"../Marivela(OrgV5).xlsx"_s;
    prompt.answer(ui::Answer::Ok).answer(ui::Answer::Ok);
    EXPECT_FALSE(settings->save());
    EXPECT_EQ(prompt.messageTexts().last(), u"席次表マスタファイル名には、フォルダーを含まないＥＸ"
                                            u"ＣＥＬファイル名を指定してください。");
    EXPECT_FALSE(flags.mustRestart);
    EXPECT_EQ(prompt.messageTexts()[0],
              u"指定されたフォルダーが存在しないか、書き込みできません。");
    EXPECT_EQ(prompt.messageTexts()[1],
              u"席次表マスタファイル 【　Marivela(Org*).xlsx 】 を選択してください。");
}

TEST_F(EnvironmentSettingsTest, AFailedSaveChangesNoSetting) {
    ASSERT_TRUE(settings->load());
    settings->form().banquetStart = true;
    settings->form().saveFormat = 1;
    main->workbook(1)->close(false); // the environment workbook is gone
    prompt.answer(ui::Answer::Ok).answer(ui::Answer::Ok);
    EXPECT_TRUE(settings->save());
    EXPECT_EQ(values.startModeCode, u"0");
    EXPECT_EQ(values.saveFormatCode, u"0");
    EXPECT_EQ(values.mastPassword, u"old-clear");
    EXPECT_FALSE(flags.mustRestart);
    EXPECT_EQ(prompt.messageTexts().last(),
              u"マスタファイルが閉じられたか、異常が発生しました。\r\n\r\n処理を中断しますので、最"
              u"初からやり直してください。");
}

TEST_F(EnvironmentSettingsTest, TheWindowShowsTheSettingsAndSavesWhatIsTyped) {
    auto& window = ui::windows().load<FrmMastEnv>(*settings);
    whenShown<FrmMastEnv>([](FrmMastEnv& env) {
        EXPECT_EQ(child<QLineEdit>(env, u"TextOrgName"_s).text(), u"Marivela(OrgV4).xlsx");
        EXPECT_TRUE(child<QRadioButton>(env, u"OptionKonrei"_s).isChecked());
        EXPECT_TRUE(child<QRadioButton>(env, u"OptionDefault"_s).isChecked());
        EXPECT_FALSE(child<QCheckBox>(env, u"CheckSht5"_s).isChecked());
        child<QCheckBox>(env, u"CheckSht5"_s).setChecked(true);
        child<QRadioButton>(env, u"Option2003"_s).click();
        EXPECT_FALSE(child<QRadioButton>(env, u"OptionDefault"_s).isChecked());
        child<QPushButton>(env, u"CmdDefaultPassChange"_s).click();
        child<QPushButton>(env, u"CommandEnd"_s).click();
    });
    prompt.answer(ui::Answer::Ok).answer(ui::Answer::Ok);
    EXPECT_TRUE(window.run());
    EXPECT_EQ(values.saveFormatCode, u"1");
    EXPECT_EQ(values.hide[1], 1);
    EXPECT_TRUE(flags.mustRestart);
    EXPECT_EQ(flags.newEditFolder, places.dataFolder);
}

TEST_F(EnvironmentSettingsTest, TheCancelChangesNothing) {
    auto& window = ui::windows().load<FrmMastEnv>(*settings);
    whenShown<FrmMastEnv>([](FrmMastEnv& env) {
        child<QCheckBox>(env, u"CheckSht5"_s).setChecked(true);
        child<QPushButton>(env, u"CommandCancel"_s).click();
    });
    EXPECT_TRUE(window.run());
    EXPECT_EQ(values.hide[1], 0);
    EXPECT_FALSE(flags.mustRestart);
    EXPECT_EQ(savedCell(u"D8"), xl::Value(u"old-clear"_s));
}

// The environment settings' five tool tips: where a path is changed and what the defaults do.
TEST_F(EnvironmentSettingsTest, TheWindowsToolTipsTellHowToChangeThePaths) {
    auto& window = ui::windows().load<FrmMastEnv>(*settings);
    const QString folderTip = u"パスを変更するときは右の「参照」ボタンをクリックしてください。"_s;
    const struct {
        const char16_t* name;
        QString tip;
    } cases[] = {
        {u"TextIniPass", folderTip},
        {u"TextIniName", folderTip},
        {u"TextOrgName",
         u"ファイル名を直接入力することも「参照」ボタンをクリックして変更することも可能です。"_s},
        {u"TextBridalFilePass", folderTip},
        {u"CmdDefaultPassChange", u"インストール時の環境設定に戻します。"_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(child<QWidget>(window, QString::fromUtf16(c.name)).toolTip(), c.tip);
}

// The picker of ②: its texts, a clicked file in the path box, names the mode does not take
// refused with the window staying open, the adopted name handed to the settings.
TEST_F(EnvironmentSettingsTest, ThePickerOfTheMasterNameStaysOpenAfterARefusedName) {
    ASSERT_TRUE(settings->load());
    for (const char16_t* name : {u"Marivela(OrgV5).xlsx", u"Festeria(OrgBQV4).xlsx", u"memo.txt"})
        QFile(places.sysFolder + u"/"_s + QString::fromUtf16(name)).open(QIODevice::WriteOnly);
    auto& picker = ui::windows().load<FrmMastEnvFile>(*settings, PickerMode::MasterName);
    picker.show();
    EXPECT_EQ(picker.windowTitle(), u"フォルダーの参照"_s);
    EXPECT_EQ(child<QLabel>(picker, u"LabelTitle"_s).text(),
              u"《 ②席次表マスタファイル名の変更 》"_s);
    EXPECT_EQ(child<QLabel>(picker, u"Label1"_s).text(), u"ドライブ名："_s);
    EXPECT_EQ(child<QLabel>(picker, u"LabelPassName"_s).text(), u"ﾌｧｲﾙ名："_s);
    EXPECT_EQ(child<QLabel>(picker, u"LabelMsg"_s).text(),
              u"変更後のマスタファイルを選択してください。"_s);
    EXPECT_EQ(child<QWidget>(picker, u"Dir1"_s).toolTip(),
              u"ﾌｫﾙﾀﾞｰ名をﾀﾞﾌﾞﾙｸﾘｯｸするとｻﾌﾞﾌｫﾙﾀﾞｰが開きます。"_s);
    EXPECT_EQ(child<QPushButton>(picker, u"CommandNetwork"_s).toolTip(),
              u"ﾈｯﾄﾜｰｸ上のﾌｫﾙﾀﾞｰと接続できます。"_s);
    EXPECT_EQ(child<QPushButton>(picker, u"CommandEnd"_s).text(), u"採用"_s);
    EXPECT_EQ(picker.folder(), QDir(places.sysFolder).canonicalPath());
    auto& files = child<QListWidget>(picker, u"File1"_s);
    QStringList listed;
    for (int i = 0; i < files.count(); ++i)
        listed << files.item(i)->text();
    EXPECT_EQ(listed, (QStringList{u"Festeria(OrgBQV4).xlsx"_s, u"Marivela(OrgV5).xlsx"_s}));
    auto& path = child<QLineEdit>(picker, u"TextDirPass"_s);
    EXPECT_EQ(path.text(), picker.folder()) << "the folder until a file is clicked";
    prompt.answer(ui::Answer::Ok);
    child<QPushButton>(picker, u"CommandEnd"_s).click();
    EXPECT_EQ(prompt.messageTexts().last(), u"ＥＸＣＥＬファイルを選択してください。"_s);
    Q_EMIT files.itemClicked(files.item(0)); // the banquet master, in the wedding mode
    EXPECT_EQ(path.text(), u"Festeria(OrgBQV4).xlsx"_s);
    prompt.answer(ui::Answer::Ok);
    child<QPushButton>(picker, u"CommandEnd"_s).click();
    EXPECT_TRUE(picker.isVisible()) << "refused: the picker stays open";
    EXPECT_EQ(prompt.messageTexts().last(),
              u"席次表マスタファイル 【　Marivela(Org*).xlsx 】 を選択してください。"_s);
    EXPECT_EQ(settings->form().orgName, u"Marivela(OrgV4).xlsx");
    Q_EMIT files.itemClicked(files.item(1));
    child<QPushButton>(picker, u"CommandEnd"_s).click();
    EXPECT_FALSE(picker.isVisible());
    EXPECT_EQ(settings->form().orgName, u"Marivela(OrgV5).xlsx");
}

// The picker of ③: a double click opens a folder, ".." goes back up, the path box follows, and
// "ｷｬﾝｾﾙ" hands nothing back.
TEST_F(EnvironmentSettingsTest, ThePickerOfTheEditFolderOpensFoldersAndCancelsWithoutAChange) {
    ASSERT_TRUE(settings->load());
    QDir(places.dataFolder).mkdir(u"2027"_s);
    auto& picker = ui::windows().load<FrmMastEnvFile>(*settings, PickerMode::EditFolder);
    picker.show();
    EXPECT_EQ(child<QLabel>(picker, u"LabelPassName"_s).text(), u"パス名："_s);
    EXPECT_EQ(child<QLabel>(picker, u"LabelMsg"_s).text(),
              u"変更後のドライブとフォルダーを選択してください。"_s);
    auto& folders = child<QListWidget>(picker, u"Dir1"_s);
    const auto items = folders.findItems(u"2027"_s, Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1);
    Q_EMIT folders.itemDoubleClicked(items[0]);
    const QString inside = QDir(places.dataFolder).canonicalPath() + u"/2027"_s;
    EXPECT_EQ(child<QLineEdit>(picker, u"TextDirPass"_s).text(), inside);
    Q_EMIT folders.itemDoubleClicked(folders.item(0)); // ".."
    EXPECT_EQ(picker.folder(), QDir(places.dataFolder).canonicalPath());
    child<QPushButton>(picker, u"CommandCancel"_s).click();
    EXPECT_EQ(settings->form().editFolder, places.dataFolder);

    auto& again = ui::windows().load<FrmMastEnvFile>(*settings, PickerMode::EditFolder);
    again.show();
    again.openFolder(inside);
    child<QPushButton>(again, u"CommandEnd"_s).click();
    EXPECT_EQ(settings->form().editFolder, inside);
}

} // namespace
