#pragma once

#include "xl/core/CellAddress.h"

namespace xl {
class Worksheet;
}

namespace seatblocks {

// Keeps the texts of `area` that shrink to fit their cells readable on paper at `zoom` percent:
// a text that would shrink below kSmallestPrintedPoints there (a long title in a seat's cell, a
// long table name in a block's header) no longer shrinks; it takes the size that prints at that
// size and reads from its cells' left edge, the rest cut where its cells end. A text whose own
// size prints smaller takes that size too, still shrinking where its cells hold it at it. A text
// that reads at that size or more when shrunk still shrinks as before; a stacked or turned text is
// left to the rules of its own cells. A text that no longer shrinks and is cut by its cells (laid
// out before at a larger scale) takes the size again, so that the last layout decides.
void keepShrunkTextsReadable(xl::Worksheet& sheet, const xl::Rect& area, int zoom);

// Whether keepShrunkTextsReadable would change a text of `area` at `zoom` that reads as it stands
// at `readableAt` (a larger scale); the sheet is left as it is. A text that would be raised at
// both scales is raised whichever the sheet prints at.
bool shrunkTextsUnreadableAt(xl::Worksheet& sheet, const xl::Rect& area, int zoom, int readableAt);

} // namespace seatblocks
