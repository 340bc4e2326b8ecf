#pragma once

// Where the dialogs of the arrangement family differ beyond their grid, their places and their
// icons: the captions of a few controls, what the save writes and how the dialog's 「3.席次入力」
// runs the generator. The defaults are the standard dialog's.

#include <QString>

namespace tableplan {

// Captions that differ between the dialogs.
struct PlanCaptions {
    QString seatInput = QStringLiteral("「3.席次入力」"); // CommandLayoutCreate2
    QString headRowsFrame = QStringLiteral("高砂（ﾒｲﾝ)"); // Frame9 of the adjustment panel
    QString stepLabel = QStringLiteral("増分");           // Label4 before the step options
    // The tips of the size frame's buttons and row height.
    bool sizeTips = false;
    // The table numbers of the grid's boxes, the counters and the seats per table with the blank
    // of the sign (" 3"), or without it ("3").
    bool numbersWithSignBlank = true;
    // The page buttons of a grid of several pages.
    QString previousPage = QStringLiteral("<<前頁");
    QString nextPage = QStringLiteral("次頁>>");
    // The fixed labels of FrameLayoutMessage while the layout is drawn.
    QString layoutMessage =
        QStringLiteral("レイアウトを描画中です！！\nしばらくお待ちください．．．");
};

// How the save labels the grid rows in row 1 of "8.ﾃｰﾌﾞﾙ属性", above their row-shift flags.
enum class RowLabelForm {
    NumberThenWord,  // " 1行": the number with the blank of its sign, then 行
    WordBlankNumber, // "行 1"
    WordNumber,      // "行1"
};

// How the dialog's save differs from the standard dialog's.
struct SaveForm {
    RowLabelForm rowLabels = RowLabelForm::NumberThenWord;
    // The maximum formula of the grid rows in N3, beside those of O3 and R3.
    bool gridRowMaximum = true;
};

// How the dialog's seat-input generation differs from the standard dialog's.
struct SeatSheetRun {
    // The head-table block 高砂 on every run; otherwise only while the head table is drawn.
    bool headTableAlways = false;
    // The banquet's captions of the guide panel and the principals' labels and counts of the
    // head-table block in banquet mode; without them the blocks keep the wedding's.
    bool banquetLabels = true;
    // The eight combination totals under the wide gift summary; without them its last column
    // gets the column total.
    bool combinationTotals = true;
    // The progress as "　テーブル描画中！　→　<table>" in C3 of "3.席次入力", screen updating on
    // after each table, in place of the progress frame and its count label.
    bool progressInTitleCell = false;
    // With seat numbers shown, a two-row table's name becomes text with its number; otherwise
    // the name's formula stays.
    bool numberAfterTwoRowName = true;
};

} // namespace tableplan
