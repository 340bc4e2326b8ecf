#pragma once

// Where the title of a sheet of several pages stands: a title's block that reaches past the
// columns of the page holding the first blocks below it keeps the heading on a page of its own,
// since no page edge may cut the title. Ending the title there lets the heading share that page.

#include "features/printsheets/PrintPages.h"
#include "xl/core/CellAddress.h"

#include <optional>
#include <vector>

namespace printsheets {

// The last column the title's block may take so that the heading shares its page with the first
// blocks below it: where `plan` prints the heading (`title` and the rest of `heading`) alone on
// page 1, no block of `body` on it, and the page after it, the first of the next band of rows,
// begins at the title's left or before and ends inside the title, past its first column, with
// every other block of the heading in its columns, that page's last column; else none.
std::optional<int> titleEndOnFirstBlocksPage(const PagePlan& plan, const xl::Rect& title,
                                             const std::vector<xl::Rect>& heading,
                                             const std::vector<xl::Rect>& body);

} // namespace printsheets
