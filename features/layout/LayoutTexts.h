/*
 * Holds the messages and font names as views over string literals, which live as long as the
 * program, so they can be passed around without copying.
 */
#pragma once

#include <QStringView>

// The texts the drawing shows and writes.
namespace layout::texts {

inline constexpr QStringView kNameTaken = u"指定された名前はすでに存在します";
inline constexpr QStringView kConfirmWrite = u"シートへの書込を実行してよろしいですか？";
inline constexpr QStringView kGroupingFailed =
    u"テーブルのグループ化処理の途中でエラーが発生しました。";
inline constexpr QStringView kUnneededTables =
    u"不要なテーブルが自動削除できなかった可能性がありますので、一旦処理を中断します。";
inline constexpr QStringView kRedrawAfterStop =
    u"処理中断後に、不要なテーブルを全て削除して、再度テーブルレイアウトを描画し直してください。";
inline constexpr QStringView kNotBound = u"編集ファイルが選択されていません。";
inline constexpr QStringView kNoTables = u"テーブルが登録されていません。";
// The two font names differ only in the Ｐ, which marks the proportional face.
inline constexpr QStringView kTableFont = u"ＭＳ 明朝";
inline constexpr QStringView kLabelFont = u"ＭＳ Ｐ明朝";
inline constexpr QStringView kRegular = u"標準";

} // namespace layout::texts
