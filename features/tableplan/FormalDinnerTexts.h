/*
 * Compile-time UTF-16 views over string literals: nothing is allocated until a caller turns one
 * into a QString, as formalDinnerPlan() does for the window caption with toString(). The literals
 * live as long as the program, so a view may be kept or passed on without a copy.
 */
#pragma once

#include <QStringView>

// The messages of the formal-dinner arrangement that the other arrangement dialogs do not share.
namespace tableplan::texts {

inline constexpr QStringView kFormalCaption = u"【正餐型レイアウト用】　テーブルの配置設定";
inline constexpr QStringView kFormalNoCloseBox = u"[X}ボタンは使用できません。";
inline constexpr QStringView kFormalEndConfirm =
    u"データが変更されていますが、保存しますか？\r\n保存するときは「ＯＫ」、保存しないときは「キャ"
    u"ンセル」をクリックしてください。";
// The escape for the first line break is split over two literals, "\r" closing one and "\n" alone
// in the next. The compiler joins adjacent literals, so the message still holds one CR LF there; a
// piece put between them would break the pair.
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
// The tips of the commands.
inline constexpr QStringView kFormalClearTip =
    u"「5.ﾃｰﾌﾞﾙﾚｲｱｳﾄ」ｼｰﾄと「3.席次入力」ｼｰﾄをｸﾘｱします。";
inline constexpr QStringView kFormalLayoutTip =
    u"「5.ﾃｰﾌﾞﾙﾚｲｱｳﾄ」ｼｰﾄにテーブルと椅子の図形を描画します。";
inline constexpr QStringView kFormalSeatSheetTip = u"「3.席次入力」ｼｰﾄに席次表を作成します。";
inline constexpr QStringView kFormalDetailsTip =
    u"ﾃｰﾌﾞﾙと椅子の形状、ｻｲｽﾞ、色などを変更することができます。";
inline constexpr QStringView kFormalDesignTip = u"「3.席次入力」ｼｰﾄのﾃﾞｻﾞｲﾝを変更できます。";
inline constexpr QStringView kFormalColumnUpTip = u"列幅を0.01ﾎﾟｲﾝﾄずつ広げます。";
inline constexpr QStringView kFormalColumnDownTip = u"列幅を0.01ﾎﾟｲﾝﾄずつ狭くします。";
inline constexpr QStringView kFormalRowUpTip = u"行の高さを0.01ﾎﾟｲﾝﾄずつ広げます。";
inline constexpr QStringView kFormalRowDownTip = u"行の高さを0.01ﾎﾟｲﾝﾄずつ狭くします。";

// The main window's arrangement list: the formal dinner's entry.
inline constexpr QStringView kFormalArrangementEntry = u"4.正餐型(少→多)";

} // namespace tableplan::texts
