#pragma once

#include "workbook/binding/BindingScope.h"

namespace binding {

// The environment workbook bound for a command (IniFileSet) and released, fully protected again,
// however the command ends (IniFileNothing), an exception included. Its binding's failures go to
// the caller.
class EnvironmentFileScope : public BindingScope {
public:
    explicit EnvironmentFileScope(Bindings& bindings)
        : BindingScope(bindings, environmentRole(), bindings.environment) {}
    EnvironmentFileScope(Bindings& bindings, BindLater later)
        : BindingScope(bindings, environmentRole(), bindings.environment, later) {}

    // The bound environment workbook's settings sheet.
    xl::Worksheet& settings() const { return bindings().environment.sheet(Sheet::Kankyou); }
};

} // namespace binding
