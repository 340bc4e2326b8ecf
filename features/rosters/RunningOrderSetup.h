#pragma once

#include "features/rosters/RosterSettings.h"

#include <functional>
#include <memory>

namespace xl {
class Workbook;
}
namespace ui {
class Prompt;
}

namespace rosters {

// What the running-order set-up needs beyond the edited workbook. Every build fills each part:
// the rosters' controller refuses an empty one where it is built (std::invalid_argument).
struct RunningOrderParts {
    // Opens the master of the current mode read-only, in an engine application of its own;
    // fails (xl::Error) when it is missing or cannot be opened.
    std::function<std::shared_ptr<xl::Workbook>(const QString& path)> openMaster;
    // Whether another program holds the master open; such a master is not opened.
    std::function<bool(const QString& path)> masterInUse = [](const QString&) {
        return false;
    };
    // The running-order dialog (FrmTyouhyouShinkouhyou).
    std::function<void()> showRunningOrderDialog;
};

// The (2.1) command on the bound edited workbook: "13.進行表" protected for the user interface
// only, shown, and the running-order dialog opened; or, when the workbook has the placeholder
// "13." instead, after the user agrees, the master's running-order template copied into it
// (formulas, formats, column widths, the heights of rows 1 to 60), renamed and linked to the
// workbook's own "6.式場・料理他" and sheet 1 by the installation's form number. Everything is
// read from the master before the edited workbook changes, and the master is closed on every
// road. Messages go through `prompt`. Returns whether the running-order dialog was reached.
bool setUpRunningOrder(xl::Workbook& edited, const QString& sheet1Name,
                       const RosterSettings& settings, const RunningOrderParts& parts,
                       ui::Prompt& prompt);

} // namespace rosters
