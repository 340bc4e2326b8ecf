#include "workbook/seatblocks/JoinablePages.h"

#include <cstddef>

namespace seatblocks {

namespace {

constexpr double kQuarterOfPaper = 0.25;

// Whether `both`, the rectangle around pages i and j, takes in part of another page.
bool takesInAnotherPage(const std::vector<xl::Rect>& pages, std::size_t i, std::size_t j,
                        const xl::Rect& both) {
    for (std::size_t k = 0; k < pages.size(); ++k)
        if (k != i && k != j && pages[k].intersects(both))
            return true;
    return false;
}

} // namespace

int joinablePages(const std::vector<xl::Rect>& pages,
                  const std::function<double(const xl::Rect&)>& paperShare,
                  const std::function<bool(const xl::Rect&)>& holds) {
    int joinable = 0;
    for (std::size_t i = 1; i < pages.size(); ++i) {
        if (paperShare(pages[i]) >= kQuarterOfPaper)
            continue;
        // The page's size is checked first: the pages one page holds with it stand near it, and
        // only those are looked through for a third page in between.
        for (std::size_t j = i; j-- > 0;) {
            const xl::Rect both = pages[i].united(pages[j]);
            if (holds(both) && !takesInAnotherPage(pages, i, j, both)) {
                ++joinable;
                break;
            }
        }
    }
    return joinable;
}

} // namespace seatblocks
