#pragma once

#include "features/layout/LayoutBook.h"
#include "features/layout/LayoutRecords.h"
#include "features/layout/Road.h"

namespace layout {

// TblLayoutClear: deletes the drawn layout of a page (its batch groups and the table groups of
// its records) and empties its records up to the last one recorded, keeping the captions. The
// table and chair counts return to 0; the batch-group count keeps its value.
void clearLayout(const LayoutSheets& sheets, const Road& road, Counters& counters);

} // namespace layout
