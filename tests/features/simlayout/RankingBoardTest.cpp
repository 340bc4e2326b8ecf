#include "features/simlayout/RankingBoard.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace simlayout;
using tables::GridTable;
using tables::LinkType;

namespace {

// Tables 1 to n in boxes 1 to n, single, named 卓1 …
RankingBoard boardOf(int tables, int groom, int bride) {
    std::vector<GridTable> grid;
    std::vector<QString> names;
    for (int t = 1; t <= tables; ++t) {
        grid.push_back({t, LinkType::Single, 1});
        names.push_back(u"卓%1"_s.arg(t));
    }
    tables::ArrangementGrid g;
    g.load(grid, std::vector<bool>(15, false));
    RankingBoard board;
    board.load(g, names, groom, bride);
    return board;
}

QString boxTexts(const RankingBoard& board) {
    QStringList t;
    for (int b = 1; b <= board.tableCount(); ++b)
        t << board.box(b).text;
    return t.join(u',');
}

TEST(RankingBoardTest, ClicksRankEachSideInItsOwnOrder) {
    struct Case {
        const char* name;
        int groom, bride;
        std::vector<std::pair<Side, int>> clicks; // select the side, then click the box
        QString boxes;
        QString groomCounter, brideCounter;
        std::vector<ClickNote> notes;
    };
    const Case cases[] = {
        {"groom then bride",
         2,
         2,
         {{Side::Groom, 1}, {Side::Groom, 3}, {Side::Groom, 2}, {Side::Groom, 4}},
         u"新郎1,新婦1,新郎2,新婦2"_s,
         u" 2/ 2"_s,
         u" 2/ 2"_s,
         {ClickNote::None, ClickNote::GroomSideDone, ClickNote::None, ClickNote::None}},
        {"switching sides keeps both numberings",
         3,
         2,
         {{Side::Groom, 1}, {Side::Groom, 2}, {Side::Bride, 3}, {Side::Groom, 4}},
         u"新郎1,新郎2,新婦1,新郎3"_s,
         u" 3/ 3"_s,
         u" 1/ 2"_s,
         {ClickNote::None, ClickNote::None, ClickNote::None, ClickNote::GroomSideDone}},
        {"no groom tables: the groom's click ranks the bride's first",
         0,
         2,
         {{Side::Groom, 1}},
         u" 1(卓1), 2(卓2), 3(卓3), 4(卓4)"_s.replace(u" 1(卓1)"_s, u"新婦1"_s),
         u" 0/ 0"_s,
         u" 1/ 2"_s,
         {ClickNote::None}},
        {"both sides without tables",
         0,
         0,
         {{Side::Groom, 1}},
         u" 1(卓1), 2(卓2), 3(卓3), 4(卓4)"_s,
         u" 0/ 0"_s,
         u" 0/ 0"_s,
         {ClickNote::BrideSideFull}},
        {"a full bride's side refuses even with groom tables left",
         2,
         1,
         {{Side::Bride, 1}, {Side::Bride, 2}},
         u"新婦1, 2(卓2), 3(卓3), 4(卓4)"_s,
         u" 0/ 2"_s,
         u" 1/ 1"_s,
         {ClickNote::None, ClickNote::BrideSideFull}},
        {"a ranked box changes nothing",
         2,
         2,
         {{Side::Groom, 1}, {Side::Groom, 1}},
         u"新郎1, 2(卓2), 3(卓3), 4(卓4)"_s,
         u" 1/ 2"_s,
         u" 0/ 2"_s,
         {ClickNote::None, ClickNote::None}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RankingBoard board = boardOf(4, c.groom, c.bride);
        for (std::size_t k = 0; k < c.clicks.size(); ++k) {
            board.select(c.clicks[k].first);
            EXPECT_EQ(board.click(c.clicks[k].second).note, c.notes[k]) << k;
        }
        EXPECT_EQ(boxTexts(board), c.boxes);
        EXPECT_EQ(board.counterText(Side::Groom), c.groomCounter);
        EXPECT_EQ(board.counterText(Side::Bride), c.brideCounter);
    }
}

TEST(RankingBoardTest, CompletingTheGroomSideSelectsTheBrideSideWithoutTheDrawButton) {
    RankingBoard board = boardOf(3, 1, 2);
    board.select(Side::Bride);
    EXPECT_TRUE(board.click(2).updatesDrawButton);
    board.select(Side::Groom);
    const ClickResult done = board.click(1);
    EXPECT_EQ(done.note, ClickNote::GroomSideDone);
    EXPECT_FALSE(done.updatesDrawButton);
    EXPECT_EQ(board.selected(), Side::Bride);
    EXPECT_TRUE(board.click(3).ranked);
    EXPECT_EQ(board.rankOrder(Side::Bride), (QStringList{u"2"_s, u"3"_s}));
    EXPECT_EQ(board.box(1).color, kGroomBoxColor);
    EXPECT_EQ(board.box(2).color, kBrideBoxColor);
}

TEST(RankingBoardTest, UndoLowersTheSideOfEachClickAcrossAChangeOfSide) {
    RankingBoard board = boardOf(4, 3, 2);
    board.click(1);            // 新郎1
    board.select(Side::Bride); // the planner switches midway
    board.click(2);            // 新婦1
    board.select(Side::Groom);
    board.click(3); // 新郎2
    ASSERT_EQ(board.undoDepth(), 3);
    ASSERT_TRUE(board.undo()); // 新郎2 back
    EXPECT_EQ(board.ranked(Side::Groom), 1);
    EXPECT_EQ(board.ranked(Side::Bride), 1);
    ASSERT_TRUE(board.undo()); // 新婦1 back: the bride's count, not the groom's
    EXPECT_EQ(board.ranked(Side::Groom), 1);
    EXPECT_EQ(board.ranked(Side::Bride), 0);
    EXPECT_EQ(board.box(2).text, u" 2(卓2)"_s);
    EXPECT_EQ(board.box(2).color, linkColor(LinkType::Single));
    EXPECT_EQ(board.sideOf(2), Side::None);
    EXPECT_EQ(board.rankOf(2), 0);
    ASSERT_TRUE(board.undo());
    EXPECT_FALSE(board.undo());
    EXPECT_EQ(boxTexts(board), u" 1(卓1), 2(卓2), 3(卓3), 4(卓4)"_s);
}

TEST(RankingBoardTest, RestoreTakesTheStoredRanksAsTheyAre) {
    RankingBoard board = boardOf(4, 7, 5);
    board.restore({{Side::Groom, 1}, {Side::Bride, 1}, {Side::Groom, 3}, {}});
    EXPECT_EQ(boxTexts(board), u"新郎1,新婦1,新郎3, 4(卓4)"_s);
    EXPECT_EQ(board.counterText(Side::Groom), u" 2/ 7"_s);
    EXPECT_EQ(board.rankOrder(Side::Groom), (QStringList{u"1"_s, QString(), u"3"_s}));
    EXPECT_EQ(board.undoDepth(), 3);
    EXPECT_TRUE(board.bothSidesRanked());

    RankingBoard unsigned1 = boardOf(3, 7, 5);
    unsigned1.restore({{}, {Side::Groom, 1}, {Side::Bride, 1}});
    EXPECT_EQ(unsigned1.undoDepth(), 0) << "table 1 without a side: nothing stored";
}

TEST(RankingBoardTest, LinkedTablesSpanTheirBoxesAndTakeClicksOnTheirFirstBox) {
    tables::ArrangementGrid g;
    g.load({{4, LinkType::Across, 3}, {10, LinkType::Down, 2}}, std::vector<bool>(15, false));
    RankingBoard board;
    board.load(g, {u"松"_s, u"竹"_s}, 1, 1);
    EXPECT_EQ(board.box(4).across, 3);
    EXPECT_EQ(board.box(4).color, 0xFFFFu);
    EXPECT_EQ(board.box(10).down, 2);
    EXPECT_EQ(board.box(10).color, 0xFF00u);
    EXPECT_FALSE(board.box(5).table);
    EXPECT_FALSE(board.click(5).ranked);
    EXPECT_FALSE(board.click(19).ranked);
    EXPECT_TRUE(board.click(4).ranked);
    EXPECT_EQ(board.box(4).text, u"新郎1"_s);
}

} // namespace
