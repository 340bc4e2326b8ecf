#pragma once

#include "features/maintenance/MaintenanceFlags.h"
#include "features/maintenance/MasterSession.h"

#include <QString>
#include <functional>

namespace installation {
class SheetPasswords;
}
namespace ui {
class Prompt;
}
namespace binding {
class Bindings;
} // namespace binding

namespace maintenance {

// The items of the menu that open windows of other parts of the program. Those given a master
// session run while the master is open in the maintenance instance and end with it: whatever
// they leave open, the session closes unsaved. Every build fills them all: the menu refuses an
// empty one where it is built (std::invalid_argument).
struct MenuCollaborators {
    std::function<void(MasterSession&)> masterDates;     // (1-4) FrmMastShimebi
    std::function<void()> oldMasterImport;               // (1-5) FrmOldMastRead, FrmMastOldVerSet
    std::function<void()> environmentSettings;           // (1-6) FrmMastEnv
    std::function<void(MasterSession&)> masterGuestRows; // (1-7) FrmMastGuestRowAdd
    std::function<void()> historyClear;                  // (2-1) FrmMastRirekiClear
    std::function<void()> masterIntoEdited;              // (2-2) FrmMastKigouSet
    std::function<void(MasterSession&)> masterFormats;   // (9-1) FrmMastSyoshikiChange
    std::function<void(MasterSession&)> customise;       // (9-2) FrmMastCustomize
};

// What the menu works with.
struct MenuContext {
    binding::Bindings& bindings;
    const installation::SheetPasswords& passwords;
    MaintenanceFlags& flags;
    QString masterPath;    // the master of the current mode: SysFolder + OrgFileName
    QString orgFileName;   // OrgFileName, with its leading "/", for the end's message
    int firstGuestRow = 4; // GuestColNo entry 20
    bool banquetMode = false;
    bool extendedRights = false; // MastRight2: item 9-1
    bool fullRights = false;     // MastRight3: item 9-2
    // The environment workbook is taken from another folder than the installation's own system
    // folder: a changed master must then be copied there by the end of work.
    bool environmentServed = false;
    MasterDisplay display; // shows the maintenance instance's workbook
};

// The maintenance menu without its window (FrmMastMent): its items and its end.
class MaintenanceMenu {
public:
    MaintenanceMenu(MenuContext context, MenuCollaborators collaborators, ui::Prompt& prompt);

    const MenuContext& context() const { return context_; }

    // The items by their buttons.
    void dishes();           // (1-1) RyouriMastCmd
    void gifts();            // (1-2) HikidemonoMastCmd
    void venues();           // (1-3) ShikijouMastCmd
    void masterDates();      // (1-4) ShimebiMastCmd
    void oldMasterImport();  // (1-5) MastInfoCopyCmd
    void environment();      // (1-6) EnvSetCmd
    void masterGuestRows();  // (1-7) MastGuestRowAddCmd
    void historyClear();     // (2-1) MastRirekiClearCmd
    void masterIntoEdited(); // (2-2) MastKigouSetCmd
    void masterFormats();    // (9-1) MastSyoshikiCmd
    void customise();        // (9-2) MastCustomizeCmd

    // "終了": true when the end of work must follow (flgMustRestart), after the message that a
    // changed master must be copied when the environment workbook is served from elsewhere.
    bool end();
    bool endOfWorkRequested() const { return endOfWork_; }

    // MastBookOpen: the master in a new maintenance instance; nullptr after the in-use message.
    std::unique_ptr<MasterSession> openMaster();

private:
    void symbolEditor(int kind);
    void withMaster(const std::function<void(MasterSession&)>& item);
    bool hasRights(bool rights);

    MenuContext context_;
    MenuCollaborators collaborators_;
    ui::Prompt& prompt_;
    bool endOfWork_ = false;
};

} // namespace maintenance
