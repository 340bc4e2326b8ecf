#pragma once

#include "xl/model/Application.h"
#include "xl/model/Constants.h"
#include "xl/model/Workbook.h"
#include "xl/model/WorkbookCalculation.h"

namespace xl {

// The calculation settings that every command leaves the engine in: automatic calculation, and
// iterations that stop at changes below 0.001. The one place for them.
inline constexpr Calculation kDefaultCalculation = Calculation::Automatic;
inline constexpr double kDefaultMaxChange = 0.001;

inline void restoreCalculationDefaults(Application& application) {
    application.setCalculation(kDefaultCalculation);
    application.setMaxChange(kDefaultMaxChange);
}

// Manual calculation for a run of many writes (a formula's value is still computed when it is
// read); the defaults come back however the scope ends, an exception included.
class ManualCalculation {
public:
    explicit ManualCalculation(Application& application)
        : application_(application) {
        application_.setCalculation(Calculation::Manual);
        application_.setMaxChange(kDefaultMaxChange);
    }
    ~ManualCalculation() { restoreCalculationDefaults(application_); }
    ManualCalculation(const ManualCalculation&) = delete;
    ManualCalculation& operator=(const ManualCalculation&) = delete;

private:
    Application& application_;
};

// For a command that clears a sheet's output and writes it again, mostly as it was: the formulas
// the clears remove keep their links for the scope, and each written again into its cell takes
// them back rather than being linked anew; the links of the rest go when the scope ends
// (formula::DependencyGraph::keepClearedFormulas).
class ClearedFormulasKept {
public:
    explicit ClearedFormulasKept(Workbook& workbook)
        : calculator_(workbook.calculation().calculator()) {
        calculator_.keepClearedFormulas(true);
    }
    ~ClearedFormulasKept() { calculator_.keepClearedFormulas(false); }
    ClearedFormulasKept(const ClearedFormulasKept&) = delete;
    ClearedFormulasKept& operator=(const ClearedFormulasKept&) = delete;

private:
    formula::Calculator& calculator_;
};

// No repainting for a scope; screen updating comes back on however the scope ends.
class ScreenUpdatingOff {
public:
    explicit ScreenUpdatingOff(Application& application)
        : application_(application) {
        application_.setScreenUpdating(false);
    }
    ~ScreenUpdatingOff() { application_.setScreenUpdating(true); }
    ScreenUpdatingOff(const ScreenUpdatingOff&) = delete;
    ScreenUpdatingOff& operator=(const ScreenUpdatingOff&) = delete;

private:
    Application& application_;
};

} // namespace xl
