#pragma once

#include <QStringView>

// The messages and captions of the date, deadline and notation settings, the write lock and the
// change-history dialog.
namespace datesettings::texts {

// The settings dialog of the edited file and of the master.
inline constexpr QStringView kEditedCaption = u"編集対象ファイルの　日付・フリガナ等の設定変更";
inline constexpr QStringView kMasterCaption =
    u"マスタメンテナンス　（１-４）日付・フリガナ等の設定変更";
inline constexpr QStringView kFrame1 = u"１．締日の変更";
inline constexpr QStringView kReceptionLabel = u"①　披露宴日：";
inline constexpr QStringView kDeadlineLabel = u"②　締日：　　披露宴日の　　　　　　　日前にする。";
inline constexpr QStringView kWarningLabel = u"③　警告メッセージを　　　　　　　　　　　　にする。";
inline constexpr QStringView kFrame2 = u"２．日付書式の変更";
inline constexpr QStringView kDateFormatLabel =
    u"日付書式を　　　　　　　　　　　　　　　　　         　にする。";
inline constexpr QStringView kFrame3 = u"３．その他の設定項目の変更";
inline constexpr QStringView kBaisyakuLabel = u"①　媒酌 or 媒妁　の表記選択";
inline constexpr QStringView kRelationLabel1 = u"②　ご親族続柄名の全角\"｛\"以降";
inline constexpr QStringView kRelationLabel2 = u"の文字の表示";
inline constexpr QStringView kReadingHeading = u"【フリガナ関連の設定】";
inline constexpr QStringView kKanaTypeLabelEdited = u"③　文字種（カタカナ/ひらがな）";
inline constexpr QStringView kKanaTypeLabelMaster = u"③　フリガナの文字種";
inline constexpr QStringView kReadingRowLabel1 = u"④　「3.席次入力」シートに";
inline constexpr QStringView kReadingRowLabel2 = u"フリガナ行を追加する";
inline constexpr QStringView kTitleLineLabel = u"⑤　「3.席次入力」シートの肩書き欄";
inline constexpr QStringView kPlaceCardLabel = u"⑥　「4.席札」シートのフリガナ表示";
inline constexpr QStringView kFrame4 = u"４．各シートの書込禁止/解除設定";
inline constexpr QStringView kLockSheetsLabel =
    u"「1.ご婚礼情報」、「2.招待者一覧」、「3.席次入力」シートの書込禁止/解除の設定";
inline constexpr QStringView kLockNote =
    u"（※締日以降に設定してください。　デフォルトは「解除」状態です）";
inline constexpr QStringView kLockOn = u"書込を禁止する";
inline constexpr QStringView kLockOff = u"書込禁止の解除";
inline constexpr QStringView kChange = u"変更";
inline constexpr QStringView kEnd = u"終了";
inline constexpr QStringView kSaveAndEnd = u"保存・終了";
inline constexpr QStringView kCancel = u"ｷｬﾝｾﾙ";
inline constexpr QStringView kEditedNote =
    u"注意!!　ここでの変更は編集対象の席次表ファイルに対してのみ有効となります。  "
    u"席次表マスタファイル(Org)を変更したいときは、マスタメンテナンスでおこなってください。";
inline constexpr QStringView kEditedChangeNote =
    u"「変更」ボタンをクリックすると、入力した変更内容が編集対象ファイルに、直ちに反映されます。";
inline constexpr QStringView kMasterChangeNote =
    u"変更ボタンをクリックすると、入力した変更内容がマスタファイルのテーブルに反映されます。"
    u"　　  　ただし、「保存・終了」実行時に破棄すると変更内容はキャンセルされます。";
inline constexpr QStringView kMasterExistingNote =
    u"※本機能では、既に作成済みのお客様のファイルには反映されないので、ご注意ください。";

// List entries.
inline constexpr QStringView kOn = u"ＯＮ";
inline constexpr QStringView kOff = u"ＯＦＦ";
inline constexpr QStringView kBaisyaku1 = u"1.媒酌";
inline constexpr QStringView kBaisyaku2 = u"2.媒妁";
inline constexpr QStringView kHidden1 = u"1.非表示";
inline constexpr QStringView kShown2 = u"2.表示する";
inline constexpr QStringView kKatakana1 = u"1.カタカナ";
inline constexpr QStringView kHiragana2 = u"2.ひらがな";
inline constexpr QStringView kOff1 = u"1.ＯＦＦ";
inline constexpr QStringView kOn2 = u"2.ＯＮ";
inline constexpr QStringView kTitle1 = u"1.肩書き";
inline constexpr QStringView kReading2 = u"2.フリガナ";

// The words the settings cells hold.
inline constexpr QStringView kWordBaisyaku = u"媒酌";
inline constexpr QStringView kWordBaisyaku2 = u"媒妁";
inline constexpr QStringView kWordTitle = u"肩書き";
inline constexpr QStringView kWordReading = u"フリガナ";
inline constexpr QStringView kWordHidden = u"非表示";
inline constexpr QStringView kWordShownLong = u"表示する";
inline constexpr QStringView kWordShown = u"表示";
inline constexpr QStringView kWordKatakana = u"カタカナ";
inline constexpr QStringView kWordHiragana = u"ひらがな";
inline constexpr QStringView kHeadingKatakana = u"フリガナ";
inline constexpr QStringView kHeadingHiragana = u"ふりがな";

// Messages of the settings dialog.
inline constexpr QStringView kNotANumber1 =
    u"数値以外の文字が入力されています。正しい、日数を入力してください。";
inline constexpr QStringView kNotANumber2 = u"　　　　　　一旦、初期値の日数に、戻します。";
inline constexpr QStringView kChangeQuestion1 = u"変更内容を編集ファイルに書き込みます。";
inline constexpr QStringView kChangeQuestion2 = u"変更を実行すると元に戻すには再度、変更処理を行う"
                                                u"か、または、保存しないで終了する必要があります";
inline constexpr QStringView kChangeQuestion3 = u"変更処理を実行してよろしいですか？";
inline constexpr QStringView kRedraw1 =
    u"「肩書き欄」または「フリガナ表示」または「フリガナ行」が変更されましたので";
inline constexpr QStringView kRedraw2 = u"「③席次入力レイアウトの設定」を実行して";
inline constexpr QStringView kRedraw3 = u"「3.席次入力」シートを再描画してください。";
inline constexpr QStringView kOldEdited1 = u"編集ファイルのバージョンが古い可能性があります。";
inline constexpr QStringView kOldEdited2 =
    u"最新の編集ファイルにコンバートした後に、実行してください。";
inline constexpr QStringView kOldMaster1 =
    u"席次表マスタファイルのバージョンが古い可能性があります。";
inline constexpr QStringView kOldMaster2 =
    u"最新の席次表マスタファイルにコンバートした後に、実行してください。";
inline constexpr QStringView kClosedOrFailed1 = u"編集ファイルが閉じられたか、異常が発生しました。";
inline constexpr QStringView kClosedOrFailed2 =
    u"処理を中断しますので、最初からやり直してください。";
inline constexpr QStringView kErrNoOpen = u" ErrNo.( ";
inline constexpr QStringView kErrNoClose = u" )";
inline constexpr QStringView kSaveMaster1 = u"変更内容をマスタファイルに保存しますか？";
inline constexpr QStringView kSaveMaster2 = u"「キャンセル」を押すと変更内容は破棄されます。";
inline constexpr QStringView kDiscardMaster =
    u"「キャンセル」を押すと変更内容は破棄されますがＯＫですか？";
inline constexpr QStringView kHistoryChanged = u"⑦締日等設定変更処理を実行しました。";

// The main window's ⑦.
inline constexpr QStringView kNoEditedFile1 =
    u"編集ファイルが開かれていませんので、処理を中断します。";
inline constexpr QStringView kNoEditedFile2 = u"編集ファイルを選択した後に、再実行してください。";
inline constexpr QStringView kTooOld = u"V2.03以前のシートでは設定できませんのでご了承ください。";

// The write lock and its release.
inline constexpr QStringView kLockQuestion1 =
    u"「2.招待者一覧」シートと「3.席次入力」シートを『書込禁止』に設定してよろしいですか？";
inline constexpr QStringView kLockQuestion2 =
    u"『書込禁止』を行うと各シートへの書込みが制限されます。";
inline constexpr QStringView kReleaseQuestion1 =
    u"「2.招待者一覧」シートと「3.席次入力」シートを『書込解除』に設定してよろしいですか？";
inline constexpr QStringView kReleaseQuestion2 =
    u"『書込解除』を行うとデフォルト状態に戻り、各シートへの書込みが可能となります。";
inline constexpr QStringView kCancelStops = u"なお、キャンセルをクリックすると処理を中断します｡ ";
inline constexpr QStringView kNotice = u"書込みが制限されています。";
inline constexpr QStringView kNoticeFont = u"ＭＳ 明朝";
inline constexpr QStringView kHistoryLocked = u"⑦締日等設定変更処理で『書込禁止』を実行しました。";
inline constexpr QStringView kHistoryReleased =
    u"⑦締日等設定変更処理で『書込解除』を実行しました。";
// A guest list of an optional-field variant that the release does not know: its input cells are
// left as they are, and the user is told so instead of the silence of a partial release.
inline constexpr QStringView kUnknownVariant1 =
    u"「2.招待者一覧」シートの項目構成が不明なため、このシートの書込禁止は解除されていません。";
inline constexpr QStringView kUnknownVariant2 = u"項目構成の番号：";

// The change-history dialog.
inline constexpr QStringView kHistoryCaption = u" （２-１） 変更履歴の消去";
inline constexpr QStringView kClearFrame1 = u"①履歴を全て消去します";
inline constexpr QStringView kClearFrame2 = u"【注意！！】一度消去すると元に戻すことはできません。";
inline constexpr QStringView kUnlockFrame1 = u"②履歴の保護を解除します";
inline constexpr QStringView kUnlockFrame2 = u"保護解除後に、不要な履歴を手動で削除してください。";
inline constexpr QStringView kLockFrame1 = u"③履歴を保護します";
inline constexpr QStringView kLockFrame2 = u"現在の履歴を全て保護します。";
inline constexpr QStringView kShowFrame = u"④履歴の　表示/非表示　設定";
inline constexpr QStringView kClearGo = u"消去実行";
inline constexpr QStringView kUnlockGo = u"保護解除実行";
inline constexpr QStringView kLockGo = u"保護実行";
inline constexpr QStringView kShowGo = u"表示実行";
inline constexpr QStringView kHideGo = u"非表示実行";
inline constexpr QStringView kCurrentNoLabel = u"現在の履歴最終行No. >>";
inline constexpr QStringView kClearQuestion1 = u"変更履歴を全て消去してよろしいですか？";
inline constexpr QStringView kClearQuestion2 =
    u"一度消去すると元に戻すことができませんので注意してください！！";
inline constexpr QStringView kUnlockQuestion1 = u"変更履歴の保護を解除してよろしいですか？";
inline constexpr QStringView kUnlockQuestion2 =
    u"保護を解除すると不要な履歴を削除することができます。";
inline constexpr QStringView kUnlockQuestion3 =
    u"履歴を編集した後は、「③保護実行」を実行して履歴を保護してください。";
inline constexpr QStringView kUnlocked =
    u"変更履歴の保護を解除しましたので、不要な履歴を手動で削除してください。";
inline constexpr QStringView kLockQuestion1History = u"変更履歴を保護してよろしいですか？";
inline constexpr QStringView kLockQuestion2History =
    u"履歴保護した後は、編集ができなくなりますので注意してください。";
inline constexpr QStringView kLocked = u"変更履歴を保護しました。 ";
inline constexpr QStringView kShowQuestion = u"変更履歴を表示してよろしいですか？";
inline constexpr QStringView kShown = u"変更履歴を　「表示」　しました。 ";
inline constexpr QStringView kHideQuestion = u"変更履歴を非表示（隠す）してよろしいですか？";
inline constexpr QStringView kHidden = u"変更履歴を　「非表示」　にしました。 ";

} // namespace datesettings::texts
