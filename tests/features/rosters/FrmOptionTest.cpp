/*
 * Drives the rosters window through clicks and reads back its labels, its buttons and the sheets
 * it fills. The fixture hands the window a factory that builds the Rosters controller on the same
 * settings, questions and prompt the tests script, so a test prepares those first, calls shown(),
 * and only then looks up controls. The last two tests do without the fixture: they open the modal
 * dialogs of WindowQuestions, and a timer queued beforehand inspects and closes each dialog from
 * inside its own event loop.
 */
#include "features/rosters/FrmOption.h"

#include "RosterFixture.h"
#include "features/rosters/OptionDialogs.h"
#include "ui/kit/Form.h"
#include "ui/testing/LayoutFaults.h"
#include "workbook/binding/SheetNames.h"
#include "xl/model/Range.h"
#include "xl/model/Worksheet.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;
using namespace binding::names;

namespace rosters::testing {
namespace {

class FrmOptionTest : public RosterTest {
protected:
    FrmOption& shown() {
        // The window calls this factory with itself as the view, so the controller's messages land
        // in the labels the tests read.
        window = std::make_unique<FrmOption>([this](RostersView& windowView) {
            return std::make_unique<Rosters>(bindings, settings, windowView, questions, prompt,
                                             runningOrder);
        });
        window->show();
        return *window;
    }
    // Needs shown() to have run. The search matches both the object name and the widget class, so
    // W has to be the control's class or one of its bases.
    template <typename W> W& control(const QString& name) {
        W* w = window->findChild<W*>(name);
        EXPECT_TRUE(w) << name.toStdString();
        return *w;
    }
    // As a member of the derived fixture the window is destroyed before the base fixture's
    // members, which its controller was built on.
    std::unique_ptr<FrmOption> window;
};

TEST_F(FrmOptionTest, LoadAppliesTheEnablingRulesAndAClickBuildsTheRoster) {
    // Cell, form number and guests are set before shown(): the button states are checked as the
    // window comes up, with no later refresh.
    sheet(kShikijo).range(u"E253").setValue(1);
    settings.formKanriNo = u"200"_s;
    addSide(1, 3, u"新郎側"_s);
    FrmOption& form = shown();
    EXPECT_EQ(form.windowTitle(), u"名簿・帳票の作成"_s);
    EXPECT_TRUE(control<QPushButton>(u"TyouhyouCmd21"_s).isEnabled());
    EXPECT_FALSE(control<QPushButton>(u"TyouhyouCmd22"_s).isEnabled());
    EXPECT_FALSE(control<QPushButton>(u"TyouhyouCmd23"_s).isEnabled());
    EXPECT_FALSE(control<QPushButton>(u"TyouhyouCmd24"_s).isEnabled());
    EXPECT_FALSE(control<QCheckBox>(u"CheckSortAdj"_s).isVisible()) << "a wedding";
    // A real click, as a window system delivers it.
    QTest::mouseClick(&control<QPushButton>(u"UketsukeListCmd"_s), Qt::LeftButton);
    EXPECT_EQ(control<QLabel>(u"LabelMess1"_s).text(), u"ご列席者５０音順名簿作成処理"_s);
    EXPECT_EQ(control<QLabel>(u"LabelMess2"_s).text(), u"完了！！"_s);
    EXPECT_EQ(sheet(kUketsuke).range(u"C12").value().number(), 3);
    EXPECT_TRUE(control<QPushButton>(u"UketsukeListCmd"_s).isEnabled());
}

TEST_F(FrmOptionTest, TheRostersArePreviewedFromTheWindowOnceAPreviewIsGiven) {
    FrmOption& form = shown();
    EXPECT_FALSE(control<QPushButton>(u"UketsukePreview"_s).isVisible());
    QStringList previewed;
    form.setPreview([&](const QString& name) { previewed << name; });
    // click() also works on a hidden button, so the clicks below would not show that the buttons
    // have appeared; visibility is checked by itself.
    ASSERT_TRUE(control<QPushButton>(u"UketsukePreview"_s).isVisible());
    control<QPushButton>(u"UketsukePreview"_s).click();
    control<QPushButton>(u"SekifudaPreview"_s).click();
    EXPECT_EQ(previewed, (QStringList{kUketsuke.toString(), kSekifudaOut.toString()}));
    EXPECT_TRUE(ui::testing::layoutFaults(form).isEmpty());
}

// The labels tell of the command under way: 「宿泊名簿作成処理 完了！！」 of a roster built before
// goes as the next command starts, and stays away while it asks its question (a mend:
// docs/decisions.md, "The rosters window's labels tell of the command under way").
TEST_F(FrmOptionTest, ALaterCommandStartsWithoutTheEarlierOnesCompletion) {
    settings.formKanriNo = u"10"_s;
    addSide(1, 3, u"新郎側"_s);
    shown();
    QTest::mouseClick(&control<QPushButton>(u"SyukuhakuListCmd"_s), Qt::LeftButton);
    EXPECT_EQ(control<QLabel>(u"LabelMess1"_s).text(), u"宿泊名簿作成処理"_s);
    EXPECT_EQ(control<QLabel>(u"LabelMess2"_s).text(), u"完了！！"_s);
    QStringList shownAtTheQuestion;
    questions.placeCardAnswer = false;
    // The hook runs while the question is open. The labels have to be read at that moment, as the
    // command may write to them again before the click returns.
    questions.onPlaceCardOrder = [&] {
        shownAtTheQuestion << control<QLabel>(u"LabelMess1"_s).text()
                           << control<QLabel>(u"LabelMess2"_s).text();
    };
    QTest::mouseClick(&control<QPushButton>(u"TyouhyouCmd22"_s), Qt::LeftButton);
    EXPECT_EQ(questions.placeCardQuestions, 1);
    // Two empty strings, one for each label: neither the earlier roster's name nor its completion
    // is left.
    EXPECT_EQ(shownAtTheQuestion, (QStringList{QString(), QString()}));
}

TEST_F(FrmOptionTest, TheCloseBoxIsRefusedAndEndUnloads) {
    FrmOption& form = shown();
    // close() puts up its message before it returns, so the answer is queued first.
    prompt.answer(ui::Answer::Ok);
    form.close();
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(prompt.messageTexts(), QStringList{u"[X}ボタンは使用できません。"_s});
    const QString faults = ui::testing::layoutFaults(form).join(u'\n');
    EXPECT_TRUE(faults.isEmpty()) << faults.toStdString();
    QTest::mouseClick(&control<QPushButton>(u"CommandEnd"_s), Qt::LeftButton);
    EXPECT_FALSE(form.isVisible());
}

// The order dialog's two further orders stood without a caption; they change nothing, and say so.
TEST(PlaceCardOrderDialog, EveryOrderHasItsCaptionAndOnlyTheTableOrderCanBeChosen) {
    QStringList captions;
    QStringList enabled;
    QString faults;
    // placeCardOrder() does not return while its dialog is open. The timer is queued before the
    // call and fires in the dialog's event loop, where the dialog is the active modal widget; the
    // results go to the variables outside and are checked after the call.
    QTimer::singleShot(0, [&] {
        auto* form = qobject_cast<ui::Form*>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        for (const QString& name : {u"OptionSort1"_s, u"OptionSort2"_s, u"OptionSort3"_s}) {
            auto* option = form->findChild<QRadioButton*>(name);
            ASSERT_NE(option, nullptr) << name.toStdString();
            captions << option->text();
            if (option->isEnabled())
                enabled << name;
        }
        faults = ui::testing::layoutFaults(*form).join(u'\n');
        form->findChild<QPushButton*>(u"CommandEnd"_s)->click();
    });
    WindowQuestions questions;
    EXPECT_TRUE(questions.placeCardOrder());
    EXPECT_EQ(captions,
              (QStringList{u"１．テーブル番号順"_s, u"２．（未使用）"_s, u"３．（未使用）"_s}));
    EXPECT_EQ(enabled, QStringList{u"OptionSort1"_s});
    EXPECT_TRUE(faults.isEmpty()) << faults.toStdString();
}

// A key left at "0.なし" sorts by column A: it comes back as column 1; a column's entry as its
// column.
TEST(ReportFilesDialog, TheKeyNoneStoresColumnOne) {
    ReportFilesProposal proposal;
    proposal.keyItems = {u"0.なし"_s, u"1.No"_s, u"2.氏名"_s, u"3.側"_s};
    // Each key is an index into keyItems: 3 picks "3.側" and gives column 3, while 0 picks "0.なし"
    // and gives column 1, the same as "1.No" would.
    proposal.keys = {0, 3, 0};
    QTimer::singleShot(0, [&] {
        auto* form = qobject_cast<ui::Form*>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        // The dialog is accepted untouched, so the choice comes from the proposal alone.
        form->findChild<QPushButton*>(u"CommandEnd"_s)->click();
    });
    WindowQuestions questions;
    const std::optional<ReportFilesChoice> choice = questions.reportFiles(proposal);
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->keys[0].column, 1);
    EXPECT_EQ(choice->keys[1].column, 3);
    EXPECT_EQ(choice->keys[2].column, 1);
}

} // namespace
} // namespace rosters::testing
