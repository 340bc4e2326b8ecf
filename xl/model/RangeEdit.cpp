// Range.Copy, Cut and PasteSpecial, Range.Insert and Range.Delete.
#include "xl/core/Error.h"
#include "xl/drawing/ShapeClip.h"
#include "xl/drawing/Shapes.h"
#include "xl/model/Application.h"
#include "xl/model/CellWrite.h"
#include "xl/model/Paste.h"
#include "xl/model/Range.h"
#include "xl/model/StructuralEdit.h"
#include "xl/model/StyleTable.h"
#include "xl/model/Workbook.h"
#include "xl/model/WorkbookCalculation.h"
#include "xl/model/Worksheet.h"

#include <algorithm>
#include <optional>
#include <utility>

using namespace Qt::StringLiterals;

namespace xl {

namespace {

// A block of cells as it was when it was pasted: values (formula results included), formula
// records, formats, merged areas and column widths.
struct CopiedBlock {
    struct Item {
        Value value;
        std::uint32_t formula = 0;
        std::uint32_t format = 0;
        bool blank = true;
    };
    Worksheet* sheet = nullptr;
    Rect rect;
    // The rows of `items`. A block of whole columns keeps only the rows down to the last one the
    // sheet uses: below it every cell is empty in its column's format, which `columnTail` holds.
    int storedRows = 0;
    std::vector<Item> items; // row by row
    std::vector<Item> columnTail;
    std::vector<Rect> merges; // inside the block
    std::vector<double> columnWidths;

    const Item& at(int row, int column) const {
        if (row >= storedRows)
            return columnTail[std::size_t(column)];
        return items[std::size_t(row * rect.columnCount() + column)];
    }
};

// The last row of `sheet` with a cell or row record, 0 on an empty sheet.
int lastUsedRow(const Worksheet& sheet) {
    return sheet.cellStore().previousRow(kMaxRows);
}

// What of the cells a paste takes: a paste of formats alone needs no values (nor formulas
// computed for them), one of contents alone no formats.
struct TakenParts {
    bool formats = true;
    bool contents = true;
};

CopiedBlock snapshot(Worksheet& sheet, const Rect& rect, TakenParts taken = {}) {
    CopiedBlock b;
    b.sheet = &sheet;
    b.rect = rect;
    b.storedRows = rect.rowCount();
    if (rect.isWholeColumns()) {
        b.storedRows = lastUsedRow(sheet);
        for (int c = rect.left; c <= rect.right; ++c)
            b.columnTail.push_back({Value(), 0, sheet.effectiveFormat(kMaxRows, c), true});
    }
    if (qint64(b.storedRows) * rect.columnCount() > 20'000'000)
        fail(ErrorNumber::ApplicationDefined, u"The copied area is too large to paste."_s);
    b.items.resize(std::size_t(b.storedRows) * std::size_t(rect.columnCount()));
    // Every cell as if not stored, then the stored ones from one walk of the block: a cell is not
    // searched for in its row.
    for (int r = 0; taken.formats && r < b.storedRows; ++r)
        for (int c = 0; c < rect.columnCount(); ++c)
            b.items[std::size_t(r * rect.columnCount() + c)].format =
                sheet.unstoredFormat(rect.top + r, rect.left + c);
    const Rect stored{rect.top, rect.left, rect.top + b.storedRows - 1, rect.right};
    std::vector<CellPos> formulaCells;
    if (b.storedRows > 0)
        sheet.cellStore().forEach(stored, [&](int r, const Cell& cell) {
            CopiedBlock::Item& item = b.items[std::size_t((r - rect.top) * rect.columnCount() +
                                                          (cell.column - rect.left))];
            if (taken.formats)
                item.format = cell.format;
            if (!taken.contents)
                return;
            item.formula = cell.formula;
            item.blank = cell.value.isEmpty() && !cell.formula;
            if (cell.formula)
                formulaCells.push_back({r, cell.column});
            else
                item.value = cell.value;
        });
    // The formulas' current results, computed once the walk is over.
    for (const CellPos& cell : formulaCells)
        b.items[std::size_t((cell.row - rect.top) * rect.columnCount() + cell.column - rect.left)]
            .value = sheet.cellValue(cell.row, cell.column);
    // Through the sheet's index: a template sheet holds thousands of areas, and a generator
    // copies its blocks thousands of times.
    b.merges = sheet.mergesInside(rect);
    for (int c = rect.left; c <= rect.right; ++c)
        b.columnWidths.push_back(sheet.columnProps(c).width);
    return b;
}

Value combined(const Value& there, const Value& pasted, PasteOperation op) {
    if (op == PasteOperation::None)
        return pasted;
    const auto number = [](const Value& v) -> std::optional<double> {
        if (v.isEmpty())
            return 0.0;
        if (v.isNumber())
            return v.number();
        return std::nullopt;
    };
    const auto a = number(there), b = number(pasted);
    if (!a || !b)
        return pasted.isEmpty() ? there : pasted;
    switch (op) {
    case PasteOperation::Add:
        return *a + *b;
    case PasteOperation::Subtract:
        return *a - *b;
    case PasteOperation::Multiply:
        return *a * *b;
    case PasteOperation::Divide:
        return *b == 0 ? Value(ErrorValue::Div0) : Value(*a / *b);
    case PasteOperation::None:
        break;
    }
    return pasted;
}

struct PasteParts {
    bool contents = false;      // values or formulas
    bool formulas = false;      // formulas stay formulas
    bool formats = false;       // whole cell formats
    bool borders = true;        // with the formats: their borders too
    bool numberFormats = false; // only the number formats
    bool merges = false;
    bool columnWidths = false;
    bool validation = false;
    bool formatConditions = false;
};

PasteParts partsOf(PasteType type) {
    switch (type) {
    case PasteType::All:
        return {true, true, true, true, false, true, false, true, true};
    case PasteType::Values:
        return {true, false, false, true, false, false, false};
    case PasteType::Formats:
        return {false, false, true, true, false, true, false, false, true};
    case PasteType::Formulas:
        return {true, true, false, true, false, false, false};
    case PasteType::AllExceptBorders:
        return {true, true, true, false, false, true, false, true, true};
    case PasteType::ColumnWidths:
        return {false, false, false, true, false, false, true};
    case PasteType::FormulasAndNumberFormats:
        return {true, true, false, true, true, false, false};
    case PasteType::ValuesAndNumberFormats:
        return {true, false, false, true, true, false, false};
    case PasteType::Validation:
        return {false, false, false, true, false, false, false, true, false};
    }
    return {};
}

// Pastes the block with its top-left cell at `at` of `to`; `kept` translates the block's formats
// into `to`'s workbook where given (one kept for many pastes between the same two workbooks).
void pasteBlock(const CopiedBlock& b, Worksheet& to, CellPos at, PasteType type, PasteOperation op,
                bool skipBlanks, bool transpose, FormatTranslator* kept = nullptr) {
    const PasteParts parts = partsOf(type);
    const int rows = transpose ? b.rect.columnCount() : b.rect.rowCount();
    const int columns = transpose ? b.rect.rowCount() : b.rect.columnCount();
    const Rect target{at.row, at.column, at.row + rows - 1, at.column + columns - 1};
    if (!target.isValid())
        fail(ErrorNumber::ApplicationDefined, u"The pasted cells would lie outside the sheet."_s);
    if (parts.contents)
        to.checkEdit(EditKind::Contents, target);
    // Pasting contents with their formats into unlocked cells of a protected sheet is allowed, as
    // in the application; pasting formats alone is formatting.
    if (parts.formats && !parts.contents)
        to.checkEdit(EditKind::FormatCells, target);
    if (parts.columnWidths)
        to.checkEdit(EditKind::FormatColumns, target);

    Workbook& fromBook = b.sheet->parent();
    Workbook& toBook = to.parent();
    std::optional<FormatTranslator> own;
    FormatTranslator& translate = kept ? *kept : own.emplace(fromBook.styles(), toBook.styles());
    StyleTable& styles = toBook.styles();
    WorkbookCalculation& calc = toBook.calculation();

    if (parts.merges && to.mergeMeets(target)) {
        auto& merges = to.merges();
        merges.erase(std::remove_if(merges.begin(), merges.end(),
                                    [&](const Rect& m) { return m.intersects(target); }),
                     merges.end());
    }
    // The format a cell gets from the pasted one, `there` being its format before.
    const auto pastedFormat = [&](std::uint32_t source, std::uint32_t there) {
        const std::uint32_t pasted = translate(source);
        if (parts.numberFormats)
            return styles.withNumberFormat(there, styles.numberFormat(pasted));
        if (!parts.borders)
            return styles.derive(pasted,
                                 [&](CellFormat& f) { f.border = styles.format(there).border; });
        return pasted;
    };
    // Whole columns: below the last row either sheet uses, every cell of a pasted column is
    // empty in its column's format on both sides, so the paste there changes at most the column's
    // format. That is set first, so that the rows above, pasted cell by cell, are compared with
    // it. (An operation on empty cells without skipping blanks writes zeros: cell by cell.)
    int rowsCellByCell = b.rect.rowCount();
    if (b.rect.isWholeColumns() && !transpose &&
        (!parts.contents || op == PasteOperation::None || skipBlanks)) {
        rowsCellByCell = std::max(b.storedRows, lastUsedRow(to));
        const int formattedColumns = parts.formats || parts.numberFormats ? columns : 0;
        for (int j = 0; j < formattedColumns; ++j) {
            const ColumnProps& props = to.columnProps(at.column + j);
            const std::uint32_t there = props.customFormat ? props.format : 0;
            const std::uint32_t format = pastedFormat(b.columnTail[std::size_t(j)].format, there);
            if (format == there)
                continue;
            ColumnProps& changed = to.columnPropsForWrite(at.column + j);
            changed.format = format;
            changed.customFormat = format != 0;
        }
    }
    for (int i = 0; i < rowsCellByCell; ++i)
        for (int j = 0; j < b.rect.columnCount(); ++j) {
            const CopiedBlock::Item& item = b.at(i, j);
            const int r = at.row + (transpose ? j : i), c = at.column + (transpose ? i : j);
            if (parts.formats || parts.numberFormats) {
                // The cell is looked up once: a long row of the sheet is searched each time.
                Cell* cell = to.cellStore().find(r, c);
                const std::uint32_t there = cell ? cell->format : to.unstoredFormat(r, c);
                const std::uint32_t format = pastedFormat(item.format, there);
                if (!cell && format != there)
                    cell = &to.cellStore().ensure(r, c);
                if (cell)
                    cell->format = format;
                if (cell && cell->isBlank())
                    to.cellStore().erase(r, c);
            }
            if (!parts.contents || (skipBlanks && item.blank))
                continue;
            if (parts.formulas && item.formula && op == PasteOperation::None) {
                to.writeFormula(r, c, calc.import(fromBook.calculation(), item.formula));
            } else if (op == PasteOperation::None) { // what was there does not count
                to.writeValue(r, c, item.value);
            } else {
                to.writeValue(r, c, combined(to.cellValue(r, c), item.value, op));
            }
        }
    // Validation, conditional formats and phonetic texts follow the cells; a transposed paste
    // leaves them, as their areas would not turn with the cells.
    if (!transpose) {
        if (parts.validation || parts.formatConditions)
            copyFeatures(*b.sheet, b.rect, to, at, parts.validation, parts.formatConditions);
        if (parts.contents)
            copyPhonetics(*b.sheet, b.rect, to, at);
    }
    if (parts.merges)
        for (const Rect& m : b.merges) {
            const int dr = m.top - b.rect.top, dc = m.left - b.rect.left;
            to.addMerge(transpose
                            ? Rect{at.row + dc, at.column + dr, at.row + dc + m.columnCount() - 1,
                                   at.column + dr + m.rowCount() - 1}
                            : Rect{at.row + dr, at.column + dc, at.row + dr + m.rowCount() - 1,
                                   at.column + dc + m.columnCount() - 1});
        }
    if (parts.columnWidths)
        to.resizeCells([&] {
            for (int j = 0; j < int(b.columnWidths.size()); ++j) {
                ColumnProps& props = to.columnPropsForWrite(at.column + j);
                props.width = b.columnWidths[std::size_t(j)];
                props.bestFit = false;
            }
        });
}

// Whether a paste of contents onto `sheet` is refused where it meets a locked cell.
bool lockedCellsGuarded(const Worksheet& sheet) {
    const SheetProtection& p = sheet.protection();
    return p.contents && !(p.userInterfaceOnly && !sheet.application().actingAsUser());
}

// Row `i` of the block pasted as its formats and then its formulas into a row of `to` that holds
// no record within the block's columns: the records the two pastes make there are put into the
// row at once, and then the contents written in column order into their records.
void pasteIntoEmptyRow(const CopiedBlock& b, Worksheet& to, int i, CellPos at,
                       FormatTranslator& translate) {
    const int r = at.row + i;
    const auto hasContent = [](const CopiedBlock::Item& item) {
        return item.formula || !item.value.isEmpty();
    };
    std::vector<Cell> made;
    made.reserve(std::size_t(b.rect.columnCount()));
    for (int j = 0; j < b.rect.columnCount(); ++j) {
        const CopiedBlock::Item& item = b.at(i, j);
        const int c = at.column + j;
        const std::uint32_t format = translate(item.format);
        // The formats' paste keeps a record of its own format where that is not the cell's
        // without one, nor the empty format (a record that holds nothing is dropped); a cell
        // that only the contents' paste writes is made in the format it has without a record.
        const std::uint32_t there = to.unstoredFormat(r, c);
        const bool formatted = format != there && format != 0;
        if (!formatted && !hasContent(item))
            continue;
        Cell& cell = made.emplace_back();
        cell.format = formatted ? format : there;
        cell.column = static_cast<std::uint16_t>(c);
    }
    to.cellStore().putCells(r, std::move(made));
    Workbook& fromBook = b.sheet->parent();
    WorkbookCalculation& calc = to.parent().calculation();
    for (int j = 0; j < b.rect.columnCount(); ++j) {
        const CopiedBlock::Item& item = b.at(i, j);
        if (item.formula)
            to.writeFormula(r, at.column + j, calc.import(fromBook.calculation(), item.formula));
        else if (!item.value.isEmpty())
            to.writeValue(r, at.column + j, item.value);
    }
}

// pasteBlock of the block's formats and then of its formulas at `at`, in one walk of its cells:
// each cell is found once for both, and a copied constant that the cell already holds (nothing on
// a cell without a value or formula, mostly) is not written again, as writing it changes nothing.
// The same cells, formats, merges and features as the two pastes one after the other, where the
// contents' paste cannot be refused for the formats the first gives: `sheet` does not guard its
// locked cells against the edit, and the contents' check, which then reads no format, passes
// (false, and nothing pasted, otherwise).
bool pasteFormatsAndFormulas(const CopiedBlock& b, Worksheet& to, CellPos at,
                             FormatTranslator& translate) {
    const Rect target{at.row, at.column, at.row + b.rect.rowCount() - 1,
                      at.column + b.rect.columnCount() - 1};
    if (b.rect.isWholeColumns() || !target.isValid() || lockedCellsGuarded(to))
        return false;
    to.checkEdit(EditKind::FormatCells, target);
    try {
        to.checkEdit(EditKind::Contents, target);
    } catch (const Error&) {
        return false; // the two pastes paste the formats, then are refused
    }
    Workbook& fromBook = b.sheet->parent();
    WorkbookCalculation& calc = to.parent().calculation();
    if (to.mergeMeets(target)) {
        auto& merges = to.merges();
        merges.erase(std::remove_if(merges.begin(), merges.end(),
                                    [&](const Rect& m) { return m.intersects(target); }),
                     merges.end());
    }
    CellStore& cells = to.cellStore();
    for (int i = 0; i < b.rect.rowCount(); ++i) {
        const int r = at.row + i;
        // The row's records are walked along with the copied row: `next` is the first at or right
        // of the cell, found again only after an edit that may have moved the row's records.
        Row* row = cells.row(r);
        const auto firstAtOrRight = [&](int column) {
            row = cells.row(r);
            return row ? std::size_t(CellStore::lowerBound(*row, column) - row->cells.begin()) : 0;
        };
        std::size_t next = firstAtOrRight(at.column);
        const int right = at.column + b.rect.columnCount() - 1;
        if (!row || next == row->cells.size() || row->cells[next].column > right) {
            pasteIntoEmptyRow(b, to, i, at, translate);
            continue;
        }
        for (int j = 0; j < b.rect.columnCount(); ++j) {
            const CopiedBlock::Item& item = b.at(i, j);
            const int c = at.column + j;
            Cell* cell = row && next < row->cells.size() && row->cells[next].column == c
                             ? &row->cells[next]
                             : nullptr;
            const std::uint32_t there = cell ? cell->format : to.unstoredFormat(r, c);
            const std::uint32_t format = translate(item.format);
            if (!cell && format != there) {
                cell = &cells.ensure(r, c);
                row = cells.row(r);
                next = std::size_t(cell - row->cells.data());
            }
            if (cell) {
                cell->format = format;
                if (cell->isBlank()) {
                    cells.erase(r, c);
                    cell = nullptr;
                    next = firstAtOrRight(c + 1);
                } else {
                    ++next;
                }
            }
            if (item.formula) {
                to.writeFormula(r, c, calc.import(fromBook.calculation(), item.formula));
                next = firstAtOrRight(c + 1);
                continue;
            }
            const bool held = cell ? cell->formula == 0 && sameStoredValue(cell->value, item.value)
                                   : item.value.isEmpty();
            if (!held) {
                to.writeValue(r, c, item.value);
                next = firstAtOrRight(c + 1);
            }
        }
    }
    copyFeatures(*b.sheet, b.rect, to, at, false, true);
    for (const Rect& m : b.merges) {
        const int dr = m.top - b.rect.top, dc = m.left - b.rect.left;
        to.addMerge(Rect{at.row + dr, at.column + dc, at.row + dr + m.rowCount() - 1,
                         at.column + dc + m.columnCount() - 1});
    }
    copyPhonetics(*b.sheet, b.rect, to, at);
    // What each of the two pastes tells when it is done.
    for (int paste = 0; paste < 2; ++paste) {
        to.parent().setSaved(false);
        to.application().notifyChanged();
    }
    return true;
}

// Pastes into every copy of the block that fits a destination of a multiple of its size, or
// once at the destination's top-left cell.
void pasteInto(const CopiedBlock& b, const Range& destination, PasteType type, PasteOperation op,
               bool skipBlanks, bool transpose, FormatTranslator* kept = nullptr) {
    const int rows = transpose ? b.rect.columnCount() : b.rect.rowCount();
    const int columns = transpose ? b.rect.rowCount() : b.rect.columnCount();
    const Rect area = pastedArea(destination.rect(), rows, columns);
    for (int top = area.top; top <= area.bottom; top += rows)
        for (int left = area.left; left <= area.right; left += columns)
            pasteBlock(b, destination.worksheet(), {top, left}, type, op, skipBlanks, transpose,
                       kept);
    destination.worksheet().parent().setSaved(false);
    destination.worksheet().application().notifyChanged();
}

const Range& clipboardSource(Application& app) {
    if (!app.clipboardRange())
        fail(ErrorNumber::ApplicationDefined,
             u"PasteSpecial method of Range class failed: nothing was copied."_s);
    return *app.clipboardRange();
}

// Moves the cut block to `destination` on a sheet of the same workbook; from another workbook the
// cells are copied and the source cleared, as no reference can follow them there.
void moveCutCells(const Range& source, const Range& destination) {
    Worksheet& from = source.worksheet();
    Worksheet& to = destination.worksheet();
    from.checkEdit(EditKind::Contents, source.rect());
    to.checkEdit(EditKind::Contents, Rect{destination.row(), destination.column(),
                                          destination.row() + source.rowCount() - 1,
                                          destination.column() + source.columnCount() - 1});
    if (&from.parent() == &to.parent()) {
        applyStructuralEdit(from.parent(), formula::StructuralEdit::moveCells(
                                               formulaSheetId(from), source.rect(),
                                               formulaSheetId(to), destination.rect().topLeft()));
    } else {
        pasteInto(snapshot(from, source.rect()), destination.resize(1, 1), PasteType::All,
                  PasteOperation::None, false, false);
        Range(source).clear();
    }
    from.application().setCutCopyMode(false);
}

} // namespace

void Range::copy() const {
    sheet_->application().setShapeClipboard(nullptr);
    sheet_->application().setClipboard(*this, false);
}

void Range::cut() const {
    sheet_->application().setShapeClipboard(nullptr);
    sheet_->application().setClipboard(*this, true);
}

void Range::copy(const Range& destination) const {
    if (areaCount() > 1)
        fail(ErrorNumber::ApplicationDefined,
             u"That command cannot be used on multiple selections."_s);
    pasteInto(snapshot(*sheet_, rect()), destination, PasteType::All, PasteOperation::None, false,
              false);
}

namespace {

// The copied cells that PasteSpecial may paste.
const Range& specialPasteSource(Application& app) {
    const Range& source = clipboardSource(app);
    if (app.clipboardIsCut())
        fail(ErrorNumber::ApplicationDefined,
             u"PasteSpecial method of Range class failed: cut cells are pasted with Paste."_s);
    if (!source.worksheet().isAlive())
        fail(ErrorNumber::ApplicationDefined, u"The copied cells are gone."_s);
    return source;
}

} // namespace

namespace {

// What pastes of `types` one after another take of the copied cells, and how many paste contents.
struct PastesInTurn {
    TakenParts taken{false, false};
    int ofContents = 0;
    bool ofValues = false; // contents as values: formulas' results
};

PastesInTurn pastesOf(const std::vector<PasteType>& types) {
    PastesInTurn pastes;
    for (PasteType type : types) {
        const PasteParts parts = partsOf(type);
        pastes.taken.formats = pastes.taken.formats || parts.formats || parts.numberFormats;
        pastes.taken.contents = pastes.taken.contents || parts.contents;
        pastes.ofContents += parts.contents ? 1 : 0;
        pastes.ofValues = pastes.ofValues || (parts.contents && !parts.formulas);
    }
    return pastes;
}

// `types` pasted one after another from `source` onto `destination`.
void pasteEachInTurn(const Range& source, const Range& destination,
                     const std::vector<PasteType>& types) {
    const PastesInTurn pastes = pastesOf(types);
    // On the copied cells' own sheet any paste may change them, and elsewhere a paste of
    // contents may change the results of copied formulas that read the cells it writes.
    if (&source.worksheet() == &destination.worksheet() || pastes.ofContents > 1) {
        for (PasteType type : types) {
            const PasteParts parts = partsOf(type);
            const TakenParts taken{parts.formats || parts.numberFormats, parts.contents};
            pasteInto(snapshot(source.worksheet(), source.rect(), taken), destination, type,
                      PasteOperation::None, false, false);
        }
        return;
    }
    const CopiedBlock block = snapshot(source.worksheet(), source.rect(), pastes.taken);
    for (PasteType type : types)
        pasteInto(block, destination, type, PasteOperation::None, false, false);
}

} // namespace

void pasteSpecialInTurn(const Range& destination, std::initializer_list<PasteType> types) {
    const Range& source = specialPasteSource(destination.worksheet().application());
    pasteEachInTurn(source, destination, std::vector<PasteType>(types));
}

struct CopiedCells::Kept {
    std::shared_ptr<Worksheet> sheet;
    Rect rect;
    std::vector<PasteType> types;
    CopiedBlock block;
    // The formats' translation into the workbook pasted into last, while that workbook lives.
    std::optional<FormatTranslator> translate;
    std::weak_ptr<const Workbook> translatedInto;
};

CopiedCells::CopiedCells(const Range& source, std::initializer_list<PasteType> types)
    : kept_(std::make_shared<Kept>()) {
    kept_->sheet = source.worksheet().shared_from_this();
    kept_->rect = source.rect();
    kept_->types.assign(types.begin(), types.end());
    const PastesInTurn pastes = pastesOf(kept_->types);
    // The cells are read once where each paste would read them alike: formulas pasted as
    // formulas, their results not, and no paste of contents that could change what the copied
    // cells hold. Otherwise each paste reads them again, as Copy and PasteSpecial do.
    if (pastes.ofContents <= 1 && !pastes.ofValues)
        kept_->block = snapshot(*kept_->sheet, kept_->rect, pastes.taken);
    else
        kept_->block.sheet = nullptr;
}

CopiedCells::~CopiedCells() = default;

void CopiedCells::pasteInTurn(const Range& destination) const {
    Kept& kept = *kept_;
    if (!kept.sheet->isAlive())
        fail(ErrorNumber::ApplicationDefined, u"The copied cells are gone."_s);
    if (!kept.block.sheet || kept.sheet.get() == &destination.worksheet()) {
        pasteEachInTurn(Range(kept.sheet, kept.rect), destination, kept.types);
        return;
    }
    Workbook& into = destination.worksheet().parent();
    if (kept.translatedInto.lock().get() != &into) {
        kept.translate.emplace(kept.sheet->parent().styles(), into.styles());
        kept.translatedInto = into.weak_from_this();
    }
    const Rect area = pastedArea(destination.rect(), kept.rect.rowCount(), kept.rect.columnCount());
    if (kept.types == std::vector<PasteType>{PasteType::Formats, PasteType::Formulas} &&
        area.rowCount() == kept.rect.rowCount() && area.columnCount() == kept.rect.columnCount() &&
        pasteFormatsAndFormulas(kept.block, destination.worksheet(), area.topLeft(),
                                *kept.translate))
        return;
    for (PasteType type : kept.types)
        pasteInto(kept.block, destination, type, PasteOperation::None, false, false,
                  &*kept.translate);
}

void Range::pasteSpecial(PasteType paste, PasteOperation operation, bool skipBlanks,
                         bool transpose) const {
    const Range& source = specialPasteSource(sheet_->application());
    const PasteParts parts = partsOf(paste);
    const TakenParts taken{parts.formats || parts.numberFormats, parts.contents};
    pasteInto(snapshot(source.worksheet(), source.rect(), taken), *this, paste, operation,
              skipBlanks, transpose);
}

Rect pastedArea(const Rect& destination, int rows, int columns) {
    const auto span = [](int selected, int block) {
        return selected > 1 && selected % block == 0 ? selected : block;
    };
    return {destination.top, destination.left,
            destination.top + span(destination.rowCount(), rows) - 1,
            destination.left + span(destination.columnCount(), columns) - 1};
}

void pasteOnSheet(Worksheet& sheet, const std::optional<Range>& destination) {
    Application& app = sheet.application();
    const Range target =
        destination.value_or(Range(sheet.shared_from_this(), Rect::cell(sheet.view().activeCell)));
    if (const auto& shapes = app.shapeClipboard()) {
        sheet.checkEdit(EditKind::DrawingObjects);
        sheet.shapes().paste(*shapes, target.left(), target.top());
        app.notifyChanged();
        return;
    }
    const Range& source = clipboardSource(app);
    if (app.clipboardIsCut())
        moveCutCells(source, target);
    else
        pasteInto(snapshot(source.worksheet(), source.rect()), target, PasteType::All,
                  PasteOperation::None, false, false);
}

// Inserting and deleting.

namespace {

// The edit that inserts (or deletes) `area`, and the protection it needs.
formula::StructuralEdit editFor(const Worksheet& sheet, const Rect& area, Shift shift,
                                bool insert) {
    const formula::SheetId sid = formulaSheetId(sheet);
    if (area.isWholeRows()) {
        sheet.checkEdit(insert ? EditKind::InsertRows : EditKind::DeleteRows, area);
        return insert ? formula::StructuralEdit::insertRows(sid, area.top, area.rowCount())
                      : formula::StructuralEdit::deleteRows(sid, area.top, area.rowCount());
    }
    if (area.isWholeColumns()) {
        sheet.checkEdit(insert ? EditKind::InsertColumns : EditKind::DeleteColumns, area);
        return insert ? formula::StructuralEdit::insertColumns(sid, area.left, area.columnCount())
                      : formula::StructuralEdit::deleteColumns(sid, area.left, area.columnCount());
    }
    // A wide block moves the cells below it, a tall one the cells to its right.
    if (shift == Shift::Automatic)
        shift = area.columnCount() >= area.rowCount() ? (insert ? Shift::Down : Shift::Up)
                                                      : (insert ? Shift::ToRight : Shift::ToLeft);
    const bool vertical = shift == Shift::Down || shift == Shift::Up;
    sheet.checkEdit(EditKind::Contents, vertical
                                            ? Rect{area.top, area.left, kMaxRows, area.right}
                                            : Rect{area.top, area.left, area.bottom, kMaxColumns});
    return insert ? formula::StructuralEdit::insertCells(sid, area, vertical)
                  : formula::StructuralEdit::deleteCells(sid, area, vertical);
}

// The application will not push cells with content off the sheet's edge.
void refuseLosingCells(const Worksheet& sheet, const formula::StructuralEdit& e) {
    using Kind = formula::StructuralEdit::Kind;
    Rect edge;
    switch (e.kind) {
    case Kind::InsertRows:
        edge = {kMaxRows - e.area.rowCount() + 1, 1, kMaxRows, kMaxColumns};
        break;
    case Kind::InsertColumns:
        edge = {1, kMaxColumns - e.area.columnCount() + 1, kMaxRows, kMaxColumns};
        break;
    case Kind::InsertCellsDown:
        edge = {kMaxRows - e.area.rowCount() + 1, e.area.left, kMaxRows, e.area.right};
        break;
    case Kind::InsertCellsRight:
        edge = {e.area.top, kMaxColumns - e.area.columnCount() + 1, e.area.bottom, kMaxColumns};
        break;
    default:
        return;
    }
    bool filled = false;
    sheet.cellStore().forEach(
        edge, [&](int, const Cell& c) { filled = filled || !c.value.isEmpty() || c.formula; });
    if (filled)
        fail(
            ErrorNumber::ApplicationDefined,
            u"To prevent possible loss of data, cells with content cannot be shifted off the sheet."_s);
}

void insertOrDelete(const Range& range, Shift shift, bool insert) {
    Worksheet& sheet = range.worksheet();
    // The last area first, so that each edit leaves the places of the others alone.
    std::vector<Rect> areas(range.areaRects().begin(), range.areaRects().end());
    std::sort(areas.begin(), areas.end(), [](const Rect& a, const Rect& b) {
        return a.top != b.top ? a.top > b.top : a.left > b.left;
    });
    for (const Rect& area : areas) {
        const formula::StructuralEdit e = editFor(sheet, area, shift, insert);
        refuseLosingCells(sheet, e);
        applyStructuralEdit(sheet.parent(), e);
    }
}

} // namespace

void Range::insert(Shift shift) const {
    insertOrDelete(*this, shift, true);
}

void Range::deleteCells(Shift shift) const {
    insertOrDelete(*this, shift, false);
}

} // namespace xl
