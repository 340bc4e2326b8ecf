// The end of work: the end dialog, the per-file save settings, the save log and what follows
// the dialog, with the faults of the older program mended.

#include "MainWindowFixture.h"
#include "app/PathFile.h"
#include "app/TextFile.h"
#include "app/mainwindow/FrmEnd.h"
#include "app/mainwindow/FrmEndPW.h"
#include "ui/kit/WindowRegistry.h"
#include "xl/crypto/PackageEncryption.h"
#include "xl/io/XlsxFileHandler.h"
#include "xl/model/Application.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

using namespace testing_mainwindow;
using namespace app::mainwindow;
using namespace Qt::StringLiterals;

namespace {

// Settles the per-file settings: the password to open and the older format, then "実行";
// `next` then waits for the next save's settings.
void settleSaveSettings(const QString& password, bool legacy, std::function<void()> next = {}) {
    whenShown<FrmEndPW>([=](FrmEndPW& dialog) {
        dialog.findChild<QLineEdit*>(u"TextPassword"_s)->setText(password);
        dialog.findChild<QCheckBox*>(u"CheckBook2003"_s)->setChecked(legacy);
        dialog.commandEndClicked();
        if (next)
            next();
    });
}

void pressSave() {
    whenShown<FrmEnd>([](FrmEnd& dialog) { dialog.commandSaveClicked(); });
}

int historyLines(xl::Worksheet& sheet1, const QString& message) {
    int count = 0;
    for (int row = 30; row <= 300; ++row)
        count += sheet1.cells(row, 4).value().toString() == message;
    return count;
}

class EndOfWorkTest : public MainWindowFixture {
protected:
    QString saved(const QString& name) {
        QDir().mkpath(root() + u"/saved"_s);
        return root() + u"/saved/"_s + name;
    }
    QStringList saveLog() {
        const QString log = state.folders.sysFolder + u"/FesteriaPWlog.csv"_s;
        return QFile::exists(log) ? app::readTextLines(log) : QStringList{};
    }
};

// The older format would turn the event's readings into #N/A: it is refused with its reason, and
// the user saves the workbook once more in the current format.
TEST_F(EndOfWorkTest, SavesOneWorkbookWithAPasswordAndRefusesTheOlderFormatForReadingsThenEnds) {
    start();
    openThroughDialog(demoCopy(kWeddingDemo));
    openThroughDialog(demoCopy(kBanquetDemo));
    prompt.clear();
    const QString encrypted = saved(u"山田家.xlsx"_s);
    const QString legacy = saved(u"金婚式.xlsx"_s);
    prompt.answerText(encrypted).answerText(legacy).answer(ui::Answer::Ok).answerText(legacy);
    pressSave();
    settleSaveSettings(u"hanaYome7"_s, false,
                       [] { settleSaveSettings({}, true, [] { settleSaveSettings({}, false); }); });
    mainWindow->cmdEndClicked();
    ASSERT_GE(prompt.messageTexts().size(), 1);
    EXPECT_TRUE(prompt.messageTexts().front().contains(u"PHONETIC"_s))
        << prompt.messageTexts().front().toStdString();

    EXPECT_EQ(programEnds, 1);
    EXPECT_FALSE(state.engine.application) << "the engine ended before the program";
    ASSERT_EQ(prompt.records()[0].kind, ui::testing::PromptRecord::Kind::SaveFile);
    EXPECT_TRUE(prompt.records()[0].defaultText.endsWith(u'/' + kWeddingDemo))
        << "the proposed name keeps its whole extension";
    QFile encryptedFile(encrypted);
    ASSERT_TRUE(encryptedFile.open(QIODevice::ReadOnly));
    EXPECT_TRUE(xl::crypto::isEncryptedPackage(encryptedFile.readAll()));
    EXPECT_FALSE(QFile::exists(saved(u"金婚式.xls"_s))) << "the older format refused";
    const QString legacyFile = legacy; // saved again in the current format
    ASSERT_TRUE(QFile::exists(legacyFile));

    std::unique_ptr<xl::Application> reader = xl::io::makeApplication();
    xl::OpenOptions withPassword;
    withPassword.password = u"hanaYome7"_s;
    auto book = reader->open(encrypted, withPassword);
    auto sheet1 = book->sheet(u"1.ご婚礼情報"_s);
    EXPECT_EQ(historyLines(*sheet1, u"システムで保存・終了処理を実行しました。"_s), 1);
    EXPECT_EQ(book->sheet(u"6.式場・料理他"_s)->range(u"E142").value().toString().isEmpty(), false);
    auto old = reader->open(legacyFile);
    EXPECT_TRUE(old->sheet(u"1.基本情報"_s)->range(u"D20").value().isEmpty())
        << "no password in a workbook saved without encryption";

    const QStringList log = saveLog();
    ASSERT_EQ(log.size(), 3); // the refused attempt is logged as well
    EXPECT_TRUE(log[0].contains(u",\""_s + encrypted + u"\","_s)) << log[0].toStdString();
    EXPECT_TRUE(log[2].contains(u",\""_s + legacyFile + u"\","_s)) << "the path written";
    for (const QString& line : log) {
        EXPECT_FALSE(line.contains(u"hanaYome7"_s));
        EXPECT_EQ(line.section(u',', 7, 7), u"\"\"");
        // The system date (=NOW()) as a date field, not as the text the cell shows.
        static const QRegularExpression dateField(
            u"^#[0-9]{4}-[0-9]{2}-[0-9]{2}( [0-9]{2}:[0-9]{2}:[0-9]{2})?#,"_s);
        EXPECT_TRUE(dateField.match(line).hasMatch()) << line.toStdString();
    }
}

TEST_F(EndOfWorkTest, GoingBackWritesNothingAndKeepsTheEngine) {
    start();
    openThroughDialog(demoCopy(kWeddingDemo));
    whenShown<FrmEnd>([](FrmEnd& dialog) { dialog.commandCancelClicked(); });
    mainWindow->cmdEndClicked();
    EXPECT_EQ(programEnds, 0);
    ASSERT_TRUE(state.engine.application);
    EXPECT_EQ(engine().workbookCount(), 2);
    EXPECT_TRUE(saveLog().isEmpty());
}

TEST_F(EndOfWorkTest, TheOtherModesMasterAndTheSystemsFilesAreRefusedAsNames) {
    start();
    openThroughDialog(demoCopy(kWeddingDemo));
    prompt.clear();
    ASSERT_FALSE(state.banquetMode());
    prompt.answerText(state.folders.sysFolder + u"/Festeria(OrgBQV4).xlsx"_s)
        .answer(ui::Answer::Ok)
        .answerText(state.folders.sysFolder + u"/FesteriaBasicInfoV4.XLSX"_s)
        .answer(ui::Answer::Ok)
        .answerCancel()
        .answer(ui::Answer::Yes); // the discard question
    pressSave();
    mainWindow->cmdEndClicked();
    const QStringList texts = prompt.messageTexts();
    ASSERT_GE(texts.size(), 3);
    EXPECT_EQ(texts[0], u"ファイル名　Festeria(OrgBQV4)."
                        u"xlsx　はシステムで使用するため、ファイル名を変更してください。");
    EXPECT_TRUE(texts[1].startsWith(u"ファイル名　FesteriaBasicInfoV4.XLSX"_s));
    EXPECT_EQ(texts[2], kWeddingDemo + u" の編集内容を破棄してよろしいですか？"_s);
    EXPECT_EQ(programEnds, 1);
}

TEST_F(EndOfWorkTest, ANewWorkbookIsOfferedANameFromSheet1ThatTheSaveKeeps) {
    start();
    createNewWorkbook();
    ASSERT_TRUE(edited());
    xl::Worksheet& sheet1 = unprotectedSheet1(*edited());
    sheet1.range(u"D6").setValue(u"山田"_s);
    sheet1.range(u"H6").setValue(u"佐藤"_s);
    sheet1.range(u"D15").setValue(u"2027/5/15"_s);
    prompt.clear();
    prompt.answerCancel().answer(ui::Answer::Yes); // no name chosen; discard
    pressSave();
    mainWindow->cmdEndClicked();
    ASSERT_FALSE(prompt.records().empty());
    ASSERT_EQ(prompt.records()[0].kind, ui::testing::PromptRecord::Kind::SaveFile);
    EXPECT_EQ(prompt.records()[0].defaultText,
              state.pathFile.editFolder + u"/山田・佐藤_20270515.xlsx"_s);
}

TEST_F(EndOfWorkTest, AFailedSaveAsksForAnotherNameWithoutASecondHistoryLine) {
    start();
    openThroughDialog(demoCopy(kWeddingDemo));
    prompt.clear();
    const QString nowhere = root() + u"/ない/山田家.xlsx"_s;
    const QString good = saved(u"山田家.xlsx"_s);
    prompt.answerText(nowhere).answer(ui::Answer::Ok).answerText(good);
    pressSave();
    settleSaveSettings({}, false, [] { settleSaveSettings({}, false); });
    mainWindow->cmdEndClicked();
    EXPECT_TRUE(prompt.messageTexts().front().contains(u"は他で使用中の可能性があります。"_s));
    std::unique_ptr<xl::Application> reader = xl::io::makeApplication();
    auto sheet1 = reader->open(good)->sheet(u"1.ご婚礼情報"_s);
    EXPECT_EQ(historyLines(*sheet1, u"システムで保存・終了処理を実行しました。"_s), 1);
}

TEST_F(EndOfWorkTest, AnUncheckedWorkbookIsClosedOnlyWhenTheUserAgrees) {
    start();
    openThroughDialog(demoCopy(kWeddingDemo));
    prompt.clear();
    whenShown<FrmEnd>([](FrmEnd& dialog) {
        dialog.findChild<QCheckBox*>(u"CheckFileName2"_s)->setChecked(false);
        dialog.commandSaveClicked();
    });
    prompt.answer(ui::Answer::Ok).answer(ui::Answer::No); // end? yes; lose the changes? no
    mainWindow->cmdEndClicked();
    EXPECT_EQ(prompt.messageTexts().last(),
              kWeddingDemo +
                  u" の変更内容は保存されていません。保存しないで閉じてよろしいですか？"_s);
    EXPECT_EQ(programEnds, 0) << "the user goes back to editing";
    ASSERT_TRUE(state.engine.application);
    EXPECT_TRUE(engine().findWorkbook(kWeddingDemo));
}

TEST_F(EndOfWorkTest, ACancelledCopyLeavesThePathFileOnTheFoldersThatHoldTheFiles) {
    start();
    const app::PathFileValues before = state.pathFile;
    MaintenanceChanges& changes = mainWindow->maintenanceChanges();
    changes.mustRestart = true;
    changes.newIniBookFolder = root() + u"/server"_s;
    changes.newOrgFolder = root() + u"/server"_s;
    changes.newEditFolder = root() + u"/events"_s;
    prompt.answer(ui::Answer::Cancel); // no copy
    pressSave();
    mainWindow->cmdEndClicked();
    EXPECT_EQ(programEnds, 1);
    app::PathFileValues written;
    app::readPathFile(state.iniTextPath, written, state.orgFileName);
    EXPECT_EQ(written.iniBookFolder, before.iniBookFolder);
    EXPECT_EQ(written.orgFolder, before.orgFolder);
    EXPECT_EQ(written.editFolder, root() + u"/events"_s);
    EXPECT_FALSE(QDir(root() + u"/server"_s).exists());
}

} // namespace
