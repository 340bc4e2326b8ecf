#include "workbook/printing/PagePartition.h"

#include "workbook/printing/CellLine.h"

namespace printing {

PageFit fitsIn(const CellLine& line, double capacity) {
    return [&line, capacity](int first, int last) {
        return line.span(first, last) <= capacity;
    };
}

std::optional<int> cutAnywhere(int) {
    return 0;
}

std::optional<int> nextPageStart(int start, int last, const PageFit& fits, const CutRule& cut) {
    int end = start + 1; // the first cell the page does not hold
    while (end <= last && fits(start, end))
        ++end;
    if (end > last)
        return std::nullopt;
    std::optional<int> chosen;
    std::optional<int> least;
    for (int place = end; place > start; --place)
        if (const std::optional<int> cost = cut(place); cost && (!least || *cost < *least)) {
            chosen = place;
            least = cost;
        }
    if (chosen)
        return chosen;
    for (int place = end + 1; place <= last; ++place)
        if (cut(place))
            return place;
    return std::nullopt;
}

std::vector<int> pageStarts(int first, int last, const PageFit& fits, const CutRule& cut) {
    std::vector<int> starts;
    for (std::optional<int> next = nextPageStart(first, last, fits, cut); next;
         next = nextPageStart(*next, last, fits, cut))
        starts.push_back(*next);
    return starts;
}

} // namespace printing
