#include "features/maintenance/MaintenanceMenu.h"

#include "features/maintenance/FrmMastSymbols.h"
#include "features/maintenance/MaintenanceTexts.h"
#include "features/maintenance/SymbolEditor.h"
#include "ui/kit/Prompt.h"
#include "ui/kit/Services.h"
#include "ui/kit/WindowRegistry.h"

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace maintenance {

MaintenanceMenu::MaintenanceMenu(MenuContext context, MenuCollaborators collaborators,
                                 ui::Prompt& prompt)
    : context_(std::move(context))
    , collaborators_(std::move(collaborators))
    , prompt_(prompt) {
    const MenuCollaborators& c = collaborators_;
    if (!c.masterDates || !c.oldMasterImport || !c.environmentSettings || !c.masterGuestRows ||
        !c.historyClear || !c.masterIntoEdited || !c.masterFormats || !c.customise)
        throw std::invalid_argument("the maintenance menu was given an empty item");
}

std::unique_ptr<MasterSession> MaintenanceMenu::openMaster() {
    auto session = MasterSession::open(context_.bindings, context_.masterPath, context_.display);
    if (!session)
        prompt_.message({ui::joinLines({texts::kMasterInUse1.toString(), QString(),
                                        texts::kMasterInUse2.toString()}),
                         ui::Buttons::Ok, ui::Icon::Exclamation});
    return session;
}

void MaintenanceMenu::withMaster(const std::function<void(MasterSession&)>& item) {
    if (const auto session = openMaster())
        item(*session);
    // The session's end closes whatever the item left open and drops the instance.
}

void MaintenanceMenu::symbolEditor(int kind) {
    withMaster([this, kind](MasterSession& session) {
        SymbolEditor editor(SymbolKind(kind), session, context_.passwords, context_.firstGuestRow,
                            context_.flags, prompt_);
        ui::windows().load<FrmMastSymbols>(editor).run();
        if (auto* left = ui::windows().find<FrmMastSymbols>())
            left->unload();
    });
}

void MaintenanceMenu::dishes() {
    symbolEditor(int(SymbolKind::Dish));
}

void MaintenanceMenu::gifts() {
    symbolEditor(int(SymbolKind::Gift));
}

void MaintenanceMenu::venues() {
    symbolEditor(int(SymbolKind::Venue));
}

void MaintenanceMenu::masterDates() {
    withMaster(collaborators_.masterDates);
}

void MaintenanceMenu::masterGuestRows() {
    withMaster(collaborators_.masterGuestRows);
}

bool MaintenanceMenu::hasRights(bool rights) {
    if (!rights)
        prompt_.message({texts::kNoRights.toString(), ui::Buttons::Ok, ui::Icon::Exclamation});
    return rights;
}

void MaintenanceMenu::masterFormats() {
    if (hasRights(context_.extendedRights))
        withMaster(collaborators_.masterFormats);
}

void MaintenanceMenu::customise() {
    if (hasRights(context_.fullRights))
        withMaster(collaborators_.customise);
}

void MaintenanceMenu::environment() {
    collaborators_.environmentSettings();
}

void MaintenanceMenu::oldMasterImport() {
    collaborators_.oldMasterImport();
}

void MaintenanceMenu::historyClear() {
    collaborators_.historyClear();
}

void MaintenanceMenu::masterIntoEdited() {
    collaborators_.masterIntoEdited();
}

bool MaintenanceMenu::end() {
    MaintenanceFlags& flags = context_.flags;
    if (context_.environmentServed && flags.masterChanged()) {
        prompt_.message({ui::joinLines({texts::kMustCopyLine1.toString(), QString(),
                                        texts::kMustCopyLine2.toString() + context_.orgFileName +
                                            texts::kMustCopyLine3.toString(),
                                        texts::kMustCopyLine4.toString(), QString(),
                                        texts::kMustCopyLine5.toString()}),
                         ui::Buttons::Ok, ui::Icon::Exclamation});
        flags.mustRestart = true;
    }
    endOfWork_ = flags.mustRestart;
    return endOfWork_;
}

} // namespace maintenance
