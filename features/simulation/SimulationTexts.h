#pragma once

#include "ui/kit/WindowTexts.h"

#include <QStringView>

// The messages and status lines of the seating simulation wizard, each in one place.
namespace simulation::texts {

inline constexpr QStringView kCaption = u"席次シミュレーション　設定画面";

// Status lines of the four states and of the end of step ④.
inline constexpr QStringView kStateRead = u"●　「①招待者一覧の読込」ボタンをクリックしてください。";
inline constexpr QStringView kStateInput =
    u"●　席次順位・テーブル数・人数を入力し、「②入力＆再チェック」ボタンをクリックしてください。";
inline constexpr QStringView kStateLayout =
    u"●　「③席次表レイアウト選択・作成」ボタンをクリックしてください。";
inline constexpr QStringView kStateSeat = u"●　「④招待者の反映」ボタンをクリックしてください。";
inline constexpr QStringView kSeatingDone = u"●　招待者の反映が完了しました。　再設定を行いたいとき"
                                            u"には、「<<戻る」　をクリックしてください。";

// Step ①.
inline constexpr QStringView kNoGuests = u"「2."
                                         u"招待者一覧」に招待者情報が入力されていません。\r\n\r\n招"
                                         u"待者情報を入力したのちに実行してください。";
inline constexpr QStringView kReading = u"●　招待者情報読込処理中．．．"; // and the guest's row
inline constexpr QStringView kGroupRowsSetting = u"●　招待者情報　分類画面設定中．．．";
inline constexpr QStringView kGroomSheetMaking = u"●　2.1新郎側シート　作成中．．．";
inline constexpr QStringView kBrideSheetMaking = u"●　2.2新婦側シート　作成中．．．";
inline constexpr QStringView kFormatting = u"●　書式設定中．．．";
// Followed by the group's number.
inline constexpr QStringView kCountingGroom = u"●　招待者情報　新郎側　分類集計中．．．";
inline constexpr QStringView kCountingBride = u"●　招待者情報　新婦側　分類集計中．．．";
inline constexpr QStringView kTooManyRows = u"設定画面の上限２５行を超過しました。";
inline constexpr QStringView kTooManyEntries =
    u"グループ内の優先順位の上限個数１０件を超過しました。";
inline constexpr QStringView kStepFailed =
    u"処理中にエラーが発生しました。\r\n\r\n一旦終了して、設定内容を確認してください。";
inline constexpr QStringView kCountFailedTail = u" 番目の招待者の処理中にエラーが発生しました。\r\n"
                                                u"\r\n一旦終了して、設定内容を確認してください。";
inline constexpr QStringView kMismatchBoth =
    u"★エラー★　新郎側と新婦側の人数が不一致です。ピンク色の招待者の情報を修正後に、①招待者一覧の読"
    u"込を再実行してください。";
inline constexpr QStringView kMismatchGroom =
    u"★エラー★　新郎側の人数が不一致です。ピンク色の招待者の情報を修正後に、①招待者一覧の読込を再実"
    u"行してください。";
inline constexpr QStringView kMismatchBride =
    u"★エラー★　新婦側の人数が不一致です。ピンク色の招待者の情報を修正後に、①招待者一覧の読込を再実"
    u"行してください。";
inline constexpr QStringView kMismatchLabel =
    u"人数が不一致。グループ・優先順位を確認してください。";

// The grid's input checks.
inline constexpr QStringView kNotANumber = u"数値を正しく入力してください。";
inline constexpr QStringView kBaseRange =
    u"椅子／卓（ベース）は　２～４０の遇数　に設定してください。";
inline constexpr QStringView kOrderPositive = u"席次順位は　正の数　に設定してください。";
inline constexpr QStringView kTablesNotNegative = u"テーブル数は　０以上　に設定してください。";
inline constexpr QStringView kChairsAtLeastTwo = u"椅子/卓　の人数は２以上　に設定してください。";

// Step ②.
inline constexpr QStringView kCountNote =
    u"\r\n\r\n※グループ名と優先順位の組み合わせが正しくない時や、\r\n"
    u"　既定外のグループ名や優先順位が入力されているとエラーが発生します。";
inline constexpr QStringView kCheckMismatchBoth =
    u"★新郎側と新婦側の人数が不一致です。グループ・優先順位を確認してください。";
inline constexpr QStringView kCheckMismatchGroom =
    u"★新郎側の人数が不一致です。グループ・優先順位を確認してください。";
inline constexpr QStringView kCheckMismatchBride =
    u"★新婦側の人数が不一致です。グループ・優先順位を確認してください。";
inline constexpr QStringView kChairsShortGroom =
    u"★新郎側 の椅子の数が不足しますので確認してください。";
inline constexpr QStringView kChairsShortBride =
    u"★新婦側 の椅子の数が不足しますので確認してください。";
inline constexpr QStringView kInputErrors = u"★エラーが見つかりましたので確認してください。";

// Step ④.
inline constexpr QStringView kNoLayout =
    u"席次入力シートに席次入力レイアウトが設定されていません。\r\n\r\n席次入力レイアウトを描画した"
    u"後に実行してください。";
inline constexpr QStringView kTablesDiffer = u"テーブルの数が一致しませんので処理を中断します。";
// Followed by the guest's position on the side sheet.
inline constexpr QStringView kSeatingGroom = u"●　新郎側　招待者NO　反映中．．．";
inline constexpr QStringView kSeatingBride = u"●　新婦側　招待者NO　反映中．．．";
// Followed by the guest's row on the guest list.
inline constexpr QStringView kSeatCells = u"●　「3.席次入力」シートへの　招待者NO　反映中．．．";

} // namespace simulation::texts
