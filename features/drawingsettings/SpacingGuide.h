#pragma once

#include "features/drawingsettings/GuideChecks.h"

#include <QString>
#include <optional>

namespace binding {
class Bindings;
} // namespace binding

namespace drawingsettings {

class DrawingPanels;

// The head table and the spacing of the seating chart's drawing as the arrangement dialogs share
// them (TakasagoStartY … TakasagoH in the drawing's unit, the head table's chairs and colour
// texts).
struct HeadTableSpacing {
    float startY = 0;   // TakasagoStartY
    float gap = 0;      // TakasagoGapY
    float startX = 0;   // TblStartX
    float spaceX = 0;   // TblSpaceX
    float spaceY = 0;   // TblSpaceY
    float width = 0;    // TakasagoW
    float depth = 0;    // TakasagoH
    int chairs = 2;     // TakasagoChairCnt
    QString tableColor; // TakasagoTblColor, "H" and blue, green, red
    QString chairColor; // TakasagoChairColor
};

// The seating-chart guide's boxes as typed.
struct SpacingGuideForm {
    QString width, depth;   // TextBoxFrmTakasagoW, TextBoxFrmTakasagoH
    QString startY, gap;    // TextBoxFrmTakasagoYorg, TextBoxFrmTakasagoSpY
    QString startX;         // TextBoxFrmCopyXorg
    QString spaceX, spaceY; // TextBoxFrmCopyXsp, TextBoxFrmCopyYsp
    QString centreX;        // TextBoxFrmTakasagoXorg, carried unseen from the main window
};

// The seating-chart guide (FrmTblGuideSekiji) without its window: the head table's size and the
// drawing positions, read from "8.ﾃｰﾌﾞﾙ属性" (or the main window's simple set where nothing is
// stored) and, on 決定, checked whole before anything is written back to the set, the shared
// values and the sheet. The arrangement dialog holds the edited workbook's binding.
class SpacingGuide {
public:
    struct Context {
        // The palette texts ("&H" red, green, blue) of the head table's colours
        // (TakaTblColorNo, TakaChairColorNo), for a sheet that stores none.
        QString headTablePalette;
        QString headChairPalette;
    };

    SpacingGuide(binding::Bindings& bindings, DrawingPanels& panels, HeadTableSpacing& shared,
                 Context context);

    // The activation: binds the edited workbook, shows the layout sheet and fills the form. A
    // failure shows the closed-file message and gives nothing.
    std::optional<SpacingGuideForm> activate();

    // 決定: true when every value passed and was written back; false after the refusal's message,
    // with nothing written.
    bool decide(const SpacingGuideForm& form);

    // ErrProcCode of the last refusal.
    int processCode() const { return processCode_; }

    // The checks of 決定 in their order, in the unit at `unitIndex`.
    static std::optional<GuideRefusal> check(const SpacingGuideForm& form, int unitIndex);

private:
    void writeBack(const SpacingGuideForm& form);

    binding::Bindings& bindings_;
    DrawingPanels& panels_;
    HeadTableSpacing& shared_;
    Context context_;
    int processCode_ = GuideCode::None;
};

} // namespace drawingsettings
