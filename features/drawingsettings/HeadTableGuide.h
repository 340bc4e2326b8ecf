#pragma once

#include "features/drawingsettings/GuideChecks.h"

#include <QString>
#include <optional>

namespace drawingsettings {

class DrawingPanels;

// The boxes and options of the head-table guide as the user sees them.
struct HeadGuideForm {
    QString headWidth, headDepth;   // TextBoxFrmTakasagoW, TextBoxFrmTakasagoH
    QString diameter, width, depth; // TextBoxFrmTblChokkei, TextBoxFrmTblW, TextBoxFrmTblH
    QString angle;                  // TextBoxFrmTblR
    QString centreX, centreY, gap;  // TextBoxFrmTakasagoXorg, …Yorg, …SpY
    QString columns, rows;          // TextBoxFrmCopyXcnt, TextBoxFrmCopyYcnt
    QString spaceX, spaceY;         // TextBoxFrmCopyXsp, TextBoxFrmCopyYsp
    QString chairWidth, chairDepth; // TextBoxFrmChairW, TextBoxFrmChairH
    QString top, down, total;       // TextBoxFrmRectTop, TextBoxFrmRectDown, TextBoxFrmTblMen
    int shape = 0;                  // OptionTbl1 (0, round) or OptionTbl2 (1, rectangular)
    int order = -1;                 // OptionCircleArr1 … or OptionChairArr1 …, −1 for none
};

// Which of the chair-count boxes the user types into.
struct HeadGuideLooks {
    bool sidesShown = false;
    bool topLocked = false, downLocked = true, totalLocked = false;
};

// The head-table guide (FrmTblGuideTaka) of the simple set without its window: the head table,
// the guest tables' shape, size and copies, the chairs; opened by "詳細設定" of the guest-table
// frame. 決定 checks everything and writes the simple set back; キャンセル changes nothing, the
// guest-table shape included.
class HeadTableGuide {
public:
    // The most chairs a table takes, as the drawing's check allows.
    static constexpr int kChairLimit = 50;

    explicit HeadTableGuide(DrawingPanels& panels);

    HeadGuideForm activate();

    // The option and box rules, as the user or code clicks and types.
    void chooseShape(HeadGuideForm& form, int shape);
    void chooseOrder(HeadGuideForm& form, int order);
    void setTop(HeadGuideForm& form, const QString& text);
    void setDown(HeadGuideForm& form, const QString& text);
    const HeadGuideLooks& looks() const { return looks_; }

    bool decide(const HeadGuideForm& form);
    int processCode() const { return processCode_; }
    std::optional<GuideRefusal> check(const HeadGuideForm& form, int unitIndex) const;

private:
    void writeBack(const HeadGuideForm& form);

    DrawingPanels& panels_;
    HeadGuideLooks looks_;
    int processCode_ = GuideCode::None;
};

} // namespace drawingsettings
