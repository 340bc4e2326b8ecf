// The older arrangement dialog FrmTblPlan1: the standard dialog's grid, panels and commands
// without the head-table option, with the warning icon on its questions, a save of its own row
// labels and a generator that marks its progress in the title cell.

#include "features/tableplan/PlanParameters.h"

using namespace Qt::StringLiterals;

namespace tableplan {

PlanParameters olderPlan() {
    PlanParameters plan = standardPlan();
    plan.formName = u"FrmTblPlan1"_s;
    plan.headTableOption = false;
    // Its layout command never has the chairs' captions re-applied.
    plan.chairCaptionsAfterLayout = false;
    // Every place-card page reads its row of the page table, two-seat tables' too.
    plan.fixedTwoSeatCardPage = false;
    // A vertical link of two-seat tables takes its shape from the thresholds like any other.
    plan.twoSeatDownLinkRound = false;
    // Its clear empties "4.席札" from A5 to the sheet's last used cell.
    plan.cardsClearedToLastCell = true;

    plan.captions.seatInput = u"「3.席次入力」ｼｰﾄ"_s;
    plan.captions.headRowsFrame = u"高砂"_s;
    plan.captions.layoutMessage =
        u"テーブルレイアウトを\n描画中です！！\nしばらくお待ちください．．．"_s;
    plan.progressTarget.clear(); // its drawing frame has no count label

    // Its save labels the rows "行 1" and leaves N3: only O3 and R3 get their maxima.
    plan.saveForm.rowLabels = RowLabelForm::WordBlankNumber;
    plan.saveForm.gridRowMaximum = false;

    // Where the standard dialog informs, this one warns.
    plan.informationIcon = ui::Icon::Exclamation;
    plan.icons.movePending = ui::Icon::Exclamation;
    plan.icons.seatSheetStart = ui::Icon::Exclamation;
    plan.icons.layoutStart = ui::Icon::Exclamation;
    plan.icons.layoutOffer = ui::Icon::Exclamation;

    SeatSheetRun& run = plan.seatSheetRun;
    run.headTableAlways = true;
    run.banquetLabels = false;
    run.combinationTotals = false;
    run.progressInTitleCell = true;
    run.numberAfterTwoRowName = false;
    return plan;
}

} // namespace tableplan
