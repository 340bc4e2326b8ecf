#pragma once

// The event of EventFixture with the page sheets of the 27-column layout: "3.席次入力(P2)" and
// "3.席次入力(P3)" made as copies of "3.席次入力" with C:GA cleared, as the arrangement dialog
// makes them, and the arrangement stored on "8.ﾃｰﾌﾞﾙ属性" as its save leaves it.

#include "EventFixture.h"
#include "features/seatsheet/ThreePageGenerator.h"

#include <vector>

namespace seatsheet::testing {

class ThreePageFixture : public EventFixture {
protected:
    ThreePageFixture();

    // Rows N, O, P, Q, CL and the page's rightmost column of every table, the maxima of row 3 and
    // the row-shift flags.
    void storeArrangement(const std::vector<ArrangedTable>& tables);
    // Stores the arrangement and builds the pages from what the store holds.
    SheetPlan generatePages(const std::vector<ArrangedTable>& tables,
                            const SheetSettings& settings);

    xl::Worksheet& page(int p) const { return sheets.seatSheet(p); }
    // The cells of a part's block with its side strip, as R1C1 formula texts, row by row.
    std::vector<std::string> blockCells(xl::Worksheet& sheet, const PartPlan& part) const;

    std::function<void(int table)> onTable; // handed to the generator
};

} // namespace seatsheet::testing
