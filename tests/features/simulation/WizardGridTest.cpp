#include "features/simulation/WizardGrid.h"

#include "features/simulation/SimulationTexts.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace simulation;

namespace {

// A grid of one group with the given priority entries, the groom side counted with `counts` and
// the base taken from the event's chairs per table.
WizardGrid gridOf(const QStringList& priorities, const std::vector<int>& counts,
                  const QString& base = u"8"_s) {
    std::vector<GridRow> rows;
    for (const QString& priority : priorities)
        rows.push_back({{}, u"友人"_s, priority, false});
    WizardGrid grid;
    grid.layOut(rows);
    grid.setBaseFromEvent(base);
    std::array<int, kGridRows> perRow{};
    int total = 0;
    for (std::size_t i = 0; i < counts.size(); ++i) {
        perRow[i] = counts[i];
        total += counts[i];
    }
    EXPECT_FALSE(grid.propose(Side::Groom, perRow, total));
    EXPECT_FALSE(grid.propose(Side::Bride, {}, 0));
    return grid;
}

SideRow& groomRow(WizardGrid& grid, int row) {
    return grid.side(Side::Groom).rows[std::size_t(row)];
}

struct BaseCase {
    const char* typed;
    int chairsBase; // 0: refused
    QStringView message;
};

class BaseBox : public ::testing::TestWithParam<BaseCase> {};

TEST_P(BaseBox, AcceptsEvenChairsFromTwoToFortyAndRefusesTheRest) {
    const BaseCase& c = GetParam();
    WizardGrid grid = gridOf({u"a.1"_s}, {12});
    grid.base().text = QString::fromUtf8(c.typed);
    const std::vector<QStringView> messages = grid.leave(GridInput::Base, Side::Groom, 0);
    if (c.chairsBase != 0) {
        EXPECT_TRUE(messages.empty()) << c.typed;
        EXPECT_EQ(grid.chairsBase(), c.chairsBase) << c.typed;
        EXPECT_EQ(grid.base().colour, BoxColour::LightYellow);
        EXPECT_FALSE(grid.inputError());
    } else {
        ASSERT_EQ(messages.size(), 1u) << c.typed;
        EXPECT_EQ(messages[0], c.message) << c.typed;
        EXPECT_EQ(grid.chairsBase(), 8) << c.typed;
        EXPECT_EQ(grid.base().colour, BoxColour::Magenta);
        EXPECT_TRUE(grid.inputError());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BaseBox,
    ::testing::Values(BaseCase{"2", 2, {}}, BaseCase{"40", 40, {}}, BaseCase{"3.5", 4, {}},
                      BaseCase{"2.5", 2, {}}, BaseCase{"1", 0, texts::kBaseRange},
                      BaseCase{"42", 0, texts::kBaseRange}, BaseCase{"7", 0, texts::kBaseRange},
                      BaseCase{"0", 0, texts::kBaseRange}, BaseCase{"", 0, texts::kBaseRange},
                      BaseCase{"abc", 0, texts::kNotANumber},
                      BaseCase{"99999", 0, texts::kNotANumber}));

TEST(Proposals, TablesAreTheGuestsOverTheBaseRoundedUpAndOneGuestGetsNone) {
    WizardGrid grid = gridOf({u"a.1"_s, u"a.2"_s, u"a.3"_s, u"a.4"_s, u"a.5"_s}, {8, 9, 16, 17, 1});
    QStringList tables;
    for (int i = 0; i < 5; ++i)
        tables.append(groomRow(grid, i).tables.text);
    EXPECT_EQ(tables, (QStringList{u"1"_s, u"2"_s, u"2"_s, u"3"_s, QString()}));
    EXPECT_EQ(groomRow(grid, 4).order.text, u"5");
}

TEST(Proposals, GuestsOfHonourShareSeatOrderOneWithTheFirstOtherRow) {
    WizardGrid grid = gridOf({u"1.主賓"_s, u"a.1"_s, u"a.2"_s, u"1.主賓"_s}, {2, 0, 4, 3});
    EXPECT_EQ(groomRow(grid, 0).order.text, u"1");
    EXPECT_EQ(groomRow(grid, 1).order.text, QString());
    EXPECT_EQ(groomRow(grid, 2).order.text, u"1");
    EXPECT_EQ(groomRow(grid, 3).order.text, u"1");
    EXPECT_EQ(grid.side(Side::Groom).honourGuests, 5);
    EXPECT_EQ(grid.side(Side::Groom).firstRow, 2);
}

TEST(Proposals, ATotalBelowTheSideSheetsGuestsIsAMismatch) {
    WizardGrid grid = gridOf({u"a.1"_s}, {3});
    EXPECT_FALSE(grid.side(Side::Groom).countMismatch);
    EXPECT_EQ(grid.side(Side::Groom).countTotal.colour, BoxColour::LightPink);
    ASSERT_FALSE(grid.propose(Side::Groom, {3}, 4));
    EXPECT_TRUE(grid.side(Side::Groom).countMismatch);
    EXPECT_EQ(grid.side(Side::Groom).countTotal.text, u"3");
    EXPECT_EQ(grid.side(Side::Groom).countTotal.colour, BoxColour::Mismatch);
}

TEST(Proposals, WithoutBaseChairsARowOfTwoGuestsFails) {
    std::vector<GridRow> rows{{{}, u"友人"_s, u"a.1"_s, false}};
    WizardGrid grid;
    grid.layOut(rows);
    grid.setBaseFromEvent({});
    const std::optional<QString> failure = grid.propose(Side::Groom, {2}, 2);
    ASSERT_TRUE(failure);
    EXPECT_TRUE(failure->startsWith(u"1 番目の招待者の処理中にエラーが発生しました。"));
}

TEST(Recompute, TheWorkedExampleSeatsTheGuestsOfHonourAtSeatOrderOne) {
    WizardGrid grid = gridOf({u"1.主賓"_s, u"A.1"_s, u"B.1"_s, u"C.1"_s}, {2, 10, 5, 1});
    groomRow(grid, 0).tables.text.clear();
    groomRow(grid, 1).tables.text = u"2"_s;
    groomRow(grid, 2).tables.text = u"1"_s;
    groomRow(grid, 3).tables.text.clear();
    EXPECT_TRUE(grid.recompute().empty());
    const SideGrid& groom = grid.side(Side::Groom);
    EXPECT_EQ(groomRow(grid, 0).chairs.text, u"2");
    EXPECT_EQ(groomRow(grid, 0).remaining.text, QString());
    EXPECT_EQ(groomRow(grid, 1).chairs.text, u"12");
    EXPECT_EQ(groomRow(grid, 1).remaining.text, u"4");
    EXPECT_EQ(groomRow(grid, 2).chairs.text, u"5");
    EXPECT_EQ(groomRow(grid, 2).remaining.text, u"3");
    EXPECT_EQ(groomRow(grid, 3).remaining.text, QString());
    EXPECT_EQ(groom.remainingSum, 9);
    EXPECT_EQ(groom.remainingTotal.text, u"9");
    EXPECT_EQ(groom.remainingTotal.colour, BoxColour::LightPink);
    EXPECT_EQ(groom.chairsMax.text, u"Max:8");
    EXPECT_EQ(groom.tableTotal.text, u"3");
}

struct RemainingCase {
    const char* what;
    QString priority;
    int guests;
    QString tables;
    QString remaining;
    int sum;
};

class RemainingChairs : public ::testing::TestWithParam<RemainingCase> {};

TEST_P(RemainingChairs, AreTablesTimesBaseLessTheGuests) {
    const RemainingCase& c = GetParam();
    WizardGrid grid = gridOf({c.priority}, {c.guests});
    groomRow(grid, 0).tables.text = c.tables;
    EXPECT_TRUE(grid.recompute().empty()) << c.what;
    EXPECT_EQ(groomRow(grid, 0).remaining.text, c.remaining) << c.what;
    EXPECT_EQ(grid.side(Side::Groom).remainingSum, c.sum) << c.what;
    EXPECT_EQ(grid.side(Side::Groom).remainingTotal.colour,
              c.sum < 0 ? BoxColour::Magenta : BoxColour::LightPink);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RemainingChairs,
    ::testing::Values(RemainingCase{"no tables", u"a.1"_s, 6, u"0"_s, u"-6"_s, -6},
                      RemainingCase{"an empty count", u"a.1"_s, 6, QString(), u"-6"_s, -6},
                      RemainingCase{"a fraction counts whole", u"a.1"_s, 6, u"1.9"_s, u"2"_s, 2},
                      RemainingCase{"exactly full", u"a.1"_s, 16, u"2"_s, u"0"_s, 0},
                      RemainingCase{"guests of honour without tables", u"1.主賓"_s, 3, QString(),
                                    QString(), 0},
                      RemainingCase{"one guest", u"a.1"_s, 1, QString(), QString(), 0}),
    [](const auto& param) { return "Case" + std::to_string(param.index); });

TEST(Recompute, ATextThatIsNotANumberStopsItAndSetsTheInputError) {
    WizardGrid grid = gridOf({u"a.1"_s, u"a.2"_s}, {6, 6});
    groomRow(grid, 1).tables.text = u"x"_s;
    const std::vector<QStringView> messages = grid.recompute();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], texts::kNotANumber);
    EXPECT_TRUE(grid.inputError());
}

TEST(BaseBox, ANewBaseProposesTablesAgainExceptForRowsOfOneGuest) {
    WizardGrid grid = gridOf({u"a.1"_s, u"a.2"_s, u"a.3"_s}, {12, 20, 1});
    EXPECT_EQ(groomRow(grid, 1).tables.text, u"3");
    grid.base().text = u"10"_s;
    EXPECT_TRUE(grid.leave(GridInput::Base, Side::Groom, 0).empty());
    EXPECT_EQ(groomRow(grid, 0).tables.text, u"2");
    EXPECT_EQ(groomRow(grid, 1).tables.text, u"2");
    EXPECT_EQ(groomRow(grid, 2).tables.text, QString());
    EXPECT_EQ(groomRow(grid, 2).remaining.text, QString());
    EXPECT_EQ(grid.side(Side::Groom).tableTotal.text, u"4");
}

struct OrderCase {
    const char* typed;
    bool refused;
};

class SeatOrderBox : public ::testing::TestWithParam<OrderCase> {};

TEST_P(SeatOrderBox, RefusesZeroAndBelow) {
    WizardGrid grid = gridOf({u"a.1"_s}, {4});
    groomRow(grid, 0).order.text = QString::fromUtf8(GetParam().typed);
    const std::vector<QStringView> messages = grid.leave(GridInput::Order, Side::Groom, 0);
    if (GetParam().refused) {
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0], texts::kOrderPositive);
        EXPECT_EQ(groomRow(grid, 0).order.colour, BoxColour::Magenta);
    } else {
        EXPECT_TRUE(messages.empty());
        EXPECT_EQ(groomRow(grid, 0).order.colour, BoxColour::LightGreen);
    }
    EXPECT_EQ(grid.inputError(), GetParam().refused);
}

INSTANTIATE_TEST_SUITE_P(Cases, SeatOrderBox,
                         ::testing::Values(OrderCase{"0", true}, OrderCase{"-1", true},
                                           OrderCase{"", false}, OrderCase{"3", false}));

TEST(SeatOrderBox, TheUpperOfTwoRowsOfSeatOrderOneTakesTheGuestsOfHonour) {
    WizardGrid grid = gridOf({u"1.主賓"_s, u"a.1"_s, u"a.2"_s}, {2, 4, 4});
    groomRow(grid, 2).order.text = u"1"_s;
    groomRow(grid, 1).tables.text = u"1"_s;
    groomRow(grid, 2).tables.text = u"1"_s;
    EXPECT_TRUE(grid.leave(GridInput::Order, Side::Groom, 2).empty());
    EXPECT_EQ(grid.side(Side::Groom).firstRow, 1);
    EXPECT_EQ(groomRow(grid, 1).chairs.text, u"6");
    EXPECT_EQ(groomRow(grid, 1).remaining.text, u"2");
    EXPECT_EQ(groomRow(grid, 2).chairs.text, u"4");
}

TEST(TableCountBox, ANegativeCountIsRefusedAndTheRestRecomputed) {
    WizardGrid grid = gridOf({u"a.1"_s, u"a.2"_s}, {6, 10});
    groomRow(grid, 0).tables.text = u"-1"_s;
    const std::vector<QStringView> messages = grid.leave(GridInput::Tables, Side::Groom, 0);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], texts::kTablesNotNegative);
    EXPECT_EQ(groomRow(grid, 1).remaining.text, u"6");
    EXPECT_TRUE(grid.inputError());
}

TEST(ChairsBox, ARowWithGuestsTakesTheSmallerOfGuestsAndBaseAndAnEmptyRowKeepsWhatWasTyped) {
    WizardGrid grid = gridOf({u"a.1"_s, u"a.2"_s}, {5, 0});
    groomRow(grid, 0).chairs.text = u"7"_s;
    EXPECT_TRUE(grid.leave(GridInput::Chairs, Side::Groom, 0).empty());
    EXPECT_EQ(groomRow(grid, 0).chairs.text, u"5");
    groomRow(grid, 1).chairs.text = u"12"_s;
    EXPECT_TRUE(grid.leave(GridInput::Chairs, Side::Groom, 1).empty());
    EXPECT_EQ(groomRow(grid, 1).chairs.text, u"12");
    EXPECT_EQ(grid.side(Side::Groom).chairsMax.text, u"Max:12");

    groomRow(grid, 1).chairs.text = u"1"_s;
    const std::vector<QStringView> messages = grid.leave(GridInput::Chairs, Side::Groom, 1);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], texts::kChairsAtLeastTwo);
}

} // namespace
