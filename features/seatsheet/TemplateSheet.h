#pragma once

// The environment workbook's hidden template sheet "管理": every copy protects it again for the
// program's writes with its role's password, shows it, copies one range and hides it again, and
// the copy is pasted as formats and then as formulas, so that relative references re-base.

#include "features/seatsheet/SheetPlan.h"

#include <QString>
#include <map>
#include <memory>
#include <optional>

namespace xl {
class Worksheet;
}

namespace seatsheet {

class TemplateSheet {
public:
    // The password is the 管理 role's from the installation's settings; it is never logged.
    TemplateSheet(std::shared_ptr<xl::Worksheet> sheet, QString password);

    void paste(const TemplateCopy& copy, xl::Worksheet& target) const;
    // The bottom-right cell of what was pasted on `target` since forgetPasted(), shared by the
    // copies of this object; nullopt when nothing was.
    std::optional<xl::CellPos> pastedCorner(const xl::Worksheet& target) const;
    void forgetPasted() const;
    // The arrangement dialogs' format copy of the wide gift summary, before it is pasted.
    void formatWideGiftSummary(int templateSet, double fontSize) const;
    xl::Worksheet& sheet() const { return *sheet_; }

private:
    void allowProgramWrites() const;

    std::shared_ptr<xl::Worksheet> sheet_;
    QString password_;
    std::shared_ptr<std::map<const xl::Worksheet*, xl::CellPos>> pastedCorners_ =
        std::make_shared<std::map<const xl::Worksheet*, xl::CellPos>>();
};

} // namespace seatsheet
