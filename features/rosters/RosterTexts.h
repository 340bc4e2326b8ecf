#pragma once

#include <QStringView>

// Every message and caption of the rosters and reports dialog and its option dialogs.
namespace rosters::texts {

inline constexpr QStringView kCaption = u"名簿・帳票の作成";
// The side heading of a roster that lists nobody.
inline constexpr QStringView kNoneListed = u"（該当するお客様はいません）";
inline constexpr QStringView kRelativesButton = u"（1.1） ご親族名簿作成　　　";
inline constexpr QStringView kReceptionButton = u"（1.2） 50音順受付名簿作成";
inline constexpr QStringView kLodgingButton = u"（1.3） ご宿泊名簿作成　　　";
inline constexpr QStringView kAllRostersButton = u"全名簿一括作成";
inline constexpr QStringView kRunningOrderButton = u"（2.1） 披露宴進行表作成　　 ";
inline constexpr QStringView kPlaceCardButton = u"(2.2) 「4.1席札(出力用)」作成";
inline constexpr QStringView kReportFilesButton = u"(2.3) 筆耕･印刷用ﾌｧｲﾙ作成";
inline constexpr QStringView kEndButton = u"終了";
inline constexpr QStringView kRostersHeading = u"《　１．名簿作成　》";
inline constexpr QStringView kReportsHeading = u"《　２．帳票作成　》";
inline constexpr QStringView kSortAdjust = u"並替え調整（分類が設定されているときに、1番目の分類の"
                                           u"名簿が空の時にはチェックして再試行してください）";

inline constexpr QStringView kDone = u"完了！！";
inline constexpr QStringView kSorting = u"ソ－ト中...";
inline constexpr QStringView kRelativesTitle = u"ご親族名簿作成処理";
inline constexpr QStringView kReceptionTitle = u"ご列席者５０音順名簿作成処理";
inline constexpr QStringView kLodgingTitle = u"宿泊名簿作成処理";
inline constexpr QStringView kExtracting = u"データ抽出中...";
inline constexpr QStringView kReceptionProgress = u"受付名簿作成中...";
inline constexpr QStringView kByRelationship = u"ご親族続柄順でソート中...";
inline constexpr QStringView kByNumber = u"招待者No.順でソート中...";
inline constexpr QStringView kByRank = u"順位列順でソート中...";
// Followed by the guest-list row and ")".
inline constexpr QStringView kListingRow = u"データ並べ替え中　(";

inline constexpr QStringView kRelativesHistoryByNumber =
    u"親族リストを【招待者No.順】で作成しました。";
inline constexpr QStringView kRelativesHistoryByRelationship =
    u"親族リストを【ご親族続柄順】で作成しました。";
inline constexpr QStringView kRelativesHistoryByRank = u"親族リストを【順位列順】で作成しました。";
inline constexpr QStringView kReceptionHistory = u"５０音順受付名簿を作成しました。";
inline constexpr QStringView kLodgingHistory = u"ご宿泊名簿を作成しました。";

inline constexpr QStringView kNotASeatingPlan =
    u"席次表作成可能なファイルではない可能性があります。";
inline constexpr QStringView kCreateAgain = u"再度、ファイルを新規作成してください。";
inline constexpr QStringView kNoEditedFile =
    u"編集ファイルが選択されていません。編集ファイルを選択してください。";

inline constexpr QStringView kCeremonyCaption = u"挙　式　日";
inline constexpr QStringView kReceptionCaption = u"披露宴日";
inline constexpr QStringView kReceptionCaptionShort = u"披露宴";

inline constexpr QStringView kPlaceCardsAdded = u"「4.1席札(出力用)」シートを　追加しました。";

inline constexpr QStringView kNoRunningOrderSheet =
    u"「13.進行表」のシートが存在しないか、シート名が「13.」のままです。";
inline constexpr QStringView kCopyFromMaster =
    u"「13.進行表」シートをマスターファイルからコピーしてよろしいですか？";
inline constexpr QStringView kMasterWithoutRunningOrder =
    u"マスタファイルにも「13.進行表」が作成されていないため、処理を中断します。";
inline constexpr QStringView kAskAdministrator = u"システム管理者に確認してください。";
inline constexpr QStringView kMasterInUse = u"マスタファイルが他で使用中なので、処理を中断します。";
inline constexpr QStringView kCloseMasterFirst =
    u"マスタファイルを閉じた後に再度実行してください。";

inline constexpr QStringView kNoPrintSheet =
    u"「3.1席次表(印刷用)」　が未作成のため、「3.1席次表(印刷用)」のコピーは行いません。";
inline constexpr QStringView kCalligraphyInUse =
    u"筆耕用ファイル（ %1 ) が既に開かれている可能性があります。";
inline constexpr QStringView kPrintingInUse =
    u"印刷用ファイル（ %1 ) が既に開かれている可能性があります。";
inline constexpr QStringView kCloseAndMakeAgain =
    u"一旦、ファイルを閉じた後、再度、ファイルを作成してください。";

// The option dialogs.
inline constexpr QStringView kRelativesOptionsCaption = u"ご親族名簿の並べ替え設定";
inline constexpr QStringView kPlaceCardOptionsCaption = u"「4.1席札（出力用）」ｼｰﾄ　設定画面";
inline constexpr QStringView kReportFilesCaption = u"筆耕用・印刷用ファイル作成処理";

inline constexpr QStringView kMincho = u"ＭＳ 明朝";

} // namespace rosters::texts
