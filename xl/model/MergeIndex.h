#pragma once

#include "xl/core/CellAddress.h"

#include <optional>
#include <vector>

namespace xl {

// Finds whether a sheet's merged areas meet a rectangle without looking at every one: the areas
// are kept by bands of rows, those that span many bands in a list of their own. A sheet that
// merges each seat line of a large chart holds tens of thousands of areas and asks before each
// merge; a scan of all of them each time made the merging quadratic.
class MergeIndex {
public:
    // Forgets the areas: the index is built again from the list at the next question.
    void clear();
    // Whether `area` meets one of `merges`, the list the index was built from or is built from
    // now. The first question after the list changed reads the list itself, so that areas removed
    // one by one cost no more than before; the index is built at the second.
    bool meets(const std::vector<Rect>& merges, const Rect& area);
    // The area of `merges` that holds the cell, if one does (the first in the list's order).
    std::optional<Rect> containing(const std::vector<Rect>& merges, CellPos cell);
    // Adds an area appended to the list; an index not built yet stays so.
    void add(const Rect& area);

private:
    // The first area of `merges` (through the index once it is built) that meets `area`: the
    // list's own or the index's copy, valid until the list changes.
    const Rect* firstMeeting(const std::vector<Rect>& merges, const Rect& area);
    void insert(const Rect& area);

    bool built_ = false;
    bool askedSinceChange_ = false;
    std::vector<std::vector<Rect>> bands_;
    std::vector<Rect> tall_;
};

} // namespace xl
