#pragma once

// The gift order "3.3引出物注文表": the product table and the gift combinations of "7.集計表"
// side by side, linked by formulas, with the counts ordered (typed by the planner, kept by every
// rebuild) and the counts remaining.

#include "features/printsheets/PrintBook.h"

namespace printsheets {

void buildGiftOrder(const PrintBook& book, const BuildOptions& options, BuildProgress& progress);

// The product total of column P to V in the ten-combination layout: each combination's count in
// W wherever the product's cell is non-zero.
QString tenCombinationTotal();

// The planner's typed counts: products, combinations and the ordered row.
inline constexpr const char16_t* kTypedCounts[] = {u"J4:J33", u"X4:X33", u"P35:Y35"};

} // namespace printsheets
