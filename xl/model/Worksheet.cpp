#include "xl/model/Worksheet.h"

#include "xl/core/Error.h"
#include "xl/drawing/GridGeometry.h"
#include "xl/drawing/Shapes.h"
#include "xl/formula/TextResults.h"
#include "xl/model/Application.h"
#include "xl/model/Range.h"
#include "xl/model/SheetNames.h"
#include "xl/model/Workbook.h"
#include "xl/model/WorkbookCalculation.h"

#include <algorithm>
#include <cmath>
#include <utility>

using namespace Qt::StringLiterals;

namespace xl {

namespace {
constexpr int kMaxDigitWidthPixels = 8; // of the default font, ＭＳ Ｐゴシック 11 pt
constexpr int kColumnPaddingPixels = 5;
} // namespace

int columnWidthPixels(double characters) {
    if (characters <= 0)
        return 0;
    if (characters < 1)
        return static_cast<int>(
            std::lround(characters * (kMaxDigitWidthPixels + kColumnPaddingPixels)));
    return static_cast<int>(std::lround(characters * kMaxDigitWidthPixels)) + kColumnPaddingPixels;
}

double columnCharactersFromPixels(int pixels) {
    if (pixels <= 0)
        return 0;
    if (pixels < kMaxDigitWidthPixels + kColumnPaddingPixels)
        return std::round(double(pixels) / (kMaxDigitWidthPixels + kColumnPaddingPixels) * 100) /
               100;
    return std::round(double(pixels - kColumnPaddingPixels) / kMaxDigitWidthPixels * 100) / 100;
}

double fileColumnWidth(double characters) {
    return std::trunc(double(columnWidthPixels(characters)) / kMaxDigitWidthPixels * 256) / 256;
}

double columnCharactersFromFileWidth(double fileWidth) {
    return columnCharactersFromPixels(
        static_cast<int>(std::lround(fileWidth * kMaxDigitWidthPixels)));
}

double standardWidthFromBase(int baseCharacters) {
    const int pixels = baseCharacters * kMaxDigitWidthPixels + kColumnPaddingPixels;
    return columnCharactersFromPixels((pixels + 7) / 8 * 8);
}

Worksheet::Worksheet(Workbook& parent, const QString& name)
    : parent_(&parent)
    , id_(parent.application().nextSheetId())
    , name_(name)
    , shapes_(std::make_unique<drawing::Shapes>()) {
    shapes_->setEditListener([this] {
        shapesMark_.touch();
        if (parent_)
            parent_->setSaved(false);
    });
}

Worksheet::~Worksheet() = default;

void Worksheet::checkAlive() const {
    if (!parent_)
        fail(ErrorNumber::ObjectDisconnected,
             u"The sheet has been deleted or its workbook closed."_s);
}

Workbook& Worksheet::parent() const {
    checkAlive();
    return *parent_;
}

Application& Worksheet::application() const {
    return parent().application();
}

StyleTable& Worksheet::styles() const {
    return parent().styles();
}

drawing::Shapes& Worksheet::shapes() {
    checkAlive();
    return *shapes_;
}

const drawing::Shapes& Worksheet::shapes() const {
    checkAlive();
    return *shapes_;
}

drawing::GridGeometry Worksheet::geometry() const {
    drawing::GridGeometry grid(columnWidthPixels(standardWidth_) * kPointsPerPixel,
                               rowsHiddenByDefault_ ? 0.0 : standardHeight_);
    for (int c = 1; c <= static_cast<int>(columns_.size()); ++c)
        if (!columns_[std::size_t(c - 1)].isDefault())
            grid.setColumnWidth(c, columnWidthPoints(c));
    for (int r = cells_.nextRow(1); r != 0; r = r < kMaxRows ? cells_.nextRow(r + 1) : 0)
        if (rowsHiddenByDefault_ || cells_.row(r)->props.height >= 0 || cells_.row(r)->props.hidden)
            grid.setRowHeight(r, rowHeight(r));
    return grid;
}

void Worksheet::resizeCells(const std::function<void()>& change) {
    parent().setSaved(false);
    if (shapes_->count() == 0) {
        change();
        return;
    }
    const auto anchors = shapes_->cellAnchors(geometry());
    change();
    shapes_->followCells(anchors, geometry());
}

void Worksheet::detach() {
    parent_ = nullptr;
    shapes_ = std::make_unique<drawing::Shapes>(); // handles to the shapes fail from now on
    cells_.clear();
    columns_.clear();
    merges_.clear();
}

QString Worksheet::name() const {
    checkAlive();
    return name_;
}

void Worksheet::setName(const QString& name) {
    checkAlive();
    if (name == name_)
        return;
    parent_->checkStructureEdit();
    if (!isValidSheetName(name))
        fail(ErrorNumber::ApplicationDefined, u"The sheet name \"%1\" is not valid."_s.arg(name));
    if (auto other = parent_->findSheet(name); other && other.get() != this)
        fail(ErrorNumber::ApplicationDefined, u"A sheet named \"%1\" exists already."_s.arg(name));
    parent_->renameSheet(*this, name);
}

int Worksheet::index() const {
    const auto& list = parent().sheets();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this)
            return static_cast<int>(i) + 1;
    return 0;
}

SheetVisibility Worksheet::visible() const {
    checkAlive();
    return visibility_;
}

void Worksheet::setVisible(SheetVisibility v) {
    checkAlive();
    if (v == visibility_)
        return;
    parent_->checkStructureEdit();
    if (v != SheetVisibility::Visible) {
        const auto& list = parent_->sheets();
        const auto visibleCount = std::count_if(list.begin(), list.end(), [](const auto& s) {
            return s->visibility_ == SheetVisibility::Visible;
        });
        if (visibility_ == SheetVisibility::Visible && visibleCount <= 1)
            fail(ErrorNumber::ApplicationDefined,
                 u"A workbook must keep at least one visible sheet."_s);
    }
    visibility_ = v;
    if (v != SheetVisibility::Visible && parent_->activeSheet().get() == this) {
        for (const auto& s : parent_->sheets())
            if (s->visibility_ == SheetVisibility::Visible) {
                parent_->setActiveSheet(*s);
                break;
            }
    }
    application().notifyChanged();
}

void Worksheet::activate() {
    checkAlive();
    if (visibility_ != SheetVisibility::Visible)
        fail(ErrorNumber::ApplicationDefined, u"A hidden sheet cannot be activated."_s);
    parent_->setActiveSheet(*this);
    application().activateWorkbook(*parent_);
}

void Worksheet::select() {
    activate();
}

void Worksheet::deleteSheet() {
    checkAlive();
    Workbook& book = *parent_;
    book.checkStructureEdit();
    const auto& list = book.sheets();
    const auto visibleCount = std::count_if(list.begin(), list.end(), [](const auto& s) {
        return s->visibility_ == SheetVisibility::Visible;
    });
    if (list.size() <= 1 || (visibility_ == SheetVisibility::Visible && visibleCount <= 1))
        fail(ErrorNumber::ApplicationDefined,
             u"A workbook must keep at least one visible sheet."_s);
    book.removeSheet(*this);
}

std::shared_ptr<Worksheet> Worksheet::copy(Worksheet* before, Worksheet* after) {
    checkAlive();
    return parent_->copySheet(*this, before, after);
}

void Worksheet::move(Worksheet* before, Worksheet* after) {
    checkAlive();
    Worksheet* anchor = before ? before : after;
    if (!anchor || &anchor->parent() != parent_)
        fail(ErrorNumber::ApplicationDefined, u"Sheets move within their workbook only."_s);
    parent_->checkStructureEdit();
    int position = anchor->index() - 1 + (before ? 0 : 1);
    if (index() - 1 < position)
        --position;
    parent_->moveSheet(*this, position);
}

// Ranges.

Range Worksheet::range(QStringView address) {
    checkAlive();
    return Range(shared_from_this(), resolveAddress(*this, address));
}

Range Worksheet::range(const Range& first, const Range& last) {
    checkAlive();
    if (&first.worksheet() != this || &last.worksheet() != this)
        fail(ErrorNumber::ApplicationDefined, u"Both corners must lie on the sheet."_s);
    return Range(shared_from_this(), first.rect().united(last.rect()));
}

Range Worksheet::cells() {
    checkAlive();
    return Range(shared_from_this(), Rect{1, 1, kMaxRows, kMaxColumns});
}

Range Worksheet::cells(int row, int column) {
    checkAlive();
    if (row < 1 || row > kMaxRows || column < 1 || column > kMaxColumns)
        fail(ErrorNumber::ApplicationDefined,
             u"Cells(%1, %2) is outside the sheet."_s.arg(row).arg(column));
    return Range(shared_from_this(), Rect::cell(row, column));
}

Range Worksheet::rows(int row) {
    checkAlive();
    if (row < 1 || row > kMaxRows)
        fail(ErrorNumber::ApplicationDefined, u"Row %1 is outside the sheet."_s.arg(row));
    return Range(shared_from_this(), Rect{row, 1, row, kMaxColumns});
}

Range Worksheet::rows(QStringView rowsText) {
    checkAlive();
    const auto area =
        parseA1Area(rowsText.contains(u':') ? rowsText.toString()
                                            : rowsText.toString() + u':' + rowsText.toString());
    if (!area || area->kind != AreaReference::Kind::WholeRows)
        fail(ErrorNumber::ApplicationDefined, u"\"%1\" is not a range of rows."_s.arg(rowsText));
    return Range(shared_from_this(), area->rect());
}

Range Worksheet::columns(int column) {
    checkAlive();
    if (column < 1 || column > kMaxColumns)
        fail(ErrorNumber::ApplicationDefined, u"Column %1 is outside the sheet."_s.arg(column));
    return Range(shared_from_this(), Rect{1, column, kMaxRows, column});
}

Range Worksheet::columns(QStringView columnsText) {
    checkAlive();
    const auto area = parseA1Area(columnsText.contains(u':')
                                      ? columnsText.toString()
                                      : columnsText.toString() + u':' + columnsText.toString());
    if (!area || area->kind != AreaReference::Kind::WholeColumns)
        fail(ErrorNumber::ApplicationDefined,
             u"\"%1\" is not a range of columns."_s.arg(columnsText));
    return Range(shared_from_this(), area->rect());
}

Range Worksheet::usedRange() {
    checkAlive();
    const auto extent = cells_.extent();
    return Range(shared_from_this(),
                 extent ? Rect{1, 1, extent->bottom, extent->right}.intersected(*extent).value_or(
                              Rect::cell(1, 1))
                        : Rect::cell(1, 1));
}

// Protection.

const SheetProtection& Worksheet::protection() const {
    checkAlive();
    return protection_;
}

void Worksheet::protect(const ProtectOptions& o) {
    checkAlive();
    SheetProtection p;
    p.password = protection_.password;
    const QString password = o.password.value_or(QString());
    if (protection_.isProtected()) {
        // Protecting a protected sheet changes its options; a password given must be its own.
        if (!protection_.password.isEmpty() && !password.isEmpty() &&
            !crypto::passwordMatches(protection_.password, password))
            fail(ErrorNumber::ApplicationDefined, u"The password you supplied is not correct."_s);
        if (protection_.password.isEmpty() && !password.isEmpty())
            p.password = crypto::reusableProtectionPassword(password);
    } else {
        p.password = crypto::reusableProtectionPassword(password);
    }
    p.drawingObjects = o.drawingObjects.value_or(true);
    p.contents = o.contents.value_or(true);
    p.scenarios = o.scenarios.value_or(true);
    p.userInterfaceOnly = o.userInterfaceOnly.value_or(false);
    p.allowFormattingCells = o.allowFormattingCells.value_or(false);
    p.allowFormattingColumns = o.allowFormattingColumns.value_or(false);
    p.allowFormattingRows = o.allowFormattingRows.value_or(false);
    p.allowInsertingColumns = o.allowInsertingColumns.value_or(false);
    p.allowInsertingRows = o.allowInsertingRows.value_or(false);
    p.allowInsertingHyperlinks = o.allowInsertingHyperlinks.value_or(false);
    p.allowDeletingColumns = o.allowDeletingColumns.value_or(false);
    p.allowDeletingRows = o.allowDeletingRows.value_or(false);
    p.allowSorting = o.allowSorting.value_or(false);
    p.allowFiltering = o.allowFiltering.value_or(false);
    p.allowUsingPivotTables = o.allowUsingPivotTables.value_or(false);
    protection_ = p;
}

void Worksheet::unprotect(const QString& password) {
    checkAlive();
    if (!protection_.isProtected())
        return;
    if (!protection_.password.isEmpty() && !crypto::passwordMatches(protection_.password, password))
        fail(ErrorNumber::ApplicationDefined, u"The password you supplied is not correct."_s);
    protection_ = SheetProtection{};
}

void Worksheet::checkEdit(EditKind kind) const {
    checkEdit(kind, Rect{1, 1, kMaxRows, kMaxColumns});
}

// An array formula is changed whole or not at all, as the application has it.
void Worksheet::checkArrays(const Rect& area) const {
    WorkbookCalculation& calc = parent_->calculation();
    if (!calc.formulas().hasArrayFormulas())
        return;
    cells_.forEach(area, [&](int row, const Cell& c) {
        if (!c.formula)
            return;
        const formula::Formula& f = *calc.formulas().at(c.formula);
        if (!f.arrayPart())
            return;
        const std::optional<CellPos> master = formula::arrayMasterOf(f, CellPos{row, c.column});
        if (!master)
            return; // a member whose master is gone is a cell like any other
        const Cell* m = cells_.find(master->row, master->column);
        const formula::Formula* masterRecord =
            m && m->formula ? calc.formulas().at(m->formula).get() : nullptr;
        if (!masterRecord || !masterRecord->arrayPart() || masterRecord->arrayPart()->member)
            return; // a member whose master is gone is a cell like any other
        const formula::ArrayPart& part = *masterRecord->arrayPart();
        const Rect block{master->row, master->column, master->row + part.rows - 1,
                         master->column + part.columns - 1};
        if (!area.contains(block))
            fail(ErrorNumber::ApplicationDefined, u"You cannot change part of an array."_s);
    });
}

void Worksheet::checkEdit(EditKind kind, const Rect& area) const {
    checkAlive();
    if (kind == EditKind::Contents)
        checkArrays(area);
    const SheetProtection& p = protection_;
    if (kind == EditKind::DrawingObjects ? !p.drawingObjects : !p.contents)
        return;
    if (p.userInterfaceOnly && !parent_->application().actingAsUser())
        return;
    auto refuse = [] {
        fail(ErrorNumber::ApplicationDefined,
             u"The cell or chart you are trying to change is on a protected sheet."_s);
    };
    switch (kind) {
    case EditKind::Contents:
        if (anyLocked(area))
            refuse();
        return;
    case EditKind::FormatCells:
        if (!p.allowFormattingCells)
            refuse();
        return;
    case EditKind::FormatColumns:
        if (!p.allowFormattingColumns)
            refuse();
        return;
    case EditKind::FormatRows:
        if (!p.allowFormattingRows)
            refuse();
        return;
    case EditKind::InsertColumns:
        if (!p.allowInsertingColumns)
            refuse();
        return;
    case EditKind::InsertRows:
        if (!p.allowInsertingRows)
            refuse();
        return;
    case EditKind::DeleteColumns:
        if (!p.allowDeletingColumns || anyLocked(area))
            refuse();
        return;
    case EditKind::DeleteRows:
        if (!p.allowDeletingRows || anyLocked(area))
            refuse();
        return;
    case EditKind::Sort:
        if (!p.allowSorting || anyLocked(area))
            refuse();
        return;
    case EditKind::DrawingObjects:
        refuse();
        return;
    }
}

bool Worksheet::anyLocked(const Rect& area) const {
    const StyleTable& st = styles();
    auto locked = [&st](std::uint32_t format) {
        return st.format(format).locked;
    };
    // Positions without a cell record take their row's or column's format.
    auto columnLocked = [&](int column) {
        const ColumnProps& cp = columnProps(column);
        return locked(cp.customFormat ? cp.format : 0);
    };
    int recordRows = 0;
    for (int r = cells_.nextRow(area.top, area.bottom); r != 0;
         r = r < area.bottom ? cells_.nextRow(r + 1, area.bottom) : 0) {
        ++recordRows;
        const Row& row = *cells_.row(r);
        auto it = CellStore::lowerBound(row, area.left);
        for (int c = area.left; c <= area.right; ++c) {
            while (it != row.cells.end() && it->column < c)
                ++it;
            std::uint32_t format;
            if (it != row.cells.end() && it->column == c)
                format = it->format;
            else if (row.props.customFormat)
                format = row.props.format;
            else {
                if (columnLocked(c))
                    return true;
                continue;
            }
            if (locked(format))
                return true;
        }
    }
    if (recordRows < area.rowCount())
        for (int c = area.left; c <= area.right; ++c)
            if (columnLocked(c))
                return true;
    return false;
}

// Sizes.

double Worksheet::standardWidth() const {
    checkAlive();
    return standardWidth_;
}

void Worksheet::setStandardWidth(double width) {
    checkEdit(EditKind::FormatColumns);
    standardWidth_ = width;
}

double Worksheet::standardHeight() const {
    checkAlive();
    return standardHeight_;
}

void Worksheet::setStandardHeight(double height) {
    checkEdit(EditKind::FormatRows);
    standardHeight_ = height;
}

const ColumnProps& Worksheet::columnProps(int column) const {
    static const ColumnProps defaults;
    return column >= 1 && column <= static_cast<int>(columns_.size())
               ? columns_[std::size_t(column - 1)]
               : defaults;
}

ColumnProps& Worksheet::columnPropsForWrite(int column) {
    if (column > static_cast<int>(columns_.size()))
        columns_.resize(std::size_t(column));
    return columns_[std::size_t(column - 1)];
}

double Worksheet::columnWidth(int column) const {
    const ColumnProps& p = columnProps(column);
    if (p.hidden)
        return 0;
    return p.width >= 0 ? p.width : standardWidth_;
}

bool Worksheet::hiddenRow(const Row* r) const {
    if (rowsHiddenByDefault_)
        return !r || r->props.hidden || (!r->props.shown && r->props.height < 0);
    return r && r->props.hidden;
}

double Worksheet::rowHeight(int row) const {
    const Row* r = cells_.row(row); // looked up once: rowTopPoints asks for every row above
    if (hiddenRow(r))
        return 0;
    return r && r->props.height >= 0 ? r->props.height : standardHeight_;
}

bool Worksheet::columnHidden(int column) const {
    return columnProps(column).hidden;
}

bool Worksheet::rowHidden(int row) const {
    return hiddenRow(cells_.row(row));
}

double Worksheet::columnWidthPoints(int column) const {
    return columnWidthPixels(columnWidth(column)) * kPointsPerPixel;
}

double Worksheet::columnLeftPoints(int column) const {
    const double standard = columnWidthPixels(standardWidth_) * kPointsPerPixel;
    const int explicitColumns = std::min(column - 1, static_cast<int>(columns_.size()));
    double x = 0;
    for (int c = 1; c <= explicitColumns; ++c)
        x += columnWidthPoints(c);
    return x + standard * (column - 1 - explicitColumns);
}

double Worksheet::rowTopPoints(int row) const {
    // Rows without a record have the standard height: count them in one step.
    double y = 0;
    int counted = 0;
    for (int r = cells_.nextRow(1, row - 1); r != 0;
         r = r < row - 1 ? cells_.nextRow(r + 1, row - 1) : 0) {
        y += rowHeight(r);
        ++counted;
    }
    return y + (rowsHiddenByDefault_ ? 0.0 : standardHeight_) * (row - 1 - counted);
}

// Cells.

std::uint32_t Worksheet::effectiveFormat(int row, int column) const {
    if (const Row* r = cells_.row(row))
        if (const Cell* c = r->find(column))
            return c->format;
    return unstoredFormat(row, column);
}

std::uint32_t Worksheet::unstoredFormat(int row, int column) const {
    if (const Row* r = cells_.row(row); r && r->props.customFormat)
        return r->props.format;
    const ColumnProps& cp = columnProps(column);
    return cp.customFormat ? cp.format : 0;
}

Value Worksheet::cellValue(int row, int column) const {
    checkAlive();
    const Cell* c = cells_.find(row, column);
    if (c && (c->flags & Cell::PendingFormula)) {
        linkFormulas(); // its value may depend on what is not computed yet
        c = cells_.find(row, column);
    }
    if (c && c->formula)
        return parent_->calculation().value(*this, row, column); // current, computed if need be
    return c ? c->value : Value();
}

bool Worksheet::cellMayHoldText(int row, int column) const {
    checkAlive();
    const Cell* c = cells_.find(row, column);
    if (!c)
        return false;
    if (c->flags & Cell::PendingFormula)
        return true; // told only once the workbook's formulas are linked, which costs more
    if (!c->formula)
        return c->value.isText();
    const formula::FormulaPtr f =
        parent_->calculation().formulaAt(formulaSheetId(*this), {row, column});
    return !f || formula::mayGiveText(*f);
}

void Worksheet::linkPendingFormulas() const {
    if (parent_)
        parent_->calculation().linkPending();
}

void Worksheet::linkPendingFormula(int row, int column, std::uint32_t id) {
    Cell* c = cells_.find(row, column);
    if (!c || !(c->flags & Cell::PendingFormula))
        return;
    Value stored = std::move(c->value);
    c->flags &= static_cast<std::uint8_t>(~Cell::PendingFormula);
    c->formula = id;
    WorkbookCalculation& calc = parent_->calculation();
    calc.calculator().formulaSet(static_cast<int>(id_), CellPos{row, column},
                                 calc.formulas().at(id));
    c = cells_.find(row, column);
    c->value = std::move(stored);
}

void Worksheet::contentChanged(int row, int column, bool hadFormula) {
    (void)hadFormula;
    parent_->setSaved(false);
    parent_->calculation().calculator().cellChanged(static_cast<int>(id_), CellPos{row, column});
}

bool Worksheet::cellHasFormula(int row, int column) const {
    const Cell* c = cells_.find(row, column);
    return c && (c->formula != 0 || (c->flags & Cell::PendingFormula));
}

void Worksheet::writeValue(int row, int column, const Value& value) {
    linkFormulas();
    // The value a constant cell holds already changes nothing: its part keeps its number.
    if (const Cell* held = std::as_const(cells_).find(row, column);
        held && held->formula == 0 && sameStoredValue(held->value, value)) {
        parent_->setSaved(false);
        return;
    }
    Cell* existing = cells_.find(row, column);
    if (!existing) {
        if (value.isEmpty())
            return;
        const std::uint32_t format = unstoredFormat(row, column);
        Cell& c = cells_.ensure(row, column);
        c.format = format;
        c.value = value;
        contentChanged(row, column, false);
        return;
    }
    const bool hadFormula = existing->formula != 0;
    // Nothing over nothing (a formatted empty cell, as a pasted block leaves many) is a write
    // that no formula has to hear of.
    const bool unchanged = !hadFormula && existing->value.isEmpty() && value.isEmpty();
    existing->formula = 0;
    existing->value = value;
    if (existing->isBlank())
        cells_.erase(row, column);
    if (unchanged)
        parent_->setSaved(false);
    else
        contentChanged(row, column, hadFormula);
}

void Worksheet::writeFormula(int row, int column, std::uint32_t id) {
    linkFormulas();
    // The formula a cell holds already (records are interned: an equal formula has the same
    // id) keeps its value and its part's number; it is computed as it was, when it was due.
    if (const Cell* held = std::as_const(cells_).find(row, column); held && held->formula == id) {
        parent_->setSaved(false);
        return;
    }
    Cell* c = cells_.find(row, column);
    if (!c) {
        const std::uint32_t format = unstoredFormat(row, column);
        c = &cells_.ensure(row, column);
        c->format = format;
    }
    c->formula = id;
    c->value = Value();
    parent_->setSaved(false);
    WorkbookCalculation& calc = parent_->calculation();
    calc.calculator().formulaSet(static_cast<int>(id_), CellPos{row, column},
                                 calc.formulas().at(id));
}

QString Worksheet::formulaText(int row, int column, bool r1c1) const {
    linkFormulas();
    const Cell* c = cells_.find(row, column);
    if (!c || c->formula == 0)
        return {};
    WorkbookCalculation& calc = parent().calculation();
    std::uint32_t id = c->formula;
    CellPos host{row, column};
    // Every cell of an array formula shows the formula of its master.
    if (const formula::Formula& f = *calc.formulas().at(id);
        f.arrayPart() && f.arrayPart()->member) {
        const std::optional<CellPos> master = formula::arrayMasterOf(f, host);
        if (const Cell* m = master ? cells_.find(master->row, master->column) : nullptr;
            m && m->formula) {
            id = m->formula;
            host = *master;
        }
    }
    return calc.print(id, r1c1 ? formula::Notation::R1C1 : formula::Notation::A1, host);
}

namespace {

// What Worksheet::clearCellParts does, inline for the clear of an area's many cells.
inline bool clearRecordParts(Cell& c, bool contents, bool formats) {
    const bool hadContent = !c.value.isEmpty() || c.formula != 0;
    if (contents) {
        if (!c.value.isEmpty())
            c.value = Value();
        c.formula = 0;
        c.flags &= static_cast<std::uint8_t>(~Cell::HasPhonetic);
    }
    if (formats)
        c.format = 0;
    return contents && hadContent;
}

// Whether a cell record inside `area` satisfies `f`, read up to the first that does.
template <typename F> bool anyRecordIn(const CellStore& cells, const Rect& area, F&& f) {
    for (int r = cells.nextRow(area.top, area.bottom); r != 0;
         r = r < area.bottom ? cells.nextRow(r + 1, area.bottom) : 0) {
        const Row& row = *cells.row(r);
        for (auto it = CellStore::lowerBound(row, area.left);
             it != row.cells.end() && it->column <= area.right; ++it)
            if (f(*it))
                return true;
    }
    return false;
}

} // namespace

bool Worksheet::clearCellParts(Cell& c, bool contents, bool formats) {
    return clearRecordParts(c, contents, formats);
}

void Worksheet::clearCell(int row, int column, bool contents, bool formats) {
    linkFormulas();
    Cell* c = cells_.find(row, column);
    if (!c)
        return;
    const bool hadFormula = c->formula != 0;
    const bool lostContent = clearCellParts(*c, contents, formats);
    if (c->isBlank())
        cells_.erase(row, column);
    if (lostContent)
        contentChanged(row, column, hadFormula);
}

void Worksheet::clearCells(const Rect& area, bool contents, bool formats) {
    linkFormulas();
    // An area that holds nothing the clear takes away keeps its change number.
    const bool clears = anyRecordIn(cells_, area, [&](const Cell& c) {
        return (contents &&
                (!c.value.isEmpty() || c.formula != 0 || (c.flags & Cell::HasPhonetic))) ||
               (formats && c.format != 0);
    });
    if (!clears)
        return;
    // The cells whose contents went, as the rectangle that holds them.
    Rect cleared{kMaxRows + 1, kMaxColumns + 1, 0, 0};
    cells_.forEachMutable(area, [&](int r, Cell& c) {
        if (!clearRecordParts(c, contents, formats))
            return;
        cleared = {std::min(cleared.top, r), std::min(cleared.left, int(c.column)),
                   std::max(cleared.bottom, r), std::max(cleared.right, int(c.column))};
    });
    cells_.eraseBlanks(area);
    if (cleared.bottom == 0)
        return;
    parent_->setSaved(false);
    parent_->calculation().calculator().rangeChanged(static_cast<int>(id_), cleared);
}

void Worksheet::applyFormat(const Rect& area,
                            const std::function<std::uint32_t(std::uint32_t)>& change) {
    parent().setSaved(false);
    linkFormulas();
    // Memoise per source format: a block of equal cells interns the new format once.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> memo;
    auto changed = [&](std::uint32_t from) {
        for (const auto& [a, b] : memo)
            if (a == from)
                return b;
        const std::uint32_t to = change(from);
        memo.emplace_back(from, to);
        return to;
    };
    if (area.isWholeColumns() || area.isWholeRows()) {
        // Whole columns or rows: the column or row formats change, and every cell record in them.
        if (area.isWholeRows()) {
            for (int r = area.top; r <= area.bottom; ++r) {
                // Columns with their own format keep it where they cross: give those crossings
                // records.
                const Row* existing = cells_.row(r);
                const bool rowFormatted = existing && existing->props.customFormat;
                for (int c = 1; !rowFormatted && c <= static_cast<int>(columns_.size()); ++c)
                    if (columns_[std::size_t(c - 1)].customFormat && !cells_.find(r, c))
                        cells_.ensure(r, c).format = columns_[std::size_t(c - 1)].format;
                Row& row = cells_.ensureRow(r);
                row.props.format = changed(row.props.customFormat ? row.props.format : 0);
                row.props.customFormat = true;
            }
        } else {
            for (int c = area.left; c <= area.right; ++c) {
                ColumnProps& cp = columnPropsForWrite(c);
                cp.format = changed(cp.customFormat ? cp.format : 0);
                cp.customFormat = true;
            }
            // Rows with their own format keep it where they cross: give those crossings records.
            for (int r = cells_.nextRow(1); r != 0; r = r < kMaxRows ? cells_.nextRow(r + 1) : 0) {
                const Row& row = *cells_.row(r);
                if (!row.props.customFormat)
                    continue;
                for (int c = area.left; c <= area.right; ++c)
                    if (!cells_.find(r, c))
                        cells_.ensure(r, c).format = row.props.format;
            }
        }
        cells_.forEachMutable(area, [&](int, Cell& cell) { cell.format = changed(cell.format); });
        return;
    }
    // A row's records are read in column order beside the columns (a cell is not searched for),
    // and the formats that change are written once the row is read: those of its records first,
    // then the records it gains, made in one run of the row (a cleared area unlocked gains one at
    // every cell).
    struct Change {
        int column;
        std::uint32_t format;
        bool held;
    };
    std::vector<Change> changes;
    for (int r = area.top; r <= area.bottom; ++r) {
        const auto write = [&] {
            std::size_t gained = 0;
            for (const Change& edit : changes) {
                if (edit.held) {
                    Cell* cell = cells_.find(r, edit.column);
                    cell->format = edit.format;
                    if (cell->isBlank())
                        cells_.erase(r, edit.column);
                } else if (edit.format != 0) {
                    ++gained;
                }
            }
            if (gained > 0) {
                Row& record = cells_.ensureRow(r);
                record.cells.reserve(record.cells.size() + gained);
                for (const Change& edit : changes)
                    if (!edit.held && edit.format != 0)
                        cells_.ensure(record, r, edit.column).format = edit.format;
            }
            changes.clear();
        };
        const Row* row = std::as_const(cells_).row(r);
        std::vector<Cell>::const_iterator next, end;
        if (row) {
            end = row->cells.end();
            next = std::partition_point(row->cells.begin(), end,
                                        [&](const Cell& cell) { return cell.column < area.left; });
        }
        // A cell without a record has its row's format, else its column's.
        const bool rowFormatted = row && row->props.customFormat;
        const std::uint32_t rowFormat = rowFormatted ? row->props.format : 0;
        try {
            for (int c = area.left; c <= area.right; ++c) {
                const bool held = row && next != end && next->column == c;
                std::uint32_t from = rowFormat;
                if (held) {
                    from = next->format;
                    ++next;
                } else if (!rowFormatted) {
                    const ColumnProps& cp = columnProps(c);
                    from = cp.customFormat ? cp.format : 0;
                }
                const std::uint32_t to = changed(from);
                if (to == from && (held || to == 0))
                    continue; // the format it has: nothing to mark
                changes.push_back({c, to, held});
            }
        } catch (...) {
            write(); // the cells before the one that failed change, as they would one by one
            throw;
        }
        write();
    }
}

} // namespace xl
