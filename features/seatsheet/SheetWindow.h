#pragma once

// How the seat-input sheet's window is shown around a generation: zoomed far out while the
// blocks are built, so that the tables appear as they are placed, and at a working zoom from the
// sheet's top left once it is done. Both sheets a generation writes into leave page views, whose
// page breaks would be recomputed at every block.

namespace xl {
class Worksheet;
}

namespace seatsheet {

inline constexpr int kZoomWhileBuilding = 40;
inline constexpr int kZoomFinished = 75;

// The seat-input and place-card sheets in the normal view, the seat-input sheet active at the
// building zoom.
void showWhileBuilding(xl::Worksheet& seatInput, xl::Worksheet& placeCards);

// The seat-input sheet active at the working zoom, scrolled to its top left with B2 selected.
void showFinished(xl::Worksheet& seatInput);

} // namespace seatsheet
