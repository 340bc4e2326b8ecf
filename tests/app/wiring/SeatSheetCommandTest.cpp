// The command 「3.席次入力」 run from the arrangement dialog over a bound event.

#include "app/wiring/SeatSheetCommand.h"

#include "features/tableplan/ArrangementFixture.h"
#include "support/PackageParts.h"
#include "workbook/binding/SheetNames.h"
#include "workbook/seatblocks/GeometryRecord.h"
#include "xl/io/XlsxPackage.h"
#include "xl/model/Names.h"
#include "xl/model/Protection.h"
#include "xl/model/Range.h"
#include "xl/model/Window.h"
#include "xl/model/Workbook.h"
#include "xl/model/WorkbookCalculation.h"
#include "xl/model/Worksheet.h"

using namespace Qt::StringLiterals;
using app::wiring::SeatSheetCommand;
using app::wiring::SeatSheetSettings;
using seatblocks::readRecordedGeometry;
using ui::Answer;

namespace seatsheet {
namespace {

class SeatSheetCommandTest : public tableplan_testing::ArrangementTest {
protected:
    SeatSheetCommandTest() {
        storeTable(1, 1);
        storeTable(2, 2, 2, 2); // linked across two
        seatGuests(1, 1, 10);
    }

    tableplan::Arrangement&
    dialog(const tableplan::PlanParameters& plan = tableplan::standardPlan()) {
        tableplan::Collaborators c = collaborators();
        c.generator = &command;
        dialog_ = std::make_unique<tableplan::Arrangement>(plan, bindings, shared, c);
        dialog_->setView(&view);
        EXPECT_TRUE(dialog_->load()) << prompt.messageTexts().join(u"|"_s).toStdString();
        return *dialog_;
    }

    SeatSheetCommand command{bindings, tableplan_testing::testPasswords(), [] {
                                 SeatSheetSettings settings;
                                 settings.designCode = 12;
                                 return settings;
                             }};
    std::unique_ptr<tableplan::Arrangement> dialog_;
};

TEST_F(SeatSheetCommandTest, BuildsTheSheetRecordsItAndWritesTheHistory) {
    tableplan::Arrangement& d = dialog();
    d.setHeadRowsText(u"18"_s);
    d.setSummaryFontText(u"9"_s);
    prompt.answer(Answer::Ok).answer(Answer::No); // start; no layout drawing
    d.generateSeatSheet();
    EXPECT_TRUE(edited->names().find(u"TblArea1"_s));
    EXPECT_TRUE(edited->names().find(u"TblArea2.2"_s));
    const auto geometry = readRecordedGeometry(store());
    ASSERT_TRUE(geometry);
    EXPECT_EQ(geometry->designCode(), 12);
    ASSERT_EQ(history.size(), 1);
    EXPECT_EQ(history.front(), u"配列型レイアウトを描画しました。・ﾃｰﾌﾞﾙ数:2　椅子の数:10"_s);
    EXPECT_EQ(at(binding::names::kSekiji, u"D21").number(), 1) << "seat 1's stored guest";
    EXPECT_EQ(sheet(binding::names::kKanri).visible(), xl::SheetVisibility::Hidden);
    EXPECT_TRUE(view.commandsEnabled);
}

// The generation run again over the same arrangement leaves every sheet part to be copied by
// the next save; after a guest moved it writes the seat-input sheet anew, and each save is the
// one that writes every part anew.
TEST_F(SeatSheetCommandTest, ARunOverTheSameArrangementLeavesEverySheetToBeCopied) {
    tableplan::Arrangement& d = dialog();
    d.setHeadRowsText(u"18"_s);
    d.setSummaryFontText(u"9"_s);
    const auto generate = [&] {
        prompt.answer(Answer::Ok).answer(Answer::No); // start; no layout drawing
        d.generateSeatSheet();
    };
    const auto sheetsWritten = [](const xl::io::PartsWritten& parts) {
        return (parts.written + parts.reframed).filter(u"xl/worksheets/"_s);
    };
    // The first run over the fixture's bare sheets leaves cells in the used range that the
    // next run's clear unlocks: from the second run on, a run writes what the last one wrote.
    generate();
    generate();
    xl::io::writeXlsx(*edited);
    xl::io::PartsWritten control; // what a save after a save writes (NOW on the basic sheet)
    xl::io::writeXlsx(*edited, xl::io::PartReuse::CopyUnchanged, &control);

    generate();
    xl::io::PartsWritten again;
    const QByteArray copied = xl::io::writeXlsx(*edited, xl::io::PartReuse::CopyUnchanged, &again);
    EXPECT_EQ(sheetsWritten(again), sheetsWritten(control))
        << "written " << again.written.join(u' ').toStdString() << "; reframed "
        << again.reframed.join(u' ').toStdString();
    EXPECT_EQ(again.copied.filter(u"xl/worksheets/"_s).size() + sheetsWritten(control).size(),
              qsizetype(edited->sheets().size()));
    EXPECT_EQ(testsupport::differingParts(xl::io::writeXlsx(*edited, xl::io::PartReuse::WriteAll),
                                          copied),
              QStringList());

    seatGuests(1, 21, 10); // other guests at table 1
    generate();
    EXPECT_EQ(at(binding::names::kSekiji, u"D21").number(), 21) << "seat 1's stored guest";
    xl::io::PartsWritten moved;
    const QByteArray afterMove =
        xl::io::writeXlsx(*edited, xl::io::PartReuse::CopyUnchanged, &moved);
    const auto& sheets = edited->sheets();
    const auto seats = std::find_if(sheets.begin(), sheets.end(), [](const auto& s) {
        return s->name() == binding::names::kSekiji;
    });
    ASSERT_NE(seats, sheets.end());
    EXPECT_TRUE(sheetsWritten(moved).contains(
        u"xl/worksheets/sheet%1.xml"_s.arg(std::distance(sheets.begin(), seats) + 1)));
    EXPECT_LT(sheetsWritten(moved).size(), qsizetype(sheets.size()) / 2);
    EXPECT_EQ(testsupport::differingParts(xl::io::writeXlsx(*edited, xl::io::PartReuse::WriteAll),
                                          afterMove),
              QStringList());
}

// A run over the same arrangement after a save leaves the formulas it wrote again as they were
// current: at most the basic sheet's clock (NOW) and what reads it, the deadline warning among
// them, are left to compute at the next save.
TEST_F(SeatSheetCommandTest, ARunOverTheSameArrangementLeavesOnlyTheClocksReadersToCompute) {
    tableplan::Arrangement& d = dialog();
    d.setHeadRowsText(u"18"_s);
    d.setSummaryFontText(u"9"_s);
    const auto generate = [&] {
        prompt.answer(Answer::Ok).answer(Answer::No); // start; no layout drawing
        d.generateSeatSheet();
    };
    generate();
    generate();
    xl::io::writeXlsx(*edited); // every formula computed
    generate();
    const xl::formula::SheetId seats = xl::formulaSheetId(sheet(binding::names::kSekiji));
    int dueOnSeats = 0, dueElsewhere = 0;
    for (const xl::formula::CellKey& due : edited->calculation().calculator().graph().dirtyCells())
        ++(due.sheet == seats ? dueOnSeats : dueElsewhere);
    EXPECT_LE(dueOnSeats, 1) << "the deadline warning at most";
    EXPECT_LE(dueElsewhere, 8) << "the clock and the cells that read it";
}

// The frame that counts the tables left while the sheet is built goes before the next question:
// behind it the count stood at "0" as if work were still going on (a mend: docs/decisions.md,
// "The progress frame goes before the question after the build").
TEST_F(SeatSheetCommandTest, TheProgressFrameGoesBeforeTheQuestionThatFollowsTheBuild) {
    tableplan::Arrangement& d = dialog();
    d.setHeadRowsText(u"18"_s);
    d.setSummaryFontText(u"9"_s);
    std::vector<bool> frameBehind;
    prompt.whenAsked(
        [&](const ui::testing::PromptRecord&) { frameBehind.push_back(view.layoutMessageShown); });
    prompt.answer(Answer::Ok).answer(Answer::No); // start; no layout drawing
    d.generateSeatSheet();
    EXPECT_EQ(view.drawingProgress, 0) << "the frame counted the tables down";
    EXPECT_EQ(frameBehind, (std::vector<bool>{false, false}));
    EXPECT_FALSE(view.layoutMessageShown);
}

TEST_F(SeatSheetCommandTest, AFailureStopsWithOneMessageAndNoHistory) {
    tableplan::Arrangement& d = dialog();
    xl::ProtectOptions full;
    full.password = u"other"_s;
    xl::Worksheet& cards = sheet(binding::names::kSekifuda);
    cards.unprotect(
        tableplan_testing::testPasswords().password(installation::SheetRole::PlaceCards));
    cards.protect(full); // fully protected: the place cards cannot be written
    prompt.answer(Answer::Ok).answer(Answer::Ok);
    const qsizetype shown = prompt.messageTexts().size();
    d.generateSeatSheet();
    ASSERT_EQ(prompt.messageTexts().size(), shown + 2) << "the question and one failure message";
    EXPECT_TRUE(prompt.messageTexts().back().contains(u"異常が発生しました"_s))
        << prompt.messageTexts().back().toStdString();
    EXPECT_TRUE(history.isEmpty());
    EXPECT_TRUE(view.commandsEnabled);
}

// The 27-column arrangement: table 2 stored on page 2.
class ThreePageCommandTest : public SeatSheetCommandTest {
protected:
    ThreePageCommandTest() {
        // The pages in CL as the 27-column save stores them: table 1 on page 1, table 2 on 2.
        sheet(binding::names::kTblZokusei).cells(6, 90).setValue(1.0);
        sheet(binding::names::kTblZokusei).cells(7, 90).setValue(2.0);
        command.setThreePages(true);
    }
    void addSecondPage() {
        xl::Worksheet& seats = sheet(binding::names::kSekiji);
        std::shared_ptr<xl::Worksheet> page = seats.copy(nullptr, &seats);
        page->setName(u"3.席次入力(P2)"_s);
        page->range(u"C:GA").clear();
    }
};

TEST_F(ThreePageCommandTest, EachTableStandsOnItsPageSheetAndTheHistoryIsWritten) {
    addSecondPage();
    tableplan::Arrangement& d = dialog();
    d.setHeadRowsText(u"18"_s);
    d.setSummaryFontText(u"9"_s);
    prompt.answer(Answer::Ok).answer(Answer::No); // start; no layout drawing
    d.generateSeatSheet();
    // Page 1 holds one table in one grid column: its block stands at column Z.
    EXPECT_EQ(edited->names().find(u"TblArea1"_s)->refersToR1C1(),
              u"='3.席次入力'!R19C26:R46C50"_s);
    EXPECT_EQ(at(binding::names::kSekiji, u"AA21").number(), 1) << "seat 1's stored guest";
    EXPECT_EQ(edited->names().find(u"TblArea2.2"_s)->refersToR1C1(),
              u"='3.席次入力(P2)'!R19C55:R46C79"_s);
    EXPECT_EQ(sheet(u"3.席次入力(P2)").range(u"Q3").formulaR1C1(), u"=タイトル３"_s)
        << "page 2's title over its two grid columns";
    ASSERT_EQ(history.size(), 1);
    EXPECT_EQ(history.front(), u"配列型レイアウトを描画しました。・ﾃｰﾌﾞﾙ数:2　椅子の数:10"_s);
    EXPECT_TRUE(view.commandsEnabled);
}

TEST_F(ThreePageCommandTest, AMissingPageSheetStopsWithOneMessageAndNoHistory) {
    tableplan::Arrangement& d = dialog();
    prompt.answer(Answer::Ok).answer(Answer::Ok);
    const qsizetype shown = prompt.messageTexts().size();
    d.generateSeatSheet();
    ASSERT_EQ(prompt.messageTexts().size(), shown + 2) << "the question and one failure message";
    EXPECT_TRUE(prompt.messageTexts().back().contains(u"異常が発生しました"_s))
        << prompt.messageTexts().back().toStdString();
    EXPECT_TRUE(history.isEmpty());
    EXPECT_TRUE(view.commandsEnabled);
}

// Records the seat-input window's zoom while the tables are placed.
struct ZoomRecordingView : tableplan_testing::RecordingView {
    void showDrawingProgress(int tablesLeft) override {
        RecordingView::showDrawingProgress(tablesLeft);
        zoomWhileDrawing = book->activeWindow().zoom();
        activeWhileDrawing = book->activeWindow().activeSheet()->name();
    }
    xl::Workbook* book = nullptr;
    int zoomWhileDrawing = 0;
    QString activeWhileDrawing;
};

TEST_F(SeatSheetCommandTest, TheSheetIsBuiltZoomedOutAndShownFromItsTopAtTheWorkingZoom) {
    tableplan::Arrangement& d = dialog();
    d.setHeadRowsText(u"18"_s);
    d.setSummaryFontText(u"9"_s);
    ZoomRecordingView zoomView;
    zoomView.book = edited.get();
    d.setView(&zoomView);
    xl::Window window = edited->activeWindow();
    sheet(binding::names::kSekifuda).activate();
    window.setView(xl::WindowView::PageBreakPreview);
    xl::Worksheet& seats = sheet(binding::names::kSekiji);
    seats.activate();
    window.setScrollRow(400);
    window.setScrollColumn(60);
    seats.range(u"AZ420").select();
    sheet(binding::names::kKihonWedding).activate();
    prompt.answer(Answer::Ok).answer(Answer::No);
    d.generateSeatSheet();

    EXPECT_EQ(zoomView.zoomWhileDrawing, 40);
    EXPECT_EQ(zoomView.activeWhileDrawing, binding::names::kSekiji.toString());
    ASSERT_EQ(window.activeSheet()->name(), binding::names::kSekiji.toString());
    EXPECT_EQ(window.zoom(), 75);
    EXPECT_EQ(window.view(), xl::WindowView::Normal);
    EXPECT_EQ(window.scrollRow(), 1);
    EXPECT_EQ(window.scrollColumn(), 1);
    EXPECT_EQ(window.selection().address(), u"$B$2"_s);
    sheet(binding::names::kSekifuda).activate();
    EXPECT_EQ(window.view(), xl::WindowView::Normal) << "the place cards leave the page view";
}

TEST_F(SeatSheetCommandTest, AFailedSaveStopsBeforeTheSheetWithTheSavesOneMessage) {
    tableplan::Arrangement& d = dialog();
    xl::Worksheet& store = sheet(binding::names::kTblZokusei);
    store.unprotect(
        tableplan_testing::testPasswords().password(installation::SheetRole::TableAttributes));
    xl::ProtectOptions full;
    full.password = u"other"_s;
    store.protect(full); // the arrangement cannot be stored
    prompt.answer(Answer::Ok).answer(Answer::Ok);
    const qsizetype shown = prompt.messageTexts().size();
    d.generateSeatSheet();
    ASSERT_EQ(prompt.messageTexts().size(), shown + 2) << "the question and the save's message";
    EXPECT_TRUE(prompt.messageTexts().back().contains(u"異常が発生しました"_s))
        << prompt.messageTexts().back().toStdString();
    EXPECT_FALSE(edited->names().find(u"TblArea1"_s)) << "no sheet built";
    EXPECT_TRUE(history.isEmpty());
    EXPECT_TRUE(view.commandsEnabled);
}

TEST_F(SeatSheetCommandTest, CancelChangesNothing) {
    tableplan::Arrangement& d = dialog();
    prompt.answer(Answer::Cancel);
    d.generateSeatSheet();
    EXPECT_FALSE(edited->names().find(u"TblArea1"_s));
    EXPECT_TRUE(history.isEmpty());
}

// On the large grid the blocks of grid column 25 lie beyond column 256 (IV), and the columns
// they take are sized as the first ones are.
TEST_F(SeatSheetCommandTest, TheLargeGridBuildsAndSizesItsBlocksBeyondColumnIV) {
    storeTable(3, 50); // grid row 2, column 25
    tableplan::Arrangement& d = dialog(tableplan::largeGridPlan());
    ASSERT_EQ(d.grid().table(3).box, 50);
    d.setSummaryFontText(u"9"_s);
    prompt.answer(Answer::Ok).answer(Answer::No);
    d.generateSeatSheet();
    EXPECT_EQ(prompt.records().front().icon, ui::Icon::Exclamation) << "the start question";
    const xl::Name* block = edited->names().find(u"TblArea3"_s);
    ASSERT_TRUE(block);
    EXPECT_EQ(block->refersToRange().column(), 627) << "XC";
    xl::Worksheet& seats = sheet(binding::names::kSekiji);
    const double width = d.columnWidthText().toDouble();
    EXPECT_NEAR(seats.columnWidth(3), width, 0.01);
    EXPECT_NEAR(seats.columnWidth(651), width, 0.01);
    EXPECT_EQ(at(binding::names::kTblZokusei, u"R3"), xl::Value(25));
    ASSERT_EQ(history.size(), 1);
}

} // namespace
} // namespace seatsheet
