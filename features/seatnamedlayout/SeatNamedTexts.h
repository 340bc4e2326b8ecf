#pragma once

#include <QStringView>

// Every caption and message of the seat-named layout window.
namespace seatnamedlayout::texts {

inline constexpr QStringView kCaption = u"席次付　テーブルレイアウト作成画面";

inline constexpr QStringView kFrameTitle = u"（１）タイトルの背景色";
inline constexpr QStringView kFrameGuidance = u"（２）ご案内表示の背景色";
inline constexpr QStringView kFrameNameShift = u"（３）名前/肩書きの描画位置調整";
inline constexpr QStringView kFrameSpacing = u"（４）テーブル間隔の調整";
inline constexpr QStringView kFrameFonts = u"（５）フォントの設定";
inline constexpr QStringView kKeepColour = u"「3.席次入力」の色をそのまま利用";
inline constexpr QStringView kWhite = u"白色に変更";
inline constexpr QStringView kLeft = u"左側";
inline constexpr QStringView kRight = u"右側";
inline constexpr QStringView kAcross = u"横方向";
inline constexpr QStringView kDown = u"縦方向";
inline constexpr QStringView kNameButton = u"名前";
inline constexpr QStringView kTitleOption = u"肩書　or";
inline constexpr QStringView kReadingOption = u"ﾌﾘｶﾞﾅ";
inline constexpr QStringView kDraw = u"描画開始";
inline constexpr QStringView kStoreAndEnd = u"保存・終了";
inline constexpr QStringView kCancel = u"ｷｬﾝｾﾙ";
// What the samples show: two guests as a name box shows them.
inline constexpr QStringView kSampleText = u"肩書き\n名前\n\n肩書き\n名前\n";

// The caption of the upper-line font's button and the stored choice.
inline constexpr QStringView kTitle = u"肩書き";
inline constexpr QStringView kReading = u"フリガナ";

inline constexpr QStringView kDefaultFontName = u"ＭＳ Ｐ明朝";
inline constexpr QStringView kUpperDefaultSize = u"12";
inline constexpr QStringView kNameDefaultSize = u"18";
inline constexpr QStringView kDefaultStyle = u"標準";
inline constexpr QStringView kTitleFont = u"ＭＳ Ｐ明朝";
inline constexpr QStringView kTitleStyle = u"太字";

inline constexpr QStringView kConfirmLine1 =
    u"　　　　　席次付テーブルレイアウトの描画を開始します。";
inline constexpr QStringView kConfirmLine2 =
    u"なお、処理を実行すると、現在の席次付テーブルレイアウトが再描画され元に戻すことはできません。";
inline constexpr QStringView kConfirmLine3 = u"　　　　　　　　　処理を実行してよろしいですか？";
inline constexpr QStringView kConfirmLine4 =
    u"なお、作成には時間を要しますが､途中で他の処理を実行しないようにしてください｡ ";

inline constexpr QStringView kTableFailureLine1 =
    u"予期せぬエラーが発生したか、正しくグループ化されていないテーブルが存在する可能性があります。";
inline constexpr QStringView kTableFailureLine2 =
    u"処理を中断しますので、不要なテーブルを全て削除して、再度テーブルレイアウトを描画し直してくだ"
    u"さい。";
// A head table that could not be drawn: the tables are still drawn beside their own groups.
inline constexpr QStringView kHeadTableFailure =
    u"高砂（メインテーブル）の席次を描画できませんでした。高砂を描画し直してから、再度実行してくだ"
    u"さい。";

} // namespace seatnamedlayout::texts
