#pragma once

// Every message and caption of the print sheets and the running order, each in one place.

#include <QStringView>

namespace printsheets::texts {

// The print sheets dialog.
inline constexpr QStringView kPrintCaption = u"席次/配膳表作成（印刷用）　設定画面";
inline constexpr QStringView kPrintCaptionThreePages =
    u"席次/配膳表作成（印刷用）　設定画面 （２７列対応）";
inline constexpr QStringView kMade = u"作成済";
inline constexpr QStringView kNotMade = u"未作成";
inline constexpr QStringView kBuilding = u"作成中．．．";
inline constexpr QStringView kConfirm = u"処理を実行してよろしいですか？";
inline constexpr QStringView kChartConfirmNote =
    u"なお、作成には時間を要しますが､途中で他の処理を実行しないようにしてください｡ ";
inline constexpr QStringView kCopyGuardCaption = u"コピーガード";
inline constexpr QStringView kNoSeatLayout =
    u"「3.席次入力」シートに席次入力レイアウトが設定されていません。";
inline constexpr QStringView kDrawSeatLayoutFirst =
    u"席次入力レイアウトを描画した後に実行してください。";
inline constexpr QStringView kNoTableLayout =
    u"「5.テーブルレイアウト」シートにテーブルが描画されていません。";
inline constexpr QStringView kDrawTableLayoutFirst =
    u"テーブルレイアウトを描画した後に実行してください。";
inline constexpr QStringView kUngroupedTable =
    u"予期せぬエラーが発生したか、正しくグループ化されていないテーブルが存在する可能性があります。";
inline constexpr QStringView kRedrawTables = u"処理を中断しますので、不要なテーブルを全て削除して、"
                                             u"再度テーブルレイアウトを描画し直してください。";

// Progress texts and history lines.
inline constexpr QStringView kChartProgress = u"　テーブル描画中！　→　";
inline constexpr QStringView kServingProgress = u"　料理・引出物　配膳表　作成中！　→　";
inline constexpr QStringView kChartMade = u"「3.1席次表（印刷用）」を作成しました。";
inline constexpr QStringView kServingMade = u"「3.2配膳表」を作成しました。";
inline constexpr QStringView kGiftOrderMade = u"「3.3引出物注文表」を作成しました。";
inline constexpr QStringView kTableCount = u"・ﾃｰﾌﾞﾙ数:";
inline constexpr QStringView kSeatCount = u"　椅子の数:";

// Sheet texts.
inline constexpr QStringView kServingNote = u"※(　)内はお子様の人数です。";
inline constexpr QStringView kGiftOrderNote =
    u"※商品名テーブルと組合せ表は、「7.集計表」シート　を参照しています。";
inline constexpr QStringView kWatermarkName = u"SekijiCopy";
inline constexpr QStringView kDrawingPrefix = u"SekijiTbl";

// The running order.
inline constexpr QStringView kRunningOrderCaption = u"進行表の作成処理";
inline constexpr QStringView kNoSlots = u"進行表のテーブルに　挨拶　などが設定されていないので、「6"
                                        u".式場・料理他」ｼｰﾄの２５６行を確認してください！！";
inline constexpr QStringView kManyEntries =
    u"招待者の挨拶が重複していますのでデータを確認してください！！";
inline constexpr QStringView kDuplicatesHeading =
    u"以下の方の挨拶が重複していますので確認してください！！";
inline constexpr QStringView kUnmatchedHeading =
    u"以下の方の挨拶は進行表のテーブルにありませんので確認してください！！";
inline constexpr QStringView kWriteRefused =
    u"招待者の挨拶が重複していますので、「2.招待者一覧」ｼｰﾄ　のデータを確認してください！！";
inline constexpr QStringView kWritten =
    u"「13.進行表」ｼｰﾄ　に招待者の挨拶を反映しましたので確認してください！！";
inline constexpr QStringView kWrittenHistory = u"「13.進行表」ｼｰﾄ　に招待者の挨拶を反映しました。";

} // namespace printsheets::texts
