#include "xl/formula/ReferenceAdjuster.h"

#include <algorithm>

namespace xl::formula {

StructuralEdit StructuralEdit::insertRows(SheetId sheet, int row, int count) {
    return {Kind::InsertRows, sheet, {row, 1, row + count - 1, kMaxColumns}, sheet, {}};
}
StructuralEdit StructuralEdit::deleteRows(SheetId sheet, int row, int count) {
    return {Kind::DeleteRows, sheet, {row, 1, row + count - 1, kMaxColumns}, sheet, {}};
}
StructuralEdit StructuralEdit::insertColumns(SheetId sheet, int column, int count) {
    return {Kind::InsertColumns, sheet, {1, column, kMaxRows, column + count - 1}, sheet, {}};
}
StructuralEdit StructuralEdit::deleteColumns(SheetId sheet, int column, int count) {
    return {Kind::DeleteColumns, sheet, {1, column, kMaxRows, column + count - 1}, sheet, {}};
}
StructuralEdit StructuralEdit::insertCells(SheetId sheet, const Rect& block, bool shiftDown) {
    return {shiftDown ? Kind::InsertCellsDown : Kind::InsertCellsRight, sheet, block, sheet, {}};
}
StructuralEdit StructuralEdit::deleteCells(SheetId sheet, const Rect& block, bool shiftUp) {
    return {shiftUp ? Kind::DeleteCellsUp : Kind::DeleteCellsLeft, sheet, block, sheet, {}};
}
StructuralEdit StructuralEdit::moveCells(SheetId sheet, const Rect& block, SheetId toSheet,
                                         CellPos to) {
    return {Kind::MoveCells, sheet, block, toSheet, to};
}

namespace {

// A stretch of rows or of columns, inclusive.
struct Span {
    int first;
    int last;
};

// Indexes from `at` on move `count` further; a span the insertion falls inside grows. A span
// pushed past the sheet's end loses what falls off; one pushed off entirely is gone.
std::optional<Span> insertAlong(Span s, int at, int count, int limit) {
    if (s.first >= at)
        s.first += count;
    if (s.last >= at)
        s.last += count;
    if (s.first > limit)
        return std::nullopt;
    s.last = std::min(s.last, limit);
    return s;
}

// Indexes from…to go and those after move back; a span losing only some of its indexes shrinks.
std::optional<Span> deleteAlong(Span s, int from, int to) {
    const int count = to - from + 1;
    if (s.first >= from && s.last <= to)
        return std::nullopt;
    const auto shift = [&](int i, bool isFirst) {
        if (i < from)
            return i;
        if (i > to)
            return i - count;
        return isFirst ? from : from - 1;
    };
    return Span{shift(s.first, true), shift(s.last, false)};
}

enum class Axis { Rows, Columns };

Span spanOf(const AreaReference& a, Axis axis) {
    return axis == Axis::Rows ? Span{a.first.row, a.last.row} : Span{a.first.column, a.last.column};
}

void setSpan(AreaReference& a, Axis axis, Span s) {
    if (axis == Axis::Rows) {
        a.first.row = s.first;
        a.last.row = s.last;
    } else {
        a.first.column = s.first;
        a.last.column = s.last;
    }
}

// Whether the area has positions along the axis (whole columns have no rows to move).
bool hasAxis(const AreaReference& a, Axis axis) {
    return a.kind != (axis == Axis::Rows ? AreaReference::Kind::WholeColumns
                                         : AreaReference::Kind::WholeRows);
}

int limitOf(Axis axis) {
    return axis == Axis::Rows ? kMaxRows : kMaxColumns;
}

// Inserting or deleting along one axis; for a block edit only areas lying wholly within the
// block's extent across the axis take part.
std::optional<AreaReference> shiftAlong(AreaReference a, Axis axis, const Rect& block, bool insert,
                                        bool wholeLines) {
    if (!hasAxis(a, axis))
        return a;
    if (!wholeLines) {
        const Rect r = a.rect();
        const bool within = axis == Axis::Rows ? r.left >= block.left && r.right <= block.right
                                               : r.top >= block.top && r.bottom <= block.bottom;
        if (!within)
            return a;
    }
    const Span edit =
        axis == Axis::Rows ? Span{block.top, block.bottom} : Span{block.left, block.right};
    const auto moved =
        insert ? insertAlong(spanOf(a, axis), edit.first, edit.last - edit.first + 1, limitOf(axis))
               : deleteAlong(spanOf(a, axis), edit.first, edit.last);
    if (!moved)
        return std::nullopt;
    setSpan(a, axis, *moved);
    return a;
}

struct PlacedArea {
    SheetId sheet;
    AreaReference area;
};

// Where an area of `sheet` is after the edit; nullopt when its cells are gone.
std::optional<PlacedArea> placeAreaAfter(const StructuralEdit& e, SheetId sheet, AreaReference a) {
    using Kind = StructuralEdit::Kind;
    if (e.kind == Kind::MoveCells) {
        const Rect r = a.rect();
        const int dr = e.destination.row - e.area.top;
        const int dc = e.destination.column - e.area.left;
        if (sheet == e.sheet && e.area.contains(r)) {
            if (hasAxis(a, Axis::Rows))
                setSpan(a, Axis::Rows, {a.first.row + dr, a.last.row + dr});
            if (hasAxis(a, Axis::Columns))
                setSpan(a, Axis::Columns, {a.first.column + dc, a.last.column + dc});
            return PlacedArea{e.destinationSheet, a};
        }
        const Rect target{e.area.top + dr, e.area.left + dc, e.area.bottom + dr, e.area.right + dc};
        if (sheet == e.destinationSheet && target.contains(r))
            return std::nullopt; // overwritten by the pasted cells
        return PlacedArea{sheet, a};
    }
    if (sheet != e.sheet)
        return PlacedArea{sheet, a};
    std::optional<AreaReference> moved;
    switch (e.kind) {
    case Kind::InsertRows:
    case Kind::DeleteRows:
        moved = shiftAlong(a, Axis::Rows, e.area, e.kind == Kind::InsertRows, true);
        break;
    case Kind::InsertColumns:
    case Kind::DeleteColumns:
        moved = shiftAlong(a, Axis::Columns, e.area, e.kind == Kind::InsertColumns, true);
        break;
    case Kind::InsertCellsDown:
    case Kind::DeleteCellsUp:
        moved = shiftAlong(a, Axis::Rows, e.area, e.kind == Kind::InsertCellsDown, false);
        break;
    case Kind::InsertCellsRight:
    case Kind::DeleteCellsLeft:
        moved = shiftAlong(a, Axis::Columns, e.area, e.kind == Kind::InsertCellsRight, false);
        break;
    case Kind::MoveCells:
        break;
    }
    if (!moved)
        return std::nullopt;
    return PlacedArea{sheet, *moved};
}

// Rewrites every reference of a formula resolved at `host` to the place the edit gives its
// cells, re-expressed from `newHost`.
Formula adjust(const Formula& formula, SheetId hostSheet, CellPos host, CellPlace newHost,
               const StructuralEdit& edit) {
    ReferenceMapping mapping;
    mapping.area = [&](const AreaRef& ref) -> std::optional<AreaRef> {
        const SheetId sheet = ref.sheet == kThisSheet ? hostSheet : ref.sheet;
        const AreaReference written = ref.at(host);
        if (ref.spansSheets()) {
            // A reference across sheets names the same cells on each of them; an edit of one
            // sheet leaves it as it is.
            AreaRef same = AreaRef::fromArea(written, newHost.cell, ref.sheet);
            same.lastSheet = ref.lastSheet;
            return same;
        }
        if (sheet == kDeletedSheet || sheet == kThisSheet)
            return AreaRef::fromArea(written, newHost.cell, ref.sheet);
        const auto placed = placeAreaAfter(edit, sheet, written);
        if (!placed)
            return std::nullopt;
        // An unqualified reference stays so while it reads the sheet its formula is on.
        const SheetId qualifier =
            ref.sheet == kThisSheet && placed->sheet == newHost.sheet ? kThisSheet : placed->sheet;
        return AreaRef::fromArea(placed->area, newHost.cell, qualifier);
    };
    return mapReferences(formula, mapping);
}

} // namespace

std::optional<CellPlace> placeAfter(const StructuralEdit& edit, SheetId sheet, CellPos cell) {
    AreaReference single;
    single.first = single.last = {cell.row, cell.column, false, false};
    const auto placed = placeAreaAfter(edit, sheet, single);
    if (!placed)
        return std::nullopt;
    return CellPlace{placed->sheet, {placed->area.first.row, placed->area.first.column}};
}

std::optional<CellPlace> placeRectAfter(const StructuralEdit& edit, SheetId sheet, const Rect& rect,
                                        Rect* placed) {
    AreaReference area;
    area.first = {rect.top, rect.left, false, false};
    area.last = {rect.bottom, rect.right, false, false};
    if (rect.isWholeColumns())
        area.kind = AreaReference::Kind::WholeColumns;
    else if (rect.isWholeRows())
        area.kind = AreaReference::Kind::WholeRows;
    const auto after = placeAreaAfter(edit, sheet, area);
    if (!after)
        return std::nullopt;
    if (placed)
        *placed = after->area.rect();
    return CellPlace{after->sheet, after->area.rect().topLeft()};
}

AdjustedFormula adjustFormula(const Formula& formula, SheetId hostSheet, CellPos host,
                              const StructuralEdit& edit) {
    const auto place = placeAfter(edit, hostSheet, host);
    const CellPlace newHost = place.value_or(CellPlace{hostSheet, host});
    return {adjust(formula, hostSheet, host, newHost, edit), newHost, !place};
}

Formula adjustNameDefinition(const Formula& definition, SheetId scope, const StructuralEdit& edit) {
    const CellPos origin{1, 1};
    return adjust(definition, scope, origin, {scope, origin}, edit);
}

Formula forgetSheet(const Formula& formula, SheetId deleted) {
    ReferenceMapping mapping;
    mapping.sheet = [deleted](SheetId s) {
        return s == deleted ? kDeletedSheet : s;
    };
    mapping.area = [&](const AreaRef& ref) -> std::optional<AreaRef> {
        AreaRef copy = ref;
        copy.sheet = mapping.sheet(ref.sheet);
        if (ref.spansSheets())
            copy.lastSheet = mapping.sheet(ref.lastSheet);
        return copy;
    };
    return mapReferences(formula, mapping);
}

Formula rebindSheets(const Formula& formula, const SheetDirectory& from, const SheetDirectory& to) {
    ReferenceMapping mapping;
    mapping.sheet = [&](SheetId s) {
        if (s == kThisSheet || s == kDeletedSheet)
            return s;
        const auto name = from.sheetName(s);
        const auto target = name ? to.findSheet(*name) : std::nullopt;
        return target.value_or(kDeletedSheet);
    };
    mapping.area = [&](const AreaRef& ref) -> std::optional<AreaRef> {
        AreaRef copy = ref;
        copy.sheet = mapping.sheet(ref.sheet);
        if (ref.spansSheets())
            copy.lastSheet = mapping.sheet(ref.lastSheet);
        return copy;
    };
    return mapReferences(formula, mapping);
}

} // namespace xl::formula
