/*
 * Drives the table store and the arrangement save against an in-memory workbook, then checks the
 * result through the store's own readers and through plain cell addresses. Table t has row t + 5
 * of the store sheet: its number, name, place, count formula, seats and attributes all lie in that
 * row, while rows 1 to 5 hold labels, settings and maxima. The tests cover where the seats lie,
 * moving rows for an insert or delete, backup and restore, clearing the drawing records, and the
 * cells a save writes or empties.
 */
#include "workbook/tables/TableStore.h"

#include "features/tableplan/PlanParameters.h"
#include "features/tableplan/SaveArrangement.h"
#include "xl/core/Error.h"
#include "xl/model/Application.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <gtest/gtest.h>

using namespace tableplan;
using namespace Qt::StringLiterals;
namespace store = tables::store;

namespace {

// Gives each test a fresh application and workbook, so cells written by one test are not seen by
// another.
class TableStoreTest : public ::testing::Test {
protected:
    TableStoreTest() {
        book = app.addWorkbook();
        first = book->sheet(1);
        storeSheet = book->addSheet(nullptr, first.get());
    }
    // Reads the cell directly instead of through TableStore, so a wrong column mapping in the
    // store cannot hide behind a reader that makes the same mistake.
    xl::Value at(QStringView address) const { return storeSheet->range(address).value(); }
    // A table row with guests in both seat bands and an attribute.
    void seatGuests(tables::TableStore& store, int table, int firstGuest, int seats) {
        // Guest numbers run on from firstGuest without a gap, so a seat's expected value can be
        // computed: with firstGuest 100, seat 69 holds 100 + 69 - 1 = 168.
        for (int k = 1; k <= seats; ++k)
            store.setSeat(table, k, firstGuest + k - 1);
        // This is column 102, CX, which lies between the two seat bands. Tests that address CX
        // depend on it.
        store.setText(tables::TableStore::rowOf(table), tables::store::kHeadTableSeats + 2,
                      u"1.丸テーブル"_s);
        store.writeSeatedCountFormula(table);
    }

    // Declared before the workbook and sheets because the constructor body uses it; members are
    // destroyed in reverse order, so the sheet and workbook pointers are released before the
    // application.
    xl::Application app;
    std::shared_ptr<xl::Workbook> book;
    std::shared_ptr<xl::Worksheet> first;
    std::shared_ptr<xl::Worksheet> storeSheet;
};

} // namespace

// Seats past 69 would overwrite the page and attribute columns from CL (decisions.md: "Seats 70 to
// 160 of a link stand in a second band from EB").
TEST_F(TableStoreTest, SeatsPast69StandInTheSecondBandAndAreCounted) {
    // The first band adds 20 to the seat number and the second adds 62, so the step from seat 69
    // to 70 jumps from column 89 to 132.
    EXPECT_EQ(tables::store::SeatColumns::column(1), 21);   // U
    EXPECT_EQ(tables::store::SeatColumns::column(69), 89);  // CK
    EXPECT_EQ(tables::store::SeatColumns::column(70), 132); // EB
    EXPECT_EQ(tables::store::SeatColumns::column(160), 222);

    tables::TableStore store(storeSheet);
    // Of the 80 guests, 69 fill the first band and 11 go to the second, so a count of 80 needs
    // both.
    seatGuests(store, 1, 100, 80);
    EXPECT_EQ(at(u"CK6"), xl::Value(168));
    EXPECT_TRUE(at(u"CL6").isEmpty()) << "the page column stays free";
    EXPECT_EQ(at(u"EB6"), xl::Value(169));
    EXPECT_EQ(store.seatedCount(1), 80);
    EXPECT_EQ(at(u"CX6"), xl::Value(u"1.丸テーブル"_s));
}

TEST_F(TableStoreTest, InsertAndDeleteMoveGuestsAttributesAndBothBandsWithTheirTable) {
    tables::TableStore store(storeSheet);
    for (int t = 1; t <= 3; ++t) {
        store.setCell(tables::TableStore::rowOf(t), tables::store::kNumber, t);
        // The tables get 71, 72 and 73 guests from 1000, 2000 and 3000, so each value tells which
        // table it came from, and each table reaches into the second band.
        seatGuests(store, t, t * 1000, 70 + t);
    }

    // Frees row 6 by moving the contents of tables 1 to 3 down one row; the second argument is the
    // number of tables before the insert.
    store.openRowFor(1, 3);
    EXPECT_TRUE(store.seat(1, 1).isEmpty());
    EXPECT_TRUE(at(u"CX6").isEmpty());
    EXPECT_EQ(at(u"K6"), xl::Value(1)) << "number and name stay with the row";
    EXPECT_EQ(store.seat(2, 1), xl::Value(1000));
    EXPECT_EQ(store.seat(4, 73), xl::Value(3072));
    EXPECT_EQ(store.seatedCount(4), 73);
    EXPECT_TRUE(storeSheet->cells(9, tables::store::kSeatedCount).hasFormula())
        << "the count is a formula again after the move of values";
    // Emptying one seat shows that the formula in row 9 counts its own row: 73 drops to 72.
    storeSheet->cells(tables::TableStore::rowOf(4), tables::store::SeatColumns::column(1))
        .clearContents();
    EXPECT_EQ(store.seatedCount(4), 72);

    // Removes table 2, which holds the guests that began as table 1. Tables 3 and 4 move up, and
    // row 9, the last one used, must be emptied in both bands.
    store.closeRowOf(2, 4);
    EXPECT_EQ(store.seat(2, 2), xl::Value(2001));
    EXPECT_EQ(store.seat(3, 73), xl::Value(3072));
    EXPECT_TRUE(store.seat(4, 70).isEmpty());
    EXPECT_TRUE(at(u"CX9").isEmpty());
}

// The backup 1,000 rows below the table rows is a recorded deviation (docs/decisions.md, "The
// arrangement backup lies 1,000 rows below the table rows").
TEST_F(TableStoreTest, BackupLiesBelowTheLargestGridAndRestoresEveryBand) {
    tables::TableStore store(storeSheet, tables::StoreShape{630});
    store.setCell(2, tables::store::kNumber, 2);
    // Table 630 has row 635, so its backup is in row 1635, clear of the largest grid's own rows.
    seatGuests(store, 630, 5, 75);
    store.takeBackup();
    EXPECT_EQ(storeSheet->cells(1635, tables::store::SeatColumns::column(1)).value(), xl::Value(5));
    // The backup keeps the count as a plain value, not as a formula.
    EXPECT_FALSE(storeSheet->cells(1635, tables::store::kSeatedCount).hasFormula());

    // Changes the table count in K2 and a second-band seat after the backup, so the restore has to
    // bring back both the head rows and the far band. Seat 75 returns to 5 + 74 = 79.
    store.setCell(2, tables::store::kNumber, 7);
    store.setSeat(630, 75, 1);
    store.restoreBackup();
    EXPECT_EQ(store.tableCount(), 2);
    EXPECT_EQ(store.seat(630, 75), xl::Value(79));
}

TEST_F(TableStoreTest, DrawingClearLeavesGuestsAndAttributes) {
    tables::TableStore store(storeSheet);
    seatGuests(store, 1, 7, 10);
    store.setCell(6, 1, 1);
    store.setText(6, 10, u"C"_s); // the record's drawing mode
    store.setText(2, 1, u"3"_s);
    // G2 is in the same row as the cleared A2 but must survive, so the clear may not simply empty
    // the whole row.
    store.setText(2, 7, u"kept"_s);
    store.clearDrawingRecords();
    EXPECT_TRUE(at(u"A6").isEmpty());
    EXPECT_TRUE(at(u"J6").isEmpty());
    EXPECT_TRUE(at(u"A2").isEmpty());
    EXPECT_EQ(at(u"G2"), xl::Value(u"kept"_s));
    EXPECT_EQ(store.seat(1, 10), xl::Value(16));
    EXPECT_EQ(at(u"CX6"), xl::Value(u"1.丸テーブル"_s));
}

TEST_F(TableStoreTest, SaveWritesThePlaceOfEveryTableAndTheMaxima) {
    tables::ArrangementGrid grid;
    grid.append(9, tables::LinkType::Single, 1);
    grid.append(24, tables::LinkType::Across, 4);
    grid.append(10, tables::LinkType::Down, 2);
    grid.setRowShifted(2, true);
    tables::TableStore store(storeSheet);
    // A name left in row 10 from a larger arrangement; the save of three tables has to remove it.
    store.setText(tables::TableStore::rowOf(5), tables::store::kName, u"old"_s);

    const SaveResult result = saveArrangement(store, *first, grid,
                                              {10, 2,
                                               [](int t) {
                                                   return u"卓%1"_s.arg(t);
                                               }},
                                              standardPlan().saveForm);

    EXPECT_EQ(result.rightmost, 9);
    // IB is column 236, which is 2 + 9 × 26. With no table, the result is B, column 2.
    EXPECT_EQ(result.lastSeatColumn, u"IB");
    EXPECT_EQ(at(u"K2"), xl::Value(3));
    EXPECT_EQ(first->range(u"I18").value(), xl::Value(3));
    EXPECT_EQ(at(u"M2"), xl::Value(70));
    EXPECT_EQ(at(u"N2"), xl::Value(2));
    // Relative to row 3 this covers rows 6 to 9: the three table rows and one more.
    EXPECT_EQ(storeSheet->range(u"N3").formulaR1C1(), u"=MAX(R[3]C:R[6]C)");
    EXPECT_EQ(at(u"N3"), xl::Value(3));
    const char* row7[] = {"K7", "L7", "M7", "N7", "O7", "P7", "Q7", "R7"};
    // The grid has 9 columns, so box 24 = 2 × 9 + 6 is row 3, column 6. A link of 4 across from
    // there ends in column 6 + 4 - 1 = 9, the last value.
    const xl::Value expected7[] = {2, u"卓2"_s, 24, 3, 6, 2, 4, 9};
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(at(QString::fromLatin1(row7[k])), expected7[k]) << row7[k];
    // Box 10 is row 2, column 1. A link downwards adds no columns, so its rightmost column stays
    // 1.
    EXPECT_EQ(at(u"R8"), xl::Value(1));
    EXPECT_TRUE(at(u"L10").isEmpty()) << "rows without a table are emptied";
    EXPECT_EQ(at(u"U1"), xl::Value(u" 1行"_s));
    EXPECT_EQ(at(u"AI1"), xl::Value(u" 15行"_s));
    // The shift flags stand below the row labels from column U as the texts "1" and "0", so row 2
    // has its flag in V2.
    EXPECT_EQ(at(u"V2"), xl::Value(u"1"_s));
    EXPECT_EQ(at(u"U2"), xl::Value(u"0"_s));
    EXPECT_EQ(at(u"P4"), xl::Value(u"連結ﾀｲﾌﾟ"_s));
}

// The dialogs label their grid rows each in their own form; the older dialog leaves N3 as it
// stands and writes the maxima of O3 and R3 alone.
TEST_F(TableStoreTest, EachDialogsSaveLabelsTheRowsInItsFormAndWritesItsMaxima) {
    const struct {
        const char* dialog;
        SaveForm form;
        const char16_t* first;
        const char16_t* last;
        bool gridRowMaximum;
    } cases[] = {
        {"standard", standardPlan().saveForm, u" 1行", u" 15行", true},
        {"older", olderPlan().saveForm, u"行 1", u"行 15", false},
        {"27 columns", threePagePlan().saveForm, u"行1", u"行15", true},
    };
    tables::ArrangementGrid grid;
    grid.append(28, tables::LinkType::Single, 1); // grid row 4, column 1
    grid.append(2, tables::LinkType::Across, 3);  // grid row 1, columns 2 to 4
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dialog);
        // Set again for each case because all of them share one sheet. Without it, the older
        // dialog would find the range to R[5] from the case before, not the R[9] it must leave
        // alone.
        storeSheet->range(u"N3").setFormulaR1C1(u"=MAX(R[3]C:R[9]C)"_s); // an earlier save's
        tables::TableStore store(storeSheet);
        saveArrangement(store, *first, grid, {10, 1, {}}, c.form);
        EXPECT_EQ(at(u"U1"), xl::Value(QString::fromUtf16(c.first)));
        EXPECT_EQ(at(u"AI1"), xl::Value(QString::fromUtf16(c.last)));
        EXPECT_EQ(storeSheet->range(u"N3").formulaR1C1(),
                  c.gridRowMaximum ? u"=MAX(R[3]C:R[5]C)" : u"=MAX(R[3]C:R[9]C)");
        EXPECT_EQ(storeSheet->range(u"O3").formulaR1C1(), u"=MAX(R[3]C:R[5]C)");
        EXPECT_EQ(at(u"O3"), xl::Value(2));
        EXPECT_EQ(at(u"R3"), xl::Value(4));
    }
}

TEST_F(TableStoreTest, EmptyGridSavesNoTableAndTheSeatInputEndsInB) {
    tables::TableStore store(storeSheet);
    const SaveResult result = saveArrangement(store, *first, tables::ArrangementGrid{}, {10, 1, {}},
                                              standardPlan().saveForm);
    EXPECT_EQ(at(u"K2"), xl::Value(0));
    EXPECT_EQ(result.rightmost, 0);
    EXPECT_EQ(result.lastSeatColumn, u"B");
}

TEST_F(TableStoreTest, StoredLinkTypesOutsideTheKnownOnesReadAsSingleTables) {
    tables::TableStore store(storeSheet);
    storeSheet->range(u"M6").setValue(5);
    storeSheet->range(u"P6").setValue(7);
    storeSheet->range(u"Q6").setValue(3);
    const tables::StoredTable t = store.table(1);
    // The stored count of 3 is dropped along with the unknown type, giving a single table of 1,
    // while the raw 7 stays readable in storedLinkType. A box number that is text is not replaced
    // by a default but throws.
    EXPECT_EQ(t.grid, (tables::GridTable{5, tables::LinkType::Single, 1}));
    EXPECT_EQ(t.storedLinkType, 7);
    storeSheet->range(u"M6").setValue(u"x"_s);
    EXPECT_THROW(store.table(1), xl::Error);
}

// Moving rows and taking and restoring the backup copy values as values: a name or an attribute
// that looks like a formula, a date or a number stays the text it was.
TEST_F(TableStoreTest, MovedAndRestoredTextStaysText) {
    tables::TableStore store(storeSheet);
    const int attribute = tables::store::kHeadTableSeats + 2;
    const QString texts[] = {u"=1+1"_s, u"1-2"_s, u"007"_s};
    for (int t = 1; t <= 3; ++t) {
        store.setText(tables::TableStore::rowOf(t), tables::store::kName, texts[t - 1]);
        store.setText(tables::TableStore::rowOf(t), attribute, texts[t - 1]);
    }
    // Taken before the rows move, so the restore brings back tables 1 to 3 in their first places.
    store.takeBackup();
    store.openRowFor(1, 3);
    for (int t = 1; t <= 3; ++t) {
        xl::Range moved = storeSheet->cells(tables::TableStore::rowOf(t + 1), attribute);
        EXPECT_EQ(moved.value(), xl::Value(texts[t - 1]));
        EXPECT_FALSE(moved.hasFormula());
    }
    // Inserting a row leaves the names where they are, so they are cleared here; otherwise the
    // last check would pass without the restore writing anything.
    for (int t = 1; t <= 3; ++t)
        storeSheet->cells(tables::TableStore::rowOf(t), tables::store::kName).clearContents();
    store.restoreBackup();
    for (int t = 1; t <= 3; ++t)
        EXPECT_EQ(storeSheet->cells(tables::TableStore::rowOf(t), tables::store::kName).value(),
                  xl::Value(texts[t - 1]));
}
