#pragma once

#include <QStringView>

// The messages of the simulation's copy of the arrangement dialog and of its seat-input
// generator, each in one place.
namespace tableplan::texts {

inline constexpr QStringView kNoLayoutForNext = u"レイアウトの情報が設定されていません。";
inline constexpr QStringView kCancelConfirm = u"設定状態を元に戻して、シミュレーション設定画面に戻"
                                              u"ります。\r\n\r\nキャンセルしてよろしいですか"
                                              u"？";
inline constexpr QStringView kSeatSheetBuiltNextHint =
    u"「3.席次入力」シートを描画しました。\r\n\r\nレイアウトに変更がなければ、「次へ」ボタンをクリ"
    u"ックしたのちに、テーブルレイアウトの描画設定をおこなってください。";

} // namespace tableplan::texts
