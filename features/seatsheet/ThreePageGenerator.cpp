#include "features/seatsheet/ThreePageGenerator.h"

#include "features/seatsheet/FixedBlocks.h"
#include "workbook/tables/PageSheets.h"
#include "workbook/tables/StoreColumns.h"
#include "workbook/tables/TableStore.h"
#include "xl/model/CalculationScope.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <algorithm>
#include <stdexcept>

using namespace Qt::StringLiterals;
using seatblocks::BlockGeometry;
using seatblocks::TableLink;

namespace seatsheet {
namespace {

constexpr int kGridRows = 15;
constexpr int kPageColumns = 9;
constexpr QStringView kDrawingTable = u"　テーブル描画中！　→　";

int highestPage(const std::vector<ArrangedTable>& tables) {
    int highest = 1;
    for (const ArrangedTable& table : tables)
        highest = std::max(highest, table.page);
    return highest;
}

// The page's own maximum, or the widest column of all pages when the page's cell is 0 or empty.
int storedLastGridColumn(const tables::TableStore& store, int page) {
    const int own = tables::integerOf(store.cell(
        tables::pages::kMaximaRow, tables::pages::kRightmostColumns[std::size_t(page - 1)]));
    if (own != 0)
        return own;
    return tables::integerOf(store.cell(tables::pages::kMaximaRow, tables::store::kGridCol));
}

} // namespace

std::vector<ArrangedTable> readPagedTables(const tables::TableStore& store, int tableCount) {
    const std::vector<bool> shifted = store.rowFlags(kGridRows);
    std::vector<ArrangedTable> tables;
    for (int number = 1; number <= tableCount; ++number) {
        const tables::StoredTable stored = store.table(number);
        const int row = stored.gridRow;
        // A block without its grid place would land over the head band or another page's columns.
        if (row < 1 || row > kGridRows || stored.gridColumn < 1 || stored.gridColumn > kPageColumns)
            throw std::invalid_argument("a table without its place on its page");
        const int page = tables::integerOf(
            store.cell(tables::TableStore::rowOf(number), tables::pages::kPageColumn));
        tables.push_back({number,
                          {row, stored.gridColumn, shifted[std::size_t(row - 1)]},
                          TableLink::fromStored(int(stored.grid.link), stored.grid.count),
                          page});
    }
    return tables;
}

PageColumns readPageColumns(const tables::TableStore& store,
                            const std::vector<ArrangedTable>& tables) {
    PageColumns pages;
    for (int page = 1; page <= tables::pages::kPageCount; ++page)
        pages.lastGridColumn[std::size_t(page - 1)] = storedLastGridColumn(store, page);
    // Every table takes part, whatever its page, against page 1's widest column.
    const bool shifted = std::any_of(tables.begin(), tables.end(), [&](const ArrangedTable& t) {
        return t.place.column == pages.lastGridColumn[0] && t.place.shifted;
    });
    pages.shiftColumns = shifted ? 13 : 0;
    const int stored =
        tables::integerOf(store.cell(tables::pages::kMaximaRow, tables::pages::kPageColumn));
    pages.pagesInUse =
        std::clamp(std::max(stored, highestPage(tables)), 1, tables::pages::kPageCount);
    return pages;
}

EventSheets withPageSheets(EventSheets sheets, const SheetSettings& settings) {
    xl::Workbook& book = sheets.seatInput->parent();
    for (int page = 2; page <= tables::pages::kPageCount; ++page)
        sheets.laterPages[std::size_t(page - 2)] = book.findSheet(settings.pageSheetName(page));
    return sheets;
}

FixedColumns pageFixedColumns(const PageColumns& pages, int page, const SheetSettings& settings) {
    const BlockGeometry geometry(settings.designCode, settings.seatsPerTable, settings.readingRow);
    // A page of one grid column reads as 1, as the title's rule of the first two columns does.
    const int last = std::max(1, pages.lastGridColumn[std::size_t(page - 1)]);
    return fixedColumnsOf(last, pages.shiftColumns, geometry, settings.wideGiftSummary);
}

SheetPlan planPages(const std::vector<ArrangedTable>& tables, const PageColumns& pages,
                    const SheetSettings& settings) {
    SheetPlan plan{BlockGeometry(settings.designCode, settings.seatsPerTable, settings.readingRow),
                   pageFixedColumns(pages, 1, settings),
                   1,
                   {}};
    for (int page = 1; page <= tables::pages::kPageCount; ++page) {
        // A table stored on no page of the layout (0, empty or above 3) gets no block.
        std::vector<ArrangedTable> onPage;
        for (const ArrangedTable& table : tables)
            if (table.page == page)
                onPage.push_back(table);
        if (onPage.empty())
            continue;
        // Each page decides the single-grid-column rule by its own tables, in this run.
        SheetPlan pagePlan = planSheet(onPage, settings);
        // The place-card page follows the widest link on page 1 alone.
        if (page == 1)
            plan.maxPartsAcross = pagePlan.maxPartsAcross;
        for (PartPlan& part : pagePlan.parts)
            plan.parts.push_back(std::move(part));
    }
    std::stable_sort(plan.parts.begin(), plan.parts.end(),
                     [](const PartPlan& a, const PartPlan& b) { return a.table < b.table; });
    return plan;
}

ThreePageGenerator::ThreePageGenerator(EventSheets sheets, TemplateSheet templates,
                                       FillerChoices choices)
    : sheets_(std::move(sheets))
    , templates_(std::move(templates))
    , choices_(std::move(choices)) {}

SheetPlan ThreePageGenerator::generate(const std::vector<ArrangedTable>& tables,
                                       const PageColumns& pages, SheetSettings settings) {
    settings.sheetPerPage = true;
    settings.maxTableNumber = kThreePageTableBound;
    const SheetPlan plan = planPages(tables, pages, settings);
    // Every sheet the run writes must be there before anything is cleared.
    for (int page = 1; page <= pages.pagesInUse; ++page)
        sheets_.seatSheet(page);
    for (const PartPlan& part : plan.parts)
        sheets_.seatSheet(part.page);

    SheetGenerator generator(sheets_, templates_, choices_);
    // A run over an earlier one writes mostly the formulas it clears: those keep their links.
    const xl::ClearedFormulasKept kept(sheets_.seatInput->parent());
    generator.clearEarlierOutput(EarlierOutput::ThreePages);
    const FixedBlocks fixed(sheets_, templates_, choices_);
    fixed.write(plan, settings);
    for (int page = 2; page <= pages.pagesInUse; ++page)
        fixed.writeLaterPage(sheets_.seatSheet(page), pageFixedColumns(pages, page, settings),
                             plan.fixed.headTable, settings);
    const int lastTable = plan.parts.empty() ? 0 : plan.parts.back().table;
    xl::Worksheet& first = *sheets_.seatInput;
    generator.onTable = [&](int tablesLeft) {
        const int table = lastTable - tablesLeft;
        // The deadline box shows the progress until its formula replaces it at the end.
        first.cells(3, 3).setFormulaR1C1(kDrawingTable.toString() + QString::number(table));
        if (onTable)
            onTable(table);
    };
    generator.buildTables(plan, settings);
    return plan;
}

} // namespace seatsheet
