// The place cards of the wedding demo with long table names and long guests' names, made by ③
// 「3.席次入力」 and printed by LibreOffice: the table's name in the column between the cards,
// written downwards, prints every character in type of 6 points or more, and the guests' names on
// the cards stay at 16.

#include "PrintedPages.h"
#include "install/DemoEvents.h"
#include "tools/printdemos/GuestNames.h"
#include "workbook/binding/SheetNames.h"
#include "workbook/installation/SheetPasswords.h"
#include "xl/model/Names.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

using namespace Qt::StringLiterals;

namespace testing_pages {
namespace {

const QString kCardsDemo = u"Demo-婚礼-配列型.xlsx"_s;

// Names of five to ten characters, the longest the name field takes.
const QStringList kLongNames{u"カサブランカ1"_s, u"カーネーション10"_s, u"竹3葵梅柊菫松桜"_s,
                             u"ミモザとすずらん12"_s};

// Tables of the given seats: 8 as the demo has them, 4 and 6, whose names the fillers write
// higher (docs/decisions.md, "The table's name runs down the column between the place cards"),
// and 2, whose name wraps in one row.
class PlaceCardLabelPrint : public PrintedPagesTest, public ::testing::WithParamInterface<int> {};

TEST_P(PlaceCardLabelPrint, LongTableNamesPrintReadableBetweenTheCards) {
    auto session = demoSession(kCardsDemo);
    // The seats of a table, which the arrangement dialog reads from sheet 1.
    xl::Worksheet& sheet1 = *session->edited().sheet(binding::names::kKihonWedding.toString());
    sheet1.unprotect(session->state.sheetPasswords.password(installation::SheetRole::Sheet1));
    sheet1.cells(19, 9).setValue(double(GetParam()));
    const xl::Name* tableNames = session->edited().names().find(u"ﾃｰﾌﾞﾙ名"_s);
    ASSERT_TRUE(tableNames);
    const xl::Range names = tableNames->refersToRange();
    const int tables = int(demoEvent(kCardsDemo).tables.size());
    ASSERT_GE(tables, int(kLongNames.size()));
    for (int table = 1; table <= tables; ++table)
        names.cells(table + 1, 2).setValue(kLongNames[(table - 1) % kLongNames.size()]);
    arrange(*session);

    const PrintedPages printed = print(*session, binding::names::kSekifuda.toString());
    ASSERT_FALSE(printed.pages.isEmpty());
    EXPECT_EQ(printed.wordsUnderType(6), 0)
        << "the smallest type " << printed.smallestTypeSize() << " pt";
    // Every name's characters print, in the order of the name, whatever words they make.
    const QString text = printed.texts().join(QString());
    for (const QString& name : kLongNames)
        EXPECT_TRUE(text.contains(name)) << name.toStdString();
    const printdemos::NameWords guests =
        printdemos::nameWords(printed.pages, printdemos::guestNameParts(demoEvent(kCardsDemo)));
    EXPECT_GT(guests.count, 0);
    EXPECT_EQ(guests.under(16), 0) << "of " << guests.count << " names";
}

// The longest names and titles the guest list's fields take, on the demo's eight-seat tables,
// which the page table prints at 75 %: the name shrinks in its card no further than 16 points on
// paper and the title to 6, since the cards' name columns take the room (docs/decisions.md, "The
// place cards give a long name its room and print only seated tables"). Before, such a name
// printed at 14 points and the title under 6.
class PlaceCardLongNamesPrint : public PrintedPagesTest {};

TEST_F(PlaceCardLongNamesPrint, LongNamesPrintAtSixteenPointsAndLongTitlesAtSix) {
    auto session = demoSession(kCardsDemo);
    xl::Worksheet& guests = *session->edited().sheet(binding::names::kSyoutai.toString());
    guests.unprotect(session->state.sheetPasswords.password(installation::SheetRole::GuestLists));
    const QStringList names{u"勘解由小路 龍之介"_s, u"左衛門三郎 宗一郎"_s, u"武者小路 喜三郎"_s};
    const QStringList honorifics{u"ちゃん"_s, u"先生"_s, u"様"_s};
    const QString title = u"株式会社フェステリア食品東日本営業本部第二営業"_s; // 24 characters
    constexpr int kFirstGuestRow = 8, kName = 3, kHonorific = 4, kTitle = 9;
    constexpr int kLongNamed = 12;
    for (int i = 0; i < kLongNamed; ++i) {
        const int row = kFirstGuestRow + i;
        guests.cells(row, kName).setValue(names[i % names.size()]);
        guests.cells(row, kHonorific).setValue(honorifics[i % honorifics.size()]);
        guests.cells(row, kTitle).setValue(title);
    }
    arrange(*session);

    const PrintedPages printed = print(*session, binding::names::kSekifuda.toString());
    ASSERT_FALSE(printed.pages.isEmpty());
    EXPECT_EQ(printed.wordsUnderType(6), 0)
        << "the smallest type " << printed.smallestTypeSize() << " pt";
    int longNameWords = 0;
    for (const testsupport::PdfPage& page : printed.pages)
        for (const testsupport::PdfWord& word : page.words)
            for (const QString& name : names)
                if (word.text == name.section(u' ', 0, 0) || word.text == name.section(u' ', 1)) {
                    ++longNameWords;
                    EXPECT_FALSE(word.printsUnder(16))
                        << word.text.toStdString() << " at " << word.typeSize() << " pt";
                }
    // The demo's guests of those rows who are seated (an absent one has no card).
    EXPECT_GE(longNameWords, 2 * (kLongNamed - 2)) << "the long names print, their parts as words";
}

INSTANTIATE_TEST_SUITE_P(Seats, PlaceCardLabelPrint, ::testing::Values(8, 4, 6, 2),
                         [](const ::testing::TestParamInfo<int>& seats) {
                             return "seats" + std::to_string(seats.param);
                         });

} // namespace
} // namespace testing_pages
