/*
 * Runs the simulation's ranking without its window, from loading the stored arrangement over
 * ranking, undoing, drawing and resetting to cancelling or ending. The tests call load() first,
 * then usually firstActivation(), then click boxes, and read the outcome from the store sheet, the
 * board and the recording drawing and view. Answers are queued on the scripted prompt before the
 * call that asks for them. The last test carries a saved layout file into a second event and
 * expects the same drawing there.
 */
#include "SimLayoutFixture.h"
#include "features/simlayout/SimLayoutTexts.h"
#include "support/LibreOffice.h"
#include "ui/kit/WindowTexts.h"
#include "workbook/binding/SheetNames.h"
#include "xl/io/XlsxFileHandler.h"
#include "xl/model/Names.h"
#include "xl/model/Range.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;
using namespace simlayout;
using binding::names::kKihonWedding;
using binding::names::kShikijo;
using ui::Answer;

namespace simlayout_testing {
namespace {

// Table t has row t + 5, and columns 109 and 110 are DE (side) and DF (rank). Table 1 with 新郎 in
// DE6 and 1 in DF6 gives "新郎1".
QStringList sidesAndRanks(xl::Worksheet& store, int tables) {
    QStringList s;
    for (int t = 1; t <= tables; ++t)
        s << store.cells(t + 5, 109).text() + store.cells(t + 5, 110).text();
    return s;
}

// Tables 1 to 3 single in boxes 1 to 3, table 4 across two boxes from box 5; 8 seats; two
// tables a side.
class RankingTest : public SimLayoutTest {
protected:
    RankingTest() { arrange(event, {1, 2, 3, -5}, 8, 2, 2); }
    // Ranks groom 1, bride 2, groom 3 (which completes the groom's side), bride 5.
    void rankAll() {
        // The clicks alternate between the sides, so the outcome is 新郎1, 新婦1, 新郎2, 新婦2 for tables
        // 1 to 4.
        ranking().clickBox(1);
        ranking().selectSide(Side::Bride);
        ranking().clickBox(2);
        ranking().selectSide(Side::Groom);
        prompt.answer(Answer::Ok); // the groom's side is done
        ranking().clickBox(3);
        // The completed groom's side has moved the selection to the bride, so no selectSide is
        // needed here.
        ranking().clickBox(5);
    }
    // draw() asks before it starts, so the Ok must already be queued.
    void drawNow() {
        prompt.answer(Answer::Ok);
        ranking().draw();
    }
};

TEST_F(RankingTest, RanksBothSidesUndoesAcrossASideChangeAndDraws) {
    ASSERT_TRUE(ranking().load());
    ranking().firstActivation(false);
    EXPECT_FALSE(ranking().drawEnabled());
    EXPECT_FALSE(ranking().endEnabled());
    ranking().clickBox(1);
    ranking().selectSide(Side::Bride);
    ranking().clickBox(2);
    EXPECT_TRUE(ranking().drawEnabled());
    // The groom's table was ranked before the side changed. Undo follows the order of the clicks,
    // not the selected side.
    ranking().undo(); // the bride's rank goes, the groom's stays
    EXPECT_EQ(ranking().board().counterText(Side::Groom), u" 1/ 2"_s);
    EXPECT_EQ(ranking().board().counterText(Side::Bride), u" 0/ 2"_s);
    // Without a rank on the bride's side the drawing is closed again.
    EXPECT_FALSE(ranking().drawEnabled());
    ranking().clickBox(2);
    ranking().selectSide(Side::Groom);
    prompt.answer(Answer::Ok);
    ranking().clickBox(3);
    EXPECT_EQ(prompt.messageTexts().last(),
              ui::joinLines({texts::kGroomSideDoneLine1.toString(), QString(),
                             texts::kGroomSideDoneLine2.toString()}));
    EXPECT_EQ(ranking().board().selected(), Side::Bride);
    ranking().clickBox(5);
    EXPECT_EQ(ranking().board().box(5).text, u"新婦2"_s);

    store().range(u"U6").setValue(1001); // a seated guest
    store().range(u"A300").setValue(1);  // a record of an earlier drawing beyond its count
    drawNow();
    // The two cells set above show where the clearing ends: the old record in A300 goes, the guest
    // in U6 stays.
    EXPECT_TRUE(store().range(u"A300").value().isEmpty()) << "the table rows are emptied";
    EXPECT_EQ(drawing.clears, 1);
    EXPECT_EQ(drawing.headDrawings, 1);
    EXPECT_EQ(drawing.guestDrawings, 1);
    EXPECT_EQ(drawing.chairApplies, 1);
    EXPECT_TRUE(ranking().endEnabled());
    EXPECT_TRUE(ranking().commandsEnabled());
    // The ranks reach the sheet with the drawing, one text per table in table order.
    EXPECT_EQ(sidesAndRanks(store(), 4),
              (QStringList{u"新郎1"_s, u"新婦1"_s, u"新郎2"_s, u"新婦2"_s}));
    // What the drawing found: the arrangement, the attributes and the side of each table.
    ASSERT_EQ(drawing.drawnRows.size(), 4);
    // The first eight fields are K to R, the other eleven CV to DF. Table 1 starts its second part
    // with 8 chairs and ends with its side and rank, 新郎 and 1.
    EXPECT_EQ(
        drawing.drawnRows[0],
        u"1|卓1|1|1|1|1|1|1|8|0|1.丸テーブル|1800|1800|0|1.時計回り|HEEEEAF|HEBCE87|新郎|1"_s);
    // Table 4 sits in box 5 and spans two boxes, so it has 16 chairs instead of 8. Its two colours
    // are the bride's, unlike those of table 1.
    EXPECT_EQ(drawing.drawnRows[3], u"4|卓4|5|1|5|2|2|6|16|4|4.丸長テーブル|1800|900|0|2.時計回り|"
                                    u"HFEB6FE|HC080FF|新婦|2"_s);
    // The seated guests stay, a mend (decisions.md: "The layout's clear keeps the seated guests
    // and the simulation's ranks").
    EXPECT_EQ(store().range(u"U6").value().number(), 1001) << "the seated guests stay";
    EXPECT_EQ(store().range(u"CV4").text(), u"椅子総数"_s);
    EXPECT_EQ(store().range(u"DF4").text(), u"順位"_s);
    // The drawing also records the number of tables in the event's basic settings.
    EXPECT_EQ(event.sheet(kKihonWedding).range(u"I18").value().number(), 4);
    // The chair number in the history is the seats per table, not the total of all tables.
    EXPECT_EQ(history,
              QStringList{u"「5.ﾃｰﾌﾞﾙﾚｲｱｳﾄ」シートに描画しました。・ﾃｰﾌﾞﾙ数:4　椅子の数:8"_s});
}

TEST_F(RankingTest, LoadCopiesTheSeatedGuestsAndBacksTheStoreUp) {
    // A one-row design's blocks, as the seat-input generator records and names them.
    store().range(u"N2").setValue(1);
    store().range(u"DD2").setValue(1);
    store().range(u"DE2").setValue(0);
    xl::Worksheet& seats = event.sheet(binding::names::kSekiji);
    // The name TblArea1 tells the load where the block of table 1 lies. No such name exists for
    // table 2, so its row stays empty.
    event.book->names().add(u"TblArea1"_s, u"='3.席次入力'!$C$20:$AA$34"_s);
    seats.range(u"D22").setValue(101); // left seat 1
    seats.range(u"D25").setValue(102); // left seat 2
    seats.range(u"Y22").setValue(201); // right seat 1
    ASSERT_TRUE(ranking().load());
    // The left seats go to the columns from U on. With 8 seats, four a side, the first right seat
    // follows in Y.
    EXPECT_EQ(store().range(u"U6").value().number(), 101);
    EXPECT_EQ(store().range(u"V6").value().number(), 102);
    EXPECT_EQ(store().range(u"Y6").value().number(), 201);
    // T6 counts the numbers in the seat columns of its row: 101, 102 and 201 make 3.
    EXPECT_EQ(store().range(u"T6").value().number(), 3);
    EXPECT_TRUE(store().range(u"U7").value().isEmpty()) << "table 2 has no block";
    // Row 1002 is the backup of row 2, and row 1006 that of row 6. Finding guest 101 there shows
    // that the seats were copied before the backup was made.
    EXPECT_EQ(store().range(u"K1002").value().number(), 4);
    EXPECT_EQ(store().range(u"U1006").value().number(), 101);
    EXPECT_EQ(store().range(u"T5").text(), u"招待者人数"_s);
}

// The load sets up what the seat-input sheet built from the layout reads, where a fresh event
// lacks it, and keeps what an event already has.
TEST_F(RankingTest, LoadSetsUpTheSeatInputSettingsOfAFreshEventAndKeepsAnEventsOwn) {
    xl::Worksheet& settingsSheet = event.sheet(binding::names::kShikijo);
    settingsSheet.range(u"B4"_s).setLiteral(u"魚"_s);
    settingsSheet.range(u"B5"_s).setLiteral(u"肉料理"_s); // the longest dish symbol: 3
    settingsSheet.range(u"B21"_s).setLiteral(u"AB"_s);
    settingsSheet.range(u"C21"_s).clearContents();
    shared.templateSet = 2;
    // A size left in the shared state must not reach the sheet: C4 gets 10 below, not 14.
    shared.dishFontSize = 14;
    ASSERT_TRUE(ranking().load());
    EXPECT_EQ(store().range(u"DA1"_s).text(), u"高砂行の高さ"_s);
    EXPECT_EQ(store().range(u"DA2"_s).value(), xl::Value(20));
    EXPECT_EQ(store().range(u"DB1"_s).text(), u"引集計ﾌｫﾝﾄ"_s);
    EXPECT_EQ(store().range(u"DB2"_s).value(), xl::Value(12)); // C21 was empty
    EXPECT_EQ(store().range(u"P2"_s).value(), xl::Value(2));
    EXPECT_EQ(store().range(u"Q2"_s).text(), shared.defaultColumnWidth);
    EXPECT_EQ(store().range(u"R2"_s).text(), shared.defaultRowHeight); // template set 2
    EXPECT_EQ(store().range(u"P1002"_s).value(), xl::Value(2)) << "set up before the backup";
    EXPECT_EQ(settingsSheet.range(u"C3"_s).text(), u"ﾌｫﾝﾄｻｲｽﾞ"_s);
    EXPECT_EQ(settingsSheet.range(u"C4"_s).value(), xl::Value(10));
    // The same load fills C21 itself, with 11 and not with the 12 that DB2 took for the empty
    // cell.
    EXPECT_EQ(settingsSheet.range(u"C21"_s).value(), xl::Value(11));
    EXPECT_EQ(settingsSheet.range(u"C15"_s).value(), xl::Value(12));
    EXPECT_EQ(settingsSheet.range(u"K34"_s).value(), xl::Value(10));
    EXPECT_EQ(settingsSheet.range(u"C298"_s).value(), xl::Value(3));
    // The symbols count from 0 at B4, so B5 has index 1. Its three characters give the 3 in C298
    // and the three block rows.
    EXPECT_EQ(shared.dishSymbols.value(1), u"肉料理"_s);
    EXPECT_EQ(shared.blockRows, 3);

    // A second load keeps what the first set up or the event chose.
    store().range(u"Q2"_s).setLiteral(u"4.25"_s);
    settingsSheet.range(u"C298"_s).setValue(4);
    settingsSheet.range(u"C4"_s).setValue(9);
    // No answer is queued, as nothing was drawn or reset and cancel asks only after a change.
    ranking().cancel();
    ASSERT_TRUE(ranking().load());
    EXPECT_EQ(store().range(u"Q2"_s).text(), u"4.25"_s);
    // The stored 4 wins, although the longest symbol still has three characters.
    EXPECT_EQ(shared.blockRows, 4);
    EXPECT_EQ(shared.dishFontSize, 9);
}

// Box 23 is the first of the third row of eleven (2 × 11 + 1) and becomes the first of the third
// row of nine (2 × 9 + 1 = 19). Box 11 keeps its number.
TEST_F(SimLayoutTest, AnArrangementOfTheElevenColumnGridMovesOntoNineColumnsOnce) {
    arrange(event, {11, 23}, 8, 1, 1);
    store().range(u"J2").setLiteral(u"V2.03"_s);
    ASSERT_TRUE(ranking().load());
    EXPECT_EQ(store().range(u"M6").value().number(), 11);
    EXPECT_EQ(store().range(u"M7").value().number(), 19);
    // The mark in J2 is emptied with the move, so a later load does not shift the boxes again.
    EXPECT_TRUE(store().range(u"J2").text().isEmpty());
    EXPECT_EQ(ranking().board().box(19).text, u" 2(卓2)"_s);
}

TEST_F(RankingTest, ResetPutsTheArrangementBackWithItsFormulasAndRowShifts) {
    store().range(u"X2").setLiteral(u"1"_s); // grid row 4 shifted
    ASSERT_TRUE(ranking().load());
    ranking().firstActivation(false);
    rankAll();
    drawNow();
    // T6 holds a formula when the load makes its backup. The reset must bring back the formula and
    // not just its last result.
    store().range(u"T6").setValue(5); // a formula replaced meanwhile
    prompt.answer(Answer::Ok);
    ranking().reset();
    EXPECT_EQ(store().range(u"T6").formulaR1C1(), u"=COUNT(RC[1]:RC[69])"_s);
    // The backup dates from the load, before any table was ranked, so the sides and ranks written
    // by the drawing disappear.
    EXPECT_EQ(sidesAndRanks(store(), 4), (QStringList{u""_s, u""_s, u""_s, u""_s}));
    EXPECT_EQ(store().range(u"DC6").text(), u"HEEEEAF"_s);
    // The drawing gave table 4 the bride's colour HC080FF here. The reset restores the colour from
    // before.
    EXPECT_EQ(store().range(u"DD9").text(), u"HEBCE87"_s);
    EXPECT_TRUE(ranking().board().grid().rowShifted(4));
    EXPECT_FALSE(ranking().board().grid().rowShifted(3));
    EXPECT_EQ(ranking().board().undoDepth(), 0);
    EXPECT_EQ(ranking().board().box(1).text, u" 1(卓1)"_s);
    EXPECT_FALSE(ranking().drawEnabled());
    // Ending stays possible after a reset, and the reset itself counts as a change of the layout.
    EXPECT_TRUE(ranking().endEnabled());
    EXPECT_TRUE(ranking().layoutChanged());

    prompt.answer(Answer::Cancel);
    ranking().reset();
    // The reset used up the Cancel, which proves that it asked.
    EXPECT_EQ(prompt.pendingAnswers(), 0u);
}

TEST_F(RankingTest, TheFirstActivationRestoresStoredRanksAndDrawsAnImportedLayout) {
    const QStringList stored{u"新郎"_s, u"新婦"_s, u"新郎"_s, QString()};
    for (int t = 1; t <= 4; ++t) {
        store().cells(t + 5, 109).setLiteral(stored[t - 1]);
        // Table 3 gets rank 3 although no groom's table has rank 2. Table 4 has a rank but no
        // side.
        store().cells(t + 5, 110).setValue(t == 3 ? 3 : 1);
    }
    ASSERT_TRUE(ranking().load());
    prompt.answer(Answer::Ok); // the drawing still asks
    // The argument says that the layout was imported, so the activation draws at once instead of
    // waiting for the command.
    ranking().firstActivation(true);
    EXPECT_EQ(ranking().board().box(3).text, u"新郎3"_s);
    // The counter counts the ranked tables, not the highest rank: ranks 1 and 3 make 2 of 2.
    EXPECT_EQ(ranking().board().counterText(Side::Groom), u" 2/ 2"_s);
    EXPECT_EQ(drawing.guestDrawings, 1);
    EXPECT_TRUE(ranking().endEnabled());
    // The gap between 1 and 3 survives the drawing. Table 4, without a side, is written back with
    // rank 0.
    EXPECT_EQ(sidesAndRanks(store(), 4), (QStringList{u"新郎1"_s, u"新婦1"_s, u"新郎3"_s, u"0"_s}));
}

TEST_F(RankingTest, AFailureWhileDrawingIsReportedAndTheWindowStays) {
    ASSERT_TRUE(ranking().load());
    ranking().firstActivation(false);
    rankAll();
    // Deleted after the load, which needs this sheet itself, so that the drawing is the step that
    // fails.
    event.book->sheet(kShikijo.toString())->deleteSheet();
    drawing.store = &store();
    // The first Ok starts the drawing, the second closes the message about the failure.
    prompt.answer(Answer::Ok).answer(Answer::Ok);
    ranking().draw();
    EXPECT_EQ(prompt.messageTexts().last(), ui::fileClosedMessage());
    EXPECT_TRUE(ranking().commandsEnabled());
    EXPECT_FALSE(view.closed);
    // The failure comes before the guest tables are drawn.
    EXPECT_EQ(drawing.guestDrawings, 0);
}

TEST_F(RankingTest, CancelAsksOnlyAfterAChange) {
    ASSERT_TRUE(ranking().load());
    ranking().firstActivation(false);
    rankAll();
    drawNow();
    // The drawing made the change that cancel asks about. No keeps the window open, and the next
    // cancel asks again.
    prompt.answer(Answer::No);
    ranking().cancel();
    EXPECT_FALSE(view.closed);
    prompt.answer(Answer::Yes);
    ranking().cancel();
    EXPECT_TRUE(view.closed);
    EXPECT_TRUE(ranking().closed());
}

TEST_F(RankingTest, EndBackStaysAndEndWithoutFileStoresTheArrangement) {
    ASSERT_TRUE(ranking().load());
    ranking().firstActivation(false);
    rankAll();
    drawNow();
    view.choices = {SaveChoice::Back};
    ranking().end();
    EXPECT_FALSE(view.closed);
    // Emptied so that a 1 in K6 afterwards can only come from the storing at the end.
    store().range(u"K6").clearContents();
    view.choices = {SaveChoice::EndWithoutFile};
    ranking().end();
    EXPECT_TRUE(view.closed);
    EXPECT_EQ(store().range(u"K6").value().number(), 1) << "stored again at the end";
    // Ending without a file must not even create the data folder.
    EXPECT_FALSE(QDir(settings.files.dataFolder).exists());
}

// The layout-information workbook: saved from one event, opened by LibreOffice, and imported
// into another event, whose drawing then finds the first event's layout.
TEST_F(RankingTest, ALayoutFileCarriesTheLayoutIntoAnotherEvent) {
    SimEvent master = makeEvent(u"master.xlsx"_s);
    // The master has 6 seats and the event 8, so the number in the saved file tells whose settings
    // it carries.
    master.sheet(kKihonWedding).range(u"I19").setValue(6);
    const QString masterPath = master.book->fullName();
    master.book->saveAs(masterPath);
    master.book->close(false);
    settings.files.masterPath = masterPath;

    ASSERT_TRUE(ranking().load());
    ranking().firstActivation(false);
    rankAll();
    store().range(u"U6").setValue(1001);
    drawNow();
    // A copy, because the second event is drawn through the same recorder.
    const QStringList firstDrawing = drawing.drawnRows;
    // The proposed name is built from the layout: 4 tables, 8 seats and two tables for either
    // side.
    const QString proposed =
        QDir(settings.files.dataFolder).filePath(u"レイアウト/4卓-8人掛(M2-F2)コメント.xlsx"_s);
    const QString chosen = QDir(settings.files.dataFolder).filePath(u"レイアウト/会場A.xlsx"_s);
    // Cancelling the file name leads to a question. No returns to the name, which is then answered
    // with another path.
    prompt.answerCancel().answer(Answer::No).answerText(chosen);
    view.choices = {SaveChoice::CreateAndEnd};
    ranking().end();
    ASSERT_TRUE(view.closed);
    // Three prompts were answered at the end, so the third from last is the cancelled one, which
    // offered the proposed name.
    EXPECT_EQ(prompt.records().at(prompt.records().size() - 3).defaultText, proposed);
    ASSERT_TRUE(QFileInfo(chosen).isFile());
    EXPECT_FALSE(QFileInfo(proposed).exists()) << "nothing saved under the proposed name";
    EXPECT_EQ(app->workbooks().size(), 2u) << "the layout workbook is closed";

    {
        // A separate application reads the file from disk, so the checks see what was saved and
        // not a workbook still in memory.
        auto reader = xl::io::makeApplication();
        auto saved = reader->open(chosen);
        xl::Worksheet& tables = *saved->sheet(binding::names::kTblZokusei.toString());
        EXPECT_TRUE(tables.range(u"U6").value().isEmpty()) << "no guests in the layout file";
        EXPECT_EQ(tables.range(u"DE6").text(), u"新郎"_s);
        EXPECT_EQ(saved->sheet(1)->range(u"I19").value().number(), 8) << "the event's seats";
        EXPECT_EQ(saved->activeSheet()->name(), kKihonWedding.toString());
    }
    // The conversion shows that another program can open the file. It is left out where
    // LibreOffice is not available.
    if (testsupport::libreOfficeAvailable()) {
        const QString out = folder.filePath(u"converted"_s);
        testsupport::convertWithLibreOffice({chosen}, u"ods"_s, out);
        EXPECT_TRUE(QFileInfo(QDir(out).filePath(u"会場A.ods"_s)).isFile());
    }

    // Another event takes the layout through the design dialog's import.
    SimEvent second = makeEvent(u"第二.xlsx"_s);
    second.sheet(kKihonWedding).range(u"I19").setValue(8);
    for (int t = 1; t <= 4; ++t) // the table names are the event's own settings
        second.sheet(kShikijo).cells(t + 3, 18).setLiteral(u"卓%1"_s.arg(t));
    edit(second);
    DesignCollaborators designers;
    int arrangements = 0;
    designers.openArrangement = [&](const DesignResult&) {
        ++arrangements;
    };
    designers.chooseLayoutSource = [&] {
        return app->open(chosen);
    };
    SimDesign design(bindings, {8, 2, 2, 1}, designers);
    // The design works on the bound workbook, so the second event is bound before load().
    bindings.hensyuuFileSet(); // as the main window's table settings bind it
    design.load();
    prompt.answer(Answer::Ok).answer(Answer::Ok);
    design.importLayout();
    EXPECT_TRUE(design.layoutImported());
    EXPECT_EQ(arrangements, 1);
    EXPECT_TRUE(design.closed());
    EXPECT_EQ(second.sheet(kKihonWedding).range(u"D30").text(),
              u"会場A.xlsx の レイアウト情報を取込みました。"_s);

    drawing.store = &second.store();
    // The first simulation has ended with its event, so the second event gets one of its own. It
    // shares the drawing, and its other collaborators do nothing.
    SimulationLayout again(bindings, shared, settings,
                           {&drawing, [](const QString&) {}, [](bool) {},
                            [] {
                            }});
    ASSERT_TRUE(again.load());
    prompt.answer(Answer::Ok);
    again.firstActivation(design.layoutImported());
    // Compares whole rows, so names, boxes, chairs, colours, sides and ranks must all have come
    // through the file unchanged.
    EXPECT_EQ(drawing.drawnRows, firstDrawing);
}

} // namespace
} // namespace simlayout_testing
