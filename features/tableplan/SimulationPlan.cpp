// The parameter set of the simulation's copy of the arrangement dialog.

#include "features/tableplan/PlanParameters.h"

using namespace Qt::StringLiterals;

namespace tableplan {

PlanParameters simulationPlan() {
    PlanParameters plan = standardPlan();
    plan.formName = u"FrmTblSimSekijiV4"_s;
    plan.caption = u"席次表の配置設定"_s;
    plan.exit = DialogExit::NextOrCancel;
    plan.endCaption = u"次へ"_s;
    // "次へ" goes off with the busy switch and comes back on only while tables are placed;
    // "ｷｬﾝｾﾙ・戻る" goes off and on with the other commands.
    plan.endNeedsTables = true;
    plan.busyButtons << u"CommandCancel"_s;
    // The drawing, the spacing guide, the per-table settings and the link panel stay with the
    // controller but are not offered: the simulation's ranking window draws the layout.
    plan.commands.tableLayout = false;
    plan.commands.spacing = false;
    plan.commands.perTable = false;
    plan.commands.link = false;
    plan.seatSheetEnding = SeatSheetEnding::NextHint;
    plan.captions.stepLabel = u"増分=>"_s;
    plan.sizeFrameName = u"FrameAdjust1"_s;
    plan.generateAfterImport = true;
    return plan;
}

} // namespace tableplan
