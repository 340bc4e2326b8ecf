#pragma once

#include "xl/core/Value.h"

#include <QString>
#include <optional>

namespace imports {

// What a guest list's form is made of on "6.式場・料理他": the optional-field variant (D241) and
// the table-name column setting (B318, "追加" or "追加しない").
struct GuestListSettings {
    xl::Value fieldConfigCode; // D241
    xl::Value tableNameColumn; // B318
};

// Why guests cannot be taken from `source` into `edited`: their variants differ (read as whole
// numbers, an empty cell as 0), or one has the table-name column and the other not. nullopt
// when the lists agree.
std::optional<QString> guestListDisagreement(const GuestListSettings& source,
                                             const GuestListSettings& edited);

// The refusal that names both files and the reason.
QString guestListRefusal(const QString& sourceName, const QString& editedName,
                         const QString& reason);

} // namespace imports
