// The seat-number change and import: destinations checked for duplicates, tables renumbered and
// seat cells emptied only when every table and guest allows it, guests' numbers written into
// their seats' cells.

#include "features/guestlist/SeatNumbers.h"

#include "GuestListFixture.h"
#include "features/guestlist/GuestListTexts.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace guestlist {
namespace {

TEST(TableDestinationsTest, blanksKeepTheirNumberAndSwapsAreNoDuplicates) {
    TableDestinations d(6);
    d.setDestination(3, 5);
    d.setDestination(5, 3);
    EXPECT_FALSE(d.check());
    EXPECT_EQ(d.mapping(), (std::vector<int>{0, 1, 2, 5, 4, 3, 6}));
}

TEST(TableDestinationsTest, aDestinationClaimedTwiceIsMarked) {
    TableDestinations d(6);
    d.setDestination(3, 5); // table 5's box is blank: it keeps 5
    EXPECT_TRUE(d.check());
    EXPECT_TRUE(d.isMarked(5));
    EXPECT_FALSE(d.isMarked(3));
    EXPECT_EQ(d.destination(3), 5);
    EXPECT_EQ(d.destination(5), 5);
    d.setDestination(5, 3);
    EXPECT_FALSE(d.check());
    EXPECT_FALSE(d.isMarked(5));
}

TEST(TableDestinationsTest, aLayoutBeyondTheDialogsPagesKeepsADestinationForEveryTable) {
    TableDestinations d(625); // the 25 × 25 grid: more tables than the three pages of fifty show
    d.setDestination(1, 625);
    d.setDestination(625, 1);
    EXPECT_FALSE(d.check());
    EXPECT_EQ(d.destination(625), 1);
    EXPECT_EQ(d.destination(400), 400);
    EXPECT_EQ(d.mapping().size(), 626u);
    d.setDestination(400, 1);
    EXPECT_TRUE(d.check());
    EXPECT_TRUE(d.isMarked(1));
}

TEST(TableDestinationsTest, typedDestinationsTakeTheirWholePartWithinTheTables) {
    struct Case {
        QString text;
        std::optional<int> value;
        QStringView message;
    };
    const Case cases[] = {{u"2.5"_s, 2, {}},
                          {u"0"_s, std::nullopt, texts::kDestinationBelowOne},
                          {u"-2"_s, std::nullopt, texts::kDestinationBelowOne},
                          {u"13"_s, std::nullopt, texts::kDestinationAboveCount},
                          {u"x"_s, std::nullopt, texts::kDestinationNotANumber},
                          {u"99999"_s, std::nullopt, texts::kDestinationNotANumber},
                          {QString(), std::nullopt, {}}};
    for (const Case& c : cases) {
        const TypedDestination typed = typedDestination(c.text, 12);
        EXPECT_EQ(typed.value, c.value) << c.text.toStdString();
        EXPECT_EQ(typed.message, c.message.toString()) << c.text.toStdString();
    }
}

class SeatNumbersTest : public ::testing::Test {
protected:
    SeatNumbersTest() {
        book.addGuests(12);
        book.setLayout(6, 8, 1);
        book.addTable(1, u"C19");
        book.addTable(2, u"AC19");
        book.addTable(3, u"BC19", 2, 2); // linked across: two tables side by side
        book.addTable(4, u"C45", 3, 2);  // linked down
        book.addTable(5, u"C19", 1, 1, 2);
        book.addTable(6, u"AC19", 1, 1, 2);
        seats.book = book.book.get();
        seats.basicInfo = book.basicInfo.get();
        seats.guests = book.guests.get();
        seats.summary = book.summary.get();
        seats.tableAttributes = book.tableAttributes.get();
        seats.pages = {book.pages[0].get(), book.pages[1].get(), book.pages[2].get()};
        settings.columns = book.columns;
        settings.userName = u"担当者"_s;
        settings.now = QDateTime(QDate(2026, 12, 17), QTime(9, 0));
    }

    testing::GuestBook book;
    SeatBook seats;
    SeatNumberSettings settings;
};

TEST_F(SeatNumbersTest, eachGuestsNumberLandsInItsSeatsCellWhateverTheListsOrder) {
    book.seatGuest(5, 1, 3);  // C19 block: pair 3 of the left half
    book.seatGuest(6, 1, 6);  // right half, pair 2
    book.seatGuest(7, 3, 11); // across: second table, seat 3
    book.seatGuest(8, 4, 9);  // down: right half, pair 1
    book.seatGuest(9, 5, 1);  // page 2
    book.seatGuest(10, u"高砂"_s, 1);
    book.seatGuest(11, 2, 9); // beyond the table's seats
    // The list sorted: guests 5 and 6 swap rows, their numbers travel with them.
    const xl::Value row8 = book.guests->cells(8, 1).value();
    book.guests->cells(8, 1).resize(1, 53).copy(book.guests->cells(200, 1));
    book.guests->cells(9, 1).resize(1, 53).copy(book.guests->cells(8, 1));
    book.guests->cells(200, 1).resize(1, 53).copy(book.guests->cells(9, 1));
    ASSERT_EQ(book.guests->cells(9, 1).value(), row8);

    const SeatOutcome outcome = transferSeatNumbers(seats, settings);
    ASSERT_TRUE(outcome.done) << outcome.warning.toStdString();
    EXPECT_TRUE(outcome.notice.isEmpty());
    EXPECT_EQ(book.at(1, u"D27"), xl::Value(5));
    EXPECT_EQ(book.at(1, u"Y24"), xl::Value(6));
    EXPECT_EQ(book.at(1, u"CD27"), xl::Value(7));
    EXPECT_EQ(book.at(1, u"Y47"), xl::Value(8));
    EXPECT_EQ(book.at(2, u"D21"), xl::Value(9));
    EXPECT_TRUE(book.at(1, u"D21").isEmpty()); // the head-table guest is not placed
}

TEST_F(SeatNumbersTest, aGuestWithATableButNoSeatIsReportedNotWrittenAboveTheBlock) {
    book.seatGuest(5, 1, xl::Value());
    book.seatGuest(6, 1, 0);
    book.seatGuest(7, 1, 1);
    const SeatOutcome outcome = transferSeatNumbers(seats, settings);
    ASSERT_TRUE(outcome.done);
    EXPECT_TRUE(outcome.notice.endsWith(u"No. 5, 6"_s)) << outcome.notice.toStdString();
    EXPECT_EQ(book.at(1, u"D21"), xl::Value(7));
    EXPECT_TRUE(book.at(1, u"D18").isEmpty());
}

TEST_F(SeatNumbersTest, aTableWithoutABlockStopsTheTransferBeforeAnyWrite) {
    book.seatGuest(5, 1, 1);
    book.seatGuest(6, 9, 1);
    const SeatOutcome outcome = transferSeatNumbers(seats, settings);
    EXPECT_FALSE(outcome.done);
    EXPECT_EQ(outcome.warning, texts::kTableCountMismatch.toString());
    EXPECT_TRUE(book.at(1, u"D21").isEmpty());
}

TEST_F(SeatNumbersTest, renumberingSwapsTablesEmptiesEverySeatAndWritesTheHistory) {
    book.seatGuest(5, 3, 1);
    book.seatGuest(6, 5, 2);
    book.seatGuest(7, u"高砂"_s, 1);
    book.pages[0]->range(u"D21").setValue(99);  // table 1, seat 1
    book.pages[0]->range(u"CY30").setValue(99); // table 3, second table, right half, last pair
    book.pages[1]->range(u"AD30").setValue(99); // table 6 on page 2, left, pair 4
    book.pages[0]->range(u"D18").setValue(u"表題"_s); // the block's heading stays
    TableDestinations d(6);
    d.setDestination(3, 5);
    d.setDestination(5, 3);
    ASSERT_FALSE(d.check());
    const SeatOutcome outcome = renumberTables(seats, d, settings);
    ASSERT_TRUE(outcome.done) << outcome.warning.toStdString();
    EXPECT_EQ(book.guests->cells(book.rowOf(5), book.columns.table()).value(), xl::Value(5));
    EXPECT_EQ(book.guests->cells(book.rowOf(6), book.columns.table()).value(), xl::Value(3));
    EXPECT_EQ(book.guests->cells(book.rowOf(7), book.columns.table()).value(),
              xl::Value(u"高砂"_s));
    EXPECT_TRUE(book.at(1, u"D21").isEmpty());
    EXPECT_TRUE(book.at(1, u"CY30").isEmpty());
    EXPECT_TRUE(book.at(2, u"AD30").isEmpty());
    EXPECT_EQ(book.at(1, u"D18"), xl::Value(u"表題"_s));
    const int historyRow = book.basicInfo->cells(60000, 2).end(xl::Direction::Up).row();
    EXPECT_EQ(book.basicInfo->cells(historyRow, 4).value(),
              xl::Value(texts::kSeatImportHistory.toString()));
}

TEST_F(SeatNumbersTest, aGuestAboveTheTableCountOrAMissingBlockChangesNothing) {
    book.seatGuest(5, 7, 1); // above the six tables
    book.pages[0]->range(u"D21").setValue(99);
    TableDestinations d(6);
    d.check();
    SeatOutcome outcome = renumberTables(seats, d, settings);
    EXPECT_FALSE(outcome.done);
    EXPECT_EQ(
        outcome.warning,
        u"編集対象ファイルが閉じられたか、異常が発生しましたので処理を中断します。(TblNo: 8 )"_s);
    EXPECT_EQ(book.at(1, u"D21"), xl::Value(99));
    EXPECT_EQ(book.guests->cells(8, book.columns.table()).value(), xl::Value(7));

    book.seatGuest(5, 2, 1);
    book.book->names().find(u"TblArea6"_s)->deleteName();
    outcome = renumberTables(seats, d, settings);
    EXPECT_FALSE(outcome.done);
    EXPECT_EQ(outcome.warning, texts::kStartFailed.toString() + u"0 )"_s)
        << "checked before the seat cells: stopped at row 0";
    EXPECT_EQ(book.at(1, u"D21"), xl::Value(99));
    EXPECT_TRUE(book.basicInfo->cells(60000, 2).end(xl::Direction::Up).value().isEmpty());
}

} // namespace
} // namespace guestlist
