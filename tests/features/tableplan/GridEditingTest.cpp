/*
 * Edits the table grid through an Arrangement and checks the grid's state, the stored cells and
 * the messages shown. A click on an empty box places a table, or inserts one in insert mode; a
 * click on an occupied box asks for move or delete, answered here by a function that writes
 * shared.move. Prompt answers are queued before the step that needs them. Table n keeps its data
 * in row n + 5 of the store, so inserting or deleting a table shifts the rows of the later ones,
 * while a move leaves them alone.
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

namespace {

// The move-or-delete dialog answered with a confirmed move, a confirmed delete or a cancel.
std::function<void()> answerMove(tables::SharedArrangement& shared) {
    // Captures the shared state by reference, so it must outlive the returned function. The values
    // are what a confirmed move leaves: pending and remembered as the last choice, not cancelled.
    return [&shared] {
        shared.move = {true, false, true};
    };
}
std::function<void()> answerDelete(tables::SharedArrangement& shared) {
    return [&shared] {
        shared.move = {false, false, false};
    };
}

} // namespace

TEST_F(ArrangementTest, InsertMovesTheLaterTablesRowsAndKeepsTheirCounts) {
    Arrangement& a = loaded();
    for (int box : {1, 2, 3})
        a.clickBox(box);
    seatGuests(1, 101, 10);
    seatGuests(3, 301, 10);
    a.panel().insertMode = true;
    // The new table takes number 1 and the old tables 1, 2 and 3 become 2, 3 and 4. Guest 101 thus
    // goes from U6 to U7 and 301 from U8 to U9, while U6 is empty for the new table.
    a.panel().insertNumberText = u"1"_s;
    a.clickBox(5);

    EXPECT_EQ(a.grid().table(1).box, 5);
    EXPECT_EQ(a.tableLabel(2), u" 2\r\n(卓2)");
    EXPECT_TRUE(at(kTblZokusei, u"U6").isEmpty());
    EXPECT_EQ(at(kTblZokusei, u"U7"), xl::Value(101));
    EXPECT_EQ(at(kTblZokusei, u"U9"), xl::Value(301));
    EXPECT_TRUE(store().range(u"T9").hasFormula()) << "the count is rewritten as a formula";
    EXPECT_EQ(at(kTblZokusei, u"T9"), xl::Value(10));
    // The number steps on and the mode stays on, so a further click would insert right after this
    // table.
    EXPECT_EQ(a.panel().insertNumberText, u"2");
    EXPECT_TRUE(a.panel().insertMode);
}

TEST_F(ArrangementTest, DeletingASeatedTableAsksAndCancelKeepsEverything) {
    Arrangement& a = loaded();
    for (int box : {1, 2, 3, 4})
        a.clickBox(box);
    seatGuests(2, 201, 10);
    seatGuests(3, 301, 10);
    view.moveAnswer = answerDelete(shared);

    // The dialog already answers delete; this Cancel goes to the second question, asked because
    // table 2 has guests.
    prompt.answer(Answer::Cancel);
    a.clickBox(2);
    EXPECT_EQ(a.grid().tableCount(), 4);
    EXPECT_EQ(at(kTblZokusei, u"U7"), xl::Value(201));

    prompt.answer(Answer::Ok);
    a.clickBox(2);
    EXPECT_EQ(prompt.messageTexts().back(), texts::kDeleteSeatedTable);
    EXPECT_EQ(a.grid().tableCount(), 3);
    // Table 3 has become table 2, so its guest moved up from U8 to U7.
    EXPECT_EQ(at(kTblZokusei, u"U7"), xl::Value(301));
    EXPECT_TRUE(at(kTblZokusei, u"U9").isEmpty());
    EXPECT_EQ(a.panel().insertNumberText, u"2");
}

TEST_F(ArrangementTest, ACoveredBoxActsOnTheTableThatCoversIt) {
    Arrangement& a = loaded();
    a.panel().linkType = tables::LinkType::Across;
    a.panel().linkCountText = u"3"_s;
    // A link of three across from box 10 covers boxes 10, 11 and 12 as one table, with 3 * 10 = 30
    // chairs. The click on 12 below must therefore remove the whole link.
    a.clickBox(10);
    EXPECT_EQ(a.grid().chairTotal(10), 30);
    view.moveAnswer = answerDelete(shared);
    a.clickBox(12);
    EXPECT_EQ(view.moveDialogs, 1);
    EXPECT_EQ(a.grid().tableCount(), 0);
    EXPECT_EQ(a.grid().chairTotal(10), 0);
}

TEST_F(ArrangementTest, BadInsertNumberOrLinkCountIsRefusedBeforeAnythingMoves) {
    struct Case {
        const char* insertNumber;
        tables::LinkType link;
        const char* linkCount;
        QStringView message;
    };
    // With one table placed, only 1 and 2 are valid insert numbers, and a link holds at most 4
    // tables. An empty text counts as not a number.
    const Case cases[] = {{"9", tables::LinkType::Single, "2", texts::kInsertOutOfRange},
                          {"x", tables::LinkType::Single, "2", texts::kNotANumber},
                          {"1", tables::LinkType::Down, "5", texts::kLinkOutOfRange},
                          {"1", tables::LinkType::Across, "", texts::kNotANumber}};
    Arrangement& a = loaded();
    a.clickBox(1);
    seatGuests(1, 101, 10);
    for (const Case& c : cases) {
        prompt.answer(Answer::Ok);
        a.panel().insertMode = true;
        a.panel().insertNumberText = QString::fromLatin1(c.insertNumber);
        a.panel().linkType = c.link;
        a.panel().linkCountText = QString::fromLatin1(c.linkCount);
        a.clickBox(40);
        EXPECT_EQ(prompt.messageTexts().back(), c.message) << c.insertNumber << c.linkCount;
        EXPECT_EQ(a.grid().tableCount(), 1);
        // Had the rows been shifted before the check, guest 101 would now stand in U7.
        EXPECT_EQ(at(kTblZokusei, u"U6"), xl::Value(101));
    }
}

// The boxes are tested by the value typed; the whole number it rounds to is what the click takes.
TEST_F(ArrangementTest, TypedFractionsAreTestedAsTypedAndTakenAsTheirWholeNumber) {
    struct Case {
        const char* text;
        bool insert; // the insert number, else the link count
        bool accepted;
    };
    // Both the typed value and its rounding can refuse. As an insert number 2.4 fails although it
    // rounds to 2, whereas as a link count 4.4 passes as 4; 4.6 and 0.4 fail because they round to
    // 5 and 0.
    const Case cases[] = {
        {"1.4", false, true}, // a link of one table, as the original takes it
        {"4.4", false, true}, // four tables
        {"2.4", true, false}, // after one table: above 2 as typed
        {"0.6", true, true},  // before table 1
        {"1.6", true, true},  // table 2
        // Mends (decisions.md: "A typed number that rounds out of its range is refused"):
        {"4.6", false, false}, // five tables would reach past the table's columns
        {"0.4", true, false},  // table 0 would move the heading row
    };
    Arrangement& a = loaded();
    // One table on the grid makes 2 the highest insert number.
    a.clickBox(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + (c.insert ? " as the insert number" : " as links"));
        // Drops the messages of the previous case, since the whole list is compared below.
        prompt.clear();
        prompt.answer(Answer::Ok);
        a.panel().insertMode = c.insert;
        // The number not under test gets a valid value, so a refusal can only come from the typed
        // one.
        a.panel().insertNumberText = c.insert ? QString::fromLatin1(c.text) : u"1"_s;
        a.panel().linkType = c.insert ? tables::LinkType::Single : tables::LinkType::Across;
        a.panel().linkCountText = c.insert ? u"2"_s : QString::fromLatin1(c.text);
        EXPECT_EQ(c.insert ? a.checkInsertNumber() : a.checkLinkCount(), c.accepted);
        EXPECT_EQ(
            prompt.messageTexts(),
            c.accepted
                ? QStringList{}
                : QStringList{
                      (c.insert ? texts::kInsertOutOfRange : texts::kLinkOutOfRange).toString()});
    }
    // "1.4" places a link of one table.
    a.panel().insertMode = false;
    a.panel().linkType = tables::LinkType::Across;
    a.panel().linkCountText = u"1.4"_s;
    a.clickBox(20);
    ASSERT_EQ(a.grid().tableCount(), 2);
    // The link stays Across with a count of 1; it is not turned into Single.
    EXPECT_EQ(a.grid().table(2), (tables::GridTable{20, tables::LinkType::Across, 1}));
}

TEST_F(ArrangementTest, AMoveKeepsTheNumberAndRowAndWaitsForAnEmptyBox) {
    Arrangement& a = loaded();
    a.clickBox(1);
    a.clickBox(2);
    seatGuests(1, 101, 10);
    view.moveAnswer = answerMove(shared);
    // The first click only lifts table 1. The commands stay disabled until it is put down.
    a.clickBox(1);
    EXPECT_EQ(a.grid().lifted(), 1);
    EXPECT_FALSE(view.commandsEnabled);

    // One answer for each of the two refused clicks that follow: the occupied box and the box
    // without room.
    prompt.answer(Answer::Ok).answer(Answer::Ok);
    a.clickBox(2);
    EXPECT_EQ(prompt.messageTexts().back(), texts::kMovePending);
    a.panel().linkType = tables::LinkType::Down;
    a.panel().linkCountText = u"2"_s;
    // Box 135 is the last of row 15, the bottom row, so a link of two downwards has no second row.
    a.clickBox(135);
    EXPECT_EQ(prompt.messageTexts().back(), texts::kNoRoomBelow) << "the move stays pending";
    a.clickBox(20);
    EXPECT_FALSE(a.grid().lifted());
    // The table keeps number 1 but takes the link set in the panel when it is put down.
    EXPECT_EQ(a.grid().table(1), (tables::GridTable{20, tables::LinkType::Down, 2}));
    EXPECT_EQ(at(kTblZokusei, u"U6"), xl::Value(101));
    EXPECT_FALSE(shared.move.movePending);
    EXPECT_TRUE(view.commandsEnabled);
    // Two linked tables and one single: 3 * 10 = 30.
    EXPECT_EQ(a.grid().chairTotal(10), 30);
}

TEST_F(ArrangementTest, SavingDuringAMovePutsTheLiftedTableBack) {
    Arrangement& a = loaded();
    a.clickBox(7);
    view.moveAnswer = answerMove(shared);
    a.clickBox(7);
    // Saves with the table still lifted. K2 holds the number of tables and M6 the box of table 1,
    // so 1 and 7 show it back in its old place.
    ASSERT_TRUE(a.save());
    EXPECT_FALSE(a.grid().lifted());
    EXPECT_EQ(at(kTblZokusei, u"K2"), xl::Value(1));
    EXPECT_EQ(at(kTblZokusei, u"M6"), xl::Value(7));
    EXPECT_FALSE(shared.move.movePending);
}

TEST_F(ArrangementTest, EndDuringAMoveStoresTheLiftedTableWhereItStood) {
    Arrangement& a = loaded();
    a.clickBox(7);
    a.clickBox(8);
    view.moveAnswer = answerMove(shared);
    a.clickBox(7);
    ASSERT_EQ(a.grid().lifted(), 1);
    prompt.answer(Answer::Ok);
    EXPECT_TRUE(a.end());
    // Both tables are counted, and the lifted one keeps its number: box 7 in the row of table 1,
    // box 8 in that of table 2.
    EXPECT_EQ(at(kTblZokusei, u"K2"), xl::Value(2));
    EXPECT_EQ(at(kTblZokusei, u"M6"), xl::Value(7));
    EXPECT_EQ(at(kTblZokusei, u"M7"), xl::Value(8));
    EXPECT_FALSE(shared.move.movePending);
}

// A mend (decisions.md: "A row shift or a change of form is stored by End").
TEST_F(ArrangementTest, ARowShiftFollowedByEndIsStored) {
    Arrangement& a = loaded();
    // No table is touched, so the shift alone has to make End store. Row 3 has its flag in W2,
    // after U2 and V2 for rows 1 and 2, written as text.
    a.toggleRowShift(3);
    prompt.answer(Answer::Ok);
    EXPECT_TRUE(a.end());
    EXPECT_EQ(prompt.messageTexts().front(), texts::kEndConfirm);
    EXPECT_EQ(at(kTblZokusei, u"W2"), xl::Value(u"1"_s));
}

TEST_F(ArrangementTest, RowsWithADownLinkRefuseToShift) {
    Arrangement& a = loaded();
    a.panel().linkType = tables::LinkType::Down;
    a.panel().linkCountText = u"2"_s;
    // The link covers boxes 10 and 19, in rows 2 and 3. Row 3 is refused although the link starts
    // above it; row 4 is free to shift.
    a.clickBox(10);
    prompt.answer(Answer::Ok).answer(Answer::Ok);
    a.toggleRowShift(3);
    EXPECT_EQ(prompt.messageTexts().back(), texts::kDownLinkNoShift);
    EXPECT_FALSE(a.grid().rowShifted(3));
    a.toggleRowShift(4);
    EXPECT_TRUE(a.grid().rowShifted(4));
    // A single down link anywhere blocks the change of form, as that would shift rows throughout
    // the grid.
    a.cycleForm();
    EXPECT_EQ(prompt.messageTexts().back(), texts::kDownLinkNoFormChange);
}

TEST_F(ArrangementTest, TheFormCyclesAndStoresItsFlagsAtOnce) {
    Arrangement& a = loaded();
    // A shift made by hand, which the first change of form must replace: V2 is expected to be 0
    // after it.
    a.toggleRowShift(2);
    const char* expected[] = {"1", "0", "0"}; // row 1 under 正餐型１, ２ and 配列型
    const char* row2[] = {"0", "1", "0"};
    // The cells are read right after each step with no save between, which shows that cycleForm()
    // stores the flags itself. Each step asks first, hence one answer per round.
    for (int k = 0; k < 3; ++k) {
        prompt.answer(Answer::Ok);
        a.cycleForm();
        EXPECT_EQ(at(kTblZokusei, u"U2"), xl::Value(QString::fromLatin1(expected[k])));
        EXPECT_EQ(at(kTblZokusei, u"V2"), xl::Value(QString::fromLatin1(row2[k])));
    }
    EXPECT_EQ(a.form(), tables::ArrangementForm::Rows);
    // A refused question leaves the form as it was.
    prompt.answer(Answer::Cancel);
    a.cycleForm();
    EXPECT_EQ(a.form(), tables::ArrangementForm::Rows);
}
