/*
 * Runs the real arrangement window, for the standard plan and the large grid, by clicking its
 * controls and measuring where they stand. The window registry builds and owns the window, on top
 * of the fixture's workbook, shared state and answering prompt. Answers and the timer that serves
 * the modal dialog must be set up before the click that needs them, because that click returns
 * only when the dialog is done. Results are read from the controls, from the arrangement behind
 * the window and, after the end, from the table sheet. Positions are in twips and compared within
 * one pixel where rounding can occur.
 */
#include "features/tableplan/FrmTblPlan1V4.h"

#include "ArrangementFixture.h"
#include "features/tableplan/ArrangementTexts.h"
#include "features/tableplan/FrmTblPlanMove.h"
#include "ui/kit/ControlNames.h"
#include "ui/kit/InputMarks.h"
#include "ui/kit/Twips.h"
#include "ui/kit/WindowRegistry.h"
#include "ui/kit/WindowTexts.h"
#include "xl/model/Range.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>

using namespace Qt::StringLiterals;
using namespace tableplan;
using namespace tableplan_testing;
using ui::Answer;

namespace {

// Lends the window the workbook bindings and the shared state of the base fixture, and therefore
// has to see the window gone before these are.
class FrmTblPlan1V4Test : public ArrangementTest {
protected:
    // Unloading leaves the deletion to a posted event. Sending those events here deletes the
    // window while the base fixture it refers to still exists, and keeps it out of the next test.
    ~FrmTblPlan1V4Test() override {
        ui::windows().unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    FrmTblPlan1V4& window() {
        return ui::windows().load<FrmTblPlan1V4>(standardPlan(), bindings, shared, collaborators());
    }
    FrmTblPlan1V4& loadedWindow() {
        FrmTblPlan1V4& w = window();
        EXPECT_TRUE(w.loadArrangement());
        return w;
    }
    // The result is dereferenced at once, so the index must be one the window has.
    static QWidget& box(FrmTblPlan1V4& w, int index) {
        return *ui::findIndexed<QWidget>(w, u"Text1"_s, index);
    }
    // Answers the move-or-delete dialog, once it is shown, with `move` and OK.
    void answerMoveDialogLater(bool move) {
        // The timer fires in the event loop of the modal dialog, as the click that opens it does
        // not return before the dialog closes. This must therefore be called before that click.
        QTimer::singleShot(0, [this, move] {
            auto* dialog = ui::windows().find<FrmTblPlanMove>();
            // Inside the lambda ASSERT_NE leaves only the lambda, not the test.
            ASSERT_NE(dialog, nullptr);
            dialog->findChild<QRadioButton*>(move ? u"OptionMove"_s : u"OptionDelete"_s)
                ->setChecked(true);
            prompt.answer(Answer::Ok);
            dialog->findChild<QPushButton*>(u"CommandGo"_s)->click();
        });
    }
};

} // namespace

TEST_F(FrmTblPlan1V4Test, ControlsCarryTheNamesAndIndicesOfTheDialog) {
    FrmTblPlan1V4& w = loadedWindow();
    // Index 0 is a box beside the 135 of the 9 x 15 grid, so the loop makes 136 rounds.
    for (int b = 0; b <= 135; ++b)
        EXPECT_NE(ui::findIndexed<QWidget>(w, u"Text1"_s, b), nullptr) << b;
    for (int r = 1; r <= 15; ++r) {
        EXPECT_NE(ui::findIndexed<QPushButton>(w, u"CommandRight"_s, r), nullptr) << r;
        EXPECT_EQ(ui::findIndexed<QLineEdit>(w, u"TextIndex"_s, r)->text(), u"0");
    }
    for (QString name :
         {u"CommandSeisan"_s, u"CommandInsert"_s, u"CommandAllClear"_s, u"CommandTblLayout"_s,
          u"CommandLayoutCreate2"_s, u"CommandRecover"_s, u"CommandEnd"_s, u"CheckTakasago"_s,
          u"TextColumnWide"_s, u"HScroll1"_s, u"FrameRenketsu"_s, u"LabelDispTblDrawCnt"_s})
        EXPECT_NE(w.findChild<QWidget*>(name), nullptr) << name.toStdString();
    EXPECT_EQ(ui::widthTwips(w), 9000);
    EXPECT_EQ(ui::topTwips(box(w, 0)), 9705);
    EXPECT_EQ(ui::leftTwips(box(w, 10)), 720);
    // Box 91 begins row 11 and box 100 row 12, so the two tops show a row distance of 450.
    EXPECT_EQ(ui::topTwips(box(w, 91)), 4770);
    EXPECT_EQ(ui::topTwips(box(w, 100)), 5220);
    EXPECT_EQ(w.findChild<QLineEdit*>(u"TextTblCnt"_s)->text(), u" 0");
}

TEST_F(FrmTblPlan1V4Test, ALinkedTableWidensItsFirstBoxAndColoursTheOthers) {
    FrmTblPlan1V4& w = loadedWindow();
    w.findChild<QRadioButton*>(u"OptionRenketsu_2"_s)->click();
    w.findChild<QLineEdit*>(u"TextRenketsuCnt"_s)->setText(u"3"_s);
    // setText does not emit textEdited, so the panel behind the window is given the count
    // directly.
    w.arrangement().panel().linkCountText = u"3"_s;
    w.text1Clicked(10);
    // Three boxes wide, ending where box 13 begins rather than covering its edge.
    EXPECT_EQ(ui::widthTwips(box(w, 10)), 3 * 825);
    EXPECT_EQ(ui::leftTwips(box(w, 10)) + ui::widthTwips(box(w, 10)), ui::leftTwips(box(w, 13)));
    EXPECT_EQ(ui::boxColor(box(w, 11)), QColor(255, 255, 0));
    EXPECT_EQ(ui::boxColor(box(w, 12)), QColor(255, 255, 0));
    EXPECT_EQ(ui::boxColor(box(w, 13)), QColor(0xE0, 0xE0, 0xE0));
    // A link of three counts as three tables' worth of chairs, 3 x 10, although it is one table on
    // the grid.
    EXPECT_EQ(w.findChild<QLineEdit*>(u"TextChairCnt"_s)->text(), u" 30");
    EXPECT_EQ(w.findChild<QPushButton*>(u"CommandRenketsu"_s)->text(), u"横連結");
}

TEST_F(FrmTblPlan1V4Test, AMoveGoesThroughTheModalMoveDialog) {
    FrmTblPlan1V4& w = loadedWindow();
    w.text1Clicked(1);
    // The first click placed table 1. The second, on the same box, opens the dialog, so its answer
    // is arranged in between.
    answerMoveDialogLater(true);
    w.text1Clicked(1);
    // A table is in hand between the two clicks. Until it is set down the restore is locked, while
    // the link button stays usable.
    EXPECT_EQ(w.arrangement().grid().lifted(), 1);
    EXPECT_FALSE(w.findChild<QPushButton*>(u"CommandRecover"_s)->isEnabled());
    EXPECT_TRUE(w.findChild<QPushButton*>(u"CommandRenketsu"_s)->isEnabled());
    w.text1Clicked(50);
    EXPECT_EQ(w.arrangement().grid().table(1).box, 50);
    EXPECT_TRUE(w.findChild<QPushButton*>(u"CommandRecover"_s)->isEnabled());
}

TEST_F(FrmTblPlan1V4Test, RowButtonShiftsTheRowByHalfABox) {
    FrmTblPlan1V4& w = loadedWindow();
    ui::findIndexed<QPushButton>(w, u"CommandRight"_s, 2)->click();
    // Box 10 is the first of row 2, so its usual left edge is 720. The tolerance covers the
    // rounding to whole pixels.
    EXPECT_NEAR(ui::leftTwips(box(w, 10)), 720 + 415, ui::kTwipsPerPixel);
    EXPECT_EQ(ui::findIndexed<QPushButton>(w, u"CommandRight"_s, 2)->text(), u"戻す");
    EXPECT_EQ(ui::findIndexed<QLineEdit>(w, u"TextIndex"_s, 2)->text(), u"1");
}

TEST_F(FrmTblPlan1V4Test, TheCloseBoxIsRefusedAndEndClosesTheOpenerToo) {
    FrmTblPlan1V4& w = loadedWindow();
    w.show();
    prompt.answer(Answer::Ok);
    // The event is sent straight to the window, as the close box would do. A refusal shows in the
    // window still being loaded.
    QCloseEvent close;
    QCoreApplication::sendEvent(&w, &close);
    EXPECT_EQ(prompt.messageTexts().back(), ui::kCloseBoxRefused);
    EXPECT_TRUE(ui::windows().isLoaded<FrmTblPlan1V4>());

    w.findChild<QPushButton*>(u"CommandEnd"_s)->click();
    // The window only disappears with its deferred deletion, so this has to run before the
    // registry is asked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(ui::windows().isLoaded<FrmTblPlan1V4>());
    EXPECT_EQ(openerClosed, 1);
}

TEST_F(FrmTblPlan1V4Test, TheInsertButtonSwitchesInsertModeAndItsCaption) {
    FrmTblPlan1V4& w = loadedWindow();
    auto* insert = w.findChild<QPushButton*>(u"CommandInsert"_s);
    insert->click();
    EXPECT_EQ(insert->text(), u"追加へ");
    EXPECT_TRUE(w.arrangement().panel().insertMode);
    // A number that is no valid place for a table. Leaving the insert mode puts it back to 1.
    w.arrangement().panel().insertNumberText = u"0"_s;
    insert->click();
    EXPECT_EQ(insert->text(), u"挿入へ");
    EXPECT_EQ(w.arrangement().panel().insertNumberText, u"1");
}

TEST_F(FrmTblPlan1V4Test, TheLinkPanelMovesRoundItsFourPlaces) {
    FrmTblPlan1V4& w = loadedWindow();
    auto* move = w.findChild<QPushButton*>(u"CommandRenketsuMove"_s);
    auto* panel = w.findChild<QWidget*>(u"FrameRenketsu"_s);
    // Four clicks, one for each place, after which the panel's position and the arrow on the
    // button are checked.
    for (int k = 0; k < 4; ++k)
        move->click();
    EXPECT_EQ(ui::leftTwips(*panel), 5100);
    EXPECT_EQ(ui::topTwips(*panel), 4500);
    EXPECT_EQ(move->text(), u"設定画面移動↑");
}

TEST_F(FrmTblPlan1V4Test, TheDrawingCountsTheTablesLeftInTheProgressLabel) {
    FrmTblPlan1V4& w = loadedWindow();
    // Each count lets the window's pending events (its repaint) run before the drawing goes on.
    bool windowEventsRan = false;
    // The zero timer can fire only if showDrawingProgress lets events run, since the test itself
    // starts no event loop.
    QTimer::singleShot(0, [&] { windowEventsRan = true; });
    w.arrangement().showDrawingProgress(7);
    EXPECT_EQ(w.findChild<QLabel*>(u"LabelDispTblDrawCnt"_s)->text(), u"7");
    EXPECT_TRUE(windowEventsRan);
}

TEST_F(FrmTblPlan1V4Test, ARefusedLinkCountTurnsItsBoxMagentaUntilAValidOne) {
    FrmTblPlan1V4& w = loadedWindow();
    w.findChild<QRadioButton*>(u"OptionRenketsu_3"_s)->click();
    auto* count = w.findChild<QLineEdit*>(u"TextRenketsuCnt"_s);
    EXPECT_EQ(ui::boxColor(*count), QColor(255, 255, 0x80));
    count->setText(u"5"_s);
    // Changing the text from code emits neither textEdited nor editingFinished, so both are
    // emitted by hand, in the order typing and leaving the box would give.
    Q_EMIT count->textEdited(u"5"_s);
    // The refusal is reported from within the handler of editingFinished, so the answer has to be
    // waiting already.
    prompt.answer(Answer::Ok);
    Q_EMIT count->editingFinished();
    EXPECT_EQ(prompt.messageTexts().back(), texts::kLinkOutOfRange);
    EXPECT_EQ(ui::boxColor(*count), ui::kRefusedInputColor);
    EXPECT_EQ(count->text(), u"5") << "the check never changes the text";
    // The scroll bar writes its value into the box. The next check accepts the 3 and gives the box
    // its normal colour back.
    w.findChild<QScrollBar*>(u"HScroll1"_s)->setValue(3);
    Q_EMIT count->editingFinished();
    EXPECT_EQ(count->text(), u"3");
    EXPECT_EQ(ui::boxColor(*count), QColor(255, 255, 0x80));
}

TEST_F(FrmTblPlan1V4Test, ASessionOfClicksEndsInTheStore) {
    FrmTblPlan1V4& w = loadedWindow();
    auto click = [&](const QString& name) {
        w.findChild<QAbstractButton*>(name)->click();
    };
    // Tables 1 and 2 at boxes 1 and 2. The insertion at box 19 then takes number 1 and moves them
    // up to 2 and 3.
    w.text1Clicked(1);
    w.text1Clicked(2);
    click(u"CommandInsert"_s);
    auto* insertNo = w.findChild<QLineEdit*>(u"TextInsertNo"_s);
    insertNo->setText(u"1"_s);
    Q_EMIT insertNo->textEdited(u"1"_s);
    click(u"OptionRenketsu_2"_s);
    w.text1Clicked(19); // 横 of two at row 3 as table 1
    click(u"CommandInsert"_s);
    click(u"OptionRenketsu_1"_s);
    w.text1Clicked(3); // appended as table 4
    EXPECT_EQ(w.arrangement().grid().tableCount(), 4);
    answerMoveDialogLater(false);
    w.text1Clicked(2); // the first table 2, now 3: deleted, and 4 becomes 3
    EXPECT_EQ(w.arrangement().grid().tableCount(), 3);
    prompt.answer(Answer::Ok);
    click(u"CommandSeisan"_s);
    // Makes a further change after CommandSeisan, which the Ok for the end must still bring into
    // the sheet.
    ui::findIndexed<QPushButton>(w, u"CommandRight"_s, 2)->click();
    prompt.answer(Answer::Ok);
    click(u"CommandEnd"_s);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_FALSE(ui::windows().isLoaded<FrmTblPlan1V4>());
    EXPECT_EQ(at(binding::names::kTblZokusei, u"K2"), xl::Value(3));
    // After the deletion table 1 is the link at box 19, table 2 is at box 1 and table 3 at box 3,
    // in rows 6 to 8. Q6 holds the two linked boxes of table 1.
    EXPECT_EQ(at(binding::names::kTblZokusei, u"M6"), xl::Value(19));
    EXPECT_EQ(at(binding::names::kTblZokusei, u"Q6"), xl::Value(2));
    EXPECT_EQ(at(binding::names::kTblZokusei, u"M7"), xl::Value(1));
    EXPECT_EQ(at(binding::names::kTblZokusei, u"M8"), xl::Value(3));
    EXPECT_EQ(at(binding::names::kTblZokusei, u"U2"), xl::Value(u"1"_s));
    EXPECT_EQ(at(binding::names::kTblZokusei, u"V2"), xl::Value(u"1"_s));
    EXPECT_EQ(at(binding::names::kTblZokusei, u"W2"), xl::Value(u"1"_s));
}

namespace {

// The restore and clear buttons answered each way: the grid's count as the window shows it,
// whether the seat-input sheet was rebuilt and whether the seated guests stayed.
struct ButtonAnswers {
    // Becomes the test's name, so it may hold only letters, digits and underscores.
    const char* name;
    const char* button;
    // In the order of the questions. The length is also the number of prompts the button may show.
    std::vector<Answer> answers;
    const char* tableCount;
    int generations;
    bool guestsKept;
};

class RestoreAndClearButtons : public FrmTblPlan1V4Test,
                               public ::testing::WithParamInterface<ButtonAnswers> {};

} // namespace

TEST_P(RestoreAndClearButtons, DoWhatTheirAnswersSay) {
    const ButtonAnswers& c = GetParam();
    storeTable(1, 5);
    seatGuests(1, 11, 10);
    FrmTblPlan1V4& w = loadedWindow();
    // Adds table 2 to the stored one. The three possible counts tell the outcomes apart: " 2" for
    // no change, " 1" for the opening and "0" for the clear.
    w.text1Clicked(9);
    for (Answer answer : c.answers)
        prompt.answer(answer);
    w.findChild<QPushButton*>(QString::fromLatin1(c.button))->click();
    // Shows that the button asked neither more nor fewer questions than were answered.
    EXPECT_EQ(prompt.records().size(), c.answers.size());
    EXPECT_EQ(w.findChild<QLineEdit*>(u"TextTblCnt"_s)->text(), QString::fromLatin1(c.tableCount));
    EXPECT_EQ(generator.runs, c.generations);
    EXPECT_EQ(at(binding::names::kTblZokusei, u"U6"), c.guestsKept ? xl::Value(11) : xl::Value());
    EXPECT_TRUE(w.findChild<QPushButton*>(u"CommandRecover"_s)->isEnabled());
}

// Only the clear answered Ok twice loses the guests, and only the restore answered Yes runs the
// generator.
INSTANTIATE_TEST_SUITE_P(
    Answers, RestoreAndClearButtons,
    ::testing::Values(
        ButtonAnswers{"RestoreCancelled", "CommandRecover", {Answer::Cancel}, " 2", 0, true},
        ButtonAnswers{
            "RestoreWithoutSeatSheet", "CommandRecover", {Answer::Ok, Answer::No}, " 1", 0, true},
        ButtonAnswers{
            "RestoreAndSeatSheet", "CommandRecover", {Answer::Ok, Answer::Yes}, " 1", 1, true},
        ButtonAnswers{"ClearCancelled", "CommandAllClear", {Answer::Cancel}, " 2", 0, true},
        ButtonAnswers{
            "ClearOnlyTheGrid", "CommandAllClear", {Answer::Ok, Answer::Cancel}, "0", 0, true},
        ButtonAnswers{
            "ClearEverything", "CommandAllClear", {Answer::Ok, Answer::Ok}, "0", 0, false}),
    [](const auto& param) { return std::string(param.param.name); });

// A control by its name or, for a label, its text.
std::string describe(const QWidget* w) {
    const auto* l = qobject_cast<const QLabel*>(w);
    return (w->objectName().isEmpty() && l ? l->text() : w->objectName()).toStdString();
}

// Every titled frame shows its title as a caption, the boxes of the size frame and of the
// adjustment panel carry their labels, and no control covers another or leaves its frame.
void expectTidyFrames(FrmTblPlan1V4& w) {
    const QStringList captions{
        u"列幅・行の調整"_s, u"列幅・行の高さの調整機能"_s, u"高砂（ﾒｲﾝ)"_s,    u"招待者"_s,
        u"列幅自動調整"_s,   u"連結モード設定"_s,           u"挿入モード設定"_s};
    const QStringList labels{
        u"列幅"_s,         u"行の高さ"_s, u"増分"_s,  u"高さ"_s, u"引出物集計のﾌｫﾝﾄｻｲｽﾞ"_s,
        u"<<行の範囲>>"_s, u"開始行"_s,   u"終了行"_s};
    QStringList shown;
    for (const QLabel* l : w.findChildren<QLabel*>())
        if (!l->isHidden() && l->objectName() != u"Text1" && !l->objectName().startsWith(u"Text1_"))
            shown << l->text();
    for (const QString& text : captions + labels)
        EXPECT_TRUE(shown.contains(text)) << text.toStdString();

    // The name of the size frame differs from plan to plan, so it comes from the window's own
    // parameters.
    QStringList frames{w.arrangement().parameters().sizeFrameName,
                       u"FrameAdjust"_s,
                       u"Frame9"_s,
                       u"Frame10"_s,
                       u"Frame3"_s,
                       u"FrameRenketsu"_s,
                       u"FrameInsert"_s};
    // Only some of the plans have this frame, so it is checked where it exists.
    if (w.findChild<QWidget*>(u"FrameCommand"_s))
        frames << u"FrameCommand"_s;
    for (const QString& name : frames) {
        SCOPED_TRACE(name.toStdString());
        const QWidget* frame = w.findChild<QWidget*>(name);
        // Leaves this helper, not the calling test, so the frames after a missing one are not
        // checked.
        ASSERT_NE(frame, nullptr);
        const auto children = frame->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
        for (qsizetype a = 0; a < children.size(); ++a) {
            const QRect ra = children[a]->geometry();
            EXPECT_TRUE(frame->rect().contains(ra)) << children[a]->objectName().toStdString();
            const auto* l = qobject_cast<const QLabel*>(children[a]);
            // The size hint is the width the text needs on one line. A label that wraps may be
            // narrower and is passed over.
            if (l && !l->wordWrap()) {
                EXPECT_LE(l->sizeHint().width(), ra.width()) << "cut: " << l->text().toStdString();
            }
            // Starts after a, so each pair is compared once. Controls that merely touch do not
            // intersect.
            for (qsizetype b = a + 1; b < children.size(); ++b)
                EXPECT_FALSE(ra.intersects(children[b]->geometry()))
                    << describe(children[a]) << " / " << describe(children[b]);
        }
    }
}

TEST_F(FrmTblPlan1V4Test, FramesShowTheirCaptionsAndNoControlCoversAnother) {
    expectTidyFrames(loadedWindow());
}

// The large-grid dialog FrmTblPlan1V4_2007
// ---------------------------------------------------------

namespace {

// Takes over the unloading and the box lookup of the standard window's fixture and changes only
// the plan and the screen.
class LargeGridWindowTest : public FrmTblPlan1V4Test {
protected:
    FrmTblPlan1V4& largeWindow(int screenHeightPixels) {
        auto& w =
            ui::windows().load<FrmTblPlan1V4>(largeGridPlan(), bindings, shared, collaborators());
        // Set before the load, so that the choice between the short and the tall window does not
        // depend on the screen the test runs on.
        w.setScreenHeightPixels(screenHeightPixels);
        EXPECT_TRUE(w.loadArrangement());
        return w;
    }
    static QPushButton& rowButton(FrmTblPlan1V4& w, int row) {
        return *ui::findIndexed<QPushButton>(w, u"CommandRight"_s, row);
    }
};

} // namespace

// The limit lies between 900 and 901 pixels. With 25 boxes a row, box 500 ends row 20, the last
// one shown, and boxes 501 to 625 are hidden. A table in a hidden row still counts.
TEST_F(LargeGridWindowTest, AShortScreenGetsTheShortWindowWithTheLowestRowsHidden) {
    storeTable(1, 510); // row 21
    FrmTblPlan1V4& w = largeWindow(900);
    EXPECT_EQ(w.objectName(), u"FrmTblPlan1V4_2007");
    EXPECT_EQ(w.windowTitle(), u"テーブルの配置設定");
    EXPECT_NEAR(ui::heightTwips(w), 10800, ui::kTwipsPerPixel);
    EXPECT_NEAR(ui::widthTwips(w), 19000, ui::kTwipsPerPixel);
    EXPECT_TRUE(rowButton(w, 21).isHidden());
    EXPECT_TRUE(box(w, 510).isHidden());
    EXPECT_TRUE(box(w, 625).isHidden());
    EXPECT_FALSE(box(w, 500).isHidden());
    EXPECT_EQ(w.findChild<QLineEdit*>(u"TextTblCnt"_s)->text(), u" 1") << "loaded and counted";
    EXPECT_NEAR(ui::topTwips(*w.findChild<QWidget*>(u"FrameCommand"_s)), 8820, ui::kTwipsPerPixel);
}

TEST_F(LargeGridWindowTest, ATallScreenShowsAll625BoxesAtTheirPlaces) {
    FrmTblPlan1V4& w = largeWindow(901);
    EXPECT_NEAR(ui::heightTwips(w), 12800, ui::kTwipsPerPixel);
    EXPECT_FALSE(box(w, 625).isHidden());
    EXPECT_NEAR(ui::leftTwips(box(w, 25)), 17610, ui::kTwipsPerPixel);
    EXPECT_NEAR(ui::topTwips(box(w, 625)), 1080 + 405 * 23, ui::kTwipsPerPixel);
    EXPECT_NEAR(ui::widthTwips(box(w, 1)), 700, ui::kTwipsPerPixel);
    EXPECT_NEAR(ui::heightTwips(box(w, 1)), 400, ui::kTwipsPerPixel);
    EXPECT_EQ(rowButton(w, 1).text(), u"1..右へ");
    EXPECT_EQ(rowButton(w, 25).text(), u"25.右へ");

    rowButton(w, 25).click();
    // Box 601 is the first of row 25, as 24 x 25 = 600. The shift of 350 is half the box width of
    // 700.
    EXPECT_NEAR(ui::leftTwips(box(w, 601)), 810 + 350, ui::kTwipsPerPixel);
    EXPECT_EQ(rowButton(w, 25).text(), u"戻す");
    rowButton(w, 25).click();
    EXPECT_NEAR(ui::leftTwips(box(w, 601)), 810, ui::kTwipsPerPixel);
    // The row number in the caption is gone once the button has been used: it starts as "25.右へ"
    // and comes back as "右へ".
    EXPECT_EQ(rowButton(w, 25).text(), u"右へ");

    w.findChild<QRadioButton*>(u"OptionRenketsu_2"_s)->click();
    w.arrangement().panel().linkCountText = u"4"_s;
    // A link of four from box 22 fills boxes 22 to 25 and so ends exactly in the last column, 4 x
    // 700 = 2800 wide.
    w.text1Clicked(22);
    EXPECT_NEAR(ui::widthTwips(box(w, 22)), 2800, ui::kTwipsPerPixel);
}

TEST_F(LargeGridWindowTest, TheWidthButtonSwitchesBetweenTheWideAndTheNarrowWindow) {
    FrmTblPlan1V4& w = largeWindow(1024);
    auto* width = w.findChild<QPushButton*>(u"CommandWidth"_s);
    ASSERT_NE(width, nullptr);
    // The caption names the width the next click leads to, not the present one.
    EXPECT_EQ(width->text(), u"←幅13列");
    EXPECT_NEAR(ui::leftTwips(w), 50, ui::kTwipsPerPixel);
    width->click();
    EXPECT_NEAR(ui::widthTwips(w), 10100, ui::kTwipsPerPixel);
    EXPECT_EQ(width->text(), u"幅25列→");
    // Moves the narrow window away from the left edge, to show that its place is remembered while
    // the wide one returns to 50.
    ui::moveTwips(w, 3000, ui::topTwips(w));
    width->click();
    EXPECT_NEAR(ui::widthTwips(w), 19000, ui::kTwipsPerPixel);
    EXPECT_NEAR(ui::leftTwips(w), 50, ui::kTwipsPerPixel);
    width->click();
    EXPECT_NEAR(ui::leftTwips(w), 3000, ui::kTwipsPerPixel) << "the narrow window's place";
}

TEST_F(LargeGridWindowTest, PanelsComeIntoTheWindowAndGoBelowIt) {
    FrmTblPlan1V4& w = largeWindow(1024);
    auto* links = w.findChild<QWidget*>(u"FrameRenketsu"_s);
    // A closed panel is not hidden but parked below the window's lower edge at 12800, so its top
    // tells whether it is open.
    EXPECT_GE(ui::topTwips(*links), 12800);
    w.findChild<QPushButton*>(u"CommandRenketsu"_s)->click();
    EXPECT_NEAR(ui::leftTwips(*links), 6300, ui::kTwipsPerPixel);
    EXPECT_NEAR(ui::topTwips(*links), 6500, ui::kTwipsPerPixel);
    w.findChild<QPushButton*>(u"CommandRenketsuClose"_s)->click();
    EXPECT_NEAR(ui::topTwips(*links), 12825, ui::kTwipsPerPixel);

    auto* adjust = w.findChild<QWidget*>(u"FrameAdjust"_s);
    w.findChild<QPushButton*>(u"CommandAdjust"_s)->click();
    // The whole panel lies inside the short window's height and the narrow window's width.
    EXPECT_LE(ui::topTwips(*adjust) + ui::heightTwips(*adjust), 10800);
    EXPECT_LE(ui::leftTwips(*adjust) + ui::widthTwips(*adjust), 10100);
    w.findChild<QPushButton*>(u"CommandAdjustClose"_s)->click();
    EXPECT_NEAR(ui::topTwips(*adjust), 14580, ui::kTwipsPerPixel);

    w.findChild<QPushButton*>(u"CommandInsert"_s)->click();
    auto* insert = w.findChild<QWidget*>(u"FrameInsert"_s);
    EXPECT_NEAR(ui::topTwips(*insert), 700, ui::kTwipsPerPixel);
    // The same button opens and closes the insert panel, while the other two panels have a close
    // button of their own.
    w.findChild<QPushButton*>(u"CommandInsert"_s)->click();
    EXPECT_NEAR(ui::topTwips(*insert), 12810, ui::kTwipsPerPixel);
    // Works with the panels parked, since the controls are measured within their own frame.
    expectTidyFrames(w);
}
