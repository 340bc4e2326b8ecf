#pragma once

#include "features/tableplan/PlanDifferences.h"
#include "ui/kit/Prompt.h"
#include "workbook/tables/ArrangementGrid.h"
#include "workbook/tables/TableStore.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace tableplan {

// A place of a control in twips; a negative coordinate keeps the control's own.
struct TwipsPlace {
    int left = -1;
    int top = -1;
};

// Where the grid's controls stand, in twips.
struct GridTwips {
    int boxWidth = 830;
    int boxHeight = 450;
    int firstLeft = 720;   // the left edge of grid column 1
    int columnPitch = 825; // neighbouring boxes overlap by 5 twips
    // The left edges of the grid columns where they are not evenly pitched; empty: the pitch.
    std::vector<int> columnLefts;
    int rowShift = 415; // half a box: a shifted row's boxes stand this much further right
    std::vector<int> rowTops{420,  855,  1290, 1725, 2160, 2595, 3030, 3465,
                             3900, 4335, 4770, 5220, 5655, 6090, 6525};
    int rowButtonLeft = 45;
    int rowButtonWidth = 600;
    int rowButtonHeight = 330;
    // The tops of the row buttons where they do not stand 60 twips below their rows' tops.
    std::vector<int> rowButtonTops;
    int headBoxLeft = 720;
    int headBoxTop = 9705; // the head-table box lies below the visible area
    int headBoxWidth = 830;
    int headBoxHeight = 450;
    int windowWidth = 9000;
    int windowHeight = 8950; // room for the caption of the frame "列幅・行の調整"
    int parkedLeft = 9855;   // panels hidden beyond the window's right edge
    int rowFlagsLeft = 9855; // the row-shift flags TextIndex(r), outside the visible area
    // The commands, the head-table switch and the size frame stand in the frame FrameCommand at
    // this top; 0 lays them on the window itself, as they were designed there.
    int commandFrameTop = 0;

    int columnLeft(int column) const {
        return columnLefts.empty() ? firstLeft + columnPitch * (column - 1)
                                   : columnLefts.at(std::size_t(column - 1));
    }
    int rowButtonTop(int row) const {
        return rowButtonTops.empty() ? rowTops.at(std::size_t(row - 1)) + 60
                                     : rowButtonTops.at(std::size_t(row - 1));
    }
};

// Where the panels and the waiting frames go when they are shown and hidden.
struct PanelPlaces {
    TwipsPlace linkShown{5100, 4500};                // FrameRenketsu by 連結
    std::vector<TwipsPlace> linkCycle{{5100, 500},   // CommandRenketsuMove: ↑
                                      {800, 500},    // ←
                                      {800, 4500},   // ↓
                                      {5100, 4500}}; // →
    TwipsPlace linkParked{9855, -1};                 // beyond the right edge
    TwipsPlace insertShown{5000, 500};
    TwipsPlace insertParked{9855, -1};
    TwipsPlace adjustShown{810, 3735};         // 部分変更
    TwipsPlace adjustParked{9540, 5400};       // 閉じる
    TwipsPlace savingMessage{2900, 4000};      // FrameMessage as End saves
    TwipsPlace layoutMessageShown{2900, 4000}; // FrameLayoutMessage while work is drawn
    TwipsPlace layoutMessageHidden{9630, 4000};
};

// A window whose height follows the screen and whose width a button switches (CommandWidth).
struct ScreenSizing {
    bool enabled = false;
    int shortScreenPixels = 900; // screens of this height or less get the short window
    int tallHeight = 12800;
    int shortHeight = 10800;
    int shortCommandFrameTop = 8820;
    int firstHiddenRow = 21; // the short window hides the grid rows from this one on
    int wideWidth = 19000;
    int narrowWidth = 10100;
    int wideLeft = 50;
};

// The icons of the questions and messages that differ between the dialogs of the family.
struct PlanIcons {
    ui::Icon movePending = ui::Icon::Information;    // a click on a table while a move is pending
    ui::Icon seatSheetStart = ui::Icon::Information; // the start question of 「3.席次入力」
    ui::Icon layoutStart = ui::Icon::Information; // the start question of 「5.ﾃｰﾌﾞﾙﾚｲｱｳﾄ」
    ui::Icon sizeDefaults = ui::Icon::Exclamation; // 初期値 of the size frame
    ui::Icon layoutOffer = ui::Icon::Information; // 「5.ﾃｰﾌﾞﾙﾚｲｱｳﾄ」 offered after 「3.席次入力」
};

// What End does once the arrangement is saved or restored.
enum class DialogExit {
    ReleaseAndCloseOpener, // release both workbooks, unload the dialog and its opener
    ReleaseOnly,           // release both workbooks and unload the dialog
    // The simulation's "次へ" (save, release, unload, open the ranking window) and
    // "ｷｬﾝｾﾙ・戻る" (restore, save, unload); both close the opener.
    NextOrCancel,
};

// What the seat-input generator does once the sheet is built.
enum class SeatSheetEnding {
    OfferLayout, // asks whether to draw the table layout now
    NextHint,    // tells that 「次へ」 leads on to the layout's drawing settings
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
    bool link = true;        // 連結: the link panel's button
};

// The variation points of the arrangement dialogs: the standard dialog is one parameter set, and
// the large-grid, simulation, 27-column and seat-named dialogs are others.
struct PlanParameters {
    QString formName = QStringLiteral("FrmTblPlan1V4");
    QString caption = QStringLiteral("テーブルの配置設定");
    tables::GridShape grid; // columns, rows and the table bound (135, 625, 630)
    int pages = 1;          // grid pages side by side
    GridTwips twips;
    tables::StoreShape store; // the last table row, the backup below it, the row-flag columns
    // The name of the frame "列幅・行の調整" of the size buttons.
    QString sizeFrameName = QStringLiteral("Frame5");
    // The columns of "3.席次入力" whose width the size buttons set (the large grid passes IV).
    QString seatSheetColumns = QStringLiteral("C:IV");
    DialogExit exit = DialogExit::ReleaseAndCloseOpener;
    // The buttons that long commands switch off (CmdEnabledOff); End only switches on.
    QStringList busyButtons;
    PlanCommands commands;
    QString headBoxText = QStringLiteral("高砂");
    ui::Icon refusalIcon = ui::Icon::Exclamation;
    ui::Icon informationIcon = ui::Icon::Information;
    PlanIcons icons;
    PanelPlaces panels;
    ScreenSizing screen;
    // The place-card page of two-seat tables takes fixed margins rather than its settings row.
    bool fixedTwoSeatCardPage = true;
    // The clear command runs with manual calculation and leaves it automatic.
    bool manualCalculationInClear = false;
    // The clear command empties "4.席札" from A5 to the sheet's last used cell; otherwise columns
    // A to M down to ten rows below the last card of column G.
    bool cardsClearedToLastCell = false;
    // The label into which the drawing writes the number of tables still to draw.
    QString progressTarget = QStringLiteral("LabelDispTblDrawCnt");
    // The head-table option CheckTakasago (DC1/DC2 of "8.ﾃｰﾌﾞﾙ属性"); a dialog without it reads
    // and writes neither cell, and its layout command and generator always draw the head table.
    bool headTableOption = true;
    // With seat numbers shown, the layout command has the chairs' captions re-applied.
    bool chairCaptionsAfterLayout = true;
    PlanCaptions captions;
    SaveForm saveForm;
    SeatSheetRun seatSheetRun;
    // The caption of CommandEnd, and whether the busy switch keeps it off while no table is
    // placed (it is then off from a loading without tables until a command ends with tables).
    QString endCaption = QStringLiteral("終了");
    bool endNeedsTables = false;
    SeatSheetEnding seatSheetEnding = SeatSheetEnding::OfferLayout;
    // The first activation after the simulation imported a layout builds "3.席次入力" unasked.
    bool generateAfterImport = false;
    // The form button writes the row flags at once; false leaves them to the save.
    bool formWritesRowFlags = true;
    // The shape default keeps a vertical link of two-seat tables round.
    bool twoSeatDownLinkRound = true;
    // Insert mode switched off by its check box sets an empty or "0" insert number to "1".
    bool insertOffResetsNumber = true;
};

// FrmTblPlan1V4: 9 × 15 boxes, tables up to 135.
PlanParameters standardPlan();
// FrmTblPlan1V4_2007: 25 × 25 boxes, tables up to 625, a window sized to the screen.
PlanParameters largeGridPlan();
// FrmTblPlan1: the older dialog, loaded hidden, without the head-table option.
PlanParameters olderPlan();
// FrmTblSimSekijiV4: the standard grid as the seating simulation uses it, left by "次へ" or
// "ｷｬﾝｾﾙ・戻る" (SimulationPlan.cpp).
PlanParameters simulationPlan();
// FrmTblPlan1Y27: three pages of 9 × 15 boxes, tables up to 630, page sheets (ThreePagePlan.cpp).
PlanParameters threePagePlan();
// FrmTblPlan2: the formal dinner's 9 × 15 cells, odd rows 405 twips right, single tables only.
PlanParameters formalDinnerPlan();

} // namespace tableplan
