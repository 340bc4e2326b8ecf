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
}

void TemplateSheet::paste(const TemplateCopy& copy, xl::Worksheet& target) const {
    allowProgramWrites();
    sheet_->setVisible(xl::SheetVisibility::Visible);
    xl::Range(sheet_, copy.source).copy();
    sheet_->setVisible(xl::SheetVisibility::Hidden);
    const xl::Range destination = target.cells(copy.destination.row, copy.destination.column);
    if (copy.content == PasteContent::FormatsAndFormulas)
        xl::pasteSpecialInTurn(destination, {xl::PasteType::Formats, xl::PasteType::Formulas});
    else
        destination.pasteSpecial(xl::PasteType::Formats);
    const xl::CellPos corner{copy.destination.row + copy.source.rowCount() - 1,
                             copy.destination.column + copy.source.columnCount() - 1};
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
