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

private:
    void writeTitle(const SheetPlan& plan, const SheetSettings& settings) const;
    void writeDeadlineCell() const;
    void writeGuidance(const SheetSettings& settings) const;
    void writeDishSummary(const SheetSettings& settings) const;
    void writeHeadTable(int left, const SheetSettings& settings) const;
    void writeHeadTableSummary() const;
    void writeGiftSummary(int left, const SheetSettings& settings) const;

    EventSheets sheets_;
    const TemplateSheet& templates_;
    FillerChoices choices_;
};

} // namespace seatsheet
