#pragma once

// The two sections that close a table once its last part is filled: the table's column on
// "7.集計表", read from the block through its name, and its place-card block on "4.席札", copied
// from the "管理" template of its seat count and filled with cards that read every part's seats.

#include "features/seatsheet/FillerChoices.h"
#include "features/seatsheet/SheetPlan.h"
#include "features/seatsheet/TemplateSheet.h"
#include "workbook/seatblocks/BlockGeometry.h"

#include <QString>
#include <vector>

namespace seatsheet {

class TableClosing {
public:
    static constexpr int kFirstCardRow = 5;

    TableClosing(const seatblocks::BlockGeometry& geometry, const FillerChoices& choices,
                 const EventSheets& sheets, const TemplateSheet& templates);

    // `parts` are the table's parts in order; the last one holds the table's totals.
    void writeSummaryColumn(const std::vector<const PartPlan*>& parts) const;
    void writePlaceCards(const std::vector<const PartPlan*>& parts);

    int nextCardRow() const { return nextCardRow_; }
    // The rows the cards of the tables written so far reach.
    int lastCardRow() const { return nextCardRow_ - 1; }

private:
    void writeCardPair(int row, const PartPlan& part, int pair) const;

    seatblocks::BlockGeometry geometry_;
    FillerChoices choices_;
    EventSheets sheets_;
    const TemplateSheet& templates_;
    // A card's title formula, the same on every left card and on every right one.
    QString leftCardTitle_, rightCardTitle_;
    int nextCardRow_ = kFirstCardRow;
};

} // namespace seatsheet
