#pragma once

#include <QStringView>

// Every message and caption of the guest-list editing: the rows window, the seat-number import,
// the sort and the gift guidance.
namespace guestlist::texts {

// The rows window.
inline constexpr QStringView kRowsCaption = u" 「2.招待者一覧」の行の追加と削除";
// The same window on the master, from maintenance item (1-7).
inline constexpr QStringView kMasterRowsCaption = u" （１-７） 「2.招待者一覧」の行の追加と削除";
inline constexpr QStringView kMasterRowsCancelConfirm =
    u"「キャンセル」を押すと変更内容は破棄されますがＯＫですか？";
inline constexpr QStringView kAddCountNegative =
    u"追加したい行数には　正の数　を入力してください。";
inline constexpr QStringView kAddCountTooLarge =
    u"追加したい行数は　１００００行以下　の数を入力してください。";
// An add that would carry the list past the row from which its end is looked for.
inline constexpr QStringView kAddBeyondListEnd =
    u"追加後の最終行が　10000行　を超えるため追加できません。追加したい行数を減らしてください。";
inline constexpr QStringView kDeleteCountNegative =
    u"削除したい行数には　正の数　を入力してください。";
inline constexpr QStringView kDeleteCountTooLarge =
    u"削除したい行数は　現在の行数以下の数　で　なおかつ、削除後の行数が５０行より小さくならないよ"
    u"うに"
    u"　数を入力してください。";
inline constexpr QStringView kCountNotANumber = u"数値を正しく入力してください。";
inline constexpr QStringView kAddConfirm =
    u"行数の追加を開始します。追加を実行したのちに元に戻すには、行の削除を実行する必要があります。";
inline constexpr QStringView kDeleteConfirm =
    u"行数の削除を開始します。削除を実行したのちに元に戻すには、行の追加を実行する必要があります。";
inline constexpr QStringView kConfirmTail = u"実行してよろしいですか？";
inline constexpr QStringView kFileClosed = u"ファイルが途中で閉じられた可能性があります。";
inline constexpr QStringView kFileClosedRetry = u"処理を中断しますので再度実行してください。。";
inline constexpr QStringView kFileClosedNever = u"なお、ファイルは途中で絶対に閉じないでください。";

// The gift guidance.
inline constexpr QStringView kGuidanceHeading =
    u"引出物記号については以下の記号から選択してください。";
inline constexpr QStringView kGuidanceTitle = u"引出物";
inline constexpr QStringView kGuidanceConfirm =
    u"引出物分類記号と入力ガイダンスを変更してもよろしいですか？";
inline constexpr QStringView kGuidanceChanged = u"引出物の入力ガイダンスを変更しました。";
inline constexpr QStringView kGuidanceLoadFailed =
    u"予期せぬエラーが発生しましたので、入力ガイダンス変更処理を中断します。";
inline constexpr QStringView kGuidanceChangeFailed = u"予期せぬエラーが発生しました。";
inline constexpr QStringView kGuidanceChangeFailedTail = u"入力ガイダンス変更処理を中断します。";
// The input message of a validation holds at most 255 characters: checked before anything
// is written.
inline constexpr QStringView kGuidanceTooLong =
    u"入力ガイダンスが255文字を超えています。文字数を減らしてから「変更」をクリックしてください。";
inline constexpr QStringView kGuidanceCancelConfirm =
    u"「キャンセル」を押すと変更内容は破棄されますがＯＫですか？";

// The seat-number change and import.
inline constexpr QStringView kDestinationNotANumber = u"数値を入力してください。";
inline constexpr QStringView kDestinationAboveCount =
    u"テーブル数を超えた数値は入力できません。入力しなおしてください。";
inline constexpr QStringView kDestinationBelowOne = u"１以上の数値を入力してください。";
inline constexpr QStringView kDuplicateDestinations =
    u"移動先のテーブルが重複している箇所を赤く表示しましたので修正してください。";
inline constexpr QStringView kDuplicateDestinationsTail =
    u"重複エラーがなくなるまで、移動処理を実行することはできません。";
inline constexpr QStringView kSeatImportConfirm =
    u"席次No.の取り込みを開始します。実行してもよろしいですか？";
inline constexpr QStringView kSeatImportHistory = u"シートNoの取込を実行しました。";
inline constexpr QStringView kStartHint = u"「取込開始」ボタンをクリックしてください。";
// The start command stopped, followed by the guest-list row reached (0 before the seat cells)
// and " )".
inline constexpr QStringView kStartFailed =
    u"編集対象ファイルが閉じられたか、異常が発生しましたので処理を中断します。(TblNo: ";
inline constexpr QStringView kTableCountMismatch =
    u"テーブルの数が一致しませんので処理を中断します。";
inline constexpr QStringView kNotASeatingBook =
    u"席次表作成可能なファイルではない可能性があります。";
inline constexpr QStringView kNotASeatingBookTail = u"再度、ファイルを新規作成してください。";
inline constexpr QStringView kNoGuests = u"招待者が設定されていません。";
inline constexpr QStringView kNoGuestsTail = u"招待者ファイルを作成するか選択してください。";
inline constexpr QStringView kNoSeatLayout =
    u"席次入力シートに席次入力レイアウトが設定されていません。";
inline constexpr QStringView kNoSeatLayoutTail =
    u"席次入力レイアウトを描画した後に実行してください。";
// The export (2-4) before anything is worked through: the seat-input sheet never set up.
inline constexpr QStringView kExportNoSeatSheet =
    u"「3.席次入力」シートが設定されていません。\r\n\r\n席次入力シートを作成後に実行してください。";
inline constexpr QStringView kExportNoTables =
    u"3.席次入力シートにテーブルが作成されていないため、処理を中断します。";
// Guests with a table but without a seat in it: reported instead of written.
inline constexpr QStringView kGuestsWithoutSeat =
    u"次の招待者はテーブル番号がありますが座席番号がないため、席次入力シートにセットしませんでした"
    u"。";

} // namespace guestlist::texts
