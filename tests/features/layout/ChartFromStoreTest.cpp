#include "features/layout/ChartFromStore.h"

#include "workbook/tables/SharedArrangement.h"
#include "workbook/tables/TableStore.h"
#include "xl/model/Application.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace layout {
namespace {

TEST(ChartFromStore, ReadsPlacesThroughTheTableStoreAndAttributesFromTheLists) {
    xl::Application application;
    const auto sheet = application.addWorkbook()->sheet(1);
    const auto put = [&](const QString& address, const xl::Value& value) {
        sheet->range(address).setValue(value);
    };
    // Table 1 links three boxes across from column 2 of grid row 1; table 2 stands alone.
    put(u"K6"_s, 1);
    put(u"L6"_s, u"松"_s);
    put(u"N6"_s, 1);
    put(u"O6"_s, 2);
    put(u"P6"_s, 2);
    put(u"Q6"_s, 3);
    put(u"R6"_s, 4);
    put(u"K7"_s, 2);
    put(u"L7"_s, u"竹"_s);
    put(u"N7"_s, 2);
    put(u"O7"_s, 1);
    put(u"P7"_s, 1);
    put(u"R7"_s, 1);
    put(u"U2"_s, u"1"_s);
    put(u"V2"_s, u"0"_s);
    put(u"CL2"_s, 2);
    tables::TableStore store(sheet);
    tables::SharedArrangement shared;
    shared.tableCount = 2;
    shared.tables[1].chairTotal = 10;
    shared.tables[1].chairsOnShortSides = 1;
    shared.tables[1].shape = u"4.丸長テーブル"_s;
    shared.tables[1].tableColor = u"HEBCE87"_s;
    shared.head.chairs = 2;
    shared.head.width = 3600;

    const SeatingChart chart = seatingChartFrom(store, shared);
    ASSERT_EQ(chart.arrangement.tables.size(), 2u);
    const ArrangedTable& first = chart.arrangement.tables[0];
    EXPECT_EQ(first.name, u"松"_s);
    EXPECT_EQ(first.gridRow, 1);
    EXPECT_EQ(first.gridColumn, 2);
    EXPECT_EQ(first.link, Link::Across);
    EXPECT_EQ(first.linkCount, 3);
    EXPECT_EQ(first.rightmostColumn, 4);
    EXPECT_EQ(chart.arrangement.tables[1].link, Link::Single);
    EXPECT_TRUE(chart.arrangement.isShifted(1));
    EXPECT_FALSE(chart.arrangement.isShifted(2));
    EXPECT_EQ(chart.arrangement.layoutType27, 2);
    EXPECT_EQ(chart.tables[0].chairs, 10);
    EXPECT_EQ(chart.tables[0].endChairs, 1);
    EXPECT_EQ(chart.tables[0].shapeText, u"4.丸長テーブル"_s);
    EXPECT_EQ(chart.tables[0].tableColor, u"HEBCE87"_s);
    EXPECT_EQ(chart.headTable.chairs, 2);
    EXPECT_FLOAT_EQ(chart.headTable.width, 3600);
}

// The large grid's 25 rows keep their shift flags in U2:AS2: a table of row 25 is drawn shifted.
TEST(ChartFromStore, ReadsTheShiftsOfTheLargeGridsTwentyFiveRows) {
    xl::Application application;
    const auto sheet = application.addWorkbook()->sheet(1);
    sheet->range(u"AS2"_s).setValue(u"1"_s);
    sheet->range(u"AR2"_s).setValue(u"0"_s);
    const SeatingChart chart =
        seatingChartFrom(tables::TableStore(sheet), tables::SharedArrangement{});
    EXPECT_TRUE(chart.arrangement.isShifted(25));
    EXPECT_FALSE(chart.arrangement.isShifted(24));
    EXPECT_FALSE(chart.arrangement.isShifted(26));
}

} // namespace
} // namespace layout

namespace layout {
namespace {

// An arrangement of three grid pages is drawn in the columns of the joined layout (gap type 2:
// one blank column between pages) while the store keeps the columns within the pages.
TEST(ChartFromStore, TablesOfLaterPagesStandInTheJoinedColumns) {
    xl::Application application;
    const auto sheet = application.addWorkbook()->sheet(1);
    const auto put = [&](const QString& address, const xl::Value& value) {
        sheet->range(address).setValue(value);
    };
    for (int t = 1; t <= 3; ++t) {
        put(u"K%1"_s.arg(t + 5), t);
        put(u"N%1"_s.arg(t + 5), 1);
        put(u"O%1"_s.arg(t + 5), 3);
        put(u"CL%1"_s.arg(t + 5), t); // page t
    }
    put(u"R3"_s, 7);  // widest column of page 1
    put(u"CM3"_s, 5); // of page 2
    put(u"CL3"_s, 3); // highest page
    put(u"CL2"_s, 2);
    tables::TableStore store(sheet);
    tables::SharedArrangement shared;
    shared.tableCount = 3;
    const SeatingChart chart = seatingChartFrom(store, shared);
    ASSERT_EQ(chart.arrangement.tables.size(), 3u);
    EXPECT_EQ(chart.arrangement.tables[0].gridColumn, 3);
    EXPECT_EQ(chart.arrangement.tables[1].gridColumn, 11);
    EXPECT_EQ(chart.arrangement.tables[2].gridColumn, 17);
    EXPECT_EQ(sheet->range(u"O8"_s).value(), xl::Value(3));
}

} // namespace
} // namespace layout
