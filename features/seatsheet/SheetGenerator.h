#pragma once

// Builds the seat-input sheet from the arrangement: clears what an earlier run wrote, writes the
// fixed blocks, pastes every table part's templates from "管理", names it, has the filler write
// it, closes every table with its summary column and place cards, and records the geometry it
// built with.
// A failure of the engine (xl::Error) or of the plan (std::invalid_argument) ends the run at
// once; the command that runs it shows one message and writes no history line.

#include "features/seatsheet/FillerChoices.h"
#include "features/seatsheet/SheetPlan.h"
#include "features/seatsheet/TemplateSheet.h"

#include <functional>
#include <vector>

namespace seatsheet {

// Where a run clears what an earlier one wrote.
enum class EarlierOutput {
    // Every seat-input sheet from column A of row 2, opened to the user; the place cards from A5
    // to column M, ten rows below the last used row.
    Standard,
    // The 27-column layout: its seat-input sheets from B2, only "3.席次入力" opened to the user
    // (the page sheets stay locked); the place cards from A5 to the sheet's last used cell.
    ThreePages,
};

class SheetGenerator {
public:
    SheetGenerator(EventSheets sheets, TemplateSheet templates, FillerChoices choices);

    // Told at every table with the number of tables still to place, for the dialog's progress.
    std::function<void(int tablesLeft)> onTable;

    // Returns the plan it built; the sheets hold the blocks.
    SheetPlan generate(const std::vector<ArrangedTable>& tables, const SheetSettings& settings);

    // The table loop and the closing of a run whose plan and head band the caller made: every
    // part's block, name and filling, each table's summary column and place cards, the deadline
    // warning and the geometry record.
    void buildTables(const SheetPlan& plan, const SheetSettings& settings);

    // Clears the seat-input sheet and its page sheets from row 2 to their last used cells, every
    // block name and the head table's, the head table's and the tables' columns of "7.集計表" and
    // the place cards of "4.席札": everything an earlier run wrote there, whatever its
    // arrangement.
    void clearEarlierOutput(EarlierOutput areas = EarlierOutput::Standard);

private:
    EventSheets sheets_;
    TemplateSheet templates_;
    FillerChoices choices_;
};

// Whether a workbook name is a table block's: TblArea<n> or TblArea<n>.<k>.
bool isBlockName(const QString& name);

} // namespace seatsheet
