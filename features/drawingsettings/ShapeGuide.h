#pragma once

#include "features/drawingsettings/GuideChecks.h"

#include <QString>
#include <optional>

namespace drawingsettings {

class DrawingPanels;

// The boxes and options of a general-purpose guide dialog as the user sees them.
struct ShapeGuideForm {
    QString width, depth; // TextBoxFrmTblW (the diameter of a round table), TextBoxFrmTblH
    QString angle;        // TextBoxFrmTblR
    QString startX, startY, spaceX, spaceY, columns, rows, slope;
    QString chairWidth, chairDepth;
    QString top, right, left, down; // TextBoxFrmRectTop … (rectangular tables)
    QString total;                  // TextBoxFrmTblMen
    int chairShape = -1;            // OptionChairTyp1 … 5, −1 for none
    int chairOrder = -1;            // OptionChairArr1 …, −1 for none
    bool ordersWarned = false;      // the captions of orders 2 and 3 in red
};

// A per-side box of a rectangular table: typed, or following another and locked.
struct SideLooks {
    bool topLocked = false, rightLocked = false, downLocked = true;
};

// The guide dialogs of the general-purpose page (FrmTblGuide0 to FrmTblGuide4) without their
// window: the round family (round and octagonal tables) and the rectangular family (rectangle,
// rounded rectangle, long-round), each for one shape of the page's list. Opened, the guide copies
// the page in; its chair-order and per-side rules keep the counts consistent while the user
// types; 決定 checks everything, refuses with nothing written, and writes the page back.
class ShapeGuide {
public:
    ShapeGuide(DrawingPanels& panels, int shape);

    bool roundFamily() const { return shape_ == 0 || shape_ == 4; }
    int shape() const { return shape_; }
    // "１．丸テーブルの設定" …
    QString caption() const;

    // The activation: the page copied into the form.
    ShapeGuideForm activate();

    // The rectangular family's rules, as the user or code sets a box or chooses an order.
    void chooseOrder(ShapeGuideForm& form, int order);
    void setTop(ShapeGuideForm& form, const QString& text);
    void setRight(ShapeGuideForm& form, const QString& text);
    void setDown(ShapeGuideForm& form, const QString& text);
    const SideLooks& sideLooks() const { return looks_; }

    // 決定: true when the form passed and was written to the page; false after the refusal's
    // message, with nothing written.
    bool decide(ShapeGuideForm& form);
    int processCode() const { return processCode_; }

    // The checks of 決定 in their order, in the unit at `unitIndex`.
    std::optional<GuideRefusal> check(const ShapeGuideForm& form, int unitIndex) const;

private:
    void writeBack(const ShapeGuideForm& form, int order);

    DrawingPanels& panels_;
    int shape_;
    SideLooks looks_;
    int processCode_ = GuideCode::None;
};

} // namespace drawingsettings
