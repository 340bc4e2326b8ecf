// The simulation's copy of the arrangement dialog (FrmTblSimSekijiV4): its exits "次へ" and
// "ｷｬﾝｾﾙ・戻る", "次へ" kept off while no table is placed, the unasked generation at the first
// activation after a layout import, and its layout command refused before anything is written.

#include "ArrangementFixture.h"
#include "features/tableplan/ArrangementTexts.h"
#include "features/tableplan/FrmTblPlan1V4.h"
#include "features/tableplan/SimulationTexts.h"
#include "ui/kit/WindowRegistry.h"
#include "ui/kit/WindowTexts.h"
#include "workbook/binding/SheetNames.h"
#include "workbook/installation/SheetPasswords.h"
#include "xl/model/Protection.h"
#include "xl/model/Range.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;
using namespace tableplan;
using namespace tableplan_testing;
using binding::names::kTblZokusei;
using ui::Answer;

namespace {

// Runs the arrangement with the simulation's plan, either bare through simulation() or inside its
// window through window(). The steps taken after leaving the dialog are recorded in road instead
// of opening real windows.
class SimulationDialogTest : public ArrangementTest {
protected:
    // The windows hold references to members of this fixture and must go before those do. Closing
    // may only post the deletion, and no event loop runs here to carry it out, so the deferred
    // deletes are delivered by hand.
    ~SimulationDialogTest() override {
        ui::windows().unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Both callbacks append to the same list, so a test sees which of them ran and in what order.
    Collaborators simulationCollaborators() {
        Collaborators c = collaborators();
        c.closeOpener = [this] {
            road << u"opener closed"_s;
        };
        c.openNext = [this] {
            road << u"ranking window"_s;
        };
        return c;
    }
    Arrangement& simulation() {
        dialog_ = std::make_unique<Arrangement>(simulationPlan(), bindings, shared,
                                                simulationCollaborators());
        dialog_->setView(&view);
        // EXPECT rather than ASSERT, as ASSERT cannot be used in a function that returns a value.
        // The messages shown so far are added to tell why a load failed.
        EXPECT_TRUE(dialog_->load()) << prompt.messageTexts().join(u"|"_s).toStdString();
        return *dialog_;
    }
    // Creates the window without loading the arrangement, which the tests do themselves; that
    // leaves room to set the layout-import flag first. After a button has closed the window, ask
    // the registry about it and do not use this reference.
    FrmTblPlan1V4& window(PlanParameters plan = simulationPlan()) {
        auto& w = ui::windows().load<FrmTblPlan1V4>(std::move(plan), bindings, shared,
                                                    simulationCollaborators());
        return w;
    }
    QPushButton& button(FrmTblPlan1V4& w, const QString& name) {
        return *w.findChild<QPushButton*>(name);
    }
    // "8.ﾃｰﾌﾞﾙ属性" written by nothing but the tests and a save: a failing save or restore.
    void lockStore() {
        // The sheet is opened with its proper password and protected again with another one, so
        // code that tries the proper password can no longer write. Call it after the loading,
        // which writes to the store as well.
        xl::Worksheet& s = store();
        s.unprotect(testPasswords().password(installation::SheetRole::TableAttributes));
        xl::ProtectOptions full;
        full.password = u"other"_s;
        s.protect(full);
    }
    bool editedBound() const { return bindings.edited.isBound(binding::Sheet::Kihon); }

    QStringList road;
    // Owned by the derived fixture, so it is destroyed before the base members it refers to.
    std::unique_ptr<Arrangement> dialog_;
};

// The refusal comes before any saving: K2, the stored table count, stays empty, and the edited
// workbook stays bound so that the user can go on working.
TEST_F(SimulationDialogTest, NextWithoutATableWarnsAndKeepsDialogAndWorkbooks) {
    Arrangement& a = simulation();
    prompt.answer(Answer::Ok);
    EXPECT_EQ(a.next(), Arrangement::NextRoad::Stays);
    ASSERT_EQ(prompt.records().size(), 1u);
    EXPECT_EQ(prompt.records().back().text, texts::kNoLayoutForNext);
    EXPECT_EQ(prompt.records().back().icon, ui::Icon::Exclamation);
    EXPECT_TRUE(editedBound());
    EXPECT_EQ(at(kTblZokusei, u"K2"), xl::Value()) << "nothing saved";
}

// "次へ" on a save that fails: the save tells it, the workbooks are released and both windows
// close, back to the wizard rather than on to the ranking of an arrangement that was not saved
// (a recorded deviation, docs/decisions.md, "The simulation's exits after a failure").
TEST_F(SimulationDialogTest, NextWithAFailingSaveReleasesAndClosesBackToTheWizard) {
    storeTable(1, 5);
    FrmTblPlan1V4& w = window();
    ASSERT_TRUE(w.loadArrangement());
    w.text1Clicked(9);
    lockStore();
    prompt.answer(Answer::Ok);
    button(w, u"CommandEnd"_s).click();
    // The click returns with the window's deletion still pending; it has to be delivered before
    // the registry is asked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(prompt.records().size(), 1u) << "the save's own message";
    EXPECT_EQ(prompt.records().back().text, texts::kEditedFileFailed);
    EXPECT_FALSE(ui::windows().isLoaded<FrmTblPlan1V4>());
    EXPECT_EQ(road, QStringList{u"opener closed"_s}) << "no ranking window";
    EXPECT_FALSE(editedBound());
}

TEST_F(SimulationDialogTest, NextSavesReleasesClosesBothWindowsAndGoesOnToTheRanking) {
    storeTable(1, 5);
    FrmTblPlan1V4& w = window();
    ASSERT_TRUE(w.loadArrangement());
    w.text1Clicked(9);
    button(w, u"CommandEnd"_s).click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(prompt.records().empty()) << "次へ asks nothing";
    EXPECT_FALSE(ui::windows().isLoaded<FrmTblPlan1V4>());
    EXPECT_EQ(road, (QStringList{u"opener closed"_s, u"ranking window"_s}));
    // Two tables are stored, the one in box 5 and the one just clicked in box 9. Table n has row 5
    // + n, so the second one's box number is in M7.
    EXPECT_EQ(at(kTblZokusei, u"K2").number(), 2);
    EXPECT_EQ(at(kTblZokusei, u"M7").number(), 9);
    EXPECT_FALSE(editedBound());
}

TEST_F(SimulationDialogTest, NextIsOffWhileNoTableIsPlacedUntilACommandEndsWithTables) {
    FrmTblPlan1V4& w = window();
    ASSERT_TRUE(w.loadArrangement());
    EXPECT_EQ(w.windowTitle(), u"席次表の配置設定"_s);
    QPushButton& next = button(w, u"CommandEnd"_s);
    EXPECT_EQ(next.text(), u"次へ"_s);
    EXPECT_EQ(button(w, u"CommandCancel"_s).text(), u"ｷｬﾝｾﾙ・戻る"_s);
    // The window has not been shown yet, so isVisible would be false for every button; isHidden
    // tells the ones hidden on purpose.
    for (const QString& notOffered : {u"CommandTblLayout"_s, u"CommandTblLayoutDisp"_s,
                                      u"CommandTblLayoutKobetu"_s, u"CommandRenketsu"_s})
        EXPECT_TRUE(button(w, notOffered).isHidden()) << notOffered.toStdString();

    EXPECT_FALSE(next.isEnabled()) << "loaded without tables";
    w.text1Clicked(1);
    EXPECT_FALSE(next.isEnabled()) << "a placed table alone does not switch it on";
    w.setCommandsEnabled(false);
    EXPECT_FALSE(button(w, u"CommandCancel"_s).isEnabled());
    // Switching the commands back on, as at the end of a command, is where the placed tables are
    // looked at: the table clicked above now counts, and the button comes on with the others.
    w.setCommandsEnabled(true);
    EXPECT_TRUE(next.isEnabled());
    EXPECT_TRUE(button(w, u"CommandCancel"_s).isEnabled());
    w.setCommandsEnabled(false);
    EXPECT_FALSE(next.isEnabled()) << "off with the other commands";
}

// The "ｷｬﾝｾﾙ・戻る" road after a table was added to the one found at the loading.
struct CancelCase {
    // Becomes the last part of the test's name, so it may hold letters and digits but no spaces.
    const char* name;
    // One answer per expected message; the length doubles as the number of messages checked.
    std::vector<Answer> answers;
    bool lockedStore; // the restore cannot write the store back
    bool left;
    // The stored table and the added one make 2; a completed restore brings the grid back to 1.
    int tablesAfter;
    int generations;
    QString lastMessage;
};

class CancelRoad : public SimulationDialogTest, public ::testing::WithParamInterface<CancelCase> {};

// The table in box 9 exists on the grid alone, so K7 must stay empty on every road. Silent
// recovery has to be off again at the end, after a failed restore too, or later restores would
// skip their question.
TEST_P(CancelRoad, SavesOnlyAWholeRestoreAndStaysOnlyWhenTheRestoreIsDeclined) {
    const CancelCase& c = GetParam();
    storeTable(1, 5);
    seatGuests(1, 11, 10);
    Arrangement& a = simulation();
    a.clickBox(9);
    if (c.lockedStore)
        lockStore();
    for (Answer answer : c.answers)
        prompt.answer(answer);
    EXPECT_EQ(a.cancelAndReturn(), c.left);
    EXPECT_EQ(prompt.records().size(), c.answers.size()) << "no further message";
    EXPECT_EQ(prompt.records().front().text, texts::kCancelConfirm);
    EXPECT_EQ(prompt.records().front().buttons, ui::Buttons::YesNo);
    EXPECT_EQ(prompt.records().front().icon, ui::Icon::Information);
    EXPECT_EQ(prompt.records().back().text, c.lastMessage);
    EXPECT_EQ(a.grid().placedCount(), c.tablesAfter);
    EXPECT_EQ(generator.runs, c.generations);
    EXPECT_EQ(generator.silentRuns, c.generations) << "the rebuild asks nothing";
    EXPECT_EQ(at(kTblZokusei, u"K7"), xl::Value()) << "the added table is never saved";
    EXPECT_EQ(at(kTblZokusei, u"U6").number(), 11) << "the seated guests stay";
    EXPECT_FALSE(a.silentRecover());
}

// "Restored" is the full road: Yes to leaving, Ok to restoring, one table left on the grid and one
// silent generation. "RestoreFails" has a third message for the failure, keeps both tables and
// generates nothing, yet still leaves.
INSTANTIATE_TEST_SUITE_P(
    Answers, CancelRoad,
    ::testing::Values(
        CancelCase{"Declined", {Answer::No}, false, false, 2, 0, texts::kCancelConfirm.toString()},
        CancelCase{"RestoreRefused",
                   {Answer::Yes, Answer::Cancel},
                   false,
                   false,
                   2,
                   0,
                   texts::kRecoverConfirm.toString()},
        CancelCase{"Restored",
                   {Answer::Yes, Answer::Ok},
                   false,
                   true,
                   1,
                   1,
                   texts::kRecoverConfirm.toString()},
        // The restore reports the closed file once; nothing is saved after it (a recorded
        // deviation: the simulation's exits after a failure), and the dialog ends all the same.
        CancelCase{"RestoreFails",
                   {Answer::Yes, Answer::Ok, Answer::Ok},
                   true,
                   true,
                   2,
                   0,
                   ui::fileClosedMessage()}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(SimulationDialogTest, AfterARefusedRestoreTheRestoreButtonAsksBothQuestionsAgain) {
    storeTable(1, 5);
    Arrangement& a = simulation();
    prompt.answer(Answer::Yes).answer(Answer::Cancel);
    EXPECT_FALSE(a.cancelAndReturn());
    // Drops the records of the cancel road, so the count below covers the restore button alone.
    prompt.clear();
    prompt.answer(Answer::Ok).answer(Answer::No);
    a.recover();
    ASSERT_EQ(prompt.records().size(), 2u);
    EXPECT_EQ(prompt.records().back().text, texts::kRecoverSeatSheet);
}

// Unlike "次へ", this road leaves the edited workbook bound and stops after closing the opener.
TEST_F(SimulationDialogTest, CancelButtonClosesBothWindowsWithoutTheRanking) {
    storeTable(1, 5);
    FrmTblPlan1V4& w = window();
    ASSERT_TRUE(w.loadArrangement());
    prompt.answer(Answer::Yes).answer(Answer::Ok);
    button(w, u"CommandCancel"_s).click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(ui::windows().isLoaded<FrmTblPlan1V4>());
    EXPECT_EQ(road, QStringList{u"opener closed"_s});
    EXPECT_TRUE(editedBound()) << "the cancel road releases nothing";
}

TEST_F(SimulationDialogTest, TheSizeFrameIsFrameAdjust1WithItsStepLabel) {
    FrmTblPlan1V4& w = window();
    const QWidget* frame = w.findChild<QWidget*>(u"FrameAdjust1"_s);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(w.findChild<QWidget*>(u"Frame5"_s), nullptr);
    // The label is searched for inside the frame, which also proves that it belongs to it.
    EXPECT_EQ(frame->findChild<QLabel*>(u"Label4"_s)->text(), u"増分=>");
    EXPECT_NE(frame->findChild<QWidget*>(u"CmdColummUp"_s), nullptr);
}

// Form_Activate: only the simulation's dialog, and only after a layout import, builds the
// seat-input sheet, once per opening.
struct ActivationCase {
    const char* name;
    // A function rather than a finished plan, so the plan is made when the test runs and not while
    // the cases are being registered.
    PlanParameters (*plan)();
    bool imported;
    int generations;
};

class FirstActivation : public SimulationDialogTest,
                        public ::testing::WithParamInterface<ActivationCase> {};

TEST_P(FirstActivation, BuildsTheSeatSheetOnceAfterALayoutImport) {
    const ActivationCase& c = GetParam();
    storeTable(1, 5);
    FrmTblPlan1V4& w = window(c.plan());
    // Set before the window is first shown, since the first activation is what acts on it.
    w.arrangement().setLayoutImported(c.imported);
    ASSERT_TRUE(w.loadArrangement());
    w.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(generator.runs, c.generations);
    w.hide();
    w.show(); // back from the design dialog
    QCoreApplication::processEvents();
    // Called directly as well, so that a repeated activation is tested even if showing the window
    // again does not bring one. The count is the total since the start and must not grow.
    w.formActivated();
    EXPECT_EQ(generator.runs, c.generations);
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, FirstActivation,
    ::testing::Values(ActivationCase{"SimulationImported", &simulationPlan, true, 1},
                      ActivationCase{"SimulationNotImported", &simulationPlan, false, 0},
                      ActivationCase{"StandardImported", &standardPlan, true, 0}),
    [](const auto& param) { return std::string(param.param.name); });

// The drawing's readiness is asked before anything else, so "check" is its one recorded call. The
// caption row 4 and table 1's row 6 stay empty, and the dialog is usable again after the message.
TEST_F(SimulationDialogTest, ARefusedDrawingWritesNoHistoryLineAndNoAttributeRow) {
    storeTable(1, 1);
    Arrangement& a = simulation();
    drawing.ready = false;
    prompt.answer(Answer::Ok);
    a.tableLayout();
    EXPECT_TRUE(history.isEmpty());
    EXPECT_EQ(at(kTblZokusei, u"CV6"), xl::Value());
    EXPECT_EQ(at(kTblZokusei, u"CV4"), xl::Value()) << "no attribute caption either";
    EXPECT_EQ(drawing.calls, QStringList{u"check"_s});
    EXPECT_TRUE(view.dialogEnabled);
}

} // namespace
