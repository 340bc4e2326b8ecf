// The format stamp's reading: which road a stamp takes and which detailed stamps predate the
// relationship drop-down, compared as numbers.
#include "features/formatupgrade/FormatStamp.h"

#include <gtest/gtest.h>

namespace {

using formatupgrade::StampRoad;

TEST(FormatStampTest, EachStampTakesItsRoad) {
    const struct {
        QStringView stamp;
        StampRoad road;
    } cases[] = {
        {u"", StampRoad::Refuse},      {u"V2.03", StampRoad::FromV203},
        {u"V2.10", StampRoad::Chain},  {u"V4.0.0", StampRoad::CurrentForm},
        {u"V4.1.2", StampRoad::Chain}, {u"席次表", StampRoad::Chain},
        {u"V2.03 ", StampRoad::Chain},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatupgrade::stampRoad(c.stamp), c.road) << c.stamp.toString().toStdString();
}

// The four characters after the "V" are one decimal number.
TEST(FormatStampTest, TheVersionIsTheDecimalNumberOfTheFourCharactersAfterTheV) {
    const struct {
        QStringView a2;
        bool predates;
    } cases[] = {
        {u"V2.12", true},
        {u"V2.12.1", true},
        {u"V2.12.2.0", true},
        {u"V1.9", true},
        {u"V2.3", false}, // 2.3 is above 2.13 as a decimal number
        // No detailed stamp: a format before 2.122, which gets the list too (a mend, recorded
        // under "An upgrade from before the detailed stamp gets the relationship list").
        {u"", true},
        {u"V2.12.3", false},
        {u"V2.12.4", false},
        {u"V2.12.5", false},
        {u"V2.13", false},
        {u"V2.13.0", false},
        {u"V4.1.2.0", false},
        {u"V10.1", false},
        {u"V2.20.3", false},
        {u"Vx.1", false},
        {u"V2..1", false},
        {u"ご婚礼", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatupgrade::predatesRelationList(c.a2), c.predates)
            << c.a2.toString().toStdString();
}

TEST(FormatStampTest, GroupLettersFollowTheVariant) {
    EXPECT_EQ(formatupgrade::groupLetters(u"0"), QString());
    EXPECT_EQ(formatupgrade::groupLetters(u"1"), u"A");
    EXPECT_EQ(formatupgrade::groupLetters(u"21"), u"AB");
    EXPECT_EQ(formatupgrade::groupLetters(u"51"), u"ABC");
    EXPECT_FALSE(formatupgrade::groupLetters(u"30"));
    EXPECT_FALSE(formatupgrade::groupLetters(u"31"));
    EXPECT_FALSE(formatupgrade::groupLetters(u"11"));
}

} // namespace
