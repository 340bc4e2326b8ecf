#include "app/wiring/TableDesignCommands.h"

#include "app/state/SharedState.h"
#include "app/wiring/CommandState.h"
#include "app/wiring/GuidePictures.h"
#include "features/drawingsettings/DrawingPanels.h"
#include "features/layout/Units.h"
#include "features/tabledesign/FrmColorPalette.h"
#include "features/tabledesign/FrmTblDesign.h"
#include "features/tabledesign/FrmTblPlanEX1.h"
#include "ui/kit/Prompt.h"
#include "ui/kit/Services.h"
#include "ui/kit/WindowRegistry.h"
#include "ui/kit/WindowTexts.h"
#include "workbook/binding/Bindings.h"
#include "workbook/numbers/PanelNumbers.h"
#include "xl/model/Worksheet.h"

#include <exception>

using binding::Sheet;

namespace app::wiring {

void openDesignDialog(ProgramState& state, CommandState& commands) {
    binding::Bindings& bindings = state.bindings;
    tabledesign::DesignSheets sheets;
    try {
        sheets.kihon = bindings.edited.sheet(Sheet::Kihon).shared_from_this();
        sheets.shikijo = bindings.edited.sheet(Sheet::Shikijo).shared_from_this();
        sheets.tables = bindings.edited.sheet(Sheet::TblZokusei).shared_from_this();
        sheets.settings = bindings.environment.sheet(Sheet::Kankyou).shared_from_this();
    } catch (const std::exception&) {
        ui::prompt().message({ui::fileClosedMessage(), ui::Buttons::Ok, ui::Icon::Exclamation});
        return;
    }
    drawingsettings::SeatInputDesign& design = commands.design;
    tabledesign::DesignChoice choice{design.color,       design.rowsPerName,
                                     design.design,      design.templateSet,
                                     design.seatNumbers, commands.pages.simple.chairsPerTable};
    auto& window = ui::windows().load<tabledesign::FrmTblDesign>(std::move(sheets),
                                                                 commands.arrangement, choice);
    window.showModal();
    const bool decided = window.decided();
    if (ui::windows().isLoaded<tabledesign::FrmTblDesign>())
        window.unload();
    if (!decided)
        return;
    design.color = choice.color;
    design.rowsPerName = choice.rowsPerName;
    design.design = choice.design;
    design.templateSet = choice.templateSet;
    design.seatNumbers = choice.seatNumbers;
    commands.pages.simple.chairsPerTable = choice.chairsPerTable;
}

void openPerTableDialog(ProgramState& state, CommandState& commands) {
    binding::Bindings& bindings = state.bindings;
    tabledesign::PerTableSheets sheets;
    try {
        bindings.hensyuuFileSet();
        sheets.tables = bindings.edited.sheet(Sheet::TblZokusei).shared_from_this();
        sheets.summary = bindings.edited.sheet(Sheet::Syukei).shared_from_this();
        sheets.layout = bindings.edited.sheet(Sheet::Layout).shared_from_this();
    } catch (const std::exception&) {
        ui::prompt().message({ui::fileClosedMessage(), ui::Buttons::Ok, ui::Icon::Exclamation});
        return;
    }
    tabledesign::PerTableContext context{layout::unitName(commands.pages.unit),
                                         commands.drawingSettings.headTableName};
    auto& window = ui::windows().load<tabledesign::FrmTblPlanEX1>(
        std::move(sheets), commands.arrangement, std::move(context), guideTablePicture);
    if (window.loadSettings())
        window.showModal();
    if (window.committed())
        commands.drawingSettings.headTableName = window.model().headTableName();
    if (ui::windows().isLoaded<tabledesign::FrmTblPlanEX1>())
        window.unload();
}

std::optional<int> openColorPalette(ProgramState& state, CommandState& commands,
                                    PaletteChoice choice) {
    QStringList texts;
    for (const PaletteColour& colour : state.settings.colorTable)
        texts << colour.value;
    const bool table = choice == PaletteChoice::Table;
    // The general page's colour box holds the number; the drawing takes it from there.
    const auto box = table ? drawingsettings::PanelField::TblColorNoB
                           : drawingsettings::PanelField::ChairColorNoB;
    int& target = table ? commands.pages.general.tableColor : commands.pages.general.chairColor;
    auto& window = ui::windows().load<tabledesign::FrmColorPalette>(tabledesign::ColorPalette(
        table ? tabledesign::PaletteTarget::Table : tabledesign::PaletteTarget::Chair, texts,
        commands.panels.text(box)));
    window.showModal();
    const std::optional<QString> chosen = window.chosen();
    if (ui::windows().isLoaded<tabledesign::FrmColorPalette>())
        window.unload();
    if (!chosen)
        return std::nullopt;
    target = *numbers::wholeNumber16(*chosen);
    commands.panels.setText(box, QString::number(target));
    return target;
}

} // namespace app::wiring
