#pragma once

#include "xl/core/CellAddress.h"

#include <cstddef>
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
    // The areas of `merges` that lie inside `area`, in the list's order.
    std::vector<Rect> inside(const std::vector<Rect>& merges, const Rect& area);
    // Whether an area of `merges` meets `area` without lying inside it.
    bool straddles(const std::vector<Rect>& merges, const Rect& area);
    // Adds the area appended to the list at `position`; an index not built yet stays so.
    void add(const Rect& area, std::size_t position);

    // An area of the list with its place in it.
    struct Entry {
        Rect area;
        std::size_t position;
    };

private:
    // The first area of `merges` (through the index once it is built) that meets `area`: the
    // list's own or the index's copy, valid until the list changes.
    const Rect* firstMeeting(const std::vector<Rect>& merges, const Rect& area);
    // Whether a question over the rows of `area` goes through the index (built now if need be)
    // rather than the list.
    bool useIndex(const std::vector<Rect>& merges, const Rect& area);
    void insert(const Entry& entry);

    bool built_ = false;
    bool askedSinceChange_ = false;
    std::vector<std::vector<Entry>> bands_;
    std::vector<Entry> tall_;
};

} // namespace xl
