#pragma once

#include <QStringView>

// Master maintenance's messages and captions, each in one place.
namespace maintenance::texts {

// The menu.
inline constexpr QStringView kMenuCaption = u"マスタメンテナンス処理";
inline constexpr QStringView kGroup1Heading = u"< １．マスタファイル(Org)に対する変更 >";
inline constexpr QStringView kGroup2Heading = u"< ２．編集対象ファイルに対する変更 >";
inline constexpr QStringView kFrameBanquet = u"宴会・バンケット用マスタファイル";
inline constexpr QStringView kFrameWedding = u"婚礼用マスタファイル";
inline constexpr QStringView kItemDishes = u"（1-1） 料理記号の変更　　　　　　　";
inline constexpr QStringView kItemGifts = u"（1-2） 引出物記号の変更　　　　　　";
inline constexpr QStringView kItemVenues = u"（1-3） 式場名の変更　　　　　　　　";
inline constexpr QStringView kItemDates = u"（1-4） 日付・フリガナ等の設定変更　";
inline constexpr QStringView kItemOldMaster = u"（1-5） 旧バージョンからのマスタ取込";
inline constexpr QStringView kItemEnvironment = u"（1-6） 環境設定ファイルの変更　　　";
inline constexpr QStringView kItemGuestRows = u"（1-7） 「2.招待者一覧」の行追加/削除";
inline constexpr QStringView kItemHistory = u"（2-1） 変更履歴の消去や非表示設定　";
inline constexpr QStringView kItemMasterIntoEdited = u"（2-2） 編集対象ファイルのマスタ変更　";
inline constexpr QStringView kItemColumnWidths = u"（9-1） マスタファイルの列幅変更　　";
inline constexpr QStringView kItemCustomise = u"（9-2） カスタマイズ設定　　　　　　";
inline constexpr QStringView kEnd = u"終了";
// An item of a higher rights level asked for by a user without those rights.
inline constexpr QStringView kNoRights = u"この処理を実行する権限がありません。";

// The end of the menu when a changed master must reach the served folder: lines 1 and 3 to 6,
// the master's name between kMustCopyLine2 and kMustCopyLine3.
inline constexpr QStringView kMustCopyLine1 = u"席次表マスタファイルが変更されました。";
inline constexpr QStringView kMustCopyLine2 =
    u"変更されたクライアントＰＣ上の席次表マスタファイル【　";
inline constexpr QStringView kMustCopyLine3 = u"　】を";
inline constexpr QStringView kMustCopyLine4 = u"サーバまたは新しいパスにコピーする必要があります。"
                                              u"プログラムを一旦終了して、再起動してください。";
inline constexpr QStringView kMustCopyLine5 =
    u"【注意!!"
    u"】再起動するまで、他のクライアントＰＣでは変更された席次表マスタファイルは利用できません。";

// Items on the edited file when none is open.
inline constexpr QStringView kNoEditedFile1 =
    u"編集ファイルが開かれていませんので、処理を中断します。";
inline constexpr QStringView kNoEditedFile2 = u"編集ファイルを選択した後に、再実行してください。";

// The master cannot be opened.
inline constexpr QStringView kMasterInUse1 = u"マスタファイルが他で使用中か存在しません。";
inline constexpr QStringView kMasterInUse2 =
    u"使用中の場合には一旦閉じてから、再実行してください。";

// The editors' failures.
inline constexpr QStringView kUnexpected = u"予期せぬエラーが発生しましたので処理を中断します。";
inline constexpr QStringView kUnexpectedNoStop =
    u"予期せぬエラーが発生しましたので処理を中断します";
inline constexpr QStringView kMasterClosed = u"マスタファイルが閉じられたか、異常が発生しました。";
inline constexpr QStringView kStartAgain = u"処理を中断しますので、最初からやり直してください。";
inline constexpr QStringView kEnvironmentClosed = u"環境設定ファイルが閉じられています。";
inline constexpr QStringView kEnvironmentRestart = u"プログラムを終了して再実行してください。";

// The editors' end and cancel.
inline constexpr QStringView kSaveQuestion1 = u"変更内容をマスタファイルに保存しますか？";
inline constexpr QStringView kSaveQuestion2 = u"「キャンセル」を押すと変更内容は破棄されます。";
inline constexpr QStringView kCancelQuestion =
    u"「キャンセル」を押すと変更内容は破棄されますがＯＫですか？";
inline constexpr QStringView kSaveEnd = u"保存・終了";
inline constexpr QStringView kCancel = u"ｷｬﾝｾﾙ";
inline constexpr QStringView kChange = u"変更";

// The symbol editors.
inline constexpr QStringView kVenueCaption = u"マスタメンテナンス　（１-３）式場名の変更";
inline constexpr QStringView kDishCaption = u"マスタメンテナンス　（１-１）料理記号の変更";
inline constexpr QStringView kGiftCaption = u"マスタメンテナンス　（１-２）引出物記号の変更";
inline constexpr QStringView kVenueFrame = u"式場名　（３０まで登録可）";
inline constexpr QStringView kDishFrame = u"料理分類記号";
inline constexpr QStringView kGiftFrame = u"引出物分類記号";
inline constexpr QStringView kGuideFrame = u"入力ガイダンス";
inline constexpr QStringView kAutoGuideFrame = u"組合せ表の商品名自動セット機能";
inline constexpr QStringView kBefore = u"（変更前）";
inline constexpr QStringView kAfter = u"（変更後）";
inline constexpr QStringView kArrow = u"→";
inline constexpr QStringView kDownArrow = u"↓";
inline constexpr QStringView kSymbolHeading = u"（記号）";
inline constexpr QStringView kNameHeading = u"（記号名称）";
inline constexpr QStringView kPaging = u"ページ切替";
inline constexpr QStringView kNotUsed = u"使用しない";
inline constexpr QStringView kUsed = u"使用する";
inline constexpr QStringView kVenueQuestion = u"式場名を変更してもよろしいですか？";
inline constexpr QStringView kDishQuestion =
    u"料理分類記号と入力ガイダンスを変更してもよろしいですか？";
inline constexpr QStringView kGiftQuestion =
    u"引出物分類記号と入力ガイダンスを変更してもよろしいですか？";
inline constexpr QStringView kVenueNote =
    u"変更ボタンをクリックすると、入力した変更内容がマスタファイルのテーブルに反映されます。　　　"
    u"ただし、「保存・終了」実行時に破棄すると変更内容はキャンセルされます。";
inline constexpr QStringView kDishNote =
    u"変更ボタンをクリックすると、入力した変更内容がマスタファイルのテーブルに反映されます。　ただ"
    u"し、「保存・終了」実行時に破棄すると変更内容はキャンセルされます。";
inline constexpr QStringView kGiftNote =
    u"変更ボタンをクリックすると、入力した変更内容がマスタファイルのテーブルに反映されます。　　　"
    u"ただし、「保存・終了」実行時に破棄すると変更内容はキャンセルされます。";
inline constexpr QStringView kExistingFilesNote =
    u"※本機能では、既に作成済みのお客様のファイルには反映　　されないので、ご注意ください。";
inline constexpr QStringView kGiftExistingFilesNote =
    u"※本機能では、既に作成済みのお客様のファイルには反映されないので、ご注意ください。";
// The cells that older masters lack.
inline constexpr QStringView kFontSizeLabel = u"ﾌｫﾝﾄｻｲｽﾞ";
inline constexpr QStringView kGiftGuideLabel = u"引出物ｶﾞｲﾀﾞﾝｽ";
inline constexpr QStringView kAutoSetLabel = u"組合せ表自動ｾｯﾄ";
inline constexpr QStringView kAutoGuideList = u"使用しない,使用する";
inline constexpr QStringView kAutoGuideInputTitle = u"引出物ガイダンス自動セット機能";
inline constexpr QStringView kGiftSetCount = u"=COUNTA(R[2]C[-1]:R[11]C[5])";
inline constexpr QStringView kDishInputTitle = u"料理";
inline constexpr QStringView kGiftInputTitle = u"引出物";
inline constexpr QStringView kDishColumnLabel = u"「2.招待者一覧」料理の列No";
inline constexpr QStringView kGiftColumnLabel = u"「2.招待者一覧」引出物の列No";
inline constexpr QStringView kVenueListSource = u"=式場名リスト";
// Refusals before anything is written.
inline constexpr QStringView kNoSymbolColumn =
    u"「2.招待者一覧」の見出しから料理・引出物の列を判別できないため、変更できません。";
inline constexpr QStringView kCommaInSymbol = u"記号に「,」（カンマ）は使用できません。";
inline constexpr QStringView kListTooLong =
    u"記号の合計が長すぎるため、ドロップダウンリストに設定できません。記号を短くしてください。";
inline constexpr QStringView kGuideTooLong =
    u"入力ガイダンスが長すぎます。255文字以内で入力してください。";

// The comparison windows (1-5) and (2-2).
inline constexpr QStringView kOldMasterCaption =
    u"マスタメンテナンス　（１-５）旧バージョンからのマスタ取込";
inline constexpr QStringView kEditedCaption =
    u"マスタメンテナンス　（２-２）編集対象ファイルの情報変更";
inline constexpr QStringView kOldSide = u"（旧ﾊﾞｰｼﾞｮﾝ）";
inline constexpr QStringView kNewSide = u"（NEWﾊﾞｰｼﾞｮﾝ）";
inline constexpr QStringView kNewShort = u"（NEW）";
inline constexpr QStringView kMasterFileSide = u"（マスタファイル）";
inline constexpr QStringView kEditedFileSide = u"（編集対象ファイル）";
inline constexpr QStringView kMasterShort = u"（マスタ）";
inline constexpr QStringView kEditedShort = u"（編集ﾌｧｲﾙ）";
inline constexpr QStringView kDishGroup = u"①料理記号";
inline constexpr QStringView kGiftGroup = u"②引出物記号";
inline constexpr QStringView kVenueGroup = u"③式場名　（３０まで登録可）";
inline constexpr QStringView kCopyDishes = u"料理のみコピー";
inline constexpr QStringView kCopyGifts = u"引出物のみコピー";
inline constexpr QStringView kCopyVenues = u"式場名のみコピー";
inline constexpr QStringView kRestore = u"戻す";
inline constexpr QStringView kChangeAll = u"記号・式場名変更";
inline constexpr QStringView kCopyAll = u"全情報変更";
inline constexpr QStringView kOldMasterNote =
    u"「記号・式場名変更」「全情報変更」ボタンをクリックすると、該当する情報が新バージョンのマスタ"
    u"ファイルに反映されます。"
    u"　　　ただし、「保存・終了」実行時に破棄すると変更内容はキャンセルされます。";
inline constexpr QStringView kOldMasterWarning =
    u"※本機能では、既に作成済みのお客様のファイルには反映されないので、ご注意ください。";
inline constexpr QStringView kEditedNote1 =
    u"「記号・式場名変更」ボタンをクリックすると、料理・引出物・式場の変更内容のみが編集対象ファイ"
    u"ルのテーブルに反映されます。";
inline constexpr QStringView kEditedNote2 =
    u"「全情報変更」ボタンをクリックすると、「6.式場・料理他」他ｼｰﾄの全情報が変更されます。";
inline constexpr QStringView kRedrawFrame = u"【注意！！】";
inline constexpr QStringView kRedraw1 =
    u"料理記号または引出物記号が変更されましたので、「3.席次入力」シートの再描画が必要です。";
inline constexpr QStringView kRedraw2 =
    u"マスタメンテナンスを終了した後、メイン画面から　　「③席次入力レイアウトの設定」を実行して、"
    u"　　　　「3.席次入力」シートのレイアウトを再描画してください。";
inline constexpr QStringView kRedraw3 =
    u"再描画するまでは、料理記号・引出物記号の変更がレイアウトに反映されません。";
inline constexpr QStringView kConfirm = u"確認";
// The comparison windows' questions and messages.
inline constexpr QStringView kOldChange1 =
    u"変更内容を新バージョンのマスタファイルに書き込みます。";
inline constexpr QStringView kOldChange2 =
    u"変更を実行すると元に戻すには再度、変更処理を行う必要があります";
inline constexpr QStringView kEditedChange1 = u"変更内容を編集ファイルに書き込みます。";
inline constexpr QStringView kEditedChange2 =
    u"変更を実行すると元に戻すには再度、変更処理を行う必要があります。";
inline constexpr QStringView kChange3 = u"変更処理を実行してよろしいですか？";
inline constexpr QStringView kNotTakenOver1 = u"Ⅳ．ご親族続柄テーブル";
inline constexpr QStringView kNotTakenOver2 = u"Ⅴ．テーブル名（群1～群5）";
inline constexpr QStringView kNotTakenOver3 = u"Ⅶ．締日設定と日付書式";
inline constexpr QStringView kNotTakenOver4 = u"Ⅷ．席札シートの印刷書式設定値";
inline constexpr QStringView kNotTakenOver5 = u"Ⅸ．その他（媒妁表記＆タイトル名）";
inline constexpr QStringView kOldCopyByHand = u"の設定値は手動でコピーしてください。";
inline constexpr QStringView kEditedCopyByHand =
    u"の設定値は手動でコピーするか、「全情報変更」を実行してください。";
inline constexpr QStringView kCopyAll1 =
    u"全情報変更を実行すると、「6."
    u"式場・料理他」シートのテーブル名称・続柄名などの全ての情報が置き換わります。";
inline constexpr QStringView kCopyAll2 =
    u"元に戻すには、ファイルを保存しないで変更を破棄し、再度ファイルを開く必要があります。";
inline constexpr QStringView kCopyAll3 = u"全情報変更を実行してよろしいですか？";
inline constexpr QStringView kEditedClosed = u"編集ファイルが閉じられたか、異常が発生しました。";
inline constexpr QStringView kEditStartAgain =
    u"編集を中断しますので、最初からやり直してください。";
inline constexpr QStringView kOldMasterNotOpen =
    u"旧バージョン　マスタファイルが開かれていませんので処理を中断します。";
inline constexpr QStringView kEditedNotOpen =
    u"編集ファイルが開かれていませんので処理を中断します。";
// The older master's choice.
inline constexpr QStringView kOldReadCaption = u"旧マスタファイル読込";
inline constexpr QStringView kOldReading = u"旧マスタファイル読み込み中...";
inline constexpr QStringView kOldReadTitle = u"旧マスタファイルの読込";
inline constexpr QStringView kExcelFiles = u"Excelファイル";

// The environment settings.
inline constexpr QStringView kEnvCaption = u"マスタメンテナンス　（１-６）環境設定ファイルの変更";
inline constexpr QStringView kFolderFrame = u"１．フォルダーの設定";
inline constexpr QStringView kIniFolderCaption = u"①【環境設定ファイルの保存場所】";
inline constexpr QStringView kPathCaption = u"パス：";
inline constexpr QStringView kNameCaption = u"名称：";
inline constexpr QStringView kMasterNameCaption = u"②【席次表マスタファイル名】　　初期値：";
inline constexpr QStringView kEditFolderCaption = u"③【編集済　席次表ファイルの保存場所】";
inline constexpr QStringView kBrowse = u"参照";
inline constexpr QStringView kFolderTip =
    u"パスを変更するときは右の「参照」ボタンをクリックしてください。";
inline constexpr QStringView kNameTip =
    u"ファイル名を直接入力することも「参照」ボタンをクリックして変更することも可能です。";
inline constexpr QStringView kDefaults = u"初期設定値に戻す";
inline constexpr QStringView kDefaultsTip = u"インストール時の環境設定に戻します。";
inline constexpr QStringView kHideFrame = u"２．配布シートの非表示設定";
inline constexpr QStringView kPasswordFrame = u"３．メンテ用パスワードの設定";
inline constexpr QStringView kShow = u"確認";
inline constexpr QStringView kMask = u"非表示";
inline constexpr QStringView kStartModeFrame = u"４．起動時の初期モード";
inline constexpr QStringView kBanquetMode = u"宴会モード";
inline constexpr QStringView kWeddingMode = u"婚礼モード";
inline constexpr QStringView kSaveFormatFrame = u"５．席次表ファイルの初期保存形式";
inline constexpr QStringView kFormatDefault = u"0：既定モード";
inline constexpr QStringView kFormat2003 = u"1：Excel2003形式";
inline constexpr QStringView kFormatXlsx = u"2：.ｘｌｓｘ　形式";
// The copy-and-restart message: the workbook names go between the lines.
inline constexpr QStringView kEnvChanged1 =
    u"環境設定のパスまたは席次表マスタファイルが変更されました。";
inline constexpr QStringView kEnvChanged2 = u"変更されたクライアントＰＣ上の環境設定ファイル【　";
inline constexpr QStringView kEnvChanged3 = u"　】と席次表マスタファイル【　";
inline constexpr QStringView kEnvChanged4 = u"　】を";
inline constexpr QStringView kEnvChanged5 =
    u"新しいパスにコピーする必要があります。プログラムを一旦終了して、再起動してください。";
inline constexpr QStringView kEnvChanged6 = u"【最重要!!】 変更後の環境設定ファイル名は【　";
inline constexpr QStringView kEnvChanged7 = u"　】の名称で必ずコピーしてください。";
inline constexpr QStringView kEnvChanged8 = u"【注意!!】再起動するまで、変更内容は反映されません。";

// The folder and file picker.
inline constexpr QStringView kPickerIniFolder = u"《 ①環境設定ファイルの保存フォルダーの変更 》";
inline constexpr QStringView kPickerMaster = u"《 ②席次表マスタファイル名の変更 》";
inline constexpr QStringView kPickerEditFolder =
    u"《 ③編集済　席次表ファイルの保存フォルダーの変更 》";
inline constexpr QStringView kPickerCaption = u"フォルダーの参照";
inline constexpr QStringView kPickerDrive = u"ドライブ名：";
inline constexpr QStringView kPickerFolders = u"<フォルダー一覧>";
inline constexpr QStringView kPickerFoldersTip = u"ﾌｫﾙﾀﾞｰ名をﾀﾞﾌﾞﾙｸﾘｯｸするとｻﾌﾞﾌｫﾙﾀﾞｰが開きます。";
inline constexpr QStringView kPickerFiles = u"<ファイル一覧>";
inline constexpr QStringView kPickerPathName = u"パス名：";
inline constexpr QStringView kPickerFileName = u"ﾌｧｲﾙ名：";
inline constexpr QStringView kPickerFolderMessage =
    u"変更後のドライブとフォルダーを選択してください。";
inline constexpr QStringView kPickerMasterMessage = u"変更後のマスタファイルを選択してください。";
inline constexpr QStringView kPickerNetwork = u"ネットワークに接続";
inline constexpr QStringView kPickerNetworkTip = u"ﾈｯﾄﾜｰｸ上のﾌｫﾙﾀﾞｰと接続できます。";
inline constexpr QStringView kPickerAdopt = u"採用";
inline constexpr QStringView kPickExcelFile = u"ＥＸＣＥＬファイルを選択してください。";
inline constexpr QStringView kPickMaster1 = u"席次表マスタファイル 【　";
inline constexpr QStringView kPickMaster2 = u" 】 を選択してください。";
inline constexpr QStringView kFolderUnusable =
    u"指定されたフォルダーが存在しないか、書き込みできません。";
inline constexpr QStringView kMasterNameUnusable =
    u"席次表マスタファイル名には、フォルダーを含まないＥＸＣＥＬファイル名を指定してください。";

} // namespace maintenance::texts
