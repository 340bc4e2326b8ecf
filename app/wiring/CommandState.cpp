#include "app/wiring/CommandState.h"

#include "app/mainwindow/FrmMain.h"
#include "app/state/SharedState.h"
#include "features/layout/Colors.h"
#include "features/layout/DesignerDefaults.h"
#include "ui/kit/Prompt.h"
#include "ui/kit/Services.h"
#include "ui/kit/WindowRegistry.h"
#include "workbook/guests/GuestColumns.h"
#include "xl/core/Error.h"
#include "xl/model/Application.h"
#include "xl/model/Worksheet.h"

using namespace Qt::StringLiterals;

namespace app::wiring {
namespace {

// The guest-list field map's entry of the table number.
constexpr std::size_t kTableNumberEntry = 9;

// The designer defaults as the panels take them (entry 20 is not the panels').
drawingsettings::DesignDefaults panelDefaults(const layout::DesignerDefaults& defaults) {
    drawingsettings::DesignDefaults entries{};
    for (int k = 1; k <= layout::DesignerDefaults::kEntries; ++k)
        entries[std::size_t(k)] = defaults.entry(k);
    return entries;
}

} // namespace

layout::DesignerDefaults installationDefaults(const Settings& settings) {
    layout::DesignerDefaults defaults;
    for (int i = 1; i <= layout::DesignerDefaults::kEntries; ++i)
        defaults.entries[std::size_t(i)] = settings.design(i);
    defaults.paletteColor1 = layout::paletteColor(settings.colour(1).value).value_or(layout::Rgb{});
    defaults.paletteColor2 = layout::paletteColor(settings.colour(2).value).value_or(layout::Rgb{});
    return defaults;
}

mainwindow::FrmMain* mainWindow() {
    return ui::windows().find<mainwindow::FrmMain>();
}

CommandState initialCommandState(const ProgramState& state) {
    const Settings& settings = state.settings;
    CommandState commands;
    const layout::DesignerDefaults defaults = installationDefaults(settings);
    commands.pages = layout::pagesFromDefaults(defaults, {});
    commands.panels.start(panelDefaults(defaults), settings.tblColorNoDef, settings.chairColorNoDef,
                          0, 0);
    layout::DrawingSettings& drawing = commands.drawingSettings;
    for (int n = 1; n <= layout::Palette::kSize; ++n)
        drawing.palette.setValue(n, settings.colour(n).value);
    layout::applyDefaults(defaults, drawing);
    drawing.headTableColor = settings.takaTblColorNo;
    drawing.headChairColor = settings.takaChairColorNo;
    drawing.headTableName = settings.takasagoName;
    drawing.applicationVersion = state.bindings.version;

    commands.standardGuestColumns = settings.guestColMap;
    // HikiSyukeiWidth from the start-up: the arrangement dialogs build the gift summary this wide
    // until the design dialog or a first opening for a workbook changes it.
    commands.arrangement.summaryWidth = settings.hikiSyukeiWidth;

    drawingsettings::SeatInputDesign& design = commands.design;
    design.color = settings.sekijiColor;
    design.rowsPerName = settings.sekijiGyou;
    design.design = settings.sekijiDesign;
    design.templateSet = settings.templateSetNo;
    return commands;
}

bool loadDrawingDefaults(ProgramState& state, CommandState& commands, bool openingRoad) {
    xl::Application& engine = *state.engine.application;
    try {
        engine.setScreenUpdating(false);
        xl::Worksheet& venue = state.bindings.edited.sheet(binding::Sheet::Shikijo);
        const std::optional<layout::WorkbookDefaults> read =
            layout::readWorkbookDefaults(venue, installationDefaults(state.settings), openingRoad);
        if (!read) {
            engine.setScreenUpdating(true);
            return false;
        }
        commands.pages = layout::pagesFromDefaults(read->designer, commands.pages);
        commands.panels.loadDefaults(panelDefaults(read->designer));
        layout::applyDefaults(read->designer, commands.drawingSettings);
        if (const auto& sizes = read->seatInputSizes)
            state.settings.sekijiCellSize = {{{sizes->columnWidth, sizes->rowHeight},
                                              {sizes->columnWidthMaximum, sizes->rowMaximum}}};
        if (openingRoad) {
            state.pathFile.curFieldConfigCode = read->fieldConfigCode;
            state.options.curFormKanriNo = read->formNumber;
        }
        moveGuestColumnsToWorkbook(state, commands);
        return true;
    } catch (const xl::Error& error) {
        ui::prompt().message(
            {ui::joinLines({u"初期設定値の読込み時にエラーが発生しましたので処理を中断します。"_s,
                            QString(), u"エラー番号を確認してください。"_s}),
             ui::Buttons::Ok, ui::Icon::Exclamation});
        ui::prompt().message(
            {error.message() + u" ErrNo.( "_s + QString::number(error.number()) + u" )"_s,
             ui::Buttons::Ok, ui::Icon::Exclamation});
        engine.setScreenUpdating(true);
        return false;
    }
}

bool guestListHasTableNameColumn(const binding::BoundBook& edited, int tableNumberColumn) {
    if (!edited.isBound(binding::Sheet::Syoutai) || tableNumberColumn < 1)
        return false;
    // The column stands where the table number would stand without it.
    return edited.sheet(binding::Sheet::Syoutai).cellValue(3, tableNumberColumn) ==
           xl::Value(u"ﾃｰﾌﾞﾙ名"_s);
}

void moveGuestColumnsToWorkbook(ProgramState& state, CommandState& commands) {
    std::array<GuestColumn, 29>& map = state.settings.guestColMap;
    map = commands.standardGuestColumns;
    commands.tableNameColumn = false;
    const QString& variant = state.pathFile.curFieldConfigCode;
    if (variant == u"0"_s || state.options.curFormKanriNo == u"0"_s)
        return;
    guests::GuestColumns moved = guests::shiftedToVariant(guestColumns(map), variant, false);
    commands.tableNameColumn =
        guestListHasTableNameColumn(state.bindings.edited, moved.entry[kTableNumberEntry]);
    if (commands.tableNameColumn)
        moved = guests::shiftedToVariant(guestColumns(map), variant, true);
    for (int k = 1; k <= int(map.size()); ++k)
        map[std::size_t(k - 1)].number = qint16(moved.entry[std::size_t(k)]);
}

} // namespace app::wiring
