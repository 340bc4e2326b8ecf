#include "features/layout/DrawingButtons.h"

#include "LayoutFixture.h"
#include "xl/drawing/Shapes.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace layout::testing {
namespace {

// The main window's drawing buttons, with the window's boxes and controls as plain values.
class DrawingButtonsTest : public LayoutTest {
protected:
    SimplePageEntries simple = validSimpleEntries();
    GeneralPageEntries general = validGeneralEntries();
    bool fileUsable = true;
    std::vector<bool> buttons;
    std::vector<std::pair<int, int>> totals;
    std::optional<QPointF> generalStart;
    int processCode = 0;
    std::optional<QPointF> endPosition;

    DrawingButtons commands{
        {book, settings, [this] { return fileUsable; }, [this] { return simple; },
         [this] { return general; }, [](bool) { return CheckContext{}; }, [this] { return pages; },
         [this](bool on) { buttons.push_back(on); },
         [this](int t, int c) { totals.emplace_back(t, c); },
         [this](QPointF start) { generalStart = start; }, [this](int code) { processCode = code; },
         [this](QPointF centre) {
             endPosition = centre;
         }}};
};

TEST_F(DrawingButtonsTest, CancelledQuestionDoesNothing) {
    prompt.answer(ui::Answer::Cancel);
    commands.drawGuestTables();
    ASSERT_EQ(prompt.messageTexts().size(), 1);
    EXPECT_EQ(prompt.messageTexts()[0],
              u"招待者テーブル描画処理を開始します。\r\n\r\n実行してよろしいですか？"_s);
    EXPECT_EQ(book.binds, 0);
}

TEST_F(DrawingButtonsTest, UnusableFileOrRefusedInputDrawsNothing) {
    fileUsable = false;
    prompt.answer(ui::Answer::Ok);
    commands.drawHeadTable();
    EXPECT_EQ(book.binds, 0);

    fileUsable = true;
    simple.rows = u"0"_s;
    prompt.answer(ui::Answer::Ok).answer(ui::Answer::Ok);
    commands.drawGuestTables();
    EXPECT_EQ(processCode, RefusalCode::NotPositive);
    EXPECT_EQ(book.binds, 0);
    EXPECT_TRUE(buttons.empty());
}

TEST_F(DrawingButtonsTest, GuestTablesDrawWithTheCheckedChairs) {
    simple.chairs = u"6"_s;
    pages.simple.tables = 2;
    prompt.answer(ui::Answer::Ok).answer(ui::Answer::Ok);
    commands.drawGuestTables();
    EXPECT_EQ(commands.counters, (Counters{2, 12, 1}));
    EXPECT_EQ(totals.back(), (std::pair{2, 12}));
    EXPECT_EQ(buttons, (std::vector<bool>{false, true}));
    // Row by row: the general page starts below the last table, by its depth and the pitch.
    ASSERT_TRUE(generalStart);
    EXPECT_FLOAT_EQ(generalStart->x(), pages.general.startX);
    EXPECT_FLOAT_EQ(generalStart->y(), tableCell(7, 8).number() + 1800 + 2800);
    // End X and End Y show the last table's recorded centre.
    EXPECT_EQ(endPosition, QPointF(tableCell(7, 7).number(), tableCell(7, 8).number()));
}

TEST_F(DrawingButtonsTest, GeneralPageDrawsWithItsOwnCountersAndEndChairs) {
    general.chairs = u"10"_s;
    general.sideChairs = u"4"_s;
    general.endChairs = u"1"_s;
    pages.general.shape = TableShape::Rectangle;
    pages.general.chairOrder = SideOrder::Clockwise;
    pages.general.tables = 1;
    prompt.answer(ui::Answer::Ok).answer(ui::Answer::Ok);
    commands.drawGeneral();
    EXPECT_EQ(commands.generalCounters, (Counters{1, 10, 0}));
    EXPECT_EQ(commands.counters, Counters{});
    EXPECT_EQ(shapes().item(u"HanSmb1").groupItems().count(), 11);
}

} // namespace
} // namespace layout::testing
