#include "app/startup/EnvironmentBinding.h"

#include "app/startup/FatalErrors.h"
#include "app/state/SharedState.h"

namespace app {

void iniFileSet(ProgramState& state) {
    state.bindings.environment.name = openName(state.environmentWorkbook);
    try {
        state.bindings.iniFileSet();
    } catch (const xl::Error& error) {
        sysErrMsg(state, process::kEnvironmentWorkbook, Failure::of(error));
    }
}

EnvironmentScope::EnvironmentScope(ProgramState& state)
    : binding::EnvironmentFileScope(state.bindings, binding::BindLater{}) {
    try {
        iniFileSet(state);
    } catch (...) {
        dismiss(); // the program's end closes the environment workbook its own way
        throw;
    }
}

} // namespace app
