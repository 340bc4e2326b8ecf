#include "features/tableplan/PlanParameters.h"

using namespace Qt::StringLiterals;

namespace tableplan {

PlanParameters standardPlan() {
    PlanParameters plan;
    plan.busyButtons = {u"CommandAllClear"_s,      u"CommandLayoutCreate"_s,
                        u"CommandTblLayout"_s,     u"CommandLayoutCreate2"_s,
                        u"CommandTblLayoutDisp"_s, u"CommandOK"_s,
                        u"CommandDesignChange"_s,  u"CmdColummUp"_s,
                        u"CmdColummDown"_s,        u"CmdRowUp"_s,
                        u"CmdRowDown"_s,           u"CommandTblLayoutKobetu"_s,
                        u"CommandInsert"_s,        u"CommandRenketsu"_s,
                        u"CommandRecover"_s};
    return plan;
}

} // namespace tableplan
