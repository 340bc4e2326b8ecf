#include "ui/workbook/SheetNavigation.h"

#include "WorkbookFixture.h"
#include "ui/paint/SheetLayout.h"

using namespace ui;
using namespace ui::testing;
using namespace Qt::StringLiterals;

namespace {

// Row 3 and column C hidden, B5:C6 merged.
class SheetNavigationTest : public WorkbookFixture {
protected:
    SheetNavigationTest() {
        guests->rows(u"3:3"_s).setHidden(true);
        guests->columns(u"C"_s).setHidden(true);
        guests->range(u"B5:C6"_s).merge();
        layout.setSheet(guests.get());
    }
    SheetLayout layout;
};

} // namespace

TEST_F(SheetNavigationTest, StepsOverHiddenRowsColumnsAndMergedAreas) {
    const SheetNavigation nav(layout);
    struct Case {
        xl::CellPos from;
        Move move;
        xl::CellPos to;
    };
    const std::vector<Case> cases = {
        {{2, 1}, Move::Down, {4, 1}},  {{4, 1}, Move::Up, {2, 1}},   {{1, 2}, Move::Right, {1, 4}},
        {{1, 4}, Move::Left, {1, 2}},  {{5, 2}, Move::Down, {7, 2}}, {{5, 1}, Move::Right, {5, 2}},
        {{5, 2}, Move::Right, {5, 4}}, {{1, 1}, Move::Up, {1, 1}},   {{1, 1}, Move::Left, {1, 1}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(nav.step(c.from, c.move), c.to)
            << c.from.row << "," << c.from.column << " move " << int(c.move);
    }
}

TEST_F(SheetNavigationTest, StopsOnlyOnSelectableCells) {
    // A protected sheet that lets the user select unlocked cells only: column E here.
    const SheetNavigation nav(layout, [](xl::CellPos c) { return c.column == 5; });
    EXPECT_EQ(nav.step({1, 1}, Move::Right), (xl::CellPos{1, 5}));
    EXPECT_EQ(nav.step({1, 5}, Move::Right), (xl::CellPos{1, 5}));
}

TEST_F(SheetNavigationTest, SpanTakesInWholeMergedAreas) {
    const SheetNavigation nav(layout);
    EXPECT_EQ(nav.span({4, 1}, {5, 2}), (xl::Rect{4, 1, 6, 3}));
    EXPECT_EQ(nav.span({2, 4}, {1, 1}), (xl::Rect{1, 1, 2, 4}));
}

TEST_F(SheetNavigationTest, EnterAndTabWalkRoundASelectedBlock) {
    const SheetNavigation nav(layout);
    const xl::Rect block{7, 4, 8, 5};
    EXPECT_EQ(nav.stepWithin(block, {7, 4}, Move::Down), (xl::CellPos{8, 4}));
    EXPECT_EQ(nav.stepWithin(block, {8, 4}, Move::Down), (xl::CellPos{7, 5}));
    EXPECT_EQ(nav.stepWithin(block, {8, 5}, Move::Down), (xl::CellPos{7, 4}));
    EXPECT_EQ(nav.stepWithin(block, {7, 4}, Move::Right), (xl::CellPos{7, 5}));
    EXPECT_EQ(nav.stepWithin(block, {7, 5}, Move::Right), (xl::CellPos{8, 4}));
    EXPECT_EQ(nav.stepWithin(block, {7, 4}, Move::Up), (xl::CellPos{8, 5}));
}
