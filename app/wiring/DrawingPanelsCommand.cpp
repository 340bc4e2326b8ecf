#include "app/wiring/DrawingPanelsCommand.h"

#include "app/mainwindow/FrmMain.h"
#include "app/state/SharedState.h"
#include "app/wiring/CommandState.h"
#include "app/wiring/GuidePictures.h"
#include "app/wiring/PanelPages.h"
#include "app/wiring/TableDesignCommands.h"
#include "features/drawingsettings/DrawingPanelsView.h"
#include "features/drawingsettings/FrmTblArr.h"
#include "features/drawingsettings/FrmTblGuide.h"
#include "features/drawingsettings/FrmTblGuideTaka.h"
#include "features/layout/DrawingButtons.h"
#include "features/layout/LayoutBook.h"
#include "features/layout/LayoutRecords.h"
#include "features/layout/Reapply.h"
#include "ui/kit/WindowRegistry.h"
#include "xl/model/Application.h"

#include <QPointer>
#include <QRadioButton>
#include <QScopeGuard>

using namespace Qt::StringLiterals;
using binding::Sheet;

namespace app::wiring {
namespace {

using drawingsettings::PanelList;

// The drawn totals of a record block of the bound edited workbook; none when it is not bound.
layout::Counters drawnCounters(const ProgramState& state, layout::RecordBlock block) {
    const binding::BoundBook& edited = state.bindings.edited;
    if (!edited.isBound(Sheet::TblZokusei) || !edited.isBound(Sheet::IsuZokusei))
        return {};
    return layout::LayoutRecords(edited.sheet(Sheet::TblZokusei), edited.sheet(Sheet::IsuZokusei),
                                 block)
        .counters();
}

enum class DrawButton { HeadTable, GuestTables, General };

void draw(ProgramState& state, CommandState& commands, DrawButton which) {
    drawingsettings::DrawingPanels& panels = commands.panels;
    layout::BoundLayoutBook book(state.bindings);
    QPointer<mainwindow::FrmMain> main(mainWindow());
    layout::DrawingButtons buttons({
        book,
        commands.drawingSettings,
        [&state, main] {
            const auto edited = state.engine.application->findWorkbook(state.bindings.edited.name);
            return edited && (!main || main->fileChk(*edited));
        },
        [&panels] { return simplePageEntries(panels); },
        [&panels] { return generalPageEntries(panels); },
        [&panels, &commands](bool general) {
            layout::CheckContext context;
            context.unitList = panels.variables().unitNo;
            context.shape = general ? panels.variables().tblShpB : panels.variables().tblShpA;
            context.chairOrder =
                general ? panels.variables().chairArrB : panels.variables().chairArrA;
            context.layoutTables = commands.arrangement.tableCount;
            context.layoutSeats = commands.arrangement.seatsPerTable;
            return context;
        },
        [&panels, &commands] {
            commands.pages = pagesOf(panels, commands.pages);
            return commands.pages;
        },
        [main, &panels, which](bool enabled) {
            // The buttons go off once the checks have passed: a guest-table draw then has no
            // end chairs left for the next one (the checks have read the per-side counts).
            if (!enabled && which == DrawButton::GuestTables)
                panels.setChairsRight(0);
            if (main)
                enabled ? main->commandsOn() : main->commandsOff();
        },
        [main](int tables, int chairs) {
            if (main)
                main->setDrawnTotals(tables, chairs);
        },
        [&panels](QPointF start) { setGeneralStart(panels, start); },
        [&state](int code) { state.errProcCode = code; },
        [&panels](QPointF centre) { showEndPosition(panels, centre); },
    });
    // The drawing numbers its tables after those already drawn.
    if (state.bindings.hensyuuFileSet()) {
        buttons.counters = drawnCounters(state, layout::RecordBlock::standard());
        buttons.generalCounters = drawnCounters(state, layout::RecordBlock::general());
    }
    switch (which) {
    case DrawButton::HeadTable:
        return buttons.drawHeadTable();
    case DrawButton::GuestTables:
        return buttons.drawGuestTables();
    case DrawButton::General:
        return buttons.drawGeneral();
    }
}

// Whether the ON button of one of the main window's option pairs is selected; `fallback` without
// a main window or its panels.
bool optionOn(const QString& onButton, bool fallback) {
    mainwindow::FrmMain* main = mainWindow();
    const auto* button = main ? main->findChild<QRadioButton*>(onButton) : nullptr;
    return button ? button->isChecked() : fallback;
}

// The regrouping's table on the main window's LabelDrowCnt.
layout::RegroupingProgress regroupingLabel() {
    return [main = QPointer<mainwindow::FrmMain>(mainWindow())](int table) {
        if (main)
            main->showRegrouping(table);
    };
}

// SetTbltCmd_Click, SetSeetCmd_Click and their general-page twins: the main window's commands
// off while the re-apply runs.
void reapply(ProgramState& state, CommandState& commands, bool general, bool chairs) {
    if (!state.bindings.hensyuuFileSet())
        return;
    layout::Counters counters = drawnCounters(state, general ? layout::RecordBlock::general()
                                                             : layout::RecordBlock::standard());
    QPointer<mainwindow::FrmMain> main(mainWindow());
    if (main && counters.tables > 0)
        main->commandsOff();
    const auto commandsBack = qScopeGuard([main] {
        if (main)
            main->commandsOn();
    });
    layout::BoundLayoutBook book(state.bindings);
    layout::LayoutReapply command(book, commands.drawingSettings,
                                  general ? layout::Road::general() : layout::Road::standard());
    if (chairs) {
        command.reapplyChairs(counters, chairReapplyOptions(state, commands, general));
    } else {
        layout::TableReapplyOptions options;
        options.showNames = optionOn(general ? u"OptionTblNoOnHan"_s : u"OptionTblNoOn"_s, true);
        options.joinAll =
            optionOn(general ? u"OptionTblGroupOnHan"_s : u"OptionTblGroupOn"_s, general);
        options.regrouping = regroupingLabel();
        command.reapplyTables(counters, options);
    }
}

void pickArrangement(CommandState& commands, bool generalSet) {
    ui::windows()
        .load<drawingsettings::FrmTblArr>(commands.panels, generalSet, &arrangementPicture)
        .showModal();
}

// "詳細設定" of the general-purpose page: the guide of the shape chosen; none for no shape.
void openShapeGuide(CommandState& commands) {
    const int shape = commands.panels.variables().tblShpB;
    if (shape < 0 || shape > 4)
        return;
    ui::windows()
        .load<drawingsettings::FrmTblGuide>(commands.panels, shape, &guideTablePicture)
        .showModal();
}

} // namespace

layout::ChairReapplyOptions chairReapplyOptions(const ProgramState& state,
                                                const CommandState& commands, bool general) {
    layout::ChairReapplyOptions options;
    // The general page's own option alone; the simple page's or the workbook's seat display.
    options.showNumbers =
        general ? optionOn(u"OptionChairNoOnHan"_s, true)
                : commands.design.seatNumbers == 1 || optionOn(u"OptionChairNoOn"_s, true);
    options.joinAll = optionOn(general ? u"OptionTblGroupOnHan"_s : u"OptionTblGroupOn"_s, general);
    options.banquetMode = state.banquetMode();
    options.regrouping = regroupingLabel();
    return options;
}

QWidget* buildDrawingPanels(ProgramState& state, CommandState& commands, QWidget* parent,
                            QComboBox& unitList) {
    drawingsettings::DrawingPanelsView::Commands buttons;
    buttons[u"FrmMainCmdTakasaGo"_s] = [&state, &commands] {
        draw(state, commands, DrawButton::HeadTable);
    };
    buttons[u"FrmMainCmdSyoutaiGo"_s] = [&state, &commands] {
        draw(state, commands, DrawButton::GuestTables);
    };
    buttons[u"FrmMainCmdGo"_s] = [&state, &commands] {
        draw(state, commands, DrawButton::General);
    };
    const auto reapplyCommand = [&state, &commands](bool general, bool chairs) {
        return [&state, &commands, general, chairs] {
            reapply(state, commands, general, chairs);
        };
    };
    buttons[u"SetTbltCmd"_s] = reapplyCommand(false, false);
    buttons[u"SetSeetCmd"_s] = reapplyCommand(false, true);
    buttons[u"SetTbltCmdHanyou"_s] = reapplyCommand(true, false);
    buttons[u"SetSeetCmdHanyou"_s] = reapplyCommand(true, true);
    buttons[u"FrmMainCmdTblArrA"_s] = [&commands] {
        pickArrangement(commands, false);
    };
    buttons[u"FrmMainCmdTblArr"_s] = [&commands] {
        pickArrangement(commands, true);
    };
    buttons[u"FrmMainCmdTblDisp"_s] = [&commands] {
        openShapeGuide(commands);
    };
    buttons[u"FrmMainCmdTakasagoDisp"_s] = [&commands] {
        ui::windows()
            .load<drawingsettings::FrmTblGuideTaka>(commands.panels, &guideTablePicture)
            .showModal();
    };
    buttons[u"FrmMainCmdTblColor"_s] = [&state, &commands] {
        openColorPalette(state, commands, PaletteChoice::Table);
    };
    buttons[u"FrmMainCmdChairColor"_s] = [&state, &commands] {
        openColorPalette(state, commands, PaletteChoice::Chair);
    };
    auto* view =
        new drawingsettings::DrawingPanelsView(commands.panels, std::move(buttons), parent);
    drawingsettings::bindUnitList(unitList, commands.panels);
    return view;
}

} // namespace app::wiring
