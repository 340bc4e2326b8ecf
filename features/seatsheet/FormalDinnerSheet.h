#pragma once

// The formal-dinner (正餐型) seat-input sheet as a parameter set of the generator: the blocks of
// a staggered grid whose odd grid rows stand half a block to the right, the fixed blocks placed
// over it by the formal dinner's rules, a narrow two-column arrangement moved right, and the
// fillers' formal-dinner choices.

#include "features/seatsheet/FillerChoices.h"
#include "features/seatsheet/SheetPlan.h"

#include <vector>

namespace seatsheet {

// A table of the formal-dinner grid at its grid row and column: odd grid rows are shifted.
ArrangedTable formalDinnerTable(int number, int gridRow, int gridColumn);

// The title, head table and gift summary over a formal-dinner arrangement.
FixedColumns formalDinnerFixedColumns(const std::vector<ArrangedTable>& tables,
                                      const BlockGeometry& geometry, bool wideGiftSummary);

// Two grid columns whose second holds no table of an odd grid row: every block but design 0's
// moves ten columns right, so that the narrow arrangement stands under the title.
void formalDinnerCentreShift(SheetPlan& plan, const std::vector<ArrangedTable>& tables);

// The settings and choices of a formal-dinner generation, from those of the standard one.
SheetSettings formalDinnerSettings(SheetSettings settings);
FillerChoices formalDinnerChoices(FillerChoices choices);

} // namespace seatsheet
