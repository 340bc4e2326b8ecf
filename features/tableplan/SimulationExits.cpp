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

bool Arrangement::next() {
    simulationExitStep([&] { edited(workbook::Sheet::Sekiji).activate(); });
    if (collaborators_.hideStatusWindow)
        simulationExitStep(collaborators_.hideStatusWindow);
    if (grid_.placedCount() <= 0) {
        warn(texts::kNoLayoutForNext);
        return false;
    }
    // A failed save has shown its message; the dialog stays so that nothing goes on unsaved.
    if (!save())
        return false;
    simulationExitStep([&] { bindings_.hensyuuFileNothing(); });
    simulationExitStep([&] { bindings_.iniFileNothing(); });
    return true;
}

bool Arrangement::cancelAndReturn() {
    if (ask(texts::kCancelConfirm, ui::Buttons::YesNo, parameters_.informationIcon) !=
        ui::Answer::Yes)
        return false;
    const int failuresBefore = failures_;
    recoverCancel_ = false;
    recoverSilent_ = true;
    recover();
    recoverSilent_ = false;
    if (recoverCancel_)
        return false;
    // The restore is all or nothing: after a failure of it or of the rebuilt sheet nothing more
    // is saved, and the dialog stays for another try.
    if (failures_ != failuresBefore)
        return false;
    return save();
}

} // namespace tableplan
