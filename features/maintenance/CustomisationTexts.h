#pragma once

#include <QStringView>
#include <array>

// The master customisation's captions and messages (FrmMastCustomize), each in one place.
namespace maintenance::texts {

inline constexpr QStringView kCustomiseCaption =
    u"マスタメンテナンス　（９－２）マスタファイルのカスタマイズ";

// Item (1).
inline constexpr QStringView kProtectFrame = u"(1)シートの保護/解除";
inline constexpr QStringView kProtectRun = u"(1)個別実行";
inline constexpr std::array<QStringView, 15> kProtectRowLabels = {
    u"1．ご婚礼情報",   u"2．招待者一覧", u"3．席次入力",  u"4．席札",     u"5．ﾃｰﾌﾞﾙﾚｲｱｳﾄ",
    u"6．式場・料理他", u"7．集計表",     u"8．ﾃｰﾌﾞﾙ属性", u"9．椅子属性", u"10．ご親族リスト",
    u"11．受付名簿",    u"12．宿泊名簿",  u"13．進行表",   u"14．",        u"15．"};
inline constexpr QStringView kProtect = u"保護";
inline constexpr QStringView kUnprotect = u"解除";
inline constexpr QStringView kProtectDone1 = u"（１）シートの保護/解除を実行しました。";
inline constexpr QStringView kProtectDone2 =
    u"　　「解除」を指定したシートは編集が可能となっています。";
inline constexpr QStringView kProtectDone3 =
    u"【注意！！】編集終了後プロテクトはかけないで下さい。他の処理を実行するか、マスタメンテナンス"
    u"を終了すると、自動的にプロテクトが再設定されます。";

// Item (2).
inline constexpr QStringView kFieldFrame = u"(2)追加フィールドの設定（招待者一覧）";
inline constexpr QStringView kFieldRun = u"(2)個別実行";
inline constexpr std::array<QStringView, 3> kGroupFrames = {u"①追加Ａ", u"②追加Ｂ", u"③追加Ｃ"};
inline constexpr std::array<std::array<QStringView, 3>, 3> kFieldLabels = {{
    {u"1．男女", u"2．既婚/未婚", u"3．生年月日"},
    {u"1．進行表", u"2．着付け", u"3．美容"},
    {u"1．部屋ﾀｲﾌﾟ　  (部屋番号)", u"2．支払先", u"3．支払条件"},
}};
inline constexpr QStringView kUse = u"使う";
inline constexpr QStringView kDoNotUse = u"使わない";
inline constexpr QStringView kZeroWidthNote = u"「使わない」を選択すると列幅は０になります。↓";
inline constexpr QStringView kFieldDone1 = u"（２）追加フィールドの設定を実行しました。";
inline constexpr QStringView kFieldDone2 =
    u"　　「使わない」に設定したフィールドの列幅は　０　に設定しました。";
// The cells' words.
inline constexpr QStringView kGroupUsed = u"使用";
inline constexpr QStringView kGroupNotUsed = u"未使用";
// Group A's standard captions, written into a master whose guest list carries the group but
// which has no variant code.
inline constexpr std::array<QStringView, 3> kGroupACaptions = {u"男女", u"既婚/未婚", u"生年月日"};

// Item (3).
inline constexpr QStringView kShinkouFrame = u"(3)「13.進行表」　「12.宿泊名簿」シートの設定";
inline constexpr QStringView kShinkouRun = u"(3)個別実行";
inline constexpr QStringView kFormNumberLabel = u"①　フォーム管理番号";
inline constexpr QStringView kVenueNameLabel = u"②　式場名";
inline constexpr QStringView kContactLabel = u"③　連絡先";
inline constexpr QStringView kGuestIdLabel = u"④　招待者ＩＤ";
inline constexpr QStringView kGuestIdShow = u"表示";
inline constexpr QStringView kDoNotShow = u"表示しない";
inline constexpr QStringView kHiddenWord = u"非表示";
inline constexpr QStringView kDoNotProtect = u"保護しない";
inline constexpr QStringView kNoRunningOrder1 =
    u"「13.進行表」のシートが存在しないか、シート名が「13.」のままです。";
inline constexpr QStringView kNoRunningOrder2 =
    u"「13.進行表」を正しく作成した後に実行しください！！";
inline constexpr QStringView kShinkouDone = u"（３）「13.進行表」ｼｰﾄの設定を実行しました。";
// A form-management number other than the six the program knows: refused before anything is
// written, so that no text reaches the path file's line 12.
inline constexpr QStringView kBadFormNumber =
    u"フォーム管理番号は　0, 1, 10, 100, 110, 200　のいずれかを入力してください。";

// Item (4).
inline constexpr QStringView kLayoutFrame = u"(4)席次ﾚｲｱｳﾄ　描画数の設定";
inline constexpr QStringView kLayoutRun = u"(4)個別実行";
inline constexpr QStringView kLayoutStandard = u"標準(横９列)";
inline constexpr QStringView kLayoutExtended = u"拡張(横２７列)";
inline constexpr QStringView kLayoutWordStandard = u"標準";
inline constexpr QStringView kLayoutWordExtended = u"拡張27";
inline constexpr QStringView kLayoutDone = u"（４）席次レイアウトの描画数設定　を実行しました。";

// Items (5) to (8).
inline constexpr QStringView kAutoSaveFrame = u"(5)連携時の　自動保存設定";
inline constexpr QStringView kAutoSaveRun = u"(5)個別実行";
inline constexpr QStringView kAutoSaveOff = u"しない";
inline constexpr QStringView kAutoSaveOn = u"自動保存する";
inline constexpr QStringView kAutoSaveDone = u"（５）連携時の自動保存設定　を実行しました。";
inline constexpr QStringView kHistoryFrame = u"(６)変更履歴";
inline constexpr QStringView kHistoryRun = u"(6)個別実行";
inline constexpr QStringView kHistoryShown = u"表示する";
inline constexpr QStringView kHistoryHidden = u"表示しない";
inline constexpr QStringView kHistoryDone = u"（６）変更履歴の設定　を実行しました。";
inline constexpr QStringView kHikkouFrame = u"(７)筆耕・印刷用ﾌｧｲﾙ作成";
inline constexpr QStringView kHikkouRun = u"(7)個別実行";
inline constexpr QStringView kHikkouOff = u"作成しない";
inline constexpr QStringView kHikkouOn = u"作成する";
inline constexpr QStringView kHikkouDone = u"（７）筆耕・印刷用ファイル作成設定　を実行しました。";
inline constexpr QStringView kTableNameFrame = u"(８)テーブル名のフィールド追加";
inline constexpr QStringView kTableNameRun = u"(8)個別実行";
inline constexpr QStringView kTableNameOff = u"追加しない";
inline constexpr QStringView kTableNameOn = u"追加する";
inline constexpr QStringView kTableNameDone = u"(８)テーブル名のフィールド追加　を実行しました。";

inline constexpr QStringView kAllItems = u"全項目の実行";

// The conversion of an older master at the opening.
inline constexpr QStringView kLayoutName = u"レイアウト書式";
inline constexpr QStringView kConverted =
    u"マスタファイルの設定を　V3.0.0.3用　に変更しましたので、終了時には必ず保存終了してください。";

// An item's failure (MastFileClosedErrMsg): the error number between the two parts.
inline constexpr QStringView kItemFailed1 =
    u"マスタファイルが途中で閉じられたか、異常が発生しました。(ErrNo: ";
inline constexpr QStringView kItemFailed2 = u" )";
inline constexpr QStringView kItemFailed3 = u"処理を中断しますので再度実行してください。。";
inline constexpr QStringView kItemFailed4 =
    u"なお、マスタファイルは途中で絶対に閉じないでください。";

} // namespace maintenance::texts
