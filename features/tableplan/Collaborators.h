#pragma once

#include <QString>
#include <functional>

namespace tableplan {

class Arrangement;

// The seat-input sheet generator (the command 「3.席次入力」): it rebuilds "3.席次入力" from the
// arrangement, saving it first through the dialog.
class SeatSheetGenerator {
public:
    virtual ~SeatSheetGenerator() = default;
    virtual void generate(Arrangement& dialog) = 0;
};

// The main window's drawing of the table layout on "5.ﾃｰﾌﾞﾙﾚｲｱｳﾄ".
class LayoutDrawing {
public:
    virtual ~LayoutDrawing() = default;
    // Whether the edited workbook and the drawing inputs allow a drawing; a drawing refused here
    // draws nothing.
    virtual bool readyToDraw() = 0;
    // Each drawing checks the workbook and its inputs again and is true only when it was drawn
    // and recorded; a refused or failed drawing has shown its message.
    virtual bool drawHeadTable() = 0;        // FrmMainCmdTakasaGoC_Click
    virtual bool drawGuestTables() = 0;      // FrmMainCmdSyoutaiGoC_Click
    virtual void applyChairAttributes() = 0; // CommSetSeetCmd
    // Deletes the drawn shapes and empties the drawing's own records, nothing else of the
    // attribute sheets; the drawn totals return to 0 (TblLayoutClear).
    virtual void clearDrawing() = 0;
    // The main window's drawn totals set back to 0 (TextBoxTblTotal, TextBoxChairTotal).
    virtual void resetDrawnTotals() = 0;
};

// The parts of the program that the dialog reaches. Every build fills each of them (an
// arrangement without a window fills the window's own parts with what a run without windows
// does): the controller refuses an empty one where it is built (std::invalid_argument).
struct Collaborators {
    SeatSheetGenerator* generator = nullptr;
    LayoutDrawing* drawing = nullptr;
    std::function<void()> openDesignDialog;   // FrmTblDesign
    std::function<void()> openSpacingGuide;   // FrmTblGuideSekiji
    std::function<void()> openPerTableDialog; // FrmTblPlanEX1
    std::function<void()> closeOpener;        // unloads FrmTblInfo after End
    std::function<void()> hideStatusWindow;   // FrmStatus
    // Appends a line to the change history of sheet 1 (RirekiLine).
    std::function<void(const QString& message)> appendHistory;
    // The main window's simple drawing set as the load leaves it: the seats per table in its
    // chairs box (TextBoxTblMenA) and its arrangement list at the first entry (ComboBoxCopyArrA),
    // each with the box's change rule.
    std::function<void(int chairsPerTable)> showChairsPerTable;
    std::function<void()> selectFirstArrangement;
    // The simulation's ranking window FrmTblSimTbllayoutV4, opened after "次へ" has closed the
    // dialog and its opener.
    std::function<void()> openNext;
};

// Whether every part is filled.
bool complete(const Collaborators& collaborators);

} // namespace tableplan
