#pragma once

#include <array>
#include <memory>

namespace binding {
class BoundBook;
} // namespace binding
namespace xl {
class Workbook;
class Worksheet;
} // namespace xl

namespace guestcheck {

// The sheets of the edited workbook that the check reads and writes. A page sheet of the
// 27-column layout that the workbook lacks stays null.
struct CheckSheets {
    std::shared_ptr<xl::Worksheet> basicInfo;            // sheet 1
    std::shared_ptr<xl::Worksheet> guests;               // "2.招待者一覧"
    std::array<std::shared_ptr<xl::Worksheet>, 3> pages; // "3.席次入力", "(P2)", "(P3)"
    std::shared_ptr<xl::Worksheet> venue;                // "6.式場・料理他"
    std::shared_ptr<xl::Worksheet> summary;              // "7.集計表"
    std::shared_ptr<xl::Worksheet> tableAttributes;      // "8.ﾃｰﾌﾞﾙ属性"

    xl::Workbook& workbook() const;
    // The seat sheet of page 1 to 3; null for another page or a sheet the workbook lacks.
    xl::Worksheet* page(int page) const;

    // The sheets as the edited-file binder bound them. Fails with the engine's "object not set"
    // error when the workbook is not bound or lacks a sheet other than the extra pages.
    static CheckSheets fromBound(const binding::BoundBook& edited);
};

} // namespace guestcheck
