#pragma once

#include "features/layout/Colors.h"
#include "features/layout/Placement.h"
#include "features/layout/TableShapes.h"
#include "features/layout/Units.h"

#include <QString>
#include <vector>

// What a drawing reads: the two drawing pages of the main window as plain values (in the unit
// chosen there), the installation's settings, and the seating chart's stored tables.
namespace layout {

// The simple page (drawing set A): the head table and a batch of guest tables.
struct SimplePage {
    int chairsPerTable = 8;                // TextBoxTblMenA
    TableShape shape = TableShape::Round;  // ComboBoxTblShpA: round or rectangle
    int chairOrder = 0;                    // ComboBoxChairArrA
    Placement placement = Placement::Rows; // ComboBoxCopyArrA
    float diameter = 1800;                 // TextBoxTblChokkeiWA
    float width = 1800;                    // TextBoxTblWA
    float depth = 900;                     // TextBoxTblHA
    float angle = 0;                       // TextBoxTblRA
    float startX = 2000;                   // TextBoxCopyXorgA: centre X of the first guest table
    float columnPitch = 2800;              // TextBoxCopyXspA
    float rowPitch = 2800;                 // TextBoxCopyYspA
    int columns = 3;                       // TextBoxCopyXcntA
    int rows = 3;                          // TextBoxCopyYcntA
    int tables = 9;                        // TextBoxCopyTblcntA
    float headWidth = 3600;                // TextBoxTakasagoW
    float headDepth = 900;                 // TextBoxTakasagoH
    float headChairWidth = 450;            // TextBoxTakasagoChairW
    float headChairDepth = 450;            // TextBoxTakasagoChairH
    float headCentreX = 5000;              // TextBoxTakasagoXorg
    float headCentreY = 1000;              // TextBoxTakasagoYorg
    float headGap = 1000;                  // TextBoxTakasagoSpYA: head table to the first guest row
    int headChairs = 2;                    // the head table's chairs
};

// The general-purpose page (drawing set B), which also gives the seating chart its chair size,
// chair shape and colour numbers.
struct GeneralPage {
    int chairsPerTable = 8;                // TextBoxTblMenB
    int sideChairs = 0;                    // TextBoxRectTopB
    int endChairs = 0;                     // TextBoxRectRightB
    TableShape shape = TableShape::Round;  // ComboBoxTblShpB
    int chairOrder = 0;                    // ComboBoxChairArrB
    Placement placement = Placement::Rows; // ComboBoxCopyArrB
    ChairShape chairShape = ChairShape::Circle;
    float diameter = 1800;    // TextBoxTblChokkeiWB
    float width = 1800;       // TextBoxTblWB
    float depth = 900;        // TextBoxTblHB
    float angle = 0;          // TextBoxTblRB
    float startX = 2000;      // TextBoxCopyXorgB
    float startY = 2000;      // TextBoxCopyYorgB
    float columnPitch = 2800; // TextBoxCopyXspB
    float rowPitch = 2800;    // TextBoxCopyYspB
    float slope = 0;          // TextBoxDeltaYB
    int columns = 3;          // TextBoxCopyXcntB
    int rows = 3;             // TextBoxCopyYcntB
    int tables = 9;           // TextBoxCopyTblcntB
    float chairWidth = 450;   // TextBoxChairWB
    float chairDepth = 450;   // TextBoxChairHB
    int tableColor = 1;       // TextBoxTblColorNoB
    int chairColor = 2;       // TextBoxChairColorNoB
};

struct DrawingPages {
    Unit unit = Unit::Millimetre; // ComboBoxUnit
    SimplePage simple;
    GeneralPage general;
};

// The pages after the unit list moved to `listIndex`: every length is converted from the pages'
// unit and rounded to the new one (funcRound); with no unit selected every length becomes 0 and
// the unit stays as it was.
DrawingPages rescalePages(DrawingPages pages, int listIndex);

// The installation's and the workbook's settings the drawing reads.
struct DrawingSettings {
    int chairGapMillimetres = 100; // DesignIni entry 13
    Palette palette;
    int headTableColor = 15; // TakaTblColorNo
    int headChairColor = 2;  // TakaChairColorNo
    QString headTableName = QStringLiteral("高砂");
    int applicationVersion = 14; // 11 and older flip trapezoid chairs
};

// One seating-chart table's stored attributes (columns CV to DD of its row), in the page's unit.
struct TableAttributes {
    int chairs = 8;     // 椅子総数
    int endChairs = 0;  // 縦ｻｲﾄﾞの数
    QString shapeText;  // ﾃｰﾌﾞﾙ形状
    float width = 1800; // 幅
    float depth = 1800; // 縦
    float angle = 0;    // 角度
    QString orderText;  // 椅子配置
    QString tableColor; // ﾃｰﾌﾞﾙ色, "H" and blue, green, red
    QString chairColor; // 椅子色
};

// The seating chart: the arrangement, its tables' attributes (table t at index t − 1) and the
// head table's (row 5).
struct SeatingChart {
    Arrangement arrangement;
    std::vector<TableAttributes> tables;
    TableAttributes headTable;
};

} // namespace layout
