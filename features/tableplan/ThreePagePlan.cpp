// The parameter set of the 27-column arrangement dialog FrmTblPlan1Y27: three pages of 9 × 15
// boxes (cell = (page − 1) × 135 + (row − 1) × 9 + column), tables up to 630.

#include "features/tableplan/PlanParameters.h"

using namespace Qt::StringLiterals;

namespace tableplan {

PlanParameters threePagePlan() {
    PlanParameters plan = standardPlan();
    plan.formName = u"FrmTblPlan1Y27"_s;
    plan.caption = u"テーブルの配置設定　（２７列対応）"_s;
    plan.grid = {9, 15, 630, 3};
    plan.pages = plan.grid.pages;
    plan.store.tableBound = plan.grid.tableBound;

    // The pages stand at Top 820 below their page label and the page buttons; the commands
    // follow the grid in their frame. The window is 9150 high.
    GridTwips& t = plan.twips;
    for (int& top : t.rowTops)
        top += 400;
    t.windowHeight = 9150;
    t.commandFrameTop = 7390;

    PanelPlaces& p = plan.panels;
    p.linkShown = {5100, 4950};
    p.linkCycle = {{5100, 1170}, {800, 1170}, {800, 4950}, {5100, 4950}};
    p.insertShown = {5000, 1035};
    p.layoutMessageShown = {2900, 3555};

    plan.captions.headRowsFrame = u"高砂"_s;
    plan.captions.sizeTips = true;
    plan.captions.numbersWithSignBlank = false;
    plan.saveForm.rowLabels = RowLabelForm::WordNumber;

    // Every question and refusal of this dialog shows the exclamation icon.
    plan.informationIcon = ui::Icon::Exclamation;
    plan.icons.movePending = ui::Icon::Exclamation;
    plan.icons.seatSheetStart = ui::Icon::Exclamation;
    plan.icons.layoutStart = ui::Icon::Exclamation;
    plan.icons.sizeDefaults = ui::Icon::Exclamation;
    plan.icons.layoutOffer = ui::Icon::Exclamation;
    // Two-seat tables take their row of the page table like every other arrangement.
    plan.fixedTwoSeatCardPage = false;
    plan.formWritesRowFlags = false;
    plan.twoSeatDownLinkRound = false;
    plan.insertOffResetsNumber = false;
    plan.cardsClearedToLastCell = true;
    // The wide gift summary closes with its last column's total; a two-row table's name stays
    // the name's formula whatever the seat numbers.
    plan.seatSheetRun.combinationTotals = false;
    plan.seatSheetRun.numberAfterTwoRowName = false;
    return plan;
}

} // namespace tableplan
