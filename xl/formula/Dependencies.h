#pragma once

// What a formula reads: the areas of its references, resolved at its host cell, and the names
// it uses, with the areas their definitions refer to folded in.
//
//   Dependencies d = collectDependencies(formula, hostSheet, host, names);
//
// or in two steps, the first of which does not depend on the host cell, so that the many cells
// sharing one compiled record (a column of filled formulas) share it:
//
//   DependencyPattern p = collectDependencyPattern(formula, hostSheet, names);
//   Dependencies d = p.at(host, formula);
//
// An area that stands only where a function takes a reference and reads just the cells it
// picks (INDEX's range) or none (ROW's) is listed apart, in `pickedAreas`: a change in it still
// reaches the formula, but the formula does not need all of it computed first, and does not
// read itself by merely lying inside it.
//
// SUMIF's and AVERAGEIF's cells to add up, when they and the range are written as references,
// are linked as the function reads them: from their top-left cell in the range's size at the host.
//
// VLOOKUP's table, written as a reference or a name and given its column number as a literal,
// is linked as two columns, the first (searched) and the one the result comes from: it reads no
// other cell of the table, so that a change elsewhere in it (a guest's seat, where the look-ups
// give names) leaves the look-up clean.
//
// INDEX's range, written as a reference or a name and given its row and column as literals, is
// linked as the one cell they name, read like any other: it is computed before the formula (not
// on demand while the formula is), and a change elsewhere in the range leaves the formula clean.
// Where INDEX's result stands as a reference (an operand of ":", an argument taken as a
// reference), its range stays picked from, since what is read can then reach beyond that cell.
// Records reading alike share one pattern whatever their literals, so the pattern names the
// record's nodes that hold the row and the column, and each record is linked at its own.

#include "xl/formula/CellsToAddUp.h"
#include "xl/formula/EvaluationContext.h"
#include "xl/formula/Formula.h"
#include "xl/formula/Operand.h"
#include "xl/formula/Reference.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace xl::formula {

struct Dependencies {
    std::vector<Area> areas;       // each reference read, on its sheet (names' included)
    std::vector<Area> pickedAreas; // each reference only picked from (see above)
    std::vector<QString> names;    // every name used, directly or inside another name, folded
    // NOW, TODAY: changes without its inputs changing; also a reference across hundreds of
    // sheets, which is not linked sheet by sheet but recalculated on every change.
    bool isVolatile = false;
    // It reads a reference across sheets, whose sheets change when sheets are added or moved.
    bool spansSheets = false;
};

// The one cell of a range INDEX reads: its row and column in the range (from 1), given as the
// numbers themselves (an INDEX inside a name's definition) or as the indexes of the record's
// number nodes that hold them.
struct CellPick {
    enum class Source : std::uint8_t { None, Numbers, RecordNodes };
    int row = 0;
    int column = 0;
    Source source = Source::None;
    bool picks() const { return source != Source::None; }
    friend bool operator==(const CellPick&, const CellPick&) = default;
};

// A reference as compiled (relative parts are offsets from the host cell), on the sheet it
// resolves to from the host's sheet.
struct SheetAreaRef {
    SheetId sheet = 0;
    AreaRef ref;
    // SUMIF's and AVERAGEIF's cells to add up, of which the function takes only the top-left
    // cell and the size of its range: the range's index in the same list; -1 for other areas.
    int sizedLike = -1;
    // VLOOKUP's table: only the area's column of this number (from 1) is read; 0 for the whole
    // area.
    int column = 0;
    // INDEX's range: only its cell at this row and column is read (see CellPick).
    CellPick cell{};
    friend bool operator==(const SheetAreaRef&, const SheetAreaRef&) = default;
};

// The cells `areas[i]` covers at `host` in the formula `record`; none for INDEX's cell beyond its
// range (INDEX gives #REF! whatever the cells hold). Inlined always: the linking calls it for
// every area of every formula, and a large unity source made the compiler stop inlining it.
[[gnu::always_inline]] inline std::optional<Rect>
rectAt(std::span<const SheetAreaRef> areas, std::size_t i, CellPos host, const Formula& record) {
    const SheetAreaRef& a = areas[i];
    Rect r = a.ref.rect(host);
    if (a.cell.picks()) {
        const bool ofRecord = a.cell.source == CellPick::Source::RecordNodes;
        // Truncated, as INDEX takes them.
        const int row = ofRecord ? int(record.node(a.cell.row).number) : a.cell.row;
        const int column = ofRecord ? int(record.node(a.cell.column).number) : a.cell.column;
        if (row > r.rowCount() || column > r.columnCount())
            return std::nullopt;
        return Rect::cell(r.top + row - 1, r.left + column - 1);
    }
    if (a.column > 0 && a.column <= r.columnCount()) {
        r.left += a.column - 1;
        r.right = r.left;
    }
    return a.sizedLike < 0 ? r : cellsToAddUp(r, areas[std::size_t(a.sizedLike)].ref.rect(host));
}

// What a formula reads before it is placed at a host cell. It depends on the formula, the host's
// sheet, the names' definitions and the tab order, but not on the host cell.
struct DependencyPattern {
    std::vector<SheetAreaRef> areas;
    std::vector<SheetAreaRef> pickedAreas;
    std::vector<QString> names;
    bool isVolatile = false;
    bool spansSheets = false;

    // The dependencies of the formula `record` (this pattern's or one reading alike) at `host`,
    // on the sheet the pattern was collected for.
    Dependencies at(CellPos host, const Formula& record) const;
};

DependencyPattern collectDependencyPattern(const Formula& formula, SheetId hostSheet,
                                           const NameResolver& names);
// The same into `out`, whose lists keep their room.
void collectDependencyPattern(const Formula& formula, SheetId hostSheet, const NameResolver& names,
                              DependencyPattern& out);
Dependencies collectDependencies(const Formula& formula, SheetId hostSheet, CellPos host,
                                 const NameResolver& names);

// Whether the two records read alike: what the collector looks at (the tree, its operators and
// functions, references, names, volatility, VLOOKUP's literal column numbers, whether INDEX's row
// and column are literals naming a cell) is the same and only the other literals' values may
// differ, so that one pattern, on the same sheet under the same names, serves both. The formulas a
// sheet writes per table differ mostly in such numbers: INDEX(ﾃｰﾌﾞﾙ名2,37,2).
bool readsAlike(const Formula& a, const Formula& b);
// A hash of what readsAlike compares: equal for records that read alike.
std::uint64_t readingHash(const Formula& formula);

// The form of a name under which names are compared (they ignore case).
QString nameKey(QStringView name);
// Whether case folding leaves the character as it is, known without the character tables (false
// also for some that it leaves).
bool keepsCaseFolded(QChar c);
// The same, sharing the name's text when it is its own key (as most names are), so that linking
// a formula to the names it reads allocates no text.
QString nameKey(const QString& name);

} // namespace xl::formula
