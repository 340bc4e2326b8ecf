#pragma once

#include <QStringView>

// Every message and caption of the basic-information management workbook, the record browser and
// the re-creation of an event file.
namespace basicinfo::texts {

// The entry at the end of work (FrmMembersList).
inline constexpr QStringView kMembersListCaption = u"基本情報管理ファイルへの追加";
inline constexpr QStringView kMembersLead = u"基本情報と集計結果を";
inline constexpr QStringView kMembersTail = u"に登録します。";
inline constexpr QStringView kMembersReference = u"【参考】";
inline constexpr QStringView kMembersNote1 =
    u"①　基本情報管理ファイルには、お使いのＰＣで登録されたお客様の基本情報と集計結果が書き込まれま"
    u"すので、あとから、月次年次などの集計表を簡単に作成することができます。";
inline constexpr QStringView kMembersNote2 =
    u"②　複数のＰＣでお使いの場合には、それぞれのＰＣに保存されている基本情報保存ファイルを合成して"
    u"、集計してください。";
inline constexpr QStringView kMembersNote3 =
    u"③　管理IDが同じお客様の場合には、上書きします。管理ＩＤが空白の時には、新郎名・新婦名・披露宴"
    u"日（芳名１・芳名２・宴会日）が同一の時には上書きします。上記以外の時には、新規に登録します。";
inline constexpr QStringView kMembersCaution = u"【注意】";
inline constexpr QStringView kMembersRollOver =
    u"　累積で５千人を超えると新しいファイルを自動作成し、今まで使用していたファイルは今日の日付を"
    u"付加して自動的にバックアップファイルとして保存します。";
inline constexpr QStringView kOk = u"ＯＫ";
inline constexpr QStringView kInUseTail =
    u" が他で使用中か権限が無いため追加登録することができません。";
inline constexpr QStringView kInUseQuestion = u"このまま終了してもよろしいですか？";
inline constexpr QStringView kInUseRetry =
    u"「いいえ」を実行すると、ファイルを確認後にもう一度、再実行することができます。";
// A failure while the row is written: the workbook is closed unsaved and the save goes on.
inline constexpr QStringView kEntryFailed =
    u"基本情報管理ファイルへの登録中にエラーが発生したため、登録を中止しました。";

// The record browser (FrmKonreiInfoGet) and the re-creation (FrmKonreiInfoGet2).
inline constexpr QStringView kBrowserCaptionWedding = u"基本情報の取り込み　＆　一覧表示";
inline constexpr QStringView kBrowserCaptionBanquet = u"基本情報の取り込み";
inline constexpr QStringView kRecreationCaption = u"席次表ファイルの取り込み　＆　再作成";
inline constexpr QStringView kConfirmWedding =
    u"「1.ご婚礼情報」シートに書込みを行ってよろしいですか？";
inline constexpr QStringView kConfirmBanquet =
    u"「1.基本情報」シートに書込みを行ってよろしいですか？";
inline constexpr QStringView kConfirmIrreversible = u"書込みを行うと元に戻すことはできません。";
inline constexpr QStringView kConfirmCancelNote =
    u"なお、キャンセルをクリックすると書込みをキャンセルします。";
inline constexpr QStringView kHistoryHead = u"基本情報を外部ファイル【";
inline constexpr QStringView kHistoryTail = u"】から取込みました。";
inline constexpr QStringView kChooseFile = u"読込み用のファイルを選択してください。";
inline constexpr QStringView kNotSeatingPlan =
    u"ブック形式が席次表ファイルと異なるため読み込むことができません。";
inline constexpr QStringView kCheckBook = u"ブックが正しいかを確認してください。";
// The edited file chosen as its own source: re-creating it from itself would empty its list.
inline constexpr QStringView kSourceIsEditedFile =
    u"編集ファイル自身は読み込むことができません。別のファイルを選択してください。";
// The end of a re-creation, which a large event makes long: the user is told it is done.
inline constexpr QStringView kRecreationDone = u"席次表ファイルの取り込みと再作成が終了しました。";
// A re-creation stopped by a failure: what was written so far stays, no history line follows.
inline constexpr QStringView kRecreationFailed =
    u"席次表ファイルの再作成中にエラーが発生したため、処理を中断しました。";

// The guest list's protection repair.
inline constexpr QStringView kRepairQuestion = u"「2.招待者一覧」ｼｰﾄ　の保護設定を標準に戻します。";
inline constexpr QStringView kRepairConfirm = u"実行してよろしいですか？";
inline constexpr QStringView kMasterMissingOrInUse = u"マスタファイルが他で使用中か存在しません。";
inline constexpr QStringView kMasterCloseHint =
    u"使用中の場合には一旦閉じてから、再実行してください。";
inline constexpr QStringView kRepairDone = u"「2.招待者一覧」シートの保護設定を修正しました。";

// The bride-and-groom list entry (FrmMembersPut).
inline constexpr QStringView kMembersPutCaptionWedding = u"新郎新婦一覧表への追加登録";
inline constexpr QStringView kMembersPutCaptionBanquet = u"基本情報一覧表への追加登録";
inline constexpr QStringView kMembersPutFile = u"新郎新婦様一覧表ファイル名";
inline constexpr QStringView kMembersPutReadOnly =
    u" が他で使用中か権限が無いため「読み取り専用」で開いています。";
inline constexpr QStringView kMembersPutNotWritten = u"追加登録はできませんので処理を中断します。";
inline constexpr QStringView kMembersPutDiscarded = u"変更内容は無効となります。";
inline constexpr QStringView kMembersPutCancelled = u"変更内容は無効として終了します。";
inline constexpr QStringView kMembersPutGo = u"追加登録実行";
inline constexpr QStringView kMembersPutEnd = u"保存・終了";
inline constexpr QStringView kMembersPutCancel = u"キャンセル";
inline constexpr QStringView kMembersPutHistoryHead = u"新郎新婦一覧ファイル【";
inline constexpr QStringView kMembersPutHistoryTail = u"】に追加登録しました。";

// Captions of both windows.
inline constexpr QStringView kRecordNo = u"ﾚｺｰﾄﾞNo.";
inline constexpr QStringView kDirectNo = u"直接No.入力→";
inline constexpr QStringView kDecide = u"決定";
inline constexpr QStringView kManagementId = u"管理ID";
inline constexpr QStringView kAddDate = u"新規登録日";
inline constexpr QStringView kUpdateDate = u"更新日";
inline constexpr QStringView kEventKind = u"宴会分類";
inline constexpr QStringView kEventName = u"宴会名";
inline constexpr QStringView kClassification = u"集計分類";
inline constexpr QStringView kReading = u"ﾌﾘｶﾞﾅ";
inline constexpr QStringView kDate = u"年月日";
inline constexpr QStringView kWeekday = u"（曜日）六輝";
inline constexpr QStringView kStartTime = u"開始時間";
inline constexpr QStringView kHour = u"時";
inline constexpr QStringView kMinute = u"分";
inline constexpr QStringView kHall = u"式場名";
inline constexpr QStringView kVenue = u"会場名";
inline constexpr QStringView kPersonInCharge = u"担当者";
inline constexpr QStringView kSourceBasicInfo = u"取込用基本情報ファイル名";
inline constexpr QStringView kSourceSeatingPlan = u"取込用席次表ファイル名";
inline constexpr QStringView kImport = u"取込実行";
inline constexpr QStringView kBack = u"戻る";

} // namespace basicinfo::texts
