#pragma once

#include "xl/core/CellAddress.h"
#include "xl/core/Value.h"

#include <QString>

namespace xl {

class Worksheet;

// The writes under Range: each checks the sheet's protection once for its area, converts as the
// application converts, and keeps the cell store tidy (no empty records).

// Assigns a value to every cell of `area`; text converts as typed input does.
void writeTypedValue(Worksheet& sheet, const Rect& area, const Value& value);
// Stores text as text in every cell of `area`.
void writeLiteral(Worksheet& sheet, const Rect& area, const QString& text);
// Stores the value as it is in every cell of `area`: text as text (empty text clears), numbers,
// booleans and errors as themselves; never a formula.
void writeStoredValue(Worksheet& sheet, const Rect& area, const Value& value);
// Puts a formula (A1 or R1C1) into every cell of `area`; a text without "=" is a typed value
// and an empty text clears the cells.
void writeFormulaText(Worksheet& sheet, const Rect& area, const QString& formula, bool r1c1);
// The formula of a cell as Range.Formula and Range.FormulaR1C1 give it.
QString cellFormulaText(const Worksheet& sheet, CellPos cell, bool r1c1);
// Clears contents, formats or both of every cell of `area` (no protection check here).
void clearCells(Worksheet& sheet, const Rect& area, bool contents, bool formats);
// Removes every merged area that meets `area`.
void removeMerges(Worksheet& sheet, const Rect& area);
// Merges `area` into one merged area, keeping only the top-left cell's value.
void mergeCellsOf(Worksheet& sheet, const Rect& area);
// The cell's value as shown with its number format.
QString displayText(const Worksheet& sheet, int row, int column);

} // namespace xl
