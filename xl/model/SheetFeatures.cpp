#include "xl/model/SheetFeatures.h"

#include "xl/model/Application.h"
#include "xl/model/RuleFormula.h"
#include "xl/model/StyleTable.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

namespace xl {

namespace {

using Kind = formula::StructuralEdit::Kind;

// Manual page breaks move with their rows or columns; those of deleted ones go.
void adjustBreaks(std::set<int>& breaks, const formula::StructuralEdit& edit, formula::SheetId self,
                  bool rows) {
    const bool alongRows = edit.kind == Kind::InsertRows || edit.kind == Kind::DeleteRows;
    const bool alongColumns = edit.kind == Kind::InsertColumns || edit.kind == Kind::DeleteColumns;
    if (edit.sheet != self || (rows ? !alongRows : !alongColumns))
        return;
    std::set<int> moved;
    for (const int at : breaks) {
        const auto place = formula::placeAfter(edit, self, rows ? CellPos{at, 1} : CellPos{1, at});
        if (place)
            moved.insert(rows ? place->cell.row : place->cell.column);
    }
    breaks = std::move(moved);
}

// The block at `destination` as large as `source`, cut at the sheet's edges.
std::optional<Rect> targetOf(const Rect& source, CellPos destination) {
    return Rect{destination.row, destination.column, destination.row + source.rowCount() - 1,
                destination.column + source.columnCount() - 1}
        .intersected(Rect{1, 1, kMaxRows, kMaxColumns});
}

} // namespace

void SheetFeatures::adjustAreas(const formula::StructuralEdit& edit, formula::SheetId self) {
    validations.adjust(edit, self);
    formatConditions.adjust(edit, self);
    phonetics.adjust(edit, self);
    adjustBreaks(page.rowBreaks, edit, self, true);
    adjustBreaks(page.columnBreaks, edit, self, false);
}

void copyFeatures(const Worksheet& from, const Rect& source, Worksheet& to, CellPos destination,
                  bool validation, bool formatConditions) {
    const auto target = targetOf(source, destination);
    if (!target)
        return;
    const int dr = destination.row - source.top, dc = destination.column - source.left;
    const Workbook& fromBook = from.parent();
    Workbook& toBook = to.parent();
    const auto carried = [&](const CellAreas& cells) {
        return cells.intersected(source).translated(dr, dc).intersected(*target);
    };
    if (validation) {
        // Taken before the destination changes: the two blocks may overlap.
        std::vector<ValidationArea> pieces;
        for (const ValidationArea& e : from.features().validations.entries()) {
            CellAreas cells = carried(e.cells);
            if (cells.isEmpty())
                continue;
            ValidationRule rule = e.rule;
            rule.formula1 = rebindRuleFormula(rule.formula1, fromBook, toBook);
            rule.formula2 = rebindRuleFormula(rule.formula2, fromBook, toBook);
            pieces.push_back({std::move(cells), std::move(rule)});
        }
        Validations& into = to.features().validations;
        into.remove(*target);
        for (const ValidationArea& piece : pieces)
            into.set(piece.cells, piece.rule);
    }
    if (formatConditions) {
        std::vector<ConditionalFormat> pieces;
        for (const ConditionalFormat& e : from.features().formatConditions.entries()) {
            CellAreas cells = carried(e.cells);
            if (cells.isEmpty())
                continue;
            FormatConditionRule rule = e.rule;
            rule.formula1 = rebindRuleFormula(rule.formula1, fromBook, toBook);
            rule.formula2 = rebindRuleFormula(rule.formula2, fromBook, toBook);
            if (rule.format != FormatConditionRule::kNoFormat && &fromBook != &toBook)
                rule.format = int(toBook.features().differentialFormats.intern(
                    fromBook.features().differentialFormats[std::uint32_t(rule.format)]));
            pieces.push_back({std::move(cells), std::move(rule), 0});
        }
        ConditionalFormats& into = to.features().formatConditions;
        into.remove(*target);
        for (const ConditionalFormat& piece : pieces) {
            // A rule the destination has already takes the cells; otherwise the rule is added.
            const auto& existing = into.entries();
            const auto same = std::find_if(existing.begin(), existing.end(),
                                           [&](const auto& e) { return e.rule == piece.rule; });
            if (same != existing.end())
                into.find(same->id)->cells.add(piece.cells);
            else
                into.add(piece.cells, piece.rule);
        }
        to.parent().setSaved(false);
        to.application().notifyChanged();
    }
}

void copyPhonetics(const Worksheet& from, const Rect& source, Worksheet& to, CellPos destination) {
    const auto target = targetOf(source, destination);
    if (!target)
        return;
    const int dr = destination.row - source.top, dc = destination.column - source.left;
    std::vector<std::pair<CellPos, PhoneticText>> carried;
    for (const auto& [key, text] : from.features().phonetics.all()) {
        const CellPos at{key.first + dr, key.second + dc};
        if (!source.contains(key.first, key.second) || !target->contains(at.row, at.column))
            continue;
        const Cell* cell = from.cellStore().find(key.first, key.second);
        if (!cell || !cell->value.isText() || cell->value.text() != text.base)
            continue;
        PhoneticText copy = text;
        if (&from.parent() != &to.parent())
            copy.properties.font =
                to.styles().fonts.intern(from.styles().fonts[text.properties.font]);
        carried.push_back({at, std::move(copy)});
    }
    PhoneticTexts& into = to.features().phonetics;
    std::vector<PhoneticTexts::Key> replaced;
    for (const auto& [key, text] : into.all())
        if (target->contains(key.first, key.second))
            replaced.push_back(key);
    for (const auto& key : replaced)
        into.erase(key.first, key.second);
    for (auto& [at, text] : carried) {
        if (Cell* cell = to.cellStore().find(at.row, at.column))
            cell->flags |= Cell::HasPhonetic;
        into.set(at.row, at.column, std::move(text));
    }
}

void copySheetFeatures(const Worksheet& from, Worksheet& to) {
    const Rect all{1, 1, kMaxRows, kMaxColumns};
    copyFeatures(from, all, to, {1, 1}, true, true);
    copyPhonetics(from, all, to, {1, 1});
    SheetFeatures& into = to.features();
    into.page = from.features().page;
    into.properties = from.features().properties;
    into.phoneticDefaults = from.features().phoneticDefaults;
    if (&from.parent() != &to.parent())
        into.phoneticDefaults.font =
            to.styles().fonts.intern(from.styles().fonts[into.phoneticDefaults.font]);
}

} // namespace xl
