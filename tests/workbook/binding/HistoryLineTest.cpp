#include "workbook/binding/HistoryLine.h"

#include "xl/model/Application.h"
#include "xl/model/Range.h"
#include "xl/model/RangeFormat.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Sheet 1's history as the installation lays it out: date in B:C, message in D:I, rows of 24.
class HistoryLineTest : public ::testing::Test {
protected:
    HistoryLineTest() {
        sheet->range(u"B29").setValue(u"変更年月日"_s);
        for (int row = 29; row <= 40; ++row) {
            sheet->range(sheet->cells(row, 2), sheet->cells(row, 3)).merge();
            sheet->range(sheet->cells(row, 4), sheet->cells(row, 9)).merge();
        }
        sheet->rows(u"30:40").setRowHeight(24);
    }
    int append(const QString& message) {
        return binding::appendHistoryLine(*sheet, message, u"planner"_s, when);
    }

    xl::Application app;
    std::shared_ptr<xl::Worksheet> sheet = app.addWorkbook()->sheet(1);
    const QDateTime when{QDate(2026, 12, 17), QTime(14, 5, 9)};
};

} // namespace

TEST_F(HistoryLineTest, ALineGoesBelowTheLastUsedCellOfColumnBWithItsRowLocked) {
    sheet->range(u"B30").setValue(u"2026/01/01 9:00:00"_s);
    sheet->range(u"B31:J31").setLocked(false);
    EXPECT_EQ(append(u"ファイルを新規作成しました。"_s), 31);
    EXPECT_EQ(sheet->range(u"D31").value().toString(), u"ファイルを新規作成しました。");
    EXPECT_EQ(sheet->range(u"J31").value().toString(), u"planner");
    EXPECT_TRUE(sheet->range(u"B31:J31").locked());
    EXPECT_EQ(append(u"次"_s), 32);
}

// The seat plan editor's blocks begin in row 63: the 34th line and every later one go below them
// and never touch a seat or count cell.
TEST_F(HistoryLineTest, TheLineAfterRow62GoesBelowTheSeatBlocksAndLeavesThemAlone) {
    sheet->range(u"B62").setValue(u"2026/01/01 9:00:00"_s);
    sheet->range(u"C63").setValue(15);
    sheet->range(u"J66").setValue(3);
    EXPECT_EQ(append(u"ファイルを新規作成しました。"_s), 5101);
    EXPECT_EQ(append(u"次"_s), 5102);
    EXPECT_EQ(sheet->range(u"J66").value(), xl::Value(3));
    EXPECT_TRUE(sheet->range(u"B63").value().isEmpty());
}

TEST_F(HistoryLineTest, EveryLineHasOneTypeADateValueShownWithItsTime) {
    const int row = append(u"ファイルを新規作成しました。"_s);
    const xl::Range date = sheet->cells(row, 2);
    ASSERT_TRUE(date.value().isNumber());
    EXPECT_NEAR(date.value().number(), 46373 + (14 * 3600 + 5 * 60 + 9) / 86400.0, 1e-6);
    EXPECT_EQ(date.numberFormat(), binding::kHistoryDateFormat);
    EXPECT_EQ(date.text(), u"2026/12/17 14:05:09"_s);
}

TEST_F(HistoryLineTest, TheMessageAndUserStayTextAsWritten) {
    const int row = binding::appendHistoryLine(*sheet, u"=1+1"_s, u"1,234"_s, when);
    EXPECT_EQ(sheet->cells(row, 4).value(), xl::Value(u"=1+1"_s));
    EXPECT_FALSE(sheet->cells(row, 4).hasFormula());
    EXPECT_EQ(sheet->cells(row, 10).value(), xl::Value(u"1,234"_s));
}

TEST_F(HistoryLineTest, ALongMessageWrapsAndItsRowShowsEveryLine) {
    const int shortRow = append(u"保存しました。"_s);
    EXPECT_TRUE(sheet->cells(shortRow, 4).wrapText());
    EXPECT_DOUBLE_EQ(sheet->rows(shortRow).rowHeight(), 24);

    const QString check =
        u"集計&ｴﾗｰﾁｪｯｸ　を実行しました。一覧表有効人数:10 出席者:10 ①重複ｴﾗｰ:0 ③未設定ｴﾗｰ:10"
        u" ④欠席者ｴﾗｰ:0 ⑤無記名ｴﾗｰ:0 ⑥同姓同名:0 ⑦新郎/新婦 空:0 ⑧出欠 空:0 ⑨式 空:0 ⑩全角（有:0"_s;
    const int longRow = append(check);
    const xl::Range message = sheet->cells(longRow, 4);
    EXPECT_TRUE(message.wrapText());
    const int lines =
        binding::historyLineCount(check, message.mergeArea().width(), message.font().size());
    EXPECT_GT(lines, 1);
    EXPECT_GE(sheet->rows(longRow).rowHeight(), lines * message.font().size());
}

// Another application prints the message in a font up to a fifth wider, each line 1.45 times the
// font's size (LibreOffice cut the first and last lines of a tall message at the row's edges; a
// mend: docs/decisions.md, "The history's rows hold their lines as another application prints
// them").
TEST_F(HistoryLineTest, ARowHoldsItsLinesAsAnotherApplicationPrintsThemWiderAndTaller) {
    const xl::Range cell = sheet->cells(30, 4);
    const double size = cell.font().size();
    const int row = append(u"一\n二\n三\n四\n五\n六\n七\n八\n九\n十"_s);
    EXPECT_GE(sheet->rows(row).rowHeight(), 10 * size * 1.45 + 2);
    // As many full-width characters as the cell holds in the engine's count: two lines wider.
    const int ems = int(cell.mergeArea().width() / size);
    const int full = append(u"あ"_s.repeated(ems));
    EXPECT_EQ(binding::historyLineCount(u"あ"_s.repeated(ems), cell.mergeArea().width(), size), 1);
    EXPECT_GE(sheet->rows(full).rowHeight(), 2 * size * 1.45 + 2);
}

TEST_F(HistoryLineTest, AMessageOfMoreLinesThanTheTallestRowShowsGetsTheTallestRow) {
    // Some forty lines of D:I.
    const int row = append(u"集計を実行しました。"_s.repeated(100));
    EXPECT_DOUBLE_EQ(sheet->rows(row).rowHeight(), 409);
}

TEST(HistoryLineCount, CountsFullWidthAsOneEmAndHalfWidthAsHalf) {
    EXPECT_EQ(binding::historyLineCount(u"あいうえお"_s, 50, 10), 1);
    EXPECT_EQ(binding::historyLineCount(u"あいうえおか"_s, 50, 10), 2);
    EXPECT_EQ(binding::historyLineCount(u"abcdefghij"_s, 50, 10), 1);
    EXPECT_EQ(binding::historyLineCount(u"ｱｲｳｴｵｶｷｸｹｺｻ"_s, 50, 10), 2);
    EXPECT_EQ(binding::historyLineCount(u"a\nb"_s, 50, 10), 2);
    EXPECT_EQ(binding::historyLineCount(QString(), 50, 10), 1);
}

TEST(HistoryLineCount, CountsTheLinesOfJapaneseBreaks) {
    // Ten ems in five-em lines, but "エラー" is not cut: "あいう", "エラーかき", "くけ".
    EXPECT_EQ(binding::historyLineCount(u"あいうエラーかきくけ"_s, 50, 10), 3);
    // A small kana never begins a line: "あいうえ", "おっかきく", "け".
    EXPECT_EQ(binding::historyLineCount(u"あいうえおっかきくけ"_s, 50, 10), 3);
}

// However far down the history reaches, its last line is found: past row 60000, and on a sheet
// whose used area reaches its last row.
TEST_F(HistoryLineTest, TheLastLineIsFoundWhereverItStands) {
    EXPECT_EQ(binding::lastHistoryLineRow(*sheet), 29) << "the header: no line yet";
    sheet->range(u"B30").setValue(u"2026/01/01 9:00:00"_s);
    EXPECT_EQ(binding::lastHistoryLineRow(*sheet), 30);
    sheet->range(u"B70000").setValue(u"2026/01/02 9:00:00"_s);
    EXPECT_EQ(binding::lastHistoryLineRow(*sheet), 70000);
    EXPECT_EQ(append(u"次"_s), 70001);
    sheet->range(u"K1048576").setValue(1);
    EXPECT_EQ(binding::lastHistoryLineRow(*sheet), 70001);
    sheet->range(u"B1048576").setValue(u"2026/01/03 9:00:00"_s);
    EXPECT_EQ(binding::lastHistoryLineRow(*sheet), 1048576);
}
