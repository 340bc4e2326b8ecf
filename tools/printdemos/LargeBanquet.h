#pragma once

// A banquet of 200 tables on the large grid with 1,500 guests: the corporate ceremony of the
// banquet demos (its people, dates, classifications and titles), 8 seats a table, the guests of
// honour at table 1, every guest seated, eight at each of the first hundred tables and seven at the
// others. The names are those of the demos' guests, surnames and given names combined anew, so
// that no two guests share one.

#include "sessions/LargeGridEvent.h"

namespace printdemos {

inline constexpr int kBanquetTables = 200;
inline constexpr int kBanquetSeated = 1500; // the guests of honour among them

benchmarks::LargeGridEvent largeBanquet();

} // namespace printdemos
