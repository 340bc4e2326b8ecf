#include "app/wiring/SpacingGuideCommand.h"

#include "app/state/SharedState.h"
#include "app/wiring/CommandState.h"
#include "app/wiring/PanelPages.h"
#include "app/wiring/TableDesignCommands.h"
#include "features/drawingsettings/FrmTblGuideSekiji.h"
#include "ui/kit/WindowRegistry.h"

using namespace Qt::StringLiterals;

namespace app::wiring {

void openSpacingGuide(ProgramState& state, CommandState& commands) {
    // The drawing's values may have taken the stored spacing: the panels show them to the guide.
    showSimplePage(commands.panels, commands.pages.simple);

    tables::SharedArrangement& shared = commands.arrangement;
    drawingsettings::HeadTableSpacing head;
    head.startY = shared.headTableStartY;
    head.gap = shared.head.gap;
    head.startX = shared.head.startX;
    head.spaceX = shared.head.spacingX;
    head.spaceY = shared.head.spacingY;
    head.width = shared.head.width;
    head.depth = shared.head.depth;
    head.chairs = shared.head.chairs;
    head.tableColor = shared.head.tableColor;
    head.chairColor = shared.head.chairColor;

    const Settings& settings = state.settings;
    const auto palette = [&](int number) {
        return number >= 1 && number <= int(settings.colorTable.size())
                   ? settings.colour(number).value
                   : QString();
    };
    auto& guide = ui::windows().load<drawingsettings::FrmTblGuideSekiji>(
        state.bindings, commands.panels, head,
        drawingsettings::SpacingGuide::Context{palette(settings.takaTblColorNo),
                                               palette(settings.takaChairColorNo)},
        [&state, &commands](drawingsettings::GuidePalette which) {
            return openColorPalette(state, commands,
                                    which == drawingsettings::GuidePalette::Table
                                        ? PaletteChoice::Table
                                        : PaletteChoice::Chair);
        });
    guide.showModal();

    shared.headTableStartY = head.startY;
    shared.head.gap = head.gap;
    shared.head.startX = head.startX;
    shared.head.spacingX = head.spaceX;
    shared.head.spacingY = head.spaceY;
    shared.head.width = head.width;
    shared.head.depth = head.depth;
    shared.head.tableColor = head.tableColor;
    shared.head.chairColor = head.chairColor;
    commands.pages = pagesOf(commands.panels, commands.pages);
}

} // namespace app::wiring
