#include "features/guestcheck/SeatIdCollection.h"

#include "CheckFixture.h"
#include "workbook/tables/TableStore.h"
#include "xl/model/Range.h"
#include "xl/model/Worksheet.h"

#include <functional>
#include <gtest/gtest.h>

using namespace guestcheck;
using namespace guestcheck::testing;
using namespace Qt::StringLiterals;

namespace {

// One table of 8 seats, one row per name, its block at C10: seat 1 is D12.
class SeatIdCollectionTest : public ::testing::Test {
protected:
    SeatIdCollectionTest() {
        book.addGuests(20);
        book.setLayout(1, 8, 1);
        book.addTable(1, u"$C$10:$AA$21");
    }
    CheckBook book;
};

struct SeatValueCase {
    const char* what;
    xl::Value typed;
    xl::Value stored;
    int seatedGuest; // 0: nobody seated
    bool warned;
};

} // namespace

TEST_F(SeatIdCollectionTest, SeatValuesAreStoredRoundedAndOnlyWholeGuestNumbersSeatAGuest) {
    const SeatValueCase cases[] = {
        {"empty", xl::Value(), xl::Value(), 0, false},
        {"zero", xl::Value(0), xl::Value(), 0, false},
        {"negative", xl::Value(-3), xl::Value(-3), 0, false},
        {"half to even down", xl::Value(2.5), xl::Value(2), 2, false},
        {"half to even up", xl::Value(3.5), xl::Value(4), 4, false},
        {"numeric text", xl::Value(u" 7"_s), xl::Value(7), 7, false},
        {"text", xl::Value(u"田中"_s), xl::Value(), 0, true},
        {"past 16 bits", xl::Value(40000), xl::Value(), 0, true},
        {"error value", xl::Value(xl::ErrorValue::NA), xl::Value(), 0, true},
    };
    for (const SeatValueCase& c : cases) {
        SCOPED_TRACE(c.what);
        book.page(1).range(u"D12").setValue(c.typed);
        const CollectionResult result = collectSeatIds(book.sheets, book.columns);
        EXPECT_EQ(book.stored(1, 1), c.stored);
        EXPECT_EQ(book.colourAt(1, u"D12"), 36);
        EXPECT_EQ(result.warnings.size(), c.warned ? 1 : 0)
            << result.warnings.join(u'\n').toStdString();
        EXPECT_EQ(result.furtherSeats, 0);
        for (int g = 1; g <= 20; ++g) {
            const bool seated = g == c.seatedGuest;
            EXPECT_EQ(book.guestField(g, book.columns.table()), seated ? xl::Value(1) : xl::Value())
                << g;
            EXPECT_EQ(book.guestField(g, book.columns.seat()), seated ? xl::Value(1) : xl::Value())
                << g;
        }
    }
}

TEST_F(SeatIdCollectionTest, TheFirstSeatInReadingOrderKeepsTheGuestAndFurtherSeatsAreMarked) {
    // Left seats are read before right ones: D15 (seat 2) comes before Y12 (seat 5).
    book.type(1, u"Y12", 5);
    book.type(1, u"D15", 5);
    book.type(1, u"D12", 5);
    book.type(1, u"D18", 6);
    book.type(1, u"Y21", 6);
    const CollectionResult result = collectSeatIds(book.sheets, book.columns);

    EXPECT_EQ(result.furtherSeats, 3);
    EXPECT_EQ(book.guestField(5, book.columns.table()), xl::Value(1));
    EXPECT_EQ(book.guestField(5, book.columns.seat()), xl::Value(1));
    EXPECT_EQ(book.guestField(5, book.columns.duplicateMark()), xl::Value(u"▲(1-2)▲(1-5)"_s));
    EXPECT_EQ(book.guestField(6, book.columns.seat()), xl::Value(3));
    EXPECT_EQ(book.guestField(6, book.columns.duplicateMark()), xl::Value(u"▲(1-8)"_s));
    for (QStringView first : {u"D12", u"D18", u"D21"})
        EXPECT_EQ(book.colourAt(1, first), 36) << first.toString().toStdString();
    for (QStringView further : {u"D15", u"Y12", u"Y21"})
        EXPECT_EQ(book.colourAt(1, further), 3) << further.toString().toStdString();

    // A second run gives the same result: the marks are not appended again.
    const CollectionResult again = collectSeatIds(book.sheets, book.columns);
    EXPECT_EQ(again.furtherSeats, 3);
    EXPECT_EQ(book.guestField(5, book.columns.duplicateMark()), xl::Value(u"▲(1-2)▲(1-5)"_s));
}

// The guest list's cells are written only where the seats change them: a collection over the
// arrangement it wrote before leaves the list's cells unmarked (the save copies its part), and
// what differs is written whatever the cell held.
TEST_F(SeatIdCollectionTest, OnlyTheGuestCellsTheSeatsChangeAreWritten) {
    book.type(1, u"D12", 5);
    book.type(1, u"D15", 5); // a further seat: "▲(1-2)"
    book.type(1, u"D18", 6);
    collectSeatIds(book.sheets, book.columns);
    const auto revision = [&] {
        return book.sheets.guests->storedCells().revision();
    };
    const std::uint64_t collected = revision();
    collectSeatIds(book.sheets, book.columns);
    EXPECT_EQ(revision(), collected) << "nothing changed";
    EXPECT_EQ(book.guestField(5, book.columns.duplicateMark()), xl::Value(u"▲(1-2)"_s));

    const struct {
        const char* what;
        std::function<void()> change;
        int guest, column;
        xl::Value after;
    } cases[] = {
        {"a guest moved to another seat",
         [&] {
             book.type(1, u"D18", xl::Value());
             book.type(1, u"D21", 6);
         },
         6, book.columns.seat(), xl::Value(4)},
        {"a formula giving the seat's number",
         [&] {
             book.sheets.guests->cells(book.rowOf(5), book.columns.table()).setFormula(u"=1"_s);
         },
         5, book.columns.table(), xl::Value(1)},
        {"a seat held as text",
         [&] { book.sheets.guests->cells(book.rowOf(5), book.columns.seat()).setLiteral(u"1"_s); },
         5, book.columns.seat(), xl::Value(1)},
        {"a guest without a seat", [&] { book.setGuestField(7, book.columns.table(), 2); }, 7,
         book.columns.table(), xl::Value()},
        {"a further seat gone", [&] { book.type(1, u"D15", xl::Value()); }, 5,
         book.columns.duplicateMark(), xl::Value()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        const std::uint64_t before = revision();
        collectSeatIds(book.sheets, book.columns);
        EXPECT_NE(revision(), before);
        EXPECT_EQ(book.guestField(c.guest, c.column), c.after);
        EXPECT_FALSE(book.sheets.guests->cells(book.rowOf(c.guest), c.column).hasFormula());
        EXPECT_EQ(book.guestField(5, book.columns.table()), xl::Value(1));
        EXPECT_EQ(book.guestField(5, book.columns.seat()), xl::Value(1));
        EXPECT_EQ(book.guestField(6, book.columns.table()), xl::Value(1));
    }
}

TEST_F(SeatIdCollectionTest, AGuestNumberWithoutAGuestIsListedAndWritesNothingIntoTheList) {
    book.type(1, u"D12", 300);
    const CollectionResult result = collectSeatIds(book.sheets, book.columns);
    ASSERT_EQ(result.warnings.size(), 1);
    EXPECT_TRUE(result.warnings[0].contains(u"300"_s));
    EXPECT_EQ(book.stored(1, 1), xl::Value(300));
    EXPECT_TRUE(book.sheets.guests->cellValue(303, book.columns.table()).isEmpty());
}

// A mend: the original collection cleared to row 2000 and left seats a table no longer has.
TEST_F(SeatIdCollectionTest, TheListIsClearedToItsEndAndSeatsATableNoLongerHasAreEmptied) {
    book.addGuests(2500);
    book.setGuestField(2400, book.columns.table(), 9);
    book.setGuestField(2400, book.columns.fieldMarks(), u"old"_s);
    book.setGuestField(2400, book.columns.name(), u"客2400"_s);
    tables::TableStore(book.sheets.tableAttributes).setSeat(1, 9, 2400); // a 10-seat table once
    collectSeatIds(book.sheets, book.columns);
    EXPECT_TRUE(book.guestField(2400, book.columns.table()).isEmpty());
    EXPECT_TRUE(book.guestField(2400, book.columns.fieldMarks()).isEmpty());
    EXPECT_TRUE(book.stored(1, 9).isEmpty());
}

TEST_F(SeatIdCollectionTest, ATableWithoutItsBlockIsSkippedAndListedWhileTheOthersAreRead) {
    book.setLayout(7, 8, 1);
    for (int t = 2; t <= 6; ++t)
        book.addTable(t, u"$C$%1:$AA$%2"_s.arg(10 + 14 * (t - 1)).arg(21 + 14 * (t - 1)));
    book.sheets.tableAttributes->cells(12, 11).setValue(7); // table 7 has a row, no block
    tables::TableStore(book.sheets.tableAttributes).setSeat(7, 1, 11);
    book.type(1, u"D12", 1);
    book.type(1, u"D82", 6); // table 6, seat 1
    const CollectionResult result = collectSeatIds(book.sheets, book.columns);
    ASSERT_EQ(result.warnings.size(), 1);
    EXPECT_TRUE(result.warnings[0].contains(u"TblArea7"_s));
    EXPECT_EQ(book.guestField(6, book.columns.table()), xl::Value(6));
    EXPECT_TRUE(book.guestField(11, book.columns.table()).isEmpty())
        << "the guest stored for table 7 is not taken from a block of another table";
}

namespace {

struct GeometryCase {
    const char* what;
    std::optional<int> rowsPerName;
    bool readingRow;
    int linkType;
    int linkCount;
    int page;
    int seat;
    const char16_t* cell;
    int cellPage;
};

} // namespace

TEST_F(SeatIdCollectionTest, EverySeatIsReadFromItsCellByLinkRowsPerNamePitchAndPage) {
    const GeometryCase cases[] = {
        {"left seat", 1, false, 1, 1, 1, 4, u"D21", 1},
        {"right seat", 1, false, 1, 1, 1, 5, u"Y12", 1},
        {"design 0 right seat", std::nullopt, false, 1, 1, 1, 5, u"U12", 1},
        {"two rows, pitch 5", 2, false, 1, 1, 1, 3, u"D22", 1},
        {"two rows, pitch 6", 2, true, 1, 1, 1, 3, u"D24", 1},
        {"down: last left seat", 1, false, 3, 2, 1, 8, u"D33", 1},
        {"down: first right seat", 1, false, 3, 2, 1, 9, u"Y12", 1},
        {"across: part 2 first seat", 1, false, 2, 3, 1, 9, u"AD12", 1},
        {"across: part 2 last seat", 1, false, 2, 3, 1, 16, u"AY21", 1},
        {"across: part 3 last seat", 1, false, 2, 3, 1, 24, u"BY21", 1},
        {"page 2", 1, false, 1, 1, 2, 5, u"Y12", 2},
        {"page 3, two rows", 2, false, 1, 1, 3, 2, u"D17", 3},
        {"design 0 on its page too", std::nullopt, false, 1, 1, 3, 5, u"U12", 3},
        {"link type 4 reads as single", 1, false, 4, 2, 1, 5, u"Y12", 1},
    };
    for (const GeometryCase& c : cases) {
        SCOPED_TRACE(c.what);
        CheckBook b;
        b.addGuests(30);
        b.setLayout(1, 8, c.rowsPerName, c.readingRow);
        b.addTable(1, u"$C$10:$AA$40", c.linkType, c.linkCount, c.page);
        b.type(c.cellPage, QStringView(c.cell), 17);
        const CollectionResult result = collectSeatIds(b.sheets, b.columns);
        EXPECT_TRUE(result.warnings.isEmpty()) << result.warnings.join(u'\n').toStdString();
        EXPECT_EQ(b.guestField(17, b.columns.table()), xl::Value(1));
        EXPECT_EQ(b.guestField(17, b.columns.seat()), xl::Value(c.seat));
        EXPECT_EQ(b.stored(1, c.seat), xl::Value(17));
        EXPECT_EQ(b.colourAt(c.cellPage, QStringView(c.cell)), 36);
    }
}

TEST_F(SeatIdCollectionTest, TheHeaderNamesEverySeatOfTableOneAndPart2MarksContinueTheNumbering) {
    book.setLayout(5, 8, 1);
    book.addTable(1, u"$C$10:$AA$21", 2, 3);
    book.addTable(5, u"$C$30:$AA$41", 2, 2);
    book.type(1, u"D32", 12);  // table 5, part 1, seat 1
    book.type(1, u"AY32", 12); // table 5, part 2, right pair 1: seat 13
    const CollectionResult result = collectSeatIds(book.sheets, book.columns);
    EXPECT_EQ(result.furtherSeats, 1);
    EXPECT_EQ(book.guestField(12, book.columns.duplicateMark()), xl::Value(u"▲(5-13)"_s));
    EXPECT_EQ(book.at(*book.sheets.tableAttributes, u"U4"), xl::Value(u"ID1"_s));
    EXPECT_EQ(book.at(*book.sheets.tableAttributes, u"AR4"), xl::Value(u"ID24"_s));
    EXPECT_TRUE(book.at(*book.sheets.tableAttributes, u"AS4").isEmpty());
}

TEST_F(SeatIdCollectionTest, APageWithoutItsSheetSkipsTheTableWithAWarning) {
    book.addTable(1, u"$C$10:$AA$21", 1, 1, 4);
    book.type(1, u"D12", 3);
    const CollectionResult result = collectSeatIds(book.sheets, book.columns);
    EXPECT_EQ(result.warnings.size(), 1);
    EXPECT_TRUE(book.guestField(3, book.columns.table()).isEmpty());
}

TEST_F(SeatIdCollectionTest, WithoutASeatLayoutNothingIsReadButTheListIsCleared) {
    book.setLayout(1, 0, 1);
    book.setGuestField(3, book.columns.table(), 4);
    book.type(1, u"D12", 3);
    const CollectionResult result = collectSeatIds(book.sheets, book.columns);
    EXPECT_TRUE(result.warnings.isEmpty());
    EXPECT_TRUE(book.guestField(3, book.columns.table()).isEmpty());
    EXPECT_EQ(book.colourAt(1, u"D12"), xl::xlNone);
}

// A seat-input sheet without any block (never generated, or cleared) says nothing about the
// seats: the guest list keeps every table and seat, and nothing is stored.
// A mend: without any block the original collection still emptied the list's seats.
TEST(SeatIdCollectionWithoutBlocks, StopsBeforeChangingTheGuestListOrTheStore) {
    struct Case {
        const char* what;
        bool layoutRecorded;
    };
    for (const Case& c : {Case{"layout recorded, no block", true}, Case{"no layout", false}}) {
        SCOPED_TRACE(c.what);
        CheckBook book;
        book.addGuests(20);
        if (c.layoutRecorded)
            book.setLayout(2, 8, 1);
        else
            book.sheets.tableAttributes->range(u"K2").setValue(2);
        tables::TableStore(book.sheets.tableAttributes).setSeat(1, 1, 5);
        book.setGuestField(5, book.columns.table(), 1);
        book.setGuestField(5, book.columns.seat(), 1);
        book.setGuestField(6, book.columns.table(), 2);
        book.setGuestField(6, book.columns.seat(), 3);

        const CollectionResult result = collectSeatIds(book.sheets, book.columns);
        EXPECT_TRUE(result.noBlocks);
        EXPECT_TRUE(result.warnings.isEmpty());
        EXPECT_EQ(book.guestField(5, book.columns.table()), xl::Value(1));
        EXPECT_EQ(book.guestField(5, book.columns.seat()), xl::Value(1));
        EXPECT_EQ(book.guestField(6, book.columns.table()), xl::Value(2));
        EXPECT_EQ(book.guestField(6, book.columns.seat()), xl::Value(3));
        EXPECT_EQ(book.stored(1, 1), xl::Value(5));
    }
}

TEST_F(SeatIdCollectionTest, OneReadableBlockIsEnoughToCollect) {
    book.setLayout(2, 8, 1); // table 2 has no block
    book.type(1, u"D12", 3);
    const CollectionResult result = collectSeatIds(book.sheets, book.columns);
    EXPECT_FALSE(result.noBlocks);
    EXPECT_EQ(result.warnings.size(), 1);
    EXPECT_EQ(book.guestField(3, book.columns.seat()), xl::Value(1));
}
