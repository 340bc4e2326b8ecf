#pragma once

#include <QStringView>

// The messages and captions of the per-table settings, the attribute copy, the colour palettes
// and the seat-input sheet's design dialog.
namespace tabledesign::texts {

// Per-table settings -----------------------------------------------------------------------------
inline constexpr QStringView kPerTableCaption = u"テーブル形状の個別設定";
inline constexpr QStringView kSeatsAtLeastTwo = u"椅子の数は　２以上　に設定してください。";
inline constexpr QStringView kSeatsAtMostForty = u"椅子の数は　４０以下　に設定してください。";
inline constexpr QStringView kSeatsEven = u"テーブルの形状が、矩形、角まるめ、丸長　の時には、椅子"
                                          u"の総数は　偶数の値　に設定してください。";
inline constexpr QStringView kSideSeatsHalf =
    u"縦サイドの椅子の数は　総数の半分以下　に設定してください。";
inline constexpr QStringView kRoundSquare =
    u"1.丸テーブル　または　5."
    u"八角形テーブル　のときは　テーブルサイズが　Ｘ＝Ｙ　になるように設定してください。";
inline constexpr QStringView kRoundThreeMetres =
    u"1.丸テーブル　または　5."
    u"八角形テーブル　の　テーブルサイズＸが　３m　以上になっています。問題ないか確認してください。"
    u"。";
inline constexpr QStringView kAngleNotZero =
    u"回転角が　０度　ではありません。問題ないか確認してください。";
inline constexpr QStringView kWidthPositive = u"テーブルの幅は　正の数　に設定してください。";
inline constexpr QStringView kDepthPositive = u"テーブルの縦の長さは　正の数　に設定してください。";
inline constexpr QStringView kPortraitQuestion =
    u"縦長のテーブルを描画するときは、横長のテーブルを９０度回転するように設定してください。";
inline constexpr QStringView kAutoChange = u"自動変更してよろしいですか？";
inline constexpr QStringView kAngleRange = u"角度は　－３６０～３６０　に設定してください。";
inline constexpr QStringView kHeadSeats = u"高砂の人数は　２　または　４　にしてください。";
inline constexpr QStringView kSpacingXPositive =
    u"テーブルのＸ方向の間隔は　正の数　に設定してください。";
inline constexpr QStringView kSpacingYPositive =
    u"テーブルのＹ方向の間隔は　正の数　に設定してください。";
inline constexpr QStringView kErrorsFound = u"エラーが見つかりましたので修正してください。";
inline constexpr QStringView kHeadGapPositive =
    u"メインテーブルとゲストテーブルとのは間隔は　正の数に　に設定してください。";
inline constexpr QStringView kNotANumber = u"数値を正しく入力してください。";
// A page whose values cannot be stored (a count beyond the whole numbers kept).
inline constexpr QStringView kPageStoreFailed =
    u"編集対象ファイルが閉じられたか、異常が発生しましたので処理を中断します。";
inline constexpr QStringView kErrorCountFirst = u"エラーが　";
inline constexpr QStringView kErrorCountLast = u"　箇所見つかりましたので修正してください。";
inline constexpr QStringView kLandscapeHint = u"横長のテーブルの時は、横幅 を大きくしてください。";
inline constexpr QStringView kWiderThanSpacingX =
    u"テーブルの横幅がＸ方向のテーブル間隔より広い可能性があります。";
inline constexpr QStringView kTallerThanSpacingY =
    u"テーブルの縦サイズがＹ方向のテーブル間隔より広い可能性があります。";
inline constexpr QStringView kCancelQuestion = u"変更内容をキャンセルしてよろしいですか？";
inline constexpr QStringView kTakeOverQuestion[] = {
    u"「3.席次入力」シートの各テーブルに、現在入力されている招待者人数を座席数として取込みます。",
    u"",
    u"取り込みを開始してもよろしいですか？　　なお、",
    u"",
    u"【椅子の総数　=>　４以上　】",
    u"",
    u"【2.矩形テーブル、3.角まるめテーブル、4.丸長テーブル　=>　偶数　】",
    u"",
    u"になるように自動調整します。"};
inline constexpr QStringView kTakeOverDone[] = {
    u"座席数の取り込みが完了しました。なお、",
    u"",
    u"【椅子の総数　=>　４以上　】",
    u"",
    u"【2.矩形テーブル、3.角まるめテーブル、4.丸長テーブル　=>　偶数　】",
    u"",
    u"になるように自動調整しました。"};

// Attribute copy ---------------------------------------------------------------------------------
inline constexpr QStringView kCopyCaption = u"テーブル属性の複写";
inline constexpr QStringView kCopyExplanation =
    u"複写元に設定されたテーブル属性を、範囲指定したテーブルに一度にコピーすることができます。";
inline constexpr QStringView kSizeXPositive = u"テーブルのＸサイズは　正の数　に設定してください。";
inline constexpr QStringView kTopSeatsPositive = u"Ｘ側の椅子の数は　正の数　に設定してください。";
inline constexpr QStringView kTopSeatsAtMostForty =
    u"Ｘ側の椅子の数は　４０以下　に設定してください。";
inline constexpr QStringView kTotalPositive = u"椅子の総数は　正の数　に設定してください。";
inline constexpr QStringView kTotalAtMostForty = u"椅子の総数は　４０以下　に設定してください。";
inline constexpr QStringView kStartPositive = u"開始番号は　正の数　に設定してください。";
inline constexpr QStringView kEndPositive = u"終了番号は　正の数　に設定してください。";
inline constexpr QStringView kStartNotAfterEnd = u"開始番号　≦　終了番号　に設定してください。";
inline constexpr QStringView kEndBeyondTables =
    u"終了番号　がテーブル総数を越えています。終了番号　≦　テーブル総数　に設定してください。";
inline constexpr QStringView kOneSideTotal =
    u"椅子の配置が 5.上側のみ　6.下側のみ　のときは　「Ｘ側の椅子の数＝椅子の総数」 "
    u"に設定してください。";
inline constexpr QStringView kRoundNoSideSeats =
    u"1.丸ﾃｰﾌﾞﾙと　5.八角ﾃｰﾌﾞﾙのときは　縦サイドの椅子の数は　０　に設定してください。";
inline constexpr QStringView kNoSideSeatsForArrangement =
    u"椅子の配置が4.上下交互　5.上側のみ　6."
    u"下側のみ　のときは　縦サイドの椅子の数は　０　に設定してください。";
inline constexpr QStringView kCopyQuestionFirst = u"範囲指定されたテーブルの属性を変更します。";
inline constexpr QStringView kCopyQuestionLast = u"処理を実行してよろしいですか？";
inline constexpr QStringView kCopyDone = u"複写処理を完了しましたので、確認してください。";

// Colour palettes --------------------------------------------------------------------------------
inline constexpr QStringView kPaletteCaption = u"ColorNo";
inline constexpr QStringView kTablePaletteTitle = u"テーブルカラーの変更";
inline constexpr QStringView kChairPaletteTitle = u"椅子カラーの変更";
inline constexpr QStringView kPaletteHint = u"色ラベルをクリックしてください→";
inline constexpr QStringView kInvalidColorNumber = u"色番号が無効です。";

// Seat-input sheet design ------------------------------------------------------------------------
inline constexpr QStringView kDesignCaption = u"席次入力シートデザインの変更";
inline constexpr QStringView kTableCountWrong = u"テーブルの数を正しく設定してください。";
inline constexpr QStringView kChairsWrong = u"椅子の数を正しく設定してください。";
inline constexpr QStringView kChairsEven = u"椅子の数は偶数に設定してください。";
inline constexpr QStringView kChairsAtLeastTwo = u"椅子の数は２以上に設定してください。";
inline constexpr QStringView kChairsAtMostForty = u"椅子の数は４０以下に設定してください。";
inline constexpr QStringView kChairsPerTableQuestion =
    u"テーブル単位の椅子の数が変更されましたが、「5.ﾃｰﾌﾞﾙﾚｲｱｳﾄ」シートの椅子の数も変更しますか？";
inline constexpr QStringView kFontSizeWrong =
    u"フォントのサイズの値（２桁の数値）を正しく設定してください。";

} // namespace tabledesign::texts
