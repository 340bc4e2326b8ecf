#include "app/wiring/FormalDinnerCommand.h"

#include "features/seatsheet/FormalDinnerSheet.h"
#include "features/seatsheet/SheetGenerator.h"
#include "features/seatsheet/TemplateSheet.h"
#include "workbook/binding/Bindings.h"
#include "workbook/installation/SheetPasswords.h"
#include "workbook/tables/SharedArrangement.h"
#include "xl/model/Application.h"
#include "xl/model/CalculationScope.h"
#include "xl/model/Range.h"
#include "xl/model/Worksheet.h"

#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;
using binding::Sheet;
using seatsheet::ArrangedTable;
using seatsheet::EventSheets;
using seatsheet::FillerChoices;
using seatsheet::formalDinnerChoices;
using seatsheet::formalDinnerTable;
using seatsheet::generateFormalDinner;
using seatsheet::SheetGenerator;
using seatsheet::SheetSettings;
using seatsheet::TemplateSheet;

namespace app::wiring {

namespace {

template <std::size_t N> std::array<QString, N> formalSymbolSlots(const QStringList& symbols) {
    std::array<QString, N> result;
    for (std::size_t i = 0; i < N && i < std::size_t(symbols.size()); ++i)
        result[i] = symbols[qsizetype(i)];
    return result;
}

void buildFormalDinnerSheet(binding::Bindings& bindings,
                            const installation::SheetPasswords& passwords,
                            const tables::SharedArrangement& shared, const SeatSheetSettings& given,
                            const tableplan::FormalDinnerRun& run) {
    binding::BoundBook& edited = bindings.edited;
    xl::Worksheet& seats = edited.sheet(Sheet::Sekiji);
    xl::Worksheet& venue = edited.sheet(Sheet::Shikijo);
    SheetSettings settings;
    settings.designCode = given.designCode;
    settings.seatsPerTable = shared.seatsPerTable;
    settings.readingRow = given.readingRow;
    settings.templateSet = shared.templateSet;
    settings.wideGiftSummary = shared.summaryWidth == 2;
    settings.banquetMode = shared.banquetMode;
    settings.sheetName = seats.name();

    FillerChoices choices;
    choices.guest = given.guest;
    choices.tableNameColumn = given.tableNameColumn;
    choices.dishSymbols = formalSymbolSlots<9>(shared.dishSymbols);
    choices.giftSymbols = formalSymbolSlots<10>(shared.giftSymbols);
    choices.readingForTitle = venue.range(u"E136").value().toString() == u"フリガナ"_s;
    choices.readingOnCards = venue.range(u"E138").value().toString() == u"表示する"_s;
    choices = formalDinnerChoices(choices);

    std::vector<ArrangedTable> tables;
    for (const tableplan::FormalDinnerTable& t : run.tables)
        tables.push_back(formalDinnerTable(t.number, t.gridRow, t.gridColumn));
    const EventSheets sheets{edited.handle(Sheet::Sekiji), edited.handle(Sheet::Syukei),
                             edited.handle(Sheet::Sekifuda), edited.handle(Sheet::TblZokusei),
                             edited.handle(Sheet::Kihon)};
    const TemplateSheet templates(bindings.environment.handle(Sheet::Kanri),
                                  passwords.password(installation::SheetRole::Templates));
    // Manual calculation while the sheet is built; automatic again however the build ends.
    const xl::ManualCalculation manual(seats.application());
    seats.columns(u"C:IV"_s).setColumnWidth(run.columnWidth.toDouble());
    seats.rows(u"3:65536"_s).setRowHeight(run.rowHeight.toDouble());
    SheetGenerator generator(sheets, templates, choices);
    int lastTable = 0;
    for (const ArrangedTable& table : tables)
        lastTable = std::max(lastTable, table.number);
    xl::Application& app = seats.application();
    generator.onTable = [&](int tablesLeft) {
        // The table being drawn, shown at once; the deadline formula replaces it at the end.
        seats.cells(3, 3).setFormulaR1C1(u"　テーブル描画中！　→　"_s +
                                         QString::number(lastTable - tablesLeft));
        if (app.screenUpdating())
            app.notifyChanged();
        else
            app.setScreenUpdating(true);
    };
    generateFormalDinner(generator, sheets, tables, settings, run.previousTableCount);
}

} // namespace

std::function<void(const tableplan::FormalDinnerRun&)>
formalDinnerSeatSheet(binding::Bindings& bindings, const installation::SheetPasswords& passwords,
                      const tables::SharedArrangement& shared,
                      std::function<SeatSheetSettings()> settings, std::function<void()> rebuilt) {
    return [&bindings, &passwords, &shared, settings = std::move(settings),
            rebuilt = std::move(rebuilt)](const tableplan::FormalDinnerRun& run) {
        buildFormalDinnerSheet(bindings, passwords, shared, settings(), run);
        if (rebuilt)
            rebuilt();
    };
}

} // namespace app::wiring
