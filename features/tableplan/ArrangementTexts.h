/*
 * Supplies the Japanese wording that the arrangement and formal-dinner code show in message boxes,
 * button captions, tips and the change history. The constants are views of string literals, which
 * live for the whole run, so they can be passed around without a copy; a caller that needs a
 * QString makes one with toString(). Where a message comes in variants they form an array, and the
 * caller's index picks the entry, so the order of the entries is part of the contract.
 */
#pragma once

#include "ui/kit/WindowTexts.h"

#include <QStringView>

// The messages of the arrangement dialogs, each in one place.
namespace tableplan::texts {

// FormalDinner::load shows this when binding the settings file fails, and then gives up without
// trying the edited file.
inline constexpr QStringView kEnvironmentClosed =
    u"環境設定ファイルが閉じられています。\r\n\r\nプログラムを終了して再実行してください。";
// FormalDinner::failed shows this for any failed step on the edited workbook, just before it
// closes the window.
inline constexpr QStringView kEditedFileFailed =
    u"編集ファイルが閉じられたか、異常が発生しました。\r\n\r\n再度、編集ファイルを選択して実行して"
    u"ください。";

inline constexpr QStringView kNoRoomRight = u"右側に余裕が無いため描画設定ができません。";
inline constexpr QStringView kNoRoomBelow = u"下側に余裕が無いため描画設定ができません。";
inline constexpr QStringView kMovePending =
    u"移動先の指定中です。テーブルが設定されていない場所をクリックしてください。";
inline constexpr QStringView kDeleteSeatedTable =
    u"招待者IDが入力されているテーブルを削除すると招待者IDの情報がなくなりますが、削除してよろしい"
    u"ですか？";
inline constexpr QStringView kNotANumber = u"数値を正しく入力してください。";
inline constexpr QStringView kInsertOutOfRange =
    u"挿入位置はテーブル数の範囲内に設定してください。";
// The limits 2 and 4 are written into the sentence in full-width digits, so a changed link limit
// needs new wording here as well.
inline constexpr QStringView kLinkOutOfRange =
    u"テーブルの連結数は　２～４　範囲内に設定してください。";

inline constexpr QStringView kMoveConfirm = u"テーブルを移動してもよろしいですか？\r\n\r\n移動する"
                                            u"ときは続けて移動先の位置をクリックしてください。";
inline constexpr QStringView kDeleteConfirm = u"テーブルを削除してもよろしいですか？";

// The wording promises that Cancel restores the earlier layout, so it suits only a caller whose
// Cancel does that; the formal-dinner window, whose Cancel just skips saving, asks with a text of
// its own.
inline constexpr QStringView kEndConfirm =
    u"データを保存して終了します。終了してもよろしいですか？\r\n「キャンセル」をクリックすると、元"
    u"のレイアウト設定状態に復元して、メイン画面に戻ります。";
inline constexpr QStringView kRecoverConfirm =
    u"レイアウト変更前の状態に復元します。復元を開始してもよろしいですか？\r\n\r\n復元処理を行うと"
    u"、変更内容は破棄されます。";
inline constexpr QStringView kRecoverSeatSheet =
    u"「3.席次入力」シートの席次表レイアウトも復元しますか？\r\n\r\n「3."
    u"席次入力」シートのレイアウトを変更していない場合には、中断することもできます。";
// The first of two questions in FormalDinner::initialise; refusing it leaves everything as it was.
inline constexpr QStringView kClearConfirm = u"レイアウトイメージを初期化してよろしいですか？";
// The second question, asked once the arrangement is already cleared; refusing it keeps the
// generated sheets but does not bring the arrangement back.
inline constexpr QStringView kClearSheets =
    u"「3.席次入力」、「4.席札」、「5."
    u"ﾃｰﾌﾞﾙﾚｲｱｳﾄ」シートも初期化しますか？\r\n\r\n　　　　　　　ＯＫをクリックすると消去します。";

// Shown with an OK button alone when the grid holds no table, both for the drawing and for the
// seat sheet.
inline constexpr QStringView kNoArrangement =
    u"テーブルのレイアウトが設定されていないため処理を中断します。";
inline constexpr QStringView kLayoutConfirm =
    u"テーブルレイアウトシートを一度初期化しますが、処理を実行してよろしいですか？\r\n\r\nなお、作"
    u"成には時間を要しますが､途中で他の処理を実行しないようにしてください｡ ";
// FormalDinner::tableLayout appends the table and chair counts to this text for the history, so it
// has to read well with more text behind it.
inline constexpr QStringView kLayoutHistory = u"「5.ﾃｰﾌﾞﾙﾚｲｱｳﾄ」シートに描画しました。";
// The end of a whole drawing, which a large event makes long, told as the history tells it (the
// original said nothing).
inline constexpr QStringView kLayoutDone = kLayoutHistory;

inline constexpr QStringView kDownLinkNoReturn =
    u"縦連結のテーブルがあるため、戻すことはできません。";
inline constexpr QStringView kDownLinkNoShift = u"縦連結のテーブルがあるため、右へ移動できません。";
inline constexpr QStringView kDownLinkNoFormChange =
    u"縦連結のテーブルが描画されているため、このボタンでの配置形式の変更はできません。";
// The entries run type 1, type 2, array form, the same order as the button captions below; one
// index serves both only while the orders match.
inline constexpr QStringView kFormConfirm[] = {
    u"正餐型（タイプ１）への配置形式に変更してもよろしいですか？",
    u"正餐型（タイプ２）への配置形式に変更してもよろしいですか？",
    u"配列型への配置形式に変更してもよろしいですか？"};
inline constexpr QStringView kFormButtonCaptions[] = {u"正餐型(1)へ", u"正餐型(2)へ", u"配列型へ"};

inline constexpr QStringView kDefaultsConfirm =
    u"列幅と行の高さを初期値に戻します。実行してよろしいですか？";
inline constexpr QStringView kHeadRowsNotANumber = u"行の高さの値を正しく設定してください。";
// The limit of 10 is part of the sentence and has to follow the check that shows it.
inline constexpr QStringView kHeadRowsTooLow = u"行の高さは１０以上に設定してください。";
inline constexpr QStringView kSummaryFontNotANumber =
    u"引出物集計表のフォントサイズの値を正しく設定してください。";
inline constexpr QStringView kSummaryFontTooLow = u"フォントサイズは５以上に設定してください。";
// The guest rows' range: the first and the last row.
inline constexpr QStringView kRowNotANumber[] = {u"開始行の値を正しく設定してください。",
                                                 u"終了行の値を正しく設定してください。"};
// Entry 0 speaks of the first row and entry 1 of the last. The 19 repeats the lower limit tested
// in Arrangement::guestRowsChange, so the two change together.
inline constexpr QStringView kRowTooLow[] = {u"開始行は１９以上に設定してください。",
                                             u"終了行は１９以上に設定してください。"};
// The 65536 repeats the upper limit in guestRowsChange; the row 65536 itself is still accepted.
inline constexpr QStringView kRowTooHigh[] = {u"開始行は６５５３６以下に設定してください。",
                                              u"終了行は６５５３６以下に設定してください。"};

inline constexpr QStringView kPerTableConfirm =
    u"テーブル個別設定画面を表示する前に、現在のレイアウトを保存する必要がありますがよろしいですか"
    u"？\r\n保存するときは「ＯＫ」、保存しないときは「キャンセル」をクリックしてください。";

// The tips of the dialog's buttons.
inline constexpr QStringView kLinkTip = u"ﾃｰﾌﾞﾙを横や縦に複数連結することができます。";
inline constexpr QStringView kInsertTip = u"追加/挿入　モードの切り替え";
inline constexpr QStringView kRecoverTip = u"レイアウトを最初の状態に戻します。";
// The size frame's tips, which the 27-column dialog shows.
inline constexpr QStringView kColumnUpTip = u"列幅を増分量ずつ広げます。";
inline constexpr QStringView kColumnDownTip = u"列幅を増分量ずつ狭くします。";
// The 21.0 is plain wording, tied to no constant, and goes stale if the height needed for three
// lines changes.
inline constexpr QStringView kRowHeightTip =
    u"肩書を３行表示したいときは　２１．０　以上に設定してください。";
inline constexpr QStringView kRowUpTip = u"行の高さを増分量ずつ広げます。";
inline constexpr QStringView kRowDownTip = u"行の高さを増分量ずつ狭くします。";
inline constexpr QStringView kAdjustTip =
    u"肩書きが全部表示されるように文字数に応じて列幅を自動調整します。";
inline constexpr QStringView kDefaultsTip = u"列幅と行の高さを初期値に戻します。";

} // namespace tableplan::texts
