/*
 * Gives up step by step on plans that don't qualify, until what is left is a heading alone on page
 * 1 whose title alone is too wide for the next band's first page.
 */
#include "features/printsheets/TitleOnFirstPage.h"

#include <algorithm>

namespace printsheets {

std::optional<int> titleEndOnFirstBlocksPage(const PagePlan& plan, const xl::Rect& title,
                                             const std::vector<xl::Rect>& heading,
                                             const std::vector<xl::Rect>& body) {
    if (plan.pages.size() < 2)
        return std::nullopt;
    const xl::Rect& first = plan.pages.front();
    const auto onFirst = [&](const xl::Rect& block) {
        return first.intersects(block);
    };
    if (!first.contains(title) || std::any_of(body.begin(), body.end(), onFirst))
        return std::nullopt;
    // The first page of the band below the heading's.
    const auto below = std::find_if(plan.pages.begin() + 1, plan.pages.end(),
                                    [&](const xl::Rect& page) { return page.top > first.bottom; });
    if (below == plan.pages.end())
        return std::nullopt;
    const xl::Rect& next = *below;
    // A title in columns 1 to 12 above a page of columns 1 to 9 passes and yields 9; a title
    // ending at column 9 already fits and yields none.
    if (next.left > title.left || next.right >= title.right || next.right <= title.left)
        return std::nullopt;
    // The title itself is let through, since by here it is known to reach past `next.right`.
    const bool othersWithin = std::all_of(heading.begin(), heading.end(), [&](const xl::Rect& b) {
        return b == title || (b.left >= next.left && b.right <= next.right);
    });
    return othersWithin ? std::optional<int>(next.right) : std::nullopt;
}

} // namespace printsheets
