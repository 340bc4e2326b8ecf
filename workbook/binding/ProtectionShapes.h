#pragma once

#include "xl/model/Protection.h"

#include <QString>

namespace binding {

// The protection calls of binding and release. Each is one Worksheet::protect whose options name
// exactly the arguments passed; an omitted argument takes the application's default. Version 9
// (Excel 2000) takes the short forms, every other version the long ones with the three
// formatting permissions.
inline constexpr int kShortFormVersion = 9;

// A bound sheet: the program may write, the user may not.
xl::ProtectOptions bindProtection(const QString& password, int version);
// A released sheet: fully protected, keeping the password it has.
xl::ProtectOptions releaseProtection(int version);
// "5.ﾃｰﾌﾞﾙﾚｲｱｳﾄ" in every version; the binder unprotects it with the same password at once.
xl::ProtectOptions layoutProtection(const QString& password);
// The environment workbook's sheets in every version: bound with their password, released in the
// short release form.
xl::ProtectOptions environmentBindProtection(const QString& password);
xl::ProtectOptions environmentReleaseProtection();

} // namespace binding
