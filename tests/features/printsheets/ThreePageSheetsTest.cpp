// The three-page layout's chart built on the demo event: a block, a name and a drawing for every
// table, seat lines that follow the seat-input sheet, the store left as it was, and a table
// drawn without its group that stops the build.

#include "PrintFixture.h"
#include "features/printsheets/PrintTexts.h"
#include "workbook/binding/SheetNames.h"
#include "workbook/seatblocks/GeometryRecord.h"
#include "xl/drawing/Shape.h"
#include "xl/drawing/Shapes.h"
#include "xl/model/Names.h"
#include "xl/model/PageBreaks.h"
#include "xl/model/PageSetup.h"
#include "xl/model/Range.h"
#include "xl/model/RangeFormat.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

using namespace Qt::StringLiterals;

namespace printsheets::testing {
namespace {

namespace n = binding::names;

// The print sheets of an event on the three-page layout.
class ThreePagePrintFixture : public PrintFixture {
protected:
    ThreePagePrintFixture() { takeThreePageLayout(); }
    explicit ThreePagePrintFixture(const FixtureEvent& shape)
        : PrintFixture(shape) {
        takeThreePageLayout();
    }

private:
    void takeThreePageLayout() {
        PrintBook book = controller->book();
        book.layout = PrintLayout::threePages();
        controller = std::make_unique<PrintSheets>(book, prompt);
    }
};

class ThreePageSheetsTest : public ThreePagePrintFixture {
protected:
    // Columns O and S of the store's table rows.
    std::vector<QString> storeColumns() const {
        std::vector<QString> values;
        for (int row = 1; row <= kTables + 5; ++row) {
            for (int column : {15, 19})
                values.push_back(sheet(n::kTblZokusei).cells(row, column).value().toString());
        }
        return values;
    }

    xl::Worksheet& book1() const { return controller->book().sheet1(); }

    int shapesOnChart(QStringView prefix) const {
        const xl::Worksheet& chart = sheet(n::kPrintSekiji);
        int count = 0;
        for (int i = 1; i <= chart.shapes().count(); ++i)
            count += chart.shapes().item(i).name().startsWith(prefix) ? 1 : 0;
        return count;
    }
};

TEST_F(ThreePageSheetsTest, EveryTableGetsItsBlockNameAndDrawingAndTheLinesFollowTheSeats) {
    const std::vector<QString> before = storeColumns();
    open();
    ASSERT_TRUE(buildConfirmed(PrintSheet::Chart));
    EXPECT_EQ(storeColumns(), before);
    xl::Worksheet& chart = sheet(n::kPrintSekiji);
    xl::Names& names = event->names();
    for (int t = 1; t <= kTables; ++t) {
        const QString name = u"PrintTblArea"_s + QString::number(t);
        const xl::Name* found = t == 6 ? names.find(name + u".2"_s) : names.find(name);
        ASSERT_NE(found, nullptr) << t;
        EXPECT_EQ(&found->refersToRange().worksheet(), &chart);
        EXPECT_TRUE(chart.shapes().find(texts::kDrawingPrefix.toString() + QString::number(t)))
            << t;
    }
    // Every workbook-level name still resolves: the seat-input blocks' names survive the copy.
    for (const auto& name : names.all()) {
        if (name->scope() == nullptr) {
            EXPECT_NO_THROW(name->refersToRange()) << name->name().toStdString();
        }
    }
    // The three-page chart carries no copy mark, neither at its head nor on the drawings.
    EXPECT_EQ(shapesOnChart(texts::kWatermarkName), 0);
    EXPECT_EQ(shapesOnChart(texts::kDrawingPrefix), kTables);
    EXPECT_FALSE(chart.protectContents());

    // A seat edit on the seat-input sheet shows on the chart.
    const auto geometry = seatblocks::readRecordedGeometry(sheet(n::kTblZokusei));
    ASSERT_TRUE(geometry);
    const xl::Range block = names.find(u"TblArea1"_s)->refersToRange();
    const seatblocks::SeatCells cells = geometry->seatCells(seatblocks::Side::Left);
    sheet(n::kSekiji)
        .cells(block.row() + geometry->pairRowOffset(1) + cells.nameLine.row,
               block.column() + cells.nameLine.column)
        .setValue(u"席替 花子"_s);
    event->calculate();
    const xl::Range printed = names.find(u"PrintTblArea1"_s)->refersToRange();
    // Table 1's drawing: 10 points left of its cell, in the block's middle column, 3S/4 rows down.
    const xl::Range anchor = chart.cells(printed.row() + kSeats * 3 / 4, printed.column() + 4);
    EXPECT_DOUBLE_EQ(chart.shapes().item(u"SekijiTbl1"_s).left(), anchor.left() - 10);
    EXPECT_EQ(chart.cells(printed.row() + 3, printed.column() + 1).value().toString(),
              u"席替 花子"_s);
}

// The blocks carry the installed template's formats: an empty seat's 0 shows nothing and a long
// name shrinks into its cell.
TEST_F(ThreePageSheetsTest, EveryBlockCarriesTheTemplatesFormats) {
    open();
    ASSERT_TRUE(buildConfirmed(PrintSheet::Chart));
    xl::Worksheet& chart = sheet(n::kPrintSekiji);
    for (int t : {1, kTables}) {
        SCOPED_TRACE(t);
        const xl::Range printed =
            event->names().find(u"PrintTblArea"_s + QString::number(t))->refersToRange();
        for (int column : {printed.column() + 1, printed.column() + 5}) {
            const xl::Range titleLine = chart.cells(printed.row() + 2, column);
            EXPECT_EQ(titleLine.numberFormat(), u"General;-General;;@"_s);
            EXPECT_TRUE(titleLine.shrinkToFit());
            EXPECT_EQ(titleLine.horizontalAlignment(), xl::HAlign::Left);
        }
        EXPECT_EQ(chart.cells(printed.row(), printed.column()).numberFormat(),
                  u"General;-General;;@"_s);
    }
}

// The head of the chart comes from the three-page templates: a title 17 columns wide, the
// guidance's values in its third column, the principals' frame 11 columns wide with each title
// beside its name, and a progress box over C3:F5.
TEST_F(ThreePageSheetsTest, TheHeadBlocksAreTheThreePageTemplates) {
    open();
    ASSERT_TRUE(buildConfirmed(PrintSheet::Chart));
    xl::Worksheet& chart = sheet(n::kPrintSekiji);
    xl::Names& names = event->names();
    const xl::Range title = names.find(u"式名タイトル３．１"_s)->refersToRange();
    EXPECT_EQ(title.rowCount(), 2);
    EXPECT_EQ(title.columnCount(), 17);
    EXPECT_EQ(title.row(), 3);
    EXPECT_EQ(chart.cells(3, title.column()).formula(), u"=タイトル３"_s);
    EXPECT_EQ(names.find(u"式ご案内３．１"_s)->refersToRange().address(), u"$C$6:$G$17"_s);
    const struct {
        const char* cell;
        const char16_t* formula;
    } guidance[] = {{"E7", u"=挙式日"}, {"E11", u"=挙式会場"}, {"E15", u"=披露宴会場"}};
    for (const auto& g : guidance)
        EXPECT_EQ(chart.range(QString::fromLatin1(g.cell)).formula(), QString::fromUtf16(g.formula))
            << g.cell;
    EXPECT_TRUE(chart.range(u"I7").formula().isEmpty());

    const xl::Range principals = names.find(u"メイン３．１"_s)->refersToRange();
    EXPECT_EQ(principals.row(), 6);
    EXPECT_EQ(principals.rowCount(), 12);
    EXPECT_EQ(principals.columnCount(), 11);
    const int h = principals.column();
    const struct {
        int offset;
        const char16_t* formula;
    } row7[] = {{1, u"=IF(RC[1]=\"　\",\"\",媒酌人表記 & \"人\")"},
                {2, u"=媒酌人姓&\"　\"&媒酌人名"},
                {3, u""},
                {4, u"=新郎姓&\"　\"&新郎名"},
                {6, u"=新婦姓&\"　\"&新婦名"},
                {8, u"=媒酌令夫人姓&\"　\"&媒酌令夫人名"},
                {9, u"=IF(RC[-1]=\"　\",\"\",媒酌人表記 & \"人令夫人\")"}};
    for (const auto& cell : row7)
        EXPECT_EQ(chart.cells(7, h + cell.offset).formulaR1C1(), QString::fromUtf16(cell.formula))
            << cell.offset;
    EXPECT_TRUE(chart.cells(7, h + 14).formulaR1C1().isEmpty()) << "nothing beyond the frame";

    const xl::Range progress = chart.range(u"C3");
    EXPECT_EQ(progress.mergeArea().address(), u"$C$3:$F$5"_s);
}

// The principals' block stands on the chart whatever the head-table switch holds. The drawings
// follow the switch (a deviation: the original copied table n's drawing from the group Smb n + 1
// in any case, which is another table's when no head table was drawn).
TEST_F(ThreePageSheetsTest, WithoutADrawnHeadTableEveryTableTakesItsOwnGroup) {
    xl::Worksheet& layout = sheet(n::kLayout);
    layout.shapes().item(u"Smb1"_s).remove();
    for (int g = 2; g <= kTables + 1; ++g)
        layout.shapes()
            .item(u"Smb"_s + QString::number(g))
            .setName(u"Smb"_s + QString::number(g - 1));
    sheet(n::kTblZokusei).cells(2, 107).setLiteral(u"0"_s);
    open();
    ASSERT_TRUE(buildConfirmed(PrintSheet::Chart));
    EXPECT_EQ(shapesOnChart(texts::kDrawingPrefix), kTables);
    const xl::Name* principals = event->names().find(u"メイン３．１"_s);
    ASSERT_NE(principals, nullptr);
    const int h = principals->refersToRange().column();
    EXPECT_EQ(sheet(n::kPrintSekiji).cells(7, h + 4).formulaR1C1(), u"=新郎姓&\"　\"&新郎名"_s);
    EXPECT_EQ(sheet(n::kTblZokusei).cells(2, 107).value().toString(), u"0"_s);
}

TEST_F(ThreePageSheetsTest, ATableDrawnWithoutItsGroupStopsTheBuildAfterTheMessage) {
    open();
    sheet(n::kLayout).shapes().item(u"Smb5"_s).remove();
    prompt.answer(ui::Answer::Ok);
    EXPECT_FALSE(buildConfirmed(PrintSheet::Chart));
    ASSERT_EQ(prompt.messageTexts().size(), 2);
    EXPECT_TRUE(prompt.messageTexts().last().startsWith(texts::kUngroupedTable.toString()));
    EXPECT_FALSE(controller->state().made[0]);
    EXPECT_FALSE(controller->book().hasSheet(n::kPrintSekiji)) << "no chart was put in place";
}

TEST_F(ThreePageSheetsTest, TheGiftOrderHasTenCombinationsAndKeepsTheTypedCounts) {
    open();
    ASSERT_TRUE(buildConfirmed(PrintSheet::GiftOrder));
    EXPECT_EQ(prompt.records().front().icon, ui::Icon::Exclamation);
    xl::Worksheet& order = sheet(n::kHikiOrder);
    order.range(u"J4").setValue(3.0);
    order.range(u"X5").setValue(2.0);
    order.range(u"P15").setValue(4.0);
    ASSERT_TRUE(buildConfirmed(PrintSheet::GiftOrder));
    xl::Worksheet& rebuilt = sheet(n::kHikiOrder);
    EXPECT_EQ(rebuilt.range(u"J4").value().number(), 3.0);
    EXPECT_EQ(rebuilt.range(u"X5").value().number(), 2.0);
    EXPECT_EQ(rebuilt.range(u"P15").value().number(), 4.0);
    EXPECT_FALSE(rebuilt.range(u"X13").locked());
    EXPECT_FALSE(rebuilt.range(u"Y15").locked());
    // The same links as the standard sheet, the totals right below the ten rows.
    EXPECT_EQ(rebuilt.range(u"N4").formulaR1C1(), u"='7.集計表'!R7C7"_s);
    EXPECT_EQ(rebuilt.range(u"W13").formulaR1C1(), u"='7.集計表'!R16C16"_s);
    EXPECT_TRUE(rebuilt.range(u"P14").formulaR1C1().startsWith(u"=IF(R[-10]C=0,0,1)*R4C23+"_s));
    EXPECT_TRUE(rebuilt.range(u"P14").formulaR1C1().endsWith(u"IF(R[-1]C=0,0,1)*R13C23"_s));
    EXPECT_EQ(rebuilt.range(u"W14").formulaR1C1(), u"=SUM(R[-10]C:R[-1]C)"_s);
    EXPECT_EQ(rebuilt.range(u"Y16").formulaR1C1(), u"=IF(R[-1]C<>\"\",R[-1]C-R[-2]C,\"\")"_s);
    EXPECT_EQ(rebuilt.range(u"Y13").formulaR1C1(), u"=IF(RC[-1]<>\"\",RC[-1]-RC[-2],\"\")"_s);
    EXPECT_EQ(rebuilt.range(u"M14").value().toString(), u"合計"_s);
    EXPECT_EQ(rebuilt.range(u"M16").value().toString(), u"残数"_s);
    EXPECT_TRUE(rebuilt.range(u"N20").formulaR1C1().isEmpty()) << "no rows 14 to 33";
    EXPECT_NE(rebuilt.range(u"A1").font().name(), u"ＭＳ Ｐゴシック"_s);
    // The product table as the standard sheet has it.
    EXPECT_EQ(rebuilt.range(u"J34").formulaR1C1(), u"=SUM(R[-30]C:R[-1]C)"_s);
}

// A formal dinner without row flags: the first build writes them before it reads the
// arrangement, so the odd grid rows are staggered from the first build on. The serving table
// labels the rows "行 1", the chart "1行".
TEST_F(ThreePageSheetsTest, AFormalDinnerIsStaggeredFromTheFirstBuild) {
    book1().range(u"D19").setValue(u"正餐型"_s);
    xl::Worksheet& attributes = sheet(n::kTblZokusei);
    attributes.range(u"U1:AI2").clearContents();
    open();
    ASSERT_TRUE(buildConfirmed(PrintSheet::Serving));
    EXPECT_EQ(attributes.range(u"U1").value().toString(), u"行 1"_s);
    EXPECT_EQ(attributes.range(u"AI1").value().toString(), u"行 15"_s);
    // Table 1 stands in grid row 1: its name moves from D10 to G10.
    xl::Worksheet& serving = sheet(n::kHaizen);
    EXPECT_TRUE(serving.range(u"G10").formula().contains(u"TblArea1,"_s))
        << serving.range(u"G10").formula().toStdString();
    EXPECT_TRUE(serving.range(u"D10").formula().isEmpty());

    attributes.range(u"U1:AI2").clearContents();
    ASSERT_TRUE(buildConfirmed(PrintSheet::Chart));
    EXPECT_EQ(attributes.range(u"U1").value().toString(), u"1行"_s);
    EXPECT_EQ(attributes.range(u"AI1").value().toString(), u"15行"_s);
    EXPECT_EQ(attributes.range(u"U2").value().number(), 1.0);
    EXPECT_EQ(attributes.range(u"V2").value().number(), 0.0);
    // The chart packs its tables, the shifted rows printing unshifted as on the standard chart
    // (docs/decisions.md, "The three-page chart packs its tables in reading order"): table 1,
    // first in reading order, at column C of the first grid column.
    EXPECT_EQ(event->names().find(u"PrintTblArea1"_s)->refersToRange().column(), 3);
}

// On one page the serving table is the standard one, cell for cell.
TEST_F(ThreePageSheetsTest, TheServingTableOfOnePageIsTheStandardOne) {
    const auto formulas = [this] {
        xl::Worksheet& serving = sheet(n::kHaizen);
        const xl::Rect used = serving.usedRange().rect();
        std::vector<QString> cells;
        for (int row = 1; row <= used.bottom; ++row) {
            for (int column = 1; column <= used.right; ++column)
                cells.push_back(serving.cells(row, column).formulaR1C1());
        }
        return cells;
    };
    open();
    ASSERT_TRUE(buildConfirmed(PrintSheet::Serving));
    const std::vector<QString> threePages = formulas();
    EXPECT_GT(threePages.size(), 100u);
    PrintBook standard = controller->book();
    standard.layout = PrintLayout::standard();
    controller = std::make_unique<PrintSheets>(standard, prompt);
    open();
    ASSERT_TRUE(buildConfirmed(PrintSheet::Serving));
    EXPECT_EQ(formulas(), threePages);
}

// Tables of many seats in the design of five rows a seat pair, three a grid row, on the three-page
// layout: the empty rows between the seat lines kept their full height, and the chart, which one
// page up to A3 holds once they are lowered, printed on two or three pages. They are lowered
// where that takes the chart onto fewer pages (docs/decisions.md, "The three-page chart lowers
// its empty rows"); a chart that a page turned holds as it stands takes that page first (amended
// there: the three-page chart of up to 15 tables may turn too).
struct ManySeatsCase {
    const char* label;
    int tables;
    int seats;
    bool lowered; // else held by a page turned, its rows as they stand
};

class ThreePageManySeats : public ThreePagePrintFixture,
                           public ::testing::WithParamInterface<ManySeatsCase> {
protected:
    ThreePageManySeats()
        : ThreePagePrintFixture(event()) {}

    static FixtureEvent event() {
        FixtureEvent shape = packedEvent(GetParam().tables, 3, GetParam().seats);
        shape.designCode = 12;
        return shape;
    }
};

TEST_P(ThreePageManySeats, OnePageHoldsTheChartWithTheRoomBetweenTheSeatLinesLowered) {
    open();
    ASSERT_TRUE(buildConfirmed(PrintSheet::Chart));
    xl::Worksheet& chart = sheet(n::kPrintSekiji);
    const QString area = chart.pageSetup().printArea();
    EXPECT_FALSE(area.isEmpty());
    EXPECT_FALSE(area.contains(u',')) << area.toStdString();
    // Each pair's rows from the block's third: title, empty, name, empty, empty.
    const xl::Rect block = chart.range(u"PrintTblArea1"_s).rect();
    int lowered = 0;
    for (int row = block.top + 2; row <= block.bottom; ++row)
        if (chart.rowHeight(row) < 5)
            ++lowered;
    if (GetParam().lowered) {
        EXPECT_GE(lowered, GetParam().seats) << "two empty rows of each pair lowered";
    } else {
        EXPECT_EQ(lowered, 0);
        EXPECT_EQ(chart.pageSetup().orientation(), xl::PageOrientation::Portrait);
    }
}

INSTANTIATE_TEST_SUITE_P(FiveRowsAPair, ThreePageManySeats,
                         ::testing::Values(ManySeatsCase{"SixTablesOf24Seats", 6, 24, false},
                                           ManySeatsCase{"NineTablesOf20Seats", 9, 20, false},
                                           ManySeatsCase{"TwelveTablesOf20Seats", 12, 20, true}),
                         [](const ::testing::TestParamInfo<ManySeatsCase>& c) {
                             return std::string(c.param.label);
                         });

// Tables of sixteen and twenty seats, five a grid row, on the three-page layout: their grid rows of
// tall blocks, packed for an A4 page on its side, took two A4 pages, no page on its side up to A3
// holding them at the readable scale, where A3 upright holds them. A chart of up to 15 tables may
// take the other orientation, as the standard chart does (docs/decisions.md, "The chart may print
// in the other orientation than the planner's", amended: a deviation from the three-page chart
// keeping its orientation).
struct TallRowsCase {
    const char* label;
    int tables;
    int seats;
};

class ThreePageTallRows : public ThreePagePrintFixture,
                          public ::testing::WithParamInterface<TallRowsCase> {
protected:
    ThreePageTallRows()
        : ThreePagePrintFixture(event()) {}

    static FixtureEvent event() {
        FixtureEvent shape = packedEvent(GetParam().tables, 5, GetParam().seats);
        shape.designCode = 3;
        return shape;
    }
};

TEST_P(ThreePageTallRows, OnePageTurnedHoldsTheChart) {
    open();
    ASSERT_TRUE(buildConfirmed(PrintSheet::Chart));
    xl::Worksheet& chart = sheet(n::kPrintSekiji);
    const xl::PageSetup& setup = chart.pageSetup();
    EXPECT_FALSE(setup.printArea().contains(u',')) << setup.printArea().toStdString();
    EXPECT_EQ(chart.hPageBreaks().count(), 0);
    EXPECT_EQ(chart.vPageBreaks().count(), 0);
    EXPECT_EQ(setup.paperSize(), xl::paper::kA3);
    EXPECT_EQ(setup.orientation(), xl::PageOrientation::Portrait);
}

INSTANTIATE_TEST_SUITE_P(FivePerRow, ThreePageTallRows,
                         ::testing::Values(TallRowsCase{"TenTablesOf20Seats", 10, 20},
                                           TallRowsCase{"ThirteenTablesOf16Seats", 13, 16}),
                         [](const ::testing::TestParamInfo<TallRowsCase>& c) {
                             return std::string(c.param.label);
                         });

} // namespace
} // namespace printsheets::testing
