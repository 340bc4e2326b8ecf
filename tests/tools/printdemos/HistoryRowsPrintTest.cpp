// Sheet 1's change history as LibreOffice prints it: each message's lines within its row, however
// many the message takes, and its date readable (a mend: docs/decisions.md, "The history's rows
// hold their lines as another application prints them").

#include "PrintedPages.h"
#include "workbook/binding/HistoryLine.h"
#include "workbook/binding/SheetNames.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace testing_pages {
namespace {

// The box of the first printed word that is `text`.
std::optional<testsupport::PdfWord> wordOf(const PrintedPages& printed, const QString& text) {
    for (const testsupport::PdfPage& page : printed.pages)
        for (const testsupport::PdfWord& word : page.words)
            if (word.text == text)
                return word;
    return std::nullopt;
}

double middleOf(const testsupport::PdfWord& word) {
    return (word.yMin + word.yMax) / 2;
}

class HistoryRowsPrint : public PrintedPagesTest {};

// Every line of the history stands in the middle of its row, the date in B and the message in D:
// a row is where its time prints, as tall as the engine made it at the page's scale, which two
// lines of one row each give. A message whose lines the row cannot hold prints its first and
// last lines beyond the row's edges, cut by them.
TEST_F(HistoryRowsPrint, EveryMessagePrintsItsLinesWithinItsRow) {
    auto session = demoSession(u"Demo-婚礼-配列型.xlsx"_s);
    xl::Worksheet& sheet1 = *session->edited().sheet(binding::names::kKihonWedding.toString());
    const QDateTime first{QDate(2026, 12, 17), QTime(14, 0)};
    const QStringList messages{
        u"保存しました。"_s,
        u"保存しました。"_s,
        // The messages of the program's commands that run longest: an import from a file.
        u"始端1 基本情報を外部ファイル【/home/planner/ドキュメント/婚礼/2027年/"
        u"FesteriaBasicInfoV4(サンプル).xlsx】から取込みました。"
        u"/home/planner/Documents/Weddings/2027/Takahashi-Nakamura-Final.xlsx の 1～100 "
        u"番の招待者リストを取込みました。 終端1"_s,
        u"始端2 集計&ｴﾗｰﾁｪｯｸ　を実行しました。一覧表有効人数:48 出席者:46 ①重複ｴﾗｰ:0 "
        u"③未設定ｴﾗｰ:0 ④欠席者ｴﾗｰ:0 ⑤無記名ｴﾗｰ:0 ⑥同姓同名:0 ⑦新郎/新婦 空:0 ⑧出欠 空:0 "
        u"⑨式 空:0 ⑩全角（有:0 集計&ｴﾗｰﾁｪｯｸ　を実行しました。 終端2"_s,
        // A message of many lines.
        u"始端3\n二行目\n三行目\n四行目\n五行目\n六行目\n七行目\n八行目\n九行目\n終端3"_s,
        u"保存しました。"_s,
    };
    std::vector<int> rows;
    for (int i = 0; i < messages.size(); ++i)
        rows.push_back(
            binding::appendHistoryLine(sheet1, messages[i], u"planner"_s, first.addSecs(60 * i)));
    const PrintedPages printed = print(*session, binding::names::kKihonWedding.toString());
    ASSERT_FALSE(printed.pages.isEmpty());
    // Sheet 1 is none of the sheets a planner prints (PrintedSheets.h): fitted to its page's width,
    // its readings of 9 points print at 5.7 points of type. Its words are held to what this test
    // was written for, word boxes of 6 points or more.
    EXPECT_EQ(printed.wordsUnderType(6 / testsupport::kWordBoxPerTypePoint), 0);
    const auto time = [&](int i) {
        return wordOf(printed, u"14:%1:00"_s.arg(i, 2, 10, QLatin1Char('0')));
    };
    for (int i = 0; i < messages.size(); ++i)
        ASSERT_TRUE(time(i)) << "the date of line " << i << " prints whole";
    // The page's scale: two rows of one line each, from the middle of one to the next's.
    const double scale = (middleOf(*time(1)) - middleOf(*time(0))) /
                         ((sheet1.rowHeight(rows[0]) + sheet1.rowHeight(rows[1])) / 2);
    ASSERT_GT(scale, 0.3);
    for (int i = 2; i <= 4; ++i) {
        SCOPED_TRACE(i);
        const double middle = middleOf(*time(i));
        const double half = sheet1.rowHeight(rows[std::size_t(i)]) * scale / 2;
        const auto start = wordOf(printed, u"始端%1"_s.arg(i - 1));
        const auto end = wordOf(printed, u"終端%1"_s.arg(i - 1));
        ASSERT_TRUE(start && end);
        EXPECT_GE(start->yMin, middle - half) << "the first line reaches above its row";
        EXPECT_LE(end->yMax, middle + half) << "the last line reaches below its row";
    }
}

} // namespace
} // namespace testing_pages
