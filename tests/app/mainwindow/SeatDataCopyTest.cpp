#include "app/mainwindow/SeatDataCopy.h"

#include "xl/core/Error.h"
#include "xl/io/XlsxFileHandler.h"
#include "xl/model/Application.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <gtest/gtest.h>

using namespace app::mainwindow;
using namespace Qt::StringLiterals;

namespace {

// Guest IDs in A from row 8, table numbers in M, seat numbers in N.
constexpr GuestListColumns kColumns{1, 13, 14, 8};

class SeatDataCopyTest : public ::testing::Test {
protected:
    SeatDataCopyTest() {
        for (auto* book : {&source, &target})
            (*book)->addSheet(nullptr, (*book)->sheet(1).get());
        for (int guest = 1; guest <= 3; ++guest) {
            const int row = guest + kColumns.firstRow - 1;
            guests(source).cells(row, kColumns.id).setValue(guest);
            guests(source).cells(row, kColumns.tableNumber).setValue(u"T%1"_s.arg(guest));
            guests(source).cells(row, kColumns.seatNumber).setValue(guest * 10);
        }
    }
    static xl::Worksheet& sheet1(const std::shared_ptr<xl::Workbook>& book) {
        return *book->sheet(1);
    }
    static xl::Worksheet& guests(const std::shared_ptr<xl::Workbook>& book) {
        return *book->sheet(2);
    }
    int copy(int tableCount) {
        return copySeatData(sheet1(source), guests(source), sheet1(target), guests(target),
                            tableCount, kColumns);
    }

    std::unique_ptr<xl::Application> engine = xl::io::makeApplication();
    std::shared_ptr<xl::Workbook> source = engine->addWorkbook();
    std::shared_ptr<xl::Workbook> target = engine->addWorkbook();
};

TEST_F(SeatDataCopyTest, AMarkedTableCopiesItsTwelveSeatsAndTheSeatedGuestsNumbers) {
    EXPECT_EQ(seatBlockFirstRow(1), 63);
    EXPECT_EQ(seatBlockFirstRow(2), 71);
    sheet1(source).range(u"J76").setValue(1); // table 2 is marked, table 1 is not
    sheet1(source).range(u"C71").setValue(2);
    sheet1(source).range(u"C72").setValue(0);
    sheet1(source).range(u"L76").setValue(3);
    sheet1(source).range(u"C63").setValue(1);
    for (const char16_t* cell : {u"C74", u"L71"})
        sheet1(target).range(QStringView(cell)).setValue(u"古い"_s);

    EXPECT_EQ(copy(2), 1);
    EXPECT_EQ(sheet1(target).range(u"C71").value(), xl::Value(2));
    EXPECT_EQ(sheet1(target).range(u"C72").value(), xl::Value(0)) << "a free seat is copied";
    EXPECT_TRUE(sheet1(target).range(u"C74").value().isEmpty()) << "an empty seat is copied";
    EXPECT_TRUE(sheet1(target).range(u"L71").value().isEmpty());
    EXPECT_EQ(sheet1(target).range(u"L76").value(), xl::Value(3));
    EXPECT_TRUE(sheet1(target).range(u"C63").value().isEmpty()) << "table 1 has no marker";
    EXPECT_EQ(guests(target).range(u"M9").value(), xl::Value(u"T2"_s));
    EXPECT_EQ(guests(target).range(u"N10").value(), xl::Value(30));
    EXPECT_TRUE(guests(target).range(u"M8").value().isEmpty()) << "guest 1 sits at table 1";
    EXPECT_TRUE(guests(target).range(u"A9").value().isEmpty()) << "only the two numbers";
    EXPECT_TRUE(guests(target).range(u"M7").value().isEmpty()) << "a free seat copies no guest row";
}

TEST_F(SeatDataCopyTest, WithoutMarkersNothingIsWrittenAndTablesBeyondTheCountAreLeft) {
    sheet1(source).range(u"C63").setValue(1);
    sheet1(source).range(u"J68").setValue(0);
    sheet1(source).range(u"J76").setValue(1);
    sheet1(source).range(u"C71").setValue(2);
    EXPECT_EQ(copy(1), 0);
    EXPECT_TRUE(sheet1(target).range(u"C63:L76").text().isEmpty());
    EXPECT_TRUE(guests(target).range(u"M8:N10").text().isEmpty());
}

TEST_F(SeatDataCopyTest, ASeatCellThatIsNoNumberFailsWithTheCellsBeforeItWritten) {
    sheet1(source).range(u"J68").setValue(1);
    sheet1(source).range(u"C63").setValue(1);
    sheet1(source).range(u"C64").setValue(u"山田"_s);
    EXPECT_THROW(copy(1), xl::Error);
    EXPECT_EQ(sheet1(target).range(u"C63").value(), xl::Value(1));
}

// Text that reached the guest list from outside is copied as text: never a formula, a number or
// a date in the written file.
TEST_F(SeatDataCopyTest, TextFromOutsideIsCopiedAsTextNeverAsAFormula) {
    sheet1(source).range(u"J68").setValue(1);
    const QString hostile[] = {u"=HYPERLINK(\"http://x\",\"y\")"_s, u"=1+1"_s, u"+A1"_s, u"1-2"_s};
    for (int guest = 1; guest <= 4; ++guest) {
        const int row = guest + kColumns.firstRow - 1;
        sheet1(source).cells(62 + guest, 3).setValue(guest);
        guests(source).cells(row, kColumns.id).setValue(guest);
        guests(source).cells(row, kColumns.tableNumber).setLiteral(hostile[guest - 1]);
    }
    EXPECT_EQ(copy(1), 1);
    for (int guest = 1; guest <= 4; ++guest) {
        xl::Range copied =
            guests(target).cells(guest + kColumns.firstRow - 1, kColumns.tableNumber);
        EXPECT_EQ(copied.value(), xl::Value(hostile[guest - 1]));
        EXPECT_FALSE(copied.hasFormula()) << hostile[guest - 1].toStdString();
    }
}

// A list sorted by name or seat no longer holds guest g in row g + 7: the guests are found by
// their numbers in both workbooks.
TEST_F(SeatDataCopyTest, SortedListsCopyTheNumbersOfTheGuestTheSeatNames) {
    const int first = kColumns.firstRow;
    for (int i = 0; i < 3; ++i) {
        guests(source).cells(first + i, kColumns.id).setValue(3 - i); // 3, 2, 1
        guests(source).cells(first + i, kColumns.tableNumber).setValue(10 + 3 - i);
        guests(target).cells(first + i, kColumns.id).setValue(i == 0 ? 2 : i == 1 ? 1 : 3);
    }
    sheet1(source).range(u"J68").setValue(1);
    sheet1(source).range(u"C63").setValue(1);
    EXPECT_EQ(copy(1), 1);
    EXPECT_EQ(guests(target).cells(first + 1, kColumns.tableNumber).value(), xl::Value(11))
        << "guest 1's table number, in the target's row of guest 1";
    EXPECT_TRUE(guests(target).cells(first, kColumns.tableNumber).value().isEmpty());
    EXPECT_TRUE(guests(target).cells(first + 2, kColumns.tableNumber).value().isEmpty());
}

TEST_F(SeatDataCopyTest, TheGuestListHasGuestsWhenTheFirstRowHasAnId) {
    EXPECT_TRUE(hasGuests(guests(source), kColumns));
    EXPECT_FALSE(hasGuests(guests(target), kColumns));
    guests(target).range(u"A8").setValue(0);
    EXPECT_FALSE(hasGuests(guests(target), kColumns));
}

} // namespace
