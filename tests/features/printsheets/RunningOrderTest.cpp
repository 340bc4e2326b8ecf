// The running order's check: the slots up to the first empty one take part, duplicates are
// listed, and (an addition to the original check) so are the guests whose entry names no slot
// that takes part.

#include "features/printsheets/RunningOrder.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace printsheets {
namespace {

std::array<QString, kSlots> slots(std::initializer_list<std::pair<int, QString>> filled) {
    std::array<QString, kSlots> texts;
    for (const auto& [n, text] : filled)
        texts[std::size_t(n - 1)] = text;
    return texts;
}

GuestEntry guest(int id, const QString& entry) {
    return {id + 4, id, u"名前%1"_s.arg(id), u"新郎側"_s, u"友人"_s, entry};
}

TEST(RunningOrderCheck, OnlyTheSlotsBeforeTheFirstEmptyOneTakePart) {
    auto texts =
        slots({{1, u"乾杯"_s}, {2, u"祝辞"_s}, {3, u"謝辞"_s}, {5, u"余興"_s}, {10, u"花束"_s}});
    const RunningOrderCheck check =
        checkRunningOrder(texts, {guest(3, u"余興"_s), guest(9, u"乾杯"_s), guest(12, u"花束"_s)});
    EXPECT_EQ(check.consideredSlots, 3);
    EXPECT_FALSE(check.noSlots);
    EXPECT_EQ(check.slots[0].guest->id, 9);
    EXPECT_FALSE(check.slots[4].guest);
    EXPECT_FALSE(check.slots[9].guest);
    EXPECT_EQ(check.slots[4].text, u"余興"_s); // shown, not matched
    ASSERT_EQ(check.unmatched.size(), 2U);
    EXPECT_EQ(check.unmatched[0].id, 3);
    EXPECT_EQ(check.unmatched[1].id, 12);
    const auto ids = check.storedIds();
    EXPECT_EQ(ids[0], u"9"_s);
    for (int n = 3; n < kSlots; ++n)
        EXPECT_TRUE(ids[std::size_t(n)].isEmpty()) << n;
}

TEST(RunningOrderCheck, TheFirstGuestHoldsASlotAndLaterOnesAreDuplicates) {
    const RunningOrderCheck check = checkRunningOrder(
        slots({{1, u"乾杯"_s}, {2, u"祝辞"_s}}),
        {guest(5, u"祝辞"_s), guest(2, u"乾杯"_s), guest(8, u"祝辞"_s), guest(11, u"祝辞"_s)});
    EXPECT_EQ(check.slots[1].guest->id, 5);
    EXPECT_TRUE(check.slots[1].duplicated);
    EXPECT_FALSE(check.slots[0].duplicated);
    ASSERT_EQ(check.duplicates.size(), 2U);
    EXPECT_EQ(check.duplicateText(), u"8:名前8　 友人　(祝辞)\r\n11:名前11　 友人　(祝辞)\r\n"_s);
}

TEST(RunningOrderCheck, GuestsWhoseEntryNamesNoSlotAreListed) {
    const RunningOrderCheck check = checkRunningOrder(
        slots({{1, u"乾杯"_s}}), {guest(1, u"乾杯 "_s), guest(2, u"乾杯"_s), guest(3, u"祝電"_s)});
    EXPECT_EQ(check.slots[0].guest->id, 2);
    ASSERT_EQ(check.unmatched.size(), 2U);
    EXPECT_EQ(check.unmatched[0].id, 1);
    EXPECT_EQ(check.unmatched[1].id, 3);
    EXPECT_EQ(check.unmatchedText(), u"1:名前1　 友人　(乾杯 )\r\n3:名前3　 友人　(祝電)\r\n"_s);
}

// The thirtieth entry brings the warning. Every entry is still matched (a deviation: the original
// stopped reading at the thirtieth, so that a duplicate further down went unnoticed).
TEST(RunningOrderCheck, TheThirtiethEntryIsWarnedAndEveryEntryIsMatched) {
    std::array<QString, kSlots> texts;
    std::vector<GuestEntry> entries;
    for (int n = 1; n <= kSlots; ++n) {
        texts[std::size_t(n - 1)] = u"挨拶%1"_s.arg(n);
        entries.push_back(guest(100 + n, texts[std::size_t(n - 1)]));
    }
    EXPECT_FALSE(checkRunningOrder(texts, {entries.begin(), entries.end() - 1}).manyEntries);
    EXPECT_TRUE(checkRunningOrder(texts, entries).manyEntries);
    entries.push_back(guest(200, u"挨拶30"_s)); // the 31st entry: a duplicate of slot 30
    const RunningOrderCheck check = checkRunningOrder(texts, entries);
    EXPECT_TRUE(check.manyEntries);
    for (int n = 0; n < kSlots; ++n)
        EXPECT_EQ(check.slots[std::size_t(n)].guest->id, 101 + n);
    ASSERT_EQ(check.duplicates.size(), 1U);
    EXPECT_EQ(check.duplicates.front().id, 200);
    EXPECT_TRUE(check.slots[29].duplicated);
}

TEST(RunningOrderCheck, AnEmptyFirstSlotIsReportedAndNothingIsHeld) {
    for (const auto& texts : {slots({}), slots({{2, u"乾杯"_s}})}) {
        const RunningOrderCheck check = checkRunningOrder(texts, {guest(1, u"乾杯"_s)});
        EXPECT_TRUE(check.noSlots);
        EXPECT_EQ(check.unmatched.size(), 1U);
        for (const QString& id : check.storedIds())
            EXPECT_TRUE(id.isEmpty());
    }
}

} // namespace
} // namespace printsheets
