#pragma once

#include "xl/core/CellAddress.h"
#include "xl/formula/SheetDirectory.h"
#include "xl/formula/ValueArray.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace xl::formula {

// The values of blocks of cells that formulas read as arrays (SUMPRODUCT over a list, a
// comparison of a whole column), kept between evaluations as the lookup lines are: a block that
// hundreds of formulas read is read once while none of its cells changes. The Calculator drops a
// block whenever one of its cells changes; all of them once they hold more cells than it keeps.
class BlockCache {
public:
    std::shared_ptr<const ValueArray> find(SheetId sheet, const Rect& block) const;
    void store(SheetId sheet, const Rect& block, std::shared_ptr<const ValueArray> values);

    void invalidate(SheetId sheet, const Rect& changed);
    void invalidate(SheetId sheet, CellPos changed) { invalidate(sheet, Rect::cell(changed)); }
    void invalidateSheet(SheetId sheet);
    void clear();

private:
    struct Entry {
        Rect block;
        std::shared_ptr<const ValueArray> values;
    };
    std::unordered_map<SheetId, std::vector<Entry>> blocks_;
    long long cells_ = 0;
};

} // namespace xl::formula
