// The older arrangement dialog FrmTblPlan1 as a parameter set of the arrangement, the design
// dialog's sizes returned to every dialog that opens it, and the automatic column adjustment as a
// service over the seat-input sheets of a layout, with no dialog at all.

#include "ArrangementFixture.h"
#include "features/tableplan/ArrangementTexts.h"
#include "features/tableplan/ColumnAdjustment.h"
#include "features/tableplan/FrmTblPlan1V4.h"
#include "ui/kit/ControlNames.h"
#include "ui/kit/WindowRegistry.h"
#include "workbook/binding/SheetNames.h"
#include "workbook/tables/AttributeDefaults.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <map>

using namespace Qt::StringLiterals;
using namespace tableplan;
using namespace tableplan_testing;
using binding::names::kSekiji;
using binding::names::kSekijiP2;
using binding::names::kTblZokusei;
using ui::Answer;

namespace {

class OlderPlanTest : public ArrangementTest {
protected:
    ~OlderPlanTest() override {
        ui::windows().unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    Arrangement& open(const PlanParameters& plan, Collaborators c) {
        dialogs_.push_back(std::make_unique<Arrangement>(plan, bindings, shared, std::move(c)));
        dialogs_.back()->setView(&view);
        EXPECT_TRUE(dialogs_.back()->load()) << prompt.messageTexts().join(u"|"_s).toStdString();
        return *dialogs_.back();
    }
    Arrangement& open(const PlanParameters& plan) { return open(plan, collaborators()); }

    // Every cell of the edited workbook, as its formula or its value's text, by sheet and address.
    std::map<QString, QString> cellsOfEditedBook() const {
        std::map<QString, QString> cells;
        for (const auto& book : edited->sheets()) {
            const xl::Range used = book->usedRange();
            for (int r = used.rect().top; r <= used.rect().bottom; ++r)
                for (int c = used.rect().left; c <= used.rect().right; ++c) {
                    const QString formula = book->formulaText(r, c, true);
                    const QString text =
                        formula.isEmpty() ? book->cellValue(r, c).toString() : formula;
                    if (!text.isEmpty())
                        cells[book->name() + u'!' + book->cells(r, c).address(false, false)] = text;
                }
        }
        return cells;
    }

    std::vector<std::unique_ptr<Arrangement>> dialogs_;
};

} // namespace

TEST_F(OlderPlanTest, TheOlderLoadingLeavesTheHeadTableOptionAndCountsLinkedSeats) {
    storeTable(1, 1);
    storeTable(2, 10, 2, 3); // three tables across
    storeTable(3, 30, 7, 3); // a link type the grid does not know
    sheet(binding::names::kKankyou).range(u"D174").setValue(7);
    shared.headTableDrawn = true;
    Arrangement& older = open(olderPlan());
    EXPECT_TRUE(at(kTblZokusei, u"DC1").isEmpty());
    EXPECT_TRUE(at(kTblZokusei, u"DC2").isEmpty());
    EXPECT_TRUE(shared.headTableDrawn) << "TakasagoDraw stays as it was";
    EXPECT_EQ(shared.layoutParams[0].toDouble(), 7.0);
    // Seats: a link counts each of its tables (10 + 3 × 10 + 10), not tables × seats.
    EXPECT_EQ(older.chairCountText(), u" 50");
    EXPECT_EQ(older.grid().table(3).link, tables::LinkType::Single);
    EXPECT_EQ(older.grid().table(3).count, 1);
    EXPECT_EQ(at(kTblZokusei, u"P8"), xl::Value(7)) << "the sheet keeps its values";
    EXPECT_EQ(at(kTblZokusei, u"K501"), at(kTblZokusei, u"K1"));

    // The restore brings the unknown link back as a single table too.
    prompt.answer(Answer::Ok).answer(Answer::No);
    older.recover();
    EXPECT_EQ(older.grid().table(3).link, tables::LinkType::Single);
    EXPECT_EQ(older.chairCountText(), u" 50");

    // The standard dialog writes its option's cells on the same workbook.
    open(standardPlan());
    EXPECT_EQ(at(kTblZokusei, u"DC1"), xl::Value(u"高砂描画"_s));
}

// The older dialog's end saves its row labels as "行 1" and the maxima of O3 and R3 alone, N3
// staying as an earlier save left it; its next loading reads the row flags beneath the labels.
TEST_F(OlderPlanTest, TheOlderSaveLabelsItsRowsWordFirstAndLeavesN3) {
    storeTable(1, 1);
    store().range(u"N3").setFormulaR1C1(u"=MAX(R[3]C:R[20]C)"_s);
    Arrangement& older = open(olderPlan());
    older.clickBox(40); // grid row 5, column 4
    older.toggleRowShift(15);
    prompt.answer(Answer::Ok);
    ASSERT_TRUE(older.end());
    EXPECT_EQ(at(kTblZokusei, u"U1"), xl::Value(u"行 1"_s));
    EXPECT_EQ(at(kTblZokusei, u"AI1"), xl::Value(u"行 15"_s));
    EXPECT_EQ(store().range(u"N3").formulaR1C1(), u"=MAX(R[3]C:R[20]C)");
    EXPECT_EQ(store().range(u"R3").formulaR1C1(), u"=MAX(R[3]C:R[5]C)");
    EXPECT_EQ(at(kTblZokusei, u"O3"), xl::Value(4));
    EXPECT_EQ(at(kTblZokusei, u"AI2"), xl::Value(u"1"_s));

    Arrangement& again = open(olderPlan());
    EXPECT_TRUE(again.grid().rowShifted(15));
    EXPECT_FALSE(again.grid().rowShifted(1));
    EXPECT_EQ(again.grid().tableCount(), 2);
}

// The layout command: the older dialog always draws the head table and never re-applies the
// chairs' captions; the standard one follows its option and the seat numbers.
TEST_F(OlderPlanTest, TheOlderLayoutDrawsTheHeadTableAlwaysAndNeverTheChairCaptions) {
    storeTable(1, 1);
    const struct {
        const char* name;
        PlanParameters plan;
        bool headTableTicked;
        QStringList calls;
        ui::Icon question;
    } cases[] = {
        {"standard, head table off",
         standardPlan(),
         false,
         {u"check"_s, u"clear"_s, u"guests"_s, u"chairs"_s},
         ui::Icon::Information},
        {"standard, head table on",
         standardPlan(),
         true,
         {u"check"_s, u"clear"_s, u"head"_s, u"guests"_s, u"chairs"_s},
         ui::Icon::Information},
        {"older",
         olderPlan(),
         false,
         {u"check"_s, u"clear"_s, u"head"_s, u"guests"_s},
         ui::Icon::Exclamation},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Arrangement& a = open(c.plan);
        if (c.plan.headTableOption)
            a.setHeadTableTicked(c.headTableTicked);
        shared.seatNumbersShown = 1;
        drawing.calls.clear();
        prompt.clear();
        prompt.answer(Answer::Ok).answer(Answer::Ok); // the question, the end
        a.tableLayout();
        EXPECT_EQ(drawing.calls, c.calls);
        ASSERT_FALSE(prompt.records().empty());
        EXPECT_EQ(prompt.records().front().icon, c.question);
    }
}

TEST_F(OlderPlanTest, TheOlderWindowHasNoHeadTableOptionAndItsOwnCaptions) {
    auto& w = ui::windows().load<FrmTblPlan1V4>(olderPlan(), bindings, shared, collaborators());
    ASSERT_TRUE(w.loadArrangement());
    EXPECT_EQ(w.objectName(), u"FrmTblPlan1");
    EXPECT_EQ(w.windowTitle(), u"テーブルの配置設定");
    for (QString absent : {u"CheckTakasago"_s, u"LabelTakasagoDisp"_s, u"LabelDispTblDrawCnt"_s})
        EXPECT_EQ(w.findChild<QWidget*>(absent), nullptr) << absent.toStdString();
    EXPECT_EQ(w.findChild<QPushButton*>(u"CommandLayoutCreate2"_s)->text(), u"「3.席次入力」ｼｰﾄ");
    EXPECT_EQ(w.findChild<QLabel*>(u"Frame9Caption"_s)->text(), u"高砂");
    EXPECT_EQ(w.findChild<QLabel*>(u"LabelLayoutMessage"_s)->text(),
              u"テーブルレイアウトを\n描画中です！！\nしばらくお待ちください．．．");
    // The drawing's count has no label to go to: every label keeps its text.
    w.showDrawingProgress(7);
    for (QLabel* label : w.findChildren<QLabel*>())
        EXPECT_NE(label->text(), u"7") << label->objectName().toStdString();
}

// The design dialog returns its boxes' texts to whichever dialog opened it; without a decision the
// stored sizes stay shown.
TEST_F(OlderPlanTest, TheDesignDialogsSizesReturnToTheDialogThatOpenedIt) {
    for (auto plan : {&standardPlan, &largeGridPlan, &olderPlan}) {
        const PlanParameters parameters = plan();
        SCOPED_TRACE(parameters.formName.toStdString());
        Collaborators decided = collaborators();
        decided.openDesignDialog = [this] {
            store().range(u"Q2").setValue(3.4);
            store().range(u"R2").setValue(14.5);
            shared.designedSizes = tables::DesignedSizes{u"3.40"_s, u"14.50"_s};
        };
        Arrangement& a = open(parameters, decided);
        a.openDesign();
        EXPECT_EQ(a.columnWidthText(), u"3.40");
        EXPECT_EQ(a.rowHeightText(), u"14.50");
        EXPECT_FALSE(shared.designedSizes) << "taken by the opener";

        Collaborators cancelled = collaborators();
        cancelled.openDesignDialog = [] {
        };
        Arrangement& b = open(parameters, cancelled);
        shared.designedSizes = tables::DesignedSizes{u"9.99"_s, u"99.99"_s}; // left from elsewhere
        b.openDesign();
        EXPECT_EQ(b.columnWidthText(), u"3.4");
        EXPECT_EQ(b.rowHeightText(), u"14.5");
    }
}

// The column adjustment sets every seat-input sheet of the layout and stores the sizes once.
TEST_F(OlderPlanTest, TheColumnAdjustmentSizesEverySheetOfTheLayout) {
    xl::Worksheet& page2 = *edited->addSheet(nullptr, &sheet(kSekiji), kSekijiP2.toString());
    bindings.hensyuuFileSet();
    ColumnAdjustmentSettings settings;
    settings.sheets = {{binding::Sheet::Sekiji, u"C:IV"_s}, {binding::Sheet::SekijiP2, u"C:Z"_s}};
    const AppliedSizes applied = adjustSeatSheetColumns(bindings.edited, 23, settings);
    EXPECT_EQ(applied.columnWidth, u"3.79");
    for (xl::Worksheet* seats : {&sheet(kSekiji), &page2}) {
        EXPECT_NEAR(seats->columnWidth(3), 3.79, 0.01) << seats->name().toStdString();
        EXPECT_NEAR(seats->rowHeight(3), 13.6, 0.01);
        EXPECT_NEAR(seats->rowHeight(65536), 13.6, 0.01);
    }
    EXPECT_NEAR(page2.columnWidth(27), page2.standardWidth(), 1e-9) << "beyond its columns";
    EXPECT_EQ(edited->activeSheet()->name(), kSekiji.toString()) << "the first sheet ends active";
    EXPECT_EQ(at(kTblZokusei, u"Q2"), xl::Value(u"3.79"_s));

    // A page sheet that is not bound fails before any sheet is sized.
    store().range(u"Q2").clearContents();
    settings.sheets.push_back({binding::Sheet::SekijiP3, u"C:IV"_s});
    EXPECT_THROW(adjustSeatSheetColumns(bindings.edited, 40, settings), std::exception);
    EXPECT_TRUE(at(kTblZokusei, u"Q2").isEmpty());
    EXPECT_NEAR(sheet(kSekiji).columnWidth(3), 3.79, 0.01);
}

// As the guest check runs it: no adjustment up to 22 characters, the sizes of the rule from 23,
// and nothing else of the workbook changes; no arrangement dialog is made.
TEST_F(OlderPlanTest, TheCheckAdjustsLongTitlesAloneWithNoDialog) {
    shared.titleColumn = 12;
    xl::Worksheet& guests = sheet(binding::names::kSyoutai);
    guests.range(u"B4").setLiteral(u"田中"_s);
    store().range(u"Q2").setLiteral(u"3.50"_s);
    store().range(u"R2").setLiteral(u"13.47"_s);
    bindings.hensyuuFileSet();
    const struct {
        int length;
        const char* width;  // empty: nothing adjusted
        const char* height; // empty: the rows keep their height
    } cases[] = {
        {10, "", ""}, {11, "", ""}, {22, "", ""}, {23, "3.79", "13.60"}, {40, "6.26", "13.60"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        store().range(u"Q2").setLiteral(u"3.50"_s);
        store().range(u"R2").setLiteral(u"13.47"_s);
        sheet(kSekiji).rows(u"3:65536").setRowHeight(13.47);
        sheet(kSekiji).columns(u"C:IV").setColumnWidth(3.5);
        guests.range(u"L4").setLiteral(QString(c.length, u'長'));
        std::map<QString, QString> before = cellsOfEditedBook();
        const int longest = longestSeatedTitle(guests, shared.titleColumn);
        if (longest > 22)
            adjustSeatSheetColumns(bindings.edited, longest);
        std::map<QString, QString> after = cellsOfEditedBook();
        const QString width = QString::fromLatin1(c.width);
        const QString height = QString::fromLatin1(c.height);
        EXPECT_EQ(at(kTblZokusei, u"Q2"), xl::Value(width.isEmpty() ? u"3.50"_s : width));
        EXPECT_EQ(at(kTblZokusei, u"R2"), xl::Value(height.isEmpty() ? u"13.47"_s : height));
        EXPECT_NEAR(sheet(kSekiji).columnWidth(5), width.isEmpty() ? 3.5 : width.toDouble(), 0.01);
        EXPECT_NEAR(sheet(kSekiji).rowHeight(100), height.isEmpty() ? 13.47 : height.toDouble(),
                    0.01);
        for (auto* cells : {&before, &after})
            for (QString stored : {u"8.ﾃｰﾌﾞﾙ属性!Q2"_s, u"8.ﾃｰﾌﾞﾙ属性!R2"_s})
                cells->erase(stored);
        EXPECT_EQ(after, before) << "nothing else is written";
    }
    EXPECT_EQ(ui::windows().find<FrmTblPlan1V4>(), nullptr);
}

namespace {

// The adjustment on a workbook arranged on the large grid beyond nine grid columns sizes every
// column its generator sized (C:YN); within nine, the standard columns.
TEST_F(OlderPlanTest, TheAdjustmentSizesTheColumnsOfTheStoredArrangement) {
    bindings.hensyuuFileSet();
    for (const auto& [widest, last] : {std::pair{12, 664}, std::pair{9, 256}}) {
        SCOPED_TRACE(widest);
        sheet(kSekiji).columns(u"C:YN").setColumnWidth(3.5);
        store().range(u"R3").setValue(double(widest));
        const double beyond = sheet(kSekiji).columnWidth(last + 1);
        adjustSeatSheetColumns(bindings.edited, 23);
        EXPECT_NEAR(sheet(kSekiji).columnWidth(3), 3.79, 0.01);
        EXPECT_NEAR(sheet(kSekiji).columnWidth(last), 3.79, 0.01);
        EXPECT_NEAR(sheet(kSekiji).columnWidth(last + 1), beyond, 0.01);
    }
}

// FrmTblPlan1 gives a vertical link of two-seat tables the shape its thresholds give, where the
// standard dialog keeps it round.
TEST_F(OlderPlanTest, AVerticalLinkOfTwoSeatTablesFollowsTheThresholds) {
    sheet(binding::names::kKihonWedding).range(u"I19").setValue(2);
    storeTable(1, 1, 3, 3);
    for (const auto& [plan, shape] : {std::pair{standardPlan(), tables::shapes::kRound},
                                      std::pair{olderPlan(), tables::shapes::kRectangle}}) {
        SCOPED_TRACE(plan.formName.toStdString());
        Arrangement& a = open(plan);
        a.initTableAttributes();
        EXPECT_EQ(shared.tables[1].shape, shape.toString());
    }
}

// The head-table row height and the gift summary's font size: each box's own message for a value
// no row or font takes, and the dialog's failure message, not a box's, when the workbook fails.
TEST_F(OlderPlanTest, TheHeadRowsChangeNamesTheFaultyBoxOrTheFailedWorkbook) {
    Arrangement& a = open(standardPlan());
    const struct {
        const char* height;
        const char* font;
        QStringView message;
    } cases[] = {{"410", "9", texts::kHeadRowsNotANumber},
                 {"20", "410", texts::kSummaryFontNotANumber},
                 {"20", "x", texts::kSummaryFontNotANumber},
                 {"9", "9", texts::kHeadRowsTooLow}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.height + std::string("/") + c.font);
        prompt.clear();
        prompt.answer(Answer::Ok);
        a.setHeadRowsText(QString::fromLatin1(c.height));
        a.setSummaryFontText(QString::fromLatin1(c.font));
        a.headRowsChange();
        EXPECT_EQ(prompt.messageTexts(), QStringList{c.message.toString()});
    }
    // A workbook closed under the dialog: the failure is reported as the workbook's.
    prompt.clear();
    prompt.answer(Answer::Ok);
    a.setHeadRowsText(u"20"_s);
    a.setSummaryFontText(u"9"_s);
    edited->close(false);
    a.headRowsChange();
    EXPECT_EQ(prompt.messageTexts(), QStringList{texts::kEditedFileFailed.toString()});
}

} // namespace
