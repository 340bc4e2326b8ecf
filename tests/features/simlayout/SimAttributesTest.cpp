#include "features/simlayout/SimAttributes.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace simlayout;
using tables::GridTable;
using tables::LinkType;

namespace {

TEST(SimAttributesTest, LinkSeatsAndThresholdsGiveShapeSizesAngleAndOrder) {
    struct Case {
        const char* name;
        GridTable table;
        int seatsPerTable;
        int shapeChoice;
        tables::ShapeThresholds thresholds;
        int chairs;
        QString shape;
        float width, depth, angle;
        QString order;
        int ends;
    };
    const tables::ShapeThresholds standard;
    tables::ShapeThresholds acrossAtThree = standard;
    acrossAtThree.acrossLongBoxes = 3;
    tables::ShapeThresholds downAtThirty = standard;
    downAtThirty.downRectangleSeats = 30;
    downAtThirty.downRectangleBoxes = 5;
    const Case cases[] = {
        {"single round",
         {1, LinkType::Single, 1},
         10,
         0,
         standard,
         10,
         u"1.丸テーブル"_s,
         1500,
         1500,
         0,
         u"1.時計回り"_s,
         0},
        {"single rectangular",
         {1, LinkType::Single, 1},
         10,
         1,
         standard,
         10,
         u"2.矩形テーブル"_s,
         1800,
         900,
         90,
         u"1.左→右"_s,
         0},
        {"single of 12 seats is rectangular whatever the page",
         {1, LinkType::Single, 1},
         12,
         0,
         standard,
         12,
         u"2.矩形テーブル"_s,
         1800,
         900,
         90,
         u"1.左→右"_s,
         0},
        {"two across, 20 seats: long round",
         {1, LinkType::Across, 2},
         10,
         0,
         standard,
         20,
         u"4.丸長テーブル"_s,
         1800,
         900,
         0,
         u"2.時計回り"_s,
         5},
        {"two across below both thresholds: round",
         {1, LinkType::Across, 2},
         2,
         0,
         acrossAtThree,
         4,
         u"1.丸テーブル"_s,
         1800,
         1500,
         0,
         u"1.時計回り"_s,
         0},
        {"two down, 20 seats: rectangular",
         {1, LinkType::Down, 2},
         10,
         0,
         standard,
         20,
         u"2.矩形テーブル"_s,
         1800,
         900,
         90,
         u"1.左→右"_s,
         0},
        {"down with 2 seats a table stays round",
         {1, LinkType::Down, 4},
         2,
         0,
         standard,
         8,
         u"1.丸テーブル"_s,
         1500,
         1500,
         0,
         u"1.時計回り"_s,
         0},
        {"three down at the seat threshold",
         {1, LinkType::Down, 3},
         10,
         0,
         downAtThirty,
         30,
         u"2.矩形テーブル"_s,
         2700,
         900,
         90,
         u"1.左→右"_s,
         0},
        {"two down below raised thresholds",
         {1, LinkType::Down, 2},
         10,
         0,
         downAtThirty,
         20,
         u"1.丸テーブル"_s,
         1500,
         1500,
         0,
         u"1.時計回り"_s,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tables::AttributeInputs inputs;
        inputs.seatsPerTable = c.seatsPerTable;
        inputs.shapeChoice = c.shapeChoice;
        inputs.width = 1800;
        inputs.depth = 900;
        inputs.diameter = 1500;
        inputs.thresholds = c.thresholds;
        const tables::TableAttributes a = simTableAttributes({}, {}, c.table, Side::None, inputs);
        EXPECT_EQ(a.chairTotal, c.chairs);
        EXPECT_EQ(a.shape, c.shape);
        EXPECT_FLOAT_EQ(a.width, c.width);
        EXPECT_FLOAT_EQ(a.depth, c.depth);
        EXPECT_FLOAT_EQ(a.angle, c.angle);
        EXPECT_EQ(a.chairArrangement, c.order);
        EXPECT_EQ(a.chairsOnShortSides, c.ends);
    }
}

TEST(SimAttributesTest, StoredValuesWinAndColoursFollowTheSide) {
    tables::AttributeInputs inputs;
    inputs.width = 1800;
    inputs.depth = 900;
    inputs.diameter = 1500;
    tables::StoredAttributes stored;
    stored.shape = u"5.八角形テーブル"_s;
    stored.width = 999;
    stored.angle = 45;
    stored.tableColor = u"H000000"_s; // never read: the side decides
    stored.chairColor = u"H000000"_s;
    const GridTable single{1, LinkType::Single, 1};
    const tables::TableAttributes groom =
        simTableAttributes(stored, {}, single, Side::Groom, inputs);
    EXPECT_EQ(groom.shape, u"5.八角形テーブル"_s);
    EXPECT_FLOAT_EQ(groom.width, 999);
    EXPECT_FLOAT_EQ(groom.depth, 1500);
    EXPECT_FLOAT_EQ(groom.angle, 45);
    EXPECT_EQ(groom.chairArrangement, u"1.時計回り"_s);
    EXPECT_EQ(groom.tableColor, u"HEEEEAF"_s);
    EXPECT_EQ(groom.chairColor, u"HEBCE87"_s);
    const struct {
        Side side;
        QString table, chair;
    } colors[] = {{Side::None, u"H80FF80"_s, u"H80FF00"_s},
                  {Side::Groom, u"HEEEEAF"_s, u"HEBCE87"_s},
                  {Side::Bride, u"HFEB6FE"_s, u"HC080FF"_s}};
    for (const auto& c : colors) {
        const tables::TableAttributes a = simTableAttributes({}, {}, single, c.side, inputs);
        EXPECT_EQ(a.tableColor, c.table);
        EXPECT_EQ(a.chairColor, c.chair);
    }
}

} // namespace
