#include "features/guestcheck/Tallies.h"

#include "xl/core/Value.h"

#include <gtest/gtest.h>

using namespace guestcheck;
using namespace Qt::StringLiterals;

TEST(SideNames, OneRuleForEverySideTextAndNoSideForOtherTextsOrErrors) {
    const SideNames banquet{u"ご主催"_s, u"ご来賓"_s};
    const SideNames wedding{};
    const struct {
        const SideNames& names;
        xl::Value side;
        std::optional<int> expected;
    } cases[] = {
        {wedding, xl::Value(u"新郎側"_s), 1},
        {wedding, xl::Value(u"新婦側"_s), 2},
        {wedding, xl::Value(), 3},
        {wedding, xl::Value(u""_s), 3},
        {wedding, xl::Value(u"友人"_s), std::nullopt},
        {wedding, xl::Value(xl::ErrorValue::NA), std::nullopt},
        {banquet, xl::Value(u"ご主催"_s), 1},
        {banquet, xl::Value(u"ご来賓"_s), 2},
        {banquet, xl::Value(u"新郎側"_s), 1},
        {banquet, xl::Value(), 3},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.names.sideOf(c.side), c.expected) << c.side.toString().toStdString();
}

TEST(Tallies, DishesCountTheFirstMatchGiftsEveryMatchWithTheirItemsAndEmptiesNothing) {
    Symbols symbols;
    symbols.dishes[2] = u"A"_s;
    symbols.dishes[5] = u"A"_s;
    symbols.gifts[2] = u"G"_s;
    symbols.gifts[5] = u"G"_s;
    symbols.giftItems[2] = {3, 0, 0, 3, 0, 0, 0}; // item 3 twice
    Tallies t;
    t.tallyAttendee(2, true, xl::Value(u"A"_s), xl::Value(u"G"_s), symbols);
    t.tallyAttendee(1, false, xl::Value(), xl::Value(), symbols);
    t.tallyAttendee(1, false, xl::Value(xl::ErrorValue::Value), xl::Value(xl::ErrorValue::Value),
                    symbols);
    EXPECT_EQ(t.dishes[2][2], 1);
    EXPECT_EQ(t.dishes[5][2], 0);
    EXPECT_EQ(t.gifts[2][2], 1);
    EXPECT_EQ(t.gifts[5][2], 1);
    EXPECT_EQ(t.items[3][2], 2);
    EXPECT_EQ(t.attendees[2][2], 1);
    EXPECT_EQ(t.attendees[1][1], 2);
    for (int k = 1; k <= kGiftSymbols; ++k)
        EXPECT_EQ(t.gifts[std::size_t(k)][1], 0) << "no empty symbol and no error matches, " << k;
    EXPECT_EQ(t.attendeesTotal(), 3);
}
