#pragma once

#include "xl/core/CellAddress.h"

#include <functional>
#include <vector>

namespace seatblocks {

// The pages after the first, of a print laid out as a list of areas a page each, whose paper is
// less than a quarter used (`paperShare` tells how much of the paper a page's area covers) although
// one page could print their area with an earlier page's: the rectangle of cells around the two
// takes in no other page's area, and `holds` says one page holds it. Such a page is paper that a
// print holding the two together would save.
int joinablePages(const std::vector<xl::Rect>& pages,
                  const std::function<double(const xl::Rect&)>& paperShare,
                  const std::function<bool(const xl::Rect&)>& holds);

} // namespace seatblocks
