#pragma once

// Prints a compiled formula as the application shows it, in A1 or R1C1 notation at a host
// cell: upper-case function names, numbers in their shortest form, sheet names quoted only
// where needed, the author's spacing kept, references to deleted sheets as #REF!.
//
//   printFormula(formula, Notation::A1, {5, 2}, &sheets)   // "=SUM(B1:B4)"
//
// Printing and parsing back at the same host gives the same record.

#include "xl/formula/Formula.h"
#include "xl/formula/SheetDirectory.h"
#include "xl/formula/Syntax.h"

#include <QString>
#include <vector>

namespace xl::formula {

// With the leading "=".
QString printFormula(const Formula& formula, Notation notation, CellPos host,
                     const SheetDirectory* sheets);

// A formula's A1 text without its "=", split where its references stand: the pieces read the
// same at every host, the references are written at each (writeAreaA1). A save that writes the
// cells of one record prints the record once and then only its references.
struct A1Pieces {
    QString text; // the pieces, one after another
    struct Slot {
        qsizetype at = 0; // where in `text` the reference stands
        AreaRef area;
    };
    std::vector<Slot> slots; // in the text's order
};
A1Pieces printA1Pieces(const Formula& formula, const SheetDirectory* sheets);

// A reference's A1 text at `host` as printFormula writes it, at `out`, which has room for
// 2 * kMaxA1Length + 1 characters; returns the end.
char16_t* writeAreaA1(char16_t* out, const AreaRef& area, CellPos host);

} // namespace xl::formula
