#include "features/maintenance/ComparisonItems.h"

#include "features/maintenance/Comparison.h"
#include "features/maintenance/FrmMastCompare.h"
#include "features/maintenance/MaintenanceTexts.h"
#include "features/maintenance/MasterSession.h"
#include "ui/kit/Prompt.h"
#include "ui/kit/WindowRegistry.h"
#include "workbook/binding/Bindings.h"
#include "xl/core/Error.h"
#include "xl/model/Application.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

using namespace Qt::StringLiterals;

namespace maintenance {

namespace comparisonitems {

// MastBookReopen: the master of the current mode in the main instance; false after the in-use
// message.
bool reopenMaster(const MenuContext& context, ui::Prompt& prompt) {
    binding::Bindings& bindings = context.bindings;
    std::shared_ptr<xl::Workbook> master;
    if (bindings.mainInstance && masterIsFree(context.masterPath)) {
        try {
            master = bindings.mainInstance->open(context.masterPath);
        } catch (const xl::Error&) {
            master = nullptr;
        }
    }
    if (!master) {
        prompt.message({ui::joinLines({texts::kMasterInUse1.toString(), QString(),
                                       texts::kMasterInUse2.toString()}),
                        ui::Buttons::Ok, ui::Icon::Exclamation});
        return false;
    }
    bindings.master.name = master->name();
    return true;
}

void runComparison(ComparisonKind kind, const MenuContext& context, ui::Prompt& prompt) {
    Comparison comparison(
        {kind, context.bindings, context.passwords, context.flags, context.firstGuestRow}, prompt);
    ui::windows().load<FrmMastCompare>(comparison).run();
    if (auto* left = ui::windows().find<FrmMastCompare>())
        left->unload();
    // The comparison closes what it opened on every road, also when its window failed.
}

} // namespace comparisonitems

std::optional<QString> chooseOldMaster(ui::Prompt& prompt, bool banquetMode,
                                       const QString& startFolder) {
    const QString mask = banquetMode ? u"Festeria(Org*).xls"_s : u"Marivela(Org*).xls"_s;
    const QString files = texts::kExcelFiles.toString();
    return prompt.openFile({texts::kOldReadTitle.toString(),
                            startFolder,
                            {files + u" ("_s + mask + u')', files + u" (*.xls)"_s}});
}

void runOldMasterComparison(const MenuContext& context, ui::Prompt& prompt) {
    binding::Bindings& bindings = context.bindings;
    if (!comparisonitems::reopenMaster(context, prompt)) {
        // The older master was opened for this item only.
        try {
            if (bindings.mainInstance)
                bindings.mainInstance->workbook(bindings.edited.name)->close(false);
        } catch (const xl::Error&) {
            // Already closed.
        }
        return;
    }
    comparisonitems::runComparison(ComparisonKind::OldMaster, context, prompt);
}

void runEditedFileComparison(const MenuContext& context, ui::Prompt& prompt) {
    binding::Bindings& bindings = context.bindings;
    bool edited = false;
    try {
        edited = bindings.hensyuuFileSet();
        if (edited) {
            if (bindings.mainInstance)
                bindings.mainInstance->setScreenUpdating(true);
            bindings.edited.sheet(binding::Sheet::Shikijo).activate();
        }
    } catch (const xl::Error&) {
        edited = false;
    }
    if (!edited) {
        prompt.message({ui::joinLines({texts::kNoEditedFile1.toString(), QString(),
                                       texts::kNoEditedFile2.toString()}),
                        ui::Buttons::Ok, ui::Icon::Exclamation});
        try {
            bindings.hensyuuFileNothing();
        } catch (const xl::Error&) {
            // Nothing was bound.
        }
        return;
    }
    if (!comparisonitems::reopenMaster(context, prompt)) {
        bindings.hensyuuFileNothing();
        return;
    }
    comparisonitems::runComparison(ComparisonKind::EditedFile, context, prompt);
}

} // namespace maintenance
