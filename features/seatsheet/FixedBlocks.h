#pragma once

// The fixed blocks in rows 3 to 17 of the seat-input sheet: the event's title over the table
// area, the deadline warning, the event guidance, the dish summary, the head table (高砂) with its
// column on "7.集計表", and the gift summary; each pasted from its "管理" template and given its
// formulas and its workbook name.

#include "features/seatsheet/FillerChoices.h"
#include "features/seatsheet/SheetPlan.h"
#include "features/seatsheet/TemplateSheet.h"

namespace seatsheet {

class FixedBlocks {
public:
    FixedBlocks(const EventSheets& sheets, const TemplateSheet& templates,
                const FillerChoices& choices);

    void write(const SheetPlan& plan, const SheetSettings& settings) const;
    // The deadline warning's formula, written once the tables are placed.
    void writeDeadlineWarning() const;
    // The head band of page sheet 2 or 3 of a layout with a sheet per page: its title, dish
    // summary, head table (a copy of page 1's, at `firstHeadTable` there) and gift summary at the
    // page's own columns. The workbook names stay with page 1.
    void writeLaterPage(xl::Worksheet& page, const FixedColumns& columns, int firstHeadTable,
                        const SheetSettings& settings) const;

private:
    void writeTitle(const SheetPlan& plan, const SheetSettings& settings) const;
    void writeDeadlineCell() const;
    void writeGuidance(const SheetSettings& settings) const;
    void writeDishSummary(const SheetSettings& settings) const;
    void writeHeadTable(int left, const SheetSettings& settings) const;
    void writeHeadTableSummary() const;
    void writeTitleOn(xl::Worksheet& sheet, int left, const SheetSettings& settings) const;
    void writeDishSummaryOn(xl::Worksheet& sheet, const SheetSettings& settings) const;
    void writeGiftSummaryOn(xl::Worksheet& sheet, int left, const SheetSettings& settings) const;
    // The principals' captions and names merged down their columns, and the counts' captions.
    static void writePrincipalsDown(xl::Worksheet& sheet, int left);
    // Row 7's captions and names, row 17's dish and gift cells and the principals' count.
    void writeHeadTablePrincipals(xl::Worksheet& sheet, int left) const;
    void writeGiftSummary(int left, const SheetSettings& settings) const;

    EventSheets sheets_;
    const TemplateSheet& templates_;
    FillerChoices choices_;
};

} // namespace seatsheet
