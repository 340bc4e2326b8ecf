#include "features/seatsheet/TemplateSheet.h"

#include "workbook/seatblocks/GiftSummaryFormat.h"
#include "xl/model/Protection.h"
#include "xl/model/Range.h"
#include "xl/model/Worksheet.h"

namespace seatsheet {

TemplateSheet::TemplateSheet(std::shared_ptr<xl::Worksheet> sheet, QString password)
    : sheet_(std::move(sheet))
    , password_(std::move(password)) {}

void TemplateSheet::allowProgramWrites() const {
    xl::ProtectOptions options;
    options.password = password_;
    options.userInterfaceOnly = true;
    sheet_->protect(options);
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
    destination.pasteSpecial(xl::PasteType::Formats);
    if (copy.content == PasteContent::FormatsAndFormulas)
        destination.pasteSpecial(xl::PasteType::Formulas);
}

} // namespace seatsheet
