#pragma once

// The runs of one formula down a column that a sheet's part writes as shared formulas: the top
// cell holds the text and the run's area, the cells below only the run's index, and a reader
// compiles the text once for the whole run.

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace xl {
class Worksheet;
}

namespace xl::io {

class SharedFormulaRuns {
public:
    // Two or more cells one below the other holding the same formula record, where the text of
    // the top cell, moved down as other readers move it, reads as each cell's own.
    explicit SharedFormulaRuns(const Worksheet& sheet);

    struct Run {
        int top = 0;
        int bottom = 0;
        int index = -1; // as the part numbers it: given when its top cell is written
    };
    // The run of the cell, or null.
    Run* at(int row, int column);

private:
    std::vector<Run> runs_;
    std::unordered_map<std::uint64_t, std::uint32_t> runOfCell_;
};

} // namespace xl::io
