#pragma once

#include "features/layout/DrawingInputs.h"
#include "features/layout/TableShapes.h"

#include <QString>

// The checks of the drawing pages' inputs before a drawing (paramChkA, paramChkB): each input
// group in a fixed order, refused at the first wrong value with one warning that names the group.
namespace layout {

// The simple page's boxes as typed, and the positions of its lists.
struct SimplePageEntries {
    QString chairs, sideChairs, endChairs; // TextBoxTblMenA, TextBoxRectTopA, TextBoxRectRightA
    QString tables;                        // TextBoxCopyTblcntA
    int shapeList = 0;                     // ComboBoxTblShpA
    int orderList = 0;                     // ComboBoxChairArrA
    QString headWidth, headDepth;          // TextBoxTakasagoW, TextBoxTakasagoH
    QString headChairWidth, headChairDepth;
    QString headCentreX, headCentreY;
    QString width, depth, diameter; // TextBoxTblWA, TextBoxTblHA, TextBoxTblChokkeiWA
    QString headGap;                // TextBoxTakasagoSpYA
    QString angle;                  // TextBoxTblRA
    QString columnPitch, rowPitch;  // TextBoxCopyXspA, TextBoxCopyYspA
    QString columns, rows;          // TextBoxCopyXcntA, TextBoxCopyYcntA
};

// The general page's boxes as typed, and the positions of its lists.
struct GeneralPageEntries {
    QString chairs, sideChairs, endChairs; // TextBoxTblMenB, TextBoxRectTopB, TextBoxRectRightB
    QString tables;                        // TextBoxCopyTblcntB
    int shapeList = 0;                     // ComboBoxTblShpB
    int orderList = 0;                     // ComboBoxChairArrB
    QString diameterWidth, diameterDepth;  // TextBoxTblChokkeiWB, TextBoxTblChokkeiHB
    QString width, depth;                  // TextBoxTblWB, TextBoxTblHB
    QString angle;                         // TextBoxTblRB
    QString startX, startY;                // TextBoxCopyXorgB, TextBoxCopyYorgB
    QString columnPitch, rowPitch;
    QString columns, rows;
    QString chairWidth, chairDepth; // TextBoxChairWB, TextBoxChairHB
};

// What the checks read besides the boxes.
struct CheckContext {
    int unitList = 0;   // ComboBoxUnit's position: 0 mm, 1 cm, 2 m
    int shape = 0;      // the table shape the page's list last set (TblShpA, TblShpB)
    int chairOrder = 0; // the chair order the page's list last set (ChairArrA, ChairArrB)
    // The seating chart's guest tables need a seat-input layout of tables and seats.
    bool chartGuestTables = false;
    int layoutTables = 0; // TblCount(1)
    int layoutSeats = 0;  // SeatsPerTbl(1)
};

// The kind of refusal, kept as the program's process code (ErrProcCode).
namespace RefusalCode {
constexpr int None = 0;
constexpr int NotANumber = 11; // also a rotation out of range
constexpr int NotPositive = 12;
constexpr int AboveMaximum = 13;
constexpr int NoSeatLayout = 14;
constexpr int NoUnit = 15;
} // namespace RefusalCode

struct CheckOutcome {
    bool passed = false;
    int code = RefusalCode::None; // of the last refusal with a composed message
    // The page's chair counts, stored before any check, also when a later check refuses.
    int chairs = 0;
    int sideChairs = 0;
    int endChairs = 0;
};

// The largest length the unit at `unitList` accepts: 25 metres; 0 for no unit.
int lengthMaximum(int unitList);

CheckOutcome checkSimplePage(const SimplePageEntries& page, const CheckContext& context);
// The simple page's boxes as its values show them, for the seating chart's roads, which draw
// from the values without the boxes; the page has no side or end chairs ("0").
SimplePageEntries simplePageEntries(const SimplePage& page);
CheckOutcome checkGeneralPage(const GeneralPageEntries& page, const CheckContext& context);

} // namespace layout
