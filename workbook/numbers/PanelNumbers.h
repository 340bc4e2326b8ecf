#pragma once

#include <QStringView>
#include <optional>

// The number rules of the settings panels and of the table attributes they store: a count or a
// coordinate is a 16-bit whole number, a half rounding to the even neighbour; a length is kept
// in single precision, so that a value written and read back compares equal to what was typed.
namespace numbers {

// The 16-bit whole number nearest to `number` (a half to the even neighbour); nothing when the
// rounded number does not fit in 16 bits or `number` is not finite.
std::optional<int> wholeNumber16(double number);

// A text typed into a field or stored in a cell as a 16-bit whole number: leading and trailing
// blanks are ignored; nothing for an empty or non-numeric text or one out of range.
std::optional<int> wholeNumber16(QStringView text);

// A length in single precision, as the panels hold it.
float singleLength(double number);

// A text as a single-precision length; nothing for an empty or non-numeric text.
std::optional<float> singleLength(QStringView text);

// A length of the unit at `unitIndex` (0 mm, 1 cm, 2 m) rounded to whole millimetres as a whole
// number rounds, a half to the even neighbour: a length in centimetres or metres keeps its
// millimetres. The value unchanged for a unit outside the list.
float wholeMillimetres(double length, int unitIndex);

} // namespace numbers
