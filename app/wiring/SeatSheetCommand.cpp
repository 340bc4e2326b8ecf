#include "app/wiring/SeatSheetCommand.h"

#include "app/wiring/ChairsBeyondBlocks.h"
#include "features/seatsheet/SheetGenerator.h"
#include "features/seatsheet/SheetWindow.h"
#include "features/seatsheet/ThreePageGenerator.h"
#include "features/tableplan/Arrangement.h"
#include "features/tableplan/SimulationTexts.h"
#include "ui/kit/Prompt.h"
#include "ui/kit/Services.h"
#include "workbook/binding/Bindings.h"
#include "workbook/installation/SheetPasswords.h"
#include "workbook/seatblocks/SeatSheetPrintScale.h"
#include "workbook/tables/ArrangementGrid.h"
#include "workbook/tables/SharedArrangement.h"
#include "workbook/tables/TableStore.h"
#include "xl/model/Application.h"
#include "xl/model/CalculationScope.h"
#include "xl/model/CellsCheckpoint.h"
#include "xl/model/Range.h"
#include "xl/model/Worksheet.h"

#include <exception>
#include <optional>
#include <stdexcept>

using namespace Qt::StringLiterals;
using binding::Sheet;
using seatblocks::DesignFamily;
using seatblocks::familyOf;
using seatblocks::TableLink;
using seatsheet::ArrangedTable;
using seatsheet::EventSheets;
using seatsheet::FillerChoices;
using seatsheet::readPageColumns;
using seatsheet::readPagedTables;
using seatsheet::SheetGenerator;
using seatsheet::SheetPlan;
using seatsheet::SheetSettings;
using seatsheet::showFinished;
using seatsheet::showWhileBuilding;
using seatsheet::TemplateSheet;
using seatsheet::ThreePageGenerator;
using seatsheet::withPageSheets;

namespace app::wiring {
namespace {

constexpr QStringView kNoTables = u"テーブルのレイアウトが設定されていないため処理を中断します。";
constexpr QStringView kConfirm = u"席次入力シートの描画を開始してよろしいですか？\n\nなお、作成には"
                                 u"時間を要しますが､途中で他の処理を実行しないようにしてください｡ ";
constexpr QStringView kOfferLayout =
    u"続けて、テーブルレイアウトの描画を実行します。開始してよろしいですか？";

ui::Answer ask(QStringView text, ui::Buttons buttons, ui::Icon icon) {
    return ui::prompt().message({text.toString(), buttons, icon});
}

template <std::size_t N> std::array<QString, N> slots(const QStringList& symbols) {
    std::array<QString, N> result;
    for (std::size_t i = 0; i < N && i < std::size_t(symbols.size()); ++i)
        result[i] = symbols[qsizetype(i)];
    return result;
}

std::shared_ptr<xl::Worksheet> handle(xl::Worksheet& sheet) {
    return sheet.cells(1, 1).sheetHandle();
}

} // namespace

SeatSheetCommand::SeatSheetCommand(binding::Bindings& bindings,
                                   const installation::SheetPasswords& passwords,
                                   std::function<SeatSheetSettings()> settings)
    : bindings_(bindings)
    , passwords_(passwords)
    , settings_(std::move(settings)) {}

void SeatSheetCommand::generate(tableplan::Arrangement& dialog) {
    dialog.setLayoutNoConfirm(false);
    if (dialog.grid().tableCount() == 0) {
        ask(kNoTables, ui::Buttons::Ok, ui::Icon::Exclamation);
        return;
    }
    // The restore on the way out, and every run after the simulation imported its layout, start
    // unasked.
    if (!dialog.silentRecover() && !dialog.layoutImported() &&
        ask(kConfirm, ui::Buttons::OkCancel, dialog.parameters().icons.seatSheetStart) !=
            ui::Answer::Ok)
        return;
    dialog.setCommandsEnabled(false);
    // The arrangement's save and the build write the event's sheets again: those that come out
    // as they were keep their saved parts, and a run over the same arrangement leaves every
    // formula current. The basic sheet is compared too: the save writes its table count, and
    // its clock (NOW, which the deadline warning reads) is computed again during the build, a
    // change of one result rather than of a sheet whose every reader would be computed again.
    std::optional<xl::CellsCheckpoint> checkpoint;
    try {
        checkpoint.emplace(dialog.edited(Sheet::Sekiji).parent(),
                           std::vector<xl::Worksheet*>{
                               &dialog.edited(Sheet::Sekiji), &dialog.edited(Sheet::Syukei),
                               &dialog.edited(Sheet::Sekifuda), &dialog.edited(Sheet::TblZokusei),
                               &dialog.edited(Sheet::Kihon)});
    } catch (const std::exception&) {
        // No event bound: the save below reports it.
    }
    if (!dialog.save()) { // it has reported its failure
        dialog.setCommandsEnabled(true);
        return;
    }
    try {
        if (!checkpoint)
            throw std::runtime_error("no event");
        build(dialog, settings_(), *checkpoint);
    } catch (const std::exception&) {
        fail(dialog);
        return;
    }
    if (rebuilt_)
        rebuilt_();
    dialog.setCommandsEnabled(true);
    dialog.showLayoutMessage(false); // its count of tables left stands at 0 once the sheet is built
    // A table set to more or fewer chairs of its own keeps the event's seats: the planner is told.
    if (const QString note =
            chairsBeyondBlocksNote(dialog.grid(), dialog.store(), dialog.shared().seatsPerTable);
        !note.isEmpty())
        ask(note, ui::Buttons::Ok, ui::Icon::Information);
    if (dialog.parameters().seatSheetEnding == tableplan::SeatSheetEnding::NextHint) {
        // The simulation draws the layout in its ranking window, after 「次へ」.
        ask(tableplan::texts::kSeatSheetBuiltNextHint, ui::Buttons::Ok, ui::Icon::Information);
    } else if (ask(kOfferLayout, ui::Buttons::YesNo, dialog.parameters().icons.layoutOffer) ==
               ui::Answer::Yes) {
        dialog.setLayoutNoConfirm(true);
        dialog.tableLayout();
        dialog.setLayoutNoConfirm(false);
    }
    dialog.showLayoutMessage(false);
    try {
        // The layout drawing shows its own sheet; the user goes on with the seat input.
        showFinished(dialog.edited(Sheet::Sekiji));
    } catch (const std::exception&) {
        fail(dialog);
    }
}

void SeatSheetCommand::fail(tableplan::Arrangement& dialog) {
    dialog.showLayoutMessage(false);
    dialog.reportFailureOnce();
    dialog.setCommandsEnabled(true);
}

SheetPlan SeatSheetCommand::buildPages(tableplan::Arrangement& dialog,
                                       const std::vector<ArrangedTable>& tables,
                                       const SheetSettings& settings, const EventSheets& sheets,
                                       const TemplateSheet& templates,
                                       const FillerChoices& choices) {
    // The page sheets the highest page in use needs, made now if one went missing since the
    // save; the generator empties every page sheet present.
    dialog.makePageSheets();
    const EventSheets paged = withPageSheets(sheets, settings);
    // Every page sheet there takes the seat-input sheet's sizes.
    for (const std::shared_ptr<xl::Worksheet>& page : paged.laterPages) {
        if (!page)
            continue;
        page->columns(dialog.parameters().seatSheetColumns)
            .setColumnWidth(dialog.columnWidthText().toDouble());
        page->rows(u"3:65536").setRowHeight(dialog.rowHeightText().toDouble());
    }
    ThreePageGenerator generator(paged, templates, choices);
    const int lastTable = int(tables.size());
    generator.onTable = [&](int table) {
        dialog.showDrawingProgress(lastTable - table);
    };
    return generator.generate(tables, readPageColumns(dialog.store(), tables), settings);
}

void SeatSheetCommand::build(tableplan::Arrangement& dialog, const SeatSheetSettings& given,
                             xl::CellsCheckpoint& checkpoint) {
    const tables::SharedArrangement& shared = dialog.shared();
    const tableplan::SeatSheetRun& run = dialog.parameters().seatSheetRun;
    tables::TableStore& store = dialog.store();
    const tables::GridShape& shape = dialog.parameters().grid;
    const tables::ArrangementGrid& grid = dialog.grid();
    const std::vector<bool> shifted = store.rowFlags(shape.rows);
    std::vector<ArrangedTable> tables;
    for (int number = 1; number <= grid.tableCount(); ++number) {
        const tables::StoredTable stored = store.table(number);
        const int box = stored.grid.box;
        // The row and column within the box's page: a grid of several pages numbers its boxes on
        // from page to page.
        const int row = grid.row(box);
        tables.push_back(
            {number,
             {row, grid.column(box), row <= int(shifted.size()) && shifted[std::size_t(row - 1)]},
             TableLink::fromStored(int(stored.grid.link), stored.grid.count),
             grid.page(box)});
    }

    // The dialog of several grid pages always builds each page's tables on its page sheet.
    const bool threePages = threePages_ || shape.pages > 1;
    if (threePages) // the grid places on each page, and the pages, as the save stored them
        tables = readPagedTables(store, grid.tableCount());

    xl::Worksheet& seats = dialog.edited(Sheet::Sekiji);
    xl::Worksheet& venue = dialog.edited(Sheet::Shikijo);
    SheetSettings settings;
    settings.designCode = given.designCode;
    settings.seatsPerTable = shared.seatsPerTable;
    settings.readingRow = given.readingRow;
    settings.templateSet = shared.templateSet;
    settings.wideGiftSummary = shared.summaryWidth == 2;
    settings.headTable = shared.headTableDrawn || run.headTableAlways;
    // Without the banquet's labels the fixed blocks keep the wedding's in either mode.
    settings.banquetMode = shared.banquetMode && run.banquetLabels;
    settings.combinationTotals = run.combinationTotals;
    // The dialog's format copy of the wide gift summary, run by the generator before its paste.
    settings.giftSummaryFontSize = dialog.summaryFontSize();
    settings.sheetName = seats.name();
    settings.maxTableNumber = shape.tableBound;
    settings.fonts = {shared.dishFontSize, shared.giftFontSize, shared.quantityFontSize,
                      shared.titleFontSize};

    FillerChoices choices;
    choices.guest = given.guest;
    choices.tableNameColumn = given.tableNameColumn;
    choices.dishSymbols = slots<9>(shared.dishSymbols);
    choices.giftSymbols = slots<10>(shared.giftSymbols);
    choices.readingForTitle = venue.range(u"E136").value().toString() == u"フリガナ"_s;
    choices.readingOnCards = venue.range(u"E138").value().toString() == u"表示する"_s;
    choices.seatNumbers = shared.seatNumbersShown == 1;
    choices.numberAfterName = run.numberAfterTwoRowName &&
                              familyOf(given.designCode) == DesignFamily::TwoRow &&
                              shared.seatNumbersShown != 0;
    choices.initials = given.initials;
    choices.initialFromRight = shared.blockRows;

    const EventSheets sheets{
        handle(seats), handle(dialog.edited(Sheet::Syukei)), handle(dialog.edited(Sheet::Sekifuda)),
        handle(dialog.edited(Sheet::TblZokusei)), handle(dialog.edited(Sheet::Kihon))};
    const TemplateSheet templates(bindings_.environment.handle(Sheet::Kanri),
                                  passwords_.password(installation::SheetRole::Templates));

    xl::Application& app = seats.application();
    // Manual calculation while the sheet is built; automatic again however the build ends.
    std::optional<xl::ManualCalculation> manual(std::in_place, app);
    showWhileBuilding(seats, dialog.edited(Sheet::Sekifuda));
    seats.columns(dialog.parameters().seatSheetColumns)
        .setColumnWidth(dialog.columnWidthText().toDouble());
    seats.rows(u"3:65536").setRowHeight(dialog.rowHeightText().toDouble());
    if (!run.progressInTitleCell)
        dialog.showLayoutMessage(true);
    SheetGenerator generator(sheets, templates, choices);
    const int lastTable = tables.empty() ? 0 : tables.back().number;
    generator.onTable = [&](int tablesLeft) {
        if (!run.progressInTitleCell) {
            dialog.showDrawingProgress(tablesLeft);
            return;
        }
        // The table being drawn, counting up, painted at once with screen updating on; the
        // deadline formula replaces it at the end.
        seats.cells(3, 3).setFormulaR1C1(u"　テーブル描画中！　→　"_s +
                                         QString::number(lastTable - tablesLeft));
        if (app.screenUpdating())
            app.notifyChanged();
        else
            app.setScreenUpdating(true);
    };
    // The print the generator lays out is remembered: the head rows' change below lays it out
    // again for their height without laying it out first to tell whether it was laid out.
    const seatblocks::SeatSheetFitsRemembered layouts;
    const SheetPlan plan = threePages
                               ? buildPages(dialog, tables, settings, sheets, templates, choices)
                               : generator.generate(tables, settings);
    // The place-card page follows the widest table linked across.
    dialog.raiseWidestAcrossLink(plan.maxPartsAcross);
    dialog.placeCardPageSetup();
    manual.reset();
    xl::Worksheet& attributes = dialog.edited(Sheet::TblZokusei);
    attributes.range(u"Q2").setLiteral(dialog.columnWidthText());
    attributes.range(u"R2").setLiteral(dialog.rowHeightText());
    dialog.headRowsChange();
    checkpoint.settle();
    if (dialog.collaborators().appendHistory)
        dialog.collaborators().appendHistory(u"配列型レイアウトを描画しました。・ﾃｰﾌﾞﾙ数:"_s +
                                             QString::number(tables.size()) + u"　椅子の数:"_s +
                                             QString::number(shared.seatsPerTable));
}

} // namespace app::wiring
