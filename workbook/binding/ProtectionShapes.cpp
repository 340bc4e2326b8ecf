#include "workbook/binding/ProtectionShapes.h"

namespace binding {

namespace {

void allowFormatting(xl::ProtectOptions& options) {
    options.allowFormattingCells = true;
    options.allowFormattingColumns = true;
    options.allowFormattingRows = true;
}

} // namespace

xl::ProtectOptions bindProtection(const QString& password, int version) {
    xl::ProtectOptions options = environmentBindProtection(password);
    if (version != kShortFormVersion)
        allowFormatting(options);
    return options;
}

xl::ProtectOptions releaseProtection(int version) {
    xl::ProtectOptions options = environmentReleaseProtection();
    if (version != kShortFormVersion)
        allowFormatting(options);
    return options;
}

xl::ProtectOptions layoutProtection(const QString& password) {
    return environmentBindProtection(password);
}

xl::ProtectOptions environmentBindProtection(const QString& password) {
    xl::ProtectOptions options;
    options.password = password;
    options.userInterfaceOnly = true;
    return options;
}

xl::ProtectOptions environmentReleaseProtection() {
    xl::ProtectOptions options;
    options.drawingObjects = true;
    options.contents = true;
    options.scenarios = true;
    return options;
}

} // namespace binding
