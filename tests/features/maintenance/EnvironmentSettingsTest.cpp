// The environment settings and their window on a copy of the environment workbook.

#include "MaintenanceFixture.h"
#include "features/maintenance/FrmMastEnv.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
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
    prompt.answerText(dir.path() + u"/server"_s);
    settings->browseIniFolder();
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
    prompt.answerText(dir.path() + u"/missing"_s).answer(ui::Answer::Ok);
    settings->browseEditFolder();
    EXPECT_EQ(settings->form().editFolder, places.dataFolder);
    prompt.answerText(dir.path() + u"/Festeria(OrgBQV4).xlsx"_s).answer(ui::Answer::Ok);
    settings->browseMasterName();
    EXPECT_EQ(settings->form().orgName, u"Marivela(OrgV4).xlsx");
    prompt.answerText(dir.path() + u"/server/Marivela(OrgV5).xlsx"_s);
    settings->browseMasterName();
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

} // namespace
