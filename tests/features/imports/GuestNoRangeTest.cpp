#include "features/imports/GuestNoRange.h"

#include "features/imports/ImportTexts.h"

#include <gtest/gtest.h>

using namespace imports;

namespace {

struct RangeCase {
    const char16_t* start;
    const char16_t* end;
    int expectedStart; // 0: refused with `message`
    int expectedEnd;
    QStringView message;
};

TEST(GuestNoRange, TheTypedNosAreCheckedStartFirst) {
    const RangeCase cases[] = {
        {u"5", u"5", 5, 5, {}},
        {u"5", u"120", 5, 120, {}},
        {u"7.9", u"10", 7, 10, {}}, // cut to the whole part, never rounded
        {u" 8 ", u"9.99", 8, 9, {}},
        {u"6", u"5", 0, 0, texts::kStartAfterEnd},
        {u"4", u"10", 0, 0, texts::kNoBelowFive},
        {u"5", u"4", 0, 0, texts::kNoBelowFive},
        {u"-5", u"10", 0, 0, texts::kNoBelowFive},
        {u"abc", u"10", 0, 0, texts::kBadStartNo},
        {u"", u"10", 0, 0, texts::kBadStartNo},
        {u"5", u"x1", 0, 0, texts::kBadEndNo},
        {u"abc", u"x", 0, 0, texts::kBadStartNo}, // the start's message comes first
        {u"32767", u"32767", 32767, 32767, {}},
        {u"32768", u"40000", 0, 0, texts::kBadStartNo}, // beyond 16 bits
        {u"5", u"1e9", 0, 0, texts::kBadEndNo},
        {u"nan", u"5", 0, 0, texts::kBadStartNo},
    };
    for (const RangeCase& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.start).toStdString() + " to " +
                     QString::fromUtf16(c.end).toStdString());
        const auto result = guestNoRange(QString::fromUtf16(c.start), QString::fromUtf16(c.end));
        if (c.expectedStart) {
            ASSERT_TRUE(std::holds_alternative<GuestNoRange>(result));
            EXPECT_EQ(std::get<GuestNoRange>(result).start, c.expectedStart);
            EXPECT_EQ(std::get<GuestNoRange>(result).end, c.expectedEnd);
        } else {
            ASSERT_TRUE(std::holds_alternative<QString>(result));
            EXPECT_EQ(std::get<QString>(result), c.message.toString());
        }
    }
}

} // namespace
