#include "features/seatsheet/SheetGenerator.h"

#include "features/seatsheet/BlockFiller.h"
#include "features/seatsheet/BlockFonts.h"
#include "features/seatsheet/FixedBlocks.h"
#include "features/seatsheet/TableClosing.h"
#include "workbook/seatblocks/GeometryRecord.h"
#include "workbook/seatblocks/PrincipalNames.h"
#include "workbook/seatblocks/SeatSheetPrintScale.h"
#include "xl/model/CalculationScope.h"
#include "xl/model/Names.h"
#include "xl/model/PageSetup.h"
#include "xl/model/Range.h"
#include "xl/model/RangeFormat.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;
using seatblocks::fitPrincipalNames;
using seatblocks::fitSeatSheetPrintScale;
using seatblocks::recordGeometry;

namespace seatsheet {
namespace {

constexpr int kFirstSummaryColumn = 22; // V: the head table, then table t in column t + 22
constexpr int kFirstSummaryRow = 7;     // the per-table rows of "7.集計表" start here
constexpr int kFirstClearedHeadTableRow = 16;
constexpr int kSummaryLastRow = 42; // and end here
constexpr int kLastCardColumn = 13; // M
constexpr QStringView kHeadTableName = u"高砂";

// The bottom-right cell that the sheet's used range reaches.
xl::CellPos usedCorner(xl::Worksheet& sheet) {
    const xl::Range used = sheet.usedRange();
    return {used.rect().bottom, used.rect().right};
}

// Under the block's inner columns, as the templates draw the lines of its seat pairs.
void drawClosingEdge(xl::Worksheet& sheet, const PartPlan& part, int columns) {
    xl::RangeBorder edge = sheet
                               .range(sheet.cells(part.bottomRow, part.origin.column + 1),
                                      sheet.cells(part.bottomRow, part.origin.column + columns - 2))
                               .borders(xl::BorderIndex::EdgeBottom);
    edge.setLineStyle(xl::LineStyle::Continuous);
    edge.setWeight(xl::BorderWeight::Thin);
    edge.setColorIndex(-4105); // automatic
}

// Everything from row 2 to the last used cell, from `firstColumn` on; `unlock` opens the cleared
// cells to the user.
void clearSeatSheet(xl::Worksheet& seats, int firstColumn, bool unlock) {
    const xl::CellPos corner = usedCorner(seats);
    const int top = 2; // the fixed blocks from row 3, the tables below them
    if (corner.row < top)
        return;
    xl::Range area = seats.range(seats.cells(top, firstColumn),
                                 seats.cells(corner.row, std::max(corner.column, firstColumn)));
    area.clear();
    if (!unlock)
        return;
    area.setLocked(false);
    area.setFormulaHidden(false);
}

// The sheet prints from B2, where its blocks begin, to the last cell of the blocks the run pasted
// (not its used range, which keeps the formats of cleared cells), in pages of whole blocks.
void printBlocksOnly(xl::Worksheet& seats, const TemplateSheet& templates) {
    const int first = 2;
    const std::optional<xl::CellPos> corner = templates.pastedCorner(seats);
    if (!corner || corner->row < first || corner->column < first) {
        seats.pageSetup().setPrintArea(QString());
        fitSeatSheetPrintScale(seats);
        return;
    }
    seats.pageSetup().setPrintArea(
        seats.range(seats.cells(first, first), seats.cells(corner->row, corner->column)).address());
    fitSeatSheetPrintScale(seats); // the blocks gathered in pages that each hold them whole
}

// Every block name and the head table's, which goes with its block (a run that draws it names
// it again).
void removeBlockNames(xl::Names& names) {
    std::vector<xl::Name*> blocks;
    for (const std::unique_ptr<xl::Name>& name : names.all())
        if (!name->scope() &&
            (isBlockName(name->localName()) || name->localName() == kHeadTableName))
            blocks.push_back(name.get());
    names.remove(blocks);
}

} // namespace

bool isBlockName(const QString& name) {
    static const QRegularExpression pattern(u"^TblArea\\d+(\\.\\d+)?$"_s,
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern.match(name).hasMatch();
}

SheetGenerator::SheetGenerator(EventSheets sheets, TemplateSheet templates, FillerChoices choices)
    : sheets_(std::move(sheets))
    , templates_(std::move(templates))
    , choices_(std::move(choices)) {}

void SheetGenerator::clearEarlierOutput(EarlierOutput areas) {
    templates_.forgetPasted();
    const bool threePages = areas == EarlierOutput::ThreePages;
    // The 27-column layout keeps column A of its sheets and leaves the page sheets locked.
    const int firstSeatColumn = threePages ? 2 : 1;
    clearSeatSheet(*sheets_.seatInput, firstSeatColumn, true);
    for (const std::shared_ptr<xl::Worksheet>& page : sheets_.laterPages)
        if (page)
            clearSeatSheet(*page, firstSeatColumn, !threePages);
    xl::Worksheet& summary = *sheets_.summary;
    const xl::CellPos summaryCorner = usedCorner(summary);
    // The head table's column from its dish rows on, so that its heading and head counts stay
    // while no head table is drawn; every table column whole, so that a table no longer placed
    // leaves nothing behind.
    if (summaryCorner.column >= kFirstSummaryColumn)
        summary
            .range(summary.cells(kFirstClearedHeadTableRow, kFirstSummaryColumn),
                   summary.cells(kSummaryLastRow, kFirstSummaryColumn))
            .clearContents();
    if (summaryCorner.column > kFirstSummaryColumn)
        summary
            .range(summary.cells(kFirstSummaryRow, kFirstSummaryColumn + 1),
                   summary.cells(kSummaryLastRow, summaryCorner.column))
            .clearContents();
    xl::Worksheet& cards = *sheets_.placeCards;
    const xl::CellPos cardCorner = usedCorner(cards);
    // The standard sheet's cards stand in columns A to M; the 27-column layout's clear reaches
    // the sheet's last used cell, whatever column an earlier run wrote, from column A, where the
    // cards' guest-number formulas stand.
    if (cardCorner.row >= TableClosing::kFirstCardRow)
        cards
            .range(cards.cells(TableClosing::kFirstCardRow, 1),
                   threePages ? cards.cells(cardCorner.row, std::max(cardCorner.column, 1))
                              : cards.cells(cardCorner.row + 10, kLastCardColumn))
            .clear();
    // The names last, at once: the cleared formulas that read them need no linking again.
    removeBlockNames(sheets_.seatInput->parent().names());
}

SheetPlan SheetGenerator::generate(const std::vector<ArrangedTable>& tables,
                                   const SheetSettings& settings) {
    const SheetPlan plan = planSheet(tables, settings);
    // A run over an earlier one writes mostly the formulas it clears: those keep their links.
    const xl::ClearedFormulasKept kept(sheets_.seatInput->parent());
    clearEarlierOutput();
    FixedBlocks(sheets_, templates_, choices_).write(plan, settings);
    buildTables(plan, settings);
    return plan;
}

void SheetGenerator::buildTables(const SheetPlan& plan, const SheetSettings& settings) {
    xl::Names& names = sheets_.seatInput->parent().names();
    const BlockFiller filler(plan.geometry, choices_, sheets_);
    TableClosing closing(plan.geometry, choices_, sheets_, templates_);
    std::vector<const PartPlan*> partsOfTable;
    for (const PartPlan& part : plan.parts) {
        xl::Worksheet& seats = sheets_.seatSheet(part.page);
        for (const TemplateCopy& copy : part.copies)
            templates_.paste(copy, seats);
        if (part.closingRowEdge)
            drawClosingEdge(seats, part, plan.geometry.templateColumns());
        applyFontSizes(seats, plan.geometry, part, settings.fonts);
        names.addR1C1(part.name, part.refersToR1C1(settings.pageSheetName(part.page)));
        filler.fill(part);
        if (part.part == 1) {
            partsOfTable.clear();
            if (onTable)
                onTable(plan.parts.back().table - part.table);
        }
        partsOfTable.push_back(&part);
        if (part.isLastPart()) {
            // The bars of a table linked across took the look of its header and footer rows.
            if (partsOfTable.size() > 1)
                for (const PartPlan* earlier : partsOfTable)
                    applyFontSizes(sheets_.seatSheet(earlier->page), plan.geometry, *earlier,
                                   settings.fonts);
            closing.writeSummaryColumn(partsOfTable);
            closing.writePlaceCards(partsOfTable);
        }
    }
    FixedBlocks(sheets_, templates_, choices_).writeDeadlineWarning();
    recordGeometry(*sheets_.tableAttributes, plan.geometry);
    fitPrincipalNames(*sheets_.seatInput);
    printBlocksOnly(*sheets_.seatInput, templates_);
    for (const std::shared_ptr<xl::Worksheet>& page : sheets_.laterPages)
        if (page)
            printBlocksOnly(*page, templates_);
}

} // namespace seatsheet
