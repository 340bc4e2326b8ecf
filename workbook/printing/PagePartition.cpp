#include "workbook/printing/PagePartition.h"

#include <algorithm>

namespace printing {

FitsIn fitsIn(const CellLine& line, double capacity) {
    return FitsIn(line, capacity);
}

std::optional<int> cutAnywhere(int) {
    return 0;
}

std::vector<int> cutsAcross(int count, std::span<const std::pair<int, int>> spans) {
    // Each span adds one from the place after its first cell to its last, summed once.
    std::vector<int> cuts(std::size_t(std::max(count, 0)) + 1, 0);
    for (const auto& [a, b] : spans) {
        const int from = std::max(a + 1, 1);
        const int to = std::min(b, count - 1);
        if (from > to)
            continue;
        ++cuts[std::size_t(from)];
        --cuts[std::size_t(to) + 1];
    }
    for (std::size_t i = 1; i < cuts.size(); ++i)
        cuts[i] += cuts[i - 1];
    return cuts;
}

namespace {

// Where a page that begins at `start` may end: the first cell it does not hold, and the latest
// place up to it where it cuts nothing (none where it cuts at each), found in one walk.
struct PageEnds {
    int full;
    int clean; // -1 where none
};

PageEnds pageEnds(const CellLine& line, double capacity, std::span<const int> cuts, int start) {
    const int first = line.first();
    const int lineEnd = line.last() + 1;
    const double before = line.before(start); // span(start, end − 1), as CellLine::span takes it
    PageEnds ends{start + 1, cuts[std::size_t(start + 1 - first)] == 0 ? start + 1 : -1};
    for (int end = start + 2; end <= lineEnd && line.before(end) - before <= capacity; ++end) {
        ends.full = end;
        if (cuts[std::size_t(end - first)] == 0)
            ends.clean = end;
    }
    return ends;
}

// The first place from start + 1 to `full` where the page from `start` holds `least` points
// (`full` where none does): the page's lengths only grow along it.
int firstPlacePast(const CellLine& line, int start, int full, double least) {
    int low = start + 1;
    int high = full;
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (line.span(start, middle - 1) >= least)
            high = middle;
        else
            low = middle + 1;
    }
    return low;
}

// The share of a page at its foot where blocks that begin there and run on past it are spared
// (`CutsOfLine::sparesFootStarts`): a name line or two above the guests.
constexpr double kFootShare = 0.1;

} // namespace

std::vector<int> pageStarts(const CellLine& line, double capacity, const CutsOfLine& rules) {
    const int first = line.first();
    const int last = line.last();
    const auto cutAt = [&](int place) {
        return rules.cuts[std::size_t(place - first)];
    };
    std::vector<int> starts;
    for (int start = first; start <= last;) {
        const PageEnds ends = pageEnds(line, capacity, rules.cuts, start);
        std::optional<int> clean;
        if (ends.clean >= 0)
            clean = ends.clean;
        if (clean && *clean < ends.full &&
            line.span(start, *clean - 1) < rules.leastShare * capacity &&
            pageEnds(line, capacity, rules.cuts, *clean).clean < 0)
            clean.reset();
        int end = clean.value_or(ends.full);
        if (!clean && rules.sparesFootStarts && end <= last) {
            // The latest of the places in the page's last share that cut the fewest; then the
            // same in the share above the page so ended, while it cuts fewer still: a table whose
            // drawing begins below its name line is spared whole, not cut below its name.
            for (int foot = end + 1; foot > end;) {
                foot = end;
                for (int place = foot - 1;
                     place > start && line.span(place, foot - 1) <= kFootShare * capacity; --place)
                    if (cutAt(place) < cutAt(end))
                        end = place;
            }
        }
        if (!clean && rules.weighedPast) {
            // The latest of the places from the first past the share to the full end that cut
            // the fewest.
            const int lowest =
                firstPlacePast(line, start, ends.full, *rules.weighedPast * capacity);
            for (int place = ends.full - 1; place >= lowest; --place)
                if (cutAt(place) < cutAt(end))
                    end = place;
        }
        if (end > last)
            break;
        starts.push_back(end);
        start = end;
    }
    return starts;
}

} // namespace printing
