#include "features/simlayout/SimArrangementStore.h"

#include "features/simlayout/LayoutInfoFile.h"
#include "xl/model/Application.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace simlayout;
using tables::GridTable;
using tables::LinkType;

namespace {

TEST(SimArrangementStoreTest, GridBoxToRowAndColumn) {
    const struct {
        int box;
        GridPlace place;
    } cases[] = {{1, {1, 1}},  {9, {1, 9}},  {10, {2, 1}},  {18, {2, 9}},
                 {27, {3, 9}}, {28, {4, 1}}, {135, {15, 9}}};
    for (const auto& c : cases)
        EXPECT_EQ(gridPlace(c.box), c.place) << c.box;
}

TEST(SimArrangementStoreTest, LayoutFileNameCountsTablesSeatsAndRankedSides) {
    EXPECT_EQ(layoutFileName({12, 8, 7, 5}), u"12卓-8人掛(M7-F5)コメント.xlsx"_s);
    EXPECT_EQ(layoutFileName({0, 10, 0, 0}), u"0卓-10人掛(M0-F0)コメント.xlsx"_s);
}

class SimStoreTest : public ::testing::Test {
protected:
    SimStoreTest() {
        book = app.addWorkbook();
        first = book->sheet(1);
        tables = book->addSheet(nullptr, first.get(), u"8.ﾃｰﾌﾞﾙ属性"_s);
    }
    void storeGrid(const std::vector<GridTable>& placed, std::vector<bool> shifted) {
        tables::ArrangementGrid grid;
        grid.load(placed, std::move(shifted));
        QStringList names;
        for (std::size_t t = 1; t <= placed.size(); ++t)
            names << u"卓%1"_s.arg(t);
        tables::TableStore store(tables, simStoreShape());
        storeSimArrangement(store, *first, grid, names, 8, 2);
    }
    QString row(int table) const {
        QStringList cells;
        for (int column = 11; column <= 19; ++column)
            cells << tables->cells(table + 5, column).text();
        return cells.join(u'|');
    }
    xl::Application app;
    std::shared_ptr<xl::Workbook> book;
    std::shared_ptr<xl::Worksheet> first, tables;
};

TEST_F(SimStoreTest, TwelveTablesInTwoGridRows) {
    std::vector<GridTable> placed;
    for (int box = 1; box <= 12; ++box)
        placed.push_back({box, LinkType::Single, 1});
    std::vector<bool> shifted(15, false);
    shifted[3] = true;
    tables->range(u"S8").setLiteral(u"残り"_s);
    storeGrid(placed, shifted);
    EXPECT_EQ(row(1), u"1|卓1|1|1|1|1|1|1|"_s);
    EXPECT_EQ(row(9), u"9|卓9|9|1|9|1|1|9|"_s);
    EXPECT_EQ(row(10), u"10|卓10|10|2|1|1|1|1|"_s);
    EXPECT_EQ(tables->range(u"N3").formulaR1C1(), u"=MAX(R[3]C:R[15]C)"_s);
    EXPECT_EQ(tables->range(u"N3").value().number(), 2);
    EXPECT_EQ(tables->range(u"R3").value().number(), 9);
    EXPECT_EQ(tables->range(u"K2").value().number(), 12);
    EXPECT_EQ(tables->range(u"M2").value().number(), 96);
    EXPECT_EQ(tables->range(u"N2").value().number(), 2);
    EXPECT_EQ(first->range(u"I18").value().number(), 12);
    EXPECT_EQ(tables->range(u"U1").text(), u"行1"_s);
    EXPECT_EQ(tables->range(u"AI1").text(), u"行15"_s);
    EXPECT_EQ(tables->range(u"X2").text(), u"1"_s);
    EXPECT_EQ(tables->range(u"U2").text(), u"0"_s);
    EXPECT_EQ(tables->range(u"P4").text(), u"連結ﾀｲﾌﾟ"_s);
    EXPECT_TRUE(tables->range(u"S8").value().isEmpty()) << "K6:S499 emptied first";
}

TEST_F(SimStoreTest, LinkedBlocksAndRowEndsAndASecondStoreChangesNothing) {
    storeGrid({{9, LinkType::Single, 1},
               {18, LinkType::Single, 1},
               {27, LinkType::Single, 1},
               {31, LinkType::Across, 3},
               {40, LinkType::Down, 2}},
              std::vector<bool>(15, false));
    EXPECT_EQ(row(1), u"1|卓1|9|1|9|1|1|9|"_s);
    EXPECT_EQ(row(2), u"2|卓2|18|2|9|1|1|9|"_s);
    EXPECT_EQ(row(3), u"3|卓3|27|3|9|1|1|9|"_s);
    EXPECT_EQ(row(4), u"4|卓4|31|4|4|2|3|6|"_s);
    EXPECT_EQ(row(5), u"5|卓5|40|5|4|3|2|4|"_s);
    QStringList once;
    for (int t = 1; t <= 5; ++t)
        once << row(t);
    storeGrid({{9, LinkType::Single, 1},
               {18, LinkType::Single, 1},
               {27, LinkType::Single, 1},
               {31, LinkType::Across, 3},
               {40, LinkType::Down, 2}},
              std::vector<bool>(15, false));
    QStringList twice;
    for (int t = 1; t <= 5; ++t)
        twice << row(t);
    EXPECT_EQ(once, twice);
}

} // namespace
