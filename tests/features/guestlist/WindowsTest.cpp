// The windows of the guest-list editing driven offscreen by their controls: the assistant's
// buttons, the rows window, the sort dialog and the gift guidance window.

#include "GuestListFixture.h"
#include "features/guestlist/FrmAutoSetHikidemono.h"
#include "features/guestlist/FrmGuestListSort.h"
#include "features/guestlist/FrmGuestRowAdd.h"
#include "features/guestlist/FrmHensyuuHojo.h"
#include "features/guestlist/FrmSeatNoChange.h"
#include "features/guestlist/GuestListTexts.h"
#include "ui/kit/Services.h"
#include "ui/kit/WindowRegistry.h"
#include "ui/testing/LayoutFaults.h"
#include "xl/model/Range.h"
#include "xl/model/Validation.h"
#include "xl/model/Worksheet.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace guestlist {
namespace {

class GuestListWindowsTest : public ::testing::Test {
protected:
    ~GuestListWindowsTest() override {
        ui::windows().unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    template <typename W> static W& child(QWidget& window, const QString& name) {
        W* found = window.findChild<W*>(name);
        if (!found)
            throw std::runtime_error(name.toStdString());
        return *found;
    }

    ui::testing::ScriptedPrompt prompt;
    ui::ServiceOverride services{prompt};
    testing::GuestBook book;
};

// Every command of the assistant that a build fills, each doing nothing; a test replaces the ones
// it watches.
AssistantCommands everyCommand() {
    const auto nothing = [] {
    };
    AssistantCommands c;
    for (std::function<void()>* command :
         {&c.guestListSort, &c.seatNumberImport, &c.guestRows, &c.guestListImport, &c.layoutImport,
          &c.basicInfoImport, &c.exportList, &c.protectionRepair, &c.bookRecreation,
          &c.guestOnlyFile, &c.columnFormats})
        *command = nothing;
    return c;
}

TEST_F(GuestListWindowsTest, theAssistantShowsEveryCommand) {
    int rowsOpened = 0;
    AssistantCommands commands = everyCommand();
    commands.guestRows = [&] {
        ++rowsOpened;
    };
    auto& assistant = ui::windows().load<FrmHensyuuHojo>(commands, true);
    assistant.show();
    const QString faults = ui::testing::layoutFaults(assistant).join(u'\n');
    EXPECT_TRUE(faults.isEmpty()) << faults.toStdString();
    for (const QString& name :
         {u"GuestListSortCmd"_s, u"SekijiNoGetCmd"_s, u"GuestRowAddCmd"_s, u"GuestListGetCmd"_s,
          u"LayoutGetCmd"_s, u"KonreiJohoGetCmd"_s, u"VelkaroCmd"_s, u"GuestListProtectRepairCmd"_s,
          u"SekijiBookReMakeCmd"_s, u"GuestListOnlyCmd"_s, u"SyoshikiChangeCmd"_s,
          u"CommandEnd"_s}) {
        QPushButton& button = child<QPushButton>(assistant, name);
        EXPECT_TRUE(button.isVisible()) << name.toStdString();
        EXPECT_TRUE(assistant.rect().contains(button.geometry())) << name.toStdString();
    }
    child<QPushButton>(assistant, u"GuestRowAddCmd"_s).click();
    EXPECT_EQ(rowsOpened, 1);
    EXPECT_TRUE(assistant.isEnabled());
}

// Every build fills the assistant's commands (the hidden bride-and-groom entry aside): an empty
// one is refused where the window is built.
TEST_F(GuestListWindowsTest, anEmptyCommandIsRefusedWhereTheAssistantIsBuilt) {
    AssistantCommands c = everyCommand();
    c.bookRecreation = {};
    EXPECT_THROW(FrmHensyuuHojo(c, true), std::invalid_argument);
    c = everyCommand();
    c.guestListSort = {};
    EXPECT_THROW(FrmHensyuuHojo(c, false), std::invalid_argument);
}

// A command that works with the assistant out of sight (the export behind its status window)
// gets it back modal: the assistant's caller goes on only at "終了".
TEST_F(GuestListWindowsTest, theAssistantComesBackModalAfterACommandHidItUntilItsEnd) {
    bool hiddenMeanwhile = false;
    AssistantCommands commands = everyCommand();
    QPointer<FrmHensyuuHojo> assistant;
    commands.exportList = [&] {
        assistant->hide();
        hiddenMeanwhile = !assistant->isVisible();
        assistant->show();
    };
    assistant = &ui::windows().load<FrmHensyuuHojo>(commands, false);
    QStringList seen;
    QTimer::singleShot(0, assistant, [&] {
        child<QPushButton>(*assistant, u"VelkaroCmd"_s).click();
        QTimer::singleShot(0, assistant, [&] {
            seen << (assistant->isModal() && assistant->isVisible() ? u"modal"_s : u"not"_s);
            child<QPushButton>(*assistant, u"CommandEnd"_s).click();
        });
    });
    assistant->showUntilEnded();
    EXPECT_TRUE(hiddenMeanwhile);
    EXPECT_EQ(seen, QStringList{u"modal"_s}) << "shown again modally after the command";
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(assistant.isNull()) << "ended by 終了 and unloaded";
}

// The imports work with the assistant hidden, not merely disabled: the layout import and the
// others from their start, the guest import from the moment its question is answered (its own
// command hides it); each gets the assistant back modal (a recorded mend after (2-3) and (3-2),
// which showed it without the modal flag). The commands that open a window above it leave it in
// sight.
TEST_F(GuestListWindowsTest, theImportsHideTheAssistantAndShowItAgainModal) {
    QPointer<FrmHensyuuHojo> assistant;
    QStringList seen;
    const auto seenBy = [&](const QString& command) {
        return [&, command] {
            seen << command + (assistant->isVisible() ? u" shown"_s : u" hidden"_s);
        };
    };
    AssistantCommands commands = everyCommand();
    commands.layoutImport = seenBy(u"(2-2)"_s);
    commands.basicInfoImport = seenBy(u"(2-3)"_s);
    commands.guestOnlyFile = seenBy(u"(2-4)"_s);
    commands.bookRecreation = seenBy(u"(3-2)"_s);
    commands.guestListImport = seenBy(u"(2-1)"_s);
    commands.guestListSort = seenBy(u"(1-1)"_s);
    assistant = &ui::windows().load<FrmHensyuuHojo>(commands, false);
    const QStringList buttons{u"LayoutGetCmd"_s,     u"KonreiJohoGetCmd"_s,
                              u"GuestListOnlyCmd"_s, u"SekijiBookReMakeCmd"_s,
                              u"GuestListGetCmd"_s,  u"GuestListSortCmd"_s};
    qsizetype next = 0;
    std::function<void()> clickNext = [&] {
        if (next > 0)
            seen << (assistant->isModal() && assistant->isVisible() ? u"modal"_s : u"not"_s);
        if (next == buttons.size()) {
            child<QPushButton>(*assistant, u"CommandEnd"_s).click();
            return;
        }
        child<QPushButton>(*assistant, buttons[next++]).click();
        QTimer::singleShot(0, assistant, clickNext);
    };
    QTimer::singleShot(0, assistant, clickNext);
    assistant->showUntilEnded();
    EXPECT_EQ(seen, (QStringList{u"(2-2) hidden"_s, u"modal"_s, u"(2-3) hidden"_s, u"modal"_s,
                                 u"(2-4) hidden"_s, u"modal"_s, u"(3-2) hidden"_s, u"modal"_s,
                                 u"(2-1) shown"_s, u"modal"_s, u"(1-1) shown"_s, u"modal"_s}));
}

// The next control that Tab may reach, hidden or not, after `w`.
QWidget* nextTabStop(QWidget& w) {
    QWidget* next = w.nextInFocusChain();
    while (next != &w && !(next->focusPolicy() & Qt::TabFocus))
        next = next->nextInFocusChain();
    return next;
}

TEST_F(GuestListWindowsTest, theAssistantsButtonsFollowTheTabOrderOfItsDesign) {
    auto& assistant = ui::windows().load<FrmHensyuuHojo>(everyCommand(), true);
    const QStringList order{
        u"GuestListSortCmd"_s,   u"SekijiNoGetCmd"_s, u"GuestRowAddCmd"_s,
        u"GuestListGetCmd"_s,    u"LayoutGetCmd"_s,   u"KonreiJohoGetCmd"_s,
        u"MembersPutCmd"_s,      u"CommandEnd"_s,     u"SyoshikiChangeCmd"_s,
        u"GuestListOnlyCmd"_s,   u"VelkaroCmd"_s,     u"GuestListProtectRepairCmd"_s,
        u"SekijiBookReMakeCmd"_s};
    for (qsizetype i = 0; i + 1 < order.size(); ++i)
        EXPECT_EQ(nextTabStop(child<QPushButton>(assistant, order[i]))->objectName(), order[i + 1])
            << order[i].toStdString();
}

// The captions keep their padding of full-width blanks, so that the buttons' texts line up; nine
// buttons tell in a tool tip what their command can do, the others have none.
TEST_F(GuestListWindowsTest, theAssistantsCaptionsToolTipsAndArrows) {
    auto& assistant = ui::windows().load<FrmHensyuuHojo>(everyCommand(), true);
    const QString importTip =
        u"外部の席次表ファイルの「2.招待者一覧」に入力されている招待者を取込むことができます。"_s;
    const struct {
        const char16_t *name, *caption, *tip;
    } cases[] = {
        {u"GuestListSortCmd", u"（1-1） 「2.招待者一覧」の並べ替え　　",
         u"「2.招待者一覧」ｼｰﾄを指定した列を基準に並べ替えることができます。"},
        {u"SekijiNoGetCmd", u"（1-2） 席次ﾚｲｱｳﾄへの席次No.取込　",
         u"「2.招待者一覧」ｼｰﾄのﾃｰﾌﾞﾙNo.と座席No.の値を「3.席次入力」ｼｰﾄに取込むことができます。"},
        {u"GuestRowAddCmd", u"（1-3） 「2.招待者一覧」の行追加/削除",
         u"「2.招待者一覧」ｼｰﾄの行を追加したり削除することができます。"},
        {u"GuestListGetCmd", u"（2-1） 招待者リストのインポート　　　　", nullptr},
        {u"LayoutGetCmd", u"（2-2） レイアウト情報のインポート　　　",
         u"外部の席次表ファイルから、テーブルレイアウトの情報を取込むことができます。"},
        {u"KonreiJohoGetCmd", u"（2-3） 基本情報インポート＆一覧表示",
         u"基本情報を既定のファイルから取込むことができます。"},
        {u"VelkaroCmd", u"（2-4） Velkaroへのエクスポート ", u""},
        {u"GuestListProtectRepairCmd", u"（3-1） 「2.招待者一覧」の保護修復　　", u""},
        {u"SekijiBookReMakeCmd", u"（3-2） 席次表ファイルの修復（再作成）", nullptr},
        {u"GuestListOnlyCmd", u"（2-4） 「招待者取込専用ﾌｧｲﾙ」の作成",
         u"「2.招待者一覧」シートのみを有効とした、「招待者リスト取込」専用ファイルを作成することが"
         u"できます。"},
        {u"SyoshikiChangeCmd", u"（9-1） シートの列幅・書式の変更　　 ", u""},
        {u"MembersPutCmd", u"（2-4） ご婚礼情報の一覧表への保存",
         u"ご婚礼情報を既定のファイルに書き出すことができます。"},
        {u"CommandEnd", u"終了", u""},
    };
    int tips = 0;
    for (const auto& c : cases) {
        const QPushButton& button = child<QPushButton>(assistant, QString::fromUtf16(c.name));
        EXPECT_EQ(button.text(), QString::fromUtf16(c.caption));
        const QString tip = c.tip ? QString::fromUtf16(c.tip) : importTip;
        EXPECT_EQ(button.toolTip(), tip) << button.objectName().toStdString();
        tips += tip.isEmpty() ? 0 : 1;
    }
    EXPECT_EQ(tips, 9);
    EXPECT_FALSE(child<QPushButton>(assistant, u"MembersPutCmd"_s).isVisibleTo(&assistant));
    for (const QString& arrow : {u"Label4"_s, u"Label3"_s, u"Label1"_s})
        EXPECT_EQ(child<QLabel>(assistant, arrow).text(), u"↓"_s);
}

TEST_F(GuestListWindowsTest, theFormatsButtonNeedsTheExtendedRights) {
    auto& assistant = ui::windows().load<FrmHensyuuHojo>(everyCommand(), false);
    assistant.show();
    EXPECT_FALSE(child<QPushButton>(assistant, u"SyoshikiChangeCmd"_s).isVisible());
}

TEST_F(GuestListWindowsTest, theRowsWindowAddsTheTypedCountOfRows) {
    book.addGuests(60);
    testing::BookTarget target{book};
    auto& window = ui::windows().load<FrmGuestRowAdd>(target, book.columns);
    ASSERT_TRUE(window.loadList());
    window.show();
    EXPECT_EQ(child<QLineEdit>(window, u"TextCurrentNo"_s).text(), u"60"_s);
    child<QLineEdit>(window, u"TextAddCnt"_s).setText(u"3"_s);
    prompt.answer(ui::Answer::Ok);
    child<QPushButton>(window, u"CommandAddGo"_s).click();
    EXPECT_EQ(child<QLineEdit>(window, u"TextCurrentNo"_s).text(), u"63"_s);
    EXPECT_EQ(book.guests->cells(66, 1).value(), xl::Value(63));
    EXPECT_TRUE(child<QPushButton>(window, u"CommandAddGo"_s).isEnabled());
}

// The master's window: its own caption, one row to add, "保存・終了" and "ｷｬﾝｾﾙ"; cancelling asks
// first, and the change flag records an add or a delete even when they cancel out.
TEST_F(GuestListWindowsTest, theMastersRowsWindowIsLeftSavedOrAfterAConfirmationDiscarded) {
    book.addGuests(60);
    testing::BookTarget target{book, false};
    auto& window = ui::windows().load<FrmGuestRowAdd>(target, book.columns, RowsWindow::Master);
    ASSERT_TRUE(window.loadList());
    window.show();
    EXPECT_EQ(window.windowTitle(), u" （１-７） 「2.招待者一覧」の行の追加と削除"_s);
    EXPECT_EQ(child<QLineEdit>(window, u"TextAddCnt"_s).text(), u"1"_s);
    EXPECT_EQ(child<QLineEdit>(window, u"TextDeleteCnt"_s).text(), u"0"_s);
    EXPECT_EQ(child<QPushButton>(window, u"CommandEnd"_s).text(), u"保存・終了"_s);
    EXPECT_EQ(child<QPushButton>(window, u"CommandCancel"_s).text(), u"ｷｬﾝｾﾙ"_s);
    EXPECT_FALSE(window.changed());
    prompt.answer(ui::Answer::Ok).answer(ui::Answer::Ok);
    child<QPushButton>(window, u"CommandAddGo"_s).click();
    child<QLineEdit>(window, u"TextDeleteCnt"_s).setText(u"1"_s);
    child<QPushButton>(window, u"CommandDeleteGo"_s).click();
    EXPECT_EQ(child<QLineEdit>(window, u"TextCurrentNo"_s).text(), u"60"_s);
    EXPECT_TRUE(window.changed()) << "an add and a delete are changes, even back to 60";

    prompt.answer(ui::Answer::Cancel);
    child<QPushButton>(window, u"CommandCancel"_s).click();
    EXPECT_TRUE(window.isVisible()) << "not confirmed: the window stays";
    // The question ends at "？", as every question that ended in "？。" does.
    EXPECT_EQ(prompt.messageTexts().back(),
              u"「キャンセル」を押すと変更内容は破棄されますがＯＫですか？"_s);
    prompt.answer(ui::Answer::Ok);
    child<QPushButton>(window, u"CommandCancel"_s).click();
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(window.cancelled()) << "confirmed: the changes are discarded";
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    auto& again = ui::windows().load<FrmGuestRowAdd>(target, book.columns, RowsWindow::Master);
    ASSERT_TRUE(again.loadList());
    again.show();
    child<QPushButton>(again, u"CommandEnd"_s).click();
    EXPECT_FALSE(again.cancelled()) << "保存・終了 ends committed, unchanged: nothing to ask";
    EXPECT_FALSE(again.changed());
}

TEST_F(GuestListWindowsTest, theSortDialogSortsByItsKeysAndRestoresOnLeaving) {
    book.addGuests(8);
    auto withGuests = [this](const std::function<void(xl::Worksheet&)>& work) {
        work(*book.guests);
    };
    auto& dialog = ui::windows().load<FrmGuestListSort>(withGuests, book.columns);
    dialog.show();
    EXPECT_EQ(child<QComboBox>(dialog, u"ComboSortKey1_1"_s).count(), book.columns.seat() + 12);
    child<QRadioButton>(dialog, u"Option2_1"_s).setChecked(true); // "0.なし", descending
    prompt.answer(ui::Answer::Ok);
    child<QPushButton>(dialog, u"CommandGo"_s).click();
    EXPECT_EQ(book.guests->cells(8, 1).value(), xl::Value(8));
    EXPECT_EQ(book.guests->cells(7, 1).value(), xl::Value(4));
    prompt.answer(ui::Answer::Yes);
    child<QPushButton>(dialog, u"CommandEnd"_s).click();
    EXPECT_EQ(book.guests->cells(8, 1).value(), xl::Value(5));
    EXPECT_EQ(prompt.messageTexts().value(0), u"並べ替えが完了しました。"_s);
}

TEST_F(GuestListWindowsTest, theGiftWindowWritesTheEditedGuidance) {
    book.addGuests(60);
    book.venue->range(u"E19").setValue(2);
    book.venue->range(u"B21").setValue(u"A"_s);
    book.summary->range(u"H7").setValue(u"A"_s);
    book.summary->range(u"I7").setValue(u"菓子"_s);
    GiftGuidanceBook gift{book.guests.get(), book.venue.get(), book.summary.get(), u"pw"_s};
    const std::optional<GiftGuidanceContent> content = loadGiftGuidance(gift, book.columns);
    ASSERT_TRUE(content);
    auto& window = ui::windows().load<FrmAutoSetHikidemono>(gift, book.columns, *content);
    window.show();
    child<QLineEdit>(window, u"TextKigouName_1"_s).setText(u"松"_s);
    prompt.answer(ui::Answer::Ok).answer(ui::Answer::Ok);
    child<QPushButton>(window, u"CmdChange"_s).click();
    EXPECT_EQ(book.venue->range(u"F21").value(), xl::Value(u"松"_s));
    EXPECT_EQ(book.guests->cells(4, book.columns.gift()).validation().formula1(), u"A,,,,,,,,,"_s);
    EXPECT_EQ(prompt.messageTexts().value(1), texts::kGuidanceChanged.toString());
}

TEST_F(GuestListWindowsTest, theSeatNumberChangeTakesDestinationsAcrossPagesAndRefusesDuplicates) {
    QStringList names;
    for (int t = 1; t <= 120; ++t)
        names.append(u"卓%1"_s.arg(t));
    auto& window = ui::windows().load<FrmSeatNoChange>(120, names);
    window.show();
    child<QLineEdit>(window, u"Text1_2"_s).setText(u"5"_s); // table 3 → 5, table 5 blank
    prompt.answer(ui::Answer::Ok);
    child<QPushButton>(window, u"CmdGo"_s).click();
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(window.destinations().isMarked(5));
    EXPECT_EQ(child<QLineEdit>(window, u"Text1_4"_s).text(), u"5"_s);

    child<QLineEdit>(window, u"Text1_4"_s).setText(u"3"_s);
    child<QPushButton>(window, u"CmdNext"_s).click();
    child<QPushButton>(window, u"CmdNext"_s).click();
    EXPECT_EQ(window.page(), 3);
    EXPECT_EQ(child<QLabel>(window, u"Label1_19"_s).text(), u"120"_s);
    EXPECT_TRUE(child<QLabel>(window, u"Label1_20"_s).text().isEmpty());
    EXPECT_TRUE(child<QLineEdit>(window, u"Text1_20"_s).isReadOnly());
    child<QLineEdit>(window, u"Text1_19"_s).setText(u"119"_s);
    child<QLineEdit>(window, u"Text1_18"_s).setText(u"120"_s);
    child<QPushButton>(window, u"CmdPrev"_s).click();
    child<QPushButton>(window, u"CmdNext"_s).click();
    EXPECT_EQ(child<QLineEdit>(window, u"Text1_19"_s).text(), u"119"_s);
    prompt.answer(ui::Answer::Ok);
    child<QPushButton>(window, u"CmdGo"_s).click();
    EXPECT_FALSE(window.cancelled());
    const std::vector<int> mapping = window.destinations().mapping();
    EXPECT_EQ(mapping[3], 5);
    EXPECT_EQ(mapping[5], 3);
    EXPECT_EQ(mapping[119], 120);
    EXPECT_EQ(mapping[120], 119);
    EXPECT_EQ(mapping[60], 60);
}

// Every table of the largest layout the large grid allows has its page: the original window
// stopped at table 135 (three pages, the third of 35 entries).
TEST_F(GuestListWindowsTest, theSeatNumberChangePagesReachEveryTableOfTheLargestLayout) {
    for (const int count : {200, 625}) {
        auto& window = ui::windows().load<FrmSeatNoChange>(count, QStringList());
        window.show();
        const int lastPage = (count + 49) / 50;
        for (int page = 2; page <= lastPage; ++page)
            child<QPushButton>(window, u"CmdNext"_s).click();
        EXPECT_EQ(window.page(), lastPage) << count;
        child<QPushButton>(window, u"CmdNext"_s).click();
        EXPECT_EQ(window.page(), lastPage) << "nothing beyond the last table";
        const int lastEntry = (count - 1) % 50;
        EXPECT_EQ(child<QLabel>(window, u"Label1_%1"_s.arg(lastEntry)).text(),
                  QString::number(count));
        EXPECT_FALSE(child<QLineEdit>(window, u"Text1_%1"_s.arg(lastEntry)).isReadOnly());
        child<QLineEdit>(window, u"Text1_%1"_s.arg(lastEntry)).setText(u"1"_s);
        child<QPushButton>(window, u"CmdPrev"_s).click();
        // Table 1 takes the last table's number and the last table table 1's: no duplicate.
        while (window.page() > 1)
            child<QPushButton>(window, u"CmdPrev"_s).click();
        child<QLineEdit>(window, u"Text1_0"_s).setText(QString::number(count));
        prompt.answer(ui::Answer::Ok);
        child<QPushButton>(window, u"CmdGo"_s).click();
        EXPECT_FALSE(window.cancelled()) << count;
        const std::vector<int> mapping = window.destinations().mapping();
        EXPECT_EQ(mapping[std::size_t(count)], 1);
        EXPECT_EQ(mapping[1], count);
        EXPECT_EQ(mapping[136], 136);
        ui::windows().unloadAll();
    }
}

TEST_F(GuestListWindowsTest, theSeatNumberChangeAfterAGuestImportTellsTheUserToStart) {
    prompt.answer(ui::Answer::Ok);
    ui::windows().load<FrmSeatNoChange>(3, QStringList(), true);
    EXPECT_EQ(prompt.messageTexts(), QStringList{u"「取込開始」ボタンをクリックしてください。"_s});
    ui::windows().unloadAll();
    ui::windows().load<FrmSeatNoChange>(3, QStringList());
    EXPECT_EQ(prompt.messageTexts().size(), 1) << "no hint when the user opened it";
}

} // namespace
} // namespace guestlist
