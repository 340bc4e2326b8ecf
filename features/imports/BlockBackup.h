#pragma once

#include "xl/model/Range.h"

#include <memory>
#include <vector>

namespace xl {
class Workbook;
class Worksheet;
} // namespace xl

namespace imports {

// Blocks of a workbook's sheets kept, with their contents, formats, validation, readings and row
// heights, on a hidden sheet of the same workbook while a command writes them, and put back when
// the command fails midway: the command changes the workbook whole or not at all. The workbook's
// structure must not be protected (the main window's check refuses such a workbook). The hidden
// sheet goes when the backup ends.
class BlockBackup {
public:
    explicit BlockBackup(xl::Workbook& book);
    ~BlockBackup();
    BlockBackup(const BlockBackup&) = delete;
    BlockBackup& operator=(const BlockBackup&) = delete;

    void keep(const xl::Range& block);
    // Puts every kept block back, the last kept first; a block that cannot be written (its sheet
    // protected since) is passed over, as nothing of the command reached it either.
    void restore();

private:
    struct Kept {
        xl::Range original;
        int scratchRow;
        std::vector<double> rowHeights;
    };
    std::shared_ptr<xl::Worksheet> scratch_;
    std::vector<Kept> kept_;
    int nextRow_ = 1;
};

} // namespace imports
