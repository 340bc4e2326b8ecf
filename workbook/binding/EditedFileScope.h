#pragma once

#include "workbook/binding/BindingScope.h"

namespace binding {

// The edited workbook bound for a command (HensyuuFileSet) and released, fully protected again,
// however the command ends (HensyuuFileNothing), an exception included.
class EditedFileScope : public BindingScope {
public:
    explicit EditedFileScope(Bindings& bindings)
        : BindingScope(bindings, editedFileRole(), bindings.edited) {}
    EditedFileScope(Bindings& bindings, BindLater later)
        : BindingScope(bindings, editedFileRole(), bindings.edited, later) {}
};

} // namespace binding
