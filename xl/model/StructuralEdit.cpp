#include "xl/model/StructuralEdit.h"

#include "xl/core/Error.h"
#include "xl/drawing/GridGeometry.h"
#include "xl/drawing/Shapes.h"
#include "xl/formula/Printer.h"
#include "xl/model/Application.h"
#include "xl/model/Names.h"
#include "xl/model/Workbook.h"
#include "xl/model/WorkbookCalculation.h"
#include "xl/model/Worksheet.h"

#include <algorithm>
#include <map>

using namespace Qt::StringLiterals;

namespace xl {

namespace {

using Edit = formula::StructuralEdit;
using Kind = Edit::Kind;

bool movesRows(Kind k) {
    return k == Kind::InsertRows || k == Kind::DeleteRows;
}
bool movesColumns(Kind k) {
    return k == Kind::InsertColumns || k == Kind::DeleteColumns;
}
bool isInsert(Kind k) {
    return k == Kind::InsertRows || k == Kind::InsertColumns || k == Kind::InsertCellsDown ||
           k == Kind::InsertCellsRight;
}

// The cells of the edited sheet that may move.
Rect movingRegion(const Edit& e) {
    switch (e.kind) {
    case Kind::InsertRows:
    case Kind::DeleteRows:
        return {e.area.top, 1, kMaxRows, kMaxColumns};
    case Kind::InsertColumns:
    case Kind::DeleteColumns:
        return {1, e.area.left, kMaxRows, kMaxColumns};
    case Kind::InsertCellsDown:
    case Kind::DeleteCellsUp:
        return {e.area.top, e.area.left, kMaxRows, e.area.right};
    case Kind::InsertCellsRight:
    case Kind::DeleteCellsLeft:
        return {e.area.top, e.area.left, e.area.bottom, kMaxColumns};
    case Kind::MoveCells:
        break;
    }
    return e.area;
}

// A merged area that a block edit would cut through: the application refuses the edit.
void refuseSplitMerges(const Worksheet& sheet, const Edit& e) {
    if (movesRows(e.kind) || movesColumns(e.kind) || e.kind == Kind::MoveCells)
        return;
    const Rect region = movingRegion(e);
    for (const Rect& m : sheet.merges())
        if (m.intersects(region) && !region.contains(m))
            fail(ErrorNumber::ApplicationDefined,
                 u"This operation would cut through merged cells."_s);
}

struct MovedCell {
    CellPos to;
    Cell cell;
};

// The new formula records of every formula the edit touches, by sheet and new position.
using NewFormulas = std::map<std::pair<std::uint32_t, std::pair<int, int>>, std::uint32_t>;

bool readsSheet(const formula::Formula& f, formula::SheetId sheet) {
    return std::any_of(f.areas().begin(), f.areas().end(),
                       [&](const formula::AreaRef& a) { return a.sheet == sheet; });
}

NewFormulas adjustFormulas(Workbook& book, const Edit& e) {
    WorkbookCalculation& calc = book.calculation();
    NewFormulas result;
    for (const auto& sheetPtr : book.sheets()) {
        Worksheet& sheet = *sheetPtr;
        const formula::SheetId sid = formulaSheetId(sheet);
        const bool edited = sid == e.sheet || sid == e.destinationSheet;
        const CellStore& cells = sheet.cellStore();
        for (int r = cells.nextRow(1); r != 0; r = r < kMaxRows ? cells.nextRow(r + 1) : 0)
            for (const Cell& c : cells.row(r)->cells) {
                if (!c.formula)
                    continue;
                const formula::Formula& f = *calc.formulas().at(c.formula);
                if (!edited && !readsSheet(f, e.sheet) && !readsSheet(f, e.destinationSheet))
                    continue;
                const formula::AdjustedFormula a = formula::adjustFormula(f, sid, {r, c.column}, e);
                if (a.hostDeleted)
                    continue;
                result[{static_cast<std::uint32_t>(a.host.sheet),
                        {a.host.cell.row, a.host.cell.column}}] = calc.formulas().intern(a.formula);
            }
    }
    return result;
}

// Takes the cells of `region` out of the sheet.
std::vector<std::pair<CellPos, Cell>> takeCells(Worksheet& sheet, const Rect& region) {
    std::vector<std::pair<CellPos, Cell>> taken;
    sheet.cellStore().forEach(region, [&](int r, const Cell& c) {
        taken.push_back({{r, c.column}, c});
    });
    for (const auto& [pos, cell] : taken)
        sheet.cellStore().erase(pos.row, pos.column);
    return taken;
}

void moveRowProps(Worksheet& sheet, const Edit& e) {
    CellStore& store = sheet.cellStore();
    std::vector<std::pair<int, RowProps>> props;
    for (int r = store.nextRow(e.area.top); r != 0; r = r < kMaxRows ? store.nextRow(r + 1) : 0)
        if (!store.row(r)->props.isDefault())
            props.push_back({r, store.row(r)->props});
    for (const auto& [r, p] : props) {
        store.row(r)->props = RowProps{};
        store.compactRow(r);
    }
    const int count = e.area.rowCount();
    for (const auto& [r, p] : props) {
        const int to = e.kind == Kind::InsertRows ? r + count : r > e.area.bottom ? r - count : 0;
        if (to >= 1 && to <= kMaxRows)
            store.ensureRow(to).props = p;
    }
}

void moveColumnProps(Worksheet& sheet, const Edit& e) {
    std::vector<ColumnProps> columns;
    for (int c = 1; c <= sheet.columnPropsCount(); ++c)
        columns.push_back(sheet.columnProps(c));
    const int count = e.area.columnCount();
    const auto at = std::size_t(e.area.left - 1);
    if (at < columns.size()) {
        if (e.kind == Kind::InsertColumns)
            columns.insert(columns.begin() + std::ptrdiff_t(at), std::size_t(count), ColumnProps{});
        else
            columns.erase(columns.begin() + std::ptrdiff_t(at),
                          columns.begin() +
                              std::ptrdiff_t(std::min(columns.size(), at + std::size_t(count))));
    }
    columns.resize(std::min<std::size_t>(columns.size(), kMaxColumns));
    for (int c = 1; c <= std::max<int>(sheet.columnPropsCount(), int(columns.size())); ++c)
        sheet.columnPropsForWrite(c) =
            c <= int(columns.size()) ? columns[std::size_t(c - 1)] : ColumnProps{};
}

// New cells take the formats of the cells before them (above, or to the left), as the
// application's default insertion does.
void formatInsertedCells(Worksheet& sheet, const Edit& e) {
    if (!isInsert(e.kind))
        return;
    const bool down = e.kind == Kind::InsertRows || e.kind == Kind::InsertCellsDown;
    if (down ? e.area.top == 1 : e.area.left == 1)
        return;
    CellStore& store = sheet.cellStore();
    const Rect inserted =
        e.kind == Kind::InsertRows      ? Rect{e.area.top, 1, e.area.bottom, kMaxColumns}
        : e.kind == Kind::InsertColumns ? Rect{1, e.area.left, kMaxRows, e.area.right}
                                        : e.area;
    if (e.kind == Kind::InsertRows) {
        if (const Row* above = store.row(e.area.top - 1); above && !above->props.isDefault()) {
            RowProps p = above->props;
            p.hidden = false;
            p.collapsed = false;
            for (int r = inserted.top; r <= inserted.bottom; ++r)
                store.ensureRow(r).props = p;
        }
    }
    if (e.kind == Kind::InsertColumns) {
        ColumnProps p = sheet.columnProps(e.area.left - 1);
        p.hidden = false;
        p.collapsed = false;
        for (int c = inserted.left; c <= inserted.right && !p.isDefault(); ++c)
            sheet.columnPropsForWrite(c) = p;
    }
    // The formatted cells beside the insertion lend their format across it.
    const Rect source = down
                            ? Rect{e.area.top - 1, inserted.left, e.area.top - 1, inserted.right}
                            : Rect{inserted.top, e.area.left - 1, inserted.bottom, e.area.left - 1};
    std::vector<std::pair<CellPos, std::uint32_t>> formats;
    store.forEach(source, [&](int r, const Cell& c) {
        if (c.format)
            formats.push_back({{r, c.column}, c.format});
    });
    for (const auto& [pos, format] : formats) {
        if (down)
            for (int r = inserted.top; r <= inserted.bottom; ++r)
                store.ensure(r, pos.column).format = format;
        else
            for (int c = inserted.left; c <= inserted.right; ++c)
                store.ensure(pos.row, c).format = format;
    }
}

void moveMerges(Worksheet& sheet, Worksheet& target, const Edit& e) {
    std::vector<Rect> stay, arrive;
    for (const Rect& m : sheet.merges()) {
        Rect placed;
        if (!formula::placeRectAfter(e, formulaSheetId(sheet), m, &placed) || placed.isSingleCell())
            continue;
        const bool travels = e.kind == Kind::MoveCells && e.area.contains(m);
        (travels ? arrive : stay).push_back(placed);
    }
    sheet.merges() = stay;
    if (e.kind == Kind::MoveCells) {
        // The moved block replaces the merged areas under it.
        const Rect destination{e.destination.row, e.destination.column,
                               e.destination.row + e.area.rowCount() - 1,
                               e.destination.column + e.area.columnCount() - 1};
        auto& merges = target.merges();
        merges.erase(std::remove_if(merges.begin(), merges.end(),
                                    [&](const Rect& m) { return m.intersects(destination); }),
                     merges.end());
    }
    target.merges().insert(target.merges().end(), arrive.begin(), arrive.end());
}

// Shapes anchored to cells follow whole rows and columns that are inserted or deleted.
int placeIndex(int index, int first, int last, bool insert) {
    const int count = last - first + 1;
    if (insert)
        return index >= first ? index + count : index;
    if (index > last)
        return index - count;
    return index >= first ? first : index;
}

void moveShapes(Worksheet& sheet, const Edit& e, const drawing::GridGeometry& before) {
    drawing::Shapes& shapes = sheet.shapes();
    if (shapes.count() == 0 || !(movesRows(e.kind) || movesColumns(e.kind)))
        return;
    std::vector<drawing::CellAnchor> anchors = shapes.cellAnchors(before);
    const bool insert = isInsert(e.kind);
    for (drawing::CellAnchor& a : anchors)
        for (drawing::CellMarker* m : {&a.from, &a.to}) {
            if (movesRows(e.kind))
                m->row =
                    std::clamp(placeIndex(m->row, e.area.top, e.area.bottom, insert), 1, kMaxRows);
            else
                m->column = std::clamp(placeIndex(m->column, e.area.left, e.area.right, insert), 1,
                                       kMaxColumns);
        }
    shapes.followCells(anchors, sheet.geometry());
}

void adjustNames(Workbook& book, const Edit& e) {
    WorkbookCalculation& calc = book.calculation();
    std::vector<std::pair<Name*, formula::Formula>> adjusted;
    for (const auto& n : book.names().all()) {
        const formula::SheetId scope =
            n->scope() ? formulaSheetId(*n->scope()) : formula::kThisSheet;
        adjusted.emplace_back(n.get(), formula::adjustNameDefinition(*n->compiled(), scope, e));
    }
    for (auto& [name, definition] : adjusted) {
        const QString text =
            formula::printFormula(definition, formula::Notation::A1, CellPos{1, 1}, &calc).mid(1);
        if (text != name->definition())
            name->setDefinition(text);
    }
}

void reregisterFormulas(Workbook& book) {
    WorkbookCalculation& calc = book.calculation();
    calc.calculator().reset();
    for (const auto& sheet : book.sheets()) {
        const CellStore& cells = sheet->cellStore();
        for (int r = cells.nextRow(1); r != 0; r = r < kMaxRows ? cells.nextRow(r + 1) : 0)
            for (const Cell& c : cells.row(r)->cells)
                if (c.formula)
                    calc.calculator().formulaSet(formulaSheetId(*sheet), {r, c.column},
                                                 calc.formulas().at(c.formula));
    }
}

} // namespace

void applyStructuralEdit(Workbook& book, const Edit& e) {
    book.calculation().linkPending();
    Worksheet* sheetPtr = book.sheetById(static_cast<std::uint32_t>(e.sheet)).get();
    if (!sheetPtr)
        fail(ErrorNumber::ApplicationDefined, u"The sheet of the edit is not in the workbook."_s);
    Worksheet& sheet = *sheetPtr;
    Worksheet& target = e.kind == Kind::MoveCells
                            ? *book.sheetById(static_cast<std::uint32_t>(e.destinationSheet))
                            : sheet;
    refuseSplitMerges(sheet, e);
    const drawing::GridGeometry geometryBefore = sheet.geometry();

    const NewFormulas formulas = adjustFormulas(book, e);

    // The cells: taken out, then put back where the edit places them. A move first clears the
    // cells it pastes over.
    // Cells moved to another sheet take their validation, conditional formats and phonetic texts
    // along; the source sheet drops them with its areas below.
    if (&target != &sheet) {
        copyFeatures(sheet, e.area, target, e.destination, true, true);
        copyPhonetics(sheet, e.area, target, e.destination);
    }
    std::vector<std::pair<CellPos, Cell>> moving = takeCells(sheet, movingRegion(e));
    if (e.kind == Kind::MoveCells) {
        const Rect destination{e.destination.row, e.destination.column,
                               e.destination.row + e.area.rowCount() - 1,
                               e.destination.column + e.area.columnCount() - 1};
        takeCells(target, destination);
    }
    for (auto& [pos, cell] : moving) {
        const auto place = formula::placeAfter(e, e.sheet, pos);
        if (!place)
            continue;
        Worksheet& to = place->sheet == formulaSheetId(sheet) ? sheet : target;
        Cell& placed = to.cellStore().ensure(place->cell.row, place->cell.column);
        const auto column = placed.column;
        placed = std::move(cell);
        placed.column = column;
    }
    // Formula records re-expressed at their cells' new places.
    for (const auto& [key, id] : formulas) {
        Worksheet* s = book.sheetById(key.first).get();
        if (Cell* c = s ? s->cellStore().find(key.second.first, key.second.second) : nullptr)
            c->formula = id;
    }
    if (movesRows(e.kind))
        moveRowProps(sheet, e);
    if (movesColumns(e.kind))
        moveColumnProps(sheet, e);
    formatInsertedCells(sheet, e);
    moveMerges(sheet, target, e);
    moveShapes(sheet, e, geometryBefore);
    for (const auto& each : book.sheets())
        each->features().adjustAreas(e, formulaSheetId(*each));
    adjustNames(book, e);
    reregisterFormulas(book);
    book.setSaved(false);
    book.application().notifyChanged();
}

} // namespace xl
