// Step ④ writes the guest list's and the side sheets' table and chair columns in runs of rows:
// every cell must hold what the seating rules give its guest, and every other cell nothing.

#include "SimulationFixture.h"
#include "features/simulation/ColumnRuns.h"
#include "features/simulation/Seating.h"
#include "features/simulation/SideSheets.h"
#include "workbook/binding/SheetNames.h"
#include "xl/model/Range.h"

#include <map>

using namespace Qt::StringLiterals;
using namespace simulation;
using namespace simulation_testing;
using binding::names::kSyoutai;

namespace {

class SeatColumnsTest : public SimulationTest {
protected:
    // The seats the rules give the guests of the side sheets as step ② left them.
    std::map<int, GuestSeat> expectedSeats() {
        SeatingInput input;
        input.chairsPerTable = 4;
        input.headTable = settings.headTable;
        for (QStringView side : {u"新郎", u"新婦"}) {
            QStringList& ranks = side == u"新郎" ? input.groomRanks : input.brideRanks;
            xl::Worksheet& store = sheet(binding::names::kTblZokusei);
            for (int t = 1; t <= layoutTables; ++t)
                if (store.cellValue(t + 5, 109).toString() == side) {
                    ranks.resize(int(store.cellValue(t + 5, 110).number()));
                    ranks.back() = QString::number(t);
                }
        }
        for (const auto& [name, list] :
             {std::pair{kGroomSheet, &input.groom}, std::pair{kBrideSheet, &input.bride}}) {
            xl::Worksheet& side = sheet(name);
            for (int row = kFirstSideRow; !side.cellValue(row, sidecol::kGuest).isEmpty(); ++row)
                list->push_back({int(side.cellValue(row, sidecol::kGuest).number()),
                                 side.cellValue(row, sidecol::kPriority).toString(),
                                 side.cellValue(row, sidecol::kOrder).toString()});
        }
        std::map<int, GuestSeat> seats;
        for (const GuestSeat& seat : seatGuests(input))
            seats[seat.guestNumber] = seat;
        return seats;
    }

    static void expectSeat(xl::Worksheet& sheet, int row, int tableColumn, int chairColumn,
                           const GuestSeat* seat, const std::string& where) {
        const xl::Value table = sheet.cellValue(row, tableColumn);
        const xl::Value chair = sheet.cellValue(row, chairColumn);
        if (!seat || seat->table.isEmpty())
            EXPECT_TRUE(table.isEmpty()) << where;
        else
            EXPECT_EQ(table, xl::Value(seat->table.toDouble())) << where;
        if (!seat)
            EXPECT_TRUE(chair.isEmpty()) << where;
        else
            EXPECT_EQ(chair, xl::Value(double(seat->chair))) << where;
    }
};

TEST_F(SeatColumnsTest, EveryRowHoldsTheSeatTheRulesGiveItsGuestAndNothingElse) {
    // More guests than the 16 chairs of four tables: the rest have a chair but no table. Guest
    // 30 lost the number and guest 41 does not attend, so the runs of rows break.
    fillGuests(60);
    layOutTables(2, 4);
    sheet(binding::names::kKihonWedding).range(u"I19"_s).setValue(4);
    xl::Worksheet& guests = sheet(kSyoutai);
    guests.cells(guestRow(30), columns.id()).clearContents();
    guests.cells(guestRow(41), columns.attendance()).clearContents();
    guests.cells(guestRow(41), columns.table()).setValue(3);
    guests.cells(guestRow(41), columns.seat()).setValue(2);
    wizard().readGuestList();
    wizard().checkAndStore();
    wizard().layout();
    ASSERT_EQ(wizard().state(), WizardState::Seat)
        << prompt.messageTexts().join(u'|').toStdString();
    wizard().seatGuests();

    const std::map<int, GuestSeat> seats = expectedSeats();
    ASSERT_EQ(seats.size(), 56u); // guests 1, 2 and 5 to 60 but 30 and 41
    for (int g = 1; g <= 60; ++g) {
        const auto found = seats.find(g);
        expectSeat(guests, guestRow(g), columns.table(), columns.seat(),
                   found == seats.end() ? nullptr : &found->second, "guest " + std::to_string(g));
    }
    for (QStringView name : {kGroomSheet, kBrideSheet}) {
        xl::Worksheet& side = sheet(name);
        for (int row = kFirstSideRow; !side.cellValue(row, sidecol::kGuest).isEmpty(); ++row)
            expectSeat(side, row, sidecol::kTable, sidecol::kChair,
                       &seats.at(int(side.cellValue(row, sidecol::kGuest).number())),
                       name.toString().toStdString() + " row " + std::to_string(row));
    }
}

TEST(ColumnRuns, WritesOnlyTheGivenRowsInRunsOfNeighbours) {
    xl::Application app;
    std::shared_ptr<xl::Worksheet> sheet = app.addWorkbook()->sheet(1);
    for (int row = 1; row <= 8; ++row)
        sheet->cells(row, 2).setLiteral(u"前"_s);
    writeColumnRuns(*sheet, 2, {{2, 20}, {3, 30}, {4, 40}, {6, 60}, {8, 80}});
    const QStringList expected{u"前"_s, u"20"_s, u"30"_s, u"40"_s,
                               u"前"_s, u"60"_s, u"前"_s, u"80"_s};
    for (int row = 1; row <= 8; ++row)
        EXPECT_EQ(sheet->cellValue(row, 2).toString(), expected[row - 1]) << row;
    EXPECT_TRUE(sheet->cellValue(2, 2).isNumber());
}

} // namespace
