#pragma once

#include <QString>
#include <optional>

// Lengths of the floor layout: typed in millimetres, centimetres or metres and drawn at 1:100 in
// points on the layout sheet.
namespace layout {

enum class Unit { Millimetre = 0, Centimetre = 1, Metre = 2 };

// The unit at a position of the unit list; nothing for a position outside it (no selection).
std::optional<Unit> unitAt(int listIndex);
// Millimetres per unit: 1, 10 or 1000.
int unitFactor(Unit unit);
// "mm", "cm" or "m", as the records and the messages write it.
QString unitName(Unit unit);

// A length in the unit as points on the sheet: 1 m of floor is 1 cm of paper.
float toPoints(float length, Unit unit);
// The sheet edge in points of a box whose centre lies at `centre` in floor coordinates: the
// floor's origin lies 500 mm of floor right of and below the sheet's top-left corner.
float edgeToPoints(float centre, float size, Unit unit);
// The gap between a table and its chairs, kept in whole millimetres whatever the unit.
float gapToPoints(int millimetres);
// The floor coordinate, rounded to whole units with halves up, of the centre of a box whose
// edge lies at `edgePoints`: the inverse of edgeToPoints, as the drawing records it.
float recordedCentre(float edgePoints, float size, Unit unit);

// funcRound: a length rounded to the precision of the unit at `listIndex` of the unit list
// (whole millimetres, tenths of a centimetre, thousandths of a metre, halves up; 0 when no unit
// is selected), as workbook/numbers rounds every length of the panels.
float roundToUnit(float value, int listIndex);

// A length moved from one unit to another, as the unit list's change rescales the boxes.
float convertLength(float value, Unit from, Unit to);

} // namespace layout
