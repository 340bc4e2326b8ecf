#pragma once

#include "workbook/binding/SheetNames.h"

#include <QString>
#include <array>
#include <memory>

namespace xl {
class Workbook;
class Worksheet;
} // namespace xl

namespace binding {

// A handle set: the workbook of a role, found in its engine instance by `name`, and the sheets
// its binder bound. A sheet the workbook lacks leaves its handle empty; using an empty handle
// fails as the application fails on an object variable that is not set (error 91), which is how
// a command learns that its workbook cannot be used.
class BoundBook {
public:
    // The key that the caller sets before binding: the workbook's name in its instance
    // (IniBookOpenName, HensyuuBookName, OrgBookName …).
    QString name;
    // The bound workbook. A caller that opened the workbook itself may set it before binding an
    // import source, whose binder keeps it when no workbook answers to the name.
    std::shared_ptr<xl::Workbook> book;

    xl::Workbook& workbook() const;
    xl::Worksheet& sheet(Sheet sheet) const;
    // The handle, null when the sheet is not bound.
    const std::shared_ptr<xl::Worksheet>& handle(Sheet sheet) const {
        return sheets_[std::size_t(sheet)];
    }
    bool isBound(Sheet sheet) const { return handle(sheet) != nullptr; }
    void setHandle(Sheet sheet, std::shared_ptr<xl::Worksheet> handle) {
        sheets_[std::size_t(sheet)] = std::move(handle);
    }
    void clearSheets() { sheets_ = {}; }

private:
    std::array<std::shared_ptr<xl::Worksheet>, kSheetCount> sheets_;
};

// The error number of a handle that is not set.
inline constexpr int kObjectVariableNotSet = 91;

} // namespace binding
