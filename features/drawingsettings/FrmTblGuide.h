#pragma once

#include "features/drawingsettings/GuideBoxes.h"
#include "features/drawingsettings/GuidePictures.h"
#include "features/drawingsettings/ShapeGuide.h"
#include "ui/kit/Form.h"

#include <vector>

class QLineEdit;
class QRadioButton;

namespace drawingsettings {

// The guide dialog of the general-purpose page's table shape, opened by "詳細設定": FrmTblGuide0
// and FrmTblGuide4 for the round family, FrmTblGuide1 to FrmTblGuide3 for the rectangular family
// with its per-side chair counts and six chair orders.
class FrmTblGuide : public ui::Form {
    Q_OBJECT
public:
    // `drawTable`, when given, draws the table with its chairs once, as the window is made.
    FrmTblGuide(DrawingPanels& panels, int shape, const TablePicture& drawTable = {});

    void settingOkClicked();     // FrmTblSettingOk_Click (決定)
    void settingCancelClicked(); // FrmTblSettingCancel_Click
    int processCode() const { return model_.processCode(); }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showForm(const ShapeGuideForm& form);
    void read();

    ShapeGuide model_;
    ShapeGuideForm form_;
    GuideBoxes<ShapeGuideForm> boxes_;
    std::vector<QRadioButton*> chairShapes_;
    std::vector<QRadioButton*> chairOrders_;
};

} // namespace drawingsettings
