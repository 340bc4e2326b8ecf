#pragma once

#include "workbook/binding/Bindings.h"

namespace workbook {

// The edited workbook bound for a command (HensyuuFileSet) and released, fully protected again,
// however the command ends (HensyuuFileNothing), an exception included. A binding that fails
// releases what it had bound before the failure goes on.
class EditedFileScope {
public:
    explicit EditedFileScope(Bindings& bindings)
        : bindings_(bindings) {
        try {
            bound_ = bindings_.hensyuuFileSet();
        } catch (...) {
            bindings_.hensyuuFileNothing();
            throw;
        }
    }
    ~EditedFileScope() { bindings_.hensyuuFileNothing(); }
    EditedFileScope(const EditedFileScope&) = delete;
    EditedFileScope& operator=(const EditedFileScope&) = delete;

    // Whether the binding found the edited workbook.
    bool bound() const { return bound_; }

private:
    Bindings& bindings_;
    bool bound_ = false;
};

} // namespace workbook
