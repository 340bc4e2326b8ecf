#pragma once

#include "workbook/binding/EnvironmentFileScope.h"

namespace app {

struct ProgramState;

// IniFileSet as every command calls it: binds the environment workbook that the start opened (the
// installation's own or the "-SV" copy) with its sheets. The program cannot go on without it: a
// failure reports process code 7 and ends the program (ProgramEnd). The release is
// state.bindings.iniFileNothing(), or the end of an EnvironmentScope.
void iniFileSet(ProgramState& state);

// The environment workbook bound by iniFileSet for a command and released however the command
// ends; a failing binding ends the program without the release.
class EnvironmentScope : public binding::EnvironmentFileScope {
public:
    explicit EnvironmentScope(ProgramState& state);
};

} // namespace app
