#pragma once

// What the evaluator needs from the workbook. The model implements it (directly, or through
// Calculator, which adds on-demand recalculation on top of the stored values); tests use an
// in-memory fake.
//
//   NameResolver       defined names, with the application's scoping rule, and the sheets'
//                      tab order
//   EvaluationContext  cell values, walks over ranges, phonetic readings, the clock

#include "xl/core/CellAddress.h"
#include "xl/core/Value.h"
#include "xl/formula/Formula.h"
#include "xl/formula/SheetDirectory.h"
#include "xl/formula/ValueArray.h"

#include <QDateTime>
#include <QString>
#include <QStringView>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace xl::formula {

class LookupVector;

class NameResolver {
public:
    virtual ~NameResolver() = default;
    // The definition of a name as a formula on `hostSheet` sees it. Written with a sheet
    // (`qualifier`, "Sheet1!Name"): that sheet's own name, else the workbook's. Written without
    // (qualifier kThisSheet): the host sheet's own name first, else the workbook's. Names
    // compare without regard to case; nullptr when there is no such name.
    virtual FormulaPtr definedName(QStringView name, SheetId qualifier,
                                   SheetId hostSheet) const = 0;
    // The same for a name as a compiled formula holds it (Formula::text): a context may
    // remember what it found for that very text, which every evaluation of the record asks.
    virtual FormulaPtr recordName(const QString& name, SheetId qualifier, SheetId hostSheet) const {
        return definedName(name, qualifier, hostSheet);
    }
    // The sheets a reference across sheets ("Sheet1:Sheet3!A1") covers: `first`, `last` and every
    // sheet between them in tab order, whichever of the two comes first; empty when either no
    // longer exists. The default knows only a span of one sheet.
    virtual std::vector<SheetId> sheetsFromTo(SheetId first, SheetId last) const {
        return first == last && first >= 0 ? std::vector<SheetId>{first} : std::vector<SheetId>{};
    }
};

class EvaluationContext : public NameResolver {
public:
    // Called for each non-empty cell; returning false ends the walk.
    using CellVisitor = std::function<bool(CellPos cell, const Value& value)>;

    // Whether the sheet exists; references to others evaluate to #REF!.
    virtual bool hasSheet(SheetId sheet) const = 0;
    // The value of a cell: empty, a constant, or the current result of its formula.
    virtual Value cellValue(SheetId sheet, CellPos cell) = 0;
    // Visits the non-empty cells of `rect`, row by row and left to right within a row. Must cost
    // in proportion to the cells stored there, not to the size of rect (whole columns).
    virtual void forEachValue(SheetId sheet, const Rect& rect, const CellVisitor& visit) = 0;
    // The smallest block holding every non-empty cell of the sheet; nullopt when it is empty.
    virtual std::optional<Rect> usedArea(SheetId sheet) = 0;
    // The phonetic reading stored with a cell's text (furigana); nullopt when it has none.
    virtual std::optional<QString> phonetic(SheetId sheet, CellPos cell) = 0;
    // The current local date and time, for NOW and TODAY.
    virtual QDateTime now() = 0;
    // The workbook counts dates in the 1904 date system (serial 0 is 1904-01-01).
    virtual bool date1904() const { return false; }

    // The values of one row or column of cells, indexed for VLOOKUP and MATCH. The default reads
    // them afresh; Calculator keeps them between evaluations.
    virtual std::shared_ptr<const LookupVector> lookupVector(SheetId sheet, const Rect& line);
    // The values of a block of cells as an array, row by row (an empty cell empty). The default
    // reads them afresh; Calculator keeps them between evaluations.
    virtual std::shared_ptr<const ValueArray> blockValues(SheetId sheet, const Rect& block);
};

} // namespace xl::formula
