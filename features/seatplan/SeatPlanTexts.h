#pragma once

#include <QStringView>

// The seat plan editor's messages and captions.
namespace seatplan::texts {

inline constexpr QStringView kCaption = u"テーブルごとの席次編集";
// The change question, asked before typed guest numbers that were not registered are dropped.
inline constexpr QStringView kChangedLine1 =
    u"データが変更されていますが、データを更新したいときは";
inline constexpr QStringView kChangedLine2 =
    u"キャンセルをクリックした後に「登録」を先に実行してください。";
inline constexpr QStringView kChangedLine3 = u"ＯＫをクリックすると変更内容を破棄します。";
// The opening could not list or load the tables.
inline constexpr QStringView kNotProperlyMade =
    u"正常にファイルが作成されていない可能性がありますので、一旦終了してください。";
// The already-seated warning: the text, then "table-seat)".
inline constexpr QStringView kAlreadySeated = u"既に、他で設定されています。(";
// A registration that could not write every seat.
inline constexpr QStringView kNotRegisteredLine1 = u"次の座席を登録できませんでした：";
inline constexpr QStringView kNotRegisteredLine2 =
    u"ファイルが閉じられていないか確認した後に、再度「登録」を実行してください。";
inline constexpr QStringView kChildMark = u"○";
inline constexpr QStringView kChildShown = u"(子)";

} // namespace seatplan::texts
