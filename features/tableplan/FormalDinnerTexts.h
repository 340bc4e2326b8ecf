#pragma once

#include <QStringView>

// The messages of the formal-dinner arrangement that the other arrangement dialogs do not share.
namespace tableplan::texts {

inline constexpr QStringView kFormalCaption = u"【正餐型レイアウト用】　テーブルの配置設定";
inline constexpr QStringView kFormalNoCloseBox = u"[X}ボタンは使用できません。";
inline constexpr QStringView kFormalEndConfirm =
    u"データが変更されていますが、保存しますか？\r\n保存するときは「ＯＫ」、保存しないときは「キャ"
    u"ンセル」をクリックしてください。";
inline constexpr QStringView kFormalLayoutConfirm =
    u"処理を実行すると、現在のテーブルレイアウトシートを一度初期化し、元に戻すことはできません。\r"
    u"\n"
    u"\r\n　　　　　　　　　処理を実行してよろしいですか？\r\n\r\nなお、作成には時間を要しますが､"
    u"途中で他の処理を実行しないようにしてください｡ ";
inline constexpr QStringView kFormalSeatSheetConfirm =
    u"処理を実行すると、現在の席次入力シートの全データが再設定され元に戻すことはできません。\r\n"
    u"\r\n　　　　　　　　　処理を実行してよろしいですか？\r\n\r\nなお、作成には時間を要しますが､"
    u"途中で他の処理を実行しないようにしてください｡ ";
inline constexpr QStringView kFormalSeatSheetHistory = u"正餐型レイアウトを描画しました。";
// The main window's arrangement list: the formal dinner's entry.
inline constexpr QStringView kFormalArrangementEntry = u"4.正餐型(少→多)";

} // namespace tableplan::texts
