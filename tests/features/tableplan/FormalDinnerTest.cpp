// The formal-dinner arrangement FrmTblPlan2 without its window: the grid's clicks, the store,
// the loading, the layout and seat-input commands and the place-card page.

#include "features/tableplan/FormalDinner.h"

#include "ArrangementFixture.h"
#include "features/tableplan/ArrangementTexts.h"
#include "features/tableplan/FormalDinnerTexts.h"
#include "workbook/binding/SheetNames.h"
#include "xl/model/PageLayout.h"
#include "xl/model/PageSetup.h"
#include "xl/model/Range.h"

using namespace Qt::StringLiterals;
using namespace tableplan;
using namespace binding::names;
using ui::Answer;

namespace tableplan_testing {
namespace {

// Stands in for the window and records what the controller asks of it. The tests read closed to
// see that a failure closes the window once, and commandsEnabled to see that a command has given
// the buttons back.
struct FormalView : FormalDinnerView {
    void refresh() override { ++refreshes; }
    void setCommandsEnabled(bool on) override { commandsEnabled = on; }
    void closeWindow() override { ++closed; }
    int refreshes = 0;
    bool commandsEnabled = true;
    int closed = 0;
};

// Keeps one controller for the whole test and builds it at the first use, so a test can still
// prepare the workbook and the shared state beforehand.
class FormalDinnerTest : public ArrangementTest {
protected:
    // Later calls return the same object with its grid and its state, which the tests that load or
    // run a command several times count on. The three replaced collaborators write to the fixture:
    // history lines, generator runs and the number of closed openers.
    FormalDinner& formal() {
        if (!formal_) {
            FormalDinnerCollaborators c = tableplan_testing::formalCollaborators(drawing);
            c.appendHistory = [this](const QString& line) {
                history << line;
            };
            c.buildSeatSheet = [this](const FormalDinnerRun& run) {
                runs.push_back(run);
            };
            c.closeOpener = [this] {
                ++openerClosed;
            };
            formal_ = std::make_unique<FormalDinner>(bindings, shared, c);
            formal_->setView(&formalView);
        }
        return *formal_;
    }
    // Uses EXPECT_TRUE because GoogleTest's ASSERT macros need a function that returns void. A
    // failed load therefore prints the messages the planner would have seen, and the test goes on.
    FormalDinner& loadedFormal() {
        FormalDinner& f = formal();
        EXPECT_TRUE(f.load()) << prompt.messageTexts().join(u"|"_s).toStdString();
        return f;
    }
    std::string text(int cell) { return formal().cellText(cell).toStdString(); }

    FormalView formalView;
    std::vector<FormalDinnerRun> runs;

private:
    // Declared last so that it is destroyed first, while the view and the run list it points to
    // still exist.
    std::unique_ptr<FormalDinner> formal_;
};

TEST_F(FormalDinnerTest, ClicksPlaceAndRemoveTablesNumberedInTheOrderOfPlacing) {
    // One click and the state expected after it. Only the cells listed in texts are compared.
    struct Step {
        int cell;
        int tables;
        std::vector<std::pair<int, const char*>> texts; // cell and its text afterwards
    };
    const Step steps[] = {
        {5, 1, {{5, "1\r\n(卓1)"}}},
        {20, 2, {{5, "1\r\n(卓1)"}, {20, "2\r\n(卓2)"}}},
        {11, 3, {{20, "2\r\n(卓2)"}, {11, "3\r\n(卓3)"}}},
        // Removing table 2 moves table 3 down to number 2, with the name of its new number.
        {20, 2, {{5, "1\r\n(卓1)"}, {20, ""}, {11, "2\r\n(卓2)"}}},
        // Removing the highest number changes no other cell.
        {11, 1, {{5, "1\r\n(卓1)"}, {11, ""}}},
    };
    FormalDinner& f = loadedFormal();
    EXPECT_EQ(f.seatsLabel(), u"(10人掛)"_s);
    for (const Step& step : steps) {
        f.clickCell(step.cell);
        EXPECT_EQ(f.tableCount(), step.tables) << step.cell;
        // Chairs follow from the tables: with 10 seats a table, three tables give 30.
        EXPECT_EQ(f.chairCount(), step.tables * 10) << step.cell;
        for (auto [cell, shown] : step.texts) {
            EXPECT_EQ(text(cell), shown) << "after a click on " << step.cell;
            // An empty expected text stands for a cell without a table, so the same entry also
            // chooses the colour to expect.
            EXPECT_EQ(f.cellColor(cell),
                      *shown ? FormalDinner::kPlacedColor : FormalDinner::kEmptyColor);
        }
    }
    EXPECT_TRUE(f.changed());
}

TEST_F(FormalDinnerTest, TheStoreWritesCountsRowsAndTheHighestColumn) {
    sheet(kShikijo).range(u"R5").setLiteral(QString()); // table 2 without a name
    // N2 holds the name rows per seat of the last store. The store must read it before it
    // overwrites it, so here it reports 2 and leaves 1.
    store().range(u"N2").setValue(2);
    // P20 and K141 lie just outside the block the store may write: its columns are K to O, and its
    // last row is 140, for table 135.
    store().range(u"P20").setLiteral(u"kept"_s);
    store().range(u"K141").setLiteral(u"kept"_s);
    FormalDinner& f = loadedFormal();
    shared.nameRowsPerSeat = 1;
    // The corners of the numbering: the first cell, the last of row 1, the first of row 2 and the
    // last of the grid.
    for (int cell : {1, 9, 10, 135})
        f.clickCell(cell);
    ASSERT_TRUE(f.store());
    EXPECT_FALSE(f.changed());
    EXPECT_EQ(at(kTblZokusei, u"K2"), xl::Value(4));
    EXPECT_EQ(at(kKihonWedding, u"I18"), xl::Value(4));
    EXPECT_EQ(at(kTblZokusei, u"L2"), xl::Value(10));
    EXPECT_EQ(at(kTblZokusei, u"M2"), xl::Value(40));
    EXPECT_EQ(at(kTblZokusei, u"N2"), xl::Value(1));
    EXPECT_EQ(f.previousNameRows(), 2) << "the value N2 held before";
    struct Row {
        int table, cell, gridRow, gridColumn;
    };
    // With 9 columns the row is (cell - 1) / 9 + 1 and the column (cell - 1) % 9 + 1. Cell 10
    // gives row 2, column 1, and cell 135 gives row 15, column 9.
    for (const Row& r : {Row{1, 1, 1, 1}, Row{2, 9, 1, 9}, Row{3, 10, 2, 1}, Row{4, 135, 15, 9}}) {
        const int row = r.table + 5;
        EXPECT_EQ(store().cells(row, 11).value(), xl::Value(r.table));
        EXPECT_EQ(store().cells(row, 13).value(), xl::Value(r.cell));
        EXPECT_EQ(store().cells(row, 14).value(), xl::Value(r.gridRow)) << r.cell;
        EXPECT_EQ(store().cells(row, 15).value(), xl::Value(r.gridColumn)) << r.cell;
    }
    EXPECT_EQ(store().cells(6, 12).value().toString(), u"卓1"_s);
    EXPECT_TRUE(store().cells(7, 12).value().toString().isEmpty()) << "a table without a name";
    // Row 10 is the one after the last of the four tables and must hold no entry.
    for (int column = 11; column <= 15; ++column)
        EXPECT_TRUE(store().cells(10, column).value().toString().isEmpty());
    // Seen from row 3, R[3] is row 6 and R[7] is row 10, so for four tables the range reaches one
    // row beyond the last of them. That row is empty and leaves the maximum at 9.
    EXPECT_EQ(store().range(u"O3").formulaR1C1(), u"=MAX(R[3]C:R[7]C)"_s);
    EXPECT_EQ(at(kTblZokusei, u"O3"), xl::Value(9));
    EXPECT_EQ(at(kTblZokusei, u"P20").toString(), u"kept"_s);
    EXPECT_EQ(at(kTblZokusei, u"K141").toString(), u"kept"_s);
    ASSERT_TRUE(f.store());
    EXPECT_EQ(f.previousNameRows(), 1) << "a second store reads what the first wrote";
}

TEST_F(FormalDinnerTest, AnEmptyStoreHoldsNoTableAndTheMaximumOfRowSixAlone) {
    FormalDinner& f = loadedFormal();
    EXPECT_EQ(f.tableCount(), 0);
    ASSERT_TRUE(f.store());
    EXPECT_EQ(at(kTblZokusei, u"K2"), xl::Value(0));
    EXPECT_EQ(at(kTblZokusei, u"M2"), xl::Value(0));
    // The range's last row follows the count, as R[count + 3]: with no table it begins and ends at
    // row 6.
    EXPECT_EQ(store().range(u"O3").formulaR1C1(), u"=MAX(R[3]C:R[3]C)"_s);
}

TEST_F(FormalDinnerTest, TheLoadingShowsTheStoredTablesAndFillsTheDefaults) {
    storeTable(1, 12);
    storeTable(2, 0); // counted, shown in no cell
    storeTable(3, 30);
    // Without a value in I19 the seats for each table fall back to 10, as the label shows.
    sheet(kKihonWedding).range(u"I19").setLiteral(QString());
    shared.templateSet = 2;
    // The sizes are passed on as text, which keeps the closing zero of "3.50" in the cell as in
    // the box.
    shared.defaultColumnWidth = u"3.50"_s;
    shared.defaultRowHeight = u"13.47"_s;
    FormalDinner& f = loadedFormal();
    // The count comes from the store and not from the cells shown, so table 2 is included, and the
    // table at cell 30 keeps its number 3.
    EXPECT_EQ(f.tableCount(), 3);
    EXPECT_EQ(text(12), "1\r\n(卓1)");
    EXPECT_EQ(text(30), "3\r\n(卓3)");
    EXPECT_EQ(f.seatsLabel(), u"(10人掛)"_s);
    EXPECT_EQ(at(kTblZokusei, u"P2"), xl::Value(2));
    EXPECT_EQ(at(kTblZokusei, u"Q2").toString(), u"3.50"_s);
    EXPECT_EQ(f.columnWidthText(), u"3.50"_s);
    EXPECT_EQ(f.rowHeightText(), u"13.47"_s);
    EXPECT_EQ(shared.dishSymbols.size(), 10);
    EXPECT_EQ(shared.dishSymbols.front(), u"洋"_s);
    EXPECT_EQ(shared.giftSymbols.front(), u"AB"_s);
}

TEST_F(FormalDinnerTest, AStoredCountBeyondTheGridFailsTheLoadingOnce) {
    // The grid has 9 x 15 = 135 cells, so 136 is the first count it cannot hold.
    store().range(u"K2").setValue(136);
    prompt.answer(Answer::Ok);
    EXPECT_FALSE(formal().load());
    EXPECT_EQ(prompt.messageTexts(), QStringList{texts::kEditedFileFailed.toString()});
    EXPECT_EQ(formalView.closed, 1);
    EXPECT_TRUE(formal().closing());
}

// Q2 holds the column width and R2 the row height. A step is written to the sheet at once, without
// a store.
TEST_F(FormalDinnerTest, TheSizeButtonsStepWithinTheirBounds) {
    store().range(u"Q2").setLiteral(u"7.49"_s);
    store().range(u"R2").setLiteral(u"9.00"_s);
    FormalDinner& f = loadedFormal();
    f.rowHeightStep(true);
    EXPECT_EQ(f.rowHeightText(), u"10.01"_s);
    f.setAdjustStep(1.0f);
    f.columnWidthStep(true);
    EXPECT_EQ(f.columnWidthText(), u"8.49"_s);
    // At the upper bound a further step changes nothing.
    f.columnWidthStep(true);
    EXPECT_EQ(f.columnWidthText(), u"8.49"_s);
    // The way down is not the way up reversed: with the same step of 1.0 the width rises from 7.49
    // to 8.49 but falls from 8.49 to 6.50.
    f.columnWidthStep(false);
    EXPECT_EQ(f.columnWidthText(), u"6.50"_s);
    EXPECT_EQ(at(kTblZokusei, u"Q2").toString(), u"6.50"_s);
}

// The table rows are emptied to the sheet's last cell but the seated guests, a mend (decisions.md:
// "The layout's clear keeps the seated guests and the simulation's ranks").
TEST_F(FormalDinnerTest, TheLayoutDrawsTheCurrentTablesKeepsTheGuestsAndThenWritesHistory) {
    storeTable(1, 1);
    seatGuests(1, 11, 10);
    store().range(u"A6").setValue(1);
    store().range(u"HZ900").setValue(1); // beyond DO500: the clear reaches the last cell
    sheet(binding::names::kIsuZokusei).range(u"A12000").setValue(1);
    FormalDinner& f = loadedFormal();
    f.clickCell(3);
    f.clickCell(12);
    // The stored table and the two clicks make three, so this outdated 1 must be replaced before
    // the drawing reads it.
    shared.tableCount = 1; // the count of the loading
    // The one answer is for the closing message. A2 is empty here, so no question comes before the
    // drawing.
    prompt.answer(Answer::Ok);
    f.tableLayout();
    // The order matters: the sheet is checked before it is cleared, and the head is drawn before
    // the guests.
    EXPECT_EQ(drawing.calls, (QStringList{u"check"_s, u"clear"_s, u"head"_s, u"guests"_s}));
    EXPECT_EQ(shared.tableCount, 3) << "the drawing draws the tables on the grid";
    // The second number is the seats for each table, 10, and not the 30 chairs of all three
    // tables.
    EXPECT_EQ(history,
              QStringList{u"「5.ﾃｰﾌﾞﾙﾚｲｱｳﾄ」シートに描画しました。・ﾃｰﾌﾞﾙ数:3　椅子の数:10"_s});
    tables::TableStore tables(edited->findSheet(kTblZokusei.toString()));
    // Guests 11 to 20 were seated at table 1, so seat 1 still holds 11 and seat 10 still holds 20.
    for (int seat = 1; seat <= 10; ++seat)
        EXPECT_EQ(tables.seat(1, seat), xl::Value(10 + seat));
    EXPECT_TRUE(at(kTblZokusei, u"A6").isEmpty());
    EXPECT_TRUE(at(kTblZokusei, u"HZ900").isEmpty());
    EXPECT_TRUE(sheet(binding::names::kIsuZokusei).range(u"A12000").value().isEmpty());
    EXPECT_TRUE(formalView.commandsEnabled);
    // A mend: the end of the drawing is told (the original said nothing).
    EXPECT_EQ(prompt.messageTexts(), QStringList{texts::kLayoutDone.toString()});
}

// A mend (decisions.md: "The layout's history line follows a complete drawing").
TEST_F(FormalDinnerTest, ARefusedDrawingWritesNoHistory) {
    // Each case stops the drawing at another stage: at the check, at the head or at the guests.
    struct Case {
        bool ready, refuseHead, refuseGuests;
    };
    for (const Case& c :
         {Case{false, false, false}, Case{true, true, false}, Case{true, false, true}}) {
        history.clear();
        drawing.ready = c.ready;
        drawing.refuseHead = c.refuseHead;
        drawing.refuseGuests = c.refuseGuests;
        FormalDinner& f = formal();
        // The controller is shared by all three cases, so it is loaded and clicked only in the
        // first. A second click on cell 1 would remove the table again.
        if (f.tableCount() == 0) {
            ASSERT_TRUE(f.load());
            f.clickCell(1);
        }
        f.tableLayout();
        EXPECT_TRUE(history.isEmpty()) << c.ready << c.refuseHead << c.refuseGuests;
        EXPECT_TRUE(prompt.messageTexts().isEmpty()) << "a refused drawing is not told as done";
    }
}

TEST_F(FormalDinnerTest, ALayoutOverAnEarlierDrawingAsksFirst) {
    // A value in A2 marks a drawing already on the sheet. The Cancel must come before the first
    // drawing call, so not even the check has run.
    store().range(u"A2").setValue(4);
    FormalDinner& f = loadedFormal();
    f.clickCell(1);
    prompt.answer(Answer::Cancel);
    f.tableLayout();
    EXPECT_EQ(prompt.messageTexts().back(), texts::kFormalLayoutConfirm);
    EXPECT_TRUE(drawing.calls.isEmpty());
}

TEST_F(FormalDinnerTest, AFailedStoreStopsBothCommands) {
    for (bool layout : {true, false}) {
        SCOPED_TRACE(layout ? "layout" : "seat-input sheet");
        // Each run builds its own controller and view, because the failure closes the window and
        // the closings are counted for each run.
        FormalDinnerCollaborators c = tableplan_testing::formalCollaborators(drawing);
        c.buildSeatSheet = [this](const FormalDinnerRun& run) {
            runs.push_back(run);
        };
        c.appendHistory = [this](const QString& line) {
            history << line;
        };
        FormalDinner f(bindings, shared, c);
        FormalView windowOfThisRun;
        f.setView(&windowOfThisRun);
        ASSERT_TRUE(f.load());
        f.clickCell(1);
        // The drawing object serves both runs, so the calls recorded so far would mix with those
        // of this one.
        drawing.calls.clear();
        // The first sheet, where the store writes its count, goes before the command runs.
        std::shared_ptr<xl::Worksheet> first = edited->sheet(kKihonWedding.toString());
        first->deleteSheet();
        if (layout) {
            prompt.answer(Answer::Ok);
            f.tableLayout();
            // The check and the clear come before the store, so both have run when it fails, but
            // nothing is drawn.
            EXPECT_EQ(drawing.calls, (QStringList{u"check"_s, u"clear"_s}));
        } else {
            // The seat-input command asks before it begins, so it needs one answer more than the
            // layout: one for the question and one for the failure message.
            prompt.answer(Answer::Ok).answer(Answer::Ok);
            f.generateSeatSheet();
            EXPECT_TRUE(runs.empty()) << "no generation after a failed store";
        }
        EXPECT_TRUE(history.isEmpty());
        EXPECT_EQ(prompt.messageTexts().back(), texts::kEditedFileFailed);
        EXPECT_EQ(windowOfThisRun.closed, 1);
        EXPECT_TRUE(windowOfThisRun.commandsEnabled);
        // The next run finds its first sheet again.
        auto restored = edited->addSheet(edited->sheet(1).get(), nullptr, kKihonWedding.toString());
        restored->range(u"I19").setValue(10);
    }
}

TEST_F(FormalDinnerTest, TheGeneratorGetsTheGridAndEndsWithThePageAndTheHistory) {
    storeTable(1, 1);
    // The count of the earlier generation. The command has to read it before its own store writes
    // 3 to the same cell, as the run receives it as the previous count.
    sheet(kKihonWedding).range(u"I18").setValue(1);
    FormalDinner& f = loadedFormal();
    f.clickCell(20);
    f.clickCell(11);
    // Set after the load, so that the eight seats choose the page row and appear in the history
    // line.
    shared.seatsPerTable = 8;
    xl::Worksheet& venue = sheet(kShikijo);
    venue.range(u"A84").setValue(1);
    venue.range(u"C86").setValue(2.54); // 8 seats: row 8 / 2 + 82
    venue.range(u"G86").setValue(80);
    venue.range(u"H86").setLiteral(u"横"_s);
    prompt.answer(Answer::Ok);
    f.generateSeatSheet();
    ASSERT_EQ(runs.size(), 1u);
    // Number, row and column of each table, in the order of placing: cell 20 is row 3, column 2,
    // and cell 11 is row 2, column 2.
    EXPECT_EQ(runs[0].tables, (std::vector<FormalDinnerTable>{{1, 1, 1}, {2, 3, 2}, {3, 2, 2}}));
    EXPECT_EQ(runs[0].previousTableCount, 1);
    EXPECT_EQ(history, QStringList{u"正餐型レイアウトを描画しました。・ﾃｰﾌﾞﾙ数:3　椅子の数:8"_s});
    xl::PageSetup page = sheet(kSekifuda).pageSetup();
    // The sheet gives the margin in centimetres and the page takes points: 2.54 cm is one inch, or
    // 72 points.
    EXPECT_DOUBLE_EQ(page.topMargin(), 72);
    EXPECT_EQ(page.zoom(), 80);
    EXPECT_EQ(page.orientation(), xl::PageOrientation::Landscape);
    EXPECT_TRUE(formalView.commandsEnabled);
}

TEST_F(FormalDinnerTest, CancelAtTheQuestionsChangesNothing) {
    storeTable(1, 1);
    FormalDinner& f = loadedFormal();
    prompt.answer(Answer::Cancel);
    f.generateSeatSheet();
    EXPECT_TRUE(runs.empty());
    // The Cancel comes before the store, so the table count was not written either.
    EXPECT_EQ(at(kKihonWedding, u"I18").toString(), QString());
    prompt.answer(Answer::Cancel);
    f.initialise();
    EXPECT_EQ(f.tableCount(), 1);
    // OK, then Cancel at the second question: the grid and K2:R2 are emptied, the rows stay.
    prompt.answer(Answer::Ok).answer(Answer::Cancel);
    f.initialise();
    EXPECT_EQ(f.tableCount(), 0);
    EXPECT_TRUE(at(kTblZokusei, u"K2").toString().isEmpty());
    // K6 is the row of table 1, which only the second Ok would empty.
    EXPECT_EQ(at(kTblZokusei, u"K6"), xl::Value(1));
    EXPECT_TRUE(formalView.commandsEnabled);
}

TEST_F(FormalDinnerTest, TheInitialiseClearsTheSheetsAndEveryBlockName) {
    storeTable(1, 1);
    // The numbers leave a gap at 4 and jump to 122, so a deletion that stopped at the first
    // missing name or counted only as far as the grid's 135 cells from a shorter list would be
    // noticed.
    for (int t : {1, 2, 3, 5, 122})
        nameBlock(u"TblArea%1"_s.arg(t), 19, 3 + t);
    sheet(kSekiji).range(u"D30").setValue(7);
    sheet(kSekifuda).range(u"A5").setValue(7);
    FormalDinner& f = loadedFormal();
    prompt.answer(Answer::Ok).answer(Answer::Ok);
    f.initialise();
    EXPECT_TRUE(at(kSekiji, u"D30").isEmpty());
    EXPECT_TRUE(at(kSekifuda, u"A5").isEmpty());
    for (int t : {1, 2, 3, 5, 122})
        EXPECT_FALSE(edited->names().find(u"TblArea%1"_s.arg(t))) << t;
    // The totals are drawn again after the clearing.
    EXPECT_TRUE(drawing.calls.contains(u"totals"_s));
}

TEST_F(FormalDinnerTest, EndAsksOnlyAfterAChangeAndReleasesBoth) {
    FormalDinner& f = loadedFormal();
    EXPECT_TRUE(f.end());
    EXPECT_TRUE(prompt.messageTexts().isEmpty());
    EXPECT_EQ(openerClosed, 1);
    // Loads the same controller a second time after its end, so a reload must also work on a
    // released one.
    FormalDinner& again = loadedFormal();
    again.clickCell(4);
    // Here Cancel means leaving without storing. One question is all, unlike the arrangement's
    // end(), where a Cancel leads on to the question about the restore.
    prompt.answer(Answer::Cancel);
    EXPECT_TRUE(again.end());
    EXPECT_EQ(prompt.messageTexts(), QStringList{texts::kFormalEndConfirm.toString()});
    EXPECT_TRUE(at(kTblZokusei, u"K2").toString().isEmpty()) << "nothing stored after Cancel";
}

// Needs no workbook, so it does without the fixture. The 9 columns and 15 rows give the 135 cells
// that the store and the loading tests rely on.
TEST(FormalDinnerPlanTest, TheParameterSetIsTheStaggeredGridWithoutLinksOrMoves) {
    const PlanParameters plan = formalDinnerPlan();
    EXPECT_EQ(plan.formName, u"FrmTblPlan2"_s);
    EXPECT_EQ(plan.caption, u"【正餐型レイアウト用】　テーブルの配置設定"_s);
    EXPECT_EQ(plan.grid.columns, 9);
    EXPECT_EQ(plan.grid.rows, 15);
    EXPECT_EQ(plan.twips.rowShift, 405);
    EXPECT_EQ(plan.twips.rowTops.back(), 6555);
    EXPECT_FALSE(plan.commands.recover);
    EXPECT_FALSE(plan.busyButtons.contains(u"CommandRenketsu"_s));
}

// Every build fills every part the window reaches: an empty one is refused where the window's
// controller is built.
TEST_F(FormalDinnerTest, AnEmptyCollaboratorIsRefusedWhereTheWindowIsBuilt) {
    using Emptied = void (*)(FormalDinnerCollaborators&);
    // Each entry empties a single part of an otherwise complete set. The lambdas capture nothing
    // and so convert to the plain function pointer.
    const std::pair<const char*, Emptied> cases[] = {
        {"drawing",
         [](FormalDinnerCollaborators& c) {
             c.drawing = nullptr;
         }},
        {"seat-input sheet",
         [](FormalDinnerCollaborators& c) {
             c.buildSeatSheet = {};
         }},
        {"design dialog",
         [](FormalDinnerCollaborators& c) {
             c.openDesignDialog = {};
         }},
        {"spacing guide",
         [](FormalDinnerCollaborators& c) {
             c.openSpacingGuide = {};
         }},
        {"opener",
         [](FormalDinnerCollaborators& c) {
             c.closeOpener = {};
         }},
        {"arrangement list",
         [](FormalDinnerCollaborators& c) {
             c.selectFormalArrangement = {};
         }},
        {"history",
         [](FormalDinnerCollaborators& c) {
             c.appendHistory = {};
         }},
    };
    // The complete set must be accepted first; otherwise the exceptions below would not show that
    // the emptied part caused them.
    EXPECT_NO_THROW(
        FormalDinner(bindings, shared, tableplan_testing::formalCollaborators(drawing)));
    for (const auto& [part, empty] : cases) {
        // A fresh set for each case, since the last one was changed and then moved from.
        FormalDinnerCollaborators c = tableplan_testing::formalCollaborators(drawing);
        empty(c);
        EXPECT_THROW(FormalDinner(bindings, shared, std::move(c)), std::invalid_argument) << part;
    }
}

} // namespace

} // namespace tableplan_testing
