#pragma once

// The gift order "3.3引出物注文表": the product table and the gift combinations of "7.集計表"
// side by side, linked by formulas, with the counts ordered (typed by the planner, kept by every
// rebuild) and the counts remaining.

#include "features/printsheets/PrintBook.h"

namespace printsheets {

void buildGiftOrder(const PrintBook& book, const BuildOptions& options, BuildProgress& progress);

// The product total of column P to V in the ten-combination layout: each combination's count in
// W (rows 4 to 13) wherever the product's cell is non-zero; `firstOffset` is the row offset from
// the total's row to row 4.
QString tenCombinationTotal(int firstOffset = -30);

// The planner's typed counts: products, combinations and the ordered row.
inline constexpr const char16_t* kTypedCounts[] = {u"J4:J33", u"X4:X33", u"P35:Y35"};
// Those of the three-page layout's gift order, whose combination table has ten rows (4 to 13)
// and its totals, orders and remaining counts in rows 14 to 16.
inline constexpr const char16_t* kTypedCountsOfTen[] = {u"J4:J33", u"X4:X13", u"P15:Y15"};

} // namespace printsheets
