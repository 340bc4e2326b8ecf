// Opening an existing workbook (its check, the workbook list, the format stamp, the requests and
// linked starts) and creating a new one from the master of the current mode.

#include "MainWindowFixture.h"
#include "app/mainwindow/FrmBanquet.h"
#include "xl/files/FileInUse.h"
#include "xl/model/Application.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTemporaryFile>

using namespace testing_mainwindow;
using namespace Qt::StringLiterals;

namespace {

class OpenWorkbookTest : public MainWindowFixture {
protected:
    QComboBox* bookList() { return control<QComboBox>(u"ComboBoxBookName"_s); }
};

TEST_F(OpenWorkbookTest, AGoodWorkbookBecomesTheEditedFileWithItsStamp) {
    start();
    openThroughDialog(demoCopy(kBanquetDemo));
    const auto& records = prompt.records();
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].text, u"作成済みの招待者ファイルを選択してください。");
    EXPECT_EQ(records[1].title, u"席次表ファイルの読込");
    EXPECT_EQ(records[2].text, u"「3.席次入力シート」　のチェックを行いますか？");

    EXPECT_EQ(state.bindings.edited.name, kBanquetDemo);
    EXPECT_TRUE(state.banquetMode()) << "the program takes the workbook's mode";
    EXPECT_EQ(bookList()->currentText(), kBanquetDemo);
    auto sheet1 = edited()->sheet(u"1.基本情報"_s);
    EXPECT_EQ(sheet1->range(u"A1").value().toString(), u"V4.1.2");
    EXPECT_EQ(sheet1->range(u"A2").value().toString(), u"V4.1.2.0");
    EXPECT_TRUE(mainWindow->isVisible());
    // Every sheet in sight but the spare sheets the master hides.
    for (const auto& sheet : edited()->sheets()) {
        const bool spare = sheet->name() == u"14." || sheet->name() == u"15.";
        EXPECT_EQ(sheet->visible(),
                  spare ? xl::SheetVisibility::Hidden : xl::SheetVisibility::Visible)
            << sheet->name().toStdString();
    }
    EXPECT_FALSE(state.bindings.edited.isBound(binding::Sheet::Kihon)) << "released at the end";
    const QStringList log = checkLog();
    const qsizetype versionCheck = log.indexOf(u"-- バージョンチェック開始"_s);
    EXPECT_GT(versionCheck, log.indexOf(u"---- ファイルオープン　起動③"_s));
    EXPECT_LT(versionCheck, log.indexOf(u"---- ファイルオープン　起動④"_s));
    // The check of a workbook just opened, before its binding.
    const qsizetype check =
        log.indexOf(u"------ ファイルチェック① flgFileAdd-True　.Workbooks.Count-2"_s);
    ASSERT_GE(check, 0) << log.join(u'\n').toStdString();
    EXPECT_EQ(log.mid(check + 1, 3),
              (QStringList{u"------ ファイルチェック①　.Workbooks.Count-2"_s,
                           u"------ ファイルチェック②"_s, u"------ ファイルチェック④"_s}));
    EXPECT_TRUE(log.contains(u"------ ファイルチェック　完了"_s));
    EXPECT_EQ(log.last(), u"---- 環境設定ファイルクローズ");
}

TEST_F(OpenWorkbookTest, AnOlderStampStaysInTheFileForItsUpgrade) {
    start();
    const QString path = demoCopy(kWeddingDemo, u"V203.xlsx"_s, [](xl::Workbook& book) {
        unprotectedSheet1(book).range(u"A1").setValue(u"V2.03"_s);
    });
    prompt.answer(ui::Answer::Ok).answerText(path).answer(ui::Answer::Ok);
    mainWindow->guestFileOpen();
    EXPECT_FALSE(engine().findWorkbook(QFileInfo(path).fileName())) << "closed unsaved";
    auto reread = engine().open(path);
    EXPECT_EQ(reread->sheet(u"1.ご婚礼情報"_s)->range(u"A1").value().toString(), u"V2.03");
}

// An upgrade whose option groups rewrote the rosters' lookups sends the user to ③ as the groups
// added before it do.
TEST_F(OpenWorkbookTest, AnUpgradeThatRewroteTheLookupsAsksForTheSeatInputSheetAgain) {
    int layouts = 0;
    commands.upgradeFormat = [] {
        return app::mainwindow::FormatUpgradeOutcome{true, true};
    };
    commands.seatInputLayout = [&layouts] {
        ++layouts;
    };
    start();
    // The file dialog, the check question, then the notice.
    prompt.answer(ui::Answer::Ok)
        .answerText(demoCopy(kWeddingDemo))
        .answer(ui::Answer::Cancel)
        .answer(ui::Answer::Ok);
    mainWindow->guestFileOpen();
    EXPECT_EQ(state.bindings.edited.name, kWeddingDemo);
    EXPECT_TRUE(prompt.messageTexts().contains(
        u"「2.招待者一覧」シートに進行表等のフィールドが追加されたため、「③席次入力レイアウト」を実行し、「3.席次入力」シートの再描画を行ってください。"_s))
        << prompt.messageTexts().join(u"|"_s).toStdString();
    EXPECT_EQ(layouts, 1);
}

TEST_F(OpenWorkbookTest, TheProgramsOwnStampIsTheCurrentFormat) {
    start();
    openThroughDialog(demoCopy(kWeddingDemo, u"現行.xlsx"_s, [](xl::Workbook& book) {
        unprotectedSheet1(book).range(u"A1").setValue(u"V4.1.2"_s);
    }));
    EXPECT_EQ(state.bindings.edited.name, u"現行.xlsx");
}

TEST_F(OpenWorkbookTest, CancellingTheDialogChangesNothing) {
    start();
    prompt.answer(ui::Answer::Ok).answerCancel();
    mainWindow->guestFileOpen();
    EXPECT_EQ(engine().workbookCount(), 1);
    EXPECT_TRUE(state.bindings.edited.name.isEmpty());
    EXPECT_TRUE(mainWindow->isVisible());
}

// A folder that takes no file (its permissions, a read-only file system, an immutable folder)
// leaves the workbook read-only with nothing using it: the refusal says so instead of the in-use
// message (docs/decisions.md, "A workbook in a read-only folder is refused for that cause").
TEST_F(OpenWorkbookTest, AWorkbookInAReadOnlyFolderIsRefusedForThatCause) {
    start();
    const QString path = demoCopy(kWeddingDemo);
    const QString folder = QFileInfo(path).absolutePath();
    // An administrator passes the mode bits: the folder is then made immutable, where allowed.
    const auto setImmutable = [&folder](bool on) {
        return QProcess::execute(u"chattr"_s, {on ? u"+i"_s : u"-i"_s, folder}) == 0;
    };
    const QFile::Permissions writable = QFile::permissions(folder);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    bool immutable = false;
    const auto restore = qScopeGuard([&] {
        if (immutable)
            setImmutable(false);
        QFile::setPermissions(folder, writable);
    });
    if (QTemporaryFile probe(folder + u"/probe-XXXXXX"_s); probe.open()) {
        probe.remove();
        immutable = setImmutable(true);
        if (!immutable)
            GTEST_SKIP() << "no way to make a folder read-only here";
    }
    prompt.answer(ui::Answer::Ok).answerText(path).answer(ui::Answer::Ok);
    mainWindow->guestFileOpen();
    const QStringList texts = prompt.messageTexts();
    ASSERT_GE(texts.size(), 2);
    EXPECT_EQ(texts[1],
              u"ファイルの保存されているフォルダー【 "_s + QDir::toNativeSeparators(folder) +
                  u" 】が読み取り専用のため、ファイルを編集することができません。\r\n\r\n"
                  u"書き込みのできるフォルダーにファイルをコピーした後に選択してください。"_s);
    EXPECT_TRUE(state.bindings.edited.name.isEmpty());
    EXPECT_EQ(engine().workbookCount(), 1) << "the refused workbook is closed";
}

struct Refusal {
    const char* name;
    std::function<QString(MainWindowFixture&)> prepare; // the path to open
    const char16_t* firstMessage;
    std::vector<ui::Answer> answers; // after the dialog
};

class RefusedWorkbookTest : public OpenWorkbookTest, public ::testing::WithParamInterface<Refusal> {
public:
    using OpenWorkbookTest::demoCopy;
};

TEST_P(RefusedWorkbookTest, IsReportedAndLeavesNoEditedFile) {
    start();
    const Refusal& c = GetParam();
    const QString path = c.prepare(*this);
    prompt.answer(ui::Answer::Ok).answerText(path);
    for (ui::Answer answer : c.answers)
        prompt.answer(answer);
    mainWindow->guestFileOpen();
    const QStringList texts = prompt.messageTexts();
    ASSERT_GE(texts.size(), 2);
    EXPECT_TRUE(texts[1].startsWith(QString::fromUtf16(c.firstMessage))) << texts[1].toStdString();
    EXPECT_TRUE(state.bindings.edited.name.isEmpty());
    EXPECT_EQ(engine().workbookCount(), 1) << "the refused workbook is closed";
    EXPECT_EQ(bookList()->count(), 0);
    EXPECT_TRUE(mainWindow->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Workbooks, RefusedWorkbookTest,
    ::testing::Values(
        Refusal{"ReadOnly",
                [](MainWindowFixture& f) {
                    auto& test = static_cast<RefusedWorkbookTest&>(f);
                    const QString path = test.demoCopy(kWeddingDemo);
                    QFile owner(xl::files::officeOwnerFilePaths(path).front());
                    EXPECT_TRUE(owner.open(QIODevice::WriteOnly)); // another program holds it
                    return path;
                },
                u"既にファイルが他で使用中です。",
                {ui::Answer::Ok}},
        Refusal{"ProtectedStructure",
                [](MainWindowFixture& f) {
                    return static_cast<RefusedWorkbookTest&>(f).demoCopy(
                        kWeddingDemo, u"保護.xlsx"_s, [](xl::Workbook& book) { book.protect(); });
                },
                u"お客様がファイルにブック保護をかけているため編集することができません。",
                {ui::Answer::Ok}},
        Refusal{"TooFewSheets",
                [](MainWindowFixture& f) {
                    return static_cast<RefusedWorkbookTest&>(f).demoCopy(
                        kWeddingDemo, u"不足.xlsx"_s, [](xl::Workbook& book) {
                            book.sheet(u"7.集計表"_s)->setName(u"7.集計"_s);
                        });
                },
                u"FesteriaV4で編集可能なファイルではない可能性があります。",
                {ui::Answer::Ok, ui::Answer::Yes}},
        // Both first sheets do not make up for a missing core sheet.
        Refusal{"BothFirstSheetsInPlaceOfACoreSheet",
                [](MainWindowFixture& f) {
                    return static_cast<RefusedWorkbookTest&>(f).demoCopy(
                        kWeddingDemo, u"改名.xlsx"_s, [](xl::Workbook& book) {
                            book.sheet(u"9.椅子属性"_s)->setName(u"1.基本情報"_s);
                        });
                },
                u"FesteriaV4で編集可能なファイルではない可能性があります。",
                {ui::Answer::Ok, ui::Answer::Yes}},
        Refusal{"OlderVersionStamp",
                [](MainWindowFixture& f) {
                    return static_cast<RefusedWorkbookTest&>(f).demoCopy(
                        kWeddingDemo, u"旧版.xlsx"_s, [](xl::Workbook& book) {
                            unprotectedSheet1(book).range(u"A1").setValue(xl::Value());
                        });
                },
                u"旧バージョンのファイルが選択されました。",
                {ui::Answer::Ok}},
        Refusal{"StampOfAnOlderFormat",
                [](MainWindowFixture& f) {
                    return static_cast<RefusedWorkbookTest&>(f).demoCopy(
                        kWeddingDemo, u"V203.xlsx"_s, [](xl::Workbook& book) {
                            unprotectedSheet1(book).range(u"A1").setValue(u"V2.03"_s);
                        });
                },
                u"旧バージョンのファイルが選択されました。",
                {ui::Answer::Ok}},
        Refusal{"StampOfAnUnknownFormat",
                [](MainWindowFixture& f) {
                    return static_cast<RefusedWorkbookTest&>(f).demoCopy(
                        kWeddingDemo, u"V3112.xlsx"_s, [](xl::Workbook& book) {
                            unprotectedSheet1(book).range(u"A1").setValue(u"V3.1.12"_s);
                        });
                },
                u"旧バージョンのファイルが選択されました。",
                {ui::Answer::Ok}}),
    [](const ::testing::TestParamInfo<Refusal>& param) { return param.param.name; });

TEST_F(OpenWorkbookTest, TheEnvironmentWorkbookIsNeverEdited) {
    start();
    const QString environment = state.folders.sysFolder + u"/FesteriaIniV4.xlsx"_s;
    const QString copy = root() + u"/FesteriaIniV4.xlsx"_s;
    ASSERT_TRUE(QFile::copy(environment, copy));
    prompt.answer(ui::Answer::Ok).answerText(copy).answer(ui::Answer::Ok);
    mainWindow->guestFileOpen();
    EXPECT_TRUE(
        prompt.messageTexts().last().startsWith(u"環境設定ファイルを編集することはできません。"_s));
    EXPECT_TRUE(state.bindings.edited.name.isEmpty());
}

TEST_F(OpenWorkbookTest, AFailedRequestIsDroppedWithTheLinkedFilesOfItsStart) {
    const QString missing = root() + u"/ない.xlsx"_s;
    const QString guests = testing_app::installedFile(u"Demo-TSV-招待者情報.tsv"_s);
    prompt.answer(ui::Answer::Ok);
    start(missing + u',' + guests);
    EXPECT_TRUE(
        prompt.messageTexts().front().startsWith(u"指定されたファイルが見つかりません。（"_s));
    EXPECT_FALSE(requests.pending());
    EXPECT_EQ(requests.count(), 0);
    EXPECT_FALSE(state.linked.importGuests) << "the guests are not imported into the next workbook";

    prompt.clear();
    openThroughDialog(demoCopy(kWeddingDemo));
    EXPECT_EQ(prompt.messageTexts().last(), u"「3.席次入力シート」　のチェックを行いますか？")
        << "the next workbook is an ordinary open";
}

TEST_F(OpenWorkbookTest, ARefusedWorkbookOfARequestDropsTheRequestAndItsLinkedFiles) {
    const QString path = demoCopy(kWeddingDemo, u"旧版.xlsx"_s, [](xl::Workbook& book) {
        unprotectedSheet1(book).range(u"A1").setValue(xl::Value());
    });
    prompt.answer(ui::Answer::Ok);
    start(path + u',' + testing_app::installedFile(u"Demo-TSV-招待者情報.tsv"_s));
    EXPECT_FALSE(requests.pending());
    EXPECT_EQ(requests.count(), 0);
    EXPECT_FALSE(state.linked.importGuests);
}

TEST_F(OpenWorkbookTest, SelectingAnotherListedWorkbookMakesItTheEditedFileAndTakesItsMode) {
    start();
    openThroughDialog(demoCopy(kWeddingDemo));
    openThroughDialog(demoCopy(kBanquetDemo));
    ASSERT_EQ(bookList()->count(), 2);
    ASSERT_TRUE(state.banquetMode());
    mainWindow->bookSelected(bookList()->findText(kWeddingDemo));
    EXPECT_EQ(state.bindings.edited.name, kWeddingDemo);
    EXPECT_FALSE(state.banquetMode());
    const QStringList log = checkLog();
    const qsizetype check =
        log.lastIndexOf(u"------ ファイルチェック① flgFileAdd-False　.Workbooks.Count-3"_s);
    ASSERT_GE(check, 0) << log.join(u'\n').toStdString();
    EXPECT_EQ(log[check + 1], u"------ ファイルチェック①　ComboBoxBookName.ListIndex-%1"_s.arg(
                                  bookList()->findText(kWeddingDemo)));
}

struct NewCase {
    const char* name;
    bool banquet;
    const char16_t* workingName;
    const char16_t* sheet1;
};

class NewWorkbookTest : public OpenWorkbookTest, public ::testing::WithParamInterface<NewCase> {};

TEST_P(NewWorkbookTest, IsACopyOfTheMasterOfTheModeUnderItsWorkingName) {
    const NewCase& c = GetParam();
    start();
    if (c.banquet)
        control<QRadioButton>(u"OptionBanquet"_s)->click();
    prompt.answer(ui::Answer::Ok);
    if (c.banquet) {
        prompt.answer(ui::Answer::Ok); // the classification prompt, then its dialog
        whenShown<app::FrmBanquet>([](app::FrmBanquet& dialog) { dialog.unload(); });
    }
    mainWindow->fileNew();
    const QString working = QString::fromUtf16(c.workingName);
    EXPECT_EQ(state.bindings.edited.name, working);
    ASSERT_TRUE(edited());
    EXPECT_EQ(QFileInfo(edited()->fullName()).absolutePath(), state.folders.sysFolder);
    auto sheet1 = edited()->sheet(QString::fromUtf16(c.sheet1));
    EXPECT_TRUE(sheet1->range(u"AE414").value().toString().startsWith(u"[Org]"_s));
    const int row = sheet1->range(u"B60000").end(xl::Direction::Up).row();
    EXPECT_EQ(sheet1->cells(row, 4).value().toString(), u"ファイルを新規作成しました。");
    EXPECT_EQ(edited()->sheet(u"8.ﾃｰﾌﾞﾙ属性"_s)->range(u"DC2").value().toString(),
              c.banquet ? u"0"_s : u"1"_s);
    EXPECT_EQ(bookList()->currentText(), working);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, NewWorkbookTest,
    ::testing::Values(NewCase{"Wedding", false, u"Marivela(New).xlsx", u"1.ご婚礼情報"},
                      NewCase{"Banquet", true, u"Festeria(New).xlsx", u"1.基本情報"}),
    [](const auto& param) { return param.param.name; });

TEST_F(OpenWorkbookTest, ASecondNewWorkbookWhileTheFirstIsOpenIsInUse) {
    start();
    createNewWorkbook();
    prompt.clear();
    prompt.answer(ui::Answer::Ok).answer(ui::Answer::Ok);
    mainWindow->fileNew();
    EXPECT_TRUE(prompt.messageTexts().last().contains(u"が他で使用中です。"_s))
        << prompt.messageTexts().last().toStdString();
    EXPECT_EQ(state.bindings.edited.name, u"Marivela(New).xlsx");
}

TEST_F(OpenWorkbookTest, CancellingTheNewWorkbookChangesNothing) {
    start();
    prompt.answer(ui::Answer::Cancel);
    mainWindow->fileNew();
    EXPECT_EQ(engine().workbookCount(), 1);
}

} // namespace
