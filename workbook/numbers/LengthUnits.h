#pragma once

#include <QString>
#include <optional>

// The length units of the drawing panels and of the lengths stored with an event: millimetres,
// centimetres or metres, at positions 0, 1 and 2 of the unit list. The rounding, the conversions
// and the maxima of every length that a panel, a guide dialog or the drawing reads.
namespace numbers {

// Millimetres per unit at `unitIndex` (1, 10, 1000); nothing for a position outside the list.
std::optional<int> millimetresPerUnit(int unitIndex);
// "mm", "cm" or "m"; empty for a position outside the list.
QString unitName(int unitIndex);
// The position of a unit name in the list; nothing for another text.
std::optional<int> unitIndexOf(QStringView name);

// A length rounded to the precision of the unit: whole millimetres and tenths of a centimetre
// with halves rounding up, thousandths of a metre cut to the millimetre below (1.2348 m gives
// 1.234 m); 0 for no unit.
float roundToUnitPrecision(double value, int unitIndex);

// A length of unit `from` expressed in unit `to` (single precision, not rounded); the value
// itself when either position lies outside the list.
float convertLength(float value, int from, int to);

// The largest table or chair length the unit accepts (25 metres) and the largest position or
// distance (ten times that); 0 for no unit.
int lengthMaximum(int unitIndex);
int positionMaximum(int unitIndex);

} // namespace numbers
