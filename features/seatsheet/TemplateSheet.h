#pragma once

// The environment workbook's hidden template sheet "管理": every copy protects it for the
// program's writes with its role's password (again only when its protection is no longer the one
// that call gave it), shows it, copies one range and hides it again, and the copy is pasted as
// formats and then as formulas, so that relative references re-base. Each range is read once for
// all its pastes (xl::CopiedCells), until this object changes the sheet's formats.

#include "features/seatsheet/SheetPlan.h"
#include "xl/model/Paste.h"
#include "xl/model/Protection.h"

#include <QString>
#include <map>
#include <memory>
#include <optional>
#include <tuple>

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
    const xl::CopiedCells& copied(const TemplateCopy& copy) const;

    std::shared_ptr<xl::Worksheet> sheet_;
    QString password_;
    std::shared_ptr<std::map<const xl::Worksheet*, xl::CellPos>> pastedCorners_ =
        std::make_shared<std::map<const xl::Worksheet*, xl::CellPos>>();
    // The protection the last call of allowProgramWrites() left on the sheet, shared by the
    // copies of this object: protecting a sheet that still has it again changes nothing, and
    // each call checks the password, which thousands of pastes would pay for each time.
    std::shared_ptr<std::optional<xl::SheetProtection>> granted_ =
        std::make_shared<std::optional<xl::SheetProtection>>();
    // The ranges read for their pastes, by range and content, shared by the copies of this object.
    using CopyKey = std::tuple<int, int, int, int, PasteContent>;
    std::shared_ptr<std::map<CopyKey, xl::CopiedCells>> copies_ =
        std::make_shared<std::map<CopyKey, xl::CopiedCells>>();
};

} // namespace seatsheet
