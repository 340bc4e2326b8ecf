#pragma once

#include "features/layout/Chairs.h"
#include "features/layout/DrawingInputs.h"
#include "features/layout/DrowParam.h"

#include <QPointF>
#include <vector>

// Where a table drawn with its chairs puts its shapes, and the grid pitches that keep the tables
// of a batch apart.
namespace layout {

// The chairs' set of a table whose box has its top-left corner at `corner`.
ChairSet chairSetOf(const DrowParam& p, QPointF corner, const DrawingSettings& settings);

// How far a table's shapes reach from the centre of its box, in points: the table and its chairs,
// each turned about its own centre (a chair turned part of the way round a table reaches out by
// its corners: a trapezoid by its narrow side's, an oval by its sides alone, any other shape by
// its box's), then the group turned about the group's centre and mirrored.
struct Reach {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};
// With `byBoxes`, every shape by its turned box's corners, as the print's pieces measure them.
Reach tableReach(const DrowParam& p, const DrawingSettings& settings, bool generalPage,
                 bool byBoxes = false);

// The room, in points, that tables whose shapes would meet on their grid are given between their
// shapes' turned boxes: enough for their outlines and a cell line between them, so that a page
// may part between them.
constexpr double kTableClearance = 3;

// The column and row pitches, in points, of a batch of `tables` (those `counted`; a linked table,
// whose length follows the pitch, is not): the batch's own where the widest reaches of its tables'
// shapes leave them apart, else the widest reaches of their turned boxes with kTableClearance
// between them.
struct Pitches {
    float column = 0;
    float row = 0;
};
Pitches pitchesApart(const std::vector<DrowParam>& tables, const std::vector<bool>& counted,
                     const DrawingSettings& settings, bool generalPage);

// A chart's tables each take the first guest row's centre a depth below the head table's gap,
// their own: a table shallower than the others (a linked rectangle among round tables) stood that
// much higher than its row, into the row above. The tables of different depths take the deepest
// one's, so that every row's tables stand centred on one line.
void centreOnOneLine(std::vector<DrowParam>& tables, int chairGapMillimetres);

// The batch's pitches in points and in its unit set to `pitches`; a chart's head table centres
// over the guests at the guests' column pitch.
void setPitches(DrowParam& p, const Pitches& pitches);

} // namespace layout
