#pragma once

#include <QStringView>

// Messages and cell texts of the optional guest fields.
namespace optionfields::texts {

// A failure while groups A or B, or group C, were brought into the guest list; the error's
// description and number follow in a second message.
// clang-format off
inline constexpr QStringView kGroupsFailed =
    u"「2.招待者一覧」ｼｰﾄへのオプションフィールド追加時にエラーが発生しましたので処理を中断します。";
inline constexpr QStringView kGroupCFailed =
    u"「2.招待者一覧」ｼｰﾄへのオプションフィールドＣ　の追加時にエラーが発生しましたので処理を中断します。";
// clang-format on
inline constexpr QStringView kCheckErrorNumber = u"エラー番号を確認してください。";

// The input message of group A's third field while it is captioned as the birthday.
inline constexpr QStringView kBirthdayCaption = u"生年月日";
// clang-format off
inline constexpr QStringView kBirthdayMessage =
    u"生年月日を\n"
    u"　西暦の場合には　yyyy/mm/dd\n"
    u"　和暦の場合には　gyy/mm/dd　（g→m,t,s,h）\n"
    u"の形式で入力してください。";
// clang-format on

// "6.式場・料理他": a group's in-use mark and the layout word of D302.
inline constexpr QStringView kInUse = u"使用";
inline constexpr QStringView kLayoutStandard = u"標準";
inline constexpr QStringView kLayout27 = u"拡張27";

// The guest list's table number caption, before which the table-name column goes.
inline constexpr QStringView kTableNumberCaption = u"ﾃｰﾌﾞﾙNo";

} // namespace optionfields::texts
