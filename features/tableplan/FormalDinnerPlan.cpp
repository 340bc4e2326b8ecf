#include "features/tableplan/FormalDinnerTexts.h"
#include "features/tableplan/PlanParameters.h"

using namespace Qt::StringLiterals;

namespace tableplan {

PlanParameters formalDinnerPlan() {
    PlanParameters plan;
    plan.formName = u"FrmTblPlan2"_s;
    plan.caption = texts::kFormalCaption.toString();
    // The command buttons CmdEnabledOff switches; the grid and the increment options stay on.
    plan.busyButtons = {u"CommandAllClear"_s,
                        u"CommandTblLayout"_s,
                        u"CommandLayoutCreate2"_s,
                        u"CommandTblLayoutDisp"_s,
                        u"CommandEnd"_s,
                        u"CommandDesignChange"_s,
                        u"CmdColummUp"_s,
                        u"CmdColummDown"_s,
                        u"CmdRowUp"_s,
                        u"CmdRowDown"_s};
    // No head-table cell, link, insert, move, restore or row-shift commands.
    plan.commands.recover = false;
    plan.commands.perTable = false;
    plan.commands.formCycle = false;
    GridTwips& t = plan.twips;
    t.boxWidth = 830;
    t.boxHeight = 450;
    t.firstLeft = 45; // the even rows; the odd rows stand 405 twips right
    t.columnPitch = 825;
    t.rowShift = 405;
    t.rowTops = {450,  885,  1320, 1755, 2190, 2625, 3060, 3495,
                 3930, 4365, 4800, 5250, 5685, 6120, 6555};
    t.windowWidth = 8040;
    t.windowHeight = 8670;
    plan.fixedTwoSeatCardPage = false;
    return plan;
}

} // namespace tableplan
