// The large grid (25 × 25 boxes, tables up to 625) beside the standard one (9 × 15, up to 135):
// the grid arithmetic of both, arrangements passing between them, the store at 625 tables and
// the points where the large dialog's commands differ.

#include "ArrangementFixture.h"
#include "features/tableplan/ArrangementRules.h"
#include "features/tableplan/ArrangementTexts.h"
#include "support/VenueTableNames.h"
#include "workbook/binding/SheetNames.h"
#include "xl/model/Application.h"
#include "xl/model/Names.h"
#include "xl/model/PageSetup.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"

using namespace Qt::StringLiterals;
using namespace tableplan;
using namespace tableplan_testing;
using binding::names::kSekifuda;
using binding::names::kSekiji;
using binding::names::kShikijo;
using binding::names::kTblZokusei;
using ui::Answer;

namespace {

// One grid's arithmetic: a box's row and column, the room rules at the right and lower edges,
// where a column's boxes stand and how far a shifted row moves.
struct GridCase {
    const char* name;
    PlanParameters plan;
    std::vector<std::tuple<int, int, int>> boxRowColumn;
    int acrossFitsAt;   // the first box of a link of 4 across that still fits …
    int downFitsAtRow;  // … and the lowest row a link of 3 down starts from
    int lastColumnLeft; // twips
    int rowShift;
};

class GridArithmetic : public ::testing::TestWithParam<GridCase> {};

TEST_P(GridArithmetic, BoxesRowsColumnsRoomAndShifts) {
    const GridCase& c = GetParam();
    const tables::GridShape shape = c.plan.grid;
    tables::ArrangementGrid grid(shape);
    for (const auto& [box, row, column] : c.boxRowColumn) {
        EXPECT_EQ(grid.row(box), row) << box;
        EXPECT_EQ(grid.column(box), column) << box;
        const StoredPlace place = storedPlace(shape, {box, tables::LinkType::Single, 1});
        EXPECT_EQ(place, (StoredPlace{row, column, column})) << box;
    }
    EXPECT_EQ(grid.fits(c.acrossFitsAt, tables::LinkType::Across, 4), tables::Fit::Fits);
    EXPECT_EQ(grid.fits(c.acrossFitsAt + 1, tables::LinkType::Across, 4), tables::Fit::NoRoomRight);
    const int downBox = (c.downFitsAtRow - 1) * shape.columns + 1;
    EXPECT_EQ(grid.fits(downBox, tables::LinkType::Down, 3), tables::Fit::Fits);
    EXPECT_EQ(grid.fits(downBox + shape.columns, tables::LinkType::Down, 3),
              tables::Fit::NoRoomBelow);
    // A link across that reaches the last column stores it as its rightmost.
    EXPECT_EQ(storedPlace(shape, {c.acrossFitsAt + 1, tables::LinkType::Across, 3}).rightmost,
              shape.columns);
    EXPECT_EQ(c.plan.twips.columnLeft(shape.columns), c.lastColumnLeft);
    EXPECT_EQ(c.plan.twips.rowShift * 2, c.plan.twips.boxWidth);
    EXPECT_EQ(c.plan.twips.rowShift, c.rowShift);
}

INSTANTIATE_TEST_SUITE_P(
    Grids, GridArithmetic,
    ::testing::Values(GridCase{"Standard",
                               standardPlan(),
                               {{1, 1, 1}, {9, 1, 9}, {10, 2, 1}, {135, 15, 9}},
                               6,
                               13,
                               720 + 8 * 825,
                               415},
                      GridCase{"Large",
                               largeGridPlan(),
                               {{1, 1, 1}, {25, 1, 25}, {26, 2, 1}, {601, 25, 1}, {625, 25, 25}},
                               22,
                               23,
                               17610,
                               350}),
    [](const auto& param) { return std::string(param.param.name); });

class LargeGridTest : public ArrangementTest {
protected:
    // A dialog of `plan` over the fixture's workbooks, loaded; the test fails when it fails.
    Arrangement& open(const PlanParameters& plan) {
        dialogs_.push_back(std::make_unique<Arrangement>(plan, bindings, shared, collaborators()));
        Arrangement& a = *dialogs_.back();
        a.setView(&view);
        EXPECT_TRUE(a.load()) << prompt.messageTexts().join(u"|"_s).toStdString();
        return a;
    }
    // N, O, P, Q and R of a table's row.
    std::vector<xl::Value> placeOf(int table) const {
        std::vector<xl::Value> cells;
        for (int column = 14; column <= 18; ++column)
            cells.push_back(store().cellValue(table + 5, column));
        return cells;
    }
    // Every box of the 25 × 25 grid holding the single table of its own number.
    void storeEveryTable() {
        xl::Worksheet& s = store();
        for (int n = 1; n <= 625; ++n) {
            s.cells(n + 5, 11).setValue(n);
            s.cells(n + 5, 13).setValue(n);
            s.cells(n + 5, 16).setValue(1);
            s.cells(n + 5, 17).setValue(1);
        }
        s.range(u"K2").setValue(625);
    }

private:
    std::vector<std::unique_ptr<Arrangement>> dialogs_;
};

TEST_F(LargeGridTest, AStandardArrangementOpensAtItsRowsAndColumnsAndSavesBackUnchanged) {
    Arrangement& standard = open(standardPlan());
    standard.clickBox(10);
    standard.clickBox(18);
    standard.panel().linkType = tables::LinkType::Across;
    standard.panel().linkCountText = u"2"_s;
    standard.clickBox(12);
    ASSERT_TRUE(standard.save());
    const std::vector<std::vector<xl::Value>> saved{placeOf(1), placeOf(2), placeOf(3)};
    EXPECT_EQ(saved[2], (std::vector<xl::Value>{2, 3, 2, 2, 4}));

    Arrangement& large = open(largeGridPlan());
    ASSERT_EQ(large.grid().tableCount(), 3);
    EXPECT_EQ(large.grid().table(1).box, 26) << "row 2, column 1";
    EXPECT_EQ(large.grid().table(2).box, 34) << "row 2, column 9";
    EXPECT_EQ(large.grid().table(3), (tables::GridTable{28, tables::LinkType::Across, 2}));
    ASSERT_TRUE(large.save());
    for (int t = 1; t <= 3; ++t)
        EXPECT_EQ(placeOf(t), saved[std::size_t(t - 1)]) << "table " << t;

    Arrangement& again = open(standardPlan());
    EXPECT_EQ(again.grid().table(1).box, 10);
    EXPECT_EQ(again.grid().table(2).box, 18);
    EXPECT_EQ(again.grid().table(3).box, 12);
}

TEST_F(LargeGridTest, AnArrangementWiderThanNineColumnsNeverOpensInTheStandardDialog) {
    Arrangement& large = open(largeGridPlan());
    large.clickBox(20);
    ASSERT_TRUE(large.save());
    EXPECT_EQ(at(kTblZokusei, u"R3"), xl::Value(20));

    Arrangement standard(standardPlan(), bindings, shared, collaborators());
    prompt.answer(Answer::Ok);
    EXPECT_FALSE(standard.load());
    EXPECT_TRUE(prompt.messageTexts().back().startsWith(texts::kEditedFileFailed));
}

TEST_F(LargeGridTest, SixHundredTwentyFiveTablesSaveRestoreAndClearBesideTheirBackup) {
    storeEveryTable();
    for (int n = 1; n <= 625; ++n)
        nameBlock(u"TblArea%1"_s.arg(n), 20, 3);
    nameBlock(u"TblArea600.2"_s, 20, 29);

    Arrangement& a = open(largeGridPlan());
    EXPECT_EQ(a.grid().placedCount(), 625);
    EXPECT_EQ(a.chairCountText(), u" 6250");
    // The backup of table 625's row lies below every table row.
    EXPECT_EQ(at(kTblZokusei, u"K1630"), xl::Value(625));
    EXPECT_EQ(at(kTblZokusei, u"M1630"), xl::Value(625));

    ASSERT_TRUE(a.save());
    EXPECT_EQ(placeOf(625), (std::vector<xl::Value>{25, 25, 1, 1, 25}));
    EXPECT_EQ(at(kTblZokusei, u"N601"), xl::Value(24)) << "box 596: row 24, column 21";
    EXPECT_EQ(at(kTblZokusei, u"R3"), xl::Value(25));
    EXPECT_EQ(at(kTblZokusei, u"AS1"), xl::Value(u" 25行"_s)) << "the label of grid row 25";
    EXPECT_EQ(at(kTblZokusei, u"AS2"), xl::Value(u"0"_s));
    EXPECT_TRUE(tables::textOf(at(kTblZokusei, u"AT1")).isEmpty());
    EXPECT_EQ(a.lastSeatColumn(), u"YB") << "column 652";
    EXPECT_EQ(at(kTblZokusei, u"M1630"), xl::Value(625));

    prompt.answer(Answer::Ok).answer(Answer::Ok);
    a.allClear();
    EXPECT_TRUE(tables::textOf(at(kTblZokusei, u"K630")).isEmpty());
    EXPECT_TRUE(tables::textOf(at(kTblZokusei, u"M630")).isEmpty());
    for (const auto& name : edited->names().all())
        EXPECT_FALSE(name->localName().startsWith(u"TblArea")) << name->localName().toStdString();
    EXPECT_EQ(at(kTblZokusei, u"K1630"), xl::Value(625));
    EXPECT_EQ(at(kTblZokusei, u"M1006"), xl::Value(1));

    prompt.answer(Answer::Ok).answer(Answer::No);
    a.recover();
    EXPECT_EQ(a.grid().tableCount(), 625);
    EXPECT_EQ(a.grid().table(625).box, 625);
    EXPECT_EQ(at(kTblZokusei, u"K630"), xl::Value(625));
    EXPECT_EQ(at(kTblZokusei, u"M1630"), xl::Value(625));
}

// A mend: the original read a table's name from column R of "6.式場・料理他" at row t + 3 for
// every table, so that on the large grid the tables from 252 on took the payee terms below the
// planner's list for their names and the others beyond table 135 had none. Every table now takes
// the name that the guest list's table-name column shows, through ﾃｰﾌﾞﾙ名2.
TEST_F(LargeGridTest, TablesBeyondThePlannersListTakeTheNamesTheGuestListShows) {
    testsupport::layMasterTableNames(sheet(kShikijo));
    storeEveryTable();

    Arrangement& a = open(largeGridPlan());
    ASSERT_TRUE(a.save());
    a.initTableAttributes();
    const std::pair<int, QString> cases[] = {{1, u"卓1"_s},   {135, QString()}, {136, u"136"_s},
                                             {252, u"252"_s}, {254, u"254"_s},  {283, u"283"_s},
                                             {625, u"625"_s}};
    for (const auto& [t, name] : cases) {
        EXPECT_EQ(tables::textOf(store().cellValue(t + 5, 12)), name) << "the save, table " << t;
        EXPECT_EQ(a.tableLabel(t), signedNumberText(t) + u"\r\n("_s + name + u')') << t;
        EXPECT_EQ(shared.tables[std::size_t(t)].name, name) << "the attributes, table " << t;
    }
}

TEST_F(LargeGridTest, AMissingBlockNameEndsTheCopyAndTheLaterTablesKeepTheirGuests) {
    store().range(u"L2").setValue(10);
    store().range(u"N2").setValue(1);
    xl::Worksheet& seats = sheet(kSekiji);
    for (int t = 1; t <= 10; ++t) {
        storeTable(t, t);
        seatGuests(t, 900 + t, 1); // what the store held before
        if (t == 7)
            continue;
        const int column = 3 + 26 * (t - 1);
        nameBlock(u"TblArea%1"_s.arg(t), 20, column);
        seats.cells(22, column + 1).setValue(100 * t);
    }
    open(largeGridPlan());
    for (int t = 1; t <= 10; ++t)
        EXPECT_EQ(store().cellValue(t + 5, 21), xl::Value(t >= 7 ? 900 + t : 100 * t)) << t;
}

TEST_F(LargeGridTest, QuestionsAndMessagesCarryTheLargeDialogsIcons) {
    Arrangement& a = open(largeGridPlan());
    a.clickBox(1);
    shared.move.movePending = true;
    prompt.answer(Answer::Ok);
    a.clickBox(1);
    EXPECT_EQ(prompt.records().back().text, texts::kMovePending);
    EXPECT_EQ(prompt.records().back().icon, ui::Icon::Exclamation);
    shared.move.movePending = false;

    prompt.answer(Answer::Cancel);
    a.sizeDefaults();
    EXPECT_EQ(prompt.records().back().text, texts::kDefaultsConfirm);
    EXPECT_EQ(prompt.records().back().icon, ui::Icon::Information);

    prompt.answer(Answer::Cancel);
    a.tableLayout();
    EXPECT_EQ(prompt.records().back().text, texts::kLayoutConfirm);
    EXPECT_EQ(prompt.records().back().icon, ui::Icon::Exclamation);
}

TEST_F(LargeGridTest, TwoSeatTablesTakeTheirPlaceCardPageFromTheSettingsRow) {
    sheet(binding::names::kKihonWedding).range(u"I19").setValue(2);
    xl::Worksheet& settings = sheet(kShikijo);
    settings.range(u"A84").setValue(1);
    const xl::Value row83[] = {1.0, 1.0, 1.0, 1.0, 55, u"縦"_s};
    for (int k = 0; k < 6; ++k)
        settings.cells(83, 3 + k).setValue(row83[k]);
    open(standardPlan()).placeCardPageSetup();
    EXPECT_EQ(sheet(kSekifuda).pageSetup().zoom(), 75) << "the standard dialog's fixed page";
    open(largeGridPlan()).placeCardPageSetup();
    EXPECT_EQ(sheet(kSekifuda).pageSetup().zoom(), 55);
    EXPECT_EQ(sheet(kSekifuda).pageSetup().orientation(), xl::PageOrientation::Portrait);
}

TEST_F(LargeGridTest, ColumnWidthsReachEveryColumnTheLayoutUses) {
    xl::Worksheet& seats = sheet(kSekiji);
    const double before = seats.columnWidth(640);
    open(standardPlan()).columnWidthStep(true);
    EXPECT_EQ(seats.columnWidth(640), before) << "the standard layout ends at IV";
    Arrangement& large = open(largeGridPlan());
    large.columnWidthStep(true);
    const double width = large.columnWidthText().toDouble();
    EXPECT_NEAR(seats.columnWidth(256), width, 0.01);
    EXPECT_NEAR(seats.columnWidth(664), width, 0.01) << "YN: the last column of a 25-column layout";
}

// The cards below row 10,000 are a recorded deviation (docs/decisions.md, "The clear empties
// every place card"): the cards of several hundred tables reach below it.
TEST_F(LargeGridTest, ClearAllReachesPlaceCardsBelowRowTenThousandAndLeavesCalculationAutomatic) {
    xl::Worksheet& cards = sheet(kSekifuda);
    cards.range(u"G9000").setValue(u"卓"_s);
    cards.range(u"A38000").setValue(u"席札"_s);
    Arrangement& a = open(largeGridPlan());
    a.clickBox(1);
    app.setCalculation(xl::Calculation::Manual);
    prompt.answer(Answer::Ok).answer(Answer::Ok);
    a.allClear();
    EXPECT_TRUE(tables::textOf(cards.range(u"G9000").value()).isEmpty());
    EXPECT_TRUE(tables::textOf(cards.range(u"A38000").value()).isEmpty());
    EXPECT_EQ(app.calculation(), xl::Calculation::Automatic);
}

} // namespace
