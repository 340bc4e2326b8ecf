#pragma once

// The serving table "3.2配膳表": the event's header, the principals' dishes and gifts, the dish
// and gift totals and one dish-and-gift block per table.

#include "features/printsheets/PrintBook.h"

namespace printsheets {

void buildServing(const PrintBook& book, const Arrangement& arrangement,
                  const BuildOptions& options, BuildProgress& progress);

} // namespace printsheets
