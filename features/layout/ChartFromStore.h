#pragma once

#include "features/layout/DrawingInputs.h"

namespace tables {
class TableStore;
struct SharedArrangement;
} // namespace tables

namespace layout {

// The seating chart as the arrangement dialog keeps it: each table's grid place, link and name
// from the table store, its attributes and the head table's from the lists the dialog filled,
// the row shifts and the 27-column layout type.
SeatingChart seatingChartFrom(const tables::TableStore& store,
                              const tables::SharedArrangement& shared);

} // namespace layout
