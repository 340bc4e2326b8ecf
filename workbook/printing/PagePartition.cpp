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

std::vector<int> pageStarts(const CellLine& line, double capacity, const CutsOfLine& rules) {
    const int first = line.first();
    const int last = line.last();
    const FitsIn fits(line, capacity);
    const auto cutAt = [&](int place) {
        return rules.cuts[std::size_t(place - first)];
    };
    // A cut that costs nothing beats every other; the others are alike (the latest wins).
    const auto cleanFirst = [&](int place) -> std::optional<int> {
        return cutAt(place) == 0 ? 0 : 1;
    };
    // The latest place up to `full` where the page from `start` ends cutting nothing.
    const auto cleanEnd = [&](int start, int full) -> std::optional<int> {
        const int place = *cheapestStart(start, full, full, cleanFirst);
        return cutAt(place) == 0 ? std::optional<int>(place) : std::nullopt;
    };
    std::vector<int> starts;
    for (int start = first; start <= last;) {
        const int full = pageEnd(start, last, fits);
        std::optional<int> clean = cleanEnd(start, full);
        if (clean && *clean < full && line.span(start, *clean - 1) < rules.leastShare * capacity &&
            !cleanEnd(*clean, pageEnd(*clean, last, fits)))
            clean.reset();
        int end = clean.value_or(full);
        if (!clean && rules.weighedPast) {
            const double least = *rules.weighedPast * capacity;
            end = *cheapestStart(start, full, full, [&](int place) -> std::optional<int> {
                if (place != full && line.span(start, place - 1) < least)
                    return std::nullopt;
                return cutAt(place);
            });
        }
        if (end > last)
            break;
        starts.push_back(end);
        start = end;
    }
    return starts;
}

} // namespace printing
