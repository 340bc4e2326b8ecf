#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>
#include <optional>
#include <vector>

namespace tables {

// One table's attributes as the drawing and the per-table settings share them (CV to DD).
struct TableAttributes {
    QString name;
    int chairTotal = 0;
    int chairsOnShortSides = 0;
    QString shape;
    float width = 0;
    float depth = 0;
    float angle = 0;
    QString chairArrangement;
    QString tableColor = QStringLiteral("0");
    QString chairColor = QStringLiteral("0");
};

// The values of the main window's simple drawing page that the table attributes default to and
// the spacing of the drawn layout; the arrangement writes the stored spacing back into them.
struct SimpleDrawingPage {
    int shapeChoice = 0;   // TblShpA(0): 0 round, 1 rectangular
    float width = 1800;    // TextBoxTblWA
    float depth = 900;     // TextBoxTblHA
    float diameter = 1800; // TextBoxTblChokkeiWA
    float headStartY = 0;  // TextBoxTakasagoYorg
    float headGap = 0;     // TextBoxTakasagoSpYA
    float startX = 0;      // TextBoxCopyXorgA
    float spacingX = 0;    // TextBoxCopyXspA
    float spacingY = 0;    // TextBoxCopyYspA
    float headWidth = 0;   // TextBoxTakasagoW
    float headDepth = 0;   // TextBoxTakasagoH
    // The palette's default colours as the store writes them ("H" texts): guest tables and
    // chairs (TblColorNoDef, ChairColorNoDef) and the head table (TakaTblColorNo,
    // TakaChairColorNo).
    QString tableColor;
    QString chairColor;
    QString headTableColor;
    QString headChairColor;
};

// The head table and the spacing of the drawn layout (Takasago…, TblStartX, TblSpaceX/Y).
struct HeadTableAndSpacing {
    int chairs = 2;
    float width = 0;
    float depth = 0;
    QString tableColor;
    QString chairColor;
    float gap = 0;
    float startX = 0;
    float spacingX = 0;
    float spacingY = 0;
};

// What the move-or-delete dialog answers (TblMoveMode, TblMoveCancel, TblMoveLastChoice).
struct MoveFlags {
    bool movePending = false;    // a confirmed move waits for its target box
    bool cancelled = false;      // the dialog ended without a confirmed choice
    bool lastChoiceMove = false; // the last confirmed choice was a move
};

// The values that the arrangement dialogs share with the start-up, the seat-input generator,
// the block fillers and the drawing. The start-up owns one and hands it to the dialogs.
// The seat-input sheet's column width and row height as the design dialog's boxes show them
// (TextColumnWide, TextRowHight).
struct DesignedSizes {
    QString columnWidth;
    QString rowHeight;
};

struct SharedArrangement {
    static constexpr int kTableListBound = 630;

    // Settings of the start-up and the main window.
    bool banquetMode = false;
    QString defaultColumnWidth = QStringLiteral("3.50"); // SekijiCellSize(4)
    QString defaultRowHeight = QStringLiteral("13.47");  // SekijiCellSize(7)
    int nameRowsPerSeat = 1;                             // SekijiGyou
    int openMode = 0;                                    // TblPlanOpenMode: 1 formal-dinner preset
    int titleColumn = 0; // GuestColNo(4): the title column of the guest list
    int lengthUnit = 0;  // UnitNo: the unit of the drawing's lengths (0 mm, 1 cm, 2 m)

    // Set by the loading.
    int tableCount = 0;                   // TblCount(1)
    int seatsPerTable = 0;                // SeatsPerTbl(1)
    int chairsPerTable = 0;               // ChairsPerTbl
    int templateSet = 1;                  // TemplateSetNo
    int summaryWidth = 1;                 // HikiSyukeiWidth: 2 the wide gift summary
    QStringList dishSymbols;              // RyouriKigouList(1..9)
    QStringList giftSymbols;              // HikiKigouList(1..10)
    int dishFontSize = 0;                 // RyouriFontSize
    int quantityFontSize = 0;             // SuryouFontSize
    int giftFontSize = 0;                 // HikiFontSize
    int titleFontSize = 0;                // KatagakiFontSize
    bool layoutVariant = false;           // LayoutVariant
    int seatPairPitch = 5;                // SeatPairPitch
    int blockRows = 3;                    // SekijiBlockRows
    std::array<QVariant, 9> layoutParams; // LayoutParam1 to 9: loaded and kept
    bool headTableDrawn = false;          // TakasagoDraw
    float headTableStartY = 0;            // TakasagoStartY, in the drawing's unit

    SimpleDrawingPage drawingPage;
    HeadTableAndSpacing head;

    // The per-table lists, index = table number (0 to 630).
    std::vector<TableAttributes> tables = std::vector<TableAttributes>(kTableListBound + 1);
    MoveFlags move;

    // The drawing's counters (TblDrowCnt, ChairDrowCnt, GrpCopyCnt).
    int tablesDrawn = 0;
    int chairsDrawn = 0;
    int groupCopies = 0;
    int seatNumbersShown = 0; // SeatNoDisp

    // The sizes the design dialog decided, returned to the arrangement dialog that opened it;
    // empty when it was cancelled.
    std::optional<DesignedSizes> designedSizes;
};

} // namespace tables
