#include "features/basicinfo/BasicInfoRules.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace basicinfo;
using namespace Qt::StringLiterals;

namespace {

TEST(EventKeyRule, TheManagementIdWinsOverTheNamesAndDate) {
    EXPECT_EQ(eventKey(u"K-1"_s, u"山田太郎佐藤花子2026/05/01"_s).text, u"K-1"_s);
    EXPECT_EQ(eventKey(u"K-1"_s, u"x"_s).column, kKeyIdColumn);
    const EventKey byNames = eventKey(QString(), u"山田太郎佐藤花子2026/05/01"_s);
    EXPECT_EQ(byNames.text, u"山田太郎佐藤花子2026/05/01"_s);
    EXPECT_EQ(byNames.column, kKeyNameColumn);
    EXPECT_TRUE(eventKey(QString(), QString()).text.isEmpty());
}

TEST(EventKeyRule, MatchesWholeTextsWithoutRegardToWidthAndCase) {
    struct Case {
        QString cell, key;
        bool match;
    };
    const Case cases[] = {
        {u"ABC123"_s, u"abc123"_s, true},
        {u"ＡＢＣ１２３"_s, u"abc123"_s, true},
        {u"ｶﾞｸｼｮｳ"_s, u"ガクショウ"_s, true},
        {u"山田太郎佐藤花子2026/05/01"_s, u"山田太郎佐藤花子２０２６／０５／０１"_s, true},
        {u"120"_s, u"12"_s, false},
        {u"12"_s, u"120"_s, false},
        {u"山田 "_s, u"山田"_s, false},
        {QString(), u"a"_s, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(keysMatch(c.cell, c.key), c.match)
            << c.cell.toStdString() << " / " << c.key.toStdString();
}

// The count after a taken name is a mend (decisions.md: "A second roll-over on one day keeps the
// first backup").
TEST(RollOverBackup, IsDatedAndCountsOnWhenTheNameIsTaken) {
    const QString working = u"/sys/FesteriaBasicInfoV4(yamada).xlsx"_s;
    const QDate day(2026, 5, 1);
    QSet<QString> taken;
    const auto exists = [&taken](const QString& path) {
        return taken.contains(path);
    };
    const QString first = backupPath(working, day, exists);
    EXPECT_EQ(first, u"/sys/FesteriaBasicInfoV4(yamada)(2026-05-01).xlsx"_s);
    taken.insert(first);
    const QString second = backupPath(working, day, exists);
    EXPECT_EQ(second, u"/sys/FesteriaBasicInfoV4(yamada)(2026-05-01)(2).xlsx"_s);
    taken.insert(second);
    EXPECT_EQ(backupPath(working, day, exists),
              u"/sys/FesteriaBasicInfoV4(yamada)(2026-05-01)(3).xlsx"_s);
}

TEST(RecordNumber, TypedNumbersFindTheirRowsAndStayWithinTheRecords) {
    // Records 1 to 4 in rows 9 to 12: record N stands in row N + 8.
    struct Case {
        QString typed;
        int row;
        bool first, pastTheLast;
    };
    const Case cases[] = {
        {QString(), 9, true, false},
        {u"0"_s, 9, true, false},
        {u"-3"_s, 9, true, false},
        {u"abc"_s, 9, true, false},
        {u"1"_s, 9, true, false},
        {u"2"_s, 10, false, false},
        {u" 3"_s, 11, false, false},
        {u"3abc"_s, 11, false, false},
        {u"4"_s, 12, false, false},
        {u"5"_s, 12, false, true},
        {u"99999999999"_s, 12, false, true},
    };
    for (const Case& c : cases) {
        const RecordJump jump = recordRowForNumber(c.typed, 12);
        EXPECT_EQ(jump.row, c.row) << c.typed.toStdString();
        EXPECT_EQ(jump.first, c.first) << c.typed.toStdString();
        EXPECT_EQ(jump.pastTheLast, c.pastTheLast) << c.typed.toStdString();
    }
}

} // namespace
