#pragma once

#include <QStringView>
#include <array>

// The column-width dialog's captions and messages (FrmMastSyoshikiChange for the master,
// FrmCellSyoshikiChange for the edited file), each in one place.
namespace maintenance::texts {

inline constexpr QStringView kMasterWidthsCaption =
    u"マスタメンテナンス　（１-９)　マスタファイルの列幅・書式変更";
inline constexpr QStringView kEditedWidthsCaption = u"シートの列幅・書式の変更";
inline constexpr std::array<QStringView, 3> kWidthTabs = {u"①「2.招待者一覧」の　列幅変更",
                                                          u"②　3, 4, 10シートの　列幅変更",
                                                          u"③　11, 12シートの　列幅変更"};
// The frames of the five grids, in the order they are applied, and of the seat-input sheet.
inline constexpr std::array<QStringView, 5> kWidthGridFrames = {
    u"「2.招待者一覧」　シート", u"「4.席札」　シート", u"「10.ご親族リスト」　シート",
    u"「11.受付名簿」　シート", u"「12.宿泊名簿」　シート"};
inline constexpr QStringView kSeatSheetFrame = u"「3.席次入力」　シート";
inline constexpr QStringView kColumnHeading = u"列名";
inline constexpr QStringView kItemHeading = u"項目名";
inline constexpr QStringView kWidthHeading = u"列幅";
inline constexpr QStringView kInitialHeading = u"初期値";
inline constexpr QStringView kStandardValue = u"標準値";
inline constexpr QStringView kZeroHidesNote =
    u"※１．列幅を　０　にすると、列を非表示にすることができます。";
inline constexpr QStringView kInitialNote =
    u"※２．初期値のボタンをクリックすると( )内の初期値がセットされます。";
inline constexpr QStringView kColumnWidthLabel = u"列幅";
inline constexpr QStringView kRowHeightLabel = u"行の高さ";
inline constexpr QStringView kStepLabel = u"増分";
inline constexpr QStringView kStepSmall = u"0.01";
inline constexpr QStringView kStepLarge = u"1.0";
inline constexpr QStringView kUp = u"▲";
inline constexpr QStringView kDown = u"▼";
inline constexpr QStringView kColumnWidthStart = u"2.71";
inline constexpr QStringView kRowHeightStart = u"13.25";
inline constexpr QStringView kStepNote =
    u"▲▼をクリックすると、列幅、行幅が直ちに変更されます。（　）内の値は、初期設定時の値です。";
inline constexpr QStringView kMasterApply = u"変更";
inline constexpr QStringView kEditedApply = u"実行";
inline constexpr QStringView kEditedEnd = u"終了";

// The checks of a width box; the box's text goes between "( " and " )".
inline constexpr QStringView kNegativeWidth = u"マイナスの数値は入力できません。( ";
inline constexpr QStringView kWidthOverLimit = u"入力値は１００以下に変更してください。( ";
inline constexpr QStringView kNotANumber = u"文字が入力されているか、入力値に誤りがあります。( ";
inline constexpr QStringView kQuoteEnd = u" )";

// The master's widths behind the edited file's 標準値 buttons could not be read.
inline constexpr QStringView kDefaultsUnread1 =
    u"マスタファイルの情報を取得中ですが、他で使用中か存在しません。";

} // namespace maintenance::texts
