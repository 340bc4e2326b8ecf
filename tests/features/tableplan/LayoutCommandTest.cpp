/*
 * Runs the layout command of a loaded arrangement against a test drawing that records its calls
 * and can be told to refuse or fail. A layout test fills the stored sheets, loads the dialog,
 * queues the answers the prompts will take and calls tableLayout; the recorded calls, cells,
 * history and view state then show how far the run came. The calls follow one order, check, clear,
 * head, guests and, with seat numbers shown, chairs, so a short list tells where a run stopped.
 * The last two tests leave the layout: one empties each collaborator in turn before a dialog is
 * built, the other opens the neighbouring dialogs.
 */
#include "ArrangementFixture.h"
#include "features/tableplan/ArrangementTexts.h"
#include "ui/kit/WindowTexts.h"
#include "xl/model/Names.h"
#include "xl/model/PageLayout.h"
#include "xl/model/PageSetup.h"
#include "xl/model/Range.h"

#include <stdexcept>
#include <utility>

using namespace Qt::StringLiterals;
using namespace tableplan;
using namespace tableplan_testing;
using binding::names::kKihonWedding;
using binding::names::kShikijo;
using binding::names::kTblZokusei;
using ui::Answer;

// The layout empties the table and chair rows before it stores the arrangement again; the
// seated guests and the simulation's sides and ranks stay, a mend (decisions.md: "The layout's
// clear keeps the seated guests and the simulation's ranks").
TEST_F(ArrangementTest, LayoutEmptiesTheTableRowsButKeepsTheGuestsAndTheRanks) {
    storeTable(1, 1);
    seatGuests(1, 11, 10);
    store().range(u"DE6").setLiteral(u"新郎"_s);
    store().range(u"A6").setValue(1);
    store().range(u"B2").setValue(3);
    // A table's row is its number + 5, so row 9 is table 4's while only table 1 is placed. The
    // value shows that the clear reaches past the rows in use.
    store().range(u"CV9").setValue(12); // an attribute of a table the arrangement no longer has
    store().range(u"DO400").setValue(1);
    xl::Worksheet& chairs = sheet(binding::names::kIsuZokusei);
    chairs.range(u"B2").setValue(30);
    chairs.range(u"G9000").setValue(1);
    Arrangement& a = loaded();
    prompt.answer(Answer::Ok).answer(Answer::Ok); // the question, the end
    a.tableLayout();
    // No "chairs" call comes here because the test leaves seatNumbersShown alone; the tests that
    // set it to 1 get one.
    EXPECT_EQ(drawing.calls, (QStringList{u"check"_s, u"clear"_s, u"head"_s, u"guests"_s}));
    for (QStringView cell : {u"A6", u"B2", u"CV9", u"DO400"})
        EXPECT_TRUE(at(kTblZokusei, cell).isEmpty()) << cell.toString().toStdString();
    EXPECT_TRUE(chairs.range(u"B2").value().isEmpty());
    EXPECT_TRUE(chairs.range(u"G9000").value().isEmpty());
    EXPECT_EQ(at(kTblZokusei, u"U6"), xl::Value(11));
    // DE lies between CV and DO, which were both emptied above, so clearing the whole span as one
    // block would lose the sides.
    EXPECT_EQ(at(kTblZokusei, u"DE6"), xl::Value(u"新郎"_s));
    EXPECT_EQ(at(kTblZokusei, u"M6"), xl::Value(1)) << "the arrangement is stored again";
    ASSERT_EQ(history.size(), 1);
    EXPECT_EQ(history[0], u"「5.ﾃｰﾌﾞﾙﾚｲｱｳﾄ」シートに描画しました。・ﾃｰﾌﾞﾙ数:1　椅子の数:10");
    // A mend: the end is told (the original said nothing after a drawing a large event makes
    // long).
    EXPECT_EQ(prompt.records().back().text, texts::kLayoutDone.toString());
    EXPECT_EQ(prompt.records().back().icon, ui::Icon::Information);
    EXPECT_EQ(at(kTblZokusei, u"CV4"), xl::Value(u"椅子総数"_s));
    EXPECT_TRUE(view.dialogEnabled);
    EXPECT_TRUE(view.commandsEnabled);
    EXPECT_EQ(app.calculation(), xl::Calculation::Automatic);
}

TEST_F(ArrangementTest, LayoutWritesEveryTableItsAttributesAndTheHeadTable) {
    storeTable(1, 1);
    // Table 2 starts at box 2 as a link of two tables across; at ten chairs a table, CV7 comes to
    // 2 × 10 = 20.
    storeTable(2, 2, 2, 2);
    store().range(u"CX6").setLiteral(u"3.角まるめテーブル"_s);
    store().range(u"CY2").setValue(2500);
    // This name is what gives the head table its four seats in CV5.
    sheet(kKihonWedding).range(u"D9").setLiteral(u"山田"_s);
    shared.drawingPage.tableColor = u"H00FFFF"_s;
    Arrangement& a = loaded();
    prompt.answer(Answer::Ok).answer(Answer::Ok); // the question, the end
    a.tableLayout();
    EXPECT_EQ(at(kTblZokusei, u"CX6"), xl::Value(u"3.角まるめテーブル"_s)) << "a set cell wins";
    // CX7 was empty before the run, so table 2 gets the shape worked out for its link, where table
    // 1 keeps the stored one.
    EXPECT_EQ(at(kTblZokusei, u"CX7"), xl::Value(u"4.丸長テーブル"_s));
    EXPECT_EQ(at(kTblZokusei, u"CV7"), xl::Value(20));
    EXPECT_EQ(at(kTblZokusei, u"DC7"), xl::Value(u"H00FFFF"_s));
    EXPECT_EQ(at(kTblZokusei, u"CY2"), xl::Value(2500));
    EXPECT_FLOAT_EQ(shared.drawingPage.spacingX, 2500) << "the main window's box follows";
    EXPECT_EQ(at(kTblZokusei, u"CV5"), xl::Value(4)) << "a go-between seats four";
    EXPECT_EQ(at(kTblZokusei, u"CV1"), xl::Value(u"高砂開始Ｙ"_s));
    // The shared tables are indexed by table number, so [2] is table 2.
    EXPECT_EQ(shared.tables[2].name, u"卓2");
}

TEST_F(ArrangementTest, ALayoutStoredInCentimetresDrawsTheSameSizeInMillimetres) {
    storeTable(1, 1);
    store().range(u"CU2").setLiteral(u"cm"_s);
    store().range(u"CY2").setValue(250);
    store().range(u"CY6").setValue(180);
    store().range(u"CZ6").setValue(90);
    // Unit 0 is millimetres, as CU2 shows at the end, while the store says cm. Each stored length
    // is therefore multiplied by ten: 250 to 2500, 180 to 1800 and 90 to 900.
    shared.lengthUnit = 0;
    Arrangement& a = loaded();
    prompt.answer(Answer::Ok).answer(Answer::Ok); // the question, the end
    a.tableLayout();
    EXPECT_FLOAT_EQ(shared.drawingPage.spacingX, 2500);
    EXPECT_FLOAT_EQ(shared.tables[1].width, 1800);
    EXPECT_FLOAT_EQ(shared.tables[1].depth, 900);
    // The unit cell has to change together with the lengths: with cm left beside millimetre
    // values, the next layout would scale them by ten again.
    EXPECT_EQ(at(kTblZokusei, u"CU2"), xl::Value(u"mm"_s));
}

TEST_F(ArrangementTest, AFailingDrawingLeavesTheDialogOpenAndEnabled) {
    storeTable(1, 1);
    Arrangement& a = loaded();
    drawing.failGuests = true;
    // The second answer goes to the failure message, which comes in place of the closing one.
    prompt.answer(Answer::Ok).answer(Answer::Ok);
    a.tableLayout();
    EXPECT_EQ(prompt.messageTexts().back(), ui::fileClosedMessage());
    EXPECT_TRUE(view.dialogEnabled);
    EXPECT_TRUE(view.commandsEnabled);
    EXPECT_FALSE(view.layoutMessageShown);
    // Screen updating and calculation belong to the whole application, so a failed run that left
    // them changed would affect work outside this dialog.
    EXPECT_TRUE(app.screenUpdating());
    EXPECT_EQ(app.calculation(), xl::Calculation::Automatic);
    EXPECT_TRUE(history.isEmpty());
}

TEST_F(ArrangementTest, AFailingSaveStopsTheLayoutBeforeAnythingIsDrawn) {
    storeTable(1, 1);
    Arrangement& a = loaded();
    a.clickBox(2);
    // The first sheet, where the save writes its count, goes while the old drawing is cleared.
    drawing.onClear = [this] {
        edited->sheet(kKihonWedding.toString())->deleteSheet();
    };
    prompt.answer(Answer::Ok).answer(Answer::Ok);
    a.tableLayout();
    // The list ending at "clear" shows that the save runs after the old drawing is cleared and
    // before the head table is drawn.
    EXPECT_EQ(drawing.calls, (QStringList{u"check"_s, u"clear"_s}));
    EXPECT_EQ(prompt.messageTexts().back(), texts::kEditedFileFailed);
    EXPECT_TRUE(history.isEmpty());
    EXPECT_TRUE(at(kTblZokusei, u"CV6").isEmpty()) << "no attributes written after the failure";
    EXPECT_TRUE(view.dialogEnabled);
    EXPECT_TRUE(view.commandsEnabled);
    EXPECT_FALSE(view.layoutMessageShown);
    EXPECT_EQ(app.calculation(), xl::Calculation::Automatic);
}

// A mend (decisions.md: "The layout's history line follows a complete drawing").
TEST_F(ArrangementTest, ARefusedDrawingWritesNoHistoryAndClearsNothing) {
    storeTable(1, 1);
    store().range(u"A6").setValue(1);
    Arrangement& a = loaded();
    drawing.ready = false;
    prompt.answer(Answer::Ok);
    a.tableLayout();
    EXPECT_TRUE(history.isEmpty());
    // A6 is among the cells a full run empties, so its surviving value shows that the refusal came
    // before the clear.
    EXPECT_EQ(at(kTblZokusei, u"A6"), xl::Value(1));
    EXPECT_EQ(drawing.calls, QStringList{u"check"_s});
}

// A mend (decisions.md: "The layout's history line follows a complete drawing").
TEST_F(ArrangementTest, ADrawingRefusedWhileDrawingWritesNoHistory) {
    struct Case {
        bool refuseHead;
        bool refuseGuests;
        QStringList calls;
    };
    // A refused head table does not hold back the guest tables or their chairs, but refused guest
    // tables leave no chairs to give attributes to. Either refusal makes the drawing incomplete,
    // so neither run may write history.
    const Case cases[] = {
        {true, false, {u"check"_s, u"clear"_s, u"head"_s, u"guests"_s, u"chairs"_s}},
        {false, true, {u"check"_s, u"clear"_s, u"head"_s, u"guests"_s}},
    };
    storeTable(1, 1);
    Arrangement& a = loaded();
    // Without this the "chairs" call would be missing from every run, and the two cases could not
    // be told apart by it.
    shared.seatNumbersShown = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.refuseHead ? "head table refused" : "guest tables refused");
        // One dialog serves all the runs, so the recorded calls and both refusal flags are set
        // anew each time.
        drawing.calls.clear();
        drawing.refuseHead = c.refuseHead;
        drawing.refuseGuests = c.refuseGuests;
        prompt.answer(Answer::Ok);
        a.tableLayout();
        EXPECT_EQ(drawing.calls, c.calls) << "chair attributes only on drawn guest tables";
        EXPECT_TRUE(history.isEmpty());
        EXPECT_NE(prompt.messageTexts().back(), texts::kLayoutDone) << "a refused drawing";
        EXPECT_TRUE(view.dialogEnabled);
        EXPECT_EQ(app.calculation(), xl::Calculation::Automatic);
    }
    // Once every part is drawn, the chairs get their attributes and the history its line.
    drawing.calls.clear();
    drawing.refuseHead = drawing.refuseGuests = false;
    prompt.answer(Answer::Ok).answer(Answer::Ok); // the question, the end
    a.tableLayout();
    EXPECT_EQ(drawing.calls,
              (QStringList{u"check"_s, u"clear"_s, u"head"_s, u"guests"_s, u"chairs"_s}));
    // The history is not cleared between runs, so a single line also confirms that the refused
    // ones added none.
    EXPECT_EQ(history.size(), 1);
}

// Every build fills every part the dialog reaches: an empty one is refused where the dialog is
// built, not when a command reaches it.
TEST_F(ArrangementTest, AnEmptyCollaboratorIsRefusedWhereTheDialogIsBuilt) {
    using Emptied = void (*)(tableplan::Collaborators&);
    // Each lambda captures nothing and so converts to the plain function pointer. The loop checks
    // just the parts listed, so a new required collaborator needs its own entry.
    const std::pair<const char*, Emptied> cases[] = {
        {"generator",
         [](tableplan::Collaborators& c) {
             c.generator = nullptr;
         }},
        {"drawing",
         [](tableplan::Collaborators& c) {
             c.drawing = nullptr;
         }},
        {"design dialog",
         [](tableplan::Collaborators& c) {
             c.openDesignDialog = {};
         }},
        {"spacing guide",
         [](tableplan::Collaborators& c) {
             c.openSpacingGuide = {};
         }},
        {"per-table dialog",
         [](tableplan::Collaborators& c) {
             c.openPerTableDialog = {};
         }},
        {"opener",
         [](tableplan::Collaborators& c) {
             c.closeOpener = {};
         }},
        {"status window",
         [](tableplan::Collaborators& c) {
             c.hideStatusWindow = {};
         }},
        {"history",
         [](tableplan::Collaborators& c) {
             c.appendHistory = {};
         }},
        {"chairs box",
         [](tableplan::Collaborators& c) {
             c.showChairsPerTable = {};
         }},
        {"arrangement list",
         [](tableplan::Collaborators& c) {
             c.selectFirstArrangement = {};
         }},
        {"next window",
         [](tableplan::Collaborators& c) {
             c.openNext = {};
         }},
    };
    // The full set must build first; otherwise the throws below could have another cause than the
    // emptied part.
    EXPECT_NO_THROW(Arrangement(standardPlan(), bindings, shared, collaborators()));
    for (const auto& [part, empty] : cases) {
        // A fresh set each round keeps exactly one part empty, and the constructor takes the set
        // by move.
        tableplan::Collaborators c = collaborators();
        empty(c);
        EXPECT_THROW(Arrangement(standardPlan(), bindings, shared, std::move(c)),
                     std::invalid_argument)
            << part;
    }
}

TEST_F(ArrangementTest, TheDialogsOfOtherPartsOpenFromTheirCommands) {
    Arrangement& a = loaded();
    // Drops whatever loading recorded, so that the list holds the three commands alone, in the
    // order they were called.
    reached.clear();
    prompt.answer(Answer::Ok); // the per-table settings' question
    a.openDesign();
    a.openPerTableSettings();
    a.openSpacingGuide();
    EXPECT_EQ(reached, (QStringList{u"design"_s, u"per-table settings"_s, u"spacing guide"_s}));
}
