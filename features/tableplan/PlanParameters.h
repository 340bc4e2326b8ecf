#pragma once

#include "ui/kit/Prompt.h"
#include "workbook/tables/ArrangementGrid.h"
#include "workbook/tables/TableStore.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace tableplan {

// Where the grid's controls stand, in twips.
struct GridTwips {
    int boxWidth = 830;
    int boxHeight = 450;
    int firstLeft = 720;   // the left edge of grid column 1
    int columnPitch = 825; // neighbouring boxes overlap by 5 twips
    int rowShift = 415;    // half a box: a shifted row's boxes stand this much further right
    std::vector<int> rowTops{420,  855,  1290, 1725, 2160, 2595, 3030, 3465,
                             3900, 4335, 4770, 5220, 5655, 6090, 6525};
    int rowButtonLeft = 45;
    int rowButtonWidth = 600;
    int rowButtonHeight = 330;
    int headBoxTop = 9705; // the head-table box lies below the visible area
    int windowWidth = 9000;
    int windowHeight = 8950; // room for the caption of the frame "列幅・行の調整"
    int parkedLeft = 9855;   // panels hidden beyond the window's right edge
};

// What End does once the arrangement is saved or restored.
enum class DialogExit {
    ReleaseAndCloseOpener, // release both workbooks, unload the dialog and its opener
    ReleaseOnly,           // release both workbooks and unload the dialog
};

// The commands a dialog of the family offers; those it lacks have no button.
struct PlanCommands {
    bool recover = true;
    bool allClear = true;
    bool tableLayout = true; // 「5.ﾃｰﾌﾞﾙﾚｲｱｳﾄ」
    bool seatInput = true;   // 「3.席次入力」
    bool perTable = true;    // ﾃｰﾌﾞﾙ個別設定
    bool design = true;      // 席次ﾃﾞｻﾞｲﾝ変更
    bool spacing = true;     // ﾃｰﾌﾞﾙ間隔等
    bool formCycle = true;   // the arrangement-form button
    bool sizes = true;       // the frame of column width and row height
};

// The variation points of the arrangement dialogs: the standard dialog is one parameter set, and
// the large-grid, simulation, 27-column and seat-named dialogs are others.
struct PlanParameters {
    QString formName = QStringLiteral("FrmTblPlan1V4");
    QString caption = QStringLiteral("テーブルの配置設定");
    GridShape grid; // columns, rows and the table bound (135, 625, 630)
    int pages = 1;  // grid pages side by side
    GridTwips twips;
    StoreShape store; // the last table row, the backup below it, the row-flag columns
    // The columns of "3.席次入力" whose width the size buttons set (the large grid passes IV).
    QString seatSheetColumns = QStringLiteral("C:IV");
    DialogExit exit = DialogExit::ReleaseAndCloseOpener;
    // The buttons that long commands switch off (CmdEnabledOff); End only switches on.
    QStringList busyButtons;
    PlanCommands commands;
    QString headBoxText = QStringLiteral("高砂");
    ui::Icon refusalIcon = ui::Icon::Exclamation;
    ui::Icon informationIcon = ui::Icon::Information;
    // The label into which the drawing writes the number of tables still to draw.
    QString progressTarget = QStringLiteral("LabelDispTblDrawCnt");
};

// FrmTblPlan1V4: 9 × 15 boxes, tables up to 135.
PlanParameters standardPlan();

} // namespace tableplan
