#include "features/formatupgrade/UpgradeSteps.h"

namespace formatupgrade {

std::span<const UpgradeStep> upgradeSteps() {
    static const UpgradeStep kChain[] = {
        steps::kDeadline,         steps::kGoBetween,      steps::kTitles,
        steps::kStatusMarks,      steps::kRelationList,   steps::kLodgingClasses,
        steps::kManagementFields, steps::kLodgingCount,   steps::kHonorifics,
        steps::kRemarks,          steps::kSettingsBlocks, steps::kFieldLists,
        steps::kGuidanceNote,     steps::kPayeeFields,    steps::kControlCharacter,
        steps::kChildColumn,      steps::kTableNames,
    };
    return kChain;
}

} // namespace formatupgrade
