#include "features/seatsheet/FormalDinnerSheet.h"

#include "workbook/seatblocks/GeometryRecord.h"
#include "workbook/tables/ArrangementGrid.h"
#include "workbook/tables/SeatIdCopy.h"
#include "workbook/tables/TableStore.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <algorithm>
#include <stdexcept>

using namespace Qt::StringLiterals;
using seatblocks::BlockGeometry;
using seatblocks::DesignFamily;
using seatblocks::readRecordedGeometry;

namespace seatsheet {

namespace {

constexpr int kFormalCentreShift = 10; // columns a narrow arrangement's blocks move right
constexpr int kFormalLowestHeadTable = 27;

int formalLastGridColumn(const std::vector<ArrangedTable>& tables) {
    int last = 1;
    for (const ArrangedTable& table : tables)
        last = std::max(last, table.place.column);
    return last;
}

bool formalLastColumnShifted(const std::vector<ArrangedTable>& tables, int last) {
    return std::any_of(tables.begin(), tables.end(), [last](const ArrangedTable& t) {
        return t.place.column == last && t.place.shifted;
    });
}

bool formalCentred(const std::vector<ArrangedTable>& tables) {
    const int last = formalLastGridColumn(tables);
    return last == 2 && !formalLastColumnShifted(tables, last);
}

} // namespace

ArrangedTable formalDinnerTable(int number, int gridRow, int gridColumn) {
    return {number, {gridRow, gridColumn, gridRow % 2 == 1}, {}};
}

FixedColumns formalDinnerFixedColumns(const std::vector<ArrangedTable>& tables,
                                      const BlockGeometry& geometry, bool wideGiftSummary) {
    FixedColumns fixed;
    const int w = formalLastGridColumn(tables);
    const bool shifted = formalLastColumnShifted(tables, w);
    const bool design0 = geometry.family() == DesignFamily::Design0;
    fixed.lastGridColumn = w;
    fixed.shiftColumns = shifted ? 13 : 0;
    const int perColumn = design0 ? 11 : 13; // half a block's pitch
    fixed.title = perColumn * w - (shifted ? 6 : 19);
    if (w == 1)
        fixed.title = 17;
    else if (w == 2)
        fixed.title = formalCentred(tables) ? 17 : 20;
    const int head = shifted ? (design0 ? 11 * w + 2 : 13 * w + 4) : perColumn * w - 9;
    fixed.headTable = head <= kFormalLowestHeadTable || w <= 1 ? kFormalLowestHeadTable : head;
    int gift = 0; // design 0 with a shifted last column: placed right of the head table
    if (!design0)
        gift = 26 * w - (shifted ? (wideGiftSummary ? 11 : 6) : (wideGiftSummary ? 26 : 19));
    else if (!shifted)
        gift = 22 * w - (wideGiftSummary ? 26 : 19);
    fixed.giftSummary = std::max(gift, fixed.headTable + 25);
    return fixed;
}

void formalDinnerCentreShift(SheetPlan& plan, const std::vector<ArrangedTable>& tables) {
    if (plan.geometry.family() == DesignFamily::Design0 || !formalCentred(tables))
        return;
    for (PartPlan& part : plan.parts) {
        part.origin.column += kFormalCentreShift;
        part.area.left += kFormalCentreShift;
        part.area.right += kFormalCentreShift;
        for (TemplateCopy& copy : part.copies)
            copy.destination.column += kFormalCentreShift;
    }
}

SheetSettings formalDinnerSettings(SheetSettings settings) {
    settings.headTable = true; // the head table has no cell on the grid: always laid out
    // The wide gift summary's last column gets its total, and the template is pasted as it
    // stands.
    settings.combinationTotals = false;
    settings.giftSummaryFontSize.reset();
    settings.maxTableNumber = 135;
    settings.sheetPerPage = false;
    settings.placement = {};
    settings.fixedColumns = &formalDinnerFixedColumns;
    settings.adjustPlan = &formalDinnerCentreShift;
    return settings;
}

FillerChoices formalDinnerChoices(FillerChoices choices) {
    choices.titleCut = u"\"（\""_s;
    choices.childFlagByMark = true;
    choices.initials = false;
    choices.seatNumbers = false;
    choices.numberAfterName = false;
    choices.fieldLetters = false;
    choices.cardsAtTablePitch = true;
    choices.plainDesignZeroCards = false;
    return choices;
}

int saveFormalDinnerGuests(const EventSheets& sheets, int tables) {
    xl::Worksheet& attributes = *sheets.tableAttributes;
    const std::optional<BlockGeometry> geometry = readRecordedGeometry(attributes);
    if (!geometry || tables < 1)
        return 0;
    // Every formal-dinner table is a single table of the grid.
    tables::ArrangementGrid grid(tables::GridShape{9, 15, 135});
    grid.load(std::vector<tables::GridTable>(std::size_t(std::min(tables, 135)),
                                             tables::GridTable{1, tables::LinkType::Single, 1}),
              std::vector<bool>(15, false));
    tables::TableStore store(sheets.tableAttributes);
    const tables::RecordedSeatBlocks blocks(sheets.seatInput->parent(), *geometry);
    return tables::copySeatIds(*sheets.seatInput, blocks, grid, store);
}

SheetPlan generateFormalDinner(SheetGenerator& generator, const EventSheets& sheets,
                               const std::vector<ArrangedTable>& tables,
                               const SheetSettings& settings, int previousTableCount) {
    saveFormalDinnerGuests(sheets, std::max(previousTableCount, int(tables.size())));
    SheetPlan plan = generator.generate(tables, formalDinnerSettings(settings));
    // The store's row-shift flags say how the sheet now stands, its odd grid rows shifted: the
    // print sheets find each table's block by them, and the flags an earlier arrangement saved
    // (every row unshifted) sent the chart 13 columns beside its tables' names.
    tables::TableStore store(sheets.tableAttributes);
    const int rows = tables::GridShape{}.rows;
    for (int r = 1; r <= rows; ++r)
        store.setText(2, tables::store::kRowFlags + r - 1,
                      formalDinnerTable(0, r, 1).place.shifted ? u"1"_s : u"0"_s);
    return plan;
}

} // namespace seatsheet
