// The roads that bring another workbook's contents into the edited file, with the program's own
// commands: the optional fields of a workbook as it is opened, and the assistant's guest-list
// import.

#include "MainWindowFixture.h"
#include "app/wiring/ProgramCommands.h"
#include "features/drawingsettings/FrmTblInfo.h"
#include "features/guestlist/FrmHensyuuHojo.h"
#include "features/guestlist/FrmSeatNoChange.h"
#include "features/imports/FrmGuestListGet.h"
#include "features/imports/FrmGuestListOnly.h"
#include "features/imports/FrmLayoutGet.h"
#include "features/imports/ImportTexts.h"
#include "install/Installation.h"
#include "workbook/binding/SheetNames.h"
#include "workbook/installation/SheetPasswords.h"
#include "xl/model/Application.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <QAbstractButton>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>

using namespace Qt::StringLiterals;
using namespace testing_mainwindow;
using ui::Answer;

namespace {

xl::Worksheet& unprotectedSheet(xl::Workbook& book, QStringView sheet,
                                installation::SheetRole role) {
    const auto passwords = installation::SheetPasswords::readFile(
        testing_app::installedFile(installation::passwordsFile()));
    xl::Worksheet& found = *book.sheet(sheet.toString());
    found.unprotect(passwords.password(role));
    return found;
}

class ImportRoadsTest : public MainWindowFixture {
protected:
    ImportRoadsTest() { commands = app::wiring::programCommands(state); }
    xl::Worksheet& editedSheet(QStringView name) { return *edited()->sheet(name.toString()); }
    int mapColumn(int entry) const {
        return state.settings.guestColMap[std::size_t(entry - 1)].number;
    }
};

// A workbook whose guest list lost group B and the table-name column, opened with the
// table-name option on: both come back in their places, the column map follows the workbook's
// own columns, and as the rosters' lookups moved in an arranged event the user is sent to ③.
TEST_F(ImportRoadsTest, OpeningAWorkbookBringsItsGuestListToItsVariant) {
    start();
    const QString path = demoCopy(kWeddingDemo, u"欠落.xlsx"_s, [](xl::Workbook& book) {
        xl::Worksheet& list =
            unprotectedSheet(book, binding::names::kSyoutai, installation::SheetRole::GuestLists);
        list.range(u"AF:AF").deleteCells(xl::Shift::ToLeft);
        list.range(u"M:O").deleteCells(xl::Shift::ToLeft);
        unprotectedSheet(book, u"招待者一覧 (ｻﾝﾌﾟﾙ)", installation::SheetRole::GuestLists)
            .range(u"M:O")
            .deleteCells(xl::Shift::ToLeft);
    });
    state.options.tblNameCol = true;
    prompt.answer(Answer::Ok).answerText(path).answer(Answer::Cancel).answer(Answer::Ok);
    whenShown<drawingsettings::FrmTblInfo>(
        [](drawingsettings::FrmTblInfo& settings) { settings.settingCancelClicked(); });
    mainWindow->guestFileOpen();

    xl::Worksheet& list = editedSheet(binding::names::kSyoutai);
    xl::Worksheet& venue = editedSheet(binding::names::kShikijo);
    EXPECT_EQ(list.range(u"M3").text(), venue.range(u"B255").text());
    EXPECT_EQ(editedSheet(u"招待者一覧 (ｻﾝﾌﾟﾙ)").range(u"M3").text(), venue.range(u"B255").text());
    EXPECT_EQ(list.cells(3, mapColumn(9)).text(), u"ﾃｰﾌﾞﾙNo");
    EXPECT_EQ(list.cells(3, mapColumn(9) - 1).text(), u"ﾃｰﾌﾞﾙ名");
    EXPECT_EQ(state.pathFile.curFieldConfigCode, venue.range(u"D241").text());
    EXPECT_TRUE(prompt.messageTexts().last().startsWith(
        u"「2.招待者一覧」シートに進行表等のフィールドが追加されたため"_s))
        << prompt.messageTexts().join(u"|"_s).toStdString();

    // A second opening of the same layout changes nothing and asks for nothing more.
    const int tableNumber = mapColumn(9);
    const QString again = demoCopy(kWeddingDemo, u"完全.xlsx"_s);
    prompt.clear();
    openThroughDialog(again);
    EXPECT_EQ(prompt.messageTexts().size(), 2);
    EXPECT_EQ(mapColumn(9), tableNumber);
}

// ⑤ (2-1): guests of another copy of the event come in below the edited list's last name; the
// source is closed again, and the seat-number follow-up is offered.
TEST_F(ImportRoadsTest, TheAssistantImportsGuestsFromAnotherWorkbook) {
    start();
    int freedRow = 0;
    const QString editedPath =
        demoCopy(kWeddingDemo, u"編集先.xlsx"_s, [&freedRow](xl::Workbook& book) {
            xl::Worksheet& list = unprotectedSheet(book, binding::names::kSyoutai,
                                                   installation::SheetRole::GuestLists);
            freedRow = list.range(u"C10000").end(xl::Direction::Up).row();
            list.cells(freedRow, 3).clearContents(); // room for one guest
        });
    const QString sourcePath = demoCopy(kWeddingDemo, u"取込元.xlsx"_s);
    openThroughDialog(editedPath);
    prompt.clear();
    const int books = engine().workbookCount();
    QString sourceName;
    {
        auto source = engine().open(sourcePath);
        sourceName = source->sheet(binding::names::kSyoutai.toString())->range(u"C8").text();
        source->close(false);
    }

    prompt.answer(Answer::Ok).answer(Answer::Ok).answerText(sourcePath);
    whenShown<guestlist::FrmHensyuuHojo>([this](guestlist::FrmHensyuuHojo& assistant) {
        whenShown<imports::FrmGuestListGet>([this](imports::FrmGuestListGet& dialog) {
            dialog.findChild<QAbstractButton*>(u"CommandNext"_s)->click();
            dialog.findChild<QLineEdit*>(u"TextSerNoFrom"_s)->setText(u"5"_s);
            dialog.findChild<QLineEdit*>(u"TextSerNoTo"_s)->setText(u"5"_s);
            prompt.answer(Answer::Ok).answer(Answer::Ok);
            dialog.findChild<QAbstractButton*>(u"CommandGo"_s)->click();
            // No other file; the seat numbers follow; the seat-number change's start hint.
            prompt.answer(Answer::No).answer(Answer::Ok).answer(Answer::Ok);
            dialog.findChild<QAbstractButton*>(u"CommandEnd"_s)->click();
        });
        whenShown<guestlist::FrmSeatNoChange>(
            [](guestlist::FrmSeatNoChange& change) { change.cancelClicked(); });
        assistant.findChild<QAbstractButton*>(u"GuestListGetCmd"_s)->click();
        assistant.unload();
    });
    control<QAbstractButton>(u"HensyuuHojoCmd"_s)->click();

    const QStringList messages = prompt.messageTexts();
    EXPECT_EQ(messages.value(0), imports::texts::kGuestImportQuestion.toString());
    EXPECT_TRUE(messages.contains(imports::texts::kSeatNumbersFollow.toString()))
        << messages.join(u"|"_s).toStdString();
    EXPECT_TRUE(messages.contains(u"「取込開始」ボタンをクリックしてください。"_s))
        << "the seat-number change after the import tells the user to start";
    xl::Worksheet& list = editedSheet(binding::names::kSyoutai);
    EXPECT_EQ(list.cells(freedRow, 3).text(), sourceName);
    EXPECT_EQ(engine().workbookCount(), books) << "the source is closed again";
    EXPECT_FALSE(edited()->findSheet(u"Sheet1"_s)) << "no sheet is left behind";
}

// ⑤ (2-1) with a source of another variant: refused naming both files, closed again, and the
// choice starts over; cancelling it ends the command without any follow-up.
TEST_F(ImportRoadsTest, TheAssistantRefusesASourceOfAnotherVariantAndLetsTheUserChooseAgain) {
    start();
    openThroughDialog(demoCopy(kWeddingDemo, u"編集先.xlsx"_s));
    const QString sourcePath = demoCopy(kWeddingDemo, u"標準.xlsx"_s, [](xl::Workbook& book) {
        unprotectedSheet(book, binding::names::kShikijo, installation::SheetRole::Settings)
            .range(u"D241")
            .setLiteral(u"0"_s);
    });
    prompt.clear();
    const int books = engine().workbookCount();
    prompt.answer(Answer::Ok).answer(Answer::Ok).answerText(sourcePath).answer(Answer::Ok);
    prompt.answer(Answer::Ok).answerCancel();
    whenShown<guestlist::FrmHensyuuHojo>([](guestlist::FrmHensyuuHojo& assistant) {
        assistant.findChild<QAbstractButton*>(u"GuestListGetCmd"_s)->click();
        assistant.unload();
    });
    control<QAbstractButton>(u"HensyuuHojoCmd"_s)->click();

    const QStringList messages = prompt.messageTexts();
    ASSERT_EQ(messages.size(), 4) << messages.join(u"|"_s).toStdString();
    EXPECT_TRUE(messages[2].startsWith(
        u"選択された席次表ファイル( 標準.xlsx ) と　編集対象ファイル( 編集先.xlsx )"_s));
    EXPECT_TRUE(messages[2].contains(u"「標準シート」"_s)) << "the source's variant is named";
    EXPECT_EQ(messages[3], imports::texts::kChooseGuestSource.toString()) << "chosen again";
    EXPECT_EQ(engine().workbookCount(), books) << "the refused source is closed";
}

// ⑤ (2-2) and the guest-import-only copy: the layout of another copy of the event comes in with
// its history line and the user is sent on to ③; the copy of a chosen event is saved beside the
// edited files without the seating plan's sheets, and the chosen file stays as it was.
TEST_F(ImportRoadsTest, TheAssistantImportsALayoutAndMakesAGuestOnlyCopy) {
    start();
    openThroughDialog(demoCopy(kWeddingDemo, u"編集先.xlsx"_s));
    const QString sourcePath = demoCopy(kWeddingDemo, u"配置元.xlsx"_s);
    prompt.clear();
    const int books = engine().workbookCount();

    prompt.answer(Answer::Ok).answerText(sourcePath);
    whenShown<guestlist::FrmHensyuuHojo>([this, sourcePath](guestlist::FrmHensyuuHojo& assistant) {
        whenShown<imports::FrmLayoutGet>([this](imports::FrmLayoutGet& dialog) {
            prompt.answer(Answer::Ok).answer(Answer::Ok);
            dialog.findChild<QAbstractButton*>(u"CommandGo"_s)->click();
            prompt.answer(Answer::Ok);
            dialog.findChild<QAbstractButton*>(u"CommandEnd"_s)->click();
        });
        whenShown<drawingsettings::FrmTblInfo>(
            [](drawingsettings::FrmTblInfo& settings) { settings.settingCancelClicked(); });
        assistant.findChild<QAbstractButton*>(u"LayoutGetCmd"_s)->click();

        prompt.answer(Answer::Ok).answerText(sourcePath);
        whenShown<imports::FrmGuestListOnly>([this](imports::FrmGuestListOnly& dialog) {
            prompt.answer(Answer::Ok).answer(Answer::Ok);
            dialog.findChild<QAbstractButton*>(u"CommandGo"_s)->click();
            prompt.answer(Answer::Ok);
            dialog.findChild<QAbstractButton*>(u"CommandEnd"_s)->click();
        });
        assistant.findChild<QAbstractButton*>(u"GuestListOnlyCmd"_s)->click();
        assistant.unload();
    });
    control<QAbstractButton>(u"HensyuuHojoCmd"_s)->click();

    const QStringList messages = prompt.messageTexts();
    EXPECT_TRUE(messages.contains(imports::texts::kLayoutImported.toString()))
        << messages.join(u"|"_s).toStdString();
    bool historyLine = false;
    xl::Worksheet& sheet1 = editedSheet(binding::names::kKihonWedding);
    for (int row = 30; row <= 6000 && !historyLine; ++row)
        historyLine = sheet1.cells(row, 4).text() ==
                      u"配置元.xlsx"_s + imports::texts::kLayoutHistoryTail.toString();
    EXPECT_TRUE(historyLine);
    EXPECT_EQ(engine().workbookCount(), books) << "the sources are closed again";

    const QString copy = QDir(state.pathFile.editFolder).filePath(u"配置元-招待者専用.xlsx"_s);
    ASSERT_TRUE(QFileInfo::exists(copy)) << copy.toStdString();
    auto reader = engine().open(copy);
    EXPECT_TRUE(reader->findSheet(binding::names::kSyoutai.toString()));
    EXPECT_FALSE(reader->findSheet(u"3.席次入力"_s));
    EXPECT_TRUE(reader->sheet(1)->range(u"D20").value().isEmpty()) << "no password in the clear";
    reader->close(false);
    auto chosen = engine().open(sourcePath);
    EXPECT_TRUE(chosen->findSheet(u"3.席次入力"_s)) << "the chosen file is not reduced";
    chosen->close(false);
}

} // namespace
