#include "xl/formula/testing/MemoryWorkbook.h"

#include "xl/formula/Dependencies.h"
#include "xl/formula/Printer.h"

#include <algorithm>

namespace xl::formula::fixtures {

MemoryWorkbook::MemoryWorkbook()
    : now_(QDate(2024, 1, 5), QTime(12, 0))
    , calculator_(*this, *this) {}

SheetId MemoryWorkbook::addSheet(const QString& name) {
    const SheetId id = nextSheet_++;
    sheets_[id].name = name;
    tabOrder_.push_back(id);
    calculator_.sheetOrderChanged();
    return id;
}

void MemoryWorkbook::removeSheet(SheetId sheet) {
    sheets_.erase(sheet);
    std::erase(tabOrder_, sheet);
    calculator_.sheetRemoved(sheet);
}

void MemoryWorkbook::moveSheet(SheetId sheet, int position) {
    std::erase(tabOrder_, sheet);
    position = std::clamp(position, 0, int(tabOrder_.size()));
    tabOrder_.insert(tabOrder_.begin() + position, sheet);
    calculator_.sheetOrderChanged();
}

std::vector<SheetId> MemoryWorkbook::sheetsFromTo(SheetId first, SheetId last) const {
    const auto from = std::find(tabOrder_.begin(), tabOrder_.end(), first);
    const auto to = std::find(tabOrder_.begin(), tabOrder_.end(), last);
    if (from == tabOrder_.end() || to == tabOrder_.end())
        return {};
    return from <= to ? std::vector<SheetId>(from, to + 1) : std::vector<SheetId>(to, from + 1);
}

void MemoryWorkbook::setValue(SheetId sheet, CellPos cell, const Value& value) {
    Sheet& s = sheets_.at(sheet);
    if (value.isEmpty())
        s.cells.erase({cell.row, cell.column});
    else
        s.cells[{cell.row, cell.column}] = Cell{value, nullptr, {}};
    s.used.reset();
    calculator_.cellChanged(sheet, cell);
}

FormulaPtr MemoryWorkbook::intern(const Formula& formula, CellPos host) {
    const QString key = printFormula(formula, Notation::R1C1, host, this);
    auto [it, inserted] = records_.try_emplace(key);
    if (inserted)
        it->second = std::make_shared<const Formula>(formula);
    return it->second;
}

std::optional<ParseError> MemoryWorkbook::setFormula(SheetId sheet, CellPos cell,
                                                     const QString& text, Notation notation) {
    ParseError error;
    const auto formula = parseFormula(text, {notation, cell, this}, &error);
    if (!formula)
        return error;
    FormulaPtr record = intern(*formula, cell);
    Sheet& s = sheets_.at(sheet);
    s.cells[{cell.row, cell.column}] = Cell{Value(), record, {}};
    s.used.reset();
    calculator_.formulaSet(sheet, cell, std::move(record));
    return std::nullopt;
}

void MemoryWorkbook::clearRange(SheetId sheet, const Rect& rect) {
    Sheet& s = sheets_.at(sheet);
    std::erase_if(s.cells, [&](const auto& entry) {
        return rect.contains(entry.first.first, entry.first.second);
    });
    s.used.reset();
    calculator_.rangeChanged(sheet, rect);
}

std::optional<ParseError> MemoryWorkbook::defineName(const QString& name, const QString& definition,
                                                     SheetId scope) {
    const auto key = std::make_pair(scope, nameKey(name));
    if (definition.isEmpty()) {
        names_.erase(key);
    } else {
        ParseError error;
        const auto formula = parseFormula(definition, {Notation::R1C1, {1, 1}, this}, &error);
        if (!formula)
            return error;
        names_[key] = std::make_shared<const Formula>(*formula);
    }
    calculator_.nameChanged(name);
    return std::nullopt;
}

void MemoryWorkbook::setPhonetic(SheetId sheet, CellPos cell, const QString& reading) {
    sheets_.at(sheet).cells.at({cell.row, cell.column}).phonetic = reading;
}

void MemoryWorkbook::applyStructuralEdit(const StructuralEdit& edit) {
    // References into the edited sheet may be anywhere, so every formula is re-expressed.
    std::map<SheetId, std::map<Position, Cell>> placed;
    for (auto& [id, s] : sheets_) {
        for (auto& [position, cell] : s.cells) {
            const CellPos from{position.first, position.second};
            std::optional<CellPlace> to;
            if (cell.formula) {
                const AdjustedFormula adjusted = adjustFormula(*cell.formula, id, from, edit);
                if (!adjusted.hostDeleted) {
                    to = adjusted.host;
                    cell.formula = intern(adjusted.formula, to->cell);
                }
            } else {
                to = placeAfter(edit, id, from);
            }
            if (to)
                placed[to->sheet][{to->cell.row, to->cell.column}] = std::move(cell);
        }
    }
    for (auto& [id, s] : sheets_) {
        s.cells = std::move(placed[id]);
        s.used.reset();
    }
    for (auto& [key, definition] : names_)
        definition =
            std::make_shared<const Formula>(adjustNameDefinition(*definition, key.first, edit));
    rebuildCalculation();
}

void MemoryWorkbook::rebuildCalculation() {
    calculator_.reset();
    for (const auto& [id, s] : sheets_)
        for (const auto& [position, cell] : s.cells)
            if (cell.formula)
                calculator_.formulaSet(id, {position.first, position.second}, cell.formula);
}

QString MemoryWorkbook::formulaText(SheetId sheet, CellPos cell, Notation notation) const {
    const Cell* c = find(sheet, cell);
    if (!c)
        return {};
    return c->formula ? printFormula(*c->formula, notation, cell, this) : c->value.toString();
}

std::optional<SheetId> MemoryWorkbook::findSheet(QStringView name) const {
    for (const auto& [id, sheet] : sheets_)
        if (name.compare(sheet.name, Qt::CaseInsensitive) == 0)
            return id;
    return std::nullopt;
}

std::optional<QString> MemoryWorkbook::sheetName(SheetId sheet) const {
    const auto it = sheets_.find(sheet);
    return it == sheets_.end() ? std::nullopt : std::optional(it->second.name);
}

const MemoryWorkbook::Cell* MemoryWorkbook::find(SheetId sheet, CellPos cell) const {
    const auto s = sheets_.find(sheet);
    if (s == sheets_.end())
        return nullptr;
    const auto c = s->second.cells.find({cell.row, cell.column});
    return c == s->second.cells.end() ? nullptr : &c->second;
}

Value MemoryWorkbook::cellValue(SheetId sheet, CellPos cell) {
    const Cell* c = find(sheet, cell);
    return c ? c->value : Value();
}

void MemoryWorkbook::forEachValue(SheetId sheet, const Rect& rect, const CellVisitor& visit) {
    const auto s = sheets_.find(sheet);
    if (s == sheets_.end())
        return;
    const auto& cells = s->second.cells;
    auto it = cells.lower_bound({rect.top, rect.left});
    while (it != cells.end() && it->first.first <= rect.bottom) {
        const auto [row, column] = it->first;
        if (column < rect.left) {
            it = cells.lower_bound({row, rect.left});
            continue;
        }
        if (column > rect.right) {
            it = cells.lower_bound({row + 1, rect.left});
            continue;
        }
        if (!it->second.value.isEmpty() && !visit({row, column}, it->second.value))
            return;
        ++it;
    }
}

std::optional<Rect> MemoryWorkbook::usedArea(SheetId sheet) {
    const auto s = sheets_.find(sheet);
    if (s == sheets_.end())
        return std::nullopt;
    if (!s->second.used) {
        std::optional<Rect> used;
        for (const auto& [position, cell] : s->second.cells) {
            const Rect r = Rect::cell(position.first, position.second);
            used = used ? used->united(r) : r;
        }
        s->second.used = used;
    }
    return *s->second.used;
}

FormulaPtr MemoryWorkbook::definedName(QStringView name, SheetId qualifier,
                                       SheetId hostSheet) const {
    const QString key = nameKey(name);
    const SheetId local = qualifier != kThisSheet ? qualifier : hostSheet;
    for (const SheetId scope : {local, kWorkbookScope})
        if (const auto it = names_.find({scope, key}); it != names_.end())
            return it->second;
    return nullptr;
}

std::optional<QString> MemoryWorkbook::phonetic(SheetId sheet, CellPos cell) {
    const Cell* c = find(sheet, cell);
    if (!c || c->phonetic.isEmpty())
        return std::nullopt;
    return c->phonetic;
}

FormulaPtr MemoryWorkbook::formulaAt(SheetId sheet, CellPos cell) const {
    const Cell* c = find(sheet, cell);
    return c ? c->formula : nullptr;
}

void MemoryWorkbook::storeResult(SheetId sheet, CellPos cell, const Value& value) {
    auto& cells = sheets_.at(sheet).cells;
    if (const auto it = cells.find({cell.row, cell.column}); it != cells.end())
        it->second.value = value;
}

} // namespace xl::formula::fixtures
