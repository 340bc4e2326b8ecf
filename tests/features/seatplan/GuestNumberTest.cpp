#include "features/seatplan/GuestNumber.h"

#include <QString>
#include <gtest/gtest.h>
#include <optional>

using seatplan::guestNumberOf;

namespace {

struct Case {
    const char16_t* text;
    std::optional<int> guest;
};

TEST(GuestNumber, TheTextOfAnIdBoxNamesAGuestOrNone) {
    const Case cases[] = {
        {u"15", 15},
        {u"2.5", 2},
        {u"3.5", 4},
        {u"1.49", 1},
        {u" 7 ", 7},
        {u"１２", 12},
        {u"００８", 8},
        {u"05", 5},
        {u"9999", 9999},
        {u"abc", std::nullopt},
        {u"0", std::nullopt},
        {u"0.4", std::nullopt},
        {u"-3", std::nullopt},
        {u"", std::nullopt},
        {u"1e2", std::nullopt},
        {u"1.2.3", std::nullopt},
        {u"1 2", std::nullopt},
        {u".", std::nullopt},
        {u"40000", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(guestNumberOf(QString::fromUtf16(c.text)), c.guest)
            << QString::fromUtf16(c.text).toStdString();
}

} // namespace
