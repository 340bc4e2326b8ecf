#pragma once

// The seat-input sheets of the 27-column arrangement: three pages of nine grid columns, page 1 on
// "3.席次入力" and pages 2 and 3 on "3.席次入力(P2)" and "3.席次入力(P3)". The page decides the
// sheet and nothing else: every block is the standard generator's block for the same table, its
// name refers to its page sheet, and one filler per design family fills it there. Each page in use
// gets the head band (title, dish summary, head table, gift summary) at columns of its own; the
// deadline warning, the guidance and the workbook names of the band stay with page 1.
// A failure of any step, a filler's included, ends the run at once (SheetGenerator).

#include "features/seatsheet/FillerChoices.h"
#include "features/seatsheet/SheetGenerator.h"
#include "features/seatsheet/SheetPlan.h"
#include "features/seatsheet/TemplateSheet.h"

#include <array>
#include <functional>
#include <vector>

namespace xl {
class Workbook;
}
namespace tables {
class TableStore;
} // namespace tables

namespace seatsheet {

inline constexpr int kThreePageTableBound = 405; // 27 grid columns × 15 grid rows

// What the table store holds of the pages, read before anything is drawn.
struct PageColumns {
    // Each page's widest grid column with side-by-side links: R3, CM3, CN3, or O3 when 0.
    std::array<int, 3> lastGridColumn{1, 1, 1};
    // 13 when a table standing in page 1's widest column stands in a shifted row, whatever its
    // page; one width for every page.
    int shiftColumns = 0;
    // The highest page in use (CL3): the pages up to it get the head band.
    int pagesInUse = 1;
};

// The tables 1 to `tableCount` as the store keeps them: grid row N and column O on their page,
// the row's shift flag, the link of P and Q and the page of CL (0 or empty read as 1).
// std::invalid_argument for a table without a grid row of 1 to 15 and a column of 1 to 9.
std::vector<ArrangedTable> readPagedTables(const tables::TableStore& store, int tableCount);

// The page values of row 3 of the store; the shift width from `tables`. The pages in use reach
// at least the highest page that holds a table.
PageColumns readPageColumns(const tables::TableStore& store,
                            const std::vector<ArrangedTable>& tables);

// `sheets` with its page sheets looked up by name in the edited workbook: settings.sheetName
// followed by "(P2)" and "(P3)"; a missing one stays null.
EventSheets withPageSheets(EventSheets sheets, const SheetSettings& settings);

class ThreePageGenerator {
public:
    ThreePageGenerator(EventSheets sheets, TemplateSheet templates, FillerChoices choices);

    // Told at every table with its number, before its blocks are drawn.
    std::function<void(int table)> onTable;

    // Builds every page; `settings` is taken with a sheet per page and the 27-column table bound.
    // std::invalid_argument, before anything is cleared, for a table on a page outside 1 to 3 or
    // a page sheet in use that the workbook lacks.
    SheetPlan generate(const std::vector<ArrangedTable>& tables, const PageColumns& pages,
                       SheetSettings settings);

private:
    EventSheets sheets_;
    TemplateSheet templates_;
    FillerChoices choices_;
};

// The plan of the three pages: each page's tables placed by the standard rules, the single-grid-
// column rule decided by the page's own tables, the parts in table order; the fixed columns and
// the widest link across (which the place-card page follows) are those of page 1.
SheetPlan planPages(const std::vector<ArrangedTable>& tables, const PageColumns& pages,
                    const SheetSettings& settings);

// The fixed columns of page `page` (1 to 3).
FixedColumns pageFixedColumns(const PageColumns& pages, int page, const SheetSettings& settings);

} // namespace seatsheet
