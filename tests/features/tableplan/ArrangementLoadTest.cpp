/*
 * Checks what loading an arrangement writes to the store and the venue sheet, and what it reports
 * to its collaborators. Tests that need stored tables, counts or modes set them before the load,
 * because the load reads them and rewrites the cells. The seat-ID tests put recognisable numbers
 * on the seat sheet and look for them in the store, where table n has row n + 5 and its seats
 * begin in column U.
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

TEST_F(ArrangementTest, LoadingAFreshWorkbookWritesTheDefaultsAndTakesTheBackup) {
    Arrangement& a = loaded();
    EXPECT_EQ(a.grid().tableCount(), 0);
    EXPECT_EQ(at(kTblZokusei, u"DA1"), xl::Value(u"高砂行の高さ"_s));
    EXPECT_EQ(at(kTblZokusei, u"DA2"), xl::Value(20));
    EXPECT_EQ(at(kTblZokusei, u"P2"), xl::Value(1));
    // The column width and row height are expected as text with their decimals, whereas P2 before
    // them is a number.
    EXPECT_EQ(at(kTblZokusei, u"Q2"), xl::Value(u"3.50"_s));
    EXPECT_EQ(at(kTblZokusei, u"R2"), xl::Value(u"13.47"_s));
    EXPECT_EQ(at(kTblZokusei, u"T5"), xl::Value(u"招待者人数"_s));
    EXPECT_EQ(at(kTblZokusei, u"DC2"), xl::Value(1)) << "wedding mode ticks the head table";
    EXPECT_EQ(at(kTblZokusei, u"CV2"), xl::Value(300));
    EXPECT_EQ(at(kShikijo, u"C4"), xl::Value(12)) << "one-character dish symbols";
    EXPECT_EQ(at(kShikijo, u"C21"), xl::Value(11)) << "two-character gift symbols";
    EXPECT_EQ(at(kShikijo, u"K34"), xl::Value(12));
    EXPECT_EQ(at(kShikijo, u"C298"), xl::Value(3));
    // The backup lies 1000 rows below its source, so DA2 is found again in DA1002.
    EXPECT_EQ(at(kTblZokusei, u"DA1002"), xl::Value(20)) << "the backup holds the defaults";
    EXPECT_EQ(a.seatsPerTableLabel(), u"( 10人掛)");
    EXPECT_TRUE(prompt.records().empty());
}

// The load leaves the main window's simple drawing set with the event's seats per table (sheet 1
// I19, 10 when it holds none) and the first arrangement, for the layout drawing that follows.
TEST_F(ArrangementTest, LoadingShowsTheSeatsPerTableAndTheFirstArrangementOnTheDrawingSet) {
    // The second pair leaves I19 empty, overwriting the 10 from the fixture's constructor, so the
    // 10 shown must come from the load's own default.
    for (const auto& [stored, shown] : {std::pair{xl::Value(8), 8}, {xl::Value(), 10}}) {
        sheet(kKihonWedding).range(u"I19").setValue(stored);
        std::vector<int> chairs;
        int firstArrangement = 0;
        Collaborators c = collaborators();
        c.showChairsPerTable = [&chairs](int n) {
            chairs.push_back(n);
        };
        c.selectFirstArrangement = [&firstArrangement] {
            ++firstArrangement;
        };
        // Built here and not through arrangement(), which would keep one object with the fixture's
        // own callbacks for both rounds.
        Arrangement a(standardPlan(), bindings, shared, c);
        a.setView(&view);
        ASSERT_TRUE(a.load());
        // Comparing the whole list also proves that the callback ran exactly once.
        EXPECT_EQ(chairs, std::vector<int>{shown});
        EXPECT_EQ(firstArrangement, 1);
    }
}

TEST_F(ArrangementTest, LoadingInBanquetModeLeavesTheMainTableUndrawn) {
    shared.banquetMode = true;
    Arrangement& a = loaded();
    // Banquet mode leaves the text 0 here, while wedding mode leaves the number 1. CV2, which gets
    // 300 in wedding mode, stays empty.
    EXPECT_EQ(at(kTblZokusei, u"DC2"), xl::Value(u"0"_s));
    EXPECT_FALSE(a.headTableTicked());
    EXPECT_TRUE(at(kTblZokusei, u"CV2").isEmpty());
    EXPECT_EQ(a.headTableLabel(), u"ﾒｲﾝ");
}

TEST_F(ArrangementTest, LoadingWithALargeDishFontGivesTallerRows) {
    shared.dishFontSize = 14;
    loaded();
    // The row height is 13.47 with the fixture's usual dish font.
    EXPECT_EQ(at(kTblZokusei, u"R2"), xl::Value(u"14.5"_s));
}

TEST_F(ArrangementTest, TheFormalPresetShiftsTheOddRowsAndEndAsksToSave) {
    shared.openMode = 1;
    Arrangement& a = loaded();
    for (int r = 1; r <= 15; ++r)
        EXPECT_EQ(a.grid().rowShifted(r), r % 2 == 1) << r;
    EXPECT_EQ(a.form(), tables::ArrangementForm::Formal1);
    // The answer has to be queued before end() shows the box that takes it.
    prompt.answer(Answer::Ok);
    EXPECT_TRUE(a.end());
    EXPECT_EQ(at(kTblZokusei, u"AI2"), xl::Value(u"1"_s));
}

TEST_F(ArrangementTest, LoadingConvertsTheElevenColumnGridOnce) {
    // Box 23 opens the third row of an eleven-column grid. Two full rows stand before it and each
    // loses two boxes, so it becomes 23 - 2 * 2 = 19, the first box of the third row with nine
    // columns.
    storeTable(1, 23);
    // This mark has to stand before the load. The load empties it, so that a later load does not
    // convert the boxes a second time.
    store().range(u"J2").setLiteral(u"V2.03"_s);
    EXPECT_EQ(loaded().grid().table(1).box, 19);
    EXPECT_EQ(at(kTblZokusei, u"M6"), xl::Value(19));
    EXPECT_TRUE(tables::textOf(at(kTblZokusei, u"J2")).isEmpty());
}

TEST_F(ArrangementTest, SeatIdCopyReadsEachBlockAndEndsAtAMissingOne) {
    storeTable(1, 1);
    storeTable(2, 2);
    storeTable(3, 3);
    // Ten seats per table make five pairs: the left seats are numbered 1 to 5 and go to U to Y,
    // the right seats 6 to 10 and go to Z to AD.
    store().range(u"L2").setValue(10);
    store().range(u"N2").setValue(1);
    xl::Worksheet& seats = sheet(binding::names::kSekiji);
    nameBlock(u"TblArea1"_s, 20, 3);
    // TblArea2 is left out on purpose. Table 3 has a block with IDs from 300, yet it must keep
    // 800, because the copy stops at the first table without a block.
    nameBlock(u"TblArea3"_s, 40, 3);
    for (int k = 0; k < 5; ++k) {
        seats.cells(22 + 3 * k, 4).setValue(100 + k);
        seats.cells(22 + 3 * k, 25).setValue(200 + k);
        seats.cells(42 + 3 * k, 4).setValue(300 + k);
    }
    seatGuests(2, 900, 2);
    seatGuests(3, 800, 2);
    loaded();
    EXPECT_EQ(at(kTblZokusei, u"U6"), xl::Value(100));
    EXPECT_EQ(at(kTblZokusei, u"Y6"), xl::Value(104));
    EXPECT_EQ(at(kTblZokusei, u"Z6"), xl::Value(200));
    EXPECT_EQ(at(kTblZokusei, u"AD6"), xl::Value(204));
    EXPECT_EQ(at(kTblZokusei, u"U7"), xl::Value(900)) << "table 2 keeps what it held";
    EXPECT_EQ(at(kTblZokusei, u"U8"), xl::Value(800)) << "the copy ended at table 2";
    EXPECT_EQ(at(kTblZokusei, u"T6"), xl::Value(10));
}

TEST_F(ArrangementTest, SeatIdCopyOfTwoRowDesignsUsesTheSeatPairPitch) {
    storeTable(1, 1);
    store().range(u"L2").setValue(10);
    store().range(u"N2").setValue(2);
    store().range(u"DE2").setValue(1);
    nameBlock(u"TblArea1"_s, 20, 3);
    xl::Worksheet& seats = sheet(binding::names::kSekiji);
    // Pairs stand six rows apart in this design instead of three, so seat 2 is read from row 28
    // and seat 5 from row 46.
    for (int k = 0; k < 5; ++k)
        seats.cells(22 + 6 * k, 4).setValue(100 + k);
    loaded();
    EXPECT_EQ(at(kTblZokusei, u"V6"), xl::Value(101));
    EXPECT_EQ(at(kTblZokusei, u"Y6"), xl::Value(104));
}

TEST_F(ArrangementTest, SeatIdCopyFollowsTheRecordedDesignAndThePartsOfAHorizontalLink) {
    storeTable(1, 1, 2, 2);
    store().range(u"L2").setValue(4);
    store().range(u"N2").setValue(1);
    store().range(u"DD2").setValue(0); // design 0: the right seat 18 columns in, 22 between parts
    nameBlock(u"TblArea1"_s, 20, 3);
    xl::Worksheet& seats = sheet(binding::names::kSekiji);
    // The block starts at row 20, column 3, so the left seat of part 1 is in column 4 and the
    // right one in column 3 + 18 = 21. Part 2 adds 22 to both, giving 26 and 43.
    seats.cells(22, 4).setValue(1);
    seats.cells(25, 4).setValue(2);
    seats.cells(22, 21).setValue(3);
    seats.cells(25, 21).setValue(4);
    seats.cells(22, 26).setValue(5);
    seats.cells(25, 43).setValue(8);
    loaded();
    for (int k = 0; k < 8; ++k) {
        // Seats 6 and 7, the second left and the first right seat of part 2, were given no ID, so
        // their cells must be empty.
        const xl::Value expected = k == 5 || k == 6 ? xl::Value() : xl::Value(k + 1);
        EXPECT_EQ(store().cells(6, 21 + k).value(), expected) << k;
    }
}

TEST_F(ArrangementTest, SeatIdCopyOfALinkOfFourFortySeatTablesFillsBothBands) {
    storeTable(1, 1, 2, 4);
    store().range(u"L2").setValue(40);
    store().range(u"N2").setValue(1);
    nameBlock(u"TblArea1"_s, 20, 3);
    xl::Worksheet& seats = sheet(binding::names::kSekiji);
    seats.cells(22, 4).setValue(1);     // part 1, left seat of pair 1
    // Pair 10 is 9 * 3 rows below row 22, hence row 49. Part 1 has its right seats in column 25
    // and each further part adds 26, hence 51. The seat number is 40 + 20 + 10 = 70.
    seats.cells(49, 51).setValue(70);   // part 2, right seat of pair 10
    seats.cells(79, 103).setValue(160); // part 4, right seat of pair 20
    loaded();
    EXPECT_EQ(at(kTblZokusei, u"U6"), xl::Value(1));
    // Seat 1 is in column 21, 20 past its number. Seats 70 and 160 are in columns 132 and 222, 62
    // past theirs, because the row continues in a second band. With the first offset seat 70 would
    // fall on column 90, which is CL.
    EXPECT_EQ(at(kTblZokusei, u"EB6"), xl::Value(70));
    EXPECT_EQ(at(kTblZokusei, u"HN6"), xl::Value(160));
    EXPECT_TRUE(at(kTblZokusei, u"CL6").isEmpty()) << "the page column stays free";
    // Counts the seats that hold an ID, not the 160 places of the link.
    EXPECT_EQ(at(kTblZokusei, u"T6"), xl::Value(3));
}
