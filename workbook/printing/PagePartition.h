#pragma once

#include <functional>
#include <optional>
#include <vector>

namespace printing {

class CellLine;

// Where a page may end along a line of cells: what it costs a page to begin before `place` (the
// blocks it cuts there, say), or nothing where a page must never begin there.
using CutRule = std::function<std::optional<int>(int place)>;

// Whether one page holds the cells from `first` to `last`.
using PageFit = std::function<bool(int first, int last)>;

// Pages as long as `line`'s cells fit in `capacity` points.
PageFit fitsIn(const CellLine& line, double capacity);

// Every place a page may begin at, at no cost: a page ends where it is full.
std::optional<int> cutAnywhere(int place);

// The first cell of the page after the one that begins at `start`, on a line of cells that ends
// at `last`: the page takes the cells as far as `fits` holds them (one at least) and ends before
// the latest of them with the least cost `cut` gives it (the first cell the page does not hold
// among them). Where `cut` allows no place among them, the page runs on to the first place after
// them that it allows. Nothing where the page reaches the end of the line.
std::optional<int> nextPageStart(int start, int last, const PageFit& fits, const CutRule& cut);

// The first cells of the pages after the first along the cells `first` to `last`, each page
// parted from the one before as nextPageStart parts it.
std::vector<int> pageStarts(int first, int last, const PageFit& fits, const CutRule& cut);

} // namespace printing
