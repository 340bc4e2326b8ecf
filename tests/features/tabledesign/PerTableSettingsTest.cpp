// The per-table settings: loading, pages, the seat take-over, colours, commit and cancel.

#include "TableDesignFixture.h"
#include "features/tabledesign/TableFamilies.h"
#include "xl/model/Range.h"

using namespace Qt::StringLiterals;
using namespace tabledesign;
using ui::Answer;

namespace {

using tabledesign_testing::PerTableTest;

// A page holds fifteen rows, and a remainder takes one more page: 31 tables give 3 pages and 625
// give 42. Zero tables still count as one page.
TEST(PerTablePages, TablesFillPagesOfFifteen) {
    const std::pair<int, int> cases[] = {{0, 1},  {1, 1},  {15, 1},   {16, 2},
                                         {30, 2}, {31, 3}, {625, 42}, {630, 42}};
    for (const auto& [tables, pages] : cases)
        EXPECT_EQ(PerTableSettings::pageCount(tables), pages) << tables;
    // Page and row both count from 1, so the table is (page - 1) * 15 + row: page 2, row 3 gives
    // 15 + 3 = 18, and page 42, row 10 gives 615 + 10 = 625.
    EXPECT_EQ(PerTableSettings::tableOf(2, 3), 18);
    EXPECT_EQ(PerTableSettings::tableOf(42, 10), 625);
}

// Seventeen tables leave two on a second page. The cells read for table 17 prove that loading
// writes tables whose page has not been shown yet.
TEST_F(PerTableTest, LoadingShowsTheFirstPageAndWritesEveryTable) {
    giveTables(17);
    PerTableSettings& m = loaded();
    EXPECT_EQ(m.pageLabel(), u"(  1ページ )");
    EXPECT_EQ(m.tableCountText(), u" 17");
    EXPECT_EQ(m.unitLabel(), u"( 単位： mm )");
    EXPECT_EQ(m.row(15).number, u"15");
    EXPECT_EQ(m.row(1).arrangements.size(), 3);
    // The colour texts hold blue, green and red in that order after the H. H80FFFF is blue 128,
    // green 255 and red 255, which is this QColor.
    EXPECT_EQ(m.boxColor(TextTableCol, 1), QColor(255, 255, 128));
    // Table n sits in sheet row n + 5, so table 17 is in row 22. Row 5, just above table 1,
    // belongs to the head table.
    EXPECT_EQ(tables().range(u"CX22").value(), xl::Value(u"1.丸テーブル"_s)); // table 17
    EXPECT_EQ(tables().range(u"L22").value(), xl::Value(u"卓17"_s));
    EXPECT_EQ(tables().range(u"CU5").value(), xl::Value(u"高砂"_s));
    EXPECT_EQ(tables().range(u"DC5").value(), xl::Value(u"H0000FF"_s));
    EXPECT_EQ(app.calculation(), xl::Calculation::Automatic);
}

TEST_F(PerTableTest, SixteenTablesPageForwardAndBackKeepingTheEdits) {
    giveTables(16);
    PerTableSettings& m = loaded();
    m.row(2).chairs = u"10"_s;
    m.nextPage();
    EXPECT_EQ(m.pageNo(), 2);
    EXPECT_EQ(m.pageLabel(), u"(  2ページ )");
    EXPECT_EQ(m.row(1).number, u"16");
    // Row 2 of page 2 would be table 17 of 16, so the row is disabled, its number is blank and its
    // boxes take the button colour.
    EXPECT_FALSE(m.row(2).enabled);
    EXPECT_TRUE(m.row(2).number.isEmpty());
    EXPECT_EQ(m.boxColor(TextX, 2), kButtonFace);
    m.nextPage(); // no page 3
    EXPECT_EQ(m.pageNo(), 2);
    m.previousPage();
    EXPECT_EQ(m.pageNo(), 1);
    EXPECT_EQ(m.row(2).chairs, u"10");
    // Leaving a page stores its rows in the working lists. Coming back fills the rows from there,
    // which is why the typed 10 survives both switches.
    EXPECT_EQ(m.working()[2].chairTotal, 10);
    EXPECT_EQ(shared.tables[2].chairTotal, 8); // the shared lists wait for the commit
}

TEST_F(PerTableTest, SixHundredTwentyFiveTablesEndOnPageFortyTwo) {
    giveTables(625);
    PerTableSettings& m = loaded();
    // Forty-one steps lead from page 1 to page 42, whose first row is table 41 * 15 + 1 = 616.
    for (int page = 1; page < 42; ++page)
        m.nextPage();
    EXPECT_EQ(m.pageNo(), 42);
    EXPECT_EQ(m.row(1).number, u"616");
    EXPECT_EQ(m.row(10).number, u"625");
    EXPECT_FALSE(m.row(11).holdsTable());
    m.nextPage();
    EXPECT_EQ(m.pageNo(), 42);
}

TEST_F(PerTableTest, AFailedCheckKeepsThePageAndStoresNothing) {
    giveTables(16);
    PerTableSettings& m = loaded();
    // A chair count that is no number fails the check made before the page switch. The working
    // value stays 8 and the failing box is coloured.
    m.row(1).chairs = u"x"_s;
    okBoxes(1);
    m.nextPage();
    EXPECT_EQ(m.pageNo(), 1);
    EXPECT_EQ(m.working()[1].chairTotal, 8);
    EXPECT_EQ(m.boxColor(TextChairCnt, 1), kFailedColor);
}

// Seats on the short sides far below zero pass the page check but are no 16-bit whole number:
// the page switch stops with its message, the page stays, and the rows before it are stored.
TEST_F(PerTableTest, APageThatCannotBeStoredStopsThePageSwitchWithItsMessage) {
    giveTables(16);
    PerTableSettings& m = loaded();
    m.row(1).chairs = u"10"_s;
    // -70000 is below -32768, the lowest 16-bit value. Row 1 gets a valid change as well, so a row
    // stored before the failure can be told from the row that fails.
    m.row(2).sideChairs = u"-70000"_s;
    okBoxes(1);
    m.nextPage();
    EXPECT_EQ(
        prompt.messageTexts(),
        QStringList{u"編集対象ファイルが閉じられたか、異常が発生しましたので処理を中断します。"_s});
    EXPECT_EQ(prompt.records().at(0).icon, ui::Icon::Exclamation);
    EXPECT_EQ(m.pageNo(), 1);
    // The typed text stays in the box for correction, while the working list keeps its earlier 0.
    EXPECT_EQ(m.row(2).sideChairs, u"-70000"_s);
    EXPECT_EQ(m.working()[1].chairTotal, 10);
    EXPECT_EQ(m.working()[2].chairsOnShortSides, 0);
    // 決定 stops the same way and writes nothing.
    okBoxes(1);
    EXPECT_FALSE(m.commit());
    // Table 1 already has 10 seats in the working list, but a refused commit must not pass even
    // that on to the shared list.
    EXPECT_EQ(shared.tables[1].chairTotal, 8);
}

// One table of the take-over test. Empty guests leave the summary cell unset, which is a different
// input from a written 0, though both must keep the old seats.
struct TakeOver {
    const char* name;
    QString shape;
    std::optional<double> guests;
    int seatsBefore;
    int seatsAfter;
};

TEST_F(PerTableTest, SeatTakeOverFollowsTheGuestsAndTheShape) {
    // A round table takes the guest number as it is, so 7 stays 7. At the other shapes an odd
    // number goes up to an even one, 5 to 6, and one or two guests still give 4 seats. The 45
    // shows that the take-over does not apply the limit of 40, which the commit checks.
    const TakeOver cases[] = {
        {"none", u"2.矩形テーブル"_s, std::nullopt, 8, 8},
        {"zero", u"2.矩形テーブル"_s, 0.0, 8, 8},
        {"one at a rectangle", u"2.矩形テーブル"_s, 1.0, 8, 4},
        {"three at a rectangle", u"2.矩形テーブル"_s, 3.0, 8, 4},
        {"five at a rounded one", u"3.角まるめテーブル"_s, 5.0, 8, 6},
        {"seven at a round one", u"1.丸テーブル"_s, 7.0, 8, 7},
        {"two at an octagon", u"5.八角形テーブル"_s, 2.0, 8, 4},
        {"forty-five", u"1.丸テーブル"_s, 45.0, 8, 45},
    };
    const int count = int(std::size(cases));
    giveTables(count);
    for (int n = 1; n <= count; ++n) {
        shared.tables[std::size_t(n)].shape = cases[n - 1].shape;
        shared.tables[std::size_t(n)].chairTotal = cases[n - 1].seatsBefore;
        // The guests stand in row 10 of the summary, table n in column n + 22: table 1 in W10,
        // table 19 in AO10.
        if (cases[n - 1].guests)
            summary().cells(10, n + 22).setValue(*cases[n - 1].guests);
    }
    PerTableSettings& m = loaded();
    // Two boxes need an answer: the OK/Cancel question first, then a second message after the
    // take-over.
    prompt.answer(Answer::Ok).answer(Answer::Ok);
    m.takeOverSeats();
    for (int n = 1; n <= count; ++n) {
        EXPECT_EQ(m.working()[std::size_t(n)].chairTotal, cases[n - 1].seatsAfter)
            << cases[n - 1].name;
        EXPECT_EQ(m.row(n).chairs, QString::number(cases[n - 1].seatsAfter)) << cases[n - 1].name;
    }
    ASSERT_EQ(prompt.records().size(), 2u);
    EXPECT_EQ(prompt.records()[0].buttons, ui::Buttons::OkCancel);
    EXPECT_EQ(prompt.records()[0].text.count(u"\r\n"_s), 8);
}

TEST_F(PerTableTest, SeatTakeOverCancelledChangesNothing) {
    giveTables(1);
    // W10 is table 1's guest cell. Its 12 differs from the present 8 seats, so a take-over in
    // spite of the cancel would show.
    summary().range(u"W10").setValue(12);
    PerTableSettings& m = loaded();
    prompt.answer(Answer::Cancel);
    m.takeOverSeats();
    EXPECT_EQ(m.working()[1].chairTotal, 8);
}

TEST_F(PerTableTest, AColourChosenOnPageTwoChangesItsTableOnly) {
    giveTables(20);
    PerTableSettings& m = loaded();
    m.nextPage();
    prompt.answerColor(QColor(255, 0, 0));
    // Row 3 of page 2 is table 18. Table 17 is checked too, since an offset wrong by one would
    // colour the neighbour.
    m.chooseColor(TextTableCol, 3);
    EXPECT_EQ(m.row(3).tableColor, u"H0000FF");
    EXPECT_EQ(m.working()[18].tableColor, u"H0000FF");
    EXPECT_EQ(m.working()[17].tableColor, u"H80FFFF");
    EXPECT_EQ(m.boxColor(TextTableCol, 3), QColor(255, 0, 0));
    EXPECT_EQ(m.currentRow(), 3);
    // Dismissing the colour choice must leave the stored colour as it was.
    prompt.answerCancel();
    m.chooseColor(TextChairCol, 3);
    EXPECT_EQ(m.working()[18].chairColor, u"H00FF00");
    prompt.answerColor(QColor(0, 0, 255));
    // The head table is no row of a page, so row 0 goes with its box and the colour lands in
    // head(). Blue becomes HFF0000 because the blue byte comes first.
    m.chooseColor(TextTakasagoChairCoror, 0);
    EXPECT_EQ(m.head().chairColor, u"HFF0000");
}

// The store's cells of one table as the commit writes them.
void expectRow(const xl::Worksheet& sheet, int table, const tables::TableAttributes& a) {
    // Table 1 is in row 6. The name has its own column L (12), while the other attributes fill CV
    // to DD (100 to 108) without a gap.
    const int row = table + 5;
    SCOPED_TRACE(table);
    EXPECT_EQ(sheet.cellValue(row, 12), xl::Value(a.name));
    EXPECT_EQ(sheet.cellValue(row, 100), xl::Value(double(a.chairTotal)));
    EXPECT_EQ(sheet.cellValue(row, 101), xl::Value(double(a.chairsOnShortSides)));
    EXPECT_EQ(sheet.cellValue(row, 102), xl::Value(a.shape));
    EXPECT_EQ(sheet.cellValue(row, 103), xl::Value(double(a.width)));
    EXPECT_EQ(sheet.cellValue(row, 104), xl::Value(double(a.depth)));
    EXPECT_EQ(sheet.cellValue(row, 105), xl::Value(double(a.angle)));
    EXPECT_EQ(sheet.cellValue(row, 106), xl::Value(a.chairArrangement));
    EXPECT_EQ(sheet.cellValue(row, 107), xl::Value(a.tableColor));
    EXPECT_EQ(sheet.cellValue(row, 108), xl::Value(a.chairColor));
}

// The edits are spread over three pages. The first two are stored by the page switches, but page 3
// is still showing at the commit, so commit() has to store the visible page itself.
TEST_F(PerTableTest, CommitWritesTheTablesOfEveryPageAndTheHeadTable) {
    giveTables(40);
    PerTableSettings& m = loaded();
    // Page 1: table 2 becomes a rectangle.
    m.row(2).shape = u"2.矩形テーブル"_s;
    // The index counts from 0 while the shape texts count from 1, so the text beginning with 2
    // goes with index 1. Both are set to keep the row consistent.
    m.row(2).shapeIndex = 1;
    m.row(2).width = u"1800"_s;
    m.row(2).depth = u"900"_s;
    m.row(2).arrangement = u"4.上下交互"_s;
    m.nextPage();
    // Page 2: table 20's seats; page 3: table 33's name and colour.
    m.row(5).chairs = u"12"_s;
    m.nextPage();
    m.row(3).name = u"主賓"_s;
    prompt.answerColor(QColor(0, 128, 0));
    m.chooseColor(TextChairCol, 3);
    m.head().name = u"メイン"_s;
    m.head().seats = u"4"_s;
    m.head().gap = u"1200"_s;
    m.head().spacingX = u"2600"_s;
    m.head().spacingY = u"2700"_s;
    ASSERT_TRUE(m.commit());

    EXPECT_EQ(shared.tables[2].shape, u"2.矩形テーブル");
    EXPECT_EQ(shared.tables[20].chairTotal, 12);
    EXPECT_EQ(shared.tables[33].name, u"主賓");
    EXPECT_EQ(shared.tables[33].chairColor, u"H008000");
    // This compares the cells with the shared lists, so it would miss an error common to both. The
    // literal values checked around it cover that.
    for (int n = 1; n <= 40; ++n)
        expectRow(tables(), n, shared.tables[std::size_t(n)]);
    EXPECT_EQ(tables().range(u"DB7").value(), xl::Value(u"4.上下交互"_s));
    EXPECT_EQ(tables().range(u"CU5").value(), xl::Value(u"メイン"_s));
    EXPECT_EQ(tables().range(u"CV5").value(), xl::Value(4.0));
    // The gap and the two spacings are in row 2, above the head table's row 5, although their
    // columns CW, CY and CZ also serve the table rows.
    EXPECT_EQ(tables().range(u"CW2").value(), xl::Value(1200.0));
    EXPECT_EQ(tables().range(u"CY2").value(), xl::Value(2600.0));
    EXPECT_EQ(tables().range(u"CZ2").value(), xl::Value(2700.0));
    EXPECT_EQ(shared.head.chairs, 4);
    EXPECT_EQ(shared.head.spacingY, 2700.0f);
    EXPECT_EQ(m.headTableName(), u"メイン");
    EXPECT_EQ(app.calculation(), xl::Calculation::Automatic);
}

// The gap and the spacings are kept in whole millimetres rather than whole units (the recorded
// mend of the whole-number store): a commit without a change leaves 1.5, 2.5 and 3.5 m as they
// were, and a half millimetre goes to the even one.
TEST_F(PerTableTest, AnUnchangedCommitLeavesTheGapAndSpacingsInMetresAsTheyWere) {
    giveTables(2);
    for (int n : {1, 2})
        shared.tables[std::size_t(n)].width = shared.tables[std::size_t(n)].depth = 1.2f;
    context.unitName = u"m"_s;
    // Rounding to whole metres would change all three values, whereas 1.5 m is exactly 1500 mm.
    // These halves are also exact in float, so comparing them with the double cells needs no
    // tolerance.
    shared.head.gap = 1.5f;
    shared.head.spacingX = 2.5f;
    shared.head.spacingY = 3.5f;
    for (const auto& [address, value] :
         {std::pair{u"CW2"_s, 1.5}, std::pair{u"CY2"_s, 2.5}, std::pair{u"CZ2"_s, 3.5}})
        tables().range(address).setValue(value);
    PerTableSettings& m = loaded();
    ASSERT_TRUE(m.commit()) << prompt.messageTexts().join(u"|"_s).toStdString();
    EXPECT_EQ(tables().range(u"CW2"_s).value(), xl::Value(1.5));
    EXPECT_EQ(tables().range(u"CY2"_s).value(), xl::Value(2.5));
    EXPECT_EQ(tables().range(u"CZ2"_s).value(), xl::Value(3.5));
    EXPECT_EQ(shared.head.gap, 1.5f);
    EXPECT_EQ(shared.head.spacingY, 3.5f);

    // The model is built anew so that it loads with the other unit. From here on the test uses the
    // new reference and no longer m.
    resetModel();
    context.unitName = u"mm"_s;
    PerTableSettings& again = loaded();
    // Both values lie halfway between two whole millimetres: 1500.5 goes down to 1500 and 2501.5
    // up to 2502, the even neighbour each time.
    again.head().gap = u"1500.5"_s;
    again.head().spacingX = u"2501.5"_s;
    ASSERT_TRUE(again.commit());
    EXPECT_EQ(tables().range(u"CW2"_s).value(), xl::Value(1500.0));
    EXPECT_EQ(tables().range(u"CY2"_s).value(), xl::Value(2502.0));
}

// 決定 checks the pages not shown as well (a recorded mend).
TEST_F(PerTableTest, CommitChecksTablesOnPagesNotShownBeforeWritingAnything) {
    giveTables(20);
    summary().range(u"AO10").setValue(45); // table 19
    PerTableSettings& m = loaded();
    // CV24 is table 19's seat cell (19 + 5 = 24). It is emptied so that any write by the refused
    // commit would show.
    tables().range(u"CV24").clearContents();
    prompt.answer(Answer::Ok).answer(Answer::Ok);
    m.takeOverSeats();
    // The take-over's own messages are dropped here, so the texts compared below come from the
    // commit alone.
    prompt.clear();
    okBoxes(2);
    EXPECT_FALSE(m.commit());
    // The page of the table that fails is shown with its box marked, and nothing is written.
    EXPECT_EQ(m.pageNo(), 2);
    EXPECT_EQ(m.boxColor(TextChairCnt, 4), kFailedColor);
    EXPECT_EQ(prompt.messageTexts(),
              (QStringList{u"椅子の数は　４０以下　に設定してください。"_s,
                           u"エラーが　1　箇所見つかりましたので修正してください。"_s}));
    EXPECT_TRUE(tables().range(u"CV24").value().isEmpty());
    EXPECT_EQ(shared.tables[19].chairTotal, 8);
    // Table 19 is row 4 of page 2, the page the failed commit has brought up. 40 is the highest
    // count allowed, so this also tests the limit itself.
    m.row(4).chairs = u"40"_s;
    EXPECT_TRUE(m.commit());
    EXPECT_EQ(tables().range(u"CV24").value(), xl::Value(40.0));
}

TEST_F(PerTableTest, CommitRefusesAGapThatIsNoWholeNumberAndWritesNothing) {
    giveTables(1);
    PerTableSettings& m = loaded();
    // The 7 is planted after loading as a marker: a commit that wrote the gap before checking it
    // would replace it.
    tables().range(u"CW2").setValue(7);
    // 99999 is a number, but above 32767, the highest 16-bit value.
    m.head().gap = u"99999"_s;
    okBoxes(1);
    EXPECT_FALSE(m.commit());
    EXPECT_EQ(tables().range(u"CW2").value(), xl::Value(7.0));
    EXPECT_EQ(m.boxColor(TextBoxTakasagoSpYA), kFailedColor);
}

TEST_F(PerTableTest, CancelAfterItsQuestionWritesNothing) {
    giveTables(3);
    PerTableSettings& m = loaded();
    m.row(1).name = u"変更"_s;
    m.row(1).chairs = u"20"_s;
    prompt.answer(Answer::Cancel);
    // The result tells whether the dialog may close: answering Cancel to the question gives false
    // and editing goes on, Ok gives true and the edits are dropped.
    EXPECT_FALSE(m.cancel());
    prompt.answer(Answer::Ok);
    EXPECT_TRUE(m.cancel());
    EXPECT_EQ(shared.tables[1].chairTotal, 8);
    EXPECT_EQ(tables().range(u"L6").value(), xl::Value(u"卓1"_s));
    EXPECT_EQ(tables().range(u"CV6").value(), xl::Value(8.0));
}

TEST_F(PerTableTest, CopyAttributesMarksTheCurrentRowWhileTheCopyRuns) {
    giveTables(3);
    PerTableSettings& m = loaded();
    // Row 0 means that no table row is current. The copy then falls back to row 1 and leaves it
    // current.
    m.setCurrentRow(0);
    QColor during;
    // The callback stands for the copy itself. It has to run before copyAttributes() returns,
    // because the mark on the row number exists just for that time and is taken back afterwards.
    m.copyAttributes([&] { during = m.boxColor(TextNo, 1); });
    EXPECT_EQ(during, kFailedColor);
    EXPECT_EQ(m.boxColor(TextNo, 1), kButtonFace);
    EXPECT_EQ(m.currentRow(), 1);
}

} // namespace
