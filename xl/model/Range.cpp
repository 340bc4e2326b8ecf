#include "xl/model/Range.h"

#include "xl/core/Error.h"
#include "xl/model/Application.h"
#include "xl/model/CellWrite.h"
#include "xl/model/RangeFormat.h"
#include "xl/model/SheetNames.h"
#include "xl/model/StyleTable.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace xl {

namespace {
[[noreturn]] void outsideSheet() {
    fail(ErrorNumber::ApplicationDefined, u"The range would lie outside the sheet."_s);
}
Rect checked(const Rect& r) {
    if (!r.isValid())
        outsideSheet();
    return r;
}

// A grid written from `corner`'s top-left cell, each value through `write` (typed or stored).
void writeGrid(Worksheet& sheet, const Rect& corner, const ValueGrid& grid,
               void (*write)(Worksheet&, const Rect&, const Value&)) {
    const Rect target{corner.top, corner.left, corner.top + grid.rows() - 1,
                      corner.left + grid.columns() - 1};
    checked(target);
    sheet.checkEdit(EditKind::Contents, target);
    for (int r = 1; r <= grid.rows(); ++r)
        for (int c = 1; c <= grid.columns(); ++c)
            write(sheet, Rect::cell(target.top + r - 1, target.left + c - 1), grid.at(r, c));
}
} // namespace

Range::Range(std::shared_ptr<Worksheet> sheet, const Rect& rect)
    : sheet_(std::move(sheet)) {
    areas_.append(checked(rect));
}

Range::Range(std::shared_ptr<Worksheet> sheet, const QVarLengthArray<Rect, 1>& areas)
    : sheet_(std::move(sheet))
    , areas_(areas) {
    if (areas_.isEmpty())
        fail(ErrorNumber::ApplicationDefined, u"A range needs at least one area."_s);
    for (const Rect& r : areas_)
        checked(r);
}

qint64 Range::count() const {
    qint64 n = 0;
    for (const Rect& r : areas_)
        n += r.cellCount();
    return n;
}

Range Range::area(int index) const {
    if (index < 1 || index > areaCount())
        fail(ErrorNumber::SubscriptOutOfRange, u"The range has no area %1."_s.arg(index));
    return Range(sheet_, areas_[index - 1]);
}

Range Range::cells(int row, int column) const {
    const int r = rect().top + row - 1, c = rect().left + column - 1;
    return Range(sheet_, Rect::cell(r, c));
}

Range Range::offset(int rows, int columns) const {
    QVarLengthArray<Rect, 1> moved;
    for (const Rect& r : areas_)
        moved.append(Rect{r.top + rows, r.left + columns, r.bottom + rows, r.right + columns});
    return Range(sheet_, moved);
}

Range Range::resize(int rows, int columns) const {
    if (rows < 1 || columns < 1)
        outsideSheet();
    return Range(sheet_,
                 Rect{rect().top, rect().left, rect().top + rows - 1, rect().left + columns - 1});
}

Range Range::rows(int index) const {
    const int r = rect().top + index - 1;
    return Range(sheet_, Rect{r, rect().left, r, rect().right});
}

Range Range::columns(int index) const {
    const int c = rect().left + index - 1;
    return Range(sheet_, Rect{rect().top, c, rect().bottom, c});
}

Range Range::entireRow() const {
    QVarLengthArray<Rect, 1> rows;
    for (const Rect& r : areas_)
        rows.append(Rect{r.top, 1, r.bottom, kMaxColumns});
    return Range(sheet_, rows);
}

Range Range::entireColumn() const {
    QVarLengthArray<Rect, 1> cols;
    for (const Rect& r : areas_)
        cols.append(Rect{1, r.left, kMaxRows, r.right});
    return Range(sheet_, cols);
}

namespace {

bool filled(const Worksheet& sheet, int row, int column) {
    const Cell* c = sheet.cellStore().find(row, column);
    return c && (!c->value.isEmpty() || c->formula != 0);
}

// Range.End along a column: from a filled cell with a filled neighbour to the end of the run,
// otherwise to the next filled cell, otherwise to the sheet's edge.
int endInColumn(const Worksheet& sheet, int row, int column, int step) {
    const CellStore& cells = sheet.cellStore();
    const int edge = step > 0 ? kMaxRows : 1;
    if (row == edge)
        return row;
    if (filled(sheet, row, column) && filled(sheet, row + step, column)) {
        int r = row + step;
        while (r != edge && filled(sheet, r + step, column))
            r += step;
        return r;
    }
    for (int r = step > 0 ? cells.nextRow(row + 1) : cells.previousRow(row - 1); r != 0;
         r = step > 0 ? (r < kMaxRows ? cells.nextRow(r + 1) : 0)
                      : (r > 1 ? cells.previousRow(r - 1) : 0))
        if (filled(sheet, r, column))
            return r;
    return edge;
}

int endInRow(const Worksheet& sheet, int row, int column, int step) {
    const int edge = step > 0 ? kMaxColumns : 1;
    if (column == edge)
        return column;
    if (filled(sheet, row, column) && filled(sheet, row, column + step)) {
        int c = column + step;
        while (c != edge && filled(sheet, row, c + step))
            c += step;
        return c;
    }
    const Row* rw = sheet.cellStore().row(row);
    if (rw) {
        if (step > 0) {
            for (auto it = CellStore::lowerBound(*rw, column + 1); it != rw->cells.end(); ++it)
                if (!it->value.isEmpty() || it->formula != 0)
                    return it->column;
        } else {
            auto it = CellStore::lowerBound(*rw, column);
            while (it != rw->cells.begin()) {
                --it;
                if (!it->value.isEmpty() || it->formula != 0)
                    return it->column;
            }
        }
    }
    return edge;
}

} // namespace

Range Range::end(Direction direction) const {
    const Worksheet& sheet = *sheet_;
    const int r = rect().top, c = rect().left;
    switch (direction) {
    case Direction::Up:
        return Range(sheet_, Rect::cell(endInColumn(sheet, r, c, -1), c));
    case Direction::Down:
        return Range(sheet_, Rect::cell(endInColumn(sheet, r, c, +1), c));
    case Direction::ToLeft:
        return Range(sheet_, Rect::cell(r, endInRow(sheet, r, c, -1)));
    case Direction::ToRight:
        return Range(sheet_, Rect::cell(r, endInRow(sheet, r, c, +1)));
    }
    return *this;
}

Range Range::specialCells(CellType type) const {
    const auto extent = sheet_->cellStore().extent();
    if (type == CellType::LastCell)
        return Range(sheet_, extent ? Rect::cell(extent->bottom, extent->right) : Rect::cell(1, 1));
    QVarLengthArray<Rect, 1> found;
    auto addCell = [&found](int r, int c) {
        // Join neighbours in a row into one area, as the application reports runs.
        if (!found.isEmpty() && found.back().top == r && found.back().bottom == r &&
            found.back().right == c - 1)
            found.back().right = c;
        else
            found.append(Rect::cell(r, c));
    };
    if (extent) {
        for (const Rect& area : areas_) {
            const auto within = area.intersected(Rect{1, 1, extent->bottom, extent->right});
            if (!within)
                continue;
            for (int r = within->top; r <= within->bottom; ++r)
                for (int c = within->left; c <= within->right; ++c) {
                    const Cell* cell = sheet_->cellStore().find(r, c);
                    const bool isFormula = cell && cell->formula != 0;
                    const bool isConstant = cell && !isFormula && !cell->value.isEmpty();
                    if ((type == CellType::Formulas && isFormula) ||
                        (type == CellType::Constants && isConstant) ||
                        (type == CellType::Blanks && !isFormula && !isConstant))
                        addCell(r, c);
                }
        }
    }
    if (found.isEmpty())
        fail(ErrorNumber::ApplicationDefined, u"No cells were found."_s);
    return Range(sheet_, found);
}

Range Range::mergeArea() const {
    const CellPos p = rect().topLeft();
    return Range(sheet_, sheet_->mergeHolding(p).value_or(Rect::cell(p)));
}

QString Range::address(bool rowAbsolute, bool columnAbsolute, ReferenceStyle style, bool external,
                       std::optional<CellPos> relativeTo) const {
    QStringList parts;
    const CellPos base = relativeTo.value_or(CellPos{1, 1});
    for (const Rect& r : areas_) {
        AreaReference a;
        a.first = {r.top, r.left, rowAbsolute, columnAbsolute};
        a.last = {r.bottom, r.right, rowAbsolute, columnAbsolute};
        if (r.isWholeRows())
            a.kind = AreaReference::Kind::WholeRows;
        else if (r.isWholeColumns())
            a.kind = AreaReference::Kind::WholeColumns;
        if (style == ReferenceStyle::R1C1) {
            if (!relativeTo) {
                a.first.rowAbsolute = a.first.columnAbsolute = a.last.rowAbsolute =
                    a.last.columnAbsolute = true;
            }
            parts << formatR1C1(a, base);
        } else {
            parts << formatA1(a);
        }
    }
    QString text = parts.join(u',');
    if (external)
        text = u'[' + sheet_->parent().name() + u']' + sheet_->name() + u'!' + text;
    return text;
}

// Values.

Value Range::value() const {
    return sheet_->cellValue(rect().top, rect().left);
}

ValueGrid Range::values() const {
    const Rect& r = rect();
    if (r.cellCount() > 50'000'000)
        fail(ErrorNumber::ApplicationDefined, u"The range is too large to read at once."_s);
    ValueGrid grid(r.rowCount(), r.columnCount());
    sheet_->cellStore().forEach(r, [&](int row, const Cell& cell) {
        grid.at(row - r.top + 1, cell.column - r.left + 1) = sheet_->cellValue(row, cell.column);
    });
    return grid;
}

void Range::setValue(const Value& value) {
    for (const Rect& r : areas_)
        writeTypedValue(*sheet_, r, value);
}

void Range::setValues(const ValueGrid& grid) {
    writeGrid(*sheet_, rect(), grid, writeTypedValue);
}

void Range::setStoredValue(const Value& value) {
    for (const Rect& r : areas_)
        writeStoredValue(*sheet_, r, value);
}

void Range::setStoredValues(const ValueGrid& grid) {
    writeGrid(*sheet_, rect(), grid, writeStoredValue);
}

void Range::setLiteral(const QString& text) {
    for (const Rect& r : areas_)
        writeLiteral(*sheet_, r, text);
}

QString Range::text() const {
    return displayText(*sheet_, rect().top, rect().left);
}

QString Range::formula() const {
    return cellFormulaText(*sheet_, rect().topLeft(), false);
}

void Range::setFormula(const QString& formula) {
    for (const Rect& r : areas_)
        writeFormulaText(*sheet_, r, formula, false);
}

QString Range::formulaR1C1() const {
    return cellFormulaText(*sheet_, rect().topLeft(), true);
}

void Range::setFormulaR1C1(const QString& formula) {
    for (const Rect& r : areas_)
        writeFormulaText(*sheet_, r, formula, true);
}

bool Range::hasFormula() const {
    return sheet_->cellHasFormula(rect().top, rect().left);
}

void Range::clear() {
    for (const Rect& r : areas_) {
        sheet_->checkEdit(EditKind::Contents, r);
        clearCells(*sheet_, r, true, true);
        removeMerges(*sheet_, r);
    }
}

void Range::clearContents() {
    for (const Rect& r : areas_) {
        sheet_->checkEdit(EditKind::Contents, r);
        if (sheet_->mergeStraddles(r))
            fail(ErrorNumber::ApplicationDefined, u"Cannot change part of a merged cell."_s);
        clearCells(*sheet_, r, true, false);
    }
}

void Range::clearFormats() {
    for (const Rect& r : areas_) {
        sheet_->checkEdit(EditKind::FormatCells, r);
        clearCells(*sheet_, r, false, true);
        removeMerges(*sheet_, r);
    }
}

void Range::select() const {
    Application& app = sheet_->application();
    if (app.activeSheet() != sheet_)
        fail(ErrorNumber::ApplicationDefined,
             u"Select method of Range class failed: the sheet is not active."_s);
    SheetView& view = sheet_->view();
    view.selection.assign(areas_.begin(), areas_.end());
    view.activeCell = rect().topLeft();
    app.notifyChanged();
}

void Range::activate() const {
    SheetView& view = sheet_->view();
    const CellPos p = rect().topLeft();
    const bool inside = std::any_of(view.selection.begin(), view.selection.end(),
                                    [&](const Rect& r) { return r.contains(p.row, p.column); });
    if (!inside || areas_.size() != 1 || !rect().isSingleCell()) {
        select();
        return;
    }
    if (sheet_->application().activeSheet() != sheet_)
        fail(ErrorNumber::ApplicationDefined,
             u"Activate method of Range class failed: the sheet is not active."_s);
    view.activeCell = p;
    sheet_->application().notifyChanged();
}

// Formats.

std::uint32_t Range::firstFormat() const {
    return sheet_->effectiveFormat(rect().top, rect().left);
}

void Range::applyCellFormat(const std::function<void(CellFormat&)>& edit) const {
    StyleTable& styles = sheet_->styles();
    for (const Rect& r : areas_) {
        sheet_->checkEdit(EditKind::FormatCells, r);
        sheet_->applyFormat(r, [&](std::uint32_t id) { return styles.derive(id, edit); });
    }
}

void Range::applyAlignment(const std::function<void(Alignment&)>& edit) const {
    applyCellFormat([&](CellFormat& f) { edit(f.alignment); });
}

RangeFont Range::font() const {
    return RangeFont(*this);
}
RangeInterior Range::interior() const {
    return RangeInterior(*this);
}
RangeBorders Range::borders() const {
    return RangeBorders(*this);
}
RangeBorder Range::borders(BorderIndex index) const {
    return RangeBorder(*this, index);
}

HAlign Range::horizontalAlignment() const {
    return sheet_->styles().format(firstFormat()).alignment.horizontal;
}
void Range::setHorizontalAlignment(HAlign a) {
    applyAlignment([a](Alignment& al) { al.horizontal = a; });
}
VAlign Range::verticalAlignment() const {
    return sheet_->styles().format(firstFormat()).alignment.vertical;
}
void Range::setVerticalAlignment(VAlign a) {
    applyAlignment([a](Alignment& al) { al.vertical = a; });
}
bool Range::wrapText() const {
    return sheet_->styles().format(firstFormat()).alignment.wrapText;
}
void Range::setWrapText(bool on) {
    applyAlignment([on](Alignment& al) { al.wrapText = on; });
}
bool Range::shrinkToFit() const {
    return sheet_->styles().format(firstFormat()).alignment.shrinkToFit;
}
void Range::setShrinkToFit(bool on) {
    applyAlignment([on](Alignment& al) { al.shrinkToFit = on; });
}

int Range::orientation() const {
    const int r = sheet_->styles().format(firstFormat()).alignment.textRotation;
    if (r == 255)
        return static_cast<int>(Orientation::Vertical);
    if (r == 0)
        return static_cast<int>(Orientation::Horizontal);
    return r <= 90 ? r : 90 - r;
}

void Range::setOrientation(int orientation) {
    int rotation;
    switch (orientation) {
    case static_cast<int>(Orientation::Horizontal):
        rotation = 0;
        break;
    case static_cast<int>(Orientation::Vertical):
        rotation = 255;
        break;
    case static_cast<int>(Orientation::Upward):
        rotation = 90;
        break;
    case static_cast<int>(Orientation::Downward):
        rotation = 180;
        break;
    default:
        if (orientation < -90 || orientation > 90)
            fail(ErrorNumber::ApplicationDefined,
                 u"An orientation lies between -90 and 90 degrees."_s);
        rotation = orientation >= 0 ? orientation : 90 - orientation;
    }
    applyAlignment([rotation](Alignment& al) { al.textRotation = rotation; });
}

int Range::indentLevel() const {
    return sheet_->styles().format(firstFormat()).alignment.indent;
}
void Range::setIndentLevel(int level) {
    if (level < 0 || level > 250)
        fail(ErrorNumber::ApplicationDefined, u"An indent level lies between 0 and 250."_s);
    applyAlignment([level](Alignment& al) { al.indent = level; });
}
bool Range::addIndent() const {
    return sheet_->styles().format(firstFormat()).alignment.addIndent;
}
void Range::setAddIndent(bool on) {
    applyAlignment([on](Alignment& al) { al.addIndent = on; });
}
ReadingOrder Range::readingOrder() const {
    return sheet_->styles().format(firstFormat()).alignment.readingOrder;
}
void Range::setReadingOrder(ReadingOrder order) {
    applyAlignment([order](Alignment& al) { al.readingOrder = order; });
}

QString Range::numberFormat() const {
    return sheet_->styles().numberFormat(firstFormat());
}

void Range::setNumberFormat(const QString& code) {
    StyleTable& styles = sheet_->styles();
    const std::uint32_t codeId = styles.numberFormats.intern(NumberFormatCode{code});
    applyCellFormat([codeId](CellFormat& f) { f.numberFormat = codeId; });
}

bool Range::locked() const {
    return sheet_->styles().format(firstFormat()).locked;
}
void Range::setLocked(bool on) {
    applyCellFormat([on](CellFormat& f) { f.locked = on; });
}
bool Range::formulaHidden() const {
    return sheet_->styles().format(firstFormat()).formulaHidden;
}
void Range::setFormulaHidden(bool on) {
    applyCellFormat([on](CellFormat& f) { f.formulaHidden = on; });
}

// Merged cells.

bool Range::mergeCells() const {
    const CellPos p = rect().topLeft();
    const std::vector<Rect>& merges = std::as_const(*sheet_).merges();
    return std::any_of(merges.begin(), merges.end(),
                       [&](const Rect& m) { return m.contains(p.row, p.column); });
}

void Range::setMergeCells(bool on) {
    if (on)
        merge();
    else
        unmerge();
}

void Range::merge(bool across) {
    for (const Rect& r : areas_) {
        sheet_->checkEdit(EditKind::FormatCells, r);
        if (across) {
            for (int row = r.top; row <= r.bottom; ++row)
                mergeCellsOf(*sheet_, Rect{row, r.left, row, r.right});
        } else {
            mergeCellsOf(*sheet_, r);
        }
    }
    sheet_->application().notifyChanged();
}

void Range::unmerge() {
    for (const Rect& r : areas_) {
        sheet_->checkEdit(EditKind::FormatCells, r);
        removeMerges(*sheet_, r);
    }
}

// Sizes.

double Range::columnWidth() const {
    return sheet_->columnWidth(rect().left);
}

void Range::setColumnWidth(double characters) {
    if (characters < 0 || characters > 255)
        fail(ErrorNumber::ApplicationDefined, u"A column width lies between 0 and 255."_s);
    for (const Rect& r : areas_)
        sheet_->checkEdit(EditKind::FormatColumns, r);
    sheet_->resizeCells([&] {
        for (const Rect& r : areas_)
            for (int c = r.left; c <= r.right; ++c) {
                ColumnProps& props = sheet_->columnPropsForWrite(c);
                props.width = characters;
                props.bestFit = false;
            }
    });
    sheet_->application().notifyChanged();
}

double Range::rowHeight() const {
    return sheet_->rowHeight(rect().top);
}

void Range::setRowHeight(double points) {
    if (points < 0 || points > 409)
        fail(ErrorNumber::ApplicationDefined, u"A row height lies between 0 and 409 points."_s);
    for (const Rect& r : areas_)
        sheet_->checkEdit(EditKind::FormatRows, r);
    sheet_->resizeCells([&] {
        for (const Rect& r : areas_)
            for (int row = r.top; row <= r.bottom; ++row) {
                // The height a row has already changes nothing.
                if (const Row* held = std::as_const(*sheet_).cellStore().row(row);
                    held && held->props.height == static_cast<float>(points) &&
                    held->props.customHeight)
                    continue;
                RowProps& props = sheet_->cellStore().ensureRow(row).props;
                props.height = static_cast<float>(points);
                props.customHeight = true;
            }
    });
    sheet_->application().notifyChanged();
}

bool Range::hidden() const {
    if (rect().isWholeRows())
        return sheet_->rowHidden(rect().top);
    if (rect().isWholeColumns())
        return sheet_->columnHidden(rect().left);
    fail(ErrorNumber::ApplicationDefined, u"Hidden applies to entire rows or columns."_s);
}

void Range::setHidden(bool on) {
    sheet_->resizeCells([&] { hideCells(on); });
    sheet_->application().notifyChanged();
}

void Range::hideCells(bool on) const {
    for (const Rect& r : areas_) {
        if (r.isWholeRows()) {
            sheet_->checkEdit(EditKind::FormatRows, r);
            for (int row = r.top; row <= r.bottom; ++row) {
                RowProps& props = sheet_->cellStore().ensureRow(row).props;
                props.hidden = on;
                props.shown = !on && sheet_->rowsHiddenByDefault();
                sheet_->cellStore().compactRow(row);
            }
        } else if (r.isWholeColumns()) {
            sheet_->checkEdit(EditKind::FormatColumns, r);
            for (int c = r.left; c <= r.right; ++c)
                sheet_->columnPropsForWrite(c).hidden = on;
        } else {
            fail(ErrorNumber::ApplicationDefined, u"Hidden applies to entire rows or columns."_s);
        }
    }
    sheet_->application().notifyChanged();
}

double Range::left() const {
    return sheet_->columnLeftPoints(rect().left);
}
double Range::top() const {
    return sheet_->rowTopPoints(rect().top);
}
double Range::width() const {
    return sheet_->columnLeftPoints(rect().right + 1) - sheet_->columnLeftPoints(rect().left);
}
double Range::height() const {
    return sheet_->rowTopPoints(rect().bottom + 1) - sheet_->rowTopPoints(rect().top);
}

} // namespace xl
