// The main window's commands beside the opening road: the seat data to the guest file, the
// guest-information check with the buttons off, opening without the version test, the older
// master for master maintenance, the earlier layout-workbook check and the error report.

#include "MainWindowFixture.h"
#include "app/startup/Failure.h"
#include "app/state/SharedState.h"
#include "xl/model/Application.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using namespace testing_mainwindow;
using namespace Qt::StringLiterals;

namespace {

using binding::Sheet;

class EditingCommandsTest : public MainWindowFixture {
protected:
    // Changes an open workbook with its sheets unprotected, as a command of the program does.
    void editBound(const QString& bookName, const std::function<void(binding::BoundBook&)>& edit) {
        binding::BoundBook set;
        set.name = bookName;
        state.bindings.bind(binding::editedFileRole(), set);
        edit(set);
        state.bindings.release(binding::editedFileRole(), set);
    }
    int guestColumn(int entry) const { return state.settings.guestColumn(entry).number; }
    QComboBox* bookList() { return control<QComboBox>(u"ComboBoxBookName"_s); }
};

TEST_F(EditingCommandsTest, SeatDataGoesToTheChosenGuestFile) {
    start();
    const QString guestPath = demoCopy(kWeddingDemo, u"招待者.xlsx"_s);
    openThroughDialog(demoCopy(kWeddingDemo));
    const int firstRow = guestColumn(20);
    editBound(kWeddingDemo, [&](binding::BoundBook& book) {
        xl::Worksheet& sheet1 = book.sheet(Sheet::Kihon);
        sheet1.range(u"J68").setValue(1);
        sheet1.range(u"C63").setValue(2);
        sheet1.range(u"L64").setValue(0);
        xl::Worksheet& guests = book.sheet(Sheet::Syoutai);
        guests.cells(firstRow + 1, guestColumn(9)).setValue(u"松"_s);
        guests.cells(firstRow + 1, guestColumn(10)).setValue(7);
    });
    prompt.clear();

    prompt.answerText(guestPath);
    control<QPushButton>(u"PutGuestInfoCmd"_s)->click();
    EXPECT_TRUE(prompt.messageTexts().isEmpty());
    const auto guestFile = engine().findWorkbook(u"招待者.xlsx"_s);
    ASSERT_TRUE(guestFile);
    EXPECT_EQ(bookList()->findText(u"招待者.xlsx"_s), 1) << "opened and listed";
    EXPECT_EQ(state.bindings.edited.name, kWeddingDemo) << "the edited file stays";
    xl::Worksheet& sheet1 = *guestFile->sheet(1);
    EXPECT_EQ(sheet1.range(u"C63").value(), xl::Value(2));
    EXPECT_EQ(sheet1.range(u"L64").value(), xl::Value(0));
    xl::Worksheet& guests = *guestFile->sheet(u"2.招待者一覧"_s);
    EXPECT_EQ(guests.cells(firstRow + 1, guestColumn(9)).value(), xl::Value(u"松"_s));
    EXPECT_EQ(guests.cells(firstRow + 1, guestColumn(10)).value(), xl::Value(7));
    EXPECT_TRUE(sheet1.protectContents()) << "the guest file is released again";
    EXPECT_TRUE(control<QPushButton>(u"FrmMainCmdFileNew"_s)->isEnabled());

    // The edited file itself takes its own values again, without a message.
    prompt.answerText(edited()->fullName());
    control<QPushButton>(u"PutGuestInfoCmd"_s)->click();
    EXPECT_TRUE(prompt.messageTexts().isEmpty())
        << prompt.messageTexts().join(u"|"_s).toStdString();
    EXPECT_EQ(edited()->sheet(1)->range(u"C63").value(), xl::Value(2));
    EXPECT_EQ(state.bindings.edited.name, kWeddingDemo);
}

// A guest file the copy cannot write ends with the command's one failure message and the
// buttons on again.
TEST_F(EditingCommandsTest, AFailedSeatDataCopySaysTheEditedFileIsNotSelected) {
    start();
    const QString guestPath = demoCopy(kWeddingDemo, u"招待者.xlsx"_s, [](xl::Workbook& book) {
        book.sheet(u"2.招待者一覧"_s)->setName(u"招待者"_s);
    });
    openThroughDialog(demoCopy(kWeddingDemo));
    editBound(kWeddingDemo, [&](binding::BoundBook& book) {
        book.sheet(Sheet::Kihon).range(u"J68").setValue(1);
    });
    prompt.clear();
    prompt.answerText(guestPath).answer(ui::Answer::Ok);
    control<QPushButton>(u"PutGuestInfoCmd"_s)->click();
    EXPECT_EQ(prompt.messageTexts(),
              QStringList{u"編集ファイルが選択されていません。編集ファイルを選択してください。"_s});
    EXPECT_TRUE(control<QPushButton>(u"FrmMainCmdFileNew"_s)->isEnabled());
}

TEST_F(EditingCommandsTest, SeatDataWithoutGuestsStopsBeforeAGuestFileIsAsked) {
    start();
    prompt.answer(ui::Answer::Ok);
    control<QPushButton>(u"PutGuestInfoCmd"_s)->click();
    openThroughDialog(demoCopy(kWeddingDemo));
    editBound(kWeddingDemo, [&](binding::BoundBook& book) {
        book.sheet(Sheet::Syoutai).cells(guestColumn(20), guestColumn(1)).setValue(QString());
    });
    prompt.clear();
    prompt.answer(ui::Answer::Ok);
    control<QPushButton>(u"PutGuestInfoCmd"_s)->click();
    EXPECT_EQ(prompt.messageTexts(),
              QStringList{u"招待者が一名も設定されていません。\r\n\r\n処理を中断します。"_s});
    EXPECT_EQ(prompt.records().size(), 1u) << "no file dialog";
}

TEST_F(EditingCommandsTest, TheGuestInformationCheckRunsWithTheCommandButtonsOff) {
    // Switched off: the commands, also those beyond the window's area; left on: the picture, the
    // seat data and the error release.
    const QStringList names = {u"FrmMainCmdFileNew"_s, u"FrmMainCmdFileOpen"_s, u"PreviewCmd"_s,
                               u"MetaFileCmd"_s,       u"PutGuestInfoCmd"_s,    u"RecoverCmd"_s};
    const QList<bool> expectedWhileRunning = {false, false, false, true, true, true};
    QList<bool> enabledWhileRunning;
    commands.guestInfoCheck = [&] {
        enabledWhileRunning.clear();
        for (const QString& name : names)
            enabledWhileRunning << control<QAbstractButton>(name)->isEnabled();
    };
    start();
    control<QPushButton>(u"ErrChkGuestInfoCmd"_s)->click();
    EXPECT_EQ(enabledWhileRunning, expectedWhileRunning);
    EXPECT_TRUE(control<QPushButton>(u"FrmMainCmdFileNew"_s)->isEnabled());

    enabledWhileRunning.clear();
    openThroughDialog(demoCopy(kWeddingDemo), ui::Answer::Ok); // the opening road's question
    EXPECT_EQ(enabledWhileRunning, expectedWhileRunning);
    EXPECT_TRUE(control<QPushButton>(u"ErrChkGuestInfoCmd"_s)->isEnabled());
}

TEST_F(EditingCommandsTest, OpenForEditingMakesTheLastWorkbookTheEditedFileWithoutItsStamp) {
    start();
    const QString path = demoCopy(kBanquetDemo, {}, [](xl::Workbook& book) {
        unprotectedSheet1(book).range(u"A2").setValue(u"V4.0.0.0"_s);
    });
    prompt.answer(ui::Answer::Ok).answerText(path);
    control<QPushButton>(u"FrmMainCmdFileOpen"_s)->click();
    EXPECT_EQ(prompt.records().size(), 2u) << "no check question";
    EXPECT_EQ(state.bindings.edited.name, kBanquetDemo);
    EXPECT_TRUE(state.banquetMode());
    EXPECT_TRUE(mainWindow->isVisible());
    EXPECT_EQ(control<QComboBox>(u"ComboBoxSheetSelect"_s)->count(), 2);
    EXPECT_EQ(edited()->sheet(1)->range(u"A2").text(), u"V4.0.0.0") << "no version stamp";

    const QStringList three = {demoCopy(kWeddingDemo, u"一.xlsx"_s),
                               demoCopy(kWeddingDemo, u"二.xlsx"_s),
                               demoCopy(kWeddingDemo, u"三.xlsx"_s)};
    // The file prompt takes several workbooks at once; the last becomes the edited file.
    prompt.clear();
    prompt.answer(ui::Answer::Ok).answerPaths(three);
    control<QPushButton>(u"FrmMainCmdFileOpen"_s)->click();
    ASSERT_EQ(prompt.records().size(), 2u);
    EXPECT_EQ(prompt.records()[1].kind, ui::testing::PromptRecord::Kind::OpenFiles);
    EXPECT_EQ(engine().workbookCount(), 5);
    EXPECT_EQ(bookList()->count(), 4);
    EXPECT_EQ(state.bindings.edited.name, u"三.xlsx");
    EXPECT_FALSE(state.banquetMode());
}

TEST_F(EditingCommandsTest, OpenForEditingCancelledOrRefusedLeavesTheEditedFile) {
    start();
    openThroughDialog(demoCopy(kWeddingDemo));
    prompt.clear();
    prompt.answer(ui::Answer::Ok).answerCancel();
    control<QPushButton>(u"FrmMainCmdFileOpen"_s)->click();
    EXPECT_EQ(engine().workbookCount(), 2);

    const QString fewSheets = demoCopy(kWeddingDemo, u"三枚.xlsx"_s, [](xl::Workbook& book) {
        while (book.sheets().size() > 3)
            book.sheet(int(book.sheets().size()))->deleteSheet();
    });
    prompt.answer(ui::Answer::Ok).answer(ui::Answer::No); // not editable; keep it open
    EXPECT_FALSE(mainWindow->openForEditing({fewSheets}));
    EXPECT_EQ(state.bindings.edited.name, kWeddingDemo);
    EXPECT_TRUE(mainWindow->isVisible());
}

TEST_F(EditingCommandsTest, AnOlderMasterBecomesTheEditedFileForMasterMaintenance) {
    start();
    const QString master = demoCopy(kBanquetDemo, u"Festeria(OrgBQ).xlsx"_s);
    prompt.answer(ui::Answer::Ok);
    EXPECT_FALSE(mainWindow->mastFileOpen([] { return nullptr; }));
    EXPECT_TRUE(state.bindings.edited.name.isEmpty());
    EXPECT_TRUE(prompt.messageTexts().front().contains(u"Marivela(Org*).xls"_s));

    prompt.answer(ui::Answer::Ok);
    EXPECT_TRUE(mainWindow->mastFileOpen([&] { return engine().open(master); }));
    EXPECT_EQ(state.bindings.edited.name, u"Festeria(OrgBQ).xlsx");
    EXPECT_TRUE(state.banquetMode());
    EXPECT_EQ(bookList()->currentText(), u"Festeria(OrgBQ).xlsx");
    EXPECT_EQ(edited()->activeSheet()->name(), u"1.基本情報");
    EXPECT_FALSE(state.bindings.environment.isBound(Sheet::Kanri)) << "released again";
}

TEST_F(EditingCommandsTest, TheEarlierCheckTakesOnlyLayoutWorkbooks) {
    start();
    openThroughDialog(demoCopy(kWeddingDemo));
    // The simulation demo has no layout yet; the arranged demos have theirs drawn.
    const auto layoutBook =
        engine().open(demoCopy(u"Demo-シミュレート-招待者設定済.xlsx"_s, u"配置.xlsx"_s));
    mainWindow->fileRefresh();
    prompt.clear();

    bookList()->setCurrentIndex(bookList()->findText(u"配置.xlsx"_s));
    prompt.answer(ui::Answer::Ok);
    EXPECT_FALSE(mainWindow->fileChkOld());
    EXPECT_TRUE(
        prompt.messageTexts().front().startsWith(u"5.ﾃｰﾌﾞﾙﾚｲｱｳﾄ用のファイルではありません。"_s));
    EXPECT_EQ(state.bindings.edited.name, kWeddingDemo) << "a refused workbook is not edited";

    editBound(u"配置.xlsx"_s, [](binding::BoundBook& book) {
        xl::Worksheet& attributes = book.sheet(Sheet::TblZokusei);
        attributes.range(u"A1").setValue(u"ﾃｰﾌﾞﾙ総数"_s);
        attributes.range(u"A2").setValue(12);
        attributes.range(u"B2").setValue(96);
        attributes.range(u"C2").setValue(3);
    });
    bookList()->setCurrentIndex(bookList()->findText(u"配置.xlsx"_s));
    EXPECT_TRUE(mainWindow->fileChkOld());
    EXPECT_EQ(state.bindings.edited.name, u"配置.xlsx");
    EXPECT_EQ(control<QLineEdit>(u"TextBoxTblTotal"_s)->text(), u"12");
    EXPECT_EQ(control<QLineEdit>(u"TextBoxChairTotal"_s)->text(), u"96");

    bookList()->setCurrentIndex(-1);
    prompt.answer(ui::Answer::Ok);
    EXPECT_FALSE(mainWindow->fileChkOld());
    EXPECT_TRUE(prompt.messageTexts().last().startsWith(u"ファイルが途中で閉じられたか、"_s));
}

TEST_F(EditingCommandsTest, TheErrorReportFollowsTheProcessCode) {
    start();
    state.errProcCode = 11;
    prompt.answer(ui::Answer::Ok).answer(ui::Answer::Ok);
    mainWindow->errorChk({13, u"型が一致しません。"_s});
    ASSERT_EQ(prompt.messageTexts().size(), 2);
    EXPECT_EQ(prompt.messageTexts()[1], u"型が一致しません。 ErrNo.( 13 ) ﾌﾟﾛｾｽ (11)");
    EXPECT_TRUE(prompt.records().back().icon == ui::Icon::Exclamation);
}

} // namespace
