// The simulation's road through the arrangement dialog: the unasked generation at the first
// activation after a layout import, and the two exits "次へ" and "ｷｬﾝｾﾙ・戻る".

#include "features/tableplan/Arrangement.h"
#include "features/tableplan/SimulationTexts.h"
#include "ui/kit/Services.h"
#include "workbook/binding/Bindings.h"
#include "xl/model/Worksheet.h"

#include <exception>

namespace tableplan {

namespace {

void simulationExitStep(const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception&) {
        // A courtesy of the exit: the next step runs all the same.
    }
}

} // namespace

void Arrangement::activated() {
    if (!parameters_.generateAfterImport || !generationPending_)
        return;
    generationPending_ = false;
    if (layoutImported_)
        generateSeatSheet();
}

Arrangement::NextRoad Arrangement::next() {
    simulationExitStep([&] { edited(binding::Sheet::Sekiji).activate(); });
    simulationExitStep(collaborators_.hideStatusWindow);
    if (grid_.placedCount() <= 0) {
        warn(texts::kNoLayoutForNext);
        return NextRoad::Stays;
    }
    // A failed save has shown its message. The dialog ends all the same, but back to the
    // wizard: the ranking window would rank an arrangement other than the one on the grid.
    const bool saved = save();
    simulationExitStep([&] { bindings_.hensyuuFileNothing(); });
    simulationExitStep([&] { bindings_.iniFileNothing(); });
    return saved ? NextRoad::GoesOn : NextRoad::Ends;
}

bool Arrangement::cancelAndReturn() {
    if (ask(texts::kCancelConfirm, ui::Buttons::YesNo, parameters_.informationIcon) !=
        ui::Answer::Yes)
        return false;
    recoverCancel_ = false;
    recoverSilent_ = true;
    const bool restored = recover();
    recoverSilent_ = false;
    if (recoverCancel_)
        return false;
    // A restore that failed has reported itself and left the changes on the grid, which the
    // planner cancelled: nothing is saved. A restored arrangement is saved, whatever became of
    // the rebuilt sheet; a failing save reports itself. Either way the dialog ends.
    if (restored)
        save();
    return true;
}

} // namespace tableplan
