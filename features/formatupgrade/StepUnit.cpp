/*
 * Keeps a workbook's state by copying cells into hidden sheets and holding the rest in memory,
 * then either discards it or writes it back. The constructor records names, protection, active
 * sheet and saved flag at once; the keep methods add areas, sizes and page setups, and must run
 * before the first write to what they keep. Both commit and rollBack settle the unit through done_
 * and remove the hidden sheets. If neither was called, the destructor rolls back.
 */
#include "features/formatupgrade/StepUnit.h"

#include "xl/model/Application.h"
#include "xl/model/Names.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace formatupgrade {

StepUnit::StepUnit(xl::Workbook& book)
    : book_(book)
    , activeSheet_(book.activeSheet())
    , saved_(book.saved()) {
    for (const auto& sheet : book.sheets())
        protections_.push_back({sheet, sheet->protection()});
    // Definitions are held as text, so a name the step removes or redirects can be rebuilt from
    // its record.
    for (const auto& name : book.names().all())
        names_.push_back({name->localName(), name->scope(), name->definition(), name->visible()});
}

StepUnit::~StepUnit() {
    if (!done_) {
        // A unit left without a decision (an exception passing through) takes nothing over.
        try {
            rollBack();
        } catch (...) { // NOLINT(bugprone-empty-catch): a destructor must not throw
        }
    }
}

// The hidden sheet is made when the first area of a sheet is kept and reused for later ones. The
// returned reference points into scratch_, so it holds only until another sheet gets its copy.
const std::shared_ptr<xl::Worksheet>& StepUnit::scratchFor(xl::Worksheet& sheet) {
    for (const auto& [source, copy] : scratch_)
        if (source == &sheet)
            return copy;
    auto copy = book_.addSheet(nullptr, book_.sheets().back().get());
    copy->setVisible(xl::SheetVisibility::Hidden);
    if (activeSheet_)
        activeSheet_->activate();
    scratch_.emplace_back(&sheet, std::move(copy));
    return scratch_.back().second;
}

void StepUnit::keepArea(xl::Worksheet& sheet, const QString& a1Area) {
    // The area grows to the merged cells it touches: a paste back removes a merge it cuts.
    xl::Rect rect = sheet.range(a1Area).rect();
    // One pass may not be enough: B4:B7 with a merge B7:C8 grows to B4:C8, which may now cut a
    // merge C8:D9 already passed over, so the loop repeats until a pass adds nothing.
    for (bool grown = true; grown;) {
        grown = false;
        for (const xl::Rect& merge : sheet.merges())
            if (merge.intersects(rect) && !rect.contains(merge)) {
                rect = {std::min(rect.top, merge.top), std::min(rect.left, merge.left),
                        std::max(rect.bottom, merge.bottom), std::max(rect.right, merge.right)};
                grown = true;
            }
    }
    const std::shared_ptr<xl::Worksheet>& copy = scratchFor(sheet);
    const xl::Range area(sheet.shared_from_this(), rect);
    // Source and copy use the same address, so relative references come back unshifted.
    area.copy(xl::Range(copy, rect));
    areas_.push_back({sheet.shared_from_this(), copy, rect});
}

void StepUnit::keepRows(xl::Worksheet& sheet, int first, int last) {
    for (int row = first; row <= last; ++row)
        sizes_.push_back({sheet.shared_from_this(), true, row, sheet.rowHeight(row)});
}

void StepUnit::keepColumns(xl::Worksheet& sheet, int first, int last) {
    for (int column = first; column <= last; ++column)
        sizes_.push_back({sheet.shared_from_this(), false, column, sheet.columnWidth(column)});
}

void StepUnit::keepPageSetup(xl::Worksheet& sheet) {
    pages_.push_back({sheet.shared_from_this(), sheet.features().page});
}

void StepUnit::onRollBack(std::function<void()> undo) {
    undos_.push_back(std::move(undo));
}

void StepUnit::dropScratch() {
    for (const auto& kept : scratch_)
        if (kept.second->isAlive())
            book_.removeSheet(*kept.second);
    scratch_.clear();
    book_.application().setCutCopyMode(false);
}

void StepUnit::commit() {
    done_ = true;
    dropScratch();
}

// The order matters: the undos first restore the cell positions that the kept addresses refer to,
// names follow once the cells are back, and protection returns after the writes it could block.
void StepUnit::rollBack() {
    done_ = true;
    // The program's own writes: every kept sheet is opened fully while its cells go back.
    for (const KeptProtection& kept : protections_)
        if (kept.sheet->isAlive())
            kept.sheet->protectionRecord() = xl::SheetProtection{};
    for (auto undo = undos_.rbegin(); undo != undos_.rend(); ++undo)
        (*undo)();
    for (const KeptArea& kept : areas_) {
        const QString address = xl::Range(kept.copy, kept.rect).address(false, false);
        kept.copy->range(address).copy(kept.sheet->range(address));
    }
    for (const KeptSize& kept : sizes_) {
        if (kept.row)
            kept.sheet->rows(kept.index).setRowHeight(kept.size);
        else
            kept.sheet->columns(kept.index).setColumnWidth(kept.size);
    }
    for (const KeptPage& kept : pages_)
        if (kept.sheet->isAlive())
            kept.sheet->features().page = kept.page;
    xl::Names& names = book_.names();
    // Runs backwards because a removal shifts the indexes after it. Scope and local name together
    // identify a name, as two sheets may each define the same one.
    for (int i = names.count(); i >= 1; --i) {
        xl::Name& name = names.item(i);
        const bool kept = std::any_of(names_.begin(), names_.end(), [&](const KeptName& k) {
            return k.scope == name.scope() && k.name == name.localName();
        });
        if (!kept)
            names.remove(name);
    }
    for (const KeptName& kept : names_) {
        xl::Name& name = names.addDefinition(kept.name, kept.scope, kept.visible);
        name.setDefinition(kept.definition);
    }
    for (const KeptProtection& kept : protections_)
        if (kept.sheet->isAlive())
            kept.sheet->protectionRecord() = kept.protection;
    dropScratch();
    if (activeSheet_ && activeSheet_->isAlive())
        activeSheet_->activate();
    // Comes last, since the writes above can mark the workbook as changed.
    book_.setSaved(saved_);
}

} // namespace formatupgrade
