/*
 * Copies ranges of a protected, hidden sheet onto other sheets and records how far the pastes
 * reach on each. The const methods still change state: it sits behind shared pointers, so copies
 * of the object use and clear the same records. Every access that formats or pastes first makes
 * sure of the protection.
 */
#include "features/seatsheet/TemplateSheet.h"

#include "workbook/seatblocks/GiftSummaryFormat.h"
#include "xl/model/Paste.h"
#include "xl/model/Protection.h"
#include "xl/model/Range.h"
#include "xl/model/Worksheet.h"

#include <algorithm>

namespace templates = seatblocks::templates;

namespace seatsheet {

TemplateSheet::TemplateSheet(std::shared_ptr<xl::Worksheet> sheet, QString password)
    : sheet_(std::move(sheet))
    , password_(std::move(password)) {}

// A sheet that is no longer alive is not asked for its protection here, because isAlive() is
// tested first.
void TemplateSheet::allowProgramWrites() const {
    if (*granted_ && sheet_->isAlive() && sheet_->protection() == **granted_)
        return;
    xl::ProtectOptions options;
    options.password = password_;
    options.userInterfaceOnly = true;
    sheet_->protect(options);
    *granted_ = sheet_->protection();
}

void TemplateSheet::formatWideGiftSummary(int templateSet, double fontSize) const {
    allowProgramWrites();
    templates::formatWideGiftSummary(*sheet_, templateSet, fontSize);
    copies_->clear(); // its ranges are read again
}

// The key holds the content too, so one range can be kept both with and without its formulas. The
// returned reference stays valid while other ranges are added, but not after
// formatWideGiftSummary() clears the map.
const xl::CopiedCells& TemplateSheet::copied(const TemplateCopy& copy) const {
    const xl::Rect& r = copy.source;
    const CopyKey key{r.top, r.left, r.bottom, r.right, copy.content};
    if (const auto known = copies_->find(key); known != copies_->end())
        return known->second;
    const xl::Range source(sheet_, copy.source);
    return copies_
        ->emplace(key,
                  copy.content == PasteContent::FormatsAndFormulas
                      ? xl::CopiedCells(source, {xl::PasteType::Formats, xl::PasteType::Formulas})
                      : xl::CopiedCells(source, {xl::PasteType::Formats}))
        .first->second;
}

void TemplateSheet::paste(const TemplateCopy& copy, xl::Worksheet& target) const {
    allowProgramWrites();
    sheet_->setVisible(xl::SheetVisibility::Visible);
    xl::Range(sheet_, copy.source).copy();
    sheet_->setVisible(xl::SheetVisibility::Hidden);
    const xl::Range destination = target.cells(copy.destination.row, copy.destination.column);
    copied(copy).pasteInTurn(destination);
    // The last cell pasted, inclusive: 16 rows from row 5 end at row 20.
    const xl::CellPos corner{copy.destination.row + copy.source.rowCount() - 1,
                             copy.destination.column + copy.source.columnCount() - 1};
    // Row and column grow separately, so pastes ending at (20, 5) and (10, 13) give (20, 13).
    const auto [known, added] = pastedCorners_->try_emplace(&target, corner);
    if (!added)
        known->second = {std::max(known->second.row, corner.row),
                         std::max(known->second.column, corner.column)};
}

std::optional<xl::CellPos> TemplateSheet::pastedCorner(const xl::Worksheet& target) const {
    const auto known = pastedCorners_->find(&target);
    if (known == pastedCorners_->end())
        return std::nullopt;
    return known->second;
}

void TemplateSheet::forgetPasted() const {
    pastedCorners_->clear();
}

} // namespace seatsheet
