#include "ui/kit/XlEngineSettings.h"

#include "xl/model/Application.h"
#include "xl/model/CalculationScope.h"

namespace ui {

void XlEngineSettings::setScreenUpdating(bool on) {
    application_.setScreenUpdating(on);
}

void XlEngineSettings::setCalculationAutomatic() {
    xl::restoreCalculationDefaults(application_);
}

void XlEngineSettings::setCutCopyMode(bool on) {
    application_.setCutCopyMode(on);
}

void XlEngineSettings::setDisplayAlerts(bool on) {
    application_.setDisplayAlerts(on);
}

} // namespace ui
