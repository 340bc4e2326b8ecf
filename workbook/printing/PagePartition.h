#pragma once

#include "workbook/printing/CellLine.h"

#include <functional>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace printing {

// Where a page may end along a line of cells: what it costs a page to begin before `place` (the
// blocks it cuts there, say; 0 or more, 0 where it costs nothing), or nothing where a page must
// never begin there.
using CutRule = std::function<std::optional<int>(int place)>;

// Whether one page holds the cells from `first` to `last`.
using PageFit = std::function<bool(int first, int last)>;

// Pages as long as a line's cells fit in a number of points. The partition below takes its rules
// as they are given: this one, passed on as it is, is measured without a call through a
// std::function for each cell (a print sheet's partition searches many).
class FitsIn {
public:
    FitsIn(const CellLine& line, double capacity)
        : line_(&line)
        , capacity_(capacity) {}
    bool operator()(int first, int last) const { return line_->span(first, last) <= capacity_; }

private:
    const CellLine* line_;
    double capacity_;
};

// Pages as long as `line`'s cells fit in `capacity` points.
FitsIn fitsIn(const CellLine& line, double capacity);

// Every place a page may begin at, at no cost: a page ends where it is full.
std::optional<int> cutAnywhere(int place);

// The first cell that the page which begins at `start` does not hold, on a line of cells that ends
// at `last`: the page takes the cells as far as `fits` holds them, one at least (last + 1 where
// it holds them all).
template <typename Fits> int pageEnd(int start, int last, const Fits& fits) {
    int end = start + 1;
    while (end <= last && fits(start, end))
        ++end;
    return end;
}

// Where the page that begins at `start` and holds the cells before `end` at most ends: before the
// latest place from `end` down to start + 1 with the least cost `cut` gives it (the search stops
// at the first place that costs nothing). Where `cut` allows no place among them, the page runs
// on to the first place after them, up to `bound`, that it allows; nothing where it allows none.
template <typename Cut>
std::optional<int> cheapestStart(int start, int end, int bound, const Cut& cut) {
    std::optional<int> chosen;
    std::optional<int> least;
    for (int place = end; place > start; --place)
        if (const std::optional<int> cost = cut(place); cost && (!least || *cost < *least)) {
            chosen = place;
            least = cost;
            if (*cost <= 0)
                break;
        }
    if (chosen)
        return chosen;
    for (int place = end + 1; place <= bound; ++place)
        if (cut(place))
            return place;
    return std::nullopt;
}

// The first cell of the page after the one that begins at `start`, on a line of cells that ends
// at `last`: the page takes the cells as far as `fits` holds them (one at least) and ends before
// the latest of them with the least cost `cut` gives it (the first cell the page does not hold
// among them). Where `cut` allows no place among them, the page runs on to the first place after
// them that it allows. Nothing where the page reaches the end of the line. `fits` and `cut` are
// any callables of PageFit's and CutRule's shapes.
template <typename Fits, typename Cut>
std::optional<int> nextPageStart(int start, int last, const Fits& fits, const Cut& cut) {
    const int end = pageEnd(start, last, fits);
    if (end > last)
        return std::nullopt;
    return cheapestStart(start, end, last, cut);
}

// The first cells of the pages after the first along the cells `first` to `last`, each page
// parted from the one before as nextPageStart parts it.
template <typename Fits, typename Cut>
std::vector<int> pageStarts(int first, int last, const Fits& fits, const Cut& cut) {
    std::vector<int> starts;
    for (std::optional<int> next = nextPageStart(first, last, fits, cut); next;
         next = nextPageStart(*next, last, fits, cut))
        starts.push_back(*next);
    return starts;
}

// What a page that begins at each place of a line of `count` cells (0 … count − 1) cuts: how many
// of `spans` (cells [a, b], clipped to the line) hold both the cell before the place and the cell
// at it. The count + 1 places run to the line's end, which no span of the line crosses.
std::vector<int> cutsAcross(int count, std::span<const std::pair<int, int>> spans);

// How the cells of a line part into pages where what a page cuts at each place is known.
struct CutsOfLine {
    // cuts[i]: what a page that begins at the line's cell first + i cuts (0 where it cuts
    // nothing), for each cell and for the place after the last: a line that ends inside a block
    // (a part of a longer one) ends its last page cleanly before the block where it can.
    std::span<const int> cuts;
    // A page that cannot end where it cuts nothing ends where it is full; with this share, where
    // it cuts the least among the places past this share of its capacity and the full end, the
    // latest such place.
    std::optional<double> weighedPast;
    // A page that ends cutting nothing under this share of its capacity, where the page after it
    // cannot end cutting nothing, ends as if it could not either: a short heading above blocks
    // longer than a page shares its page with their first cells.
    double leastShare = 0;
    // A page that cannot end cutting nothing, where its last cells (a tenth of its capacity at
    // most) begin blocks running on past it (a table's name line above its guests), ends before
    // them where that cuts fewer, and again before those the last tenth of the page so ended
    // begins: no block leaves only its first cells at a page's foot (a table whose drawing begins
    // a row below its name line is not cut below its name).
    bool sparesFootStarts = false;
};

// The first cells of the pages after the first along `line`, each holding its cells in
// `capacity` points (one at least) and parted by `rules`.
std::vector<int> pageStarts(const CellLine& line, double capacity, const CutsOfLine& rules);

} // namespace printing
