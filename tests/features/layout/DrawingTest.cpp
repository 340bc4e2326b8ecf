#include "LayoutFixture.h"
#include "features/layout/Chairs.h"
#include "features/layout/LayoutClear.h"
#include "features/layout/LayoutDrawing.h"
#include "features/layout/LayoutTexts.h"
#include "xl/drawing/Constants.h"
#include "xl/drawing/Shapes.h"
#include "xl/drawing/TextFrame.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
namespace drawing = xl::drawing;

namespace layout::testing {
namespace {

// Three round tables of 8 in a row and a head table of 2.
SeatingChart threeTables() {
    SeatingChart chart;
    const QStringList names{u"松"_s, u"竹"_s, u"梅"_s};
    for (int column = 1; column <= 3; ++column) {
        chart.arrangement.tables.push_back({names[column - 1], 1, column, Link::Single, 1, column});
        chart.tables.push_back(roundTableAttributes(8));
    }
    chart.headTable.chairs = 2;
    chart.headTable.width = 3600;
    chart.headTable.depth = 900;
    chart.headTable.tableColor = u"HCBC0FF"_s;
    chart.headTable.chairColor = u"H0000FF"_s;
    return chart;
}

class Drawing : public LayoutTest {
protected:
    // Draws with the counters of the road's page.
    DrawResult draw(const DrawRequest& request, Road road = Road::standard()) {
        LayoutDrawing drawing(book, settings, road);
        return drawing.draw(request, road.generalPage ? generalCounters : counters);
    }

    Counters generalCounters;
};

TEST_F(Drawing, SeatingChartRecordsHeadTableFirstThenEveryGuestTable) {
    const SeatingChart chart = threeTables();
    EXPECT_EQ(draw(chartHeadTableRequest(pages, settings, chart)).outcome, DrawOutcome::Drawn);
    EXPECT_EQ(draw(chartTablesRequest(pages, settings, chart)).outcome, DrawOutcome::Drawn);

    EXPECT_TRUE(prompt.records().empty()); // the seating chart asks nothing
    EXPECT_EQ(book.releases, 2);
    EXPECT_FALSE(book.bound);
    EXPECT_EQ(counters, (Counters{4, 26, 0}));
    for (const auto& sheet : {book.tables, book.chairs}) {
        EXPECT_EQ(sheet->cells(2, 1).value(), xl::Value(4));
        EXPECT_EQ(sheet->cells(2, 2).value(), xl::Value(26));
        EXPECT_EQ(sheet->cells(1, 1).value(), xl::Value(u"ﾃｰﾌﾞﾙ総数"_s));
    }
    const QStringList names{u"高砂"_s, u"松"_s, u"竹"_s, u"梅"_s};
    for (int n = 1; n <= 4; ++n) {
        EXPECT_EQ(tableCell(n + 5, 1), xl::Value(n));
        EXPECT_EQ(tableCell(n + 5, 2), xl::Value(names[n - 1]));
        EXPECT_EQ(tableCell(n + 5, 6), xl::Value(n == 1 ? 2 : 8));
        EXPECT_EQ(tableCell(n + 5, 9), xl::Value(u"mm"_s));
    }
    EXPECT_EQ(tableCell(6, 10), xl::Value(u"CTakasago"_s));
    EXPECT_EQ(tableCell(7, 10), xl::Value(u"C"_s));
    EXPECT_TRUE(tableCell(10, 1).isEmpty());
    // Chair rows 6 to 31: the head table's two, then eight per table named from the far side.
    EXPECT_EQ(chairCell(7, 1), xl::Value(1));
    EXPECT_EQ(chairCell(8, 1), xl::Value(2));
    EXPECT_EQ(chairCell(8, 3), xl::Value(5)); // round clockwise: chair 1 is named 5
    EXPECT_EQ(chairCell(31, 1), xl::Value(4));
    EXPECT_EQ(chairCell(31, 2), xl::Value(8));
    EXPECT_TRUE(chairCell(32, 1).isEmpty());

    // The table groups lie on the sheet, the head table's first; no batch group.
    ASSERT_EQ(shapes().count(), 4);
    for (int n = 1; n <= 4; ++n)
        EXPECT_EQ(shapes().item(n).name(), u"Smb%1"_s.arg(n));
    EXPECT_EQ(shapes().item(u"Tbl1").textFrame().characters().text(), u"高砂"_s);
    EXPECT_EQ(shapes().item(u"Tbl3").textFrame().characters().text(), u"竹"_s);
    EXPECT_EQ(shapes().item(u"Tbl3-1").textFrame().characters().text(), QString());
    EXPECT_EQ(shapes().item(u"Tbl2").fill().foreColor().rgb(), (Rgb{135, 206, 235}.colorNumber()));
}

TEST_F(Drawing, HeadTableStandsOverTheGuestColumns) {
    const SeatingChart chart = threeTables();
    draw(chartHeadTableRequest(pages, settings, chart));
    draw(chartTablesRequest(pages, settings, chart));
    const auto centreX = [&](const QString& name) {
        const drawing::Shape s = shapes().item(name);
        return s.left() + s.width() / 2;
    };
    EXPECT_NEAR(centreX(u"Tbl1"_s), centreX(u"Tbl3"_s), 0.01);
    // Recorded in the unit: the middle table's centre is one pitch right of the first's.
    EXPECT_EQ(tableCell(7, 7), xl::Value(2000));
    EXPECT_EQ(tableCell(8, 7), xl::Value(2000 + 2800));
    EXPECT_EQ(tableCell(6, 7), xl::Value(2000 + 2800));
}

struct ShapeCase {
    TableShape table;
    ChairShape chair;
    int tableType;
    int chairType;
};

void PrintTo(const ShapeCase& c, std::ostream* out) {
    *out << "Table" << int(c.table) << "Chair" << int(c.chair);
}

class EveryShape : public Drawing, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(EveryShape, DrawsTheTableAndItsChairsNamedAndPlaced) {
    pages.general.shape = GetParam().table;
    pages.general.chairShape = GetParam().chair;
    pages.general.tables = 1;
    pages.general.chairsPerTable = 6;
    prompt.answer(ui::Answer::Ok);
    ASSERT_EQ(draw(generalRequest(pages, settings), Road::general()).outcome, DrawOutcome::Drawn);

    drawing::Shape group = shapes().item(u"HanSmb1");
    EXPECT_EQ(group.groupItems().count(), 7);
    group.ungroup();
    const drawing::Shape table = shapes().item(u"HanTbl1");
    EXPECT_EQ(table.autoShapeType(), GetParam().tableType);
    const DrowParam p = generalParams(pages, settings);
    EXPECT_NEAR(table.width(), p.tableWidthPt, 0.01);
    EXPECT_NEAR(table.height(), p.tableDepthPt, 0.01);
    EXPECT_NEAR(table.left() + table.width() / 2, edgeToPoints(2000, 0, Unit::Millimetre), 0.01);
    EXPECT_NEAR(std::fmod(table.rotation(), 360), 0, 0.01); // an octagon is turned back
    EXPECT_EQ(table.textFrame().characters().text(), u"1"_s);
    if (GetParam().table == TableShape::LongRound) {
        EXPECT_DOUBLE_EQ(table.adjustments().item(1), 0.5);
    }
    for (int k = 1; k <= 6; ++k) {
        const drawing::Shape chair = shapes().item(u"HanTbl1-%1"_s.arg(k));
        EXPECT_EQ(chair.autoShapeType(), GetParam().chairType);
        EXPECT_NEAR(chair.width(), p.chairWidthPt, 0.01);
        EXPECT_EQ(chair.textFrame().characters().text(), QString::number(k));
        EXPECT_FALSE(chair.verticalFlip()); // version 14 flips no trapezoid
    }
}

namespace A = drawing::AutoShape;
INSTANTIATE_TEST_SUITE_P(
    Drawing, EveryShape,
    ::testing::Values(
        ShapeCase{TableShape::Round, ChairShape::Trapezoid, A::Oval, A::Trapezoid},
        ShapeCase{TableShape::Rectangle, ChairShape::Circle, A::Rectangle, A::Oval},
        ShapeCase{TableShape::RoundedRectangle, ChairShape::RoundedRectangle, A::RoundedRectangle,
                  A::RoundedRectangle},
        ShapeCase{TableShape::LongRound, ChairShape::Octagon, A::RoundedRectangle, A::Octagon},
        ShapeCase{TableShape::Octagon, ChairShape::Pentagon, A::Octagon, A::RegularPentagon}));

struct OrderCase {
    const char* name;
    TableShape shape;
    int order;
    int chairs;
    int endChairs;
};

class EveryOrder : public Drawing, public ::testing::WithParamInterface<OrderCase> {};

// Each chair stands on the sheet where the chair geometry puts it, turned and flipped as it says.
TEST_P(EveryOrder, PlacesEachChairAsTheGeometrySays) {
    const OrderCase& c = GetParam();
    pages.general.shape = c.shape;
    pages.general.chairShape = ChairShape::Trapezoid;
    pages.general.chairOrder = c.order;
    pages.general.chairsPerTable = c.chairs;
    pages.general.endChairs = c.endChairs;
    pages.general.sideChairs = (c.chairs - 2 * c.endChairs) / 2;
    pages.general.tables = 1;
    prompt.answer(ui::Answer::Ok);
    draw(generalRequest(pages, settings), Road::general());
    shapes().item(u"HanSmb1").ungroup();

    const DrowParam p = generalParams(pages, settings);
    const drawing::Shape table = shapes().item(u"HanTbl1");
    ChairSet set;
    set.table = p.shape;
    set.box = {table.left(), table.top(), table.width(), table.height()};
    set.chairWidth = p.chairWidthPt;
    set.chairHeight = p.chairDepthPt;
    set.gap = p.chairGapPt;
    set.count = p.chairs;
    set.order = p.chairOrder;
    set.sideChairs = p.sideChairs;
    set.endChairs = p.endChairs;
    set.trapezoidChairs = true;
    for (const ChairPlacement& expected : placeChairs(set)) {
        const drawing::Shape chair = shapes().item(u"HanTbl1-%1"_s.arg(expected.number));
        EXPECT_NEAR(chair.left(), expected.left, 0.01) << expected.number;
        EXPECT_NEAR(chair.top(), expected.top, 0.01) << expected.number;
        EXPECT_NEAR(std::fmod(chair.rotation() - expected.rotation + 720, 360), 0, 0.01)
            << expected.number;
        EXPECT_FALSE(chair.verticalFlip());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Drawing, EveryOrder,
    ::testing::Values(
        OrderCase{"RoundClockwise", TableShape::Round, RoundOrder::Clockwise, 6, 0},
        OrderCase{"RoundAlternate", TableShape::Round, RoundOrder::Alternate, 5, 0},
        OrderCase{"RectLeftToRight", TableShape::Rectangle, SideOrder::LeftToRight, 8, 0},
        OrderCase{"RectClockwise", TableShape::Rectangle, SideOrder::Clockwise, 8, 0},
        OrderCase{"RectAlternate", TableShape::Rectangle, SideOrder::Alternate, 8, 0},
        OrderCase{"RectTopOnly", TableShape::Rectangle, SideOrder::TopOnly, 5, 0},
        OrderCase{"RectBottomOnly", TableShape::Rectangle, SideOrder::BottomOnly, 5, 0},
        OrderCase{"RectWithEnds", TableShape::Rectangle, SideOrder::Clockwise, 12, 2},
        OrderCase{"LongRoundWithEnds", TableShape::LongRound, SideOrder::Clockwise, 10, 1}),
    [](const ::testing::TestParamInfo<OrderCase>& param) { return std::string(param.param.name); });

TEST_F(Drawing, OctagonChairsEndTurnedBackWithTheGroup) {
    pages.general.shape = TableShape::Octagon;
    pages.general.tables = 1;
    pages.general.chairsPerTable = 8;
    prompt.answer(ui::Answer::Ok);
    draw(generalRequest(pages, settings), Road::general());
    drawing::Shape group = shapes().item(u"HanSmb1");
    EXPECT_NEAR(group.rotation(), 337.5, 0.01);
    group.ungroup();
    const drawing::Shape table = shapes().item(u"HanTbl1");
    const drawing::Shape chair1 = shapes().item(u"HanTbl1-1");
    // Chair 1, drawn 22.5 degrees round from the top, stands straight above the table.
    EXPECT_NEAR(chair1.left() + chair1.width() / 2, table.left() + table.width() / 2, 0.01);
    EXPECT_NEAR(std::fmod(chair1.rotation() + 360, 360), 0, 0.01);
}

TEST_F(Drawing, RectangleInLeftToRightOrderIsMirroredFromNinetyDegrees) {
    pages.simple.shape = TableShape::Rectangle;
    pages.simple.tables = 1;
    pages.simple.angle = 90;
    pages.simple.chairOrder = SideOrder::LeftToRight;
    prompt.answer(ui::Answer::Ok);
    draw(guestTablesRequest(pages, settings));
    const drawing::Shape group = shapes().item(u"Smb1");
    EXPECT_TRUE(group.horizontalFlip());
    EXPECT_DOUBLE_EQ(group.rotation(), 270); // turned by 90, then mirrored

    // The general page never mirrors that order.
    pages.general.shape = TableShape::Rectangle;
    pages.general.tables = 1;
    pages.general.angle = 90;
    pages.general.chairOrder = SideOrder::LeftToRight;
    prompt.answer(ui::Answer::Ok);
    draw(generalRequest(pages, settings), Road::general());
    EXPECT_FALSE(shapes().item(u"HanSmb1").horizontalFlip());
}

TEST_F(Drawing, CancelRemovesTheBatchAndRecordsNothing) {
    pages.simple.tables = 3;
    prompt.answer(ui::Answer::Cancel);
    EXPECT_EQ(draw(guestTablesRequest(pages, settings)).outcome, DrawOutcome::Cancelled);
    EXPECT_EQ(prompt.messageTexts(), QStringList{texts::kConfirmWrite.toString()});
    EXPECT_EQ(shapes().count(), 0);
    EXPECT_EQ(counters, Counters{});
    EXPECT_TRUE(tableCell(2, 1).isEmpty());
    EXPECT_FALSE(book.bound);
    EXPECT_TRUE(book.application->screenUpdating());

    // The next run draws the same numbers, and its batch becomes GrpCopy1.
    prompt.answer(ui::Answer::Ok);
    EXPECT_EQ(draw(guestTablesRequest(pages, settings)).outcome, DrawOutcome::Drawn);
    ASSERT_EQ(shapes().count(), 1);
    EXPECT_EQ(shapes().item(1).name(), u"GrpCopy1"_s);
    EXPECT_EQ(shapes().item(1).groupItems().count(), 3);
    EXPECT_EQ(counters, (Counters{3, 24, 1}));
    EXPECT_EQ(tableCell(6, 2), xl::Value(1)); // the simple page names its tables by number
}

TEST_F(Drawing, SingleTableOfTheSimplePageGetsNoBatchGroup) {
    pages.simple.tables = 1;
    prompt.answer(ui::Answer::Ok);
    draw(headTableRequest(pages, settings));
    EXPECT_EQ(shapes().item(1).name(), u"Smb1"_s);
    EXPECT_EQ(shapes().item(u"Tbl1").textFrame().characters().text(), u"1.高砂"_s);
    EXPECT_EQ(tableCell(6, 2), xl::Value(u" 1.高砂"_s));
    EXPECT_EQ(counters.batchGroups, 0);
}

TEST_F(Drawing, BatchOfNoTablesAsksAndRecordsNothing) {
    pages.simple.tables = 0;
    EXPECT_EQ(draw(guestTablesRequest(pages, settings)).outcome, DrawOutcome::Drawn);
    EXPECT_TRUE(prompt.records().empty());
    EXPECT_EQ(counters, Counters{});
    EXPECT_FALSE(book.bound);
}

// A shape whose name is taken is not drawn (the one there stays as it is); its table cannot then
// be grouped as drawn, which ends the batch as a failed grouping does: what the batch drew is
// removed (a mend: the original procedure left it for the user to delete).
TEST_F(Drawing, ATakenNameSkipsThatShapeAndItsTableEndsTheBatch) {
    shapes().addShape(drawing::AutoShape::Oval, 0, 0, 10, 10).setName(u"Tbl2-3"_s);
    pages.simple.tables = 3;
    prompt.answer(ui::Answer::Ok).answer(ui::Answer::Ok);
    EXPECT_EQ(draw(guestTablesRequest(pages, settings)).outcome, DrawOutcome::Failed);
    ASSERT_EQ(prompt.records().size(), 2u);
    EXPECT_EQ(prompt.records()[0].text, texts::kNameTaken);
    EXPECT_EQ(prompt.records()[0].buttons, ui::Buttons::Ok);
    EXPECT_TRUE(prompt.records()[1].text.startsWith(texts::kGroupingFailed));
    ASSERT_EQ(shapes().count(), 1);
    EXPECT_EQ(shapes().item(1).name(), u"Tbl2-3"_s);
    EXPECT_DOUBLE_EQ(shapes().item(1).width(), 10);
    EXPECT_EQ(counters, Counters{});
    EXPECT_FALSE(book.bound);
}

TEST_F(Drawing, ATakenBatchGroupNameStopsTheBatchBeforeAnythingIsDrawn) {
    shapes().addShape(drawing::AutoShape::Oval, 0, 0, 10, 10).setName(u"GrpCopy1"_s);
    pages.simple.tables = 3;
    prompt.answer(ui::Answer::Ok);
    EXPECT_EQ(draw(guestTablesRequest(pages, settings)).outcome, DrawOutcome::NamesTaken);
    EXPECT_EQ(prompt.messageTexts(), QStringList{texts::kNameTaken.toString()});
    EXPECT_EQ(shapes().count(), 1);
    EXPECT_EQ(counters, Counters{});
}

// The grouping's failure tells the user what the original message tells; the batch's shapes are
// removed (a mend, see ATakenNameSkipsThatShapeAndItsTableEndsTheBatch).
TEST_F(Drawing, FailureInTheBatchRemovesItAndReportsOnce) {
    pages.general.tables = 3;
    prompt.answer(ui::Answer::Ok);
    LayoutDrawing drawing(book, settings, Road::general());
    const auto failOnThird = [](int left) {
        if (left == 0)
            throw std::runtime_error("the engine failed");
    };
    EXPECT_EQ(drawing.draw(generalRequest(pages, settings), counters, failOnThird).outcome,
              DrawOutcome::Failed);
    EXPECT_EQ(shapes().count(), 0);
    EXPECT_EQ(counters, Counters{});
    ASSERT_EQ(prompt.records().size(), 1u);
    EXPECT_EQ(prompt.records()[0].text,
              u"テーブルのグループ化処理の途中でエラーが発生しました。\r\n\r\n"
              u"不要なテーブルが自動削除できなかった可能性がありますので、一旦処理を中断します。"
              u"\r\n\r\n"
              u"処理中断後に、不要なテーブルを全て削除して、再度テーブルレイアウトを描画し直してく"
              u"ださい。"_s);
    EXPECT_EQ(prompt.records()[0].icon, ui::Icon::Exclamation);
    EXPECT_FALSE(book.bound);
}

TEST_F(Drawing, UnboundWorkbookIsReleasedWithAMessage) {
    book.open = false;
    prompt.answer(ui::Answer::Ok);
    EXPECT_EQ(draw(guestTablesRequest(pages, settings)).outcome, DrawOutcome::NotBound);
    EXPECT_EQ(book.releases, 1);
    EXPECT_EQ(prompt.messageTexts(), QStringList{texts::kNotBound.toString()});
}

TEST_F(Drawing, RecordsTheChairsDrawn) {
    // A long-round table of two chairs stores two end chairs: one chair at each end is drawn.
    SeatingChart chart = threeTables();
    chart.tables.resize(1);
    chart.arrangement.tables.resize(1);
    chart.tables[0].shapeText = u"4.丸長テーブル"_s;
    chart.tables[0].chairs = 2;
    chart.tables[0].endChairs = 2;
    draw(chartTablesRequest(pages, settings, chart));
    EXPECT_EQ(shapes().item(u"Smb1").groupItems().count(), 3);
    EXPECT_EQ(tableCell(6, 6), xl::Value(2));
    EXPECT_EQ(counters.chairs, 2);
}

TEST_F(Drawing, TableWithoutChairsStandsAloneAndIsRecordedWithNone) {
    SeatingChart chart = threeTables();
    chart.tables[1].chairs = 0;
    ASSERT_EQ(draw(chartTablesRequest(pages, settings, chart)).outcome, DrawOutcome::Drawn);
    EXPECT_TRUE(prompt.records().empty()) << "no failure reported";
    EXPECT_EQ(counters, (Counters{3, 16, 0}));
    EXPECT_EQ(tableCell(7, 2), xl::Value(u"竹"_s));
    EXPECT_EQ(tableCell(7, 6), xl::Value(0));
    ASSERT_EQ(shapes().count(), 3);
    EXPECT_EQ(shapes().item(2).name(), u"Tbl2"_s) << "a lone table is not grouped";
    EXPECT_FALSE(shapes().find(u"Smb2"));
    EXPECT_EQ(shapes().item(u"Smb3").groupItems().count(), 9);

    // Clearing the layout removes the lone table with the groups.
    clearLayout({book.layout.get(), book.tables.get(), book.chairs.get()}, Road::standard(),
                counters);
    EXPECT_EQ(shapes().count(), 0);
}

TEST_F(Drawing, BatchWithATableWithoutChairsGroupsItsTableShape) {
    pages.simple.tables = 2;
    pages.simple.chairsPerTable = 0;
    prompt.answer(ui::Answer::Ok);
    ASSERT_EQ(draw(guestTablesRequest(pages, settings)).outcome, DrawOutcome::Drawn);
    ASSERT_EQ(shapes().count(), 1);
    EXPECT_EQ(shapes().item(1).name(), u"GrpCopy1"_s);
    EXPECT_EQ(shapes().item(1).groupItems().count(), 2);
    EXPECT_EQ(counters, (Counters{2, 0, 1}));
}

// Two boxes linked down and two linked across, each one long rectangular table of 12 chairs as
// the arrangement defaults them (1800 wide, 900 deep; the link down turned by 90 degrees).
TEST_F(Drawing, LinkedTablesAreOneLongTableWithTheirChairsSpreadAlongIt) {
    SeatingChart chart;
    chart.arrangement.tables = {{u"梅"_s, 1, 1, Link::Down, 2, 1},
                                {u"松"_s, 4, 2, Link::Across, 2, 3}};
    for (float angle : {90.0f, 0.0f}) {
        TableAttributes t;
        t.shapeText = u"2.矩形テーブル"_s;
        t.orderText = u"1.左→右"_s;
        t.chairs = 12;
        t.width = 1800;
        t.depth = 900;
        t.angle = angle;
        chart.tables.push_back(t);
    }
    ASSERT_EQ(draw(chartTablesRequest(pages, settings, chart)).outcome, DrawOutcome::Drawn);
    const double chairWidth = toPoints(pages.general.chairWidth, Unit::Millimetre);
    const struct {
        int table;
        float pitch;
    } linked[] = {{1, pages.simple.rowPitch}, {2, pages.simple.columnPitch}};
    for (const auto& l : linked) {
        SCOPED_TRACE(l.table);
        const QString table = u"Tbl%1"_s.arg(l.table);
        // From the first box's centre to the last one's, and half the table's depth beyond each.
        EXPECT_NEAR(shapes().item(table).width(), toPoints(l.pitch + 900, Unit::Millimetre), 0.01);
        // Chairs on one side stand at least a chair's width apart: none covers another.
        std::vector<drawing::Shape> chairs;
        for (int k = 1; k <= 12; ++k)
            chairs.push_back(shapes().item(u"%1-%2"_s.arg(table).arg(k)));
        for (std::size_t a = 0; a < chairs.size(); ++a) {
            for (std::size_t b = a + 1; b < chairs.size(); ++b) {
                if (std::abs(chairs[a].top() - chairs[b].top()) < 1) {
                    EXPECT_GE(std::abs(chairs[a].left() - chairs[b].left()), chairWidth - 0.01)
                        << a + 1 << " and " << b + 1;
                }
            }
        }
    }
    // The table turned down the sheet keeps its name readable across it: turned by 90 degrees and
    // mirrored (left to right from 90 degrees), its group stands at 270 degrees.
    EXPECT_EQ(shapes().item(u"Smb1").rotation(), 270);
    EXPECT_EQ(shapes().item(u"Tbl1").textFrame().orientation(), drawing::TextOrientation::Downward);
    EXPECT_EQ(shapes().item(u"Tbl2").textFrame().orientation(),
              drawing::TextOrientation::Horizontal);
}

TEST(LinkedTables, OnlyAWidthAlongTheLinkIsLengthened) {
    const struct {
        const char* what;
        ArrangedTable table;
        TableShape shape;
        float angle;
        float width; // drawn
    } cases[] = {
        {"down, turned", {{}, 1, 1, Link::Down, 3}, TableShape::Rectangle, 90, 2 * 2800 + 900},
        {"down, turned back", {{}, 1, 1, Link::Down, 2}, TableShape::Rectangle, -90, 2800 + 900},
        {"down, not turned", {{}, 1, 1, Link::Down, 2}, TableShape::Rectangle, 0, 1800},
        {"across", {{}, 1, 1, Link::Across, 2}, TableShape::LongRound, 0, 2800 + 900},
        {"across, turned", {{}, 1, 1, Link::Across, 2}, TableShape::Rectangle, 90, 1800},
        {"round", {{}, 1, 1, Link::Down, 2}, TableShape::Round, 90, 1800},
        {"single", {{}, 1, 1, Link::Single, 1}, TableShape::Rectangle, 90, 1800},
    };
    for (const auto& c : cases) {
        DrowParam p;
        p.shape = c.shape;
        p.angle = c.angle;
        p.tableWidth = 1800;
        p.tableDepth = 900;
        p.columnPitch = p.rowPitch = 2800;
        lengthenLinkedTable(p, c.table, 100);
        EXPECT_FLOAT_EQ(p.tableWidth, c.width) << c.what;
    }
    DrowParam longer;
    longer.shape = TableShape::Rectangle;
    longer.tableWidth = 5000;
    longer.tableDepth = 900;
    longer.columnPitch = 2800;
    lengthenLinkedTable(longer, {{}, 1, 1, Link::Across, 2}, 100);
    EXPECT_FLOAT_EQ(longer.tableWidth, 5000) << "a longer stored width stays";

    EXPECT_EQ(uprightTextOrientation(90), drawing::TextOrientation::Upward);
    EXPECT_EQ(uprightTextOrientation(-90), drawing::TextOrientation::Downward);
    EXPECT_EQ(uprightTextOrientation(450), drawing::TextOrientation::Upward);
    EXPECT_FALSE(uprightTextOrientation(0));
    EXPECT_FALSE(uprightTextOrientation(180));
    EXPECT_FALSE(uprightTextOrientation(45));
}

TEST_F(Drawing, GeneralPageKeepsItsOwnBlockAndCounters) {
    pages.general.tables = 2;
    prompt.answer(ui::Answer::Ok);
    draw(generalRequest(pages, settings), Road::general());
    EXPECT_EQ(generalCounters, (Counters{2, 16, 1}));
    EXPECT_EQ(counters, Counters{});
    EXPECT_EQ(shapes().item(1).name(), u"HanGrpCopy1"_s);
    EXPECT_EQ(tableCell(1002, 1), xl::Value(2));
    EXPECT_EQ(tableCell(1007, 1), xl::Value(2));
    EXPECT_EQ(chairCell(40002, 2), xl::Value(16));
    EXPECT_EQ(chairCell(40021, 2), xl::Value(8));
    EXPECT_TRUE(tableCell(2, 1).isEmpty());
}

TEST_F(Drawing, ClearEmptiesTheRecordsToTheLastAndKeepsTheBatchCount) {
    pages.simple.tables = 2;
    prompt.answer(ui::Answer::Ok).answer(ui::Answer::Ok);
    draw(guestTablesRequest(pages, settings));
    draw(guestTablesRequest(pages, settings));
    clearLayout({book.layout.get(), book.tables.get(), book.chairs.get()}, Road::standard(),
                counters);
    EXPECT_EQ(shapes().count(), 0);
    EXPECT_EQ(counters, (Counters{0, 0, 2}));
    EXPECT_TRUE(tableCell(9, 1).isEmpty());
    EXPECT_TRUE(chairCell(37, 1).isEmpty());
    EXPECT_EQ(tableCell(4, 1), xl::Value(u"ﾃｰﾌﾞﾙ番号"_s)); // the captions stay
    EXPECT_EQ(tableCell(2, 3), xl::Value(2));
    // The next drawing numbers from 1 again, and its batch group from 3.
    prompt.answer(ui::Answer::Ok);
    draw(guestTablesRequest(pages, settings));
    EXPECT_EQ(shapes().item(1).name(), u"GrpCopy3"_s);
    EXPECT_EQ(tableCell(6, 1), xl::Value(1));
}

// 625 tables of 50 chairs fill 31,250 chair rows of the standard block; clearing them to the last
// one leaves the general page's block, which lies beyond, as it was.
TEST_F(Drawing, ClearOfTheLargestStandardBlockLeavesTheGeneralBlock) {
    const RecordBlock standard = RecordBlock::standard();
    const RecordBlock general = RecordBlock::general();
    book.tables->cells(standard.tableRow(625), 1).setValue(625);
    book.chairs->cells(standard.chairRow(625 * 50), 1).setValue(625);
    book.tables->cells(general.tableRow(1), 1).setValue(1);
    book.chairs->cells(general.chairRow(1), 1).setValue(1);
    Counters largest{625, 625 * 50, 0};
    clearLayout({book.layout.get(), book.tables.get(), book.chairs.get()}, Road::standard(),
                largest);
    EXPECT_TRUE(tableCell(standard.tableRow(625), 1).isEmpty());
    EXPECT_TRUE(chairCell(standard.chairRow(625 * 50), 1).isEmpty());
    EXPECT_EQ(tableCell(general.tableRow(1), 1), xl::Value(1));
    EXPECT_EQ(chairCell(general.chairRow(1), 1), xl::Value(1));
    EXPECT_EQ(chairCell(general.chairTotalsRow(), 1), xl::Value()) << "its totals untouched";
}

} // namespace
} // namespace layout::testing
