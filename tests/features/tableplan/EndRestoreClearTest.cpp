/*
 * Drives the end, restore and clear commands of an arrangement without its window. A test first
 * puts tables, guests or block names into the workbook, then loads the arrangement, clicks boxes
 * and queues the planner's answers. The answers must be queued before the command is called,
 * because the command asks its questions while it runs and takes them in order. The outcome is
 * read from three places: the grid, the cells of the table sheet and the counters of the
 * seat-sheet generator.
 */
#include "ArrangementFixture.h"
#include "features/tableplan/ArrangementTexts.h"
#include "ui/kit/WindowTexts.h"
#include "xl/model/Names.h"
#include "xl/model/PageLayout.h"
#include "xl/model/PageSetup.h"
#include "xl/model/Range.h"

using namespace Qt::StringLiterals;
using namespace tableplan;
using namespace tableplan_testing;
using binding::names::kKihonWedding;
using binding::names::kShikijo;
using binding::names::kTblZokusei;
using ui::Answer;

TEST_F(ArrangementTest, EndWithoutChangesAsksNothingAndReleases) {
    Arrangement& a = loaded();
    EXPECT_TRUE(a.end());
    EXPECT_TRUE(prompt.records().empty());
    EXPECT_FALSE(bindings.edited.isBound(binding::Sheet::TblZokusei));
}

// The stored table 1 at box 5 is the opening and the click on box 30 adds table 2. Cancel declines
// the save and Ok accepts the restore, so the count falls from 2 back to 1. The rebuild that
// follows adds no question.
TEST_F(ArrangementTest, EndCancelRestoresTheOpeningAndRebuildsWithoutAsking) {
    storeTable(1, 5);
    Arrangement& a = loaded();
    a.clickBox(30);
    prompt.answer(Answer::Cancel).answer(Answer::Ok);
    EXPECT_TRUE(a.end());
    EXPECT_EQ(generator.silentRuns, 1);
    EXPECT_EQ(a.grid().tableCount(), 1);
    EXPECT_EQ(at(kTblZokusei, u"K2"), xl::Value(1));
    EXPECT_EQ(at(kTblZokusei, u"M6"), xl::Value(5));
}

// The second Cancel declines the restore as well, so end() returns false and the clicked table
// stays on the grid.
TEST_F(ArrangementTest, EndCancelThenCancelStaysOpenWithTheGridAsItWas) {
    Arrangement& a = loaded();
    a.clickBox(30);
    prompt.answer(Answer::Cancel).answer(Answer::Cancel);
    EXPECT_FALSE(a.end());
    EXPECT_EQ(a.grid().tableCount(), 1);
    EXPECT_FALSE(a.silentRecover());
    EXPECT_EQ(generator.runs, 0);
}

TEST_F(ArrangementTest, RestoreAsksTwiceAndNoLeavesTheSeatSheet) {
    storeTable(1, 5);
    Arrangement& a = loaded();
    a.clickBox(9);
    // The save writes a count of 2 to the sheet, so K2 can only be 1 again if the restore also
    // writes the opening back to the workbook.
    ASSERT_TRUE(a.save());
    prompt.answer(Answer::Ok).answer(Answer::No);
    a.recover();
    EXPECT_EQ(a.grid().tableCount(), 1) << "the opening, not the save";
    EXPECT_EQ(at(kTblZokusei, u"K2"), xl::Value(1));
    EXPECT_EQ(generator.runs, 0);
}

TEST_F(ArrangementTest, RestoreOfADamagedBackupChangesNothing) {
    storeTable(1, 5);
    Arrangement& a = loaded();
    a.clickBox(9);
    // Table n stands in row n + 5, so M6 holds the box of table 1 and M1006 is its backup 1000
    // rows lower. The text replaces the number only after the load, so the load itself still meets
    // an intact sheet.
    store().range(u"M1006").setLiteral(u"kaputt"_s);
    prompt.answer(Answer::Ok).answer(Answer::Ok);
    a.recover();
    // Two tables are the stored one at box 5 and the clicked one at box 9: a restore that fails
    // leaves the unsaved click in place too.
    EXPECT_EQ(a.grid().tableCount(), 2);
    EXPECT_EQ(at(kTblZokusei, u"M6"), xl::Value(5));
}

// The clear works in two steps: the first Ok empties the grid and the count in K2, and the second
// question decides about the seated guests. After the Cancel, guest 11 is still in U6, the first
// seat of table 1.
TEST_F(ArrangementTest, ClearWithCancelOnTheSecondQuestionEmptiesOnlyTheGrid) {
    storeTable(1, 5);
    seatGuests(1, 11, 10);
    Arrangement& a = loaded();
    prompt.answer(Answer::Ok).answer(Answer::Cancel);
    EXPECT_EQ(a.tableCountText(), u" 1");
    a.allClear();
    EXPECT_EQ(a.grid().tableCount(), 0);
    // A cleared count reads "0" without the leading space that a count has after a click, such as
    // " 1" table and " 10" chairs below.
    EXPECT_EQ(a.tableCountText(), u"0");
    EXPECT_EQ(a.chairCountText(), u"0");
    EXPECT_TRUE(tables::textOf(at(kTblZokusei, u"K2")).isEmpty());
    EXPECT_EQ(at(kTblZokusei, u"U6"), xl::Value(11));
    a.clickBox(3);
    EXPECT_EQ(a.tableCountText(), u" 1");
    EXPECT_EQ(a.chairCountText(), u" 10");
}

TEST_F(ArrangementTest, ClearAndRestoreAnsweredCancelFirstChangeNothing) {
    storeTable(1, 5);
    Arrangement& a = loaded();
    a.clickBox(9);
    prompt.answer(Answer::Cancel);
    a.allClear();
    prompt.answer(Answer::Cancel);
    a.recover();
    EXPECT_EQ(a.grid().tableCount(), 2);
    EXPECT_EQ(at(kTblZokusei, u"K2"), xl::Value(1));
    // Both commands return early here, and the view must still accept commands afterwards.
    EXPECT_TRUE(view.commandsEnabled);
}

TEST_F(ArrangementTest, RestoreAnsweredYesRebuildsTheSeatSheet) {
    storeTable(1, 5);
    Arrangement& a = loaded();
    a.clickBox(9);
    prompt.answer(Answer::Ok).answer(Answer::Yes);
    a.recover();
    // The generator counts its two ways of running apart: a restore answered Yes adds to runs,
    // while the one inside end() adds to silentRuns.
    EXPECT_EQ(generator.runs, 1);
    EXPECT_EQ(generator.silentRuns, 0);
    EXPECT_EQ(a.grid().tableCount(), 1);
    EXPECT_EQ(prompt.messageTexts(), (QStringList{texts::kRecoverConfirm.toString(),
                                                  texts::kRecoverSeatSheet.toString()}));
}

// A recorded deviation (docs/decisions.md, "The clear deletes every table block name"): every
// block name goes, its parts' names, those beyond a gap and those above 121 too, so that no name
// of the emptied sheet passes for a table's block.
TEST_F(ArrangementTest, ClearDeletesEveryTableBlockName) {
    storeTable(1, 5);
    seatGuests(1, 11, 10);
    nameBlock(u"TblArea1"_s, 20, 3);
    nameBlock(u"TblArea3"_s, 40, 3);
    nameBlock(u"TblArea3.2"_s, 40, 29);
    nameBlock(u"TblArea130"_s, 60, 3);
    // This name covers the same rows as TblArea130 but must survive, so the deletion has to go by
    // the name and not by the place it refers to.
    nameBlock(u"Other"_s, 60, 3);
    Arrangement& a = loaded();
    prompt.answer(Answer::Ok).answer(Answer::Ok);
    a.allClear();
    for (QStringView name : {u"TblArea1", u"TblArea3", u"TblArea3.2", u"TblArea130"})
        EXPECT_FALSE(edited->names().find(name.toString())) << name.toString().toStdString();
    EXPECT_TRUE(edited->names().find(u"Other"_s));
    EXPECT_TRUE(at(kTblZokusei, u"U6").isEmpty());
    EXPECT_EQ(a.panel().insertNumberText, u"1");
}

// End on a save that keeps failing: the failure is told once and the dialog ends with the
// workbooks released, in every dialog of the family, so that the planner is never kept in it.
class FailingSaveAtEnd : public ArrangementTest,
                         public ::testing::WithParamInterface<PlanParameters (*)()> {};

TEST_P(FailingSaveAtEnd, IsReportedOnceAndTheDialogStillEnds) {
    // Built here and not through loaded(), because the plan is the test's parameter.
    Arrangement a(GetParam()(), bindings, shared, collaborators());
    a.setView(&view);
    ASSERT_TRUE(a.load());
    a.clickBox(1);
    // The sheet goes after the load and the click, so that the load succeeds and there is a change
    // to save when end() meets the missing sheet.
    edited->sheet(kKihonWedding.toString())->deleteSheet();
    prompt.answer(Answer::Ok).answer(Answer::Ok);
    EXPECT_TRUE(a.end());
    EXPECT_EQ(prompt.messageTexts().back(), texts::kEditedFileFailed);
    EXPECT_FALSE(bindings.edited.isBound(binding::Sheet::TblZokusei));
    // A save after the end is refused without a message of its own: the count below stays at 1.
    EXPECT_FALSE(a.save());
    EXPECT_EQ(prompt.messageTexts().count(texts::kEditedFileFailed.toString()), 1);
}

// The parameters are function pointers, so each plan is built only when it is called. The form
// name becomes the suffix of the test's name, which GoogleTest requires to be unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Dialogs, FailingSaveAtEnd,
                         ::testing::Values(&standardPlan, &largeGridPlan, &olderPlan),
                         [](const auto& param) { return param.param().formName.toStdString(); });

// End, Cancel and a restore that fails (its backup damaged): the changes the planner cancelled
// are not saved, and the dialog ends. Saving nothing is a recorded deviation (docs/decisions.md,
// "End leaves an arrangement dialog also when its save fails").
TEST_F(ArrangementTest, EndCancelWithAFailingRestoreSavesNothingAndEnds) {
    storeTable(1, 5);
    Arrangement& a = loaded();
    a.clickBox(9);
    store().range(u"M1006").setLiteral(u"kaputt"_s);
    // The answers are Cancel for the save, Ok for the restore and Ok for the message about its
    // failure.
    prompt.answer(Answer::Cancel).answer(Answer::Ok).answer(Answer::Ok);
    EXPECT_TRUE(a.end());
    EXPECT_EQ(prompt.messageTexts().back(), ui::fileClosedMessage());
    EXPECT_EQ(at(kTblZokusei, u"K2"), xl::Value(1)) << "the added table is not saved";
    // Row 7 belongs to table 2, the one clicked at box 9 and never written.
    EXPECT_TRUE(at(kTblZokusei, u"M7").isEmpty());
    EXPECT_FALSE(bindings.edited.isBound(binding::Sheet::TblZokusei));
}
