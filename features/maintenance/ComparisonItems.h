#pragma once

#include "features/maintenance/MaintenanceMenu.h"

#include <QString>
#include <optional>

namespace ui {
class Prompt;
}

namespace maintenance {

// FrmOldMastRead: the file dialog in which the older master is chosen, starting in the
// environment workbook's folder; the masters of the mode first, then every ".xls" file. The
// chosen path, or nullopt when the dialog was cancelled.
std::optional<QString> chooseOldMaster(ui::Prompt& prompt, bool banquetMode,
                                       const QString& startFolder);

// (1-5) once the older master is open as the edited file: the master of the current mode opened
// in the main instance beside it and the comparison window FrmMastOldVerSet. Both masters are
// closed when the item ends, the current one saved only when the user said so.
void runOldMasterComparison(const MenuContext& context, ui::Prompt& prompt);

// (2-2): the edited file checked, the master opened beside it and the comparison window
// FrmMastKigouSet. The master is closed unsaved when the item ends; the edited file stays open.
void runEditedFileComparison(const MenuContext& context, ui::Prompt& prompt);

} // namespace maintenance
