#pragma once

#include <QStringView>

namespace ui {

// The address box's answer to a text that names no cell, block or name of a shown sheet.
inline constexpr QStringView kUnknownAddress =
    u"参照または名前が正しくありません。セル番地（例: C8、C8:F27）か名前を入力してください。";

} // namespace ui
