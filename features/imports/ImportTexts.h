#pragma once

#include <QStringView>

// Messages and captions of the imports from another seating-plan workbook: the checks of a chosen
// workbook, the guest-list and layout imports and the guest-import-only copy.
namespace imports::texts {

// The checks of a chosen workbook.
inline constexpr QStringView kInUseAdmin = u"既にファイルが他で使用中です。";
inline constexpr QStringView kInUseAdminHint = u"ファイルを閉じた後に選択してください。";
inline constexpr QStringView kInUseUser =
    u"既にファイルが他で使用中か、ユーザ権限のため編集権限が与えられていません。";
inline constexpr QStringView kInUseUserHint = u"ファイルを閉じた後に再選択してください。";
inline constexpr QStringView kNotSeatingPlan =
    u"選択されたファイルは規定の席次表ファイルではありません。";
inline constexpr QStringView kChooseAgain = u"再度ファイルを選択してください。";
inline constexpr QStringView kCloseChosen = u"選択したファイルは閉じますか？";
// The edited file itself chosen as the source.
inline constexpr QStringView kEditedFileChosen =
    u"編集中のファイルは読込み元として選択できません。";

// Opening a workbook with a password to open; %1 is its file name.
inline constexpr QStringView kAskPassword =
    u"「%1」はパスワードで保護されています。パスワードを入力してください。";
inline constexpr QStringView kPasswordTitle = u"パスワード";
inline constexpr QStringView kWrongPassword = u"パスワードが間違っています。再度入力してください。";

// The file-open windows: what is read, and where a forgotten password is recorded.
inline constexpr QStringView kReadingSeatingPlan = u"席次表ファイル読み込み中...";
inline constexpr QStringView kReadingBasicInfo = u"CSVファイル読み込み中...";
inline constexpr QStringView kUnknownPassword = u"パスワードが不明のときは、";
inline constexpr QStringView kLookItUp = u"を調べてください。";
// Their failures: a chosen file, an open request's file (%1 its path), a damaged file (followed by
// the engine's reason).
inline constexpr QStringView kChosenFileFailed =
    u"パスワードが間違っているか、指定されたファイルが見つからないか、ファイルが使用中です。";
inline constexpr QStringView kChosenFileAgain = u"再度、ファイルを選択してください。";
inline constexpr QStringView kRequestedFileMissing =
    u"指定されたファイルが見つかりません。（%1　）";
inline constexpr QStringView kRequestedFileAgain =
    u"ファイル名を確認して、再度、ファイルを選択してください。";
inline constexpr QStringView kDamagedFile = u"ファイルが壊れているため、開くことができません。";

// The guest-list import's Nos.
inline constexpr QStringView kBadStartNo =
    u"開始No.を正しく入力してください。（数字のみ入力できます。)";
inline constexpr QStringView kBadEndNo =
    u"終了No.を正しく入力してください。（数字のみ入力できます。)";
inline constexpr QStringView kNoBelowFive =
    u"開始No.　または　終了No.　は　５番目以降を入力してください。";
inline constexpr QStringView kStartAfterEnd =
    u"開始No.　には　終了No.　より小さい数字を入力してください。";
inline constexpr QStringView kConfirmImport =
    u"取り込みを開始します。一旦取り込みを実行したのちに元に戻すには、手動で行う必要があります。";
inline constexpr QStringView kConfirmLayoutImport =
    u"レイアウト情報の取り込みを開始します。一旦取り込みを実行したのちに元に戻すには、手動で行う必"
    u"要があります。";
inline constexpr QStringView kAskGo = u"実行してよろしいですか？";
inline constexpr QStringView kImportDone = u"取り込みが完了しました。";

// The import would lengthen the edited guest list to the row from which its end is found.
inline constexpr QStringView kRowsShort =
    u"「2.招待者一覧」シートの行は10000行目まで増やせません。取り込む範囲を狭めてください。";

// History lines: the source's file name, then these.
inline constexpr QStringView kGuestHistoryOf = u" の ";
inline constexpr QStringView kGuestHistoryTail = u" 番の招待者リストを取込みました。";
inline constexpr QStringView kLayoutHistoryTail = u" の レイアウト情報を取込みました。";

// The guest-import-only copy.
inline constexpr QStringView kCopyAlreadyMade = u"既に、「招待者取込専用ファイル」は作成済みです。";
inline constexpr QStringView kConfirmCopy = u"「招待者取込専用ファイル」を作成します。";
inline constexpr QStringView kCopyDone = u"「招待者取込専用ファイル」の作成が完了しました。";
inline constexpr QStringView kCopyNotComplete = u"次のシートを削除できませんでした。";
inline constexpr QStringView kCopySaveTail = u"　を複製して保存します。";
inline constexpr QStringView kCopySuffix = u"-招待者専用";
inline constexpr QStringView kCopyReplace = u"　は既にあります。置き換えますか？";

// The assistant's import commands around the dialogs.
// clang-format off
inline constexpr QStringView kGuestImportQuestion =
    u"　外部招待者ファイルの「3.席次入力」ｼｰﾄ　に席次を入力している場合には、\r\n"
    u"必ず、「2.招待者一覧」ｼｰﾄの「テーブルNo.」列と「座席No.」列に、テーブル番号と椅子番号が転記されているか確認してください。\r\n"
    u"\r\n"
    u"　もし、「テーブルNo.」列と「座席No.」が空白の場合には、「3.席次入力」ｼｰﾄ　には反映させることができないので、\r\n"
    u"あらかじめ「⑥集計＆チェック」を実行してください。\r\n"
    u"\r\n"
    u"招待者リスト取込み処理　を実行してよろしいですか？";
// clang-format on
inline constexpr QStringView kChooseGuestSource =
    u"招待者リストを取込みたい席次表ファイルを選択してください。";
inline constexpr QStringView kSourceOpenedLog = u"---- 招待者リスト用　ファイルオープン";
inline constexpr QStringView kAnotherGuestSource =
    u"他のファイルからも、招待者リストを読み込みますか？";
inline constexpr QStringView kSeatNumbersFollow =
    u"招待者リストが取込まれましたので、座席番号を「3.席次入力」シートのレイアウトに反映する処理を"
    u"実行します。";
inline constexpr QStringView kCheckFollows = u"集計＆チェックを実行します。";
inline constexpr QStringView kChooseLayoutSource =
    u"レイアウト情報を取込みたい席次表ファイルを選択してください。";
inline constexpr QStringView kLayoutImported =
    u"レイアウト情報が取込まれましたので、続けて、「③席次入力レイアウト」　を実行してレイアウトを"
    u"描画してください。";
inline constexpr QStringView kChooseGuestOnlySource =
    u"「招待者取込専用ファイル」作成するめの原本となる席次表ファイルを選択してください。";

} // namespace imports::texts
