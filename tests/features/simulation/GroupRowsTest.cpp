#include "features/simulation/GroupRows.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace simulation;

namespace {

// One row as "shown group|priority".
QStringList shown(const GroupRows& result) {
    QStringList rows;
    for (const GridRow& row : result.rows)
        rows.append(row.shownGroup + u'|' + row.priority);
    return rows;
}

struct RowsCase {
    const char* what;
    QStringList groups;
    QStringList entries;
    QStringList rows;
};

class GroupRowsFromLists : public ::testing::TestWithParam<RowsCase> {};

TEST_P(GroupRowsFromLists, LayTheGridOut) {
    const RowsCase& c = GetParam();
    const GroupRows result = groupRows(c.groups, c.entries);
    EXPECT_FALSE(result.failure);
    EXPECT_EQ(shown(result), c.rows) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GroupRowsFromLists,
    ::testing::Values(RowsCase{"the first entry shares its marker's row, the next takes its own",
                               {u"A"_s, u"B"_s},
                               {u"【A】."_s, u"a.1"_s, u"a.2"_s, u"【B】."_s, u"b.1"_s},
                               {u"A|a.1"_s, u"|a.2"_s, u"B|b.1"_s}},
                      RowsCase{"entries without a full stop take no row",
                               {u"A"_s},
                               {u"【A】."_s, u"見出し"_s, QString(), u"a.1"_s},
                               {u"A|a.1"_s}},
                      RowsCase{"entries before the first marker take rows without a group",
                               {u"A"_s},
                               {u"x.1"_s, u"【A】."_s, u"a.1"_s},
                               {u"|x.1"_s, u"A|a.1"_s}},
                      RowsCase{"two markers in a row leave the first group's row without an entry",
                               {u"A"_s, u"B"_s},
                               {u"【A】."_s, u"【B】."_s, u"b.1"_s},
                               {u"A|"_s, u"B|b.1"_s}},
                      RowsCase{"groups whose marker never came get a row each after the others",
                               {u"A"_s, QString(), u"B"_s, u"C"_s},
                               {u"【A】."_s, u"a.1"_s},
                               {u"A|a.1"_s, u"B|"_s, u"C|"_s}}),
    [](const auto& param) { return "Case" + std::to_string(param.index); });

QStringList entriesOf(int count, const QString& prefix) {
    QStringList entries;
    for (int k = 1; k <= count; ++k)
        entries.append(prefix + u'.' + QString::number(k));
    return entries;
}

TEST(GroupRowsLimits, TwentyFiveRowsAreAcceptedAndTheTwentySixthIsRefused) {
    // Three groups of ten, nine and six entries: 25 rows.
    QStringList entries = {u"【A】."_s};
    entries += entriesOf(10, u"a"_s);
    entries += u"【B】."_s;
    entries += entriesOf(9, u"b"_s);
    entries += u"【C】."_s;
    entries += entriesOf(6, u"c"_s);
    const GroupRows full = groupRows({u"A"_s, u"B"_s, u"C"_s}, entries);
    EXPECT_FALSE(full.failure);
    EXPECT_EQ(full.rows.size(), 25u);

    entries += u"c.7"_s;
    const GroupRows over = groupRows({u"A"_s, u"B"_s, u"C"_s}, entries);
    ASSERT_TRUE(over.failure);
    EXPECT_EQ(*over.failure, u"設定画面の上限２５行を超過しました。");
    EXPECT_EQ(over.rows.size(), 25u);
}

TEST(GroupRowsLimits, TenEntriesOfAGroupAreAcceptedAndTheEleventhIsRefused) {
    QStringList entries = QStringList{u"【A】."_s} + entriesOf(10, u"a"_s);
    EXPECT_FALSE(groupRows({u"A"_s}, entries).failure);
    entries += u"a.11"_s;
    const GroupRows over = groupRows({u"A"_s}, entries);
    ASSERT_TRUE(over.failure);
    EXPECT_EQ(*over.failure, u"グループ内の優先順位の上限個数１０件を超過しました。");
}

TEST(GroupRowsLimits, AMarkerBeyondTheTwentyFifthRowIsRefused) {
    QStringList entries = QStringList{u"【A】."_s} + entriesOf(10, u"a"_s);
    entries += u"【B】."_s;
    entries += entriesOf(10, u"b"_s);
    entries += u"【C】."_s;
    entries += entriesOf(5, u"c"_s);
    entries += u"【D】."_s;
    const GroupRows over = groupRows({u"A"_s, u"B"_s, u"C"_s, u"D"_s}, entries);
    ASSERT_TRUE(over.failure);
    EXPECT_EQ(over.rows.size(), 25u);
}

TEST(GroupRowsNames, OnlyTenGroupNamesAreRead) {
    QStringList names;
    for (int g = 1; g <= 11; ++g)
        names.append(u"G"_s + QString::number(g));
    EXPECT_EQ(groupRows(names, {}).groupNames.size(), 10);
}

TEST(CountingRow, JoinsAGuestToTheRowOfItsGroupAndPriorityWhateverTheirTextOrder) {
    // "B" sorts before "A" by text in the settings' order of the list: the row is found by its
    // texts, not by position.
    const GroupRows rows = groupRows({u"友人"_s, u"会社"_s, u"親戚"_s},
                                     {u"【友人】."_s, u"2.友人"_s, u"1.主賓"_s, u"【会社】."_s,
                                      u"3.上司"_s, u"【親戚】."_s, u"4.叔父"_s, u"5.叔母"_s});
    EXPECT_EQ(countingRow(rows.rows, u"友人", u"1.主賓"), 1);
    EXPECT_EQ(countingRow(rows.rows, u"会社", u"3.上司"), 2);
    // A relatives group counts all its guests in its first row, also without a priority.
    EXPECT_EQ(countingRow(rows.rows, u"親戚", u"5.叔母"), 3);
    EXPECT_EQ(countingRow(rows.rows, u"親戚", u""), 3);
    // An unknown priority or group is counted nowhere.
    EXPECT_EQ(countingRow(rows.rows, u"会社", u"2.友人"), std::nullopt);
    EXPECT_EQ(countingRow(rows.rows, u"近所", u"2.友人"), std::nullopt);
}

} // namespace
