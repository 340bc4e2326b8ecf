#pragma once

#include "xl/model/CellStore.h"

#include <QString>
#include <cstdint>
#include <tuple>
#include <vector>

namespace xl {

class Workbook;
class Worksheet;

// The cells of some sheets as a command that clears and writes them again began. At its end
// (settle) a sheet whose cells are again what they were takes back its change number, so that
// its saved part is copied as it stands; every formula written again as it was takes back the
// result it had. When the command changed nothing but those sheets' cells, the formulas stay as
// current as it found them but for those that read a cell whose value it changed: a generation
// run again over the same input saves like no edit at all, and one that changed a few cells
// computes what reads them.
//
// Cells are the same when their columns, formats, flags, formula records and constant values
// are; a formula cell's value is its result, which the same formulas over the same cells and
// names give again.
class CellsCheckpoint {
public:
    // Links the workbook's formulas and brings them up to date, then takes the cells of `sheets`
    // and the change numbers of every sheet.
    CellsCheckpoint(Workbook& book, const std::vector<Worksheet*>& sheets);

    // The sheets that came out as they were, from settle().
    struct Outcome {
        int unchanged = 0;
        int changedValues = 0;       // cells of the sheets whose value or formula differs
        bool nothingChanged = false; // every sheet's cells and every name as they were
    };
    Outcome settle();

private:
    // A cell as it is compared. Most cells of a generated sheet hold a format alone: the values
    // stand apart, a cell naming its own by its place among them (0: none). The copy is memory
    // the command touches anew while the sheet still holds every cell it copies (each page of
    // it cleared by the system when first written), read along as the sheet is compared: with
    // each row's records copied whole, the largest event's generation touched about 40 MB
    // anew, with this copy about 21 MB.
    struct CellCopy {
        std::uint32_t format = 0;
        std::uint32_t formula = 0;
        std::uint32_t value = 0;
        std::uint16_t column = 0;
        std::uint8_t flags = 0;
    };
    struct RowCopy {
        int row = 0;
        RowProps props;
        // Its cells end here in the sheet's list of them, where the row before's end.
        std::uint32_t cellsEnd = 0;
    };
    struct SheetCopy {
        Worksheet* sheet = nullptr;
        std::uint64_t revision = 0;
        std::vector<RowCopy> rows;
        std::vector<CellCopy> cells;
        std::vector<Value> values; // the first empty: the value of a cell holding none
    };
    static SheetCopy copyOf(Worksheet& sheet);
    using NameKey = std::tuple<const Worksheet*, QString, QString, bool>;
    static std::vector<NameKey> namesOf(const Workbook& book);
    // Compares the sheet's cells with the copy's, putting back the results of formulas written
    // again as they were; adds the cells whose value changed to `changed`. Whether every cell
    // and row is as it was.
    static bool compareAndRestore(SheetCopy& copy, std::vector<CellPos>& changed);

    Workbook& book_;
    std::vector<SheetCopy> copies_;
    // The change numbers of the workbook's other sheets, and the number of its sheets.
    std::vector<std::pair<const Worksheet*, std::uint64_t>> others_;
    std::size_t sheetCount_ = 0;
    std::vector<NameKey> names_;
};

} // namespace xl
