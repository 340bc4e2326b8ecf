#include "features/maintenance/MasterEnd.h"

#include "features/maintenance/MaintenanceTexts.h"
#include "features/maintenance/MasterSession.h"
#include "ui/kit/Prompt.h"
#include "workbook/binding/Bindings.h"
#include "workbook/binding/ProtectionShapes.h"
#include "xl/core/Error.h"
#include "xl/model/Worksheet.h"

namespace maintenance {

bool askToSave(ui::Prompt& prompt) {
    return prompt.message(
               {ui::joinLines({texts::kSaveQuestion1.toString(), texts::kSaveQuestion2.toString()}),
                ui::Buttons::OkCancel, ui::Icon::Information}) == ui::Answer::Ok;
}

void masterLost(ui::Prompt& prompt) {
    prompt.message(
        {ui::joinLines({texts::kMasterClosed.toString(), QString(), texts::kStartAgain.toString()}),
         ui::Buttons::Ok, ui::Icon::Exclamation});
}

bool closeMaster(MasterSession& session, binding::Sheet protectAgain, bool save,
                 ui::Prompt& prompt) {
    binding::Bindings& bindings = session.bindings();
    bool saved = false;
    bool failed = false;
    try {
        if (save)
            bindings.master.sheet(protectAgain)
                .protect(binding::releaseProtection(bindings.version));
        session.close(save);
        saved = save;
    } catch (const xl::Error&) {
        failed = save;
    }
    try {
        bindings.orgFileNothingMent();
    } catch (const xl::Error&) {
        // The release of a closed master only drops its handles.
    }
    if (failed)
        masterLost(prompt);
    return saved;
}

} // namespace maintenance
