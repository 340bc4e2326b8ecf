#pragma once

#include <QStringView>

// Every message and caption of the simulation layout: the design dialog, its layout import, the
// ranking-and-drawing window, the save choice and the layout-information workbook.
namespace simlayout::texts {

// The design dialog FrmTblSimInfo.
inline constexpr QStringView kDesignCaption = u"席次シミュレーション用レイアウトデザイン設定";
inline constexpr QStringView kTableCountInvalid = u"テーブルの数を正しく設定してください。";
inline constexpr QStringView kTableCountNegative = u"テーブルの数は正数に設定してください。";
inline constexpr QStringView kChairsInvalid = u"椅子の数を正しく設定してください。";
inline constexpr QStringView kChairsOdd = u"椅子の数は偶数に設定してください。";
inline constexpr QStringView kChairsBelowTwo = u"椅子の数は２以上に設定してください。";
inline constexpr QStringView kChairsAboveForty = u"椅子の数は４０以下に設定してください。";
inline constexpr QStringView kFormalRefusedLine1 =
    u"既にテーブルが描画されているため、「正餐型」に変更することはできません。";
inline constexpr QStringView kFormalRefusedLine2 = u"「配列型＆混合型」を選択してください。";
inline constexpr QStringView kChairsChangedQuestion =
    u"テーブル単位の椅子の数が変更されましたが、「5.ﾃｰﾌﾞﾙﾚｲｱｳﾄ」シートの椅子の数も変更しますか？";
inline constexpr QStringView kInitialValues =
    u"初期値の設定を行いますので、再度、「決定」ボタンをクリックしてください。";
inline constexpr QStringView kArrangementRows = u"配列型";
inline constexpr QStringView kArrangementFormal = u"正餐型";
inline constexpr QStringView kDesignOn = u"ＯＮ";

// The layout import of the design dialog.
inline constexpr QStringView kChooseLayoutSource =
    u"レイアウト情報を取込みたい席次表ファイルを選択してください。";
inline constexpr QStringView kImportConfirmLine1 =
    u"レイアウト情報の取り込みを開始します。一旦取り込みを実行したのちに元に戻すには、手動で行う必"
    u"要"
    u"があります。";
inline constexpr QStringView kImportConfirmLine2 = u"実行してよろしいですか？";
inline constexpr QStringView kImportHistoryTail = u" の レイアウト情報を取込みました。";

// The ranking-and-drawing window FrmTblSimTbllayoutV4.
inline constexpr QStringView kRankingCaption = u"テーブルの順位設定と描画";
inline constexpr QStringView kGroom = u"新郎";
inline constexpr QStringView kBride = u"新婦";
inline constexpr QStringView kBrideSideFull = u"新婦側のテーブル数を超過しました。";
inline constexpr QStringView kGroomSideDoneLine1 = u"新郎側のテーブル順位の設定が終わりました。";
inline constexpr QStringView kGroomSideDoneLine2 =
    u"引き続き、新婦側のテーブルを、席次順にクリックしてください。";
inline constexpr QStringView kFailureLine1 = u"編集ファイルが閉じられたか、異常が発生しました。";
inline constexpr QStringView kFailureLine2 = u"再度、編集ファイルを選択して実行してください。";
inline constexpr QStringView kNoLayout =
    u"テーブルのレイアウトが設定されていないため処理を中断します。";
inline constexpr QStringView kDrawConfirmLine1 =
    u"テーブルレイアウトシートを描画しますが、処理を実行してよろしいですか？";
inline constexpr QStringView kDrawConfirmLine2 =
    u"なお、作成には時間を要しますが､途中で他の処理を実行しないようにしてください｡ ";
inline constexpr QStringView kDrawHistory = u"「5.ﾃｰﾌﾞﾙﾚｲｱｳﾄ」シートに描画しました。";
inline constexpr QStringView kResetConfirm =
    u"順位の設定内容を初期化します。初期化を開始してもよろしいですか？";
inline constexpr QStringView kCancelLine1 =
    u"順位設定画面を閉じて、シミュレーション設定画面に戻ります。";
inline constexpr QStringView kCancelLine2 = u"このまま閉じてもよろしいですか？";
inline constexpr QStringView kGuestCountCaption = u"招待者人数";
inline constexpr QStringView kTopHint =
    u"●順位を設定したのち、「5.テーブルレイアウト」描画を実行してください。";
inline constexpr QStringView kOrderHint =
    u"テーブルの位置を　新郎側→新婦側の順にクリックしてください。";
inline constexpr QStringView kSwitchHint = u"途中で切替えることができます";

// The save choice FrmTblSimLayoutSave.
inline constexpr QStringView kSaveChoiceCaption = u"レイアウト設定の保存・終了";
inline constexpr QStringView kSaveChoiceLine1 = u"レイアウト情報ファイルを作成したいときには、";
inline constexpr QStringView kSaveChoiceLine2 = u"「作成して終了」　をクリックしてください。";
inline constexpr QStringView kSaveChoiceLine3 =
    u"※レイアウト情報ファイルを作成しておくと、レイアウト情報を再利用することができます。";

// The layout-information workbook.
inline constexpr QStringView kLayoutFolder = u"レイアウト";
inline constexpr QStringView kFolderFailedLine1 = u"レイアウト用フォルダーの作成ができません。";
inline constexpr QStringView kFolderFailedLine2 = u"権限がない場合には、手動で作成してください。";
inline constexpr QStringView kSaveDialogTitle =
    u"レイアウト情報ファイルの保存 ★「コメント」の文字は会場名などに変更してください。";
inline constexpr QStringView kSaveCancelledQuestion =
    u"レイアウト情報ファイルの作成をキャンセルして終了してよろしいですか？";
inline constexpr QStringView kSaveFailed = u"レイアウト情報ファイルを保存できませんでした。";
inline constexpr QStringView kExcelFilter = u"Excelファイル (*.xls *.xlsx)";

} // namespace simlayout::texts
