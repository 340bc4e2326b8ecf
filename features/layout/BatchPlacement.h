#pragma once

#include "features/layout/DrowParam.h"
#include "features/layout/Placement.h"

#include <QPointF>
#include <vector>

namespace layout {

// The box corner, in points, of every table of a batch: by index on the pages' grids and
// staggered rows, at its stored place for the seating chart, over the guests for a chart's head
// table. Each table is placed with its own frame, so tables of different sizes keep their
// centres on the grid.
std::vector<QPointF> placeBatch(const std::vector<DrowParam>& tables,
                                const Arrangement* arrangement);

// Where a following general-purpose batch starts: past the last table by its width and the
// column pitch when the batch went column by column, else by its depth and the row pitch.
QPointF nextGeneralStart(const DrowParam& last, QPointF lastCentre, QPointF start);

} // namespace layout
