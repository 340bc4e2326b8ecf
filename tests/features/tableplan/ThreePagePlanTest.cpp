// The 27-column dialog: three grid pages stored with each table's page, the maxima of row 3, the
// page sheets, the joined layout columns of the drawing, the read-back on every page sheet and the
// row flags that reach the store only with the save.

#include "ArrangementFixture.h"
#include "features/tableplan/ArrangementRules.h"
#include "features/tableplan/ArrangementTexts.h"
#include "features/tableplan/PageSheetSizes.h"
#include "workbook/binding/SheetNames.h"
#include "workbook/seatblocks/GeometryRecord.h"
#include "workbook/tables/PageColumns.h"
#include "workbook/tables/PageSheets.h"
#include "xl/model/Names.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"

using namespace Qt::StringLiterals;
using namespace tableplan;
using namespace tableplan_testing;
using binding::names::kSekiji;
using binding::names::kSekijiP2;
using binding::names::kSekijiP3;
using binding::names::kTblZokusei;
using ui::Answer;
namespace store = tables::store;

namespace {

// A drawing that reads the tables' columns as the drawing of the guest tables does.
struct PageDrawing : RecordingDrawing {
    bool drawGuestTables() override {
        const tables::TableStore& s = dialog->store();
        const tables::PageJoin join = tables::PageJoin::of(s);
        for (int t = 1; t <= s.tableCount(); ++t)
            columns.push_back(join.columnOf(s, t));
        return RecordingDrawing::drawGuestTables();
    }
    Arrangement* dialog = nullptr;
    std::vector<int> columns;
};

// A view whose page-gap window answers `gapType`.
struct GapView : RecordingView {
    int choosePageGap(int current) override {
        offered = current;
        return gapType;
    }
    int gapType = 1;
    int offered = 0;
};

class ThreePagePlanTest : public ArrangementTest {
protected:
    Arrangement& open() {
        Collaborators c = collaborators();
        c.drawing = &pageDrawing;
        dialog_ = std::make_unique<Arrangement>(threePagePlan(), bindings, shared, c);
        dialog_->setView(&gapView);
        pageDrawing.dialog = dialog_.get();
        EXPECT_TRUE(dialog_->load()) << prompt.messageTexts().join(u"|"_s).toStdString();
        return *dialog_;
    }
    int number(QStringView address) const {
        const xl::Value v = at(kTblZokusei, address);
        return v.isNumber() ? int(v.number()) : 0;
    }
    bool hasSheet(QStringView name) const { return edited->findSheet(name.toString()) != nullptr; }

    GapView gapView;
    PageDrawing pageDrawing;

private:
    std::unique_ptr<Arrangement> dialog_;
};

// The save's example: tables in cells 3, 140 (a link of 3 across) and 276.
Arrangement& placeExample(Arrangement& a) {
    a.clickBox(3);
    a.panel().linkType = tables::LinkType::Across;
    a.panel().linkCountText = u"3"_s;
    a.clickBox(140);
    a.panel().linkType = tables::LinkType::Single;
    a.clickBox(276);
    return a;
}

TEST_F(ThreePagePlanTest, TheSaveStoresPagesAndMaximaAndFollowsATableMovedBack) {
    Arrangement& a = placeExample(open());
    ASSERT_TRUE(a.save());
    struct Row {
        QStringView n, o, page, rightmost;
        int values[4];
    };
    for (const Row& r : {Row{u"N6", u"O6", u"CL6", u"R6", {1, 3, 1, 3}},
                         Row{u"N7", u"O7", u"CL7", u"CM7", {1, 5, 2, 7}},
                         Row{u"N8", u"O8", u"CL8", u"CN8", {1, 6, 3, 6}}}) {
        EXPECT_EQ(number(r.n), r.values[0]) << r.n.toString().toStdString();
        EXPECT_EQ(number(r.o), r.values[1]) << r.o.toString().toStdString();
        EXPECT_EQ(number(r.page), r.values[2]) << r.page.toString().toStdString();
        EXPECT_EQ(number(r.rightmost), r.values[3]) << r.rightmost.toString().toStdString();
    }
    EXPECT_TRUE(at(kTblZokusei, u"R7").isEmpty()) << "R belongs to page 1";
    EXPECT_EQ(number(u"O3"), 6);
    EXPECT_EQ(number(u"R3"), 3);
    EXPECT_EQ(number(u"CL3"), 3);
    EXPECT_EQ(number(u"CM3"), 7);
    EXPECT_EQ(number(u"CN3"), 6);
    EXPECT_EQ(a.highestPage(), 3);
    EXPECT_EQ(at(kTblZokusei, u"CL5"), xl::Value(u"ﾚｲｱｳﾄ頁"_s));
    // The grid rows' labels: "行" and the number, no blank.
    EXPECT_EQ(at(kTblZokusei, u"U1"), xl::Value(u"行1"_s));
    EXPECT_EQ(at(kTblZokusei, u"AI1"), xl::Value(u"行15"_s));
    EXPECT_TRUE(hasSheet(kSekijiP2));
    EXPECT_TRUE(hasSheet(kSekijiP3));
    EXPECT_TRUE(bindings.edited.isBound(binding::Sheet::SekijiP3));

    // The page-3 table moved to page 1: its former page's cell goes with the save.
    seatGuests(3, 301, 10);
    gapView.moveAnswer = [this] {
        shared.move = {true, false, true};
    };
    a.clickBox(276);
    a.clickBox(5);
    ASSERT_TRUE(a.save());
    EXPECT_EQ(number(u"CL8"), 1);
    EXPECT_TRUE(at(kTblZokusei, u"CN8").isEmpty());
    EXPECT_EQ(number(u"CL3"), 2);
    EXPECT_EQ(number(u"CN3"), 0);
    EXPECT_EQ(number(u"R3"), 5);
    EXPECT_EQ(a.highestPage(), 2);
    EXPECT_EQ(at(kTblZokusei, u"U8"), xl::Value(301)) << "the moved table keeps its guests";
    EXPECT_TRUE(hasSheet(kSekijiP3)) << "a page sheet is never deleted";
}

TEST_F(ThreePagePlanTest, InsertDeleteAndCrossPageMovesKeepEachTablesRow) {
    Arrangement& a = open();
    for (int box : {1, 140, 280})
        a.clickBox(box);
    seatGuests(1, 101, 10);
    seatGuests(2, 201, 10);
    seatGuests(3, 301, 10);
    store().range(u"DD7").setLiteral(u"H00FF00"_s); // an attribute of table 2 moves with it

    a.panel().insertMode = true;
    a.panel().insertNumberText = u"2"_s;
    a.clickBox(300); // page 3, a new table 2
    a.panel().insertMode = false;
    EXPECT_TRUE(at(kTblZokusei, u"U7").isEmpty());
    EXPECT_EQ(at(kTblZokusei, u"U8"), xl::Value(201));
    EXPECT_EQ(at(kTblZokusei, u"DD8"), xl::Value(u"H00FF00"_s));
    EXPECT_EQ(at(kTblZokusei, u"U9"), xl::Value(301));

    gapView.moveAnswer = [this] {
        shared.move = {true, false, true};
    };
    a.clickBox(140); // table 3 from page 2 …
    a.clickBox(20);  // … to page 1
    EXPECT_EQ(a.grid().table(3).box, 20);
    EXPECT_EQ(at(kTblZokusei, u"U8"), xl::Value(201));

    gapView.moveAnswer = [this] {
        shared.move = {false, false, false};
    };
    prompt.answer(Answer::Ok);
    a.clickBox(1); // table 1 deleted: the others move up a row with their guests
    ASSERT_EQ(a.grid().tableCount(), 3);
    EXPECT_EQ(at(kTblZokusei, u"U7"), xl::Value(201));
    EXPECT_EQ(at(kTblZokusei, u"DD7"), xl::Value(u"H00FF00"_s));
    EXPECT_EQ(at(kTblZokusei, u"U8"), xl::Value(301));
    ASSERT_TRUE(a.save());
    EXPECT_EQ(number(u"M7"), 20);
    EXPECT_EQ(number(u"CL6"), 3) << "the inserted table, now first";
    EXPECT_EQ(number(u"CL7"), 1);
    EXPECT_EQ(number(u"CL8"), 3);
}

TEST_F(ThreePagePlanTest, AStoredArrangementReopensOnItsPages) {
    ASSERT_TRUE(placeExample(open()).save());
    Arrangement& again = open();
    ASSERT_EQ(again.grid().tableCount(), 3);
    EXPECT_EQ(again.grid().table(1).box, 3);
    EXPECT_EQ(again.grid().table(2), (tables::GridTable{140, tables::LinkType::Across, 3}));
    EXPECT_EQ(again.grid().table(3).box, 276);
    EXPECT_EQ(again.highestPage(), 3);
}

// A table stored on no page of the layout copies no seat but gets its count formula, and the copy
// goes on; a block of a page sheet the workbook lacks ends it.
TEST_F(ThreePagePlanTest, TheReadBackSkipsTheSeatsOfATableOnNoPageAndEndsAtAMissingSheet) {
    store().range(u"L2").setValue(10);
    store().range(u"N2").setValue(1);
    xl::Worksheet& seats = sheet(kSekiji);
    for (int t = 1; t <= 4; ++t) {
        storeTable(t, t);
        store().cells(t + 5, 90).setValue(t == 2 ? 5 : t == 4 ? 2 : 1);
        seatGuests(t, 900 + t, 1);
        nameBlock(u"TblArea%1"_s.arg(t), 20 * t, 3);
        seats.cells(20 * t + 2, 4).setValue(100 * t);
    }
    open();
    EXPECT_EQ(store().cellValue(6, 21), xl::Value(100));
    EXPECT_EQ(store().cellValue(7, 21), xl::Value(902)) << "page 5: no seat copied";
    EXPECT_TRUE(store().range(u"T7").hasFormula());
    EXPECT_EQ(store().cellValue(8, 21), xl::Value(300)) << "the copy went on";
    EXPECT_EQ(store().cellValue(9, 21), xl::Value(904)) << "no sheet for page 2: the copy ended";
}

// The opening gives the layout sheet's columns C to IO the width 2 and ends on "3.席次入力"; the
// standard dialog's opening leaves the layout sheet's columns alone.
TEST_F(ThreePagePlanTest, TheOpeningNarrowsTheLayoutSheetsColumnsCToIO) {
    xl::Worksheet& layout = sheet(binding::names::kLayout);
    const double standardWidth = layout.columnWidth(3);
    ASSERT_NE(standardWidth, 2.0);
    loaded();
    EXPECT_EQ(layout.columnWidth(3), standardWidth);

    open();
    for (const int column : {3, 100, 249})
        EXPECT_EQ(layout.columnWidth(column), 2.0) << column;
    EXPECT_EQ(layout.columnWidth(2), standardWidth);
    EXPECT_EQ(layout.columnWidth(250), standardWidth);
    EXPECT_EQ(edited->activeSheet().get(), &sheet(kSekiji));
}

// The drawing reads each table in the columns of the joined layout; the store's O and S keep the
// columns within the pages, also when the drawing fails.
TEST_F(ThreePagePlanTest, TheLayoutAsksThePageGapAndTheDrawingReadsJoinedColumns) {
    Arrangement& a = placeExample(open());
    struct Case {
        int gap;
        std::vector<int> columns;
    };
    for (const Case& c : {Case{1, {3, 8, 16}}, Case{2, {3, 9, 18}}, Case{3, {3, 14, 24}}}) {
        SCOPED_TRACE(c.gap);
        gapView.gapType = c.gap;
        pageDrawing.columns.clear();
        pageDrawing.failGuests = c.gap == 2;
        // The question, then the file-closed warning or the end of the drawing.
        prompt.answer(Answer::Ok).answer(Answer::Ok);
        a.tableLayout();
        EXPECT_EQ(pageDrawing.columns, c.columns);
        EXPECT_EQ(number(u"CL2"), c.gap);
        EXPECT_EQ(at(kTblZokusei, u"CL1"), xl::Value(u"ﾚｲｱｳﾄﾀｲﾌﾟ"_s));
        EXPECT_EQ(number(u"O7"), 5);
        EXPECT_EQ(number(u"O8"), 6);
        EXPECT_TRUE(at(kTblZokusei, u"S7").isEmpty());
        EXPECT_TRUE(at(kTblZokusei, u"S8").isEmpty());
    }
    EXPECT_EQ(gapView.offered, 2) << "the window opens on the type chosen before";
}

TEST_F(ThreePagePlanTest, AllTablesOnPageOneDrawWithoutThePageGapWindow) {
    Arrangement& a = open();
    a.clickBox(3);
    prompt.answer(Answer::Ok).answer(Answer::Ok); // the question, the end
    a.tableLayout();
    EXPECT_EQ(gapView.offered, 0);
    EXPECT_TRUE(at(kTblZokusei, u"CL2").isEmpty());
    EXPECT_EQ(number(u"O6"), 3);
}

TEST_F(ThreePagePlanTest, RestoreAfterRowShiftsBringsTheOpeningsFlagsBack) {
    store().range(u"W2").setLiteral(u"1"_s); // row 3 shifted at the opening
    Arrangement& a = open();
    ASSERT_TRUE(a.grid().rowShifted(3));
    a.toggleRowShift(3);
    a.toggleRowShift(5);
    ASSERT_TRUE(a.save());
    EXPECT_EQ(at(kTblZokusei, u"W2"), xl::Value(u"0"_s));
    EXPECT_EQ(at(kTblZokusei, u"Y2"), xl::Value(u"1"_s));

    prompt.answer(Answer::Ok).answer(Answer::No);
    a.recover();
    EXPECT_TRUE(a.grid().rowShifted(3));
    EXPECT_FALSE(a.grid().rowShifted(5));
    EXPECT_EQ(at(kTblZokusei, u"W2"), xl::Value(u"1"_s));
    EXPECT_TRUE(at(kTblZokusei, u"Y2").isEmpty()) << "as the opening found it";
    for (const auto& record : prompt.records())
        EXPECT_EQ(record.icon, ui::Icon::Exclamation) << record.text.toStdString();
}

// End saving the flags is a mend (decisions.md: "A row shift or a change of form is stored by
// End").
TEST_F(ThreePagePlanTest, TheFormButtonLeavesTheFlagsToTheSaveAndEndSavesThem) {
    Arrangement& a = open();
    prompt.answer(Answer::Ok);
    a.cycleForm();
    EXPECT_TRUE(a.grid().rowShifted(1));
    EXPECT_TRUE(at(kTblZokusei, u"U2").isEmpty() || at(kTblZokusei, u"U2") == xl::Value(u"0"_s));
    EXPECT_TRUE(a.planChanged());
    prompt.answer(Answer::Ok);
    EXPECT_TRUE(a.end());
    EXPECT_EQ(at(kTblZokusei, u"U2"), xl::Value(u"1"_s));
    EXPECT_EQ(at(kTblZokusei, u"V2"), xl::Value(u"0"_s));
    EXPECT_EQ(prompt.messageTexts().back(), texts::kEndConfirm);
}

// Every size command and the clear reach the page sheets the workbook has, and end on
// "3.席次入力".
TEST_F(ThreePagePlanTest, SizesAndTheClearReachThePageSheets) {
    std::shared_ptr<xl::Worksheet> seats = edited->findSheet(kSekiji.toString());
    std::shared_ptr<xl::Worksheet> page2 =
        edited->addSheet(nullptr, seats.get(), kSekijiP2.toString());
    page2->range(u"E30").setValue(7);
    store().range(u"CL3").setValue(2);
    store().range(u"Q2").setLiteral(u"4.00"_s);
    Arrangement& a = open();
    EXPECT_DOUBLE_EQ(page2->range(u"D1").columnWidth(), 4.0) << "the opening's width";

    a.setAdjustStep(0.5f);
    a.columnWidthStep(true);
    EXPECT_DOUBLE_EQ(page2->range(u"D1").columnWidth(), 4.5);
    a.rowHeightStep(true);
    EXPECT_NEAR(page2->rowHeight(100), leadingNumber(a.rowHeightText()), 0.1);
    a.setHeadRowsText(u"24"_s);
    a.setSummaryFontText(u"10"_s);
    a.headRowsChange();
    EXPECT_NEAR(page2->rowHeight(18), 24, 0.1);
    a.setGuestRowText(u"29.5"_s);
    a.setGuestRangeTexts(u"19"_s, u"40"_s);
    a.guestRowsChange();
    EXPECT_NEAR(page2->rowHeight(40), 29.5, 0.1);
    EXPECT_EQ(app.activeSheet(), seats);

    xl::Worksheet& cards = sheet(binding::names::kSekifuda);
    cards.range(u"Z40").setValue(3);
    prompt.answer(Answer::Ok).answer(Answer::Ok);
    a.allClear();
    EXPECT_TRUE(page2->range(u"E30").value().isEmpty());
    EXPECT_TRUE(cards.range(u"Z40").value().isEmpty()) << "the cards to the last used cell";
}

// The automatic adjustment, from the dialog and from the guest check's service on the bound
// workbook, gives the page sheets the sizes it gives "3.席次入力".
TEST_F(ThreePagePlanTest, TheAutomaticAdjustmentSizesThePageSheetsToo) {
    std::shared_ptr<xl::Worksheet> seats = edited->findSheet(kSekiji.toString());
    std::shared_ptr<xl::Worksheet> page3 =
        edited->addSheet(nullptr, seats.get(), kSekijiP3.toString());
    shared.titleColumn = 12;
    xl::Worksheet& guests = sheet(binding::names::kSyoutai);
    guests.range(u"B4").setLiteral(u"田中"_s);
    guests.range(u"L4").setLiteral(QString(25, u'長'));
    Arrangement& a = open();
    a.autoAdjust();
    EXPECT_EQ(a.columnWidthText(), u"4.08");
    EXPECT_EQ(a.adjustColumnWidthText(), u"4.08");
    EXPECT_DOUBLE_EQ(page3->range(u"E1").columnWidth(), seats->range(u"E1").columnWidth());
    EXPECT_NEAR(page3->rowHeight(40), 13.6, 0.1);

    const AppliedSizes applied{u"5.00"_s, std::nullopt};
    applyAdjustmentToPageSheets(bindings.edited, applied, u"C:IV"_s);
    EXPECT_DOUBLE_EQ(page3->range(u"E1").columnWidth(), 5.0);
    EXPECT_NEAR(page3->rowHeight(40), 13.6, 0.1) << "no row height: the rows stay";
    EXPECT_EQ(app.activeSheet(), seats);
}

// A table on each page, seated on the sheet its design places it: design 0 keeps every page on
// "3.席次入力", the others use the page sheets. Each design with its own pair rows and seat
// columns.
class PageReadBack : public ThreePagePlanTest, public testing::WithParamInterface<int> {};

TEST_P(PageReadBack, EveryGuestOfEveryPageIsReadBack) {
    const int design = GetParam();
    const seatblocks::BlockGeometry geometry(design, 4, false);
    seatblocks::recordGeometry(store(), geometry);
    store().range(u"L2").setValue(4);
    store().range(u"N2").setValue(design == 0 ? 0 : design < 10 ? 1 : 2);
    std::shared_ptr<xl::Worksheet> pages[] = {
        edited->findSheet(kSekiji.toString()),
        edited->addSheet(nullptr, edited->findSheet(kSekiji.toString()).get(),
                         kSekijiP2.toString()),
        nullptr};
    pages[2] = edited->addSheet(nullptr, pages[1].get(), kSekijiP3.toString());
    const seatblocks::TableLink link{seatblocks::LinkType::Single, 1};
    for (int t = 1; t <= 3; ++t) {
        storeTable(t, (t - 1) * 135 + 1);
        store().cells(t + 5, tables::store::kPage).setValue(t);
        xl::Worksheet& sheet = *pages[geometry.sheetPage(t) - 1];
        const xl::CellPos origin{20 + 40 * (t - 1), 3};
        edited->names().add(u"TblArea%1"_s.arg(t),
                            u"='%1'!"_s.arg(sheet.name()) +
                                sheet.cells(origin.row, origin.column).address());
        for (int seat = 1; seat <= 4; ++seat) {
            const xl::CellPos cell = geometry.guestNumberCell(origin, geometry.placeOf(seat, link));
            sheet.cells(cell.row, cell.column).setValue(100 * t + seat);
        }
    }
    open();
    for (int t = 1; t <= 3; ++t)
        for (int seat = 1; seat <= 4; ++seat)
            EXPECT_EQ(store().cells(t + 5, 20 + seat).value(), xl::Value(100 * t + seat))
                << "table " << t << " seat " << seat;
}

INSTANTIATE_TEST_SUITE_P(Designs, PageReadBack, testing::Values(0, 1, 11, 4));

} // namespace
