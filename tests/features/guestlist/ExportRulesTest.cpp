// The rules of the export sheet's columns: the name split, the relation cut, the gift and dish
// positions, the half and seat of a table, and the order of the tables.

#include "features/guestlist/ExportRules.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace guestlist {
namespace {

TEST(ExportRulesTest, theNameSplitsAtTheLaterOfTheTwoBlanks) {
    EXPECT_EQ(splitName(u"山田 太郎"_s), (SplitName{u"山田"_s, u"太郎"_s}));
    EXPECT_EQ(splitName(u"山田　太郎"_s), (SplitName{u"山田"_s, u"太郎"_s}));
    EXPECT_EQ(splitName(u"山田 太郎　様"_s), (SplitName{u"山田 太郎"_s, u"様"_s}));
    EXPECT_EQ(splitName(u"山田　太郎 様"_s), (SplitName{u"山田　太郎"_s, u"様"_s}));
    EXPECT_EQ(splitName(u"山田太郎"_s), (SplitName{u"山田太郎"_s, QString()}));
}

TEST(ExportRulesTest, theRelationIsCutAtTheControlCharacterUnlessShown) {
    EXPECT_EQ(relationShown(u"友人＃大学"_s, u"非表示"_s, u"＃"_s), u"友人"_s);
    EXPECT_EQ(relationShown(u"友人＃大学"_s, u"表示"_s, u"＃"_s), u"友人＃大学"_s);
    EXPECT_EQ(relationShown(u"友人"_s, u"非表示"_s, u"＃"_s), u"友人"_s);
    EXPECT_EQ(relationShown(u"友人＃大学"_s, u"非表示"_s, QString()), u"友人＃大学"_s);
}

TEST(ExportRulesTest, aSymbolTakesItsFirstPositionAndAnUnknownOneThePlaceAfterTheList) {
    const QStringList gifts{u"A"_s,    u"B"_s,    QString(), u"B"_s,    QString(),
                            QString(), QString(), QString(), QString(), QString()};
    EXPECT_EQ(symbolPosition(u"A"_s, gifts), 1);
    EXPECT_EQ(symbolPosition(u"B"_s, gifts), 2);
    EXPECT_EQ(symbolPosition(QString(), gifts), 3); // an empty gift meets the first empty symbol
    EXPECT_EQ(symbolPosition(u"Z"_s, gifts), 11);
    EXPECT_EQ(symbolPosition(QString(), QStringList(5)), 1);
    EXPECT_EQ(symbolPosition(u"Z"_s, {u"A"_s, u"B"_s, u"C"_s, u"D"_s, u"E"_s}), 6);
}

TEST(ExportRulesTest, aSeatLiesInTheLeftHalfUpToTheHalfSize) {
    EXPECT_EQ(halfSeat(3, 4), (HalfSeat{1, 3}));
    EXPECT_EQ(halfSeat(4, 4), (HalfSeat{1, 4}));
    EXPECT_EQ(halfSeat(6, 4), (HalfSeat{2, 2}));
    EXPECT_EQ(halfSeat(9, 8), (HalfSeat{2, 1}));     // two tables linked: halves of 8
    EXPECT_EQ(halfSeat(5, 4.5), (HalfSeat{2, 0.5})); // an odd count: a half number
}

TEST(ExportRulesTest, tablesFollowTheirStoredNumbersAndUnnumberedOnesComeLast) {
    EXPECT_EQ(tableOrder({1, 2, 3}), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(tableOrder({3, 1, 2}), (std::vector<int>{2, 3, 1}));
    EXPECT_EQ(tableOrder({xl::Value(), 2, 1}), (std::vector<int>{3, 2, 1}));
}

} // namespace
} // namespace guestlist
