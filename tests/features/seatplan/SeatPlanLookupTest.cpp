// The editor's opening, its table loads and the lookup of typed guest numbers (表示更新).

#include "SeatPlanFixture.h"
#include "features/seatplan/SeatPlanTexts.h"
#include "workbook/firstsheet/SeatBlockCells.h"
#include "xl/model/Range.h"
#include "xl/model/Worksheet.h"

using namespace Qt::StringLiterals;
using namespace seatplan_testing;
using ui::Answer;

namespace {

QString alreadySeated(const QString& table, const QString& seat) {
    return u"既に、他で設定されています。(%1-%2)"_s.arg(table, seat);
}

TEST_F(SeatPlanTest, OpeningListsTheWorkbooksTablesWithTheirNamesAndLoadsTable1) {
    seatplan::SeatPlan& plan = opened();
    ASSERT_EQ(plan.tableList().size(), 8);
    EXPECT_EQ(plan.tableList()[0], u"1. 桜");
    EXPECT_EQ(plan.tableList()[7], u"8. 藤");
    EXPECT_EQ(plan.position(), 0);
    EXPECT_EQ(plan.tableName(), u"1. 桜");
    EXPECT_EQ(plan.chairCount(), u"12");
    const std::vector<int> seated = guestsAt(1);
    for (int seat = 1; seat <= 12; ++seat)
        EXPECT_EQ(plan.guestId(seat), seated[std::size_t(seat)]
                                          ? QString::number(seated[std::size_t(seat)])
                                          : QString())
            << seat;
    EXPECT_FALSE(plan.labels(1).name.isEmpty());
    EXPECT_FALSE(plan.isChanged());
    EXPECT_TRUE(prompt.records().empty());
}

// The counts of the table come from the installed formulas of J(8t + 58) and J(8t + 59).
TEST_F(SeatPlanTest, TheCountsShownAreTheTablesAdultsAndChildrenFromTheGuestList) {
    int adults = 0, children = 0;
    for (int guest : guestsAt(3)) {
        if (guest == 0)
            continue;
        const xl::Value child = guests().cellValue(rowOf(guest), columns.child());
        (child.isEmpty() || child == xl::Value(QString()) ? adults : children) += 1;
    }
    ASSERT_GT(adults + children, 0);
    seatplan::SeatPlan& plan = opened();
    plan.chooseTable(2);
    EXPECT_EQ(plan.adultCount(), QString::number(adults));
    EXPECT_EQ(plan.childCount(), QString::number(children));
    EXPECT_EQ(sheet1().range(u"J84").value(), xl::Value(double(adults + children)));
}

TEST_F(SeatPlanTest, TheTableCountIsTheWorkbooksOwnAndNoTableMeansABrokenFile) {
    store().range(u"K2").setValue(3);
    EXPECT_EQ(opened().tableList().size(), 3);
}

TEST_F(SeatPlanTest, AWorkbookWithoutTablesIsReportedAndTheWindowCloses) {
    store().range(u"K2").setValue(0);
    prompt.answer(Answer::Ok);
    EXPECT_FALSE(editor().open());
    EXPECT_EQ(prompt.messageTexts(), QStringList{seatplan::texts::kNotProperlyMade.toString()});
    EXPECT_TRUE(view.closed);
}

TEST_F(SeatPlanTest, TenSeatTablesTakeNoTypingInSeats6And12) {
    store().range(u"L2").setValue(10);
    seatplan::SeatPlan& plan = opened();
    EXPECT_FALSE(plan.seatEnabled(6));
    EXPECT_FALSE(plan.seatEnabled(12));
    EXPECT_TRUE(plan.seatEnabled(5));
    plan.typeGuestId(6, u"20"_s);
    EXPECT_FALSE(plan.isChanged());
}

// The lookup of each typed text: a guest's labels, or an empty seat.
TEST_F(SeatPlanTest, TheLookupShowsTheGuestATextNamesAndEmptiesSeatsThatNameNone) {
    seatplan::SeatPlan& plan = opened();
    plan.chooseTable(7); // table 8: nobody of the groom's side, a fresh guest for each box
    for (int seat = 1; seat <= 12; ++seat)
        plan.typeGuestId(seat, QString());
    const int guest = 15;
    const int row = rowOf(guest);
    guests().cells(row, columns.table()).clearContents();
    guests().cells(row, columns.seat()).clearContents();
    guests().cells(row, columns.child()).setValue(u"○"_s);
    guests().cells(rowOf(12), columns.table()).clearContents();
    guests().cells(rowOf(12), columns.seat()).clearContents();
    // 2000 lies beyond the list's last numbered row.
    const QStringList typed{u"15"_s, u"12.5"_s, u"abc"_s, u"0"_s, u"2000"_s, u"-2"_s};
    for (int seat = 1; seat <= typed.size(); ++seat)
        plan.typeGuestId(seat, typed[seat - 1]);
    plan.update();
    EXPECT_EQ(plan.labels(1).name, guests().cellValue(row, columns.name()).toString());
    EXPECT_EQ(plan.labels(1).child, u"(子)");
    EXPECT_EQ(plan.labels(1).gift, guests().cellValue(row, columns.gift()).toString());
    EXPECT_EQ(plan.labels(2).name, guests().cellValue(rowOf(12), columns.name()).toString());
    for (int seat = 3; seat <= 6; ++seat)
        EXPECT_EQ(plan.labels(seat), seatplan::SeatLabels{}) << seat;
    EXPECT_EQ(plan.guestId(3), u"abc") << "the box keeps its text";
    EXPECT_TRUE(prompt.records().empty()) << ui::testing::describe(prompt.records().front());
    EXPECT_TRUE(plan.isChanged()) << "showing is not registering";
}

TEST_F(SeatPlanTest, ANewlyTypedGuestSeatedElsewhereIsWarnedAboutSeatBySeat) {
    seatplan::SeatPlan& plan = opened();
    plan.chooseTable(1); // table 2
    const int atTable1 = guestsAt(1)[3];
    const int atTable2 = guestsAt(2)[5];
    const int unseated = 15;
    guests().cells(rowOf(unseated), columns.table()).setValue(6);
    guests().cells(rowOf(unseated), columns.seat()).clearContents();
    plan.typeGuestId(9, QString::number(atTable1));        // another table
    plan.typeGuestId(10, QString::number(atTable2));       // this table, seat 5
    plan.typeGuestId(11, QString::number(unseated));       // table 6, no seat
    plan.typeGuestId(12, QString::number(guestsAt(2)[1])); // this table, seat 1
    plan.typeGuestId(1, QString());
    prompt.answer(Answer::Ok).answer(Answer::Ok).answer(Answer::Ok).answer(Answer::Ok);
    plan.update();
    EXPECT_EQ(prompt.messageTexts(),
              (QStringList{alreadySeated(u"1"_s, u"3"_s), alreadySeated(u"2"_s, u"5"_s),
                           alreadySeated(u"6"_s, QString()), alreadySeated(u"2"_s, u"1"_s)}));
    EXPECT_EQ(prompt.records()[0].icon, ui::Icon::None);
    EXPECT_EQ(view.warnings, (std::vector<std::pair<int, bool>>{{9, true},
                                                                {9, false},
                                                                {10, true},
                                                                {10, false},
                                                                {11, true},
                                                                {11, false},
                                                                {12, true},
                                                                {12, false}}));
}

TEST_F(SeatPlanTest, ASeatStillHoldingItsLoadedGuestIsNotWarnedAbout) {
    seatplan::SeatPlan& plan = opened();
    const int guest = guestsAt(1)[2];
    guests().cells(rowOf(guest), columns.table()).setValue(4); // moved meanwhile
    plan.update();
    EXPECT_TRUE(prompt.records().empty());
}

// After a sort the rows no longer follow the numbers: the seats show and load the right guests.
TEST_F(SeatPlanTest, ASortedGuestListLoadsAndShowsGuestsByTheirNumbers) {
    sortGuestsByName();
    const int guest = guestsAt(1)[4];
    ASSERT_NE(rowOf(guest), guest + columns.firstRow() - 1) << "the sort moved the guest";
    seatplan::SeatPlan& plan = opened();
    EXPECT_EQ(plan.guestId(4), QString::number(guest));
    EXPECT_EQ(plan.labels(4).name, guests().cellValue(rowOf(guest), columns.name()).toString());
    plan.typeGuestId(4, QString());
    plan.typeGuestId(4, QString::number(guest));
    plan.update();
    EXPECT_EQ(plan.labels(4).name, guests().cellValue(rowOf(guest), columns.name()).toString());
    EXPECT_TRUE(prompt.records().empty());
}

} // namespace
