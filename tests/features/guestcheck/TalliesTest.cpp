#include "features/guestcheck/Tallies.h"

#include "xl/core/Value.h"

#include <gtest/gtest.h>

using namespace guestcheck;
using namespace Qt::StringLiterals;

// The invitation counts and the tallies each keep their own order: an empty side is side 3 for
// the invitations, and for the tallies too unless a caption is empty, whose side then takes it.
TEST(SideNames, InvitationsAndTalliesKeepTheirOwnOrders) {
    const SideNames banquet{u"ご主催"_s, u"ご来賓"_s};
    const SideNames wedding{};
    const SideNames secondCaptionEmpty{u"ご主催"_s, QString()};
    const struct {
        const SideNames& names;
        xl::Value side;
        std::optional<int> invitation, tally;
    } cases[] = {
        {wedding, xl::Value(u"新郎側"_s), 1, 1},
        {wedding, xl::Value(u"新婦側"_s), 2, 2},
        {wedding, xl::Value(), 3, 1},
        {wedding, xl::Value(u""_s), 3, 1},
        {wedding, xl::Value(u"友人"_s), std::nullopt, std::nullopt},
        {wedding, xl::Value(xl::ErrorValue::NA), std::nullopt, std::nullopt},
        {banquet, xl::Value(u"ご主催"_s), 1, 1},
        {banquet, xl::Value(u"ご来賓"_s), 2, 2},
        {banquet, xl::Value(u"新郎側"_s), 1, 1},
        {banquet, xl::Value(), 3, 3},
        {secondCaptionEmpty, xl::Value(), 3, 2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.names.invitationSide(c.side), c.invitation) << c.side.toString().toStdString();
        EXPECT_EQ(c.names.tallySide(c.side), c.tally) << c.side.toString().toStdString();
    }
}

// A mend: the original tallies matched an empty cell to every empty symbol and counted an error
// value under every symbol.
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
