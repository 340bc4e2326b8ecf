/*
 * Converts both pages in one loop over pointers to their lengths; a length field left out of that
 * list would keep its number from the old unit.
 */
#include "features/layout/DrawingInputs.h"

#include <initializer_list>

namespace layout {

DrawingPages rescalePages(DrawingPages pages, int listIndex) {
    SimplePage& a = pages.simple;
    GeneralPage& b = pages.general;
    const auto to = unitAt(listIndex);
    for (float* length :
         {&a.diameter,    &a.width,       &a.depth,     &a.startX,         &a.columnPitch,
          &a.rowPitch,    &a.headWidth,   &a.headDepth, &a.headChairWidth, &a.headChairDepth,
          &a.headCentreX, &a.headCentreY, &a.headGap,   &b.diameter,       &b.width,
          &b.depth,       &b.startX,      &b.startY,    &b.columnPitch,    &b.rowPitch,
          &b.slope,       &b.chairWidth,  &b.chairDepth}) {
        *length = to ? roundToUnit(convertLength(*length, pages.unit, *to), listIndex) : 0.0f;
    }
    // Set only after the loop, which still converts from the old unit.
    if (to)
        pages.unit = *to;
    return pages;
}

} // namespace layout
