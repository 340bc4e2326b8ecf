#pragma once

#include <QString>
#include <QStringView>

namespace ui {

// What a window shows when the user tries to close it with its title bar's close box. Most say the
// first; the main window and the windows left through a menu button add where to click.
inline constexpr QStringView kCloseBoxRefused = u"[X}ボタンは使用できません。";
inline constexpr QStringView kCloseBoxRefusedClickEnd =
    u"[X}ボタンは使用できません。[終了]をクリックしてください。";
inline constexpr QStringView kCloseBoxRefusedClickMenu =
    u"[X}ボタンは使用できません。[メニュー表示]をクリックしてください。";
// The seat plan editor's wording, without the full stop.
inline constexpr QStringView kCloseBoxRefusedNoStop = u"[X}ボタンは使用できません";

// The first line of the warning that a workbook was closed in the middle of a command; the
// basic-information dialogs name their workbook.
inline constexpr QStringView kFileClosedFirstLine = u"ファイルが途中で閉じられた可能性があります。";
inline constexpr QStringView kBasicInfoFileClosedFirstLine =
    u"基本情報ファイルが途中で閉じられた可能性があります。";

// The whole warning: the first line, an empty line, "処理を中断しますので再度実行してください。。",
// an empty line and "なお、ファイルは途中で絶対に閉じないでください。", joined by CR LF.
QString fileClosedMessage(QStringView firstLine = kFileClosedFirstLine);

// What a command says whose window or part of the program is not there yet.
inline constexpr QStringView kNotYetAvailable = u"この機能はまだ利用できません。";

} // namespace ui
